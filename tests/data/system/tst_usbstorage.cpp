// The USB storage watcher on events fed through its event source; the real udev monitor is only
// built, no event is sent on the machine's netlink.

#include "data/system/UdevEventSource.h"
#include "data/system/UsbEventSource.h"
#include "data/system/UsbStorage.h"
#include "support/LogCapture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Data::System::UsbEventSource;
using Data::System::UsbStorage;
using Links = QList<QByteArray>;

Q_DECLARE_METATYPE(Links)

class TestUsbStorage : public QObject
{
    Q_OBJECT

private:
    // The watched path lies in a folder of the test's own, so a real stick in the machine has no
    // influence.
    QTemporaryDir m_dir;
    QByteArray m_link;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_link = QFile::encodeName(m_dir.filePath(QStringLiteral("tavo_usb_storage")));
    }

    void presentAtStart()
    {
        // A plain file stands in for the device link: at construction the storage has to find that
        // the path exists, without any event.
        QFile stick(QString::fromLatin1(m_link));
        QVERIFY(stick.open(QIODevice::WriteOnly));
        auto events = std::make_unique<UsbEventSource>();
        // The storage takes over the source, so the address is kept beforehand. It is valid as
        // long as the storage lives.
        UsbEventSource *source = events.get();
        UsbStorage storage(m_link, std::move(events));
        QSignalSpy changed(&storage, &UsbStorage::availableChanged);
        QVERIFY(storage.available());
        // An "add" for a storage already present is no change and must not signal.
        emit source->deviceEvent("add", { m_link });
        QCOMPARE(changed.size(), 0);
        // The file has to go again, because the event cases begin with the storage absent.
        QVERIFY(stick.remove());
    }

    void events_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<Links>("links");
        QTest::addColumn<bool>("available");

        const QByteArray other = "/dev/disk/by-id/usb-other";
        // The watched link stands second, so the whole list has to be searched and not just its
        // first entry.
        QTest::newRow("add") << QByteArray("add") << Links { other, m_link } << true;
        QTest::newRow("change") << QByteArray("change") << Links { m_link } << false;
        QTest::newRow("no action") << QByteArray() << Links { m_link } << false;
        QTest::newRow("another device") << QByteArray("add") << Links { other } << false;
        // Links have to match in full; a comparison of beginnings would take this one for the
        // watched device.
        QTest::newRow("link that only begins with the path") << QByteArray("add") << Links { m_link + "1" } << false;
    }

    void events()
    {
        QFETCH(QByteArray, action);
        QFETCH(Links, links);
        QFETCH(bool, available);
        auto events = std::make_unique<UsbEventSource>();
        UsbEventSource *source = events.get();
        UsbStorage storage(m_link, std::move(events));
        QSignalSpy changed(&storage, &UsbStorage::availableChanged);
        TestSupport::LogCapture log;
        QVERIFY(!storage.available());

        emit source->deviceEvent(action, links);
        QCOMPARE(storage.available(), available);
        QCOMPARE(changed.size(), available ? 1 : 0);
        QCOMPARE(log.count(QStringLiteral("udev: device \"%1\" added").arg(QString::fromLatin1(m_link))),
            available ? 1 : 0);
        // The remaining steps need a storage that has become available, which holds for the "add"
        // row.
        if (!available)
            return;
        QCOMPARE(changed.constFirst().constFirst().toBool(), true);

        emit source->deviceEvent("add", { m_link });
        QCOMPARE(changed.size(), 1);
        // A repeated "add" leaves the log at the one message from the first.
        QCOMPARE(log.messages().size(), 1);

        // The removal is a second change, which brings the signal count from 1 to 2.
        emit source->deviceEvent("remove", { m_link });
        QVERIFY(!storage.available());
        QCOMPARE(changed.size(), 2);
        QVERIFY(log.contains(QStringLiteral("removed")));
    }

    // Without udevd it sees no events, which is enough: built, watching or warned, never crashing.
    void realMonitor()
    {
        TestSupport::LogCapture log;
        Data::System::UdevEventSource source;
        // Either the monitor is watching and silent, or it has given exactly one warning.
        QCOMPARE(log.messages(QtWarningMsg).size(), source.isWatching() ? 0 : 1);
    }
};

QTEST_GUILESS_MAIN(TestUsbStorage)
#include "tst_usbstorage.moc"
