/*
 * Checks SystemInfo from end to end: EEPROM files go in, and feature flags, variant, device type,
 * serial numbers and software version come out in the data tree and through the accessors. Unit
 * writes both files and then builds a SystemInfo on the system node of its own tree, which loads
 * everything during construction. One test crosses the table knownEditions with several device
 * types, one compares the identity texts, and the last removes a parameter class from the schema
 * and expects the other flags to be set still.
 */
#include "data/enum/DeviceType.h"
#include "data/enum/FanDriveType.h"
#include "data/enum/SystemVariant.h"
#include "data/system/PhytecSerialNumber.h"
#include "data/system/SerialNumber.h"
#include "data/system/SystemInfo.h"
#include "data/tree/Paths.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/StringProcessData.h"
#include "support/EepromFiles.h"
#include "support/LogCapture.h"
#include "support/TempDatabase.h"
#include "support/UnitTree.h"
#include "util/SemVer.h"

#include <QTest>

#include <memory>
#include <optional>

using namespace Data::Tree;
using Data::Enum::DeviceType;
using Data::Enum::FanDriveType;
using Data::Enum::SystemVariant;
using Data::System::SystemInfo;
namespace Eeprom = TestSupport::EepromFiles;

namespace {

// Where a feature or fan drive of a variant is offered: nowhere, on every device, or on one type.
enum Offer { No, Yes, Ec, Rail };

// The editions as production defines them: which features and fan drives each offers.
struct Edition
{
    const char *name;
    std::optional<quint16> word; // the EEPROM word; none for a file that ends before it
    bool named; // the word names a variant
    bool fanControl; // motor management and circulation-pump monitoring
    Offer pad;
    Offer purge;
    Offer ecFan;
    Offer analogFanDrive;
    Offer frequencyDrive;
};

// The short file must stay the last entry, because editions_data() uses the index size - 1 for the
// row without a board EEPROM. Each entry is run with four device types, so a new one adds four
// rows.
const Edition knownEditions[] = {
    { "PellXx1", 1, true, true, No, No, Ec, No, No },
    { "Vosk1", 2, true, false, Rail, No, No, No, No },
    { "Trimb1", 3, true, true, Rail, No, Rail, Rail, No },
    { "PellEc2", 4, true, true, No, No, Rail, No, No },
    { "PellAc1", 5, true, true, No, No, No, Rail, Rail },
    { "Trimb2", 6, true, true, Rail, Rail, Rail, No, No },
    { "TrimbFDrive1", 7, true, true, Rail, Rail, No, Rail, Rail },
    { "DrunLegacy", 0xFFFF, true, true, No, No, Yes, Rail, No },
    // A word that names no variant, and a file too short for the word: nothing is offered, yet
    // the fan drives follow DrunLegacy.
    { "unknown word 8", 8, false, false, No, No, Yes, Rail, No },
    { "short file", std::nullopt, false, false, No, No, Yes, Rail, No },
};

// Yes holds even for an unknown type such as 0 or -1, while Ec and Rail need their exact type:
// Rail is true for TavoRail and false for type 4.
bool offered(Offer offer, int deviceType)
{
    return offer == Yes || (offer == Ec && deviceType == DeviceType::TavoEc)
        || (offer == Rail && deviceType == DeviceType::TavoRail);
}

// Returns the point's optional content, so a point that was never set differs from one set to
// false. Path and id must exist in the tree and T must be the point's real class, as neither the
// lookups nor the cast are checked for null.
template<typename T>
auto contentAt(const TestSupport::UnitTree &tree, const PurePath &path, ParamClass::Id id)
{
    const auto point = tree.root()->findNode(path)->findDataPoint(id);
    return std::dynamic_pointer_cast<T>(point)->content();
}

struct Unit
{
    TestSupport::UnitTree tree;
    TestSupport::TempDatabase dir;
    // Declared last so that it is destroyed first, while the tree and the directory it was built
    // on still exist.
    std::unique_ptr<SystemInfo> info;

    Unit(const QByteArray &board, const QByteArray &module)
    {
        const QString boardFile = dir.path(QStringLiteral("board-eeprom"));
        const QString moduleFile = dir.path(QStringLiteral("module-eeprom"));
        if (!Eeprom::write(boardFile, board) || !Eeprom::write(moduleFile, module))
            qFatal("cannot write the EEPROM fixtures");
        // Both files have to be in place by now, because they are read during construction.
        info = std::make_unique<SystemInfo>(tree.node(Paths::system()), boardFile, moduleFile);
    }

    std::optional<bool> flag(const PurePath &path, ParamClass::Id id) const
    {
        return contentAt<BoolProcessData>(tree, path, id);
    }
};

} // namespace

