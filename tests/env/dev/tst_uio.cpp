#include "support/TxioBus.h"

#include "data/evt/EventManager.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "data/tree/process/StringProcessData.h"
#include "env/dev/Txio.h"
#include "env/dev/TxioManager.h"
#include "env/dev/UioStorage.h"
#include "env/dev/UioType1.h"
#include "env/dev/UioType2.h"
#include "env/dev/ZpeUio.h"
#include "env/io/point/DigitalInput.h"
#include "env/io/point/UioAnalogInput.h"
#include "net/canbus/canopen/CanOpenManager.h"
#include "net/canbus/canopen/CanOpenNmt.h"
#include "net/canbus/canopen/CanOpenRpdo.h"
#include "net/canbus/canopen/ObjectDirectory.h"
#include "net/canbus/co/ObjectDictionary.h"

#include "support/LogCapture.h"
#include "support/MemoryCanBusDevice.h"
#include "util/OptionalConversions.h"

#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <limits>

using TestSupport::TxioBus;
using TestSupport::ScriptedSdoNode;

using namespace std::chrono_literals;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
using Env::Dev::UioStorage;

namespace {

constexpr int tavoRail = 2;

QStringList matching(const QStringList &list, const QString &prefix)
{
    QStringList result;
    for (const QString &item : list) {
        if (item.startsWith(prefix))
            result << item;
    }
    return result;
}

} // namespace

class TstUio : public QObject
{
    Q_OBJECT

private slots:
    void noExtensionModule();
    void discoveryCreatesThePins();
    void abortedIdentifierIsAskedAgain();
    void outputsAreCollectedPerGroup();
    void failureEmptiesInputsAndRediscoveryReplacesPins();
    void type1Profiles_data();
    void type1Profiles();
    void type2Profiles_data();
    void type2Profiles();
    void measuredValues();
    void digitalInputStates();
    void endToEnd();

private:
    // A rail unit whose module 0 has booted, with its extension module (if any) discovered.
    static void boot(TxioBus &bus)
    {
        bus.setDeviceType(tavoRail);
        bus.identify(0x31, "V1", { 1, 1, 1, 1, 1 });
        bus.make();
        bus.startCycle();
        emit bus.nmt()->nmtBootIndication(0x31, 5, 0);
    }
    static UioStorage *storage(TxioBus &bus) { return bus.txio(0).zpeUio()->storage(); }
};

void TstUio::noExtensionModule()
{
    TxioBus bus;
    TestSupport::LogCapture log;
    boot(bus);
    QTRY_COMPARE(storage(bus)->discoveryState(), int(UioStorage::NoUniversalIo));
    QVERIFY(storage(bus)->uioType1Pins().empty());
    QVERIFY(storage(bus)->uioType2Pins().empty());
    QVERIFY(log.messages(QtWarningMsg, QStringLiteral("tavo.env.dev.ZpeUio")).isEmpty());
    const auto id = bus.dataPoint<Data::Tree::EnumProcessData>(bus.zpeNode(), ParamClass::ZpePlugAndPlayId);
    QVERIFY(!id->content());
}

void TstUio::discoveryCreatesThePins()
{
    TxioBus bus;
    bus.extension(0x31, 1, { 1, 2, 3, 4, 5 });
    boot(bus);
    QTRY_COMPARE(storage(bus)->discoveryState(), int(UioStorage::Running));
    const auto serial = bus.dataPoint<Data::Tree::StringProcessData>(bus.zpeNode(), ParamClass::ZpeSerialNumber);
    QCOMPARE(serial->content(), std::optional<QString>(QStringLiteral("1-5-2-3-4")));
    const auto id = bus.dataPoint<Data::Tree::EnumProcessData>(bus.zpeNode(), ParamClass::ZpePlugAndPlayId);
    QCOMPARE(id->content(), std::optional<int>(1));
    QCOMPARE(storage(bus)->uioType1Pins().size(), std::size_t(3));
    QCOMPARE(storage(bus)->uioType2Pins().size(), std::size_t(2));

    // The type-1 pins' signal alarms reach the diagnosis flag.
    const auto oneSensorAlarmActive = bus.store->rootNode()
                                          ->getNode(Data::Tree::Paths::motorManagementFeaturesDiagnosis())
                                          ->dataPoint<Data::Tree::BoolProcessData>(ParamClass::OneSensorAlarmActive);
    const auto pinAlarm = bus.dataPoint<Data::Tree::BoolProcessData>(bus.pinNode(Data::Tree::NodeClass::UioType1, 2),
        ParamClass::SignalMonitorStateAlarm);
    QCOMPARE(oneSensorAlarmActive->content(), std::optional<bool>(false));
    pinAlarm->setContent(true);
    QCOMPARE(oneSensorAlarmActive->content(), std::optional<bool>(true));
    pinAlarm->setContent(false);
    QCOMPARE(oneSensorAlarmActive->content(), std::optional<bool>(false));
    // Default profiles: 0-10 V input on pins 1 to 3, 0-10 V output on pins 4 and 5.
    QTRY_COMPARE(matching(bus.downloads(0x31), QStringLiteral("2200:")),
        (QStringList { "2200:1 00", "2200:2 00", "2200:3 00", "2200:4 10", "2200:5 10" }));
}

