// One asynchronous question to the portal, then its change signal: start-up never waits, and the
// first sound waits for the answer only when it has not come yet.
#include "app/EventSoundSwitch.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace tobble {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.gnome.desktop.sound");
const QString kKey = QStringLiteral("event-sounds");

// The portal's answer may come wrapped in one variant more than asked for.
QVariant unwrapped(QVariant value)
{
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

}  // namespace

EventSoundSwitch::EventSoundSwitch(std::function<void(bool)> apply, QObject* parent)
    : QObject(parent), m_apply(std::move(apply))
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // (The variant's type is made known first: the first connection of a run would not find its
    // slot otherwise.)
    qMetaTypeId<QDBusVariant>();
    bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QString,QString,QDBusVariant)));
    QDBusMessage read = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    read << kGroup << kKey;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, 5000), this);
    m_question = watcher;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        m_answered = true;
        const QDBusPendingReply<QDBusVariant> reply = *call;
        // No portal, or no such setting on this desktop: event sounds stay on.
        const QVariant value = reply.isError() ? QVariant() : unwrapped(QVariant::fromValue(reply.value()));
        if (value.typeId() == QMetaType::Bool && m_apply)
            m_apply(value.toBool());
        emit answered();
    });
}

void EventSoundSwitch::waitForAnswer()
{
    // (Delivers the answer, when it has come but waits in the event queue, here and now.)
    if (m_question && !m_answered)
        m_question->waitForFinished();
}

void EventSoundSwitch::settingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    const QVariant setting = unwrapped(QVariant::fromValue(value));
    if (group == kGroup && key == kKey && setting.typeId() == QMetaType::Bool && m_apply)
        m_apply(setting.toBool());
}

}  // namespace tobble
