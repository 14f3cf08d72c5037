// The main window's controls and handlers, step by step as the game plays.
#include "mainwindow/Form1.h"

#include "controls/FocusRing.h"
#include "controls/Fonts.h"
#include "controls/Look.h"
#include "controls/Twips.h"
#include "controls/WindowFrame.h"
#include "mainwindow/BestTimesWindow.h"
#include "mainwindow/ClockText.h"
#include "mainwindow/CommandTable.h"
#include "mainwindow/Commands.h"
#include "mainwindow/Form1Layout.h"
#include "mainwindow/GameRecords.h"
#include "mainwindow/HintController.h"
#include "mainwindow/HowToPlay.h"
#include "mainwindow/KeyboardAccess.h"
#include "storage/SettingsEntries.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace tobble {

namespace {

// The game's texts, in the player's language; the English ones are the sources.
QString text(const char* source) { return windowText(source); }
const char* const kCaption = QT_TRANSLATE_NOOP("Form1", "Tobble's Puzzle Time");
const char* const kAskNewGame = QT_TRANSLATE_NOOP("Form1", "Do you want to new game ?");
const char* const kComplete = QT_TRANSLATE_NOOP("Form1", "Tobble say's Puzzle Complete");
const char* const kAskExit = QT_TRANSLATE_NOOP("Form1", "Do you want to exit ");
const char* const kExitTitle = QT_TRANSLATE_NOOP("Form1", "Tobble's Puzzle");
const char* const kCredit = QT_TRANSLATE_NOOP("Form1", "by Tobble");
const char* const kFrameTip = QT_TRANSLATE_NOOP("Form1", "click for change image");
const char* const kPictureKept = QT_TRANSLATE_NOOP("Form1", "The current picture is kept.");

// A press shows the caption this far down and right until it is released.
constexpr double kPressShiftTwips = 10;
constexpr int kPressReleaseMs = 180;
constexpr int kFocusStopMs = 50;
// How much longer than its farewell sound the game lives after Exit.
constexpr int64_t kFarewellMarginMs = 250;

void placeControl(QWidget* widget, const char* name)
{
    const form1::ControlPlace& p = form1::place(name);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(twipsRect(p.left, p.top, p.width, p.height));
}

int16_t keyCodeFor(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left:
        return KeyLeft;
    case Qt::Key_Up:
        return KeyUp;
    case Qt::Key_Right:
        return KeyRight;
    case Qt::Key_Down:
        return KeyDown;
    default:
        return 0;
    }
}

QColor systemWindowColour()
{
    return lightLook().color(QPalette::Base);
}

}  // namespace

