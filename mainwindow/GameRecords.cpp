// The records' bookkeeping after a finished game, and their troubles told once a run.
#include "mainwindow/GameRecords.h"

#include "mainwindow/BoardHost.h"
#include "mainwindow/ClockText.h"
#include "platform/Dialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace tobble {

GameRecords::GameRecords(BoardHost& host, MessageBoxService& messages, const QString& settingsFile)
    : m_host(host),
      m_messages(messages),
      m_bestTimes(BestTimes::pathBeside(settingsFile)),
      m_history(GameHistory::pathBeside(settingsFile))
{
}

QString GameRecords::currentPicture() const
{
    if (!m_host.pictureFile().isEmpty())
        return QFileInfo(m_host.pictureFile()).absoluteFilePath();
    return m_host.showsPicture() ? BestTimes::builtInPicture() : BestTimes::noPicture();
}

void GameRecords::gameCompleted(int hits, double seconds, int hints, int undos, int difficulty, int shortest,
                                int restarts, int redos)
{
    const QString picture = currentPicture();
    m_history.add(GameHistory::Game{picture, seconds, hits, QDateTime::currentDateTimeUtc(), hints, undos, difficulty,
                                    shortest, restarts, redos});
    // A deal's records are its difficulty's, apart from those of the designed scrambles.
    const BestTimes::Outcome outcome = m_bestTimes.add(picture, seconds, hits, nullptr, hints, difficulty);
    QStringList lines;
    if (outcome.bestTime)
        lines << tr("A new best time for this picture: %1 seconds.").arg(formatHundredths(seconds));
    if (outcome.fewestHits)
        lines << tr("A new record for this picture: %n hits.", nullptr, hits);
    if (!lines.isEmpty())
        m_messages.show(m_host.hostWidget(), Message{lines.join(QLatin1Char('\n')), MsgButtons::Ok, true});
    tellTroubleOnce();
}

void GameRecords::tellTroubleOnce()
{
    // Once a run each: the game goes on, and the records hold in memory until it ends.
    const auto tellOnce = [this](bool& told, bool trouble, const QString& text) {
        if (told || !trouble)
            return;
        told = true;
        m_messages.show(m_host.hostWidget(), Message{text, MsgButtons::Ok, true});
    };
    const QString bestAside = QDir::toNativeSeparators(m_bestTimes.setAsidePath());
    tellOnce(m_toldSetAside, !bestAside.isEmpty(),
             tr("The best times file could not be read. It has been kept as \"%1\", and a new one is started.")
                 .arg(bestAside));
    const QString historyAside = QDir::toNativeSeparators(m_history.setAsidePath());
    tellOnce(m_toldHistorySetAside, !historyAside.isEmpty(),
             tr("The history of your games could not be read. It has been kept as \"%1\", and a new one is "
                "started.")
                 .arg(historyAside));
    const QString problem = !m_bestTimes.problem().isEmpty() ? m_bestTimes.problem() : m_history.problem();
    tellOnce(m_toldSaveProblem, !problem.isEmpty(),
             tr("Your best times cannot be kept for the next time you play: %1.").arg(problem));
}

}  // namespace tobble
