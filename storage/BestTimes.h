// The best time and the fewest hits of completed games, per picture, in a file of their own.
#pragma once

#include <QString>
#include <map>

namespace tobble {

class BestTimes {
public:
    struct Record {
        double seconds = 0;
        int hits = 0;
    };
    // What a completed game did to the record of its picture.
    struct Outcome {
        bool first = false;     // the picture had no record yet
        bool bestTime = false;  // faster than the record
        bool fewestHits = false;
    };

    // Reads the file at `path`. A missing file is an empty list; an unreadable or damaged one
    // is ignored (the list starts empty and the file is replaced at the next record).
    explicit BestTimes(QString path);

    // <settings folder>/BestTimes.json, beside the game's settings file.
    static QString pathBeside(const QString& settingsFile);

    // The key of a picture: "builtin", "none" or the picture file's path.
    static QString builtInPicture() { return QStringLiteral("builtin"); }
    static QString noPicture() { return QStringLiteral("none"); }

    const std::map<QString, Record>& records() const { return m_records; }

    // Keeps the game if it beats its picture's time or hits, and writes the file whole
    // (never half-written). `saved` reports whether the write succeeded.
    Outcome add(const QString& picture, double seconds, int hits, bool* saved = nullptr);

    QString path() const { return m_path; }
    bool wasDamaged() const { return m_damaged; }

private:
    bool save() const;

    QString m_path;
    std::map<QString, Record> m_records;
    bool m_damaged = false;
};

}  // namespace tobble