Form1::Form1(Form1Services services, QWidget* parent)
    : QWidget(parent), m_services(std::move(services)), m_scratch(dialogFont())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(text(kCaption));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setClientWidthTwips(form1::kClientWidth);
    setAutoFillBackground(true);
    // The window is white and its controls wear the light desktop's colours whatever the
    // desktop's own are: under a dark desktop the option boxes would turn into dark squares and
    // the credit line dark grey, on a window that stays white. Its controls, made below, take
    // these colours from it.
    QPalette pal = lightLook();
    pal.setColor(QPalette::Window, Qt::white);
    for (auto group : {QPalette::Active, QPalette::Inactive})
        pal.setColor(group, QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    setPalette(pal);
    setFont(dialogFont());

    m_timer1 = m_services.timers.createTimer();
    m_timer3 = m_services.timers.createTimer();
    m_timer4 = m_services.timers.createTimer();
    m_timer7 = m_services.timers.createTimer();
    m_timer1->setInterval(form1::kTimer1Interval);
    m_timer3->setInterval(form1::kTimer3Interval);
    m_timer4->setInterval(form1::kTimer4Interval);
    m_timer7->setInterval(form1::kTimer7Interval);
    m_timer1->onTick = [this] { Timer1_Timer(); };
    m_timer3->onTick = [this] { Timer3_Timer(); };
    m_timer4->onTick = [this] { Timer4_Timer(); };
    m_timer7->onTick = [this] { Timer7_Timer(); };

    createControls();
    KeyboardControls keyed;
    for (int i = 0; i < 3; ++i) {
        keyed.faces[i] = m_image3[i];
        keyed.captions[i] = m_label2[i];
    }
    keyed.run = [this](Command id) { m_commands->run(id); };
    keyed.board = m_picture1;
    keyed.picture = m_picture2;
    keyed.credit = m_text1;
    keyed.complete = m_complete;
    m_keyboardAccess = new KeyboardAccess(*this, keyed);
    m_howToPlay = new HowToPlay(*this);
    // The tiles and command buttons draw their own focus ring; over the other stops it is laid.
    m_focusRing = new FocusRingOverlay(this);
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { showFocusRing(now); });
    // The ring shows only while the keyboard, not the mouse, moved the focus last.
    m_ringWatch = connect(&FocusRingWatch::instance(), &FocusRingWatch::changed, this,
                          [this] { showFocusRing(QApplication::focusWidget()); });
    // The window sees every key before its controls do.
    qApp->installEventFilter(this);
    m_hint = std::make_unique<HintController>(*this, m_services.timers);
    m_records = std::make_unique<GameRecords>(*this, m_services.messages, m_services.settings.filePath(settings::kApp));
    m_bestTimes = std::make_unique<BestTimesWindow>(*this, *m_records);
    m_commands = std::make_unique<WindowCommands>(*this, *m_hint, *m_bestTimes);
    createPlayExtras();
    applyArt(m_services.startArt ? m_services.startArt() : StartArt::load(devicePixelRatioF()));
}

Form1::~Form1()
{
    // The controls going with the window move the focus: nothing of the window may answer that.
    disconnect(m_focusWatch);
    disconnect(m_ringWatch);
    if (qApp)
        qApp->removeEventFilter(this);
}

