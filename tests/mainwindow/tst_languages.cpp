// The game in every language it speaks: each window opened in each language, and every text a
// player sees whole in its place at the game's fixed layout (the windows never grow for a
// language). A translation that cannot fit is shortened, never the layout.
//
// The languages are the game's own (built into it), or those of TOBBLE_TEST_QM_DIR (a folder of
// tobble_<language>.qm, for a translator checking a file before it is built in); both may be
// narrowed to some with TOBBLE_TEST_LANGUAGES=de,fr.
#include "controls/Fonts.h"
#include "controls/TimesPlot.h"
#include "mainwindow/BestTimesWindow.h"
#include "mainwindow/ClockText.h"
#include "mainwindow/Commands.h"
#include "mainwindow/GameRecords.h"
#include "mainwindow/HintController.h"
#include "mainwindow/HowToPlay.h"
#include "picturedialog/Form2Window.h"
#include "platform/Language.h"
#include "resources.h"
#include "storage/RecordsDatabase.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TextFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QAction>
#include <QDialogButtonBox>
#include <QGlyphRun>
#include <QPointer>
#include <QRegularExpression>
#include <QTextLayout>
#include <QMenu>
#include <QPainter>
#include <QDir>
#include <QPushButton>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTranslator>
#include <optional>

using namespace tobble;
using namespace tobble::testing;

namespace {

// tobble_<language>.qm in `folder`, by language.
QMap<QString, QString> translationsIn(const QString& folder)
{
    QMap<QString, QString> found;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("tobble_*.qm")}, QDir::Files)) {
        QString language = name.mid(7);
        language.chop(3);
        found.insert(language, dir.filePath(name));
    }
    return found;
}

QMap<QString, QString> languagesToTest()
{
    const QString folder = qEnvironmentVariable("TOBBLE_TEST_QM_DIR");
    QMap<QString, QString> found = translationsIn(folder.isEmpty() ? kTranslationFolder : folder);
    const QString only = qEnvironmentVariable("TOBBLE_TEST_LANGUAGES");
    if (!only.isEmpty()) {
        const QStringList wanted = only.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (auto it = found.begin(); it != found.end();)
            it = wanted.contains(it.key()) ? std::next(it) : found.erase(it);
    }
    return found;
}

void addLanguageRows()
{
    QTest::addColumn<QString>("file");
    // English, the game's own texts (with its plural forms), first: the measurement holds for them.
    const QMap<QString, QString> languages = languagesToTest();
    QTest::newRow("en") << languages.value(QStringLiteral("en"));
    for (auto it = languages.begin(); it != languages.end(); ++it)
        if (it.key() != QLatin1String("en"))
            QTest::newRow(qPrintable(it.key())) << it.value();
}

// Speaks the row's language while it lives: the game's translation from `file`, or, for a
// player's `locale`, the game's and Qt's own as the game loads them at start.
class Speaking {
public:
    explicit Speaking(const QString& file)
    {
        if (file.isEmpty())
            return;
        QVERIFY2(m_translator.load(file), qPrintable(file));
        speak();
    }
    explicit Speaking(const QLocale& locale)
    {
        // as the game loads them: the English plural forms under the player's language
        if (loadEnglish(m_english))
            QCoreApplication::installTranslator(&m_english);
        if (!loadTranslation(m_translator, locale) || m_translator.language() == m_english.language())
            return;
        m_qtSpeaks = loadQtTranslation(m_qt, m_translator.language());
        QCoreApplication::installTranslator(&m_qt);
        speak();
    }
    ~Speaking()
    {
        QCoreApplication::removeTranslator(&m_qt);
        QCoreApplication::removeTranslator(&m_translator);
        QCoreApplication::removeTranslator(&m_english);
        fitFontsToLanguage(QString());
        QApplication::setFont(dialogFont());
    }
    // Whether the system had Qt's translation for the language.
    bool qtSpeaks() const { return m_qtSpeaks; }

private:
    void speak()
    {
        QCoreApplication::installTranslator(&m_translator);
        // as the game starts in the language
        fitFontsToLanguage(m_translator.language());
        QApplication::setFont(dialogFont());
    }

