// File names as the system spells them, carried in a QString even when they are not valid text.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tobble {

namespace pathbytes {

// One UTF-8 sequence at `at`: its length and code point, or 0 when the bytes there are no text.
inline int utf8Sequence(const QByteArray& b, int at, char32_t* code)
{
    const uchar lead = uchar(b[at]);
    int length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead < 0x80)
        return *code = lead, 1;
    if ((lead & 0xE0) == 0xC0)
        length = 2, c = lead & 0x1F, least = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, c = lead & 0x0F, least = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, c = lead & 0x07, least = 0x10000;
    else
        return 0;
    if (at + length > b.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        const uchar next = uchar(b[at + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (next & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    *code = c;
    return length;
}

}  // namespace pathbytes

// A file's name as the system spells it. A name that is not valid UTF-8 is carried in a QString
// with each byte that is no text as U+DC80..U+DCFF (`pathFromBytes`), and turned back into the
// same bytes for the open (`pathBytes`), so that such a file is opened, not "cannot be found".
inline QString pathFromBytes(const QByteArray& bytes)
{
    const QString plain = QFile::decodeName(bytes);
    if (QFile::encodeName(plain) == bytes)
        return plain;
    // Not valid text: each byte that is none is kept as U+DC80..U+DCFF, the rest decoded.
    QString path;
    for (int at = 0; at < bytes.size();) {
        char32_t code = 0;
        const int length = pathbytes::utf8Sequence(bytes, at, &code);
        if (length == 0) {
            path += QChar(char16_t(0xDC00 + uchar(bytes[at])));
            ++at;
            continue;
        }
        path += QString::fromUcs4(&code, 1);
        at += length;
    }
    return path;
}

inline QByteArray pathBytes(const QString& path)
{
    bool stray = false;
    for (int i = 0; i < path.size() && !stray; ++i) {
        const char16_t c = path[i].unicode();
        stray = c >= 0xDC80 && c <= 0xDCFF && (i == 0 || !path[i - 1].isHighSurrogate());
    }
    if (!stray)
        return QFile::encodeName(path);
    QByteArray bytes;
    int from = 0;
    for (int i = 0; i < path.size(); ++i) {
        const char16_t c = path[i].unicode();
        if (c >= 0xDC80 && c <= 0xDCFF && (i == 0 || !path[i - 1].isHighSurrogate())) {
            bytes += path.mid(from, i - from).toUtf8();
            bytes += char(c - 0xDC00);
            from = i + 1;
        }
    }
    bytes += path.mid(from).toUtf8();
    return bytes;
}

}  // namespace tobble