void Form1::createControls()
{
    m_picture1 = new PictureBox(this);
    placeControl(m_picture1, "Picture1");
    m_picture1->setBackground(QColor(0xC0, 0xC0, 0xFF));
    m_picture1->setFocusPolicy(Qt::StrongFocus);

    m_cmd.push_back(createTile(0));
    const form1::ControlPlace& cmd0 = form1::place("Cmd(0)");
    m_cmd[0]->setSize(cmd0.width, cmd0.height);
    m_cmd[0]->setLeft(cmd0.left);
    m_cmd[0]->setTop(cmd0.top);
    m_cmd[0]->show();

    m_picture2 = new PictureBox(this);
    placeControl(m_picture2, "Picture2");
    m_picture2->setBackground(systemWindowColour());
    m_picture2->setToolTip(text(kFrameTip));
    m_picture2->setFocusPolicy(Qt::StrongFocus);
    connect(m_picture2, &PictureBox::resized, this, [this] { Picture2_Resize(); });
    connect(m_picture2, &PictureBox::doubleClicked, this, [this] { Picture2_DblClick(); });

    m_image1 = new ImageControl(m_picture2);
    placeControl(m_image1, "Image1");
    m_image1->hide();
    connect(m_image1, &ImageControl::doubleClicked, this, [this] { Image1_DblClick(); });

    m_complete = new QLineEdit(text(QT_TRANSLATE_NOOP("Form1", "Complete")), m_picture2);
    placeControl(m_complete, "Complete");
    m_complete->setReadOnly(true);  // nothing reads or changes it; it keeps its Tab stop

    m_frame1 = new QFrame(this);
    placeControl(m_frame1, "Frame1");
    m_frame1->setAutoFillBackground(true);
    m_frame1->setPalette(palette());
    m_shape1 = new QFrame(m_frame1);
    placeControl(m_shape1, "Shape1");
    m_shape1->setFrameShape(QFrame::Box);
    m_shape1->setFrameShadow(QFrame::Plain);
    m_shape1->setLineWidth(1);
    for (int i = 0; i < 2; ++i) {
        const char* caption = i == 0 ? QT_TRANSLATE_NOOP("Form1", "Hit") : QT_TRANSLATE_NOOP("Form1", "Time");
        m_label1[i] = new QLabel(text(caption), m_frame1);
        placeControl(m_label1[i], i == 0 ? "Label1(0)" : "Label1(1)");
        m_label1[i]->setAttribute(Qt::WA_TranslucentBackground);
        m_label1[i]->setMinimumWidth(m_label1[i]->width());
        m_label1[i]->adjustSize();
    }

    m_check1 = new QCheckBox(text(QT_TRANSLATE_NOOP("Form1", "Show number")), this);
    placeControl(m_check1, "Check1");
    m_check2 = new QCheckBox(text(QT_TRANSLATE_NOOP("Form1", "Hide image")), this);
    placeControl(m_check2, "Check2");
    connect(m_check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    connect(m_check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });

    m_imagePicReal = new ImageControl(this);
    placeControl(m_imagePicReal, "ImagePicReal");
    m_imagePicReal->hide();
    m_imagePicClick = new ImageControl(this);
    placeControl(m_imagePicClick, "ImagePicClick");
    m_imagePicClick->hide();

    for (int i = 0; i < 3; ++i) {
        m_image3[i] = new ImageControl(this);
        placeControl(m_image3[i], QStringLiteral("Image3(%1)").arg(i).toLatin1().constData());
        connect(m_image3[i], &ImageControl::clicked, this, [this, i] { Image3_Click(static_cast<int16_t>(i)); });
    }

    m_text1 = new QLineEdit(text(kCredit), this);
    for (int i = 0; i < 5; ++i) {
        m_label2[i] = new ClickLabel(text(commandRow(Command(i)).caption), this);
        const QByteArray name = QStringLiteral("Label2(%1)").arg(i).toLatin1();
        placeControl(m_label2[i], name.constData());
        const form1::ControlPlace& p = form1::place(name.constData());
        m_label2Left[i] = p.left;
        m_label2Top[i] = p.top;
        m_label2[i]->setAlignment(i < 3 ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
        m_label2[i]->setFont(namedFont(QStringLiteral("Microsoft Sans Serif"), 8.25));
        QPalette labelPalette = m_label2[i]->palette();
        labelPalette.setColor(QPalette::WindowText, Qt::white);
        m_label2[i]->setPalette(labelPalette);
        m_label2[i]->setAttribute(Qt::WA_TranslucentBackground);
        connect(m_label2[i], &ClickLabel::clicked, this, [this, i] { Label2_Click(static_cast<int16_t>(i)); });
    }

    // The credit line covers the "Help" and "Score" captions.
    placeControl(m_text1, "Text1");
    m_text1->setReadOnly(true);  // nothing reads or changes it; it keeps its Tab stop
    m_text1->setAlignment(Qt::AlignCenter);
    m_text1->setFont(namedFont(QStringLiteral("Calibri"), 20.25, true, true));
    QPalette textPalette = m_text1->palette();
    textPalette.setColor(QPalette::Text, QColor(0xFF, 0, 0));
    m_text1->setPalette(textPalette);
    m_text1->raise();

    m_picture3 = new PictureBox(this);
    m_picture3->setObjectName(QStringLiteral("Picture3"));
    m_picture3->setGeometry(twipsRect(form1::kPicture3.left, form1::kPicture3.top, form1::kPicture3.width,
                                      form1::kPicture3.height));
    m_picture3->setBackground(QColor(0xC0, 0xC0, 0xC0));
    m_picture3->hide();

    // Tab order of the controls that take the focus.
    setTabOrder(m_picture1, m_cmd[0]);
    setTabOrder(m_cmd[0], m_picture2);
    setTabOrder(m_picture2, m_check1);
    setTabOrder(m_check1, m_check2);
    setTabOrder(m_check2, m_text1);
    setTabOrder(m_text1, m_complete);
}

void Form1::applyArt(const StartArt& art)
{
    setWindowIcon(art.gameIcon());
    m_picture2->setPicture(art.frame);
    m_image1->setPicture(art.display);
    m_imagePicReal->setImage(art.faceNormal);
    m_imagePicClick->setImage(art.facePressed);
    for (ImageControl* face : m_image3)
        face->setImage(art.faceNormal);
    const QCursor hand = art.handCursor();
    for (QWidget* control : std::initializer_list<QWidget*>{m_picture2, m_imagePicReal, m_imagePicClick})
        control->setCursor(hand);
    for (ImageControl* face : m_image3)
        face->setCursor(hand);
    for (ClickLabel* caption : m_label2)
        caption->setCursor(hand);
}

TileButton* Form1::createTile(int16_t index)
{
    auto* tile = new TileButton(index, m_picture1);
    connect(tile, &TileButton::mouseDown, this,
            [this](int16_t i, int16_t button, int16_t shift, float x, float y) { Cmd_MouseDown(i, button, shift, x, y); });
    connect(tile, &TileButton::gotFocus, this, [this](int16_t i) { Cmd_GotFocus(i); });
    return tile;
}

TileButton* Form1::Cmd(int16_t index) const
{
    return index >= 0 && index < static_cast<int16_t>(m_cmd.size()) ? m_cmd[index] : nullptr;
}

void Form1::setClientWidthTwips(int twips)
{
    setFixedSize(twipsToPx(twips), twipsToPx(form1::kClientHeight));
}

// ---------------------------------------------------------------- board

void Form1::Form_Load()
{
    BuildBoard();
    ws.blnBoardLoaded = true;
    m_image1->setVisible(true);
    offerKeptGame();
    placeStartNote();
    m_startNote->show();
}

void Form1::Form_Unload()
{
    for (int16_t i = 1; i < ws.TileCount && i < static_cast<int16_t>(m_cmd.size()); ++i)
        delete m_cmd[i];
    if (m_cmd.size() > 1)
        m_cmd.resize(1);
    for (auto& row : m_tileButton)
        for (auto& cell : row)
            cell = nullptr;
}

void Form1::BuildBoard()
{
    ws.TileCount = kTileCount;
    ws.TileHeight = static_cast<float>(m_cmd[0]->Height());
    ws.TileWidth = static_cast<float>(m_cmd[0]->Width());
    ws.GridSize = kGridSize;
    m_tileButton[1][1] = m_cmd[0];
    m_cmd[0]->setTop(0);
    m_cmd[0]->setLeft(0);
    for (int16_t i = 1; i <= 15; ++i) {
        if (!ws.blnBoardLoaded && static_cast<int16_t>(m_cmd.size()) <= i) {
            TileButton* tile = createTile(i);
            tile->setSize(m_cmd[0]->Width(), m_cmd[0]->Height());
            tile->hide();
            m_cmd.push_back(tile);
        }
        TileButton* prev = m_cmd[i - 1];
        TileButton* tile = m_cmd[i];
        tile->setLeft(prev->Width() + prev->Left());
        tile->setTop(prev->Top());
        if (i % 4 == 0) {
            tile->setTop(prev->Height() + prev->Top());
            tile->setLeft(m_cmd[0]->Left());
        }
        tile->setVisible(true);
        tile->setText(QString());
        const GridPos home = IndexToPos(i, ws.GridSize);
        m_tileButton[home.Row][home.Col] = tile;
    }
    m_cmd[15]->setVisible(false);
    m_picture1->resize(m_picture1->width(), twipsToPx(m_cmd[0]->Height() * 4 + 50));
    m_picture1->resize(twipsToPx(m_cmd[0]->Width() * 4 + 50), m_picture1->height());
    m_game.resetBoard();
    show();
    m_picture2->resize(m_picture1->width(), m_picture2->height());
    m_picture2->resize(m_picture2->width(), m_picture1->height());
    m_timer4->setInterval(form1::kTimer4ShowNumberDelay);
    m_timer4->setEnabled(true);
    if (m_keyboardAccess)
        m_keyboardAccess->boardBuilt();
}

void Form1::MoveTile(int16_t NewRow, int16_t NewCol, GridPos Home, GridPos)
{
    // The game has recorded the move; the tile's button follows it.
    if (NewRow == 0 && NewCol == 0)
        return;
    TileButton* button = TileButtonAt(Home);
    if (NewCol != 0)
        button->setLeft((NewCol - 1) * static_cast<double>(ws.TileWidth));
    if (NewRow != 0)
        button->setTop((NewRow - 1) * static_cast<double>(ws.TileHeight));
}

void Form1::Cmd_MouseDown(int16_t Index, int16_t Button, int16_t, float, float)
{
    if (Button == 2 || m_game.isPaused())
        return;
    if (!m_game.blnGameOn()) {
        if (m_services.messages.show(this, Message{text(kAskNewGame), MsgButtons::OkCancel}) == MsgOk)
            Image3_Click(CmdNewGame);
        return;
    }
    showPress(Index, m_game.pressTile(Index, m_services.clock.secondsSinceMidnight()), Button != 0);
}

void Form1::showPress(int16_t Index, const TilePress& press, bool byPlayer)
{
    m_label1[0]->setText(hitText(m_game.HitCount()));
    m_label1[0]->adjustSize();
    MoveTile(press.move.NewRow, press.move.NewCol, press.home, press.from);
    m_keyboardAccess->tilePressed(Index, byPlayer);
    if (byPlayer)
        m_hint->boardChanged();  // the hint's note has had its say
    if (press.completes && IsSolved()) {
        m_timer1->setEnabled(false);
        setTopmost(false);
        m_game.complete();
        setTopmost(true);
        dropKeptGame();  // a copy kept while it was played is finished too
        // The record is the clock at the winning press, not after the box the player read.
        m_records->gameCompleted(m_game.HitCount(), m_game.winningSeconds(), m_game.state().HintsUsed,
                                 m_game.state().Undos);
    }
}

bool Form1::Form_KeyDown(int16_t KeyCode, int16_t)
{
    if (!ws.blnKeysEnabled)
        return false;
    // The board is covered: an arrow key moves nothing, and not the focus either.
    if (m_game.isPaused())
        return m_game.board().tileForKey(KeyCode) >= 0 || (KeyCode >= KeyLeft && KeyCode <= KeyDown);
    // An arrow key belongs to the board once play has begun, whether or not a tile can move.
    const int16_t tile = m_game.board().tileForKey(KeyCode);
    if (tile >= 0)
        Cmd_MouseDown(tile, 1, 0, 1.0f, 1.0f);
    return true;
}

bool Form1::IsSolved()
{
    if (!m_game.board().allHome())
        return false;
    m_services.messages.show(this, Message{text(kComplete), MsgButtons::OkCancel});
    return true;
}

// ---------------------------------------------------------------- scramble

void Form1::Timer7_Timer()
{
    if (m_unloaded)
        return;
    // The game is on before the board is rebuilt, and its clock starts now.
    m_game.beginScramble(m_services.clock.secondsSinceMidnight());
    BuildBoard();
    m_hint->newGame();
    playSound("letsgo.wav");
    PaintTiles();
    m_services.random.reseed();
    m_services.random.reseed();
    const int k = ScriptIndexForDraw(m_services.random.uniform());
    SetShuffleMoves(kScrambleScripts[k]);
    setTimer3Job(JobReplayPress, 1);
    m_timer7->setEnabled(false);
}

void Form1::SetShuffleMoves(const ScrambleScript& moves)
{
    m_game.SetShuffleMoves(moves);
}

// ---------------------------------------------------------------- command bar

void Form1::setTimer3Job(int32_t job, int intervalMs)
{
    ws.Timer3Mode = job;
    m_timer3->setInterval(intervalMs);
    m_timer3->setEnabled(true);
}

void Form1::Timer3_Timer()
{
    switch (ws.Timer3Mode) {
    case JobStop:
        m_timer3->setEnabled(false);
        break;
    case JobPressRelease:
        PressRelease();
        m_timer3->setEnabled(false);
        break;
    case JobReplayPress: {
        const ReplayTick tick = m_game.nextReplayStep();
        if (tick.finished) {
            m_timer3->setEnabled(false);
            m_label1[0]->setText(hitText(m_game.HitCount()));
            m_label1[0]->adjustSize();
            ws.blnKeysEnabled = true;
            setTopmost(false);
            m_timer1->setEnabled(true);
            m_hint->boardChanged();  // a note to wait for the scramble is over
            // A pause asked for during the scramble begins now.
            if (m_pauseAfterScramble) {
                m_pauseAfterScramble = false;
                pauseGame();
            }
        } else {
            Cmd_MouseDown(tick.tile, 0, 0, 0, 0);
            m_timer3->setEnabled(false);
            ws.Timer3Mode = JobReplayRearm;
            m_timer3->setInterval(10);
            m_timer3->setEnabled(true);
        }
        break;
    }
    case JobReplayRearm:
        ws.Timer3Mode = JobReplayPress;
        m_timer3->setInterval(50);
        m_timer3->setEnabled(true);
        break;
    default:
        break;
    }
}

void Form1::moveLabel2(int index, double dLeft, double dTop)
{
    m_label2Left[index] += dLeft;
    m_label2Top[index] += dTop;
    const form1::ControlPlace& p = form1::place(m_label2[index]->objectName().toLatin1().constData());
    m_label2[index]->setGeometry(twipsRect(m_label2Left[index], m_label2Top[index], p.width, p.height));
}

void Form1::Image3_Click(int16_t Index)
{
    // A press that arrives after the window was unloaded (an answer to a message box that was
    // open as it closed) finds no board to act on.
    if (m_unloaded)
        return;
    // A paused game goes on for whatever the button does (a new game, a new picture, the exit).
    if (m_game.isPaused())
        goOn();
    m_game.commandPressed();
    ws.PressedButton = Index;
    if (Index >= 0 && Index < 5)
        moveLabel2(Index, kPressShiftTwips, kPressShiftTwips);
    if (ImageControl* face = Image3(Index))
        face->setImage(m_imagePicReal->image());
    setTimer3Job(JobPressRelease, kPressReleaseMs);
    switch (Index) {
    case CmdNewGame:
        m_pauseAfterScramble = false;
        m_pausedFor = nullptr;
        m_startNote->hide();
        dropKeptGame();
        m_check2->setChecked(false);
        Check2_Click();
        setTopmost(true);
        m_timer7->setEnabled(true);
        break;
    case CmdChangeImage:
        changeImage();
        break;
    case CmdExit:
        exitGame();
        break;
    case CmdHelp:
    case CmdScore:
        setTopmost(false);
        setTopmost(true);
        break;
    default:
        break;
    }
}

void Form1::changeImage()
{
    m_timer1->setEnabled(false);
    m_label1[1]->setText(timeReset());
    m_label1[1]->adjustSize();
    playSound("start.wav");
    setTopmost(false);
    m_services.pictureDialog.showModal(*this);
    if (m_unloaded)
        return;
    if (blnChangePicture) {
        // The dialog has decoded the chosen picture already; this takes that decode.
        const PictureResult result = PicFileName.isEmpty()
            ? PictureResult{}
            : pictures().obtain(PictureChannel::Frame, PicFileName, pictures().needs(m_image1->isHidden()));
        const QString error = result.message;
        PicturePtr picture = result.picture;
        if (picture || PicFileName.isEmpty()) {
            m_picture2->setPicture(picture);
            m_image1->setPicture(picture);
        } else {
            // The old picture stays; the player hears why the new one did not come.
            m_services.messages.show(this, Message{error + QLatin1Char('\n') + text(kPictureKept),
                                                   MsgButtons::Ok, true});
        }
        setTopmost(true);
        if (PicFileName.isEmpty()) {
            m_check1->setChecked(false);
            Check1_Click();
        }
    }
    Image3_Click(CmdNewGame);
}

PictureService& Form1::pictures()
{
    if (m_services.pictures)
        return *m_services.pictures;
    if (!m_ownPictures)
        m_ownPictures = std::make_unique<InPlacePictures>();
    return m_ownPictures->service;
}

void Form1::exitGame()
{
    m_services.messages.show(this, Message{text(kAskExit), MsgButtons::Ok, true, text(kExitTitle)});
    const int64_t farewellMs = playSound("yipee.wav");
    // The window goes at once; the game itself ends once its farewell has been heard (and at
    // once when no sound plays).
    if (unloadOnce(farewellMs > 0 ? farewellMs + kFarewellMarginMs : 0))
        hide();
}

void Form1::closeEvent(QCloseEvent* event)
{
    unloadOnce();
    event->accept();
}

void Form1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // The board has one size, whatever offers to maximise it (a frame around the window sees to
    // its own).
    if (window() == this)
        keepOneSize(*this);
    // Minimising pauses the game in play (after the scramble, when it is running); bringing the
    // window back goes on. The window minimised may be the frame around this one, which passes
    // the change on.
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    const bool wasMinimised = change->oldState() & Qt::WindowMinimized;
    const bool minimised = window()->windowState() & Qt::WindowMinimized;
    if (minimised && !wasMinimised) {
        if (isScrambling())
            m_pauseAfterScramble = true;  // never calls off a pause already asked for
        else
            pauseGame();
    } else if (!minimised && wasMinimised) {
        if (m_game.isPaused())
            goOn();
        m_pauseAfterScramble = false;
        m_pausedFor = nullptr;
    }
}