    QTranslator m_english;
    QTranslator m_translator;
    QTranslator m_qt;
    bool m_qtSpeaks = false;
};

QString fromForm1(const char* text, int count = -1) { return QCoreApplication::translate("Form1", text, nullptr, count); }
QString fromHint(const char* text, int count = -1)
{
    return QCoreApplication::translate("tobble::HintController", text, nullptr, count);
}

// The window's rectangle of `w`, a control of the main window.
QRect placeOf(QWidget* form, QWidget* w) { return QRect(w->mapTo(form, QPoint(0, 0)), w->size()); }

QWidget* topLevel(const QString& name)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == name && top->isVisible())
            return top;
    return nullptr;
}

void verifyNone(const QStringList& problems)
{
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("\n  ") + problems.join(QStringLiteral("\n  "))));
}

}  // namespace

class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void mainWindowFits_data() { addLanguageRows(); }
    void mainWindowFits();
    void notesFit_data() { addLanguageRows(); }
    void notesFit();
    void dialogFits_data() { addLanguageRows(); }
    void dialogFits();
    void bestTimesFits_data() { addLanguageRows(); }
    void bestTimesFits();
    void plotLabelWhole_data() { addLanguageRows(); }
    void plotLabelWhole();
    void pauseNoteInLines_data() { addLanguageRows(); }
    void pauseNoteInLines();
    void countsTakeTheirPluralForm_data();
    void countsTakeTheirPluralForm();
    void howToPlayFits_data() { addLanguageRows(); }
    void howToPlayFits();
    void measurementSeesACutOff();
    void everyLetterHasAGlyph_data() { addLanguageRows(); }
    void everyLetterHasAGlyph();
    void qtSpeaksTheGamesLanguage_data();
    void qtSpeaksTheGamesLanguage();
    void howToPlayNamesKeysAsMenusDo_data();
    void howToPlayNamesKeysAsMenusDo();
};

void TestLanguages::initTestCase()
{
    tobbleInitResources();
    QApplication::setFont(dialogFont());
    QVERIFY2(!languagesToTest().isEmpty(), "no language to test");
}

// Every caption, option and read-out of the main window, the read-outs at their widest.
void TestLanguages::mainWindowFits()
{
    QFETCH(QString, file);
    Speaking speaking(file);
    GameFixture g;
    QStringList problems = textsCutOff(g.form.get());
    QWidget* panel = g.form->findChild<QWidget*>(QStringLiteral("Shape1"));
    QVERIFY(panel);
    const QList<QPair<QString, QString>> readOuts = {{QStringLiteral("Label1(0)"), hitText(32767)},
                                                     {QStringLiteral("Label1(1)"), timePrefix() + formatHundredths(86399.99)},
                                                     {QStringLiteral("Label1(1)"), timeReset()}};
    for (const auto& [name, text] : readOuts) {
        auto* label = g.form->findChild<QLabel*>(name);
        QVERIFY(label);
        label->setText(text);
        label->adjustSize();
        // The read-outs grow, but stay inside the outline of their panel.
        if (label->geometry().right() >= panel->width())
            problems << QStringLiteral("\"%1\" runs out of its panel").arg(text);
        if (const QRect outside = inkOutside(label, text); !outside.isNull())
            problems << QStringLiteral("\"%1\" is cut off").arg(text);
    }
    verifyNone(problems);
}

