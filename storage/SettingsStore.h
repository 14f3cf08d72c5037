// The per-user settings store: text values under (application, section, key), kept as INI files.
#pragma once

#include <QString>
#include <map>

namespace tobble {

class SettingsStore {
public:
    // Files live in `folder`/<application>/<application>.ini. The default folder is
    // $XDG_CONFIG_HOME, or ~/.config when that is unset.
    explicit SettingsStore(QString folder = defaultFolder());
    ~SettingsStore();

    static QString defaultFolder();

    // The stored text, or `fallback` when the entry does not exist (or cannot be read). Each
    // read looks at the file as it is now, so a value another running copy saved is seen;
    // values written in this run and not yet saved come first.
    QString read(const QString& app, const QString& section, const QString& key, const QString& fallback = {});
    // Creates or replaces the entry; it reaches the file at the next sync.
    void write(const QString& app, const QString& section, const QString& key, const QString& value);
    // Saves the entries written since the last successful save and says whether this save
    // reached the disk. On failure the entries are kept for the rest of the run (reads still
    // give them) and problem() says why. The file on disk is never half-written.
    bool sync(const QString& app);

    // Why the application's settings cannot be kept, in plain words; empty while they can.
    // Set when the file is not an ordinary file (it is then never opened) or a save failed.
    QString problem(const QString& app) const;

    QString filePath(const QString& app) const;
    QString folder() const { return m_folder; }

private:
    // The file may be opened: it is a regular file or not there at all. (Anything else, a
    // FIFO say, could block the game as it is read.)
    bool fileUsable(const QString& app);

    QString m_folder;
    std::map<QString, std::map<QString, QString>> m_unsaved;  // app -> "section/key" -> text
    std::map<QString, QString> m_problems;                    // app -> why
};

}  // namespace tobble