class TestSystemInfo : public QObject
{
    Q_OBJECT

private slots:
    void editions_data()
    {
        QTest::addColumn<QByteArray>("board");
        QTest::addColumn<int>("deviceType"); // the EEPROM's type word, -1 without a file
        QTest::addColumn<int>("edition"); // index into knownEditions

        for (int edition = 0; edition < int(std::size(knownEditions)); ++edition) {
            // Types 0 and 4 name no device, so only offers marked Yes hold for them. Ten editions
            // with four types give 40 rows, and the one after the loop makes 41.
            for (const int type : { int(DeviceType::TavoEc), int(DeviceType::TavoRail), 0, 4 }) {
                QTest::addRow("%s, type %d", knownEditions[edition].name, type)
                    << Eeprom::board(quint16(type), knownEditions[edition].word) << type << edition;
            }
        }
        // Without the file there is no serial number either: only EC fans remain.
        QTest::newRow("no board EEPROM") << QByteArray() << -1 << int(std::size(knownEditions)) - 1;
    }

    // Every variant on every kind of device: the four flags, the variant and the fan drives.
    void editions()
    {
        QFETCH(QByteArray, board);
        QFETCH(int, deviceType);
        QFETCH(int, edition);
        const Edition &expected = knownEditions[edition];
        Unit unit(board, {});
        QVERIFY(unit.tree.isValid());
        const SystemInfo &info = *unit.info;

        // The comparison is with a set optional: a feature that is not offered must be written as
        // false, not left null.
        QCOMPARE(unit.flag(Paths::motorManagement(), ParamClass::MotorManagementAvail),
            std::optional<bool>(expected.fanControl));
        QCOMPARE(
            unit.flag(Paths::motorManagementFeaturesCirculationPumpMonitor(), ParamClass::CirculationPumpMonitorAvail),
            std::optional<bool>(expected.fanControl));
        QCOMPARE(unit.flag(Paths::hydroPad(), ParamClass::HydroPadAvail),
            std::optional<bool>(offered(expected.pad, deviceType)));
        QCOMPARE(unit.flag(Paths::automaticPurge(), ParamClass::AutomaticPurgeAvail),
            std::optional<bool>(offered(expected.purge, deviceType)));
        QCOMPARE(info.isMotorManagementAvailable(), expected.fanControl);
        QCOMPARE(info.isHydroPadAvailable(), offered(expected.pad, deviceType));
        QCOMPARE(info.isAutomaticPurgeAvailable(), offered(expected.purge, deviceType));

        const bool known = expected.named;
        // The word is dereferenced only if it names a variant, so the empty optional of the short
        // file is not touched.
        QCOMPARE(contentAt<EnumProcessData>(unit.tree, Paths::system(), ParamClass::TavoSystemVariant),
            known ? std::optional<int>(*expected.word) : std::nullopt);
        // For a word without a name the tree stays null, but the accessor falls back to
        // DrunLegacy. With word 8, motor management is therefore off while EC fans are still
        // offered.
        QCOMPARE(int(info.systemVariant()), known ? int(*expected.word) : int(SystemVariant::DrunLegacy));

        QCOMPARE(info.isFanDriveTypeAvailable(FanDriveType::EcFan), offered(expected.ecFan, deviceType));
        QCOMPARE(info.isFanDriveTypeAvailable(FanDriveType::AnalogFanDrive),
            offered(expected.analogFanDrive, deviceType));
        QCOMPARE(info.isFanDriveTypeAvailable(FanDriveType::FrequencyDrive),
            offered(expected.frequencyDrive, deviceType));
        // The fan drives have the numbers 1 to 3, so the neighbours on both sides must be refused.
        QVERIFY(!info.isFanDriveTypeAvailable(0));
        QVERIFY(!info.isFanDriveTypeAvailable(4));

        // Type words 0 and 4 leave the device type in the tree null, and so does a missing file.
        const bool typed = deviceType == DeviceType::TavoEc || deviceType == DeviceType::TavoRail;
        QCOMPARE(contentAt<EnumProcessData>(unit.tree, Paths::system(), ParamClass::TavoDeviceType),
            typed ? std::optional<int>(deviceType) : std::nullopt);
        QCOMPARE(info.isTavoEc(), deviceType == DeviceType::TavoEc);
        QCOMPARE(info.isTavoRail(), deviceType == DeviceType::TavoRail);
    }

