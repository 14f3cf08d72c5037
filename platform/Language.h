// The game in the player's language: the translations built into the program.
#pragma once

#include <QLocale>
#include <QString>

class QTranslator;

namespace tobble {

// Where the translations live among the program's resources.
inline const QString kTranslationFolder = QStringLiteral(":/i18n");

// Loads the game's translation for `locale` (the first of its languages that the game
// speaks) into a translator owned by the application and installs it, over the English plural
// forms (English, the source language, needs only those). Qt's own texts follow in the same
// language where the system has them. Returns the language loaded ("th_TH"), or an empty text
// for English or a language the game does not speak.
QString installTranslation(const QLocale& locale = QLocale::system());

// The same, into `translator`, without installing it (for tests).
bool loadTranslation(QTranslator& translator, const QLocale& locale);

// The English plural forms of the texts with a count ("%n moves": "1 move", "2 moves"), which the
// source texts cannot give: without them a count of one reads "1 moves".
bool loadEnglish(QTranslator& translator);

// Loads Qt's own translation for `language` ("de_DE") from the system's Qt translations, which
// installTranslation() installs beside the game's; false where the system has none.
bool loadQtTranslation(QTranslator& translator, const QString& language);

}  // namespace tobble