// Each note beside the board, wrapped into the room it has: whole, inside the window, and clear of
// the options and the read-outs.
void TestLanguages::notesFit()
{
    QFETCH(QString, file);
    Speaking speaking(file);
    GameFixture g;
    const QString longPath = QStringLiteral("/home/player/.local/share/tobble-puzzle/SavedGame.json.damaged-2026-12-17");
    const QStringList texts = {
        fromHint("Start a new game for a hint"),
        fromHint("Preparing hints (the first time takes a few seconds)..."),
        fromHint("Hints are not available: the solver's tables could not be made"),
        fromHint("Wait for the scramble to finish, then press H for a hint"),
        fromHint("Press tile %1: about %n moves to go", 80).arg(15),
        fromHint("Press tile %1: %n moves to go", 1).arg(15),
        fromHint("Press tile %1: %n moves to go", 80).arg(15),
        fromHint("Go on with P first, then press H for a hint"),
        fromForm1("Press New Game to start"),
        fromForm1("Your last game is kept: press R or click here to resume it"),
        fromForm1("The game pauses when the scramble ends"),
        fromForm1("Your last game could not be read; it was kept as \"%1\"").arg(longPath),
        fromForm1("Your last game stays kept until its picture can be opened."),
        fromForm1("Your last game cannot be read (no permission); \"%1\" is left as it is").arg(longPath),
        fromForm1("Your last game could not be read, nor set aside; \"%1\" is left as it is").arg(longPath),
        fromForm1("Dealing a game %n moves from home...", 64),
        fromForm1("The solver's tables could not be had: this game is scrambled as designed"),
    };
    QLabel* note = g.form->hint().note();
    QStringList problems;
    for (bool pictureShown : {true, false}) {
        g.form->Check2()->setChecked(!pictureShown);  // "Hide image" narrows the window
        QList<QRect> keepClear;
        for (const char* name : {"Check1", "Check2", "Shape1"})
            keepClear << placeOf(g.form.get(), g.form->findChild<QWidget*>(QLatin1String(name)));
        for (const QString& text : texts) {
            note->setText(text);
            note->show();
            g.form->hint().placeNoteAgain();
            const QRect place = placeOf(g.form.get(), note);
            if (!g.form->rect().contains(place))
                problems << QStringLiteral("\"%1\" leaves the window").arg(text);
            for (const QRect& control : keepClear)
                if (pictureShown && place.intersects(control))
                    problems << QStringLiteral("\"%1\" covers a control").arg(text);
            if (!inkOutside(note, text).isNull())
                problems << QStringLiteral("\"%1\" is cut off").arg(text);
        }
    }
    verifyNone(problems);
}

void TestLanguages::dialogFits()
{
    QFETCH(QString, file);
    Speaking speaking(file);
    Form2Window w;
    QStringList problems = textsCutOff(&w);
    auto* preview = w.findChild<QLabel*>(QStringLiteral("previewMessage"));
    QVERIFY(preview);
    const QString loading = QCoreApplication::translate("Form2", "Loading...");
    w.setPreviewMessage(loading);
    if (!inkOutside(preview, loading).isNull())
        problems << QStringLiteral("\"%1\" is cut off").arg(loading);
    verifyNone(problems);
}

// The records' headings and the widest figures, and the plot's label clear of its axis.
void TestLanguages::bestTimesFits()
{
    QFETCH(QString, file);
    Speaking speaking(file);
    GameFixture g;
    g.addWidestRecords();
    g.form->bestTimes().show();
    g.settle();
    QWidget* window = topLevel(QStringLiteral("BestTimesWindow"));
    QVERIFY(window);
    QApplication::processEvents();
    verifyNone(bestTimesProblems(window) + textsCutOff(window));
}

