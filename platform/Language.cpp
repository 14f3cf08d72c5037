// Choosing and installing the game's translation.
#include "platform/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tobble {

bool loadTranslation(QTranslator& translator, const QLocale& locale)
{
    // QLocale reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG itself, so a Thai player gets Thai
    // even where no Thai system locale has been generated.
    return translator.load(locale, QStringLiteral("tobble"), QStringLiteral("_"), kTranslationFolder);
}

bool loadEnglish(QTranslator& translator)
{
    return translator.load(QStringLiteral("tobble_en"), kTranslationFolder);
}

bool loadQtTranslation(QTranslator& translator, const QString& language)
{
    return translator.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString installTranslation(const QLocale& locale)
{
    // Under every language the English plural forms: a language the game does not speak, or a
    // text with a count that a language has not translated yet, reads "1 move", not "1 moves".
    auto* english = new QTranslator(QCoreApplication::instance());
    if (loadEnglish(*english))
        QCoreApplication::installTranslator(english);
    else
        delete english;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!loadTranslation(*translator, locale) || translator->language().startsWith(QLatin1String("en"))) {
        delete translator;
        return QString();
    }
    QCoreApplication::installTranslator(translator);
    // Qt's own words (the buttons of its dialogs, the key names in menus, a text field's menu)
    // in the same language, where the system has Qt's translations; else they stay English.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (loadQtTranslation(*qt, translator->language()))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return translator->language();
}

}  // namespace tobble
