// The per-user settings store: text values under (application, section, key), kept as INI files.
#pragma once

#include <QString>
#include <map>
#include <memory>

class QSettings;

namespace tobble {

class SettingsStore {
public:
    // Files live in `folder`/<application>/<application>.ini. The default folder is
    // $XDG_CONFIG_HOME, or ~/.config when that is unset.
    explicit SettingsStore(QString folder = defaultFolder());
    ~SettingsStore();

    static QString defaultFolder();

    // The stored text, or `fallback` when the entry does not exist (or cannot be read).
    QString read(const QString& app, const QString& section, const QString& key, const QString& fallback = {});
    // Creates or replaces the entry.
    void write(const QString& app, const QString& section, const QString& key, const QString& value);
    // Flushes the application's file to disk; false when it could not be written (read-only
    // folder, full disk). The game carries on either way; the file on disk is never half-written.
    bool sync(const QString& app);

    QString filePath(const QString& app) const;
    QString folder() const { return m_folder; }

private:
    QSettings& settingsFor(const QString& app);

    QString m_folder;
    std::map<QString, std::unique_ptr<QSettings>> m_files;
};

}  // namespace tobble