namespace {

// The rows of `image` (left of column `right`, above row `bottom`) that hold the grey or black
// ink of a text: the first and the last, or an empty pair.
std::pair<int, int> inkRows(const QImage& image, int right, int bottom)
{
    int first = -1, last = -1;
    for (int y = 0; y < bottom; ++y)
        for (int x = 0; x < right; ++x) {
            const QRgb p = image.pixel(x, y);
            if (qGray(p) < 200 && std::abs(qRed(p) - qBlue(p)) < 40) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    return {first, last};
}

}  // namespace

// Fault: the time at the top of the plot lost its top pixels in Chinese and Thai, whose letters
// reach above the font's ascent: the label was clipped to a box of the font's height.
void TestLanguages::plotLabelWhole()
{
    QFETCH(QString, file);
    Speaking speaking(file);
    TimesPlot plot;
    plot.resize(plot.sizeHint());
    plot.setGames({{134.5, false}, {99.5, true}}, QString());
    const QImage shot = plot.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString label = QCoreApplication::translate("tobble::TimesPlot", "%1 s").arg(QStringLiteral("134.5"));
    // The label alone, drawn in the plot's font and not cut anywhere.
    const QFontMetrics metrics(plot.font());
    QImage alone(metrics.horizontalAdvance(label) + 40, 4 * metrics.height(), QImage::Format_RGB32);
    alone.fill(Qt::white);
    {
        QPainter painter(&alone);
        painter.setFont(plot.font());
        painter.setPen(QColor(0x60, 0x60, 0x60));
        painter.drawText(QPoint(20, 2 * metrics.height()), label);
    }
    const auto [aloneTop, aloneBottom] = inkRows(alone, alone.width(), alone.height());
    QVERIFY(aloneTop >= 0);
    // Left of the axis, in the upper half, the plot shows nothing but that label.
    int axis = 0;
    while (axis < shot.width() && qGray(shot.pixel(axis, shot.height() / 2)) > 0xE0)
        ++axis;
    const auto [top, bottom] = inkRows(shot, axis - 2, shot.height() / 2);
    QVERIFY2(top > 0, qPrintable(QStringLiteral("\"%1\" touches the plot's top edge").arg(label)));
    QVERIFY2(bottom - top >= aloneBottom - aloneTop,
             qPrintable(QStringLiteral("\"%1\" shows %2 rows of its %3").arg(label).arg(bottom - top + 1).arg(aloneBottom - aloneTop + 1)));
}

// Fault: the note over the paused board broke as "... to go" / "on". It stands in one line where
// that fits, else its heading (up to the colon) stands above the rest; all of it shows.
void TestLanguages::pauseNoteInLines()
{
    QFETCH(QString, file);
    Speaking speaking(file);
    GameFixture g;
    g.form->show();
    g.newGame(3);
    g.form->togglePause();
    QLabel* cover = g.form->PauseCover();
    QVERIFY(cover->isVisible());
    const QString note = fromForm1("Paused: press P or click to go on");
    const QString shown = cover->text();
    QCOMPARE(QString(shown).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')), QString(note).remove(QLatin1Char(' ')));
    const QFontMetrics metrics(cover->font());
    const int room = cover->contentsRect().width() - 2 * cover->margin();
    const QStringList lines = shown.split(QLatin1Char('\n'));
    if (std::max(metrics.horizontalAdvance(note), metrics.boundingRect(note).width()) <= room) {
        QCOMPARE(lines.size(), 1);
    } else {
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].endsWith(QLatin1Char(':')) || lines[0].endsWith(QChar(0xFF1A)), qPrintable(lines[0]));
    }
    QVERIFY2(inkOutside(cover, shown).isNull(), qPrintable(shown));
}

