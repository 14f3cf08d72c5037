// Font substitution: Calibri, Microsoft Sans Serif and Tahoma on a Linux desktop.
#include "controls/Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace tobble {

namespace {

// Wine's Tahoma (fonts-wine) lies outside the folders fontconfig searches: it is made known the
// first time a "Tahoma" font is asked for, so that it gets its own metrics. Only the picture
// dialog uses it, and adding a font makes Qt list every installed font again, which start-up
// need not pay for. DejaVu Sans stands in where it is not installed.
void registerWineTahoma()
{
    static const bool registered = [] {
        for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
            if (QFile::exists(QString::fromLatin1(file)))
                QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        return true;
    }();
    Q_UNUSED(registered);
}

}  // namespace

FontConfigWarmUp::FontConfigWarmUp()
    : m_thread([] { FcInit(); })
{
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    finish();
}

void FontConfigWarmUp::finish()
{
    if (m_thread.joinable())
        m_thread.join();
}

void installFontSubstitutions()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    for (const char* name : {"Microsoft Sans Serif", "Microsoft Sans serif", "MS Sans Serif"})
        QFont::insertSubstitutions(QString::fromLatin1(name),
                                   QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), QStringList{QStringLiteral("DejaVu Sans")});
}

namespace {
double g_sizeForLanguage = 1.0;
}  // namespace

void fitFontsToLanguage(const QString& language)
{
    const bool ideographs = language.startsWith(QLatin1String("ja")) || language.startsWith(QLatin1String("zh"));
    g_sizeForLanguage = ideographs ? 0.9 : 1.0;
}

QFont namedFont(const QString& family, double points, bool bold, bool italic)
{
    if (family == QLatin1String("Tahoma"))
        registerWineTahoma();
    QFont font(family);
    font.setPointSizeF(points * g_sizeForLanguage);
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
