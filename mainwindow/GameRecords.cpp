// The records' bookkeeping after a finished game, and their troubles told once a run.
#include "mainwindow/GameRecords.h"

#include "mainwindow/BoardHost.h"
#include "mainwindow/ClockText.h"
#include "platform/Dialogs.h"
#include "storage/RecordsDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace tobble {

GameRecords::GameRecords(BoardHost& host, MessageBoxService& messages, const QString& settingsFile)
    : m_host(host), m_messages(messages), m_folder(QFileInfo(settingsFile).absolutePath()), m_thread(m_folder)
{
}

template <typename Result>
void GameRecords::ask(std::function<Result(RecordsDatabase&)> job, std::function<void(Result)> answer)
{
    // The thread goes before m_answers does, having run every job: the answers always have their
    // receiver, and those still queued go with it.
    QObject* answers = &m_answers;
    m_thread.post([this, answers, job = std::move(job), answer = std::move(answer)](RecordsDatabase& db) mutable {
        Result result = job(db);
        const QString setAside = db.setAsidePath(), problem = db.problem();
        QMetaObject::invokeMethod(
            answers,
            [this, answer = std::move(answer), result = std::move(result), setAside, problem]() mutable {
                if (!setAside.isEmpty())
                    m_setAside = setAside;
                m_problem = problem;
                if (answer)
                    answer(std::move(result));
            },
            Qt::QueuedConnection);
    });
}

void GameRecords::open()
{
    ask<bool>([](RecordsDatabase& db) { return db.open(); }, {});
}

QString GameRecords::currentPicture() const
{
    if (!m_host.pictureFile().isEmpty())
        return QFileInfo(m_host.pictureFile()).absoluteFilePath();
    return m_host.showsPicture() ? records::builtInPicture() : records::noPicture();
}

void GameRecords::gameCompleted(int hits, double seconds, int hints, int undos, int difficulty, int shortest,
                                int restarts, int redos, const QString& picture)
{
    const records::Game game{picture.isEmpty() ? currentPicture() : picture, seconds, hits, QDateTime::currentDateTimeUtc(), hints, undos, difficulty,
                             shortest, restarts, redos};
    ask<std::optional<records::Outcome>>([game](RecordsDatabase& db) { return db.add(game); },
                                         [this, seconds, hits](std::optional<records::Outcome> outcome) {
                                             if (m_host.isUnloaded())
                                                 return;
                                             QStringList lines;
                                             if (outcome && outcome->bestTime)
                                                 lines << tr("A new best time for this picture: %1 seconds.")
                                                              .arg(formatHundredths(seconds));
                                             if (outcome && outcome->fewestHits)
                                                 lines << tr("A new record for this picture: %n hits.", nullptr, hits);
                                             if (!lines.isEmpty())
                                                 m_messages.show(m_host.hostWidget(), Message{lines.join(QLatin1Char('\n')),
                                                                                              MsgButtons::Ok, true});
                                             tellTroubleOnce();
                                         });
}

void GameRecords::fetchRows(std::function<void(std::vector<records::Row>)> answer)
{
    ask<std::vector<records::Row>>([](RecordsDatabase& db) { return db.rows(); }, std::move(answer));
}

void GameRecords::fetchGames(const QString& picture, int difficulty,
                             std::function<void(std::vector<records::Game>)> answer)
{
    ask<std::vector<records::Game>>([picture, difficulty](RecordsDatabase& db) { return db.games(picture, difficulty); },
                                    std::move(answer));
}

void GameRecords::settle()
{
    // An answer may ask again (the Best times window asks for a picture's games with its rows).
    for (int round = 0; round < 8; ++round) {
        m_thread.waitUntilIdle();
        QCoreApplication::sendPostedEvents(&m_answers, QEvent::MetaCall);
    }
}

void GameRecords::tellTroubleOnce()
{
    // Once a run each: the game goes on, and what could not be kept is said.
    const auto tellOnce = [this](bool& told, bool trouble, const QString& text) {
        if (told || !trouble)
            return;
        told = true;
        m_messages.show(m_host.hostWidget(), Message{text, MsgButtons::Ok, true});
    };
    const QString aside = QDir::toNativeSeparators(m_setAside);
    tellOnce(m_toldSetAside, !aside.isEmpty(),
             tr("The best times file could not be read. It has been kept as \"%1\", and a new one is started.")
                 .arg(aside));
    tellOnce(m_toldSaveProblem, !m_problem.isEmpty(),
             tr("Your best times cannot be kept for the next time you play: %1.").arg(m_problem));
}

}  // namespace tobble
