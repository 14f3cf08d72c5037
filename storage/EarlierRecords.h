// The records and history that earlier versions of the game kept as JSON beside the settings
// (BestTimes.json, BestTimesByDifficulty.json, History.json), read as far as they read, the files
// left exactly as they are: what a new records database takes in.
#pragma once

#include "storage/Records.h"

#include <QString>
#include <map>
#include <vector>

namespace tobble {

struct EarlierRecords {
    // By difficulty (0: as designed), then by picture.
    std::map<int, std::map<QString, records::Record>> all;
    std::map<int, std::map<QString, records::Record>> withoutHints;
    std::vector<records::Game> games;  // oldest first, every game the file holds
};

// Reads the earlier files of `folder`. A missing, damaged, foreign, over-sized or strange file
// (a FIFO, a folder, a device) gives what can be read of it, never waiting on it; nothing is
// renamed or written. Two records of one picture keep the better of each.
EarlierRecords readEarlierRecords(const QString& folder);

}  // namespace tobble
