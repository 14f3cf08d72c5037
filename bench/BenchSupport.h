// Shared set-up for the benchmarks: a Qt application and a large test photograph.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QStandardPaths>
#include <QString>

#include <sys/resource.h>

namespace tobble::bench {

// A photograph-like JPEG of width x height pixels, written once into the temp folder.
inline QString largeJpeg(int width, int height)
{
    const QString path = QDir::tempPath() + QStringLiteral("/tobble-bench-%1x%2.jpg").arg(width).arg(height);
    if (QFileInfo::exists(path))
        return path;
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, width, height);
    sky.setColorAt(0, QColor(40, 120, 220));
    sky.setColorAt(0.5, QColor(250, 200, 90));
    sky.setColorAt(1, QColor(30, 140, 60));
    p.fillRect(image.rect(), sky);
    for (int i = 0; i < 400; ++i) {
        p.setBrush(QColor::fromHsv((i * 37) % 360, 180, 230));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPoint((i * 7919) % width, (i * 104729) % height), 40 + i % 200, 30 + i % 150);
    }
    p.end();
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    writer.write(image);
    return path;
}

// Peak resident memory of this process so far, in MiB.
inline double peakRssMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

}  // namespace tobble::bench
