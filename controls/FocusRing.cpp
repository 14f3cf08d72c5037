// The focus ring.
#include "controls/FocusRing.h"

#include <QEvent>
#include <QPainter>

namespace tobble {

namespace {
constexpr qreal kBand = 2;  // each colour's width
const QColor kLight(255, 255, 255);
const QColor kDark(20, 20, 20);
}  // namespace

void paintFocusRing(QPainter& painter, const QRectF& outer, qreal radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, radius > 0);
    painter.setBrush(Qt::NoBrush);
    const QRectF light = outer.adjusted(kBand / 2, kBand / 2, -kBand / 2, -kBand / 2);
    const QRectF dark = light.adjusted(kBand, kBand, -kBand, -kBand);
    painter.setPen(QPen(kLight, kBand, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRoundedRect(light, radius, radius);
    painter.setPen(QPen(kDark, kBand, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRoundedRect(dark, qMax<qreal>(0, radius - kBand), qMax<qreal>(0, radius - kBand));
    painter.restore();
}

FocusRingOverlay::FocusRingOverlay(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FocusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRingOverlay::showOn(QWidget* target)
{
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = target;
    if (!target) {
        hide();
        return;
    }
    setParent(target);
    setGeometry(target->rect());
    target->installEventFilter(this);
    raise();
    show();
}

bool FocusRingOverlay::eventFilter(QObject* watched, QEvent* event)
{
    // The ring keeps to its control's size, and above the children the control gains.
    if (watched == m_target && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded)) {
        setGeometry(m_target->rect());
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRingOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintFocusRing(painter, QRectF(rect()));
}

}  // namespace tobble
