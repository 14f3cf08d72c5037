// QSettings in INI format, one file per application, read afresh and written atomically.
#include "storage/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace tobble {

namespace {

QString keyPath(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

QString textOf(const QVariant& value)
{
    // A hand-edited file may hold a list ("a, b") where the game wrote one text.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

// Whether the file on disk now holds every entry of `entries` (other lines of it may still be
// malformed: they are not the game's). The file is
// parsed from a copy: the settings library keeps what it read of a path, and the question is
// what a later run will read.
bool fileHolds(const QString& path, const std::map<QString, QString>& entries)
{
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("check.ini"));
    if (!scratch.isValid() || !QFile::copy(path, copy))
        return false;
    const QSettings check(copy, QSettings::IniFormat);
    for (const auto& entry : entries)
        if (textOf(check.value(entry.first)) != entry.second)
            return false;
    return true;
}

}  // namespace

SettingsStore::SettingsStore(QString folder)
    : m_folder(std::move(folder))
{
}

SettingsStore::~SettingsStore()
{
    for (const auto& app : m_unsaved)
        if (!app.second.empty())
            sync(app.first);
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

QString SettingsStore::problem(const QString& app) const
{
    const auto it = m_problems.find(app);
    return it == m_problems.end() ? QString() : it->second;
}

bool SettingsStore::fileUsable(const QString& app)
{
    const QFileInfo file(filePath(app));
    if (file.isFile() || (!file.exists() && !file.isSymLink()))
        return true;
    m_problems[app] = QStringLiteral("The settings file \"%1\" is not an ordinary file, so it is not read or written.")
                          .arg(QDir::toNativeSeparators(file.filePath()));
    return false;
}

QString SettingsStore::read(const QString& app, const QString& section, const QString& key, const QString& fallback)
{
    const QString path = keyPath(section, key);
    const auto unsaved = m_unsaved.find(app);
    if (unsaved != m_unsaved.end()) {
        const auto it = unsaved->second.find(path);
        if (it != unsaved->second.end())
            return it->second;
    }
    if (!fileUsable(app))
        return fallback;
    // A new settings object looks at the file again when it has changed since it was last read.
    const QSettings settings(filePath(app), QSettings::IniFormat);
    const QVariant value = settings.value(path);
    return value.isValid() ? textOf(value) : fallback;
}

void SettingsStore::write(const QString& app, const QString& section, const QString& key, const QString& value)
{
    m_unsaved[app][keyPath(section, key)] = value;
}

bool SettingsStore::sync(const QString& app)
{
    const std::map<QString, QString> entries = m_unsaved[app];
    if (entries.empty())
        return true;
    if (!fileUsable(app))
        return false;
    const QString path = filePath(app);
    const QString folder = QFileInfo(path).path();
    bool saved = false;
    if (QDir().mkpath(folder)) {
        QSettings settings(path, QSettings::IniFormat);
        // Never write the file in place: a crash or a full disk must not leave half a file.
        settings.setAtomicSyncRequired(true);
        for (const auto& entry : entries)
            settings.setValue(entry.first, entry.second);
        settings.sync();
        // The status of a settings object keeps its first trouble, and a file that was not
        // parsed cleanly (garbage, a byte-order mark) leaves a trouble however the save goes.
        // Then the file itself says whether this save went through.
        saved = settings.status() == QSettings::NoError || fileHolds(path, entries);
    }
    if (saved) {
        m_unsaved[app].clear();
        m_problems.erase(app);
        return true;
    }
    const QFileInfo folderInfo(folder);
    QString why;
    if (folderInfo.exists() && !folderInfo.isDir())
        why = QStringLiteral("\"%1\" is a file where the settings folder should be").arg(QDir::toNativeSeparators(folder));
    else if (!folderInfo.exists())
        why = QStringLiteral("the folder \"%1\" cannot be made").arg(QDir::toNativeSeparators(folder));
    else if (!folderInfo.isWritable())
        why = QStringLiteral("the folder \"%1\" cannot be written to").arg(QDir::toNativeSeparators(folder));
    else
        why = QStringLiteral("the file \"%1\" could not be written (the disk may be full)").arg(QDir::toNativeSeparators(path));
    m_problems[app] = QStringLiteral("The settings could not be saved: %1.").arg(why);
    return false;
}

}  // namespace tobble