void TstUio::abortedIdentifierIsAskedAgain()
{
    TxioBus bus;
    bus.extension(0x31, 1, { 1, 2, 3, 4, 5 });
    bus.answers.erase({ 0x31, 0x2111, 0 });
    // The module refuses the identifier with another abort than "no such object".
    bus.slaves->onUpload = [inner = bus.slaves->onUpload](quint8 node, quint16 index, quint8 sub) {
        return index == 0x2111 ? ScriptedSdoNode::Reply { 0x05040000, {} } : inner(node, index, sub);
    };
    TestSupport::LogCapture log;
    boot(bus);
    QTRY_VERIFY(bus.uploadsOf(0x31, 0x2111) >= 2);
    QCOMPARE(storage(bus)->discoveryState(), int(UioStorage::WaitPlugAndPlayId));
    QVERIFY(log.contains(QStringLiteral("SDO Error:")));
    // Answered at last, the discovery goes on.
    bus.slaves->onUpload = [&bus](quint8 node, quint16 index, quint8 sub) {
        const auto it = bus.answers.find({ node, index, sub });
        return it != bus.answers.end() ? it->second : ScriptedSdoNode::Reply { 0x06020000, {} };
    };
    bus.answers[{ 0x31, 0x2111, 0 }] = { 0, QByteArray(1, '\x01') };
    QTRY_COMPARE(storage(bus)->discoveryState(), int(UioStorage::Running));
}

void TstUio::outputsAreCollectedPerGroup()
{
    TxioBus bus;
    bus.extension(0x31, 1, { 1, 2, 3, 4, 5 });
    boot(bus);
    QTRY_COMPARE(storage(bus)->discoveryState(), int(UioStorage::Running));
    // The initial values of the pins have gone out (or wait, for the type-1 group).
    QTest::qWait(int(TxioBus::shortTiming().outputBatch.count()) + 100);
    bus.pinNode(NodeClass::UioType1, 1)->dataPoint<Data::Tree::EnumParam>(ParamClass::UioType1Profile)->setContent(11);
    QTRY_VERIFY(bus.downloads(0x31).contains(QStringLiteral("2200:2 13")));
    bus.downloadLog.clear();

    QElapsedTimer sinceFirst;
    sinceFirst.start();
    storage(bus)->storeDigitalOutputValueType1(1, true);
    storage(bus)->storeDigitalOutputValueType1(1, false);
    storage(bus)->storeDigitalOutputValueType1(1, true);
    storage(bus)->storeDigitalOutputValueType1(3, true);
    QTRY_VERIFY(!matching(bus.downloads(0x31), QStringLiteral("2240:2")).isEmpty());
    QVERIFY(sinceFirst.elapsed() >= TxioBus::shortTiming().outputBatch.count() - 20);
    QTest::qWait(100);
    QCOMPARE(matching(bus.downloads(0x31), QStringLiteral("2240:2")), QStringList { "2240:2 01" });
    QVERIFY(matching(bus.downloads(0x31), QStringLiteral("2240:4")).isEmpty());

    bus.downloadLog.clear();
    storage(bus)->storeAnalogOutputValue(0, 2.5F);
    storage(bus)->storeAnalogOutputValue(2, 9.0F);
    QTRY_COMPARE(matching(bus.downloads(0x31), QStringLiteral("2230:")), QStringList { "2230:4 00 00 20 40" });
}

