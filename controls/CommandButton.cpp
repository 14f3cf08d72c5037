// Focus, focus mark and keys of a picture button.
#include "controls/CommandButton.h"

#include "controls/FocusRing.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QSet>

namespace tobble {

namespace {

class PressableAccessible final : public QAccessibleWidget {
public:
    explicit PressableAccessible(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction()) {
            // The press runs just after the request has been answered: a press that opens a
            // modal box or dialog must not hold the screen reader's call until it closes.
            if (widget()->isEnabled())
                QMetaObject::invokeMethod(button(), &QAbstractButton::click, Qt::QueuedConnection);
            return;
        }
        QAccessibleWidget::doAction(name);
    }

    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == pressAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }
};

QSet<QString>& pressableClasses()
{
    static QSet<QString> classes;
    return classes;
}

QAccessibleInterface* pressableFactory(const QString& className, QObject* object)
{
    if (!pressableClasses().contains(className))
        return nullptr;
    auto* button = qobject_cast<QAbstractButton*>(object);
    return button ? new PressableAccessible(button) : nullptr;
}

}  // namespace

void usePressableAccessibility(const char* className)
{
    static bool installed = false;
    pressableClasses().insert(QString::fromLatin1(className));
    if (!installed) {
        QAccessible::installFactory(pressableFactory);
        installed = true;
    }
}

bool isPressKey(const QKeyEvent* event)
{
    if (event->isAutoRepeat() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const int key = event->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QAbstractButton(parent)
{
    usePressableAccessibility("tobble::CommandButton");
    FocusRingWatch::instance();
    // The caption is painted by the label beneath; the text here names the button for
    // assistive technology.
    setText(caption);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void CommandButton::cover(const QWidget* picture)
{
    setGeometry(picture->geometry());
    raise();
}

QSize CommandButton::sizeHint() const
{
    return size();
}

void CommandButton::paintEvent(QPaintEvent*)
{
    if (!showsFocusRing(this))
        return;
    // The game's focus ring, just inside the lighter rim of the purple face.
    QPainter painter(this);
    const QRectF ring = QRectF(rect()).adjusted(4, 4, -4, -4);
    paintFocusRing(painter, ring, ring.height() / 4.0);
}

bool pressOnKeyDown(QAbstractButton& button, QKeyEvent* event)
{
    if (isPressKey(event)) {
        event->accept();
        button.click();
        return true;
    }
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();  // a held key does not press again
        return true;
    }
    return false;
}

bool swallowSpaceRelease(QKeyEvent* event)
{
    // The press happened on the way down; the release has nothing left to do.
    if (event->key() != Qt::Key_Space)
        return false;
    event->accept();
    return true;
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    if (!pressOnKeyDown(*this, event))
        QAbstractButton::keyPressEvent(event);
}

void CommandButton::keyReleaseEvent(QKeyEvent* event)
{
    if (!swallowSpaceRelease(event))
        QAbstractButton::keyReleaseEvent(event);
}

}  // namespace tobble
