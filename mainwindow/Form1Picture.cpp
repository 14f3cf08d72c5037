// The picture in the frame: chosen in the picture dialog, or brought from outside it (the command
// line, a file dropped on the window, another start of the game handing its picture over).
#include "mainwindow/Form1.h"

#include "controls/Fonts.h"
#include "mainwindow/ClockText.h"
#include "mainwindow/CommandTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QUrl>
#include <optional>
#include <utility>

namespace tobble {

namespace {

const char* const kPictureKept = QT_TRANSLATE_NOOP("Form1", "The current picture is kept.");

// How often a picture that waits for a box or the picture dialog looks whether it has closed.
constexpr int kPictureWaitMs = 250;

// The one local file a drag carries, or empty: several files, a folder, text or an address on the
// web are no picture to open.
QString draggedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return QString();
    const QString path = urls.front().toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}

// Takes the drag when it carries one local file, as a copy (or a link): the file is only read,
// and a drag that could only move it is refused. Anything else is refused whole.
bool takeDrag(QDropEvent* event)
{
    const Qt::DropActions possible = event->possibleActions();
    if (draggedFile(event->mimeData()).isEmpty() || !(possible & (Qt::CopyAction | Qt::LinkAction))) {
        event->ignore();
        return false;
    }
    event->setDropAction((possible & Qt::CopyAction) ? Qt::CopyAction : Qt::LinkAction);
    event->accept();
    return true;
}

}  // namespace

void Form1::changeImage()
{
    // A picture still on its way to the frame is no longer wanted: this choice is newer.
    giveUpFramePicture();
    resetClockLine();
    playSound("start.wav");
    setTopmost(false);
    m_pictureBusy = true;
    m_services.pictureDialog.showModal(*this);
    if (m_unloaded)
        return;
    const auto newGame = [this] {
        m_pictureBusy = false;
        m_frameWaitHoldsPictures = false;
        Image3_Click(CmdNewGame);
    };
    if (!blnChangePicture) {
        newGame();
        return;
    }
    // The player's choice in the dialog came after any picture that waited for it.
    m_waitingPicture.clear();
    if (PicFileName.isEmpty()) {
        showFramePicture(nullptr);
        setTopmost(true);
        m_c->Check1->setChecked(false);
        Check1_Click();
        newGame();
        return;
    }
    // The dialog has decoded the chosen picture already; this takes that decode, the window
    // answering meanwhile. Pictures from outside wait for it, as they waited for the dialog
    // (until it comes or is given up).
    whenFramePicture(PicFileName, [this, newGame](const PictureResult& result) {
        if (result.picture)
            showFramePicture(result.picture);
        else
            tellPictureKept(result.message);  // the old picture stays
        setTopmost(true);
        newGame();
    });
    m_frameWaitHoldsPictures = m_framePictureOnItsWay;
}

void Form1::openPicture(const QString& path)
{
    if (m_unloaded)
        return;
    // A box or the picture dialog waits for the player's answer: the picture waits for it.
    if (m_pictureBusy || QApplication::activeModalWidget()) {
        waitForBoxes(path);
        return;
    }
    // A picture asked for earlier and still on its way is given up for this one.
    whenFramePicture(path, [this, path](const PictureResult& result) {
        // A box opened while the picture was on its way: it waits for that box (and comes from
        // the service's cache then).
        if (m_pictureBusy || QApplication::activeModalWidget()) {
            waitForBoxes(path);
            return;
        }
        if (!result.picture) {
            // Nothing changes: the picture, the game on the board and the settings stay as they were.
            emit pictureFromOutside(path, result.message);
            tellPictureKept(result.message);
            return;
        }
        // As the dialog's OK: the clock stops, the picture is shown and kept, and a new game begins.
        resetClockLine();
        PicFileName = path;
        showFramePicture(result.picture);
        m_services.pictureDialog.keepPicture(path);
        emit pictureFromOutside(path, QString());
        setTopmost(true);
        Image3_Click(CmdNewGame);
    });
}

void Form1::waitForBoxes(const QString& path)
{
    m_waitingPicture = path;
    if (!m_pictureWait) {
        m_pictureWait = m_services.timers.createTimer();
        m_pictureWait->setInterval(kPictureWaitMs);
        m_pictureWait->onTick = [this] {
            if (m_pictureBusy || QApplication::activeModalWidget())
                return;
            m_pictureWait->setEnabled(false);
            const QString waiting = std::exchange(m_waitingPicture, QString());
            if (!waiting.isEmpty())
                openPicture(waiting);
        };
    }
    m_pictureWait->setEnabled(true);
}

void Form1::whenFramePicture(const QString& path, std::function<void(const PictureResult&)> then)
{
    // A newer request on the frame's channel replaces the one on its way: its `then` never runs.
    releaseHeldPictures();
    m_framePictureOnItsWay = true;
    pictures().request(PictureChannel::Frame, path, pictures().needs(m_c->Image1->isHidden()),
                       [this, then = std::move(then)](const PictureResult& result) {
                           m_framePictureOnItsWay = false;
                           if (!m_unloaded)
                               then(result);
                       });
}

void Form1::releaseHeldPictures()
{
    // The dialog's choice on its way held pictures from outside back; given up, it holds none.
    if (!m_frameWaitHoldsPictures)
        return;
    m_frameWaitHoldsPictures = false;
    m_pictureBusy = false;
}

void Form1::giveUpFramePicture()
{
    releaseHeldPictures();
    if (!m_framePictureOnItsWay)
        return;
    m_framePictureOnItsWay = false;
    m_arrivedPicture.reset();
    pictures().drop(PictureChannel::Frame);
}

std::optional<PictureResult> Form1::framePictureThen(const QString& path, std::function<void()> again)
{
    if (m_arrivedPicture && m_arrivedPicture->first == path) {
        const PictureResult result = std::move(m_arrivedPicture->second);
        m_arrivedPicture.reset();
        return result;
    }
    whenFramePicture(path, [this, path, again = std::move(again)](const PictureResult& result) {
        m_arrivedPicture.emplace(path, result);
        again();
        m_arrivedPicture.reset();
    });
    return std::nullopt;
}

void Form1::showFramePicture(const PicturePtr& picture)
{
    m_c->Picture2->setPicture(picture);
    m_c->Image1->setPicture(picture);
}

void Form1::tellPictureKept(const QString& why)
{
    // The player hears why the new picture did not come.
    m_services.messages.show(this, Message{why + QLatin1Char('\n') + windowText(kPictureKept), MsgButtons::Ok, true});
}

void Form1::resetClockLine()
{
    m_timer1->setEnabled(false);
    m_c->Label1[1]->setText(timeReset());
    m_c->Label1[1]->adjustSize();
}

PictureService& Form1::pictures()
{
    if (m_services.pictures)
        return *m_services.pictures;
    if (!m_ownPictures)
        m_ownPictures = std::make_unique<InPlacePictures>();
    return m_ownPictures->service;
}

void Form1::dragEnterEvent(QDragEnterEvent* event)
{
    takeDrag(event);
}

void Form1::dragMoveEvent(QDragMoveEvent* event)
{
    takeDrag(event);
}

void Form1::dropEvent(QDropEvent* event)
{
    if (!takeDrag(event))
        return;
    // Opened once the drop is over, so that the program the file came from is not kept waiting
    // on a box.
    const QString path = draggedFile(event->mimeData());
    QMetaObject::invokeMethod(this, [this, path] { openPicture(path); }, Qt::QueuedConnection);
}

}  // namespace tobble
