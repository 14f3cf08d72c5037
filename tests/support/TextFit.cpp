// Whether the texts a player sees fit their controls.
#include "tests/support/TextFit.h"

#include "tests/support/TextBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QTableView>

namespace tobble::testing {

// Measures whether texts fit by rendering them and examining pixels or font metrics, and gathers
// the texts themselves for other checks. For ordinary controls, the caption found here is redrawn
// on a roomy canvas inside the box that textBoxOf reports, and dark pixels beyond the control
// become a line in the list of problems. Tables are checked by comparing column widths with text
// widths, and the plot by scanning a grabbed image for ink beside its axis. Nothing is kept
// between calls, and an empty list means no problem was found.
QString textOf(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    // Check boxes and option buttons are QAbstractButtons too, so their captions are found here.
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    return QString();
}

QRect inkOutside(QWidget* w, const QString& text)
{
    const TextBox box = textBoxOf(w);
    // Ink may leave the text box and still be seen as long as it stays within the control; only a
    // line edit is held to the box itself.
    const QRect visible = qobject_cast<QLineEdit*>(w) ? box.rect : w->rect();
    // The margin gives spilling letters room to be drawn; the returned rectangle therefore reaches
    // at most 60 pixels beyond the text box.
    const int pad = 60;
    QImage canvas(box.rect.size() + QSize(2 * pad, 2 * pad), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setFont(w->font());
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(pad, pad), box.rect.size()), box.flags | Qt::TextDontClip, text);
    }
    // Moves the visible area into canvas coordinates. With a text box at (20, 2) the shift is (40,
    // 58), so widget point (20, 2) lands on canvas point (60, 60), where the drawing began.
    const QRect inside = visible.translated(QPoint(pad, pad) - box.rect.topLeft());
    QRect outside;
    // Grey below 160 counts as ink, which leaves out the faint edges of smoothed letters. Each hit
    // is mapped back to widget coordinates, and the rectangle stays null when there is none.
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (qGray(canvas.pixel(x, y)) < 160 && !inside.contains(x, y))
                outside |= QRect(x - pad + box.rect.x(), y - pad + box.rect.y(), 1, 1);
    return outside;
}

QStringList textsOf(QWidget* root)
{
    QStringList texts;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        texts << textOf(w) << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        if (w->isWindow())
            texts << w->windowTitle();
        for (QAction* a : w->actions())
            texts << a->text() << a->toolTip();
        if (auto* table = qobject_cast<QTableView*>(w); table && table->model()) {
            const QAbstractItemModel* model = table->model();
            for (int c = 0; c < model->columnCount(); ++c)
                texts << model->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < model->rowCount(); ++r)
                for (int c = 0; c < model->columnCount(); ++c)
                    texts << model->index(r, c).data().toString();
        }
    }
    return texts;
}

QStringList textsCutOff(QWidget* root)
{
    QStringList problems;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        const QString shown = textOf(w);
        // Rich text (How to play) wraps inside its label and makes the window as tall as it needs;
        // a command button lies over its painted caption and draws no text of its own.
        const auto* label = qobject_cast<QLabel*>(w);
        // isVisibleTo ignores whether the root itself is shown, so a window can be measured
        // without being opened, while controls hidden inside it are skipped.
        if (shown.isEmpty() || !w->isVisibleTo(root) || (label && label->textFormat() == Qt::RichText)
            || w->inherits("tobble::CommandButton"))
            continue;
        const QRect outside = inkOutside(w, shown);
        if (!outside.isNull())
            problems << QStringLiteral("\"%1\" spills out of %2 by %3,%4 %5x%6")
                            .arg(shown, w->objectName()).arg(outside.x()).arg(outside.y())
                            .arg(outside.width()).arg(outside.height());
    }
    return problems;
}

namespace {

// The room a text needs in a cell: its ink (some scripts' marks reach past the letters' advance)
// or its advance (a wide bracket ends in blank), whichever is wider.
int roomFor(const QFontMetrics& metrics, const QString& text)
{
    return std::max(metrics.boundingRect(text).width(), metrics.horizontalAdvance(text));
}

// The x of the plot's time axis: the leftmost column with a long run of the axis's grey.
int axisOf(const QImage& plot)
{
    for (int x = 0; x < plot.width(); ++x) {
        int run = 0;
        for (int y = 0; y < plot.height(); ++y) {
            const QRgb p = plot.pixel(x, y);
            // Any pixel that is not a neutral grey darker than 0xC0 restarts the count, so 40 such
            // pixels must follow one another down the column.
            run = qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qGray(p) < 0xC0 ? run + 1 : 0;
            if (run >= 40)
                return x;
        }
    }
    // No axis found; the caller reports this the same way as an axis too close to the left edge.
    return -1;
}

}  // namespace

QStringList bestTimesProblems(QWidget* window)
{
    QStringList problems;
    for (const char* name : {"BestTimesTable", "RecentGames"}) {
        auto* table = window->findChild<QTableView*>(QLatin1String(name));
        if (!table) {
            problems << QStringLiteral("no table %1").arg(QLatin1String(name));
            continue;
        }
        const QHeaderView* header = table->horizontalHeader();
        // the headings of the chosen row's cells are drawn bold
        QFont bold = header->font();
        bold.setBold(true);
        const QFontMetrics heading(bold);
        const QAbstractItemModel* model = table->model();
        for (int c = 0; c < model->columnCount(); ++c) {
            const QString title = model->headerData(c, Qt::Horizontal).toString();
            // the title and the section's margins
            const int titleWidth = roomFor(heading, title)
                                   + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            if (header->sectionSize(c) < titleWidth)
                problems << QStringLiteral("%1: \"%2\" needs %3, has %4").arg(QLatin1String(name), title)
                                .arg(titleWidth).arg(header->sectionSize(c));
            if (header->sectionViewportPosition(c) + header->sectionSize(c) > table->viewport()->width())
                problems << QStringLiteral("%1: \"%2\" runs out of sight").arg(QLatin1String(name), title);
            for (int row = 0; c > 0 && row < model->rowCount(); ++row) {  // a picture's name may be cut short; figures never
                const QString text = model->index(row, c).data().toString();
                if (header->sectionSize(c) < roomFor(table->fontMetrics(), text) + 8)
                    problems << QStringLiteral("%1: \"%2\" is cut off").arg(QLatin1String(name), text);
            }
        }
    }
    QWidget* plot = window->findChild<QWidget*>(QStringLiteral("TimesPlot"));
    if (!plot)
        return problems << QStringLiteral("no plot");
    const QImage shot = plot->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int axis = axisOf(shot);
    if (axis <= 2)
        return problems << QStringLiteral("the plot's axis is not where it belongs");
    // The label's ink is black or grey; the first game's blue dot may sit on the axis.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = axis - 2; x < axis; ++x) {
            const QRgb p = shot.pixel(x, y);
            if (qGray(p) <= 200 && std::abs(qRed(p) - qBlue(p)) < 40)
                return problems << QStringLiteral("the plot's label has ink at %1,%2 beside the axis").arg(x).arg(y);
        }
    return problems;
}

}  // namespace tobble::testing