void TestLanguages::countsTakeTheirPluralForm_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("moves");  // a deal's distance, as the board's menu names it
    QTest::addColumn<QString>("hint");   // the hint's words for tile 7
    const QStringList english = {"1 move", "2 moves", "5 moves", "21 moves", "22 moves", "25 moves", "11 moves"};
    const QStringList russian = {"1 ход", "2 хода", "5 ходов", "21 ход", "22 хода", "25 ходов", "11 ходов"};
    const QStringList polish = {"1 ruch", "2 ruchy", "5 ruchów", "21 ruchów", "22 ruchy", "25 ruchów", "11 ruchów"};
    const QStringList russianHint = {"остался 1 ход", "осталось 2 хода", "осталось 5 ходов", "остался 21 ход",
                                     "осталось 22 хода", "осталось 25 ходов", "осталось 11 ходов"};
    const QStringList polishHint = {"został 1 ruch", "zostały 2 ruchy", "zostało 5 ruchów", "zostało 21 ruchów",
                                    "zostały 22 ruchy", "zostało 25 ruchów", "zostało 11 ruchów"};
    const QList<int> counts = {1, 2, 5, 21, 22, 25, 11};
    for (int i = 0; i < int(counts.size()); ++i) {
        const int n = counts[i];
        const QString englishHint = QStringLiteral("Press tile 7: %1 to go").arg(english[i]);
        QTest::addRow("en %d", n) << "en_US" << n << english[i] << englishHint;
        // a language the game does not speak reads the English
        QTest::addRow("eo %d", n) << "eo" << n << english[i] << englishHint;
        QTest::addRow("ru %d", n) << "ru_RU" << n << russian[i] << QStringLiteral("Нажмите на фишку 7 — ") + russianHint[i];
        QTest::addRow("pl %d", n) << "pl_PL" << n << polish[i] << QStringLiteral("Naciśnij kafelek 7 – ") + polishHint[i];
    }
}

// Fault: a count of one read "1 moves" (and "1 ходов", "1 ruchów"): every text with a count takes
// the plural form its language gives that number, English too.
void TestLanguages::countsTakeTheirPluralForm()
{
    QFETCH(QString, locale);
    QFETCH(int, count);
    QFETCH(QString, moves);
    QFETCH(QString, hint);
    Speaking speaking{QLocale(locale)};
    QCOMPARE(difficultyName(count), moves);
    QCOMPARE(fromHint("Press tile %1: %n moves to go", count).arg(7), hint);
}

// How to play wraps its words to its width; the window must still fit a small screen.
void TestLanguages::howToPlayFits()
{
    QFETCH(QString, file);
    Speaking speaking(file);
    GameFixture g;
    g.form->showHowToPlay();
    QWidget* window = topLevel(QStringLiteral("HowToPlay"));
    QVERIFY(window);
    QApplication::processEvents();
    QStringList problems = textsCutOff(window);
    if (window->sizeHint().height() > 700)
        problems << QStringLiteral("the window is %1 pixels tall").arg(window->sizeHint().height());
    auto* text = window->findChild<QLabel*>(QStringLiteral("HowToPlayText"));
    QVERIFY(text);
    // All of it shows: the label is as tall as its words need at its width.
    if (text->height() < text->heightForWidth(text->width()))
        problems << QStringLiteral("the text needs %1 pixels, has %2").arg(text->heightForWidth(text->width())).arg(text->height());
    // A word longer than the width would run past the label's edge.
    if (text->minimumSizeHint().width() > text->width())
        problems << QStringLiteral("a word is wider than the text (%1 > %2)").arg(text->minimumSizeHint().width()).arg(text->width());
    verifyNone(problems);
}

namespace {

// How many letters of `text` no installed font can draw in `font` (each drawn as an empty box).
int lettersWithoutGlyph(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {}
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        missing += int(run.glyphIndexes().count(0));
    return missing;
}

}  // namespace

// Fault: without a font for its script a language shows empty boxes. Every text of every window
// and of the board's menu has a glyph for each letter, in the fonts its controls use.
void TestLanguages::everyLetterHasAGlyph()
{
    QFETCH(QString, file);
    Speaking speaking(file);
    GameFixture g;
    g.addWidestRecords();
    g.form->bestTimes().show();
    g.settle();
    g.form->showHowToPlay();
    std::unique_ptr<QMenu> menu = g.form->commands().boardMenu();
    Form2Window dialog;
    QList<QWidget*> windows{g.form.get(), menu.get(), &dialog};
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && !windows.contains(top))
            windows << top;
    QList<QPointer<QWidget>> widgets;
    for (QWidget* window : windows) {
        widgets << window;
        for (QWidget* w : window->findChildren<QWidget*>())
            widgets << w;
    }
    QStringList problems;
    for (QWidget* w : widgets) {
        if (!w)
            continue;
        QStringList texts{textOf(w), w->toolTip(), w->accessibleName(), w->windowTitle()};
        for (const QAction* a : w->actions())
            texts << a->text();
        for (QString text : texts) {
            text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
            if (const int missing = lettersWithoutGlyph(text, w->font()); missing > 0)
                problems << QStringLiteral("%1 letters of \"%2\" (%3)").arg(missing).arg(text.left(40), w->objectName());
        }
    }
    problems.removeDuplicates();
    verifyNone(problems);
}

