// Font substitution: Calibri, Microsoft Sans Serif and Tahoma on a Linux desktop.
#include "platform/Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace tobble {

void installFontSubstitutions()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Wine's Tahoma (fonts-wine) lies outside the folders fontconfig searches: make it known,
    // so that "Tahoma" gets its own metrics; DejaVu Sans stands in where it is not installed.
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFile::exists(QString::fromLatin1(file)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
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
