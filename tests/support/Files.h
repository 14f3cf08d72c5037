// Writing a test's fixture file in one line.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace tobble::testing {

// Writes `bytes` as the whole of `path`; the test fails when it cannot.
inline void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The whole of `path`; empty when it cannot be read.
inline QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace tobble::testing
