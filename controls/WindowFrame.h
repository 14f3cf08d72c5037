// The game's own window frame, for Wayland desktops that do not offer to frame the window
// themselves (the compositor announces no xdg-decoration manager): there Qt's frame would offer
// to maximise a window of one size. A title with the window's icon, minimise and close, drawn in
// the desktop's palette, brighter while the window is active; dragging by the title moves the
// window. The window it frames becomes its client.
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QToolButton;

namespace tobble {

class WindowFrame : public QWidget {
    Q_OBJECT
public:
    // Takes `client` (a top-level window, not yet shown) inside the frame, under the title bar.
    // The frame follows the client: its size, title, icon, and whether it shows.
    explicit WindowFrame(QWidget* client);
    // The client is let go again, not destroyed with the frame: it belongs to whoever made it.
    ~WindowFrame() override;

    QWidget* client() const { return m_client; }
    QWidget* titleBar() const { return m_bar; }
    QToolButton* minimiseButton() const { return m_minimise; }
    QToolButton* closeButton() const { return m_close; }

    // Whether windows on this display get the game's own frame: under Wayland, unless the
    // compositor offers to decorate them (then Qt asks it to, and its frame offers no maximise
    // to a window of one size).
    static bool wanted();
    // Whether the Wayland compositor the game talks to announces xdg-decoration; false with no
    // Wayland display. One short connection of its own, a round trip on it, and gone.
    static bool compositorDecorates();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void followClient();
    void paintBar();

    QPointer<QWidget> m_client;
    QWidget* m_bar = nullptr;
    QLabel* m_icon = nullptr;
    QLabel* m_title = nullptr;
    QToolButton* m_minimise = nullptr;
    QToolButton* m_close = nullptr;
    bool m_following = false;
};

// A window of one size asked to maximise or fill the screen (by a frame's button, a double click
// on its title, a desktop's shortcut) goes back to its size.
void keepOneSize(QWidget& window);

}  // namespace tobble
