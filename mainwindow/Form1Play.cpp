// The main window's ways into play beyond the board's presses: pause, undo, and the game kept
// from one run to the next.
#include "mainwindow/Form1.h"

#include "controls/BesideNote.h"
#include "mainwindow/ClockText.h"
#include "mainwindow/GameRecords.h"
#include "mainwindow/HintController.h"
#include "mainwindow/KeyboardAccess.h"
#include "storage/SettingsEntries.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <cstdio>

namespace tobble {

namespace {

const char* const kPausedText = QT_TRANSLATE_NOOP("Form1", "Paused: press P or click to go on");
const char* const kKeptText = QT_TRANSLATE_NOOP("Form1", "Your last game is kept: press R or click here to resume it");

// A path in a note may wrap at its folders.
QString breakable(const QString& path)
{
    return QDir::toNativeSeparators(path).replace(QDir::separator(), QString(QDir::separator()) + QChar(0x200B));
}

SavedPlay toSavedPlay(const SavedGame& kept)
{
    return SavedPlay{kept.tiles, kept.hits, kept.seconds, kept.hints, kept.undos, kept.trail};
}

}  // namespace

void Form1::createPlayExtras()
{
    // The cover hides every tile face while the clock is stopped, so a pause is no time to plan.
    m_pauseCover = new ClickLabel(windowText(kPausedText), m_picture1);
    m_pauseCover->setObjectName(QStringLiteral("PauseCover"));
    m_pauseCover->setAlignment(Qt::AlignCenter);
    m_pauseCover->setWordWrap(true);
    m_pauseCover->setMargin(12);
    m_pauseCover->setAutoFillBackground(true);
    QPalette cover = m_pauseCover->palette();
    cover.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xFF));
    cover.setColor(QPalette::WindowText, Qt::black);
    m_pauseCover->setPalette(cover);
    QFont big = m_pauseCover->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    m_pauseCover->setFont(big);
    m_pauseCover->hide();
    connect(m_pauseCover, &ClickLabel::clicked, this, [this] { goOn(); });

    m_keptNote = new ClickLabel(this);
    m_keptNote->setObjectName(QStringLiteral("ResumeNote"));
    styleAsNote(m_keptNote);
    m_keptNote->hide();
    connect(m_keptNote, &ClickLabel::clicked, this, [this] {
        if (m_keptGame && m_keptNote->text() == windowText(kKeptText))
            resumeKeptGame();
        else
            m_keptNote->hide();  // any other note goes when clicked
    });

    // A first start says what to do; the note goes with the first game.
    m_startNote = new QLabel(windowText(QT_TRANSLATE_NOOP("Form1", "Press New Game to start")), this);
    m_startNote->setObjectName(QStringLiteral("StartNote"));
    styleAsNote(m_startNote);
    m_startNote->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_startNote->hide();

    connect(m_hint.get(), &HintController::hintShown, this, [this] { m_game.hintShown(); });
    m_keptFile = std::make_unique<SavedGameFile>(SavedGameFile::pathBeside(m_services.settings.filePath(settings::kApp)));
}

void Form1::placeStartNote()
{
    const QList<QRect> clear{m_check1->geometry(), m_check2->geometry(), m_frame1->geometry()};
    placeBesideBoard(m_startNote, m_picture1->geometry(), NoteEdge::Top, clear);
    m_startNote->raise();
}

// ---------------------------------------------------------------- pause

void Form1::togglePause()
{
    if (m_unloaded)
        return;
    if (m_game.isPaused()) {
        goOn();
    } else if (isScrambling()) {
        // The scramble plays on; the pause begins when it ends (asked again, it is called off).
        m_pauseAfterScramble = !m_pauseAfterScramble;
        m_pausedFor = nullptr;  // asked for (or called off) by the player now
        if (m_pauseAfterScramble)
            showKeptNote(windowText(QT_TRANSLATE_NOOP("Form1", "The game pauses when the scramble ends")));
        else
            m_keptNote->hide();
    } else {
        pauseGame();
    }
}

void Form1::pauseGame()
{
    if (!m_game.pause(m_services.clock.secondsSinceMidnight()))
        return;
    m_timer1->setEnabled(false);
    Timer1_Timer();  // the clock shows the time it stopped at
    m_keptNote->hide();
    // A hint on its way would show a tile of the covered board.
    m_hint->newGame();
    m_pauseCover->setGeometry(m_picture1->rect());
    m_pauseCover->raise();
    m_pauseCover->show();
}

void Form1::pauseForWindow(const QObject* window)
{
    // A pause already on, or already asked for, is not the window's to end.
    if (m_unloaded || m_game.isPaused() || m_pauseAfterScramble)
        return;
    if (isScrambling())
        togglePause();  // as P: the pause begins when the scramble ends
    else if (m_game.isInPlay())
        pauseGame();
    if (m_game.isPaused() || m_pauseAfterScramble)
        m_pausedFor = window;
}

void Form1::goOnAfterWindow(const QObject* window)
{
    // After the end began the game is kept as it stood: a window closed now changes nothing.
    if (m_unloaded || !window || window != m_pausedFor)
        return;
    m_pausedFor = nullptr;
    if (m_game.isPaused())
        goOn();
    else if (m_pauseAfterScramble)
        togglePause();  // the pause still waiting for the scramble is called off
}

void Form1::goOn()
{
    m_pausedFor = nullptr;
    if (!m_game.goOn(m_services.clock.secondsSinceMidnight()))
        return;
    m_pauseCover->hide();
    m_timer1->setEnabled(true);
}

// ---------------------------------------------------------------- undo