bool Form1::unloadOnce(int64_t endAfterMs)
{
    if (m_unloaded)
        return false;
    keepGameInPlay();
    m_unloaded = true;
    Form_Unload();
    m_timer1->setEnabled(false);
    m_timer3->setEnabled(false);
    m_timer4->setEnabled(false);
    m_timer7->setEnabled(false);
    if (endAfterMs <= 0) {
        emit unloaded();
        return true;
    }
    m_endTimer = m_services.timers.createTimer();
    m_endTimer->onTick = [this] {
        m_endTimer->setEnabled(false);
        emit unloaded();
    };
    m_endTimer->setInterval(static_cast<int>(endAfterMs));
    m_endTimer->setEnabled(true);
    return true;
}

void Form1::Label2_Click(int16_t Index)
{
    Image3_Click(Index);
}

void Form1::Cmd_GotFocus(int16_t)
{
    // A running scramble replay is never cut short by a tile taking the focus.
    if ((ws.Timer3Mode == JobReplayPress || ws.Timer3Mode == JobReplayRearm) && m_timer3->isEnabled())
        return;
    setTimer3Job(JobStop, kFocusStopMs);
}

void Form1::PressRelease()
{
    if (ImageControl* face = Image3(ws.PressedButton))
        face->setImage(m_imagePicClick->image());
    if (ws.PressedButton >= 0 && ws.PressedButton < 5)
        moveLabel2(ws.PressedButton, -kPressShiftTwips, -kPressShiftTwips);
}

