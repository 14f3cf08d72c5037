// The rectangle shape control.
#include "controls/ShapeControl.h"

#include <QPainter>

namespace tobble {

ShapeControl::ShapeControl(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeControl::setFillColor(const QColor& color)
{
    m_fill = color;
    update();
}

void ShapeControl::setBorderColor(const QColor& color)
{
    m_border = color;
    update();
}

void ShapeControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_fill.isValid())
        painter.fillRect(rect(), m_fill);
    painter.setPen(QPen(m_border, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace tobble
