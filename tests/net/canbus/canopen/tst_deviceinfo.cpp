/*
 * Builds a DeviceInfo on a data store and an object directory and checks that the serial number,
 * module identity and software versions end up in the CANopen dictionary. Store prepares the data
 * store with the wanted EEPROM contents; the tests then read the dictionary back and count the
 * logged warnings. The writing happens while DeviceInfo is constructed, so the log capture and the
 * dictionary entries have to be ready before that.
 */
#include "config/Config.h"
#include "data/DataStore.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/StringProcessData.h"
#include "net/canbus/canopen/DeviceInfo.h"
#include "net/canbus/canopen/ObjectDirectory.h"
#include "support/DataStoreCopy.h"
#include "support/EepromFiles.h"
#include "support/LogCapture.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Net::Canbus::Canopen::DeviceInfo;
using Net::Canbus::Canopen::ObjectDirectory;
using Net::Canbus::Co::ObjectDictionary;

namespace {

// A data store on copies of the default databases in a temporary folder, with the EEPROM files
// whose contents are given.
struct Store
{
    // Declared before the store and so destroyed after it: the store is gone before the folder
    // with its databases is removed.
    QTemporaryDir dir;
    std::unique_ptr<Data::DataStore> store;

    explicit Store(const QByteArray &boardEeprom = {}, const QByteArray &moduleEeprom = {})
    {
        store = TestSupport::makeDataStoreCopy(dir, boardEeprom, moduleEeprom);
    }

    std::shared_ptr<Data::Tree::StringProcessData> iocSoftwareVersion()
    {
        return store->rootNode()
            ->getNode(Data::Tree::Paths::envDevicesIoc())
            ->dataPoint<Data::Tree::StringProcessData>(Data::Tree::ParamClass::IocSoftwareVersion);
    }
};

// The content "x" differs from the versions the tests expect, so an entry that was not written
// shows up.
void addString(ObjectDictionary &dictionary, quint16 index)
{
    dictionary.insert(index, 0, { ObjectDictionary::DataType::VisibleString, ObjectDictionary::Access::ReadOnly, "x" });
}

} // namespace

class TestDeviceInfo : public QObject
{
    Q_OBJECT

private slots:
    // The shipped description holds every entry; the identity lands there.
    void writesTheIdentity()
    {
        namespace Eeprom = TestSupport::EepromFiles;
        // The argument given as std::nullopt does not appear in the serial number; the other five
        // fill sub-indices 1 to 5.
        Store store(Eeprom::board(7, std::nullopt, 21, 33, 1234, 2), Eeprom::module("PCM", "0815", "A1"));
        QVERIFY(store.store);
        Data::System::SystemInfo *info = store.store->systemInfo();
        ObjectDirectory directory(Config::canopenDcfFile());
        QVERIFY(directory.isLoaded());
        // Created after the directory, so the count below covers just the construction of
        // DeviceInfo.
        TestSupport::LogCapture capture;
        DeviceInfo deviceInfo(store.store.get(), info, &directory);
        QCOMPARE(capture.messages(QtWarningMsg).size(), 0);

        const ObjectDictionary *dictionary = directory.canOpenDevice();
        QList<quint16> serial;
        // A missing entry is read as 65535 and so fails the comparison with a visible value.
        for (quint8 sub = 1; sub <= 5; ++sub)
            serial += dictionary->value<quint16>(0x3001, sub).value_or(0xFFFF);
        QCOMPARE(serial, (QList<quint16> { 7, 21, 33, 1234, 2 }));
        QCOMPARE(dictionary->visibleString(0x3002, 0), std::optional<QString>(QStringLiteral("PCM-0815-A1")));
        QCOMPARE(dictionary->visibleString(0x100A, 0), std::optional<QString>(QStringLiteral("1.20.0")));
        // The shipped description holds 0.0.0 here already, so the change to 2.1.0 below is what
        // proves the write. It also shows that DeviceInfo follows the data point after its
        // construction.
        QCOMPARE(dictionary->visibleString(0x3003, 0), std::optional<QString>(QStringLiteral("0.0.0")));

        const auto iocVersion = store.iocSoftwareVersion();
        QVERIFY(iocVersion);
        iocVersion->setContent(QStringLiteral("2.1.0"));
        QCOMPARE(dictionary->visibleString(0x3003, 0), std::optional<QString>(QStringLiteral("2.1.0")));
    }

    // Each missing object or source is reported on its own; the others are still written.
    void missingObjectsAndSources()
    {
        Store store;
        QVERIFY(store.store);
        TestSupport::LogCapture capture;
        ObjectDirectory directory(QStringLiteral("/nonexistent/co-nmt-master.dcf"));
        QVERIFY(!directory.isLoaded());
        // A failed load still hands out a dictionary, which the test fills by hand with all but
        // 0x3002.
        ObjectDictionary &dictionary = *directory.canOpenDevice();
        for (quint8 sub = 1; sub <= 5; ++sub)
            dictionary.insert(0x3001, sub,
                { ObjectDictionary::DataType::Unsigned16, ObjectDictionary::Access::ReadOnly, {} });
        addString(dictionary, 0x100A);
        addString(dictionary, 0x3003);
        // Drops the warning about the failed load, so the two counted below come from DeviceInfo.
        capture.clear();

        DeviceInfo deviceInfo(store.store.get(), store.store->systemInfo(), &directory);
        const auto warnings = capture.messages(QtWarningMsg, QStringLiteral("tavo.net.canbus"));
        QCOMPARE(warnings.size(), 2);
        QCOMPARE(warnings.at(0).text, QStringLiteral("Serial number is not available"));
        // 12290 is 0x3002 in decimal.
        QCOMPARE(warnings.at(1).text,
            QStringLiteral("The following object does not exist: 12290 Please update your object directory"));
        QCOMPARE(dictionary.value<quint16>(0x3001, 1), std::optional<quint16>(0));
        QCOMPARE(dictionary.visibleString(0x100A, 0), std::optional<QString>(QStringLiteral("1.20.0")));
        QCOMPARE(dictionary.visibleString(0x3003, 0), std::optional<QString>(QStringLiteral("0.0.0")));
    }
};

QTEST_GUILESS_MAIN(TestDeviceInfo)
#include "tst_deviceinfo.moc"
