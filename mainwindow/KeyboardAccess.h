// Ways into the main window besides the mouse: focusable command buttons, and what assistive
// technology hears about the board. (The window's keys are made with its commands.)
#pragma once

#include "mainwindow/CommandTable.h"

#include <QObject>
#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QShortcut;
class QWidget;

namespace tobble {

class BoardHost;
class CommandButton;

// The window's controls that keyboard access covers or names.
struct KeyboardControls {
    std::array<QWidget*, kPictureButtons> faces = {};    // the command bar's button pictures (Image3)
    std::array<QLabel*, kPictureButtons> captions = {};  // their captions (Label2)
    QWidget* board = nullptr;               // Picture1
    QWidget* picture = nullptr;             // Picture2
    QWidget* credit = nullptr;              // Text1
    QWidget* complete = nullptr;            // the "Complete" box, last of the window's own stops
    std::function<void(Command)> run;       // carries out a command, as the window's keys do
};

class KeyboardAccess : public QObject {
    Q_OBJECT
public:
    // Builds the command buttons over the command bar and puts them in the tab order after the
    // window's own controls; a press of one runs its command.
    KeyboardAccess(BoardHost& host, const KeyboardControls& controls);

    // The focusable button of command-bar button `index` (0 New Game, 1 Change Image, 2 Exit).
    CommandButton* button(int index) const
    {
        return index >= 0 && index < kPictureButtons ? m_buttons[index] : nullptr;
    }

    // After the board has been built: the tiles follow the first tile in the tab order, in
    // index order, and every tile is named by its number and where it stands.
    void boardBuilt();
    // After a tile press: names follow the moved tile; a press by the player is reported on the
    // pressed tile (where it stands now and the hit count).
    void tilePressed(int16_t index, bool byPlayer);

    // Texts the window shows and says, for the tests.
    static QString tileName(int16_t index, int16_t row, int16_t col);
    static QString gapName(int16_t row, int16_t col);

private:
    void nameTiles();

    BoardHost& m_host;
    std::array<CommandButton*, kPictureButtons> m_buttons = {};
    int16_t m_reported = -1;  // the tile that carries the last report
};

}  // namespace tobble
