// The game's own window frame, for desktops where the toolkit would draw one that offers to
// maximise the window (Qt's frame under Wayland does, whatever the window asks): a title, minimise
// and close, and dragging by the title moves the window. The window it frames becomes its client.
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

    // Whether windows on this display get the game's own frame: under Wayland, where Qt's frame
    // would offer to maximise a window of one size.
    static bool wanted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void followClient();

    QPointer<QWidget> m_client;
    QWidget* m_bar = nullptr;
    QLabel* m_title = nullptr;
    QToolButton* m_minimise = nullptr;
    QToolButton* m_close = nullptr;
    bool m_following = false;
};

// A window of one size asked to maximise or fill the screen (by a frame's button, a double click
// on its title, a desktop's shortcut) goes back to its size.
void keepOneSize(QWidget& window);

}  // namespace tobble
