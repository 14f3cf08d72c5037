// QSettings in INI format, one file per application, written atomically.
#include "platform/SettingsStore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace tobble {

SettingsStore::SettingsStore(QString folder)
    : m_folder(std::move(folder))
{
}

SettingsStore::~SettingsStore()
{
    for (auto& entry : m_files)
        entry.second->sync();
}

QString SettingsStore::defaultFolder()
{
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(QString::fromLocal8Bit(xdg)))
        return QString::fromLocal8Bit(xdg);
    return QDir::homePath() + QStringLiteral("/.config");
}

QString SettingsStore::filePath(const QString& app) const
{
    return m_folder + QLatin1Char('/') + app + QLatin1Char('/') + app + QStringLiteral(".ini");
}

QSettings& SettingsStore::settingsFor(const QString& app)
{
    auto it = m_files.find(app);
    if (it == m_files.end()) {
        auto settings = std::make_unique<QSettings>(filePath(app), QSettings::IniFormat);
        // Never write the file in place: a crash or a full disk must not leave half a file.
        settings->setAtomicSyncRequired(true);
        it = m_files.emplace(app, std::move(settings)).first;
    }
    return *it->second;
}

QString SettingsStore::read(const QString& app, const QString& section, const QString& key, const QString& fallback)
{
    const QVariant value = settingsFor(app).value(section + QLatin1Char('/') + key);
    if (!value.isValid())
        return fallback;
    // A hand-edited file may hold a list ("a, b") where the game wrote one text.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void SettingsStore::write(const QString& app, const QString& section, const QString& key, const QString& value)
{
    settingsFor(app).setValue(section + QLatin1Char('/') + key, value);
}

bool SettingsStore::sync(const QString& app)
{
    QSettings& settings = settingsFor(app);
    QDir().mkpath(m_folder + QLatin1Char('/') + app);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace tobble
