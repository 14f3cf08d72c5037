// The short "How to play" window: the rules in a paragraph and every key of the game.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QDialog;
class QWidget;

namespace tobble {

class HowToPlay : public QObject {
    Q_OBJECT
public:
    explicit HowToPlay(QWidget* parent);
    ~HowToPlay() override;

    // One window, made on first use and raised when asked again.
    void show();
    QDialog* window() const { return m_window; }

    // What the window says.
    static QString text();

private:
    QWidget* m_parent;
    QPointer<QDialog> m_window;
};

}  // namespace tobble
