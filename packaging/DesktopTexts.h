// The words of the desktop entry and the metainfo, listed here so that they are translated with
// the game's own texts (translations/*.ts, context "Desktop"). Never compiled: the build puts
// their translations into the installed files (packaging/translate-desktop.py).
#include <QtGlobal>

static const char* const kDesktopTexts[] = {
    // the desktop entry
    QT_TRANSLATE_NOOP("Desktop", "Tobble's Puzzle Time"),
    QT_TRANSLATE_NOOP("Desktop", "Sliding Picture Puzzle"),
    QT_TRANSLATE_NOOP("Desktop", "Slide the tiles back into a picture"),
    QT_TRANSLATE_NOOP("Desktop", "puzzle;sliding;tiles;fifteen;15;picture;jigsaw;"),
    QT_TRANSLATE_NOOP("Desktop", "Hard game (50 moves)"),
    // the metainfo
    QT_TRANSLATE_NOOP("Desktop", "A 4 x 4 sliding puzzle of fifteen tiles and one gap. The tiles carry the pieces of a picture, and their numbers if you like: slide them back until the picture is whole."),
    QT_TRANSLATE_NOOP("Desktop", "The board is scrambled before your eyes when a new game starts"),
    QT_TRANSLATE_NOOP("Desktop", "Play with the mouse or the arrow keys; a hit counter and a clock keep the score"),
    QT_TRANSLATE_NOOP("Desktop", "Play with the built-in picture, any photograph of your own (JPEG, PNG, BMP or GIF), or numbers alone"),
    QT_TRANSLATE_NOOP("Desktop", "Choose the colour of the tile numbers"),
    QT_TRANSLATE_NOOP("Desktop", "A hint shows the next tile of a shortest solution; pause, undo, and a game kept for next time"),
    QT_TRANSLATE_NOOP("Desktop", "Best times and a history of your games, picture by picture"),
    QT_TRANSLATE_NOOP("Desktop", "A new game, scrambled"),
    QT_TRANSLATE_NOOP("Desktop", "Choosing a picture and the colour of the numbers"),
};
