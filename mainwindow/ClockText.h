// The texts of the hit and time read-outs, and the main window's texts in the player's language.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

namespace tobble {

// The read-outs' captions in the player's language. The English sources: "Hit", twelve spaces,
// a colon and a space; "Time", nine spaces, a colon and a space; the reset text drops the final
// space.
QString hitPrefix();
QString timePrefix();
QString timeReset();

QString hitText(int16_t hits);

// One of the main window's texts (its English source) in the player's language.
QString windowText(const char* source);
// The same for a text with a count, "%n moves", in the plural form the count takes.
QString windowText(const char* source, int count);

// A difficulty as the board's menu and the records name it: "As designed", "Hard: 50 moves",
// "42 moves".
QString difficultyName(int moves);

// A number in the "##.00" form: two decimals, no digit before the separator when the whole
// part is zero (".50"), a minus sign when negative, the locale's decimal separator.
QString formatHundredths(double value, const QLocale& locale = QLocale());

}  // namespace tobble
