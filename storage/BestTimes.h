// The best time and the fewest hits of completed games, per picture and difficulty, in files of
// their own.
#pragma once

#include <QString>
#include <array>
#include <map>
#include <vector>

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

    // How much each file holds: the records of this many pictures (in the deals' file, a
    // picture at each difficulty counts once), in a file of at most this many bytes, the same
    // figure for reading and for writing. When either is reached, the pictures played least
    // recently give way.
    struct Limits {
        int pictures = 10000;
        qint64 bytes = 96 * 1024 * 1024;  // 10,000 pictures with paths as long as the system allows
    };

    // Reads the file at `path` (the records of games as designed, difficulty 0) and the deals'
    // file beside it (dealsPathOf). A missing file is an empty list. A file that cannot be ours
    // (damaged, cut short, of another version or shape, too large, not an ordinary file) is set
    // aside, renamed beside it, and the list starts empty: nothing in it is lost. A file the
    // player may not read, or one that cannot be set aside, is left as it is and never written.
    explicit BestTimes(QString path);
    BestTimes(QString path, Limits limits);

    // <settings folder>/BestTimes.json, beside the game's settings file.
    static QString pathBeside(const QString& settingsFile);
    // The records of deals (difficulty 1..64) beside the records at `path`: BestTimes.json's are
    // in BestTimesByDifficulty.json. They have a file of their own so that BestTimes.json stays
    // as earlier versions of the game write and read it, and a deal's record never meets one of
    // a game as designed.
    static QString dealsPathOf(const QString& path);

    // The key of a picture: "builtin", "none" or the picture file's path.
    static QString builtInPicture() { return QStringLiteral("builtin"); }
    static QString noPicture() { return QStringLiteral("none"); }

    // The records of every game of a difficulty (0: as designed), and apart from them those of
    // its games played without a hint.
    const Table& records(int difficulty = 0) const;
    const Table& recordsWithoutHints(int difficulty = 0) const;
    // The difficulties that have records, from 0 up.
    std::vector<int> difficulties() const;

    // Offers a finished game to its picture's record (and marks the picture played now). Under a lock beside the file, the file is
    // read again and merged, so that what another copy of the game wrote meanwhile is kept: a
    // record only ever gets better. The file is written whole (never half-written). `saved`
    // reports whether it was; problem() says why not. A game with `hints` is marked so, and
    // only a game without any counts for the records without hints. The outcome is that of the
    // records of every game. A game of a deal (`difficulty` 1..64) goes to the deals' file and
    // meets only the records of its own difficulty; a difficulty out of that range is not kept.
    Outcome add(const QString& picture, double seconds, int hits, bool* saved = nullptr, int hints = 0,
                int difficulty = 0);

    // The records of the file at `path` and of the deals' file beside it, as far as they read, the
    // files left exactly as they are (what a new records database takes in from them).
    static void readAsItIs(const QString& path, std::map<int, Table>& records, std::map<int, Table>& withoutHints);

    QString path() const { return m_files[0].path; }
    QString dealsPath() const { return m_files[1].path; }
    // Where this run last set a damaged file aside (empty when it did not), and why the last
    // write failed (empty when it succeeded).
    QString setAsidePath() const { return m_setAside; }
    QString problem() const { return m_problem; }

private:
    // One of the two files and the difficulties it holds.
    struct File {
        QString path;
        int lowest = 0;
        int highest = 0;
        QString blocked;  // why the file is not written now (it could not be read or set aside)
    };

    // Reads a file into the records, keeping the better of each; a file that cannot be ours is
    // set aside.
    void readAndMerge(File& file, bool underLock);
    bool save(File& file);

    // Keeps a file's records within the limits, dropping the pictures played least recently;
    // the file's bytes as they are written.
    QByteArray trimmedFile(const File& file);

    Limits m_limits;
    std::array<File, 2> m_files;  // as designed, then the deals
    std::map<int, Table> m_records;  // by difficulty
    std::map<int, Table> m_withoutHints;
    QString m_setAside;
    QString m_problem;
};

}  // namespace tobble
