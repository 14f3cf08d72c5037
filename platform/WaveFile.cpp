// The wave-file check: the file is read once, whole, and its RIFF structure checked in memory;
// the bytes that passed are what the audio library gets.
#include "platform/WaveFile.h"

#include "platform/UserFile.h"

#include <cstring>
#include <map>

namespace tobble {

namespace {

constexpr int kFormatPcm = 1;
constexpr int kFormatFloat = 3;
constexpr int kFormatExtensible = 0xFFFE;
// The GUID of an extensible format's sub-format, after its first two bytes (the real format).
constexpr char kSubFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, char(0x80),
                                     0x00, 0x00, char(0xAA), 0x00, 0x38, char(0x9B), 0x71};

uint32_t le32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return uint32_t(u[0]) | uint32_t(u[1]) << 8 | uint32_t(u[2]) << 16 | uint32_t(u[3]) << 24;
}

uint16_t le16(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<uint16_t>(u[0] | u[1] << 8);
}

WaveFileInfo refuse(const QString& path, const QString& why)
{
    WaveFileInfo info;
    info.problem = QStringLiteral("The sound file \"%1\" %2.").arg(path, why);
    return info;
}

// Whether a format chunk of `length` bytes at `fmt` describes uncompressed sound a player can
// play: PCM of 8 to 32 bits, or 32-bit float, plainly or through the extensible format.
bool playableFormat(const char* fmt, int64_t length, WaveFileInfo& info, int& blockAlign)
{
    int format = le16(fmt);
    info.channels = le16(fmt + 2);
    info.sampleRate = static_cast<int>(le32(fmt + 4));
    const uint32_t byteRate = le32(fmt + 8);
    blockAlign = le16(fmt + 12);
    info.bitsPerSample = le16(fmt + 14);
    if (format == kFormatExtensible) {
        // The real format is the sub-format's; the valid bits never exceed the stored ones.
        if (length < 40 || le16(fmt + 16) < 22)
            return false;
        const int validBits = le16(fmt + 18);
        if (validBits < 1 || validBits > info.bitsPerSample || std::memcmp(fmt + 26, kSubFormatTail, 14) != 0)
            return false;
        format = le16(fmt + 24);
    }
    const bool pcm = format == kFormatPcm
                     && (info.bitsPerSample == 8 || info.bitsPerSample == 16 || info.bitsPerSample == 24
                         || info.bitsPerSample == 32);
    const bool floating = format == kFormatFloat && info.bitsPerSample == 32;
    return (pcm || floating) && info.channels >= 1 && info.channels <= 8 && info.sampleRate >= 1000
           && info.sampleRate <= 384000 && blockAlign == info.channels * info.bitsPerSample / 8
           && byteRate == uint32_t(info.sampleRate) * uint32_t(blockAlign);
}

}  // namespace

WaveFileInfo inspectWaveData(const QByteArray& bytes, const QString& path)
{
    const int64_t size = bytes.size();
    if (size < 44)
        return refuse(path, QStringLiteral("is too short to hold a sound"));
    const char* riff = bytes.constData();
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return refuse(path, QStringLiteral("is not wave data"));
    // The RIFF length may leave trailing bytes, but must not run past the end of the file.
    if (int64_t(le32(riff + 4)) + 8 > size)
        return refuse(path, QStringLiteral("is cut short"));

    WaveFileInfo info;
    int blockAlign = 0;
    bool haveFormat = false;
    int64_t at = 12;
    while (at + 8 <= size) {
        const char* head = riff + at;
        const int64_t length = le32(head + 4);
        const int64_t body = at + 8;
        if (body + length > size)
            return refuse(path, QStringLiteral("is cut short"));
        if (std::memcmp(head, "fmt ", 4) == 0) {
            if (length < 16)
                return refuse(path, QStringLiteral("has a damaged format description"));
            if (!playableFormat(riff + body, length, info, blockAlign))
                return refuse(path, QStringLiteral("is not uncompressed sound the game can play"));
            haveFormat = true;
        } else if (std::memcmp(head, "data", 4) == 0) {
            if (!haveFormat)
                return refuse(path, QStringLiteral("is not wave data"));
            if (length < blockAlign)
                return refuse(path, QStringLiteral("holds no sound"));
            info.dataBytes = length;
            info.durationMs = length * 1000 / (int64_t(info.sampleRate) * blockAlign);
            info.playable = true;
            return info;
        }
        at = body + length + (length & 1);  // chunks are padded to an even length
    }
    return refuse(path, haveFormat ? QStringLiteral("holds no sound") : QStringLiteral("is not wave data"));
}

CheckedWave readWaveFile(const QString& path)
{
    CheckedWave wave;
    const UserFileRead file = readUserFile(path, kMaxWaveFileBytes);
    if (!file.ok()) {
        static const std::map<UserFileProblem, const char*> why = {
            {UserFileProblem::Missing, "cannot be found"},
            {UserFileProblem::NotAFile, "is not an ordinary file"},
            {UserFileProblem::TooLarge, "is too large for a game sound"},
            {UserFileProblem::Unreadable, "cannot be read"},
            {UserFileProblem::NotPermitted, "cannot be read (no permission)"}};
        wave.info = refuse(path, QString::fromLatin1(why.at(file.problem)));
        return wave;
    }
    wave.info = inspectWaveData(file.bytes, path);
    if (wave.info.playable)
        wave.bytes = file.bytes;
    return wave;
}

WaveFileInfo inspectWaveFile(const QString& path)
{
    return readWaveFile(path).info;
}

}  // namespace tobble
