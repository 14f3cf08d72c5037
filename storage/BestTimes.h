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
        bool timeWithHints = false;  // the game that set the time had hints
        bool hitsWithHints = false;  // the game that set the fewest hits had hints
        qint64 played = 0;           // when the picture was last played (ms since the epoch, UTC; 0: unknown)
    };
    using Table = std::map<QString, Record>;
    // What a completed game did to the record of its picture.
    struct Outcome {
        bool first = false;     // the picture had no record yet
        bool bestTime = false;  // faster than the record
        bool fewestHits = false;
    };

    // How much the file holds: the records of this many pictures, in a file of at most this
    // many bytes, the same figure for reading and for writing. When either is reached, the
    // pictures played least recently give way.
    struct Limits {
        int pictures = 10000;
        qint64 bytes = 96 * 1024 * 1024;  // 10,000 pictures with paths as long as the system allows
    };

    // Reads the file at `path`. A missing file is an empty list. A file that cannot be ours
    // (damaged, cut short, of another version or shape, too large, not an ordinary file) is set
    // aside, renamed beside it, and the list starts empty: nothing in it is lost. A file the
    // player may not read, or one that cannot be set aside, is left as it is and never written.
    explicit BestTimes(QString path);
    BestTimes(QString path, Limits limits);

    // <settings folder>/BestTimes.json, beside the game's settings file.
    static QString pathBeside(const QString& settingsFile);

    // The key of a picture: "builtin", "none" or the picture file's path.
    static QString builtInPicture() { return QStringLiteral("builtin"); }
    static QString noPicture() { return QStringLiteral("none"); }

    // The records of every game, and apart from them those of games played without a hint.
    const Table& records() const { return m_records; }
    const Table& recordsWithoutHints() const { return m_withoutHints; }

    // Offers a finished game to its picture's record (and marks the picture played now). Under a lock beside the file, the file is
    // read again and merged, so that what another copy of the game wrote meanwhile is kept: a
    // record only ever gets better. The file is written whole (never half-written). `saved`
    // reports whether it was; problem() says why not. A game with `hints` is marked so, and
    // only a game without any counts for the records without hints. The outcome is that of the
    // records of every game.
    Outcome add(const QString& picture, double seconds, int hits, bool* saved = nullptr, int hints = 0);

    QString path() const { return m_path; }
    // Where this run set a damaged file aside (empty when it did not), and why the last write
    // failed (empty when it succeeded).
    QString setAsidePath() const { return m_setAside; }
    QString problem() const { return m_problem; }

private:
    // Reads the file into the records, keeping the better of each; a file that cannot be ours
    // is set aside.
    void readAndMerge(bool underLock);
    bool save();

    // Keeps the records within the limits, dropping the pictures played least recently; the
    // file's bytes as they are written.
    QByteArray trimmedFile();

    QString m_path;
    Limits m_limits;
    Table m_records;
    Table m_withoutHints;
    QString m_setAside;
    QString m_problem;
    QString m_blocked;  // why the file is not written now (it could not be read or set aside)
};

}  // namespace tobble
