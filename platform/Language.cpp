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

bool loadQtTranslation(QTranslator& translator, const QString& language)
{
    return translator.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString installTranslation(const QLocale& locale)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!loadTranslation(*translator, locale)) {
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
