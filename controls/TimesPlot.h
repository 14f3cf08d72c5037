// A small plot of a player's times, game by game, with the best marked: drawn with QPainter.
#pragma once

#include <QWidget>
#include <vector>

namespace tobble {

class TimesPlot : public QWidget {
    Q_OBJECT
public:
    struct Point {
        double seconds = 0;
        bool withHints = false;  // drawn hollow
    };

    explicit TimesPlot(QWidget* parent = nullptr);

    // The games to plot, oldest first; `empty` is shown when there are none.
    void setGames(std::vector<Point> games, const QString& empty);
    const std::vector<Point>& games() const { return m_games; }
    // The game with the best time (the first of equals), or -1 with no games.
    int bestGame() const;

    QSize sizeHint() const override { return {420, 150}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Point> m_games;
    QString m_empty;
};

}  // namespace tobble
