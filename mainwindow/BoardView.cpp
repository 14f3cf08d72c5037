// The board's tiles, built, moved and painted.
#include "mainwindow/BoardView.h"

#include "controls/Controls.h"
#include "controls/Twips.h"
#include "mainwindow/Form1Layout.h"

#include <cmath>

namespace tobble {

BoardView::BoardView(PictureBox* box, PictureBox* scratch, QFont faceFont, std::function<void(TileButton*)> wire)
    : m_box(box), m_scratchBox(scratch), m_scratch(std::move(faceFont)), m_wire(std::move(wire))
{
}

TileButton* BoardView::createTile(int16_t index)
{
    auto* tile = new TileButton(index, m_box);
    m_wire(tile);
    return tile;
}

TileButton* BoardView::Cmd(int16_t index) const
{
    return index >= 0 && index < count() ? m_cmd[std::size_t(index)] : nullptr;
}

void BoardView::createFirst()
{
    m_cmd.push_back(createTile(0));
    const form1::ControlPlace& cmd0 = form1::place("Cmd(0)");
    m_cmd[0]->setSize(cmd0.width, cmd0.height);
    m_cmd[0]->setLeft(cmd0.left);
    m_cmd[0]->setTop(cmd0.top);
    m_cmd[0]->show();
}

void BoardView::build(bool make, int16_t gridSize)
{
    m_tileButton[1][1] = m_cmd[0];
    m_cmd[0]->setTop(0);
    m_cmd[0]->setLeft(0);
    for (int16_t i = 1; i <= 15; ++i) {
        if (make && count() <= i) {
            TileButton* tile = createTile(i);
            tile->setSize(m_cmd[0]->Width(), m_cmd[0]->Height());
            tile->hide();
            m_cmd.push_back(tile);
        }
        TileButton* prev = m_cmd[std::size_t(i - 1)];
        TileButton* tile = m_cmd[std::size_t(i)];
        tile->setLeft(prev->Width() + prev->Left());
        tile->setTop(prev->Top());
        if (i % 4 == 0) {
            tile->setTop(prev->Height() + prev->Top());
            tile->setLeft(m_cmd[0]->Left());
        }
        tile->setVisible(true);
        tile->setText(QString());
        const GridPos home = IndexToPos(i, gridSize);
        m_tileButton[home.Row][home.Col] = tile;
    }
    m_cmd[15]->setVisible(false);
    m_box->resize(m_box->width(), twipsToPx(m_cmd[0]->Height() * 4 + 50));
    m_box->resize(twipsToPx(m_cmd[0]->Width() * 4 + 50), m_box->height());
}

void BoardView::moveTile(int16_t newRow, int16_t newCol, GridPos home, double tileWidth, double tileHeight)
{
    TileButton* button = at(home);
    if (newCol != 0)
        button->setLeft((newCol - 1) * tileWidth);
    if (newRow != 0)
        button->setTop((newRow - 1) * tileHeight);
}

void BoardView::placeAll(const Board& board, double tileWidth, double tileHeight)
{
    for (int16_t i = 0; i < 15; ++i) {
        TileButton* tile = at(IndexToPos(i));
        const GridPos cell = board.cellOf(i);
        tile->setLeft((cell.Col - 1) * tileWidth);
        tile->setTop((cell.Row - 1) * tileHeight);
    }
}

void BoardView::unload(int16_t tileCount)
{
    for (int16_t i = 1; i < tileCount && i < count(); ++i)
        delete m_cmd[std::size_t(i)];
    if (m_cmd.size() > 1)
        m_cmd.resize(1);
    for (auto& row : m_tileButton)
        for (auto& cell : row)
            cell = nullptr;
}

void BoardView::paintFaces(const QImage& frame, bool numbered, const QColor& colour)
{
    const FrameMetrics offset = dialogFrameMetrics();
    m_scratchBox->resize(twipsToPx(std::round(m_cmd[0]->Width())), twipsToPx(std::round(m_cmd[0]->Height())));
    const int edge = m_scratchBox->width();
    for (int16_t i = 0; i <= 14 && i < count(); ++i)
        m_cmd[std::size_t(i)]->setFace(m_scratch.paintFace(frame, i, edge, offset, numbered, colour));
}

}  // namespace tobble
