// One game takes the pictures of a desktop session: the first game started owns a name on the
// session bus after the desktop's convention (org.freedesktop.Application), and a later start with
// a picture hands the picture to it instead of opening a window of its own. A start without a
// picture always opens its own window: several games at once are a way to play.
#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class QWidget;

namespace tobble {

// How long a start waits for the running game's answer before it opens a window of its own.
constexpr int kHandOverAnswerMs = 2000;

// Whether a start that asked at `askedAt` (the platform data's io.github.tobble.PuzzleTime.asked-at:
// the monotonic clock's milliseconds, the same for every program of the machine) is still waiting
// at `nowMs`, at most kHandOverAnswerMs later, measured without overflow. A time after now, or one
// that is no whole number, is no time the start can have asked at: refused as well.
enum class AskedAt { InTime, TooLate, NoTime };
AskedAt askedAtIsTimely(const QVariant& askedAt, qint64 nowMs);

// The name the running game owns on the session bus (the application id) and the object path it
// answers on ("/io/github/tobble/PuzzleTime" for "io.github.tobble.PuzzleTime").
QString runningGamePath(const QString& appId);

// Hands the picture at `path` to the game running in this session; true when it took it (it opens
// the picture as its own, says so if it cannot, and comes to the front). False without a session
// bus, without a running game, when it refuses (it is ending) or does not answer within
// `answerMs`: then this start opens its own window.
bool handPictureToRunningGame(const QString& appId, const QString& path, int answerMs = kHandOverAnswerMs);

// The running game's side: org.freedesktop.Application's Open (one picture file of this computer,
// a file URI with its whole path) and Activate.
class RunningGame : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    // `open` is handed each picture, after the answer has gone back to the start that sent it (so a
    // box about the picture never keeps that start waiting); `window` comes to the front.
    RunningGame(const QString& appId, QWidget& window, std::function<void(const QString& path)> open,
                QObject* parent = nullptr);
    ~RunningGame() override;

    // Offers the interface and asks for the name, queued behind a game that owns it already (the
    // name passes to the next game when that one ends). Start-up does not wait for the bus.
    void publish();
    // The window has gone: the name is given up and a picture that still arrives is refused, so
    // that its start opens a window of its own.
    void withdraw();

public slots:
    void Activate(const QVariantMap& platformData);
    void Open(const QStringList& uris, const QVariantMap& platformData);

private:
    void raise(const QVariantMap& platformData);

    QString m_appId;
    QWidget& m_window;
    std::function<void(const QString&)> m_open;
    bool m_published = false;
    bool m_withdrawn = false;
};

}  // namespace tobble
