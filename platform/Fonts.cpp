// Font substitution: Calibri, Microsoft Sans Serif and Tahoma on a Linux desktop.
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace tobble {

void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    for (const char* name : {"Microsoft Sans Serif", "Microsoft Sans serif", "MS Sans Serif"})
        QFont::insertSubstitutions(QString::fromLatin1(name),
                                   QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), QStringList{QStringLiteral("DejaVu Sans")});
}

QFont namedFont(const QString& family, double points, bool bold, bool italic)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont dialogFont()
{
    return namedFont(QStringLiteral("Microsoft Sans Serif"), 8.25);
}

}  // namespace tobble