    // Serial numbers in the tree and through the accessors, and the software version.
    void identity_data()
    {
        QTest::addColumn<QByteArray>("board");
        QTest::addColumn<QByteArray>("module");
        QTest::addColumn<QString>("serialNumber"); // null: none
        QTest::addColumn<int>("deviceType"); // 0: none
        QTest::addColumn<QString>("moduleSerialNumber");

        const QByteArray module48 = Eeprom::module("PCM", "0815", "A1");
        // The helper takes the variant second although its word lies last in the file. Type 2,
        // year 21, week 7, serial 123 and revision 3 give 02-03-21-07-00123.
        QTest::newRow("rail with module") << Eeprom::board(2, SystemVariant::Trimb2, 21, 7, 123, 3) << module48
                                          << "02-03-21-07-00123" << int(DeviceType::TavoRail) << "PCM-0815-A1";
        // Type 9 is no known device: the device type stays null, while the serial number is kept
        // with its leading 09.
        QTest::newRow("unknown type, module one byte short")
            << Eeprom::board(9, SystemVariant::Vosk1, 2024, 12, 12345, 1) << module48.left(47) << "09-01-2024-12-12345"
            << 0 << QString();
        QTest::newRow("no EEPROMs") << QByteArray() << QByteArray() << QString() << 0 << QString();
        // The serial number needs 2062 bytes; at 2061 it is dropped whole.
        QTest::newRow("board ends inside the serial number")
            << Eeprom::board(2, std::nullopt).left(2061) << QByteArray("") << QString() << 0 << QString();
    }

    void identity()
    {
        QFETCH(QByteArray, board);
        QFETCH(QByteArray, module);
        QFETCH(QString, serialNumber);
        QFETCH(int, deviceType);
        QFETCH(QString, moduleSerialNumber);
        // Started before the unit, because the messages counted below are logged while SystemInfo
        // is constructed.
        TestSupport::LogCapture log;
        Unit unit(board, module);
        const SystemInfo &info = *unit.info;

        QCOMPARE(contentAt<StringProcessData>(unit.tree, Paths::system(), ParamClass::TavoSerialNumber),
            serialNumber.isNull() ? std::nullopt : std::optional<QString>(serialNumber));
        QCOMPARE(info.serialNumber() ? info.serialNumber()->toString() : QString(), serialNumber);
        QCOMPARE(contentAt<EnumProcessData>(unit.tree, Paths::system(), ParamClass::TavoDeviceType),
            deviceType ? std::optional<int>(deviceType) : std::nullopt);
        QCOMPARE(info.phytecSerialNumber() ? info.phytecSerialNumber()->toString() : QString(), moduleSerialNumber);

        QVERIFY(info.softwareVersion());
        // The same literal is expected from the accessor, in the tree and in the log, so all three
        // checks change along with the software version.
        QCOMPARE(info.softwareVersion()->asString(), QStringLiteral("1.20.0"));
        QCOMPARE(contentAt<StringProcessData>(unit.tree, Paths::system(), ParamClass::TavoSoftwareVersion),
            std::optional<QString>(QStringLiteral("1.20.0")));
        QCOMPARE(log.count(QStringLiteral("Software version is: \"1.20.0\"")), 1);
        // A module file that is short, empty or missing gives one warning. A board file in the
        // same state adds none, so "no EEPROMs" also expects 1 and not 2.
        QCOMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.data.system")).size(),
            moduleSerialNumber.isNull() ? 1 : 0);
    }

    // A flag whose class the schema no longer offers stays null: the tree warns, the rest is set.
    void missingDataPoint()
    {
        // The row that refers to the class is deleted before the class itself.
        TestSupport::UnitTree tree(QStringLiteral("DELETE FROM param_bool_classes WHERE param_classes_id = 653;\n"
                                                  "DELETE FROM param_classes WHERE param_classes_id = 653;\n"));
        QVERIFY(tree.isValid());
        TestSupport::TempDatabase dir;
        const QString board = dir.path(QStringLiteral("board"));
        QVERIFY(Eeprom::write(board, Eeprom::board(DeviceType::TavoRail, SystemVariant::Trimb2)));
        // Capturing starts after the tree is built, so the one warning counted comes from
        // constructing SystemInfo.
        TestSupport::LogCapture log;
        SystemInfo info(tree.node(Paths::system()), board, dir.path(QStringLiteral("module")));
        QCOMPARE(log.count(QStringLiteral("Cannot create DataPoint with")), 1);
        // Trimb2 on a rail device offers all three features, so the false answer here is due to
        // the removed class.
        QVERIFY(!info.isHydroPadAvailable());
        QVERIFY(info.isAutomaticPurgeAvailable());
        QVERIFY(info.isMotorManagementAvailable());
    }
};

QTEST_GUILESS_MAIN(TestSystemInfo)
#include "tst_systeminfo.moc"
