// Checking a wave file before it is played: RIFF/WAVE header, format and data chunks, sane sizes.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace tobble {

struct WaveFileInfo {
    bool playable = false;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int64_t dataBytes = 0;
    int64_t durationMs = 0;  // how long the sound plays
    QString problem;         // why the file is refused, in plain words; empty when playable
};

// The largest wave file the game plays: its sounds are short chimes, and a sound is held in
// memory whole while it plays.
constexpr int64_t kMaxWaveFileBytes = 16 * 1024 * 1024;

// A sound file as checked: what the check found, and, when it is playable, the very bytes that
// were checked (so that what plays is what passed, even if the file changes afterwards).
struct CheckedWave {
    WaveFileInfo info;
    QByteArray bytes;
};

// Says whether `bytes` are uncompressed wave data that a player can play: "RIFF" ... "WAVE", a
// "fmt " chunk with PCM (8 to 32 bits) or 32-bit float, plainly or as the extensible format's
// sub-format, of sane channels, rate and sizes, and a non-empty "data" chunk that lies wholly
// inside. `path` only names the file in the problem.
WaveFileInfo inspectWaveData(const QByteArray& bytes, const QString& path);

// Reads the file (an ordinary file of at most kMaxWaveFileBytes, never blocking) and checks it.
CheckedWave readWaveFile(const QString& path);
WaveFileInfo inspectWaveFile(const QString& path);

}  // namespace tobble