void TstUio::failureEmptiesInputsAndRediscoveryReplacesPins()
{
    TxioBus bus;
    bus.extension(0x31, 1, { 1, 2, 3, 4, 5 });
    boot(bus);
    QTRY_COMPARE(storage(bus)->discoveryState(), int(UioStorage::Running));
    const auto voltage = bus.pinNode(NodeClass::UioType1, 0)
                             ->dataPoint<Data::Tree::Float64ProcessData>(ParamClass::AnalogInputVoltage);
    storage(bus)->uioType1Pins().front()->analogInput()->setRawContent(4.0);
    QCOMPARE(voltage->content(), std::optional<double>(4.0));

    Env::Dev::Txio &txio = bus.txio(0);
    emit txio.coState(Env::Dev::Txio::Failure);
    QVERIFY(!voltage->content());
    const auto serial = bus.dataPoint<Data::Tree::StringProcessData>(bus.zpeNode(), ParamClass::ZpeSerialNumber);
    QVERIFY(!serial->content());

    emit txio.coState(Env::Dev::Txio::Operational);
    QTRY_COMPARE(storage(bus)->discoveryState(), int(UioStorage::Running));
    // One set of pins, never two listening to the same inputs.
    QCOMPARE(storage(bus)->uioType1Pins().size(), std::size_t(3));
    QCOMPARE(storage(bus)->uioType2Pins().size(), std::size_t(2));
}

void TstUio::type1Profiles_data()
{
    QTest::addColumn<std::optional<int>>("before");
    QTest::addColumn<std::optional<int>>("profile");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QList<int>>("modes");

    using P = std::optional<int>;
    QTest::newRow("default profile") << P(1) << P(1) << "analog input" << QList<int> { 0 };
    QTest::newRow("digital input to 4-20 mA") << P(9) << P(4) << "analog input" << QList<int> { 5, 1 };
    QTest::newRow("digital output") << P(9) << P(11) << "digital output" << QList<int> { 5, 19 };
    QTest::newRow("custom resistance") << P(9) << P(8) << "analog input" << QList<int> { 5, 2 };
}

void TstUio::type1Profiles()
{
    QFETCH(std::optional<int>, before);
    QFETCH(std::optional<int>, profile);
    QFETCH(QString, channel);
    QFETCH(QList<int>, modes);

    TxioBus bus;
    const auto node = bus.pinNode(NodeClass::UioType1, 1);
    const auto param = node->dataPoint<Data::Tree::EnumParam>(ParamClass::UioType1Profile);
    param->setContent(before);
    Env::Dev::UioType1 pin(node, bus.store->eventManager(), bus.canBus.get());
    QSignalSpy announced(&pin, &Env::Dev::UioType1::uioType1Changed);
    QList<int> seen { pin.pinOperatingMode() };
    QCOMPARE(param->setContent(profile), Data::Tree::DataPointError::None);
    for (const auto &arguments : announced) {
        QCOMPARE(arguments.at(0).toInt(), 2);
        seen << arguments.at(1).toInt();
    }
    QCOMPARE(seen, modes);
    QCOMPARE(bool(pin.analogInput()), channel == "analog input");
    QCOMPARE(bool(pin.digitalInput()), channel == "digital input");
    QCOMPARE(bool(pin.digitalOutput()), channel == "digital output");
}

void TstUio::type2Profiles_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("announced");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("warns");

    QTest::newRow("digital output") << 7 << 18 << 18 << false;
    QTest::newRow("current") << 4 << 17 << 17 << false;
}

void TstUio::type2Profiles()
{
    QFETCH(int, profile);
    QFETCH(int, announced);
    QFETCH(int, mode);
    QFETCH(bool, warns);

    TxioBus bus;
    const auto node = bus.pinNode(NodeClass::UioType2, 1);
    Env::Dev::UioType2 pin(node);
    QSignalSpy modes(&pin, &Env::Dev::UioType2::uioType2Changed);
    TestSupport::LogCapture log;
    node->dataPoint<Data::Tree::EnumParam>(ParamClass::UioType2Profile)->setContent(profile);
    QCOMPARE(modes.count(), announced < 0 ? 0 : 1);
    if (announced >= 0)
        QCOMPARE(modes.first(), (QVariantList { 5, announced }));
    QCOMPARE(pin.pinOperatingMode(), mode);
    QCOMPARE(log.contains(QStringLiteral("The map key could not be found.")), warns);
    if (profile == 7)
        QCOMPARE(pin.analogOutputValue(), 0.0F);
}

