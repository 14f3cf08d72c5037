// The game in progress, kept when the game ends and offered again at the next start.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tobble {

// A game in progress as the file keeps it. The board is the solver's form: cells row by row,
// tile numbers 1..15 and 0 for the gap; the trail lists the tiles the player moved since play
// began (oldest first), so that undo reaches back as far after a resume as before it, and redo
// the tiles undone that redo would move again (the last undone, redo's next, last). A file kept before deals, restart
// and redo reads as a game as designed with none of them.
struct SavedGame {
    QString picture;  // as the best times name it: "builtin", "none" or the picture file's path
    bool showNumber = false;
    bool hideImage = false;
    std::array<uint8_t, 16> tiles{};
    int hits = 0;
    double seconds = 0;  // the clock's reading when the game was kept
    int hints = 0;
    int undos = 0;
    std::vector<int> trail;
    int difficulty = 0;  // 0: as designed; else the moves from home it was dealt (1..64)
    int shortest = 0;    // the fewest moves that solve its deal (0: not known)
    // The board play began from, for a restart, each tile once; nothing when not known.
    std::optional<std::array<uint8_t, 16>> start;
    std::vector<int> redo;
    int restarts = 0;
    int redos = 0;
};

class SavedGameFile {
public:
    explicit SavedGameFile(QString path) : m_path(std::move(path)) {}
    // <settings folder>/SavedGame.json, beside the best times.
    static QString pathBeside(const QString& settingsFile);

    // The kept game, or nothing when there is none. A file that is not a game of this version
    // (damaged, cut short, foreign, from a later version, too large, not an ordinary file, naming
    // a picture no path can name) is set aside, renamed beside it (setAsidePath() says where), and
    // nothing is offered. A file that cannot be read for lack of permission, or that cannot be
    // set aside, is left where it is and problem() says why.
    std::optional<SavedGame> read();
    // Keeps `game`, replacing the file whole, under its lock: only when the file holds no game,
    // the game this copy was offered, or the one it kept itself. Another copy's game kept since
    // stays, and this one is not kept. False with the reason in problem().
    bool write(const SavedGame& game);
    // This copy gives up the game it was offered or kept (resumed, or a new game replaced it):
    // the file goes only if it still holds that game, so another copy's game kept since stays.
    void remove();
    // A game whose file reads well but whose board the rules refuse is set aside the same way
    // (when the file still holds it); problem() says why when it cannot be.
    void setAside();

    QString path() const { return m_path; }
    QString setAsidePath() const { return m_setAside; }
    QString problem() const { return m_problem; }
    // The last read found a file the player's account may not read (left where it is).
    bool notPermitted() const { return m_notPermitted; }

private:
    QString m_path;
    QString m_setAside;
    QString m_problem;
    bool m_notPermitted = false;
    QByteArray m_ours;  // the file as this copy read or wrote it: the game it may replace
};

}  // namespace tobble
