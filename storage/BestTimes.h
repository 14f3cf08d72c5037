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

    // Reads the file at `path`. A missing file is an empty list. A file that cannot be ours
    // (damaged, cut short, of another version, too large, not an ordinary file) is set aside,
    // renamed beside it, and the list starts empty: nothing in it is lost.
    explicit BestTimes(QString path);

    // <settings folder>/BestTimes.json, beside the game's settings file.
    static QString pathBeside(const QString& settingsFile);

    // The key of a picture: "builtin", "none" or the picture file's path.
    static QString builtInPicture() { return QStringLiteral("builtin"); }
    static QString noPicture() { return QStringLiteral("none"); }

    const std::map<QString, Record>& records() const { return m_records; }

    // Offers a finished game to its picture's record. Under a lock beside the file, the file is
    // read again and merged, so that what another copy of the game wrote meanwhile is kept: a
    // record only ever gets better. The file is written whole (never half-written). `saved`
    // reports whether it was; problem() says why not.
    Outcome add(const QString& picture, double seconds, int hits, bool* saved = nullptr);

    QString path() const { return m_path; }
    // Where this run set a damaged file aside (empty when it did not), and why the last write
    // failed (empty when it succeeded).
    QString setAsidePath() const { return m_setAside; }
    QString problem() const { return m_problem; }

private:
    // Reads the file into `records`, keeping the better of each; a file that cannot be ours is
    // set aside.
    void readAndMerge(std::map<QString, Record>& records);
    bool save();

    QString m_path;
    std::map<QString, Record> m_records;
    QString m_setAside;
    QString m_problem;
};

}  // namespace tobble