void TstUio::measuredValues()
{
    TxioBus bus;
    auto &dictionary = *bus.canBus->objectDirectory()->canOpenDevice();
    auto *rpdo = bus.canBus->canOpenManager()->rxPdo(2);
    QVERIFY(rpdo);

    const auto analogNode = bus.pinNode(NodeClass::UioType1, 2);
    analogNode->dataPoint<Data::Tree::EnumParam>(ParamClass::UioType1Profile)->setContent(1);
    Env::Dev::UioType1 analog(analogNode, bus.store->eventManager(), bus.canBus.get());
    const auto voltage = analogNode->dataPoint<Data::Tree::Float64ProcessData>(ParamClass::AnalogInputVoltage);
    QVERIFY(dictionary.setValue<float>(0x2210, 3, 5.0F));
    emit rpdo->rxPdoChanged();
    QCOMPARE(voltage->content(), std::optional<double>(5.0));
    QVERIFY(dictionary.setValue<float>(0x2210, 3, std::numeric_limits<float>::quiet_NaN()));
    emit rpdo->rxPdoChanged();
    QVERIFY(!voltage->content());

    const auto digitalNode = bus.pinNode(NodeClass::UioType1, 2);
    digitalNode->dataPoint<Data::Tree::EnumParam>(ParamClass::UioType1Profile)->setContent(9);
    QVERIFY(analog.digitalInput());
    QVERIFY(dictionary.setValue<quint32>(0x2223, 3, 4294967295U));
    QVERIFY(dictionary.setValue<float>(0x2210, 3, std::numeric_limits<float>::infinity()));
    emit rpdo->rxPdoChanged();
    const auto counter = digitalNode->dataPoint<Data::Tree::Int64ProcessData>(ParamClass::DigitalInputImpulseCounter);
    QCOMPARE(counter->content(), std::optional<qint64>(4294967295LL));
    QVERIFY(!digitalNode->dataPoint<Data::Tree::Float64ProcessData>(ParamClass::DigitalInputImpulseFreq)->content());
}

void TstUio::digitalInputStates()
{
    TxioBus bus;
    auto &dictionary = *bus.canBus->objectDirectory()->canOpenDevice();
    auto *rpdo4 = bus.canBus->canOpenManager()->rxPdo(3);
    const auto node = bus.pinNode(NodeClass::UioType1, 0);
    node->dataPoint<Data::Tree::EnumParam>(ParamClass::UioType1Profile)->setContent(9);
    Env::Dev::UioType1 pin(node, bus.store->eventManager(), bus.canBus.get());
    const auto state = node->dataPoint<Data::Tree::BoolProcessData>(ParamClass::DigitalSignalValue);
    QList<std::optional<bool>> taken;
    connect(state.get(), &Data::Tree::BoolProcessData::contentChanged, this,
        [&taken](const std::optional<bool> &newContent) { taken << newContent; });
    state->setContent(std::nullopt);
    taken.clear();
    for (quint8 byte : { 0, 0, 1, 255, 1, 0 }) {
        QVERIFY(dictionary.setValue<quint8>(0x2220, 1, byte));
        emit rpdo4->rxPdoChanged();
    }
    QCOMPARE(taken, (QList<std::optional<bool>> { false, true, false }));
}

void TstUio::endToEnd()
{
    TxioBus bus;
    bus.extension(0x31, 1, { 1, 2, 3, 4, 5 });
    boot(bus);
    QTRY_COMPARE(storage(bus)->discoveryState(), int(UioStorage::Running));
    QTest::qWait(int(TxioBus::shortTiming().outputBatch.count()) + 100);

    // Transmit PDO 1 of the module: pin 1 measures 5.0 V, impulse counter 0.
    QByteArray payload(8, '\0');
    const float volts = 5.0F;
    quint32 bits;
    std::memcpy(&bits, &volts, sizeof bits);
    qToLittleEndian(bits, payload.data());
    bus.slaveDevice->writeFrame(QCanBusFrame(0x1B1, payload));
    const auto signal
        = bus.pinNode(NodeClass::UioType1, 0)->dataPoint<Data::Tree::Float64ProcessData>(ParamClass::AnalogSignalValue);
    QTRY_COMPARE(signal->content(), std::optional<double>(0.5));

    // Pin 4 follows the signal of pin 2, held at 0.25: 2.5 V go out.
    const auto source = bus.pinNode(NodeClass::UioType1, 1);
    source->dataPoint<Data::Tree::Float64ProcessData>(ParamClass::AnalogSignalValue)->setContent(0.25);
    bus.downloadLog.clear();
    bus.pinNode(NodeClass::UioType2, 0)
        ->dataPoint<Data::Tree::NodeParam>(ParamClass::AnalogSignalSrc)
        ->setContent(source->entryId());
    QTRY_COMPARE(matching(bus.downloads(0x31), QStringLiteral("2230:4")), QStringList { "2230:4 00 00 20 40" });
}

QTEST_GUILESS_MAIN(TstUio)
#include "tst_uio.moc"
