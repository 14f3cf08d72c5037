// Writes the manual page's key lists from the table of the window's commands, each a roff
// fragment the build puts into the page (see ManPage.cmake): the keys to use without a mouse,
// and those beyond the buttons (the play section of the board's menu).
//   tobble-man-keys <without-a-mouse.roff> <beyond-the-buttons.roff>
// With --list it prints every key the page must name instead, a command's key with what the page
// says it does (separated by a tab), then the keys How to play lists besides the commands'.
#include "mainwindow/CommandTable.h"

#include <QFile>
#include <QStringList>
#include <cstdio>

using namespace tobble;

namespace {

// Every key of one list in bold on a line of its own, followed by what it does: `between` after
// each but the last two, `beforeLast` between those, a full stop at the end.
QByteArray keyList(bool beyondTheButtons, const QString& between, const QString& beforeLast)
{
    QStringList items;
    for (const CommandRow& row : kCommands)
        if (row.key && (row.menu.section == PlaySection) == beyondTheButtons)
            items << QStringLiteral(".B %1\n%2").arg(QLatin1String(row.key), QLatin1String(row.manual));
    QString list;
    for (int i = 0; i < items.size(); ++i)
        list += items[i] + (i + 1 == items.size() ? QStringLiteral(".") : i + 2 == items.size() ? beforeLast : between)
                + QLatin1Char('\n');
    return list.toUtf8();
}

bool write(const char* path, const QByteArray& text)
{
    QFile file(QString::fromLocal8Bit(path));
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size())
        return true;
    std::fprintf(stderr, "tobble-man-keys: cannot write %s\n", path);
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc == 2 && qstrcmp(argv[1], "--list") == 0) {
        for (const CommandRow& row : kCommands)
            if (row.key)
                std::printf("%s\t%s\n", row.key, row.manual);
        for (const PlainKeyRow& plain : kPlainKeys)
            std::printf("%s\n", plain.keys);
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: tobble-man-keys <without-a-mouse.roff> <beyond-the-buttons.roff> | --list\n");
        return 2;
    }
    const bool written = write(argv[1], keyList(false, QStringLiteral(","), QStringLiteral(" and")))
                         && write(argv[2], keyList(true, QStringLiteral(";"), QStringLiteral(";")));
    return written ? 0 : 1;
}
