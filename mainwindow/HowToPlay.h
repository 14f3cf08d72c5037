// The short "How to play" window: the rules in a paragraph and every key of the game.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QDialog;
class QWidget;

namespace tobble {

class BoardHost;

class HowToPlay : public QObject {
    Q_OBJECT
public:
    // Its window is the main window's; opening it pauses the game in play, closing it goes on.
    explicit HowToPlay(BoardHost& host);
    ~HowToPlay() override;

    // One window, made on first use and raised when asked again.
    void show();
    QDialog* window() const { return m_window; }

    // What the window says.
    static QString text();

private:
    BoardHost& m_host;
    QPointer<QDialog> m_window;
};

}  // namespace tobble
