// Pictures from files, decoded only at the size they are shown at.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

namespace tobble {

// A picture file that has been checked and can be decoded. It keeps the path, not the
// pixels: every view asks for the size it shows, and large photographs are decoded
// straight to that size (or only the corner that a natural-size view can show).
class Picture {
public:
    // Loads and checks the picture at `path` (a file or a ":/" resource). Returns null and
    // sets `error` to a sentence a player can read when the file cannot be used.
    static std::shared_ptr<const Picture> load(const QString& path, QString* error = nullptr);

    // The largest picture the game accepts, in pixels (a 48-megapixel photograph is fine).
    static constexpr qint64 kMaxPixels = 200'000'000;
    static constexpr int kMaxSide = 30000;

    QString path() const { return m_path; }
    // Size after the EXIF orientation has been applied.
    QSize size() const { return m_size; }

    // The whole picture scaled to `target` (aspect ratio not kept). Returns a null image when
    // decoding fails.
    QImage scaled(QSize target) const;
    // The top-left `region` of the picture at natural size (clipped to the picture).
    QImage topLeft(QSize region) const;

private:
    Picture(QString path, QSize size, int transform)
        : m_path(std::move(path)), m_size(size), m_transform(transform) {}

    QString m_path;
    QSize m_size;
    int m_transform = 0;
    // A JPEG at least this many pixels on each side keeps an eighth-size copy.
    static constexpr int kReducedFrom = 512;

    QImage m_reduced;  // the eighth-size copy, turned as shown; null for other pictures
    mutable QSize m_cachedScaledSize;
    mutable QImage m_cachedScaled;
};

using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace tobble