void Form1::undoMove()
{
    if (m_unloaded || !m_game.canUndo())
        return;
    const TilePress press = m_game.undo(m_services.clock.secondsSinceMidnight());
    showPress(PosToIndex(press.home), press, true);
}

// ---------------------------------------------------------------- the kept game

void Form1::offerKeptGame()
{
    m_keptGame = m_keptFile->read();
    std::string problem;
    if (m_keptGame && !Game::resumed(toSavedPlay(*m_keptGame), 0, problem)) {
        m_keptGame.reset();
        m_keptFile->setAside();
    }
    if (m_keptGame)
        showKeptNote(windowText(kKeptText));
    else if (!m_keptFile->setAsidePath().isEmpty())
        showKeptNote(windowText(QT_TRANSLATE_NOOP("Form1", "Your last game could not be read; it was kept as \"%1\""))
                         .arg(breakable(m_keptFile->setAsidePath())));
    else if (m_keptFile->notPermitted())
        showKeptNote(windowText(QT_TRANSLATE_NOOP("Form1", "Your last game cannot be read (no permission); \"%1\" is left as it is"))
                         .arg(breakable(m_keptFile->path())));
    else if (!m_keptFile->problem().isEmpty())
        showKeptNote(windowText(QT_TRANSLATE_NOOP("Form1", "Your last game could not be read, nor set aside; \"%1\" is left as it is"))
                         .arg(breakable(m_keptFile->path())));
}

void Form1::showKeptNote(const QString& text)
{
    m_keptNote->hide();
    m_keptNote->setText(text);
    m_keptNote->setToolTip(text);
    placeBesideBoard(m_keptNote, m_picture1->geometry(), NoteEdge::Bottom);
    m_keptNote->raise();
    m_keptNote->show();
}

void Form1::dropKeptGame()
{
    m_keptNote->hide();
    // The game offered at start, or this game kept while it went on (the session manager's save
    // request): either is over now.
    if (!m_keptGame && !m_keptWhilePlaying)
        return;
    m_keptGame.reset();
    m_keptWhilePlaying = false;
    m_keptFile->remove();
}

void Form1::resumeKeptGame()
{
    if (m_unloaded || !m_keptGame || isScrambling() || m_game.isInPlay())
        return;
    const SavedGame kept = *m_keptGame;
    // The kept game's picture first: without it the game cannot go on as it was, and stays kept.
    if (kept.picture != BestTimes::builtInPicture() && kept.picture != BestTimes::noPicture()) {
        const PictureResult result =
            pictures().obtain(PictureChannel::Frame, kept.picture, pictures().needs(m_image1->isHidden()));
        if (!result.picture) {
            m_services.messages.show(
                this, Message{result.message + QLatin1Char('\n')
                                  + windowText(QT_TRANSLATE_NOOP("Form1", "Your last game stays kept until its picture can be opened.")),
                              MsgButtons::Ok, true});
            return;
        }
        PicFileName = kept.picture;
        m_picture2->setPicture(result.picture);
        m_image1->setPicture(result.picture);
    } else if (kept.picture == BestTimes::noPicture()) {
        PicFileName.clear();
        m_picture2->setPicture(nullptr);
        m_image1->setPicture(nullptr);
    }
    std::string problem;
    std::optional<Game> resumed = Game::resumed(toSavedPlay(kept), m_services.clock.secondsSinceMidnight(), problem);
    if (!resumed)
        return;  // refused when it was offered; kept here for safety
    m_keptGame.reset();
    m_keptFile->remove();
    m_keptNote->hide();
    m_startNote->hide();

    m_check2->setChecked(kept.hideImage);
    Check2_Click();
    m_check1->setChecked(kept.showNumber);
    m_game = *resumed;
    m_hint->newGame();
    // Every tile to its cell, faces painted from the picture as it now is.
    for (int16_t i = 0; i < 15; ++i) {
        TileButton* tile = TileButtonAt(IndexToPos(i));
        const GridPos cell = m_game.board().cellOf(i);
        tile->setLeft((cell.Col - 1) * static_cast<double>(ws.TileWidth));
        tile->setTop((cell.Row - 1) * static_cast<double>(ws.TileHeight));
    }
    Check1_Click();
    PaintTiles();
    m_keyboardAccess->boardBuilt();
    m_label1[0]->setText(hitText(m_game.HitCount()));
    m_label1[0]->adjustSize();
    Timer1_Timer();
    ws.blnKeysEnabled = true;
    m_timer1->setEnabled(true);
    m_picture1->setFocus();  // a screen reader reads the board afresh
}

void Form1::keepGameInPlay()
{
    // A finished board is no game to keep: the completion box may still be open, and a command
    // press after the finish puts the game on again without a move to make.
    if (!m_game.isInPlay() || isScrambling() || !m_keptFile || m_game.board().allHome())
        return;
    const SavedPlay play = m_game.saved(m_services.clock.secondsSinceMidnight());
    SavedGame kept;
    kept.picture = m_records->currentPicture();
    kept.showNumber = m_check1->isChecked();
    kept.hideImage = m_check2->isChecked();
    kept.tiles = play.tiles;
    kept.hits = play.hits;
    kept.seconds = play.seconds;
    kept.hints = play.hints;
    kept.undos = play.undos;
    kept.trail = play.trail;
    // The window is going: a game that cannot be kept can only be told on the terminal.
    if (m_keptFile->write(kept))
        m_keptWhilePlaying = !m_unloaded;
    else
        std::fprintf(stderr, "tobble-puzzle: the game in play could not be kept: %s\n",
                     qPrintable(m_keptFile->problem()));
}

void Form1::endNow()
{
    if (!unloadOnce())
        emit unloaded();  // already unloaded and waiting for its farewell: no need to wait
    hide();
}

}  // namespace tobble
