// The desktop's event-sound switch, read from a stand-in for the desktop portal on a session bus
// of the test's own: the answer at start, a change later, and a desktop without the setting.
#include "app/EventSoundSwitch.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

using namespace tobble;

// Answers Read for org.gnome.desktop.sound event-sounds, wrapped twice as older portals do.
// A connection of its own, as the real portal is another program: its signals come over the bus.
QDBusConnection bus() { return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal")); }

class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    bool eventSounds = false;
    bool known = true;

public slots:
    QDBusVariant Read(const QString& group, const QString& key, const QDBusMessage& message)
    {
        if (!known || group != QLatin1String("org.gnome.desktop.sound") || key != QLatin1String("event-sounds")) {
            message.setDelayedReply(true);
            bus().send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                                QStringLiteral("Requested setting not found")));
            return QDBusVariant(false);
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(eventSounds)));
    }

signals:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);
};

class TestEventSoundSwitch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void followsTheDesktop();
    void silentAboutAnUnknownSetting();
    void aSoundBeforeTheAnswerWaitsForIt_data();
    void aSoundBeforeTheAnswerWaitsForIt();

private:
    FakePortal m_portal;
    QThread m_portalThread;
};

void TestEventSoundSwitch::initTestCase()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "the test runs under dbus-run-session");
    QDBusConnection portal = bus();
    QVERIFY(portal.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    QVERIFY(portal.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &m_portal,
                               QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    // The stand-in answers on a thread of its own, as the portal does from a process of its own:
    // the test's thread may wait for an answer.
    m_portal.moveToThread(&m_portalThread);
    m_portalThread.start();
}

void TestEventSoundSwitch::cleanupTestCase()
{
    QThread* home = thread();
    QMetaObject::invokeMethod(&m_portal, [this, home] { m_portal.moveToThread(home); }, Qt::BlockingQueuedConnection);
    m_portalThread.quit();
    m_portalThread.wait();
}

void TestEventSoundSwitch::followsTheDesktop()
{
    m_portal.known = true;
    m_portal.eventSounds = false;
    QList<bool> told;
    EventSoundSwitch sw([&told](bool on) { told << on; });
    QSignalSpy answered(&sw, &EventSoundSwitch::answered);
    QVERIFY(answered.wait(5000));
    QCOMPARE(told, QList<bool>{false});
    // A change of another group is not the switch; the change after it is. (Signalled from the
    // stand-in's own thread.)
    QMetaObject::invokeMethod(&m_portal, [this] {
        emit m_portal.SettingChanged(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("event-sounds"),
                                     QDBusVariant(false));
        emit m_portal.SettingChanged(QStringLiteral("org.gnome.desktop.sound"), QStringLiteral("event-sounds"),
                                     QDBusVariant(true));
    });
    QTRY_COMPARE(told, (QList<bool>{false, true}));
}

void TestEventSoundSwitch::silentAboutAnUnknownSetting()
{
    m_portal.known = false;
    QList<bool> told;
    EventSoundSwitch sw([&told](bool on) { told << on; });
    QSignalSpy answered(&sw, &EventSoundSwitch::answered);
    QVERIFY(answered.wait(5000));
    QVERIFY(told.isEmpty());  // event sounds stay as they are: on
}

void TestEventSoundSwitch::aSoundBeforeTheAnswerWaitsForIt_data()
{
    QTest::addColumn<bool>("eventSounds");
    QTest::newRow("off on the desktop") << false;
    QTest::newRow("on") << true;
}

// The switch is asked after start-up; a sound asked for before the answer came (no event loop in
// between) waits for it, so even the first sound is the desktop's to silence. Told once.
void TestEventSoundSwitch::aSoundBeforeTheAnswerWaitsForIt()
{
    QFETCH(bool, eventSounds);
    m_portal.known = true;
    m_portal.eventSounds = eventSounds;
    QList<bool> told;
    EventSoundSwitch sw([&told](bool on) { told << on; });
    sw.waitForAnswer();
    QCOMPARE(told, QList<bool>{eventSounds});
    sw.waitForAnswer();
    QCoreApplication::processEvents();
    QCOMPARE(told, QList<bool>{eventSounds});
}

QTEST_GUILESS_MAIN(TestEventSoundSwitch)
#include "tst_eventsoundswitch.moc"