// ---------------------------------------------------------------- clock, options, frame

void Form1::Timer1_Timer()
{
    const double elapsed = m_game.elapsedAt(m_services.clock.secondsSinceMidnight());
    m_label1[1]->setText(timePrefix() + formatHundredths(elapsed));
    m_label1[1]->adjustSize();
}

void Form1::Check1_Click()
{
    const bool ticked = m_check1->isChecked();
    if (!ticked && !ws.blnShowNumber)
        return;
    ws.blnShowNumber = ticked;
    setTopmost(true);
    PaintTiles();
}

void Form1::Check2_Click()
{
    setClientWidthTwips(m_check2->isChecked() ? form1::kNarrowClientWidth : form1::kWideClientWidth);
    // The notes beside the board move to their place in the window's new width.
    if (m_startNote && m_startNote->isVisible())
        placeStartNote();
    if (m_hint)
        m_hint->placeNoteAgain();
}

void Form1::Timer4_Timer()
{
    m_timer4->setEnabled(false);
    Check1_Click();
}

void Form1::PaintTiles()
{
    const FrameMetrics offset = dialogFrameMetrics();
    m_picture3->resize(twipsToPx(std::round(m_cmd[0]->Width())), twipsToPx(std::round(m_cmd[0]->Height())));
    const QImage frame = m_picture2->composed(devicePixelRatioF());
    for (int16_t i = 0; i <= 14 && i < static_cast<int16_t>(m_cmd.size()); ++i) {
        const int edge = m_picture3->width();
        QColor colour;
        if (ws.blnShowNumber)
            colour = settings::colourFromValue(settings::readNumberColourValue(m_services.settings));
        m_cmd[i]->setFace(m_scratch.paintFace(frame, i, edge, offset, ws.blnShowNumber, colour));
    }
}

