// Test doubles for the services a test must control: modal answers, sound, random, stacking.
#pragma once

#include "picturedialog/MainWindowHost.h"
#include "pictures/PictureService.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "tests/support/ManualScheduler.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace tobble::testing {

// Holds picture decodes until the test lets them run, so a test can see what happens while a
// picture is on its way and in which order answers arrive.
class ManualPictureRunner final : public PictureRunner {
public:
    void run(std::function<void()> work, std::function<void()> done, int abandoned) override
    {
        m_jobs.push_back({std::move(work), std::move(done)});
        this->abandoned.push_back(abandoned);
    }
    // What each decode was told of those given up before it.
    std::vector<int> abandoned;
    size_t waiting() const { return m_jobs.size(); }
    // Runs the oldest decode and delivers its answer; false when none waits.
    bool finishNext()
    {
        if (m_jobs.empty())
            return false;
        auto job = std::move(m_jobs.front());
        m_jobs.pop_front();
        job.first();
        job.second();
        return true;
    }
    void finishAll()
    {
        while (finishNext()) {
        }
    }

private:
    std::deque<std::pair<std::function<void()>, std::function<void()>>> m_jobs;
};

// Answers message boxes from a script; each answer may let virtual time pass "while the box
// is open", so timer ticks run inside the nested loop as they would for a player.
class ScriptedMessageBox final : public MessageBoxService {
public:
    explicit ScriptedMessageBox(ManualScheduler* scheduler = nullptr) : m_scheduler(scheduler) {}

    struct Answer {
        int result = MsgOk;
        int64_t openForMs = 0;
    };
    void answer(int result, int64_t openForMs = 0) { m_answers.push_back({result, openForMs}); }

    int show(QWidget* parent, const Message& message) override;

    std::vector<Message> shown;
    // Answer when the script has run out.
    int defaultAnswer = MsgOk;

private:
    ManualScheduler* m_scheduler;
    std::deque<Answer> m_answers;
};

// Runs a modal dialog by handing it to the test's script instead of a nested loop.
class ScriptedModalDialog final : public ModalDialogService {
public:
    explicit ScriptedModalDialog(ManualScheduler* scheduler = nullptr) : m_scheduler(scheduler) {}

    // The script may click the dialog's controls and must close it (or leave it open, in
    // which case the dialog is rejected as if the window were closed).
    using Script = std::function<void(QDialog&)>;
    void then(Script script, int64_t openForMs = 0) { m_scripts.push_back({std::move(script), openForMs}); }

    int exec(QDialog& dialog) override;
    int runs = 0;

private:
    struct Step {
        Script script;
        int64_t openForMs;
    };
    ManualScheduler* m_scheduler;
    std::deque<Step> m_scripts;
};

// Stands in for the picture dialog: each opening runs the next scripted action on the host
// (or leaves it untouched, like Cancel), optionally letting virtual time pass while "open".
class ScriptedPictureDialog final : public PictureDialog {
public:
    explicit ScriptedPictureDialog(ManualScheduler* scheduler = nullptr) : m_scheduler(scheduler) {}
    using Script = std::function<void(MainWindowHost&)>;
    void then(Script script, int64_t openForMs = 0) { m_scripts.push_back({std::move(script), openForMs}); }

    void showModal(MainWindowHost& host) override
    {
        ++runs;
        // Opening the dialog always clears the hand-over flag; only OK sets it again.
        host.setChangePicture(false);
        if (m_scripts.empty())
            return;
        Step step = std::move(m_scripts.front());
        m_scripts.pop_front();
        if (m_scheduler && step.openForMs > 0)
            m_scheduler->advance(step.openForMs);
        if (step.script)
            step.script(host);
    }
    void keepPicture(const QString& path) override { kept << path; }
    int runs = 0;
    QStringList kept;  // the pictures the main window asked the dialog to keep, in order

private:
    struct Step {
        Script script;
        int64_t openForMs;
    };
    ManualScheduler* m_scheduler;
    std::deque<Step> m_scripts;
};

class RecordingSound final : public SoundService {
public:
    int64_t playAsync(const QString& path) override
    {
        played << path;
        const auto it = lengthsMs.find(path);
        return it == lengthsMs.end() ? 0 : it->second;
    }
    QStringList played;
    // How long each file plays; a file not listed plays nothing (as a missing or damaged one).
    std::map<QString, int64_t> lengthsMs;
};

class FixedRandom final : public RandomService {
public:
    void reseed() override { ++reseeds; }
    float uniform() override
    {
        if (values.empty())
            return 0.0f;
        const float u = values.front();
        if (values.size() > 1)
            values.pop_front();
        return u;
    }
    std::deque<float> values{0.0f};
    int reseeds = 0;
};

class RecordingStacking final : public StackingService {
public:
    void setTopmost(QWidget&, bool topmost) override { calls.push_back(topmost); }
    std::vector<bool> calls;
};

class FixedClock final : public ClockService {
public:
    float secondsSinceMidnight() override { return value; }
    float value = 0;
};

}  // namespace tobble::testing
