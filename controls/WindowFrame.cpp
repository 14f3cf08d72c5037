// The title bar is drawn by the game, in the desktop's palette; moving the window is asked of the
// desktop. Whether the desktop frames windows itself is asked of the compositor.
#include "controls/WindowFrame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>

#include <wayland-client.h>

#include <cstring>

namespace tobble {

namespace {

constexpr int kBarHeight = 30;
constexpr int kGlyph = 16;

// The bar: a drag on it moves the window.
class TitleBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && window()->windowHandle())
            window()->windowHandle()->startSystemMove();
    }
};

enum class Glyph { Minimise, Close };

// The buttons' marks, drawn in the title's colour so that they read on the bar whatever the
// desktop's colours are.
QIcon glyphIcon(Glyph glyph, const QColor& colour, qreal ratio)
{
    QPixmap pixmap(QSize(kGlyph, kGlyph) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap));
    if (glyph == Glyph::Close) {
        painter.drawLine(QPointF(4, 4), QPointF(12, 12));
        painter.drawLine(QPointF(12, 4), QPointF(4, 12));
    } else {
        painter.drawLine(QPointF(4, 11.5), QPointF(12, 11.5));
    }
    return QIcon(pixmap);
}

void noteGlobal(void* offered, wl_registry*, uint32_t, const char* interface, uint32_t)
{
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        *static_cast<bool*>(offered) = true;
}

void forgetGlobal(void*, wl_registry*, uint32_t) {}

}  // namespace

bool WindowFrame::compositorDecorates()
{
    // Qt keeps its registry to itself, so the game asks on a connection of its own: the globals
    // come in answer to one round trip (well under a millisecond on a local socket).
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return false;
    static const wl_registry_listener listener{noteGlobal, forgetGlobal};
    bool offered = false;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &offered);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return answered && offered;
}

bool WindowFrame::wanted()
{
    // Where the compositor offers, Qt's Wayland plug-in asks it to decorate every window that is
    // not frameless and leaves the choice of who draws the frame to it; KWin and sway draw it, and
    // Qt then draws none.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && !compositorDecorates();
}

WindowFrame::WindowFrame(QWidget* client) : m_client(client)
{
    setObjectName(QStringLiteral("WindowFrame"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_bar = new TitleBar(this);
    m_bar->setObjectName(QStringLiteral("TitleBar"));
    m_bar->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(m_bar);
    row->setContentsMargins(8, 0, 4, 0);
    row->setSpacing(2);
    m_icon = new QLabel(m_bar);
    m_icon->setObjectName(QStringLiteral("TitleIcon"));
    m_icon->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_title = new QLabel(m_bar);
    m_title->setAlignment(Qt::AlignCenter);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    const auto button = [this](const char* name, const QString& text) {
        auto* b = new QToolButton(m_bar);
        b->setObjectName(QLatin1String(name));
        b->setIconSize(QSize(kGlyph, kGlyph));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(text);
        b->setAccessibleName(text);
        return b;
    };
    m_minimise = button("MinimiseButton", tr("Minimise"));
    m_close = button("CloseButton", tr("Close"));
    // The icon's side as wide as the buttons' side, so that the title stands in the middle.
    m_icon->setFixedWidth(m_minimise->sizeHint().width() + row->spacing() + m_close->sizeHint().width());
    row->addWidget(m_icon);
    row->addWidget(m_title, 1);
    row->addWidget(m_minimise);
    row->addWidget(m_close);
    connect(m_minimise, &QToolButton::clicked, this, [this] { showMinimized(); });
    connect(m_close, &QToolButton::clicked, this, [this] { close(); });

    client->setParent(this);  // a child now: it keeps its size, the frame takes its place as window
    client->move(0, kBarHeight);
    client->installEventFilter(this);
    followClient();
    paintBar();
}

WindowFrame::~WindowFrame()
{
    if (m_client) {
        m_client->removeEventFilter(this);
        m_client->setParent(nullptr);
    }
}

void WindowFrame::followClient()
{
    // Setting the frame's title and icon tells its children, the client among them, again.
    if (!m_client || m_following)
        return;
    m_following = true;
    setWindowTitle(m_client->windowTitle());
    setWindowIcon(m_client->windowIcon());
    m_icon->setPixmap(m_client->windowIcon().pixmap(QSize(kGlyph, kGlyph), devicePixelRatioF()));
    m_title->setText(m_client->windowTitle());
    m_bar->setGeometry(0, 0, m_client->width(), kBarHeight);
    setFixedSize(m_client->width(), m_client->height() + kBarHeight);
    m_following = false;
}

bool WindowFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_client) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
            followClient();
            break;
        // (Shown or hidden by the game itself, not through the frame.)
        case QEvent::ShowToParent:
            show();
            break;
        case QEvent::HideToParent:
            hide();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WindowFrame::closeEvent(QCloseEvent* event)
{
    // The client decides, as it would as a window of its own.
    if (m_client && m_client->isVisible() && !m_client->close()) {
        event->ignore();
        return;
    }
    event->accept();
}

void WindowFrame::paintBar()
{
    // The desktop's colours: its selection while the window is active, the window's own with the
    // title dimmed while another window is.
    const QPalette& desktop = palette();
    const bool active = isActiveWindow();
    const QColor back = active ? desktop.color(QPalette::Active, QPalette::Highlight)
                               : desktop.color(QPalette::Inactive, QPalette::Window);
    const QColor text = active ? desktop.color(QPalette::Active, QPalette::HighlightedText)
                               : desktop.color(QPalette::Disabled, QPalette::WindowText);
    QPalette bar = m_bar->palette();
    bar.setColor(QPalette::Window, back);
    bar.setColor(QPalette::WindowText, text);
    bar.setColor(QPalette::ButtonText, text);
    m_bar->setPalette(bar);
    m_minimise->setIcon(glyphIcon(Glyph::Minimise, text, devicePixelRatioF()));
    m_close->setIcon(glyphIcon(Glyph::Close, text, devicePixelRatioF()));
}

void WindowFrame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::PaletteChange) {
        paintBar();
        return;
    }
    if (event->type() != QEvent::WindowStateChange)
        return;
    // One size, as the client; and the client hears of the change (minimising pauses a game).
    keepOneSize(*this);
    if (m_client) {
        QWindowStateChangeEvent passed(static_cast<QWindowStateChangeEvent*>(event)->oldState());
        QCoreApplication::sendEvent(m_client, &passed);
    }
}

void keepOneSize(QWidget& window)
{
    constexpr Qt::WindowStates kLarger = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (window.windowState() & kLarger)
        window.setWindowState(window.windowState() & ~kLarger);
}

}  // namespace tobble
