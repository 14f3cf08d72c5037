// Formatting of the read-outs under the board.
#include "mainwindow/ClockText.h"

#include "game/Difficulty.h"

#include <QCoreApplication>
#include <cmath>

namespace tobble {

QString windowText(const char* source)
{
    return QCoreApplication::translate("Form1", source);
}

QString windowText(const char* source, int count)
{
    return QCoreApplication::translate("Form1", source, nullptr, count);
}

// The levels' names, for the translations (game/ names them, in English).
[[maybe_unused]] const char* const kLevelNames[] = {QT_TRANSLATE_NOOP("Form1", "Easy"), QT_TRANSLATE_NOOP("Form1", "Medium"),
                                                    QT_TRANSLATE_NOOP("Form1", "Hard"), QT_TRANSLATE_NOOP("Form1", "Expert")};

QString difficultyName(int moves)
{
    for (const DifficultyLevel& level : kDifficultyLevels)
        if (level.moves == moves)
            return windowText(QT_TRANSLATE_NOOP("Form1", "%1: %n moves"), moves).arg(windowText(level.name));
    return moves == kDesignedDeal ? windowText(QT_TRANSLATE_NOOP("Form1", "As designed"))
                                  : windowText(QT_TRANSLATE_NOOP("Form1", "%n moves"), moves);
}

QString hitPrefix()
{
    return QCoreApplication::translate("Form1", "Hit            : ");
}

QString timePrefix()
{
    return QCoreApplication::translate("Form1", "Time         : ");
}

QString timeReset()
{
    return QCoreApplication::translate("Form1", "Time         :");
}

QString hitText(int16_t hits)
{
    return hitPrefix() + QString::number(hits);
}

QString formatHundredths(double value, const QLocale& locale)
{
    const double rounded = std::round(std::fabs(value) * 100.0) / 100.0;
    const bool negative = value < 0 && rounded > 0;
    QString digits = QString::number(rounded, 'f', 2);  // "0.50", "123.46"
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    digits.replace(QLatin1Char('.'), locale.decimalPoint());
    return negative ? QStringLiteral("-") + digits : digits;
}

}  // namespace tobble