// The measurement itself: a caption too long for its button is seen as cut off.
void TestLanguages::measurementSeesACutOff()
{
    GameFixture g;
    QLabel* caption = g.form->Label2(0);
    caption->setText(QStringLiteral("A new game, scrambled before your eyes"));
    QVERIFY(!textsCutOff(g.form.get()).isEmpty());
}

void TestLanguages::qtSpeaksTheGamesLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("cancel");  // Qt's own "Cancel" as the player reads it
    QTest::newRow("de") << "de_AT" << "Abbrechen";
    QTest::newRow("fr") << "fr_CA" << "Annuler";
    QTest::newRow("es") << "es_MX" << "Cancelar";
    QTest::newRow("it") << "it_IT" << "Annulla";
    QTest::newRow("pt_BR") << "pt_BR" << "Cancelar";
    QTest::newRow("nl") << "nl_BE" << "Annuleren";
    QTest::newRow("pl") << "pl_PL" << "Anuluj";
    QTest::newRow("ru") << "ru_RU" << "Отмена";
    QTest::newRow("uk") << "uk_UA" << "Скасувати";
    QTest::newRow("tr") << "tr_TR" << "İptal";
    QTest::newRow("ja") << "ja_JP" << "キャンセル";
    QTest::newRow("zh_CN") << "zh_CN" << "取消";
    // Qt has no Thai of its own: its words stay English.
    QTest::newRow("th") << "th_TH" << "Cancel";
}

// Qt's own words (its dialogs' buttons) come in the game's language, from the system's Qt
// translations, for every language the game speaks and Qt translates.
void TestLanguages::qtSpeaksTheGamesLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, cancel);
    QTranslator game;
    QVERIFY(loadTranslation(game, QLocale(locale)));
    Speaking speaking{QLocale(locale)};
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    QCOMPARE(speaking.qtSpeaks(), cancel != QLatin1String("Cancel"));
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), cancel);
}

void TestLanguages::howToPlayNamesKeysAsMenusDo_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("newGame");
    QTest::newRow("en") << "en_US" << "Ctrl+N";
    QTest::newRow("de") << "de_DE" << "Strg+N";
    QTest::newRow("fr") << "fr_FR" << "Ctrl+N";
}

// Fault: How to play named the keys in English ("Ctrl+N") beside a German menu's "Strg+N".
void TestLanguages::howToPlayNamesKeysAsMenusDo()
{
    QFETCH(QString, locale);
    QFETCH(QString, newGame);
    std::optional<Speaking> speaking{std::in_place, QLocale(locale)};
    GameFixture g;
    g.form->showHowToPlay();
    QWidget* window = topLevel(QStringLiteral("HowToPlay"));
    QVERIFY(window);
    const QString text = window->findChild<QLabel*>(QStringLiteral("HowToPlayText"))->text();
    std::unique_ptr<QMenu> menu = g.form->commands().boardMenu();
    const QAction* action = menu->findChild<QAction*>(QStringLiteral("NewGameAction"));
    const QString menuSays = action ? action->shortcut().toString(QKeySequence::NativeText) : QString();
    speaking.reset();
    QCOMPARE(menuSays, newGame);
    QVERIFY2(text.contains(QStringLiteral("<b>%1</b>").arg(newGame)), qPrintable(text.right(400)));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
