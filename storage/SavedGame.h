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
// began (oldest first), so that undo reaches back as far after a resume as before it.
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
};

class SavedGameFile {
public:
    explicit SavedGameFile(QString path) : m_path(std::move(path)) {}
    // <settings folder>/SavedGame.json, beside the best times.
    static QString pathBeside(const QString& settingsFile);

    // The kept game, or nothing when there is none. A file that is not a game of this version
    // (damaged, cut short, foreign, from a later version, too large, not an ordinary file) is set
    // aside, renamed beside it (setAsidePath() says where), and nothing is offered.
    std::optional<SavedGame> read();
    // Keeps `game`, replacing the file whole. False with the reason in problem().
    bool write(const SavedGame& game);
    // The kept game was resumed or a new game replaced it.
    void remove();
    // A game whose file reads well but whose board the rules refuse is set aside the same way.
    void setAside();

    QString path() const { return m_path; }
    QString setAsidePath() const { return m_setAside; }
    QString problem() const { return m_problem; }

private:
    QString m_path;
    QString m_setAside;
    QString m_problem;
};

}  // namespace tobble
