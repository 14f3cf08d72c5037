// The game's stored settings: one place for every section, key and text form.
#pragma once

#include "storage/SettingsStore.h"

#include <QColor>
#include <QString>

namespace tobble::settings {

inline const QString kApp = QStringLiteral("V15Uzediz");
inline const QString kKey001 = QStringLiteral("001");

inline const QString kDrive = QStringLiteral("Drive");
inline const QString kDir = QStringLiteral("Dir");
inline const QString kFile = QStringLiteral("file");
inline const QString kHavePic = QStringLiteral("HavePic");
inline const QString kOldFilename = QStringLiteral("OldFilename");
inline const QString kStreach = QStringLiteral("STREACH");
inline const QString kFilenameOnly = QStringLiteral("FilenameOnly");
inline const QString kColor = QStringLiteral("Color");
inline const QString kRed = QStringLiteral("Red");
inline const QString kGreen = QStringLiteral("Green");
inline const QString kBlue = QStringLiteral("Blue");

// The board's choice of deal: "designed" (the eleven scramble scripts) or a number of moves.
inline const QString kGame = QStringLiteral("Game");
inline const QString kDifficulty = QStringLiteral("Difficulty");
inline const QString kDesigned = QStringLiteral("designed");
// The game's own switch for its sounds (the board's menu), "True" or "False"; on when missing.
inline const QString kSound = QStringLiteral("Sound");

// Text forms of the Booleans the dialog writes.
inline const QString kTrue = QStringLiteral("True");
inline const QString kFalse = QStringLiteral("False");

// A stored whole number, or `fallback` when the text is not one the dialog could have
// written (not a decimal integer, or outside [low, high]: such a value is brought to the
// nearest end of the range).
int parseStoredInt(const QString& text, int fallback, int low, int high);

// A stored Boolean: "True" or "False"; anything else gives `fallback`.
bool parseStoredBool(const QString& text, bool fallback);

// The colour value red + 256 x green + 65536 x blue.
inline int colourValue(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }
inline QColor colourFromValue(int value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

// The tile-number colour as the main window reads it, each component 0 when missing.
int readNumberColourValue(SettingsStore& store);

// The chosen difficulty: 0 for as designed, else the exact number of moves of a deal (within
// [1, maxMoves]); anything else stored reads as designed.
int readDifficulty(SettingsStore& store, int maxMoves);
void writeDifficulty(SettingsStore& store, int moves);
// The text of a difficulty as stored and as the command line takes it; -1 for a text that is none.
int parseDifficulty(const QString& text, int maxMoves);

// Whether the game plays its sounds: on unless the player switched them off.
bool readSoundOn(SettingsStore& store);
void writeSoundOn(SettingsStore& store, bool on);

}  // namespace tobble::settings
