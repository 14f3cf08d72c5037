// The desktop's switch for event sounds (GNOME's "event-sounds" setting), read through the desktop
// portal, which answers for the desktop's own settings without linking any of its libraries.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QDBusPendingCallWatcher;
class QDBusVariant;

namespace tobble {

class EventSoundSwitch : public QObject {
    Q_OBJECT
public:
    // `apply` is told the switch's setting when the portal answers, and again whenever it
    // changes. Without a portal or the setting, nothing is told: event sounds stay on.
    explicit EventSoundSwitch(std::function<void(bool)> apply, QObject* parent = nullptr);

    // Waits for the portal's answer to the question at start, when it has not come yet, and
    // applies it: a sound about to play is the desktop's to silence, the first one too.
    void waitForAnswer();

signals:
    // The portal has answered the question at start (with the setting or without it).
    void answered();

private slots:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    std::function<void(bool)> m_apply;
    QPointer<QDBusPendingCallWatcher> m_question;  // the question at start
    bool m_answered = false;
};

}  // namespace tobble
