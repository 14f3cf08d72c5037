// A main window wired to test doubles: virtual time, scripted answers, a settings store in a temporary folder.
#pragma once

#include "mainwindow/Form1.h"
#include "mainwindow/GameRecords.h"
#include "storage/RecordsDatabase.h"
#include "storage/SettingsStore.h"
#include "tests/support/Doubles.h"
#include "tests/support/ManualScheduler.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace tobble::testing {

struct GameFixture {
    // `pictures`: the picture service the window decodes with (none: decodes in place).
    explicit GameFixture(double startSeconds = 36000.0, PictureService* pictures = nullptr)
        : clock(scheduler, startSeconds), settings(settingsDir.path())
    {
        form = std::make_unique<Form1>(Form1Services{scheduler, messages, sound, clock, random, stacking, settings,
                                                     dialog, QStringLiteral("/game"), pictures});
        form->Form_Load();
    }

    // Clicks "New Game" and lets the whole scramble run: 300 ms, then 49 presses 60 ms apart
    // and a last tick. The random draw picks script `script` (0..10).
    void newGame(int script = 0)
    {
        random.values = {script == 10 ? 0.99f : script / 10.0f};
        form->Image3_Click(0);
        scheduler.advance(300 + 1 + 49 * 60 + 10);
    }

    // Sets the game on the board up as a test needs it, without playing to it; the arrow keys
    // play as they did, or as `arrowKeysPlay` says.
    template <typename Change>
    void changeGame(Change change, std::optional<bool> arrowKeysPlay = std::nullopt)
    {
        GameState state = form->game().state();
        change(state);
        form->arrangeGame(Game(state), arrowKeysPlay.value_or(form->session().arrowKeysPlay()));
    }

    // The records database as another copy of the game sees it: what a test writes there the
    // window reads when it next asks.
    RecordsDatabase& recordsFile()
    {
        if (!records)
            records = std::make_unique<RecordsDatabase>(form->records().folder());
        return *records;
    }

    // A finished game of `picture`, kept as another copy of the game would keep it.
    void addGame(const QString& picture, double seconds, int hits, int hints = 0, int difficulty = 0, int undos = 0,
                 const QDateTime& finished = QDateTime::currentDateTimeUtc())
    {
        recordsFile().add(records::Game{picture, seconds, hits, finished, hints, undos, difficulty});
    }

    // Waits for the window's requests to the records and hands it their answers.
    void settle() { form->records().settle(); }

    // Twelve finished games of the built-in picture whose figures are the widest the records show:
    // the best time and the fewest hits set with hints, and another record without them.
    void addWidestRecords()
    {
        for (int n = 0; n < 12; ++n)
            addGame(records::builtInPicture(), 99.5 - (11 - n) * 3, 1000 - (11 - n), n < 2 ? 1 : 0, 0, n % 3,
                    QDateTime::currentDateTimeUtc().addSecs(n));
    }

    // Presses a tile with the left button, as a player would.
    void press(int16_t index) { form->Cmd_MouseDown(index, 1, 0, 1.0f, 1.0f); }

    ManualScheduler scheduler;
    ScriptedMessageBox messages{&scheduler};
    RecordingSound sound;
    SchedulerClock clock;
    FixedRandom random;
    RecordingStacking stacking;
    QTemporaryDir settingsDir;
    SettingsStore settings;
    ScriptedPictureDialog dialog{&scheduler};
    std::unique_ptr<Form1> form;
    std::unique_ptr<RecordsDatabase> records;
};

}  // namespace tobble::testing