void Form1::Picture2_Resize()
{
    m_image1->resize(m_image1->width(), m_picture2->height());
    m_image1->resize(m_picture2->width(), m_image1->height());
}

void Form1::Picture2_DblClick()
{
    Image3_Click(CmdChangeImage);
}

void Form1::Image1_DblClick()
{
    Picture2_DblClick();
}

void Form1::showFocusRing(QWidget* focused)
{
    if (!m_focusRing)
        return;  // gone with the control it lay on
    QWidget* target = nullptr;
    if (focused == m_picture1 || focused == m_picture2 || focused == m_check1 || focused == m_check2
        || focused == m_text1)
        target = focused;
    else if (focused == m_complete)
        target = m_picture2;  // the box lies out of sight inside the frame: the frame shows the focus
    if (!showsFocusRing(focused))
        target = nullptr;
    if (target != m_focusRing->target() || (target && !m_focusRing->isVisible()))
        m_focusRing->showOn(target);
}

bool Form1::isScrambling() const
{
    const bool replaying = ws.Timer3Mode == JobReplayPress || ws.Timer3Mode == JobReplayRearm;
    return m_timer7->isEnabled() || (replaying && m_timer3->isEnabled());
}

void Form1::showHowToPlay()
{
    m_howToPlay->show();
}

