// Reading stored values defensively: the file may have been edited by hand or damaged.
#include "storage/SettingsEntries.h"

#include <algorithm>

namespace tobble::settings {

int parseStoredInt(const QString& text, int fallback, int low, int high)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return fallback;
    if (value < low)
        return low;
    if (value > high)
        return high;
    return static_cast<int>(value);
}

bool parseStoredBool(const QString& text, bool fallback)
{
    if (text == kTrue)
        return true;
    if (text == kFalse)
        return false;
    return fallback;
}

int readNumberColourValue(SettingsStore& store)
{
    auto component = [&store](const QString& key) {
        return parseStoredInt(store.read(kApp, kColor, key, QStringLiteral("0")), 0, 0, 255);
    };
    // Each component is read in turn, as the painting pass does for every numbered tile.
    const int red = component(kRed);
    const int green = component(kGreen);
    const int blue = component(kBlue);
    return colourValue(red, green, blue);
}

int parseDifficulty(const QString& text, int maxMoves)
{
    const QString t = text.trimmed();
    if (t.compare(kDesigned, Qt::CaseInsensitive) == 0)
        return 0;
    bool ok = false;
    const int moves = t.toInt(&ok, 10);
    return ok && moves >= 1 && moves <= maxMoves ? moves : -1;
}

int readDifficulty(SettingsStore& store, int maxMoves)
{
    return std::max(0, parseDifficulty(store.read(kApp, kGame, kDifficulty, kDesigned), maxMoves));
}

void writeDifficulty(SettingsStore& store, int moves)
{
    store.write(kApp, kGame, kDifficulty, moves > 0 ? QString::number(moves) : kDesigned);
}

bool readSoundOn(SettingsStore& store)
{
    return parseStoredBool(store.read(kApp, kGame, kSound, kTrue), true);
}

void writeSoundOn(SettingsStore& store, bool on)
{
    store.write(kApp, kGame, kSound, on ? kTrue : kFalse);
}

}  // namespace tobble::settings