bool Form1::showsPicture() const
{
    return m_picture2->picture() != nullptr;
}

void Form1::setStretchedViewVisible(bool visible)
{
    m_image1->setVisible(visible);
}

void Form1::setTopmost(bool topmost)
{
    m_services.stacking.setTopmost(*this, topmost);
}

int64_t Form1::playSound(const char* name)
{
    return m_services.sound.playAsync(m_services.soundFolder + QLatin1Char('/') + QLatin1String(name));
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    const bool override = event->type() == QEvent::ShortcutOverride;
    if ((event->type() != QEvent::KeyPress && !override) || m_unloaded)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // (This window's controls: the window may be framed by the game's own frame, a window
    // around it.)
    if (!widget || (widget != this && !isAncestorOf(widget)))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (override) {
        // A text box would take a bare letter as typing, even a read-only one, so the game's
        // one-letter keys (H, S) would never arrive while the credit line had the focus. Our
        // boxes hold text nothing changes: the letter goes to the window's shortcuts.
        auto* edit = qobject_cast<QLineEdit*>(widget);
        const bool bareLetter = key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z
                                && (key->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
        if (edit && edit->isReadOnly() && bareLetter) {
            event->ignore();
            return true;
        }
        return false;
    }
    const int16_t code = keyCodeFor(key->key());
    if (code == 0)
        return false;
    // A key that presses no tile and arrives in a text box (the credit line) belongs to the
    // text box: it moves the text cursor there.
    if (qobject_cast<QLineEdit*>(widget) && m_game.board().tileForKey(code) < 0)
        return false;
    // An arrow key the board has taken is used up: it does not also move the focus.
    return Form_KeyDown(code, shiftCode(key->modifiers()));
}

}  // namespace tobble
