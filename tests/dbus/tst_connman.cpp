// The connman client against a fake connman on a private bus: the interface scan, offline mode,
// attaching services, the dictionaries sent, the settings reported, the clock and the printers.

#include "data/enum/Ip4ConfigMode.h"
#include "data/enum/Ip6ConfigMode.h"
#include "data/enum/NetworkErrorState.h"
#include "data/tree/Paths.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/param/StringParam.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "data/tree/process/StringProcessData.h"
#include "dbus/SystemBus.h"
#include "dbus/connman/ConnmanClock.h"
#include "dbus/connman/ConnmanManager.h"
#include "dbus/connman/ConnmanService.h"
#include "dbus/connman/ConnmanTypes.h"
#include "support/DBusFake.h"
#include "support/EventLoopWait.h"
#include "support/LogCapture.h"
#include "support/PrivateSystemBus.h"
#include "support/UnitTree.h"

#include <QDBusMetaType>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace DBus::Connman;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;
using Hosts = QVector<HostInterface>;

// The macro specialises a Qt template, so it must stand in the global namespace and ahead of the
// first use of Hosts as a test column.
Q_DECLARE_METATYPE(Hosts)

namespace {

// Written in upper case on purpose for the checks: the data tree is expected to hold the
// lower-case form, and services() announces eth0 in lower case, so matching has to ignore case.
const QString eth0Mac = QStringLiteral("02:42:AC:11:00:02");
const QString eth1Mac = QStringLiteral("02:42:AC:11:00:03");
const QString eth0Path = QStringLiteral("/net/connman/service/ethernet_0242ac110002_cable");
const QString eth1Path = QStringLiteral("/net/connman/service/ethernet_0242ac110003_cable");
// The longest wait for something that must happen. Checks that something does not happen use short
// fixed runs of the event loop instead, as there is nothing to wait for.
constexpr int waitMs = 5000;

// The usual set of interfaces: two that have a port in the data tree and two that have none. lo
// has an all-zero hardware address and can0 has none at all.
const Hosts unitHosts = { { QStringLiteral("eth0"), eth0Mac }, { QStringLiteral("eth1"), eth1Mac },
    { QStringLiteral("lo"), QStringLiteral("00:00:00:00:00:00") }, { QStringLiteral("can0"), QString() } };

// Builds the "Ethernet" dictionary nested in a service. A null mac leaves the Address key out
// altogether, which is how services() makes a service without a hardware address.
Properties ethernet(const QString &mac, const QString &interface)
{
    Properties nested;
    if (!mac.isNull())
        nested.insert(ConnmanService::Address, mac);
    nested.insert(ConnmanService::Interface, interface);
    return nested;
}

// Pairs an object path with its properties, as one entry of the service list. The parameter more
// is a copy, so adding the Ethernet entry does not touch the caller's dictionary; an Ethernet
// entry already in it would be replaced.
ObjectProperties service(const QString &path, const QString &mac, const QString &interface, Properties more = {})
{
    more.insert(ConnmanService::Ethernet, QVariant::fromValue(ethernet(mac, interface)));
    return { QDBusObjectPath(path), more };
}

// The value a data point holds, an invalid variant for none.
template<typename P>
QVariant held(const std::shared_ptr<P> &point)
{
    // The variant takes the type of the content itself, so the value of an enum point compares
    // with a QVariant made from an int.
    const auto content = Data::Tree::contentOf(point);
    return content ? QVariant::fromValue(*content) : QVariant();
}

// The schema's patterns and limits would refuse the unusable addresses and prefixes that the
// client must survive.
void looseLimits(const TestSupport::DataTreeFixture &fixture)
{
    fixture.exec(QStringLiteral("UPDATE param_string_classes SET param_string_classes_pcre_pattern = '' "
                                "WHERE param_classes_id IN (239, 303);\n"));
    // One row of configuration_data() sets an IPv4 prefix length of 40. It must get past the data
    // tree, though an IPv4 address has only 32 bits, so that the client's own handling is tested.
    fixture.setInt64Limits(ParamClass::Ip4PrefixLength, -1, 64);
}

} // namespace

// Each test prepares the fake through control calls, starts a ConnmanManager on a fresh data tree
// and looks at both ends: the calls the fake has recorded and the values in the tree. Bus and fake
// are shared by the whole run, so init() puts the fake back to a known state. Qt Test runs the
// slots in the order of their declaration; connmanAbsent() destroys the fake, which init() needs,
// and therefore has to stay the last test.
class TestConnman : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::PrivateSystemBus> m_bus;
    std::unique_ptr<TestSupport::DBusFake> m_fake;
    std::unique_ptr<TestSupport::UnitTree> m_tree;
    // Declared last, so that it is destroyed first: it works on a node of m_tree and talks to the
    // fake over the bus.
    std::unique_ptr<ConnmanManager> m_manager;

    template<typename P>
    std::shared_ptr<P> point(const Data::Tree::PurePath &path, ParamClass::Id id) const
    {
        return m_tree->point<P>(path, id);
    }

    // Sends an instruction to the fake itself. The result is true only for a normal reply, so an
    // error reply from the fake fails the test that wraps the call in QVERIFY. Types of the
    // client's own must be wrapped with QVariant::fromValue.
    bool control(const QString &method, const QVariantList &arguments = {}) const
    {
        return m_fake->control(method, arguments).type() == QDBusMessage::ReplyMessage;
    }

    // Sets the list the manager receives at its start, so it has to run before startManager().
    // Changes while the manager runs are announced with EmitServicesChanged instead.
    bool setServices(const ObjectPropertiesArray &services) const
    {
        return control(QStringLiteral("SetServices"), { QVariant::fromValue(services) });
    }

    // The manager on the unit's tree, connected: its GetServices has been answered.
    void startManager(const Hosts &hosts = unitHosts)
    {
        // The function stands in for the scan of the machine's real interfaces. It captures hosts
        // by value, so it stays usable after this method has returned.
        m_manager = std::make_unique<ConnmanManager>(m_tree->node(Paths::systemNetwork()), [hosts]() { return hosts; });
        // This relies on the recorded calls having been cleared in init(): a GetServices call left
        // from an earlier test would end the wait at once.
        QVERIFY(TestSupport::EventLoopWait::runUntil(
            [this]() { return !m_fake->calls(QStringLiteral("GetServices")).isEmpty(); }, waitMs));
        // A recorded call only shows that the fake was asked. This short run of the event loop
        // gives the manager time to handle the reply and attach the services.
        TestSupport::EventLoopWait::runFor(50);
    }

    // The SetProperty calls on a path, as (name, value, types) in order.
    QVariantList setProperties(const QString &path) const
    {
        QVariantList found;
        // A recorded call is a map. Its "path" and "member" say what was called, "args" holds the
        // property name first and the value second, and "types" holds the D-Bus signatures of
        // these arguments.
        for (const QVariant &call : m_fake->calls(QStringLiteral("SetProperty"))) {
            if (call.toMap().value(QStringLiteral("path")).toString() == path)
                found << call;
        }
        return found;
    }

    // The last value sent for a property of a path; invalid when none was.
    QVariantMap lastSent(const QString &path, const QString &property) const
    {
        // Goes from the newest call back to the oldest. The whole recorded call is returned, so
        // that the caller can take the value from args or the signatures from types; an empty map
        // means that the property was not sent.
        const QVariantList calls = setProperties(path);
        for (auto it = calls.crbegin(); it != calls.crend(); ++it) {
            const QVariantMap call = it->toMap();
            if (call.value(QStringLiteral("args")).toList().value(0).toString() == property)
                return call;
        }
        return {};
    }

    // Counts every matching call recorded since the last clearCalls(), also those made before this
    // method was entered. To wait for the effect of a change, clear the calls first and make the
    // change afterwards.
    bool waitForSent(const QString &path, const QString &property, int count = 1) const
    {
        return TestSupport::EventLoopWait::runUntil(
            [&]() {
                // The count starts anew with each poll, because the complete record is read each
                // time. A comparison adds 1 when it holds and 0 otherwise.
                int sent = 0;
                for (const QVariant &call : setProperties(path))
                    sent += call.toMap().value(QStringLiteral("args")).toList().value(0).toString() == property;
                // More calls than asked for may have come in between two polls, so the test is not
                // for equality.
                return sent >= count;
            },
            waitMs);
    }

private slots:
    void initTestCase()
    {
        m_bus = std::make_unique<TestSupport::PrivateSystemBus>();
        QVERIFY(m_bus->start());
        // Has to come before the first client is made, so that the clients find the private bus
        // and not the machine's own.
        DBus::SystemBus::setAddress(m_bus->address());
        // QtDBus can send and read only types registered with it, so this comes before the first
        // dictionary or service list goes over the bus.
        registerDBusTypes();
        m_fake = std::make_unique<TestSupport::DBusFake>(*m_bus, QStringLiteral("connman_fake.py"),
            QStringLiteral("net.connman"));
        QVERIFY(m_fake->start());
        // The rules apply to the whole process, hence they are taken back in cleanupTestCase().
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.dbus.connman*.debug=true"));
    }

    void init()
    {
        m_tree = std::make_unique<TestSupport::UnitTree>(looseLimits);
        QVERIFY(m_tree->isValid());
        // The fake outlives the single test, so services set by the test before are removed here.
        QVERIFY(setServices({}));
        QVERIFY(control(QStringLiteral("SetManagerProperties"),
            { QVariant::fromValue(Properties { { QStringLiteral("State"), QStringLiteral("ready") },
                { QStringLiteral("OfflineMode"), false } }) }));
        // Comes last, so that the test starts with an empty record. startManager() and
        // waitForSent() would otherwise be satisfied by calls of the test before.
        QVERIFY(m_fake->clearCalls());
    }

    void cleanup()
    {
        // The manager goes first, while the tree it works on still exists. For tests that started
        // no manager this does nothing.
        m_manager.reset();
        m_tree.reset();
    }

    void cleanupTestCase() { QLoggingCategory::setFilterRules(QString()); }

    // Only eth0 and eth1 have a port in the data tree: another name, also one that merely
    // contains "eth", is skipped instead of ending the program or overwriting Eth 0.
    void scan_data()
    {
        QTest::addColumn<Hosts>("hosts");
        // The hardware addresses are variants, so that an invalid one can stand for a port that
        // has no value.
        QTest::addColumn<QVariant>("mac0");
        QTest::addColumn<QVariant>("mac1");
        QTest::addColumn<QStringList>("warnings");

        // lo and can0 are passed over silently: the list of warnings is empty.
        QTest::newRow("eth0, eth1, lo, can0")
            << unitHosts << QVariant(eth0Mac.toLower()) << QVariant(eth1Mac.toLower()) << QStringList();
        // The two unknown interfaces surround eth0, so the scan must go on after a skipped one.
        // The warnings are expected in the order of the list. Port 1 gets no address, as eth1 is
        // missing.
        QTest::newRow("veth0 and eth2 beside eth0")
            << Hosts { { QStringLiteral("veth0"), QStringLiteral("AA:AA:AA:AA:AA:AA") },
                   { QStringLiteral("eth0"), eth0Mac },
                   { QStringLiteral("eth2"), QStringLiteral("BB:BB:BB:BB:BB:BB") } }
            << QVariant(eth0Mac.toLower()) << QVariant()
            << QStringList { QStringLiteral("No Ethernet port for interface \"veth0\" - skipped"),
                   QStringLiteral("No Ethernet port for interface \"eth2\" - skipped") };
        // Nothing usable is left, which gives one warning for the scan as a whole and none for lo
        // or can0.
        QTest::newRow("no Ethernet interface")
            << Hosts { { QStringLiteral("lo"), QStringLiteral("00:00:00:00:00:00") },
                   { QStringLiteral("can0"), QString() } }
            << QVariant() << QVariant() << QStringList { QStringLiteral("No ethernet interfaces available") };
    }

    void scan()
    {
        QFETCH(Hosts, hosts);
        QFETCH(QVariant, mac0);
        QFETCH(QVariant, mac1);
        QFETCH(QStringList, warnings);

        // Must exist before the manager is started, because the warnings of the scan are checked
        // as a complete list.
        TestSupport::LogCapture log;
        startManager(hosts);

        QCOMPARE(held(point<Data::Tree::StringProcessData>(Paths::systemNetworkEth(0), ParamClass::MacAddress)), mac0);
        QCOMPARE(held(point<Data::Tree::StringProcessData>(Paths::systemNetworkEth(1), ParamClass::MacAddress)), mac1);
        const auto state0
            = point<Data::Tree::EnumProcessData>(Paths::systemNetworkEth(0), ParamClass::NetworkErrorState);
        // A port whose interface was found starts as Idle, while one without an interface keeps no
        // state at all. The expected address therefore also decides what state is expected.
        QCOMPARE(held(state0), mac0.isValid() ? QVariant(int(Data::Enum::NetworkErrorState::Idle)) : QVariant());
        QStringList logged;
        // Only the manager's own category is taken, so a warning from another part cannot upset
        // the exact comparison.
        for (const auto &message : log.messages(QtWarningMsg, QStringLiteral("tavo.dbus.connman.Manager")))
            logged << message.text;
        QCOMPARE(logged, warnings);

        // Offline mode is handled with or without interfaces, before the properties are read.
        QStringList members;
        // Keeps the calls on the manager object, whose path is "/", in the order the fake received
        // them.
        for (const QVariant &call : m_fake->calls())
            if (call.toMap().value(QStringLiteral("path")).toString() == QLatin1String("/"))
                members << call.toMap().value(QStringLiteral("member")).toString();
        // Only the first four calls are fixed, later ones do not matter. The two SetProperty calls
        // carry the offline mode, whose values offlineMode() checks.
        QCOMPARE(members.mid(0, 4),
            (QStringList { QStringLiteral("SetProperty"), QStringLiteral("SetProperty"),
                QStringLiteral("GetProperties"), QStringLiteral("GetServices") }));
    }

    // Before commissioning the program asks connman to stay online; that answer must not
    // overwrite the operator's OfflineModeOn. Once commissioned, both follow each other.
    void offlineMode()
    {
        const auto offline = point<Data::Tree::BoolParam>(Paths::systemNetwork(), ParamClass::OfflineModeOn);
        const auto startupDone = point<Data::Tree::BoolParam>(Paths::system(), ParamClass::StartupDone);
        // The operator's wish is the opposite of what must be sent before commissioning, so a
        // client that simply passes the parameter on is noticed. Both parameters are set before
        // the start because the first calls already depend on them.
        QCOMPARE(offline->setContent(true), Data::Tree::DataPointError::None);
        QCOMPARE(startupDone->setContent(false), Data::Tree::DataPointError::None);
        startManager();

        // Collects the second argument of each SetProperty call on the manager object, that is the
        // value; the property name is not looked at.
        auto sentOfflineModes = [this]() {
            QVariantList values;
            for (const QVariant &call : setProperties(QStringLiteral("/")))
                values << call.toMap().value(QStringLiteral("args")).toList().value(1);
            return values;
        };
        // Two calls are made at the start, and both ask for online although the parameter says
        // offline.
        QCOMPARE(sentOfflineModes(), (QVariantList { false, false }));
        // The name goes as a string and the value as a D-Bus boolean, not as a number or a text.
        QCOMPARE(setProperties(QStringLiteral("/")).value(0).toMap().value(QStringLiteral("types")).toList(),
            (QVariantList { QStringLiteral("s"), QStringLiteral("b") }));

        QVERIFY(control(QStringLiteral("EmitManagerPropertyChanged"),
            { ConnmanManager::OfflineMode, QVariant::fromValue(QDBusVariant(false)) }));
        // The parameter must stay as it is, so there is no change to wait for. The signal only
        // gets time to arrive.
        TestSupport::EventLoopWait::runFor(100);
        QCOMPARE(offline->content(), std::optional<bool>(true));

        // Setting StartupDone is enough to have the operator's value sent: the third call carries
        // true without any change to OfflineModeOn.
        QCOMPARE(startupDone->setContent(true), Data::Tree::DataPointError::None);
        QVERIFY(TestSupport::EventLoopWait::runUntil([&]() { return sentOfflineModes().size() == 3; }, waitMs));
        QCOMPARE(sentOfflineModes().last(), QVariant(true));

        QVERIFY(control(QStringLiteral("EmitManagerPropertyChanged"),
            { ConnmanManager::OfflineMode, QVariant::fromValue(QDBusVariant(false)) }));
        // The same signal as before now changes the parameter. The content is an optional, and one
        // without a value is not equal to false, so only a stored false ends the wait.
        QVERIFY(TestSupport::EventLoopWait::runUntil([&]() { return offline->content() == false; }, waitMs));
    }

    // A service is attached to the port whose interface has its hardware address, given its
    // properties at once and again when listed in full; its state reaches the port.
    void services()
    {
        // Four services, of which only the first may be attached. The second names eth1 but has an
        // unknown hardware address, the third has no address, and the fourth has the address of
        // eth1 but names eth2. A match thus needs the address and a known interface name; taking
        // either alone would attach a wrong one.
        QVERIFY(setServices(
            { service(eth0Path, eth0Mac.toLower(), QStringLiteral("eth0"),
                  { { ConnmanService::State, QStringLiteral("online") },
                      { ConnmanService::IPv4,
                          QVariant::fromValue(Properties { { ConnmanService::Address, QStringLiteral("10.0.0.5") },
                              { ConnmanService::Netmask, QStringLiteral("255.255.255.0") } }) } }),
                service(QStringLiteral("/net/connman/service/ethernet_0242ac1100ff_cable"),
                    QStringLiteral("02:42:ac:11:00:ff"), QStringLiteral("eth1")),
                service(QStringLiteral("/net/connman/service/ethernet_nomac_cable"), QString(), QStringLiteral("eth1")),
                service(QStringLiteral("/net/connman/service/ethernet_0242ac110003_eth2"), eth1Mac,
                    QStringLiteral("eth2")) }));
        // Opened before the manager starts, because the messages about skipped services are
        // written while it takes in the first list.
        TestSupport::LogCapture log;
        startManager();

        const auto state0
            = point<Data::Tree::EnumProcessData>(Paths::systemNetworkEth(0), ParamClass::NetworkErrorState);
        const auto state1
            = point<Data::Tree::EnumProcessData>(Paths::systemNetworkEth(1), ParamClass::NetworkErrorState);
        const auto address0
            = point<Data::Tree::StringProcessData>(Paths::systemNetworkEthIp4(0), ParamClass::Ip4AddressActual);
        const auto address1
            = point<Data::Tree::StringProcessData>(Paths::systemNetworkEthIp4(1), ParamClass::Ip4AddressActual);
        // State and address come from the properties in the service list; no PropertyChanged
        // signal has been sent yet.
        QCOMPARE(state0->content(), std::optional<int>(Data::Enum::NetworkErrorState::Online));
        QCOMPARE(state1->content(), std::optional<int>(Data::Enum::NetworkErrorState::Idle));
        QCOMPARE(address0->content(), std::optional<QString>(QStringLiteral("10.0.0.5")));
        QCOMPARE(address1->content(), std::nullopt);
        QVERIFY(log.contains(QStringLiteral("Ethernet service without hardware address skipped:")));
        QVERIFY(log.contains(QStringLiteral("No Ethernet port for interface \"eth2\" - skipped")));
        // Only the attached service is configured.
        QVERIFY(waitForSent(eth0Path, ConnmanService::IPv4Config));
        QStringList configured;
        for (const QVariant &call : m_fake->calls(QStringLiteral("SetProperty")))
            configured << call.toMap().value(QStringLiteral("path")).toString();
        // Calls on "/" carry the manager's offline mode and belong to no service. Several settings
        // go to the same service, so its path is reduced to one entry.
        configured.removeAll(QStringLiteral("/"));
        configured.removeDuplicates();
        QCOMPARE(configured, QStringList { eth0Path });

        // Listed again with an empty dictionary: nothing changes.
        QVERIFY(address0->setContent(QStringLiteral("10.9.9.9")) == Data::Tree::DataPointError::None);
        // The address written by hand just above serves as a marker: it differs from what the
        // service reported and stays only if the client writes nothing.
        QVERIFY(control(QStringLiteral("EmitServicesChanged"),
            { QVariant::fromValue(ObjectPropertiesArray { { QDBusObjectPath(eth0Path), {} } }),
                QVariant::fromValue(QList<QDBusObjectPath>()) }));
        TestSupport::EventLoopWait::runFor(100);
        QCOMPARE(address0->content(), std::optional<QString>(QStringLiteral("10.9.9.9")));
        // With its full dictionary: the properties are handed again.
        QVERIFY(control(QStringLiteral("EmitServicesChanged"),
            { QVariant::fromValue(ObjectPropertiesArray { service(eth0Path, eth0Mac, QStringLiteral("eth0"),
                  { { ConnmanService::IPv4,
                      QVariant::fromValue(Properties { { ConnmanService::Address, QStringLiteral("10.0.0.6") },
                          { ConnmanService::Netmask, QStringLiteral("255.255.255.0") } }) } }) }),
                QVariant::fromValue(QList<QDBusObjectPath>()) }));
        QVERIFY(TestSupport::EventLoopWait::runUntil(
            [&]() { return address0->content() == QStringLiteral("10.0.0.6"); }, waitMs));

        // A state outside connman's list counts as idle, with a warning.
        QVERIFY(control(QStringLiteral("EmitServicePropertyChanged"),
            { QVariant::fromValue(QDBusObjectPath(eth0Path)), ConnmanService::State,
                QVariant::fromValue(QDBusVariant(QStringLiteral("waiting"))) }));
        QVERIFY(TestSupport::EventLoopWait::runUntil(
            [&]() { return state0->content() == int(Data::Enum::NetworkErrorState::Idle); }, waitMs));
        QVERIFY(log.contains(QStringLiteral("has invalid state: \"waiting\"")));

        // Removed: the client goes and the settings in force are cleared.
        QSignalSpy disconnected(m_manager.get(), &ConnmanManager::serviceDisconnected);
        // The first argument lists the changed services, here none, and the second the paths of
        // those that are gone. The spy has to be in place before this, or the signal could be
        // missed.
        QVERIFY(control(QStringLiteral("EmitServicesChanged"),
            { QVariant::fromValue(ObjectPropertiesArray()),
                QVariant::fromValue(QList<QDBusObjectPath> { QDBusObjectPath(eth0Path) }) }));
        QVERIFY(disconnected.wait(waitMs));
        // Checked without another wait, so the values must be cleared by the time the event loop
        // returns from the signal.
        QCOMPARE(address0->content(), std::nullopt);
    }

    // The dictionaries and the name-server list sent for the operator's settings.
    void configuration_data()
    {
        QTest::addColumn<int>("eth");
        QTest::addColumn<bool>("startupDone");
        // The keys are the short names that applySetting() understands. Parameters not named keep
        // the value the tree gives them.
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");
        // The D-Bus signatures of the arguments; rows that do not check them leave an invalid
        // variant here.
        QTest::addColumn<QVariant>("types");

        const QString ip4 = ConnmanService::IPv4Config;
        const QString ip6 = ConnmanService::IPv6Config;
        const QString ns = ConnmanService::NameserversConfig;
        // The base of most rows, which then change one or two of its keys so that only the effect
        // of these shows.
        const QVariantMap manual192 { { QStringLiteral("ip4Mode"), int(Data::Enum::Ip4ConfigMode::Manual) },
            { QStringLiteral("ip4Address"), QStringLiteral("192.168.1.10") }, { QStringLiteral("ip4Prefix"), 24 },
            { QStringLiteral("ip4Gateway"), QStringLiteral("192.168.1.1") } };
        // What connman is to receive for the base: the prefix length 24 has become a netmask of 24
        // one bits, three full bytes and a zero.
        const QVariantMap manual192Sent { { QStringLiteral("Method"), QStringLiteral("manual") },
            { QStringLiteral("Address"), QStringLiteral("192.168.1.10") },
            { QStringLiteral("Netmask"), QStringLiteral("255.255.255.0") },
            { QStringLiteral("Gateway"), QStringLiteral("192.168.1.1") } };
        // Takes the map by value and returns the changed copy, so calls can be nested and the
        // shared base stays as it is.
        auto with = [](QVariantMap map, const QString &key, const QVariant &value) {
            map.insert(key, value);
            return map;
        };

        // The mode set here is ignored: until commissioning is done, Eth 0 gets a fixed link-local
        // address with a 16-bit netmask. The dictionary has no Gateway entry at all, not an empty
        // one.
        QTest::newRow("Eth 0 before commissioning, Automatic")
            << 0 << false << QVariantMap { { QStringLiteral("ip4Mode"), int(Data::Enum::Ip4ConfigMode::Automatic) } }
            << ip4
            << QVariant(QVariantMap { { QStringLiteral("Method"), QStringLiteral("manual") },
                   { QStringLiteral("Address"), QStringLiteral("169.254.1.1") },
                   { QStringLiteral("Netmask"), QStringLiteral("255.255.0.0") } })
            << QVariant(QVariantList { QStringLiteral("s"),
                   QVariantMap { { QStringLiteral("Method"), QStringLiteral("s") },
                       { QStringLiteral("Address"), QStringLiteral("s") },
                       { QStringLiteral("Netmask"), QStringLiteral("s") } } });
        // With these modes the IPv4 server would be sent once commissioned, so the empty list
        // comes from the missing commissioning alone. An empty list must still go out as an array
        // of strings, signature "as", although no element shows its type.
        QTest::newRow("Eth 0 before commissioning: no name servers")
            << 0 << false
            << with(with(manual192, QStringLiteral("ip6Mode"), int(Data::Enum::Ip6ConfigMode::Off)),
                   QStringLiteral("ip4Ns0"), QStringLiteral("9.9.9.9"))
            << ns << QVariant(QVariantList()) << QVariant(QVariantList { QStringLiteral("s"), QStringLiteral("as") });
        // The fixed address is a matter of Eth 0 only; Eth 1 gets the operator's settings even
        // before commissioning.
        QTest::newRow("Eth 1 before commissioning")
            << 1 << false << manual192 << ip4 << QVariant(manual192Sent) << QVariant();
        QTest::newRow("manual /24") << 0 << true << manual192 << ip4 << QVariant(manual192Sent) << QVariant();
        // No IPv4 netmask has 40 bits, so an empty one is sent. Address and gateway are not
        // affected.
        QTest::newRow("prefix 40") << 0 << true << with(manual192, QStringLiteral("ip4Prefix"), 40) << ip4
                                   << QVariant(with(manual192Sent, QStringLiteral("Netmask"), QString())) << QVariant();
        // The last byte, 256, is one too high. Address and netmask are both sent empty, while the
        // gateway, which can be read, is kept.
        QTest::newRow("unparsable address")
            << 0 << true << with(manual192, QStringLiteral("ip4Address"), QStringLiteral("192.168.1.256")) << ip4
            << QVariant(with(with(manual192Sent, QStringLiteral("Address"), QString()), QStringLiteral("Netmask"),
                   QString()))
            << QVariant();
        // Shortened text would reach connman as another address (192.168.0.1).
        QTest::newRow("shortened address")
            << 0 << true
            << with(with(manual192, QStringLiteral("ip4Address"), QStringLiteral("192.168.1")),
                   QStringLiteral("ip4Gateway"), QStringLiteral("0x0a.1"))
            << ip4
            << QVariant(QVariantMap { { QStringLiteral("Method"), QStringLiteral("manual") },
                   { QStringLiteral("Address"), QString() }, { QStringLiteral("Netmask"), QString() },
                   { QStringLiteral("Gateway"), QString() } })
            << QVariant();
        // IPv4 written as IPv6 would reach connman's IPv4 settings with an IPv6 netmask.
        QTest::newRow("IPv4-mapped IPv6 address")
            << 0 << true
            << with(with(manual192, QStringLiteral("ip4Address"), QStringLiteral("::ffff:192.168.1.2")),
                   QStringLiteral("ip4Gateway"), QStringLiteral("::ffff:192.168.1.1"))
            << ip4
            << QVariant(QVariantMap { { QStringLiteral("Method"), QStringLiteral("manual") },
                   { QStringLiteral("Address"), QString() }, { QStringLiteral("Netmask"), QString() },
                   { QStringLiteral("Gateway"), QString() } })
            << QVariant();
        QTest::newRow("empty addresses stay empty")
            << 0 << true
            << with(with(manual192, QStringLiteral("ip4Address"), QString()), QStringLiteral("ip4Gateway"), QString())
            << ip4
            << QVariant(QVariantMap { { QStringLiteral("Method"), QStringLiteral("manual") },
                   { QStringLiteral("Address"), QString() }, { QStringLiteral("Netmask"), QString() },
                   { QStringLiteral("Gateway"), QString() } })
            << QVariant();
        // The address is set in its full form and sent in the short one. IPv6 uses a prefix length
        // instead of a netmask, and it must go as a D-Bus byte, signature "y". The gateway that
        // was not set is sent as an empty text.
        QTest::newRow("IPv6 manual")
            << 0 << true
            << QVariantMap { { QStringLiteral("ip6Mode"), int(Data::Enum::Ip6ConfigMode::Manual) },
                   { QStringLiteral("ip6Address"), QStringLiteral("2001:0db8:0000:0000:0000:0000:0000:0001") },
                   { QStringLiteral("ip6Prefix"), 64 } }
            << ip6
            << QVariant(QVariantMap { { QStringLiteral("Method"), QStringLiteral("manual") },
                   { QStringLiteral("Address"), QStringLiteral("2001:db8::1") }, { QStringLiteral("PrefixLength"), 64 },
                   { QStringLiteral("Gateway"), QString() } })
            << QVariant(QVariantList { QStringLiteral("s"),
                   QVariantMap { { QStringLiteral("Method"), QStringLiteral("s") },
                       { QStringLiteral("Address"), QStringLiteral("s") },
                       { QStringLiteral("PrefixLength"), QStringLiteral("y") },
                       { QStringLiteral("Gateway"), QStringLiteral("s") } } });
        // Only the method is sent. It is called "auto" for IPv6, whereas changes() expects "dhcp"
        // for IPv4.
        QTest::newRow("IPv6 automatic")
            << 0 << true << QVariantMap { { QStringLiteral("ip6Mode"), int(Data::Enum::Ip6ConfigMode::Automatic) } }
            << ip6 << QVariant(QVariantMap { { QStringLiteral("Method"), QStringLiteral("auto") } }) << QVariant();

        // The manual name servers by the two modes, once commissioned.
        const QVariantMap servers { { QStringLiteral("ip4Ns0"), QStringLiteral("9.9.9.9") },
            { QStringLiteral("ip4Ns1"), QStringLiteral("1.1.1.1") },
            { QStringLiteral("ip6Ns0"), QStringLiteral("2001:0db8:0000:0000:0000:0000:0000:0053") },
            { QStringLiteral("ip6Ns1"), QStringLiteral("2001:0db8:0000:0000:0000:0000:0000:0054") } };
        const int off4 = Data::Enum::Ip4ConfigMode::Off, auto4 = Data::Enum::Ip4ConfigMode::Automatic,
                  manual4 = Data::Enum::Ip4ConfigMode::Manual;
        const int off6 = Data::Enum::Ip6ConfigMode::Off, auto6 = Data::Enum::Ip6ConfigMode::Automatic,
                  manual6 = Data::Enum::Ip6ConfigMode::Manual;
        const QStringList four { QStringLiteral("9.9.9.9"), QStringLiteral("1.1.1.1") };
        // The servers are set in full form but expected in short form, like the IPv6 address
        // above.
        const QStringList six { QStringLiteral("2001:db8::53"), QStringLiteral("2001:db8::54") };
        // Manual sends the servers of its family, with IPv4 ahead of IPv6, and Off leaves out its
        // own family only. Automatic in either family empties the whole list, including the manual
        // servers of the other: Manual with Off sends two servers, Manual with Automatic none.
        const struct
        {
            const char *name;
            int ip4Mode, ip6Mode;
            QStringList sent;
        } modes[] = { { "name servers Manual, Manual", manual4, manual6, four + six },
            { "name servers Manual, Off", manual4, off6, four }, { "name servers Off, Manual", off4, manual6, six },
            { "name servers Manual, Automatic", manual4, auto6, {} },
            { "name servers Automatic, Manual", auto4, manual6, {} }, { "name servers Off, Off", off4, off6, {} } };
        for (const auto &row : modes) {
            // Each row starts with all four servers set, so the modes alone decide which of them
            // are sent.
            QVariantMap settings = servers;
            settings.insert(QStringLiteral("ip4Mode"), row.ip4Mode);
            settings.insert(QStringLiteral("ip6Mode"), row.ip6Mode);
            // The fake's record holds a list of variants, so the expected strings are turned into
            // such a list before they are compared.
            QTest::newRow(row.name) << 0 << true << settings << ns << QVariant(QVariant(row.sent).toList())
                                    << QVariant();
        }
    }

    void configuration()
    {
        QFETCH(int, eth);
        QFETCH(bool, startupDone);
        QFETCH(QVariantMap, settings);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        QFETCH(QVariant, types);

        // Everything is set before the manager starts, so the test sees what is sent when a
        // service is first attached, not the reaction to a change.
        QCOMPARE(point<Data::Tree::BoolParam>(Paths::system(), ParamClass::StartupDone)->setContent(startupDone),
            Data::Tree::DataPointError::None);
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            QVERIFY2(applySetting(eth, it.key(), it.value()), qPrintable(it.key()));
        const QString path = eth == 0 ? eth0Path : eth1Path;
        QVERIFY(setServices({ service(path, eth == 0 ? eth0Mac : eth1Mac, QStringLiteral("eth%1").arg(eth)) }));
        startManager();

        // The property may be sent more than once; the wait ends with the first call, and the
        // newest one recorded by then is compared.
        QVERIFY(waitForSent(path, property));
        const QVariantMap call = lastSent(path, property);
        QCOMPARE(call.value(QStringLiteral("args")).toList().value(1), expected);
        if (types.isValid())
            QCOMPARE(call.value(QStringLiteral("types")), types);
    }

    // A change sends its whole family, after the name servers; commissioning moves Eth 0 from its
    // link-local address to its own settings.
    void changes()
    {
        const auto startupDone = point<Data::Tree::BoolParam>(Paths::system(), ParamClass::StartupDone);
        QCOMPARE(startupDone->setContent(false), Data::Tree::DataPointError::None);
        QVERIFY(setServices({ service(eth0Path, eth0Mac, QStringLiteral("eth0")) }));
        startManager();
        // The configuration sent at the start must be out before the record is cleared, or a late
        // call could pass for an effect of the change below.
        QVERIFY(waitForSent(eth0Path, ConnmanService::IPv6Config));

        QVERIFY(m_fake->clearCalls());
        QCOMPARE(startupDone->setContent(true), Data::Tree::DataPointError::None);
        QVERIFY(waitForSent(eth0Path, ConnmanService::IPv4Config));
        // The test sets no mode, so this is what the tree's own default gives. The dictionary
        // holds nothing but the method, so the link-local address is gone from it.
        QCOMPARE(lastSent(eth0Path, ConnmanService::IPv4Config).value(QStringLiteral("args")).toList().value(1),
            QVariant(QVariantMap { { QStringLiteral("Method"), QStringLiteral("dhcp") } }));

        QVERIFY(m_fake->clearCalls());
        // With an automatic mode the gateway is not part of the dictionary, yet changing it still
        // sends the family again.
        QVERIFY(applySetting(0, QStringLiteral("ip4Gateway"), QStringLiteral("192.168.1.1")));
        QVERIFY(waitForSent(eth0Path, ConnmanService::IPv4Config));
        QStringList sent;
        for (const QVariant &call : setProperties(eth0Path))
            sent << call.toMap().value(QStringLiteral("args")).toList().value(0).toString();
        // The complete record since clearing: the name servers first, then IPv4. IPv6 is not sent,
        // as nothing in that family changed.
        QCOMPARE(sent, (QStringList { ConnmanService::NameserversConfig, ConnmanService::IPv4Config }));
        QCOMPARE(lastSent(eth0Path, ConnmanService::IPv4Config).value(QStringLiteral("args")).toList().value(1),
            QVariant(QVariantMap { { QStringLiteral("Method"), QStringLiteral("dhcp") } }));
    }

    // A parameter without value: a mode sends no dictionary of its family, a prefix length no
    // IPv6 "PrefixLength" (and the IPv4 netmask stays empty).
    void valuesMissing()
    {
        // Replaces the tree made in init(). This is possible only because no manager has been
        // started on the old one. The loosened limits have to be applied again, since the new tree
        // gets its own setup function.
        m_tree = std::make_unique<TestSupport::UnitTree>([](const TestSupport::DataTreeFixture &fixture) {
            looseLimits(fixture);
            fixture.exec(QStringLiteral("UPDATE param_enum_classes SET param_enum_classes_default = NULL "
                                        "WHERE param_classes_id = 317;\n"
                                        "UPDATE param_int64_classes SET param_int64_classes_default = NULL "
                                        "WHERE param_classes_id = 307;\n"));
        });
        QVERIFY(m_tree->isValid());
        QCOMPARE(point<Data::Tree::BoolParam>(Paths::system(), ParamClass::StartupDone)->setContent(true),
            Data::Tree::DataPointError::None);
        // The IPv6 family gets a mode and an address but no prefix length, so that only this one
        // entry is missing from its dictionary.
        QVERIFY(applySetting(0, QStringLiteral("ip6Mode"), int(Data::Enum::Ip6ConfigMode::Manual)));
        QVERIFY(applySetting(0, QStringLiteral("ip6Address"), QStringLiteral("2001:db8::1")));
        QVERIFY(setServices({ service(eth0Path, eth0Mac, QStringLiteral("eth0")) }));
        startManager();

        QVERIFY(waitForSent(eth0Path, ConnmanService::IPv6Config));
        // The comparison covers the whole dictionary: a "PrefixLength" of 0 in place of the
        // missing entry would fail it.
        QCOMPARE(lastSent(eth0Path, ConnmanService::IPv6Config).value(QStringLiteral("args")).toList().value(1),
            QVariant(QVariantMap { { QStringLiteral("Method"), QStringLiteral("manual") },
                { QStringLiteral("Address"), QStringLiteral("2001:db8::1") },
                { QStringLiteral("Gateway"), QString() } }));
        // An empty map means that no such call was recorded. The IPv4 family stays unsent, but
        // this does not hold back the name servers or the IPv6 family.
        QVERIFY(lastSent(eth0Path, ConnmanService::IPv4Config).isEmpty());
        QVERIFY(!lastSent(eth0Path, ConnmanService::NameserversConfig).isEmpty());
    }

    // A refused setting is reported and not sent again; the parameters keep the operator's values.
    void failedSetProperty()
    {
        QVERIFY(setServices({ service(eth0Path, eth0Mac, QStringLiteral("eth0")) }));
        startManager();
        QVERIFY(waitForSent(eth0Path, ConnmanService::IPv6Config));
        // Opened once the start is over, so the one critical message counted below belongs to the
        // refused call.
        TestSupport::LogCapture log;
        QVERIFY(m_fake->clearCalls());
        // Only the next SetProperty call is refused. By the order seen in changes(), that is the
        // name-server list, which goes out ahead of the family that changed.
        QVERIFY(control(QStringLiteral("FailNext"), { QStringLiteral("SetProperty") }));
        QVERIFY(applySetting(0, QStringLiteral("ip6Mode"), int(Data::Enum::Ip6ConfigMode::Off)));
        QVERIFY(TestSupport::EventLoopWait::runUntil(
            [&]() { return log.contains(QStringLiteral("Failed to set property: \"tavo.test.Error.Injected\"")); },
            waitMs));
        // Leaves time for a repeated call to show up, if there were one.
        TestSupport::EventLoopWait::runFor(100);
        // The refused call and the one after it: the refusal does not stop the rest of the change,
        // and a third call would be a retry.
        QCOMPARE(setProperties(eth0Path).size(), 2);
        QCOMPARE(log.messages(QtCriticalMsg).size(), 1);
        QCOMPARE(point<Data::Tree::EnumParam>(Paths::systemNetworkEthIp6(0), ParamClass::Ip6ConfigMode)->content(),
            std::optional<int>(Data::Enum::Ip6ConfigMode::Off));
    }

    // The settings in force as connman reports them.
    void reports_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        // The keys are the short names that currentValue() understands. An invalid variant demands
        // that the point has no value; a name left out is not checked.
        QTest::addColumn<QVariantMap>("expected");
        QTest::addColumn<QString>("warning");

        // The prefix length is not reported but derived from the mask, whose 24 leading one bits
        // give 24. The name server still has its value from before, as an IPv4 report does not
        // touch it.
        QTest::newRow("IPv4 /24") << ConnmanService::IPv4
                                  << QVariant::fromValue(
                                         Properties { { ConnmanService::Address, QStringLiteral("10.0.0.5") },
                                             { ConnmanService::Netmask, QStringLiteral("255.255.255.0") },
                                             { ConnmanService::Gateway, QStringLiteral("10.0.0.1") } })
                                  << QVariantMap { { QStringLiteral("ip4Address"), QStringLiteral("10.0.0.5") },
                                         { QStringLiteral("ip4Netmask"), QStringLiteral("255.255.255.0") },
                                         { QStringLiteral("ip4Prefix"), 24 },
                                         { QStringLiteral("ip4Gateway"), QStringLiteral("10.0.0.1") },
                                         { QStringLiteral("ip4Ns0"), QStringLiteral("192.168.0.53") } }
                                  << QString();
        // The mask has zero bits between its one bits, so no prefix length describes it and -1 is
        // stored, while the mask itself is kept as reported. The report has no gateway, and the
        // earlier one stays.
        QTest::newRow("IPv4 with a mask that is not contiguous")
            << ConnmanService::IPv4
            << QVariant::fromValue(Properties { { ConnmanService::Address, QStringLiteral("10.0.0.5") },
                   { ConnmanService::Netmask, QStringLiteral("255.0.255.0") } })
            << QVariantMap { { QStringLiteral("ip4Address"), QStringLiteral("10.0.0.5") },
                   { QStringLiteral("ip4Netmask"), QStringLiteral("255.0.255.0") }, { QStringLiteral("ip4Prefix"), -1 },
                   { QStringLiteral("ip4Gateway"), QStringLiteral("192.168.0.1") } }
            << QString();
        // An empty dictionary means more than one with missing entries: each value of the family
        // goes, including its name servers. Those of IPv6 stay.
        QTest::newRow("empty IPv4 clears the family")
            << ConnmanService::IPv4 << QVariant::fromValue(Properties())
            << QVariantMap { { QStringLiteral("ip4Address"), QVariant() }, { QStringLiteral("ip4Netmask"), QVariant() },
                   { QStringLiteral("ip4Prefix"), QVariant() }, { QStringLiteral("ip4Gateway"), QVariant() },
                   { QStringLiteral("ip4Ns0"), QVariant() },
                   { QStringLiteral("ip6Ns0"), QStringLiteral("2001:db8::53") } }
            << QString();
        // Here the derivation runs the other way: the length arrives as a byte, and 64 bits give a
        // mask of four full groups.
        QTest::newRow("IPv6") << ConnmanService::IPv6
                              << QVariant::fromValue(
                                     Properties { { ConnmanService::Address, QStringLiteral("2001:db8::5") },
                                         { ConnmanService::PrefixLength, QVariant::fromValue(uchar(64)) } })
                              << QVariantMap { { QStringLiteral("ip6Address"), QStringLiteral("2001:db8::5") },
                                     { QStringLiteral("ip6Netmask"), QStringLiteral("ffff:ffff:ffff:ffff::") },
                                     { QStringLiteral("ip6Prefix"), 64 } }
                              << QString();
        // Each family has two places. The third IPv4 server finds none and is dropped, and the
        // only IPv6 server replaces the earlier one and leaves the second place without a value.
        QTest::newRow("three IPv4 and one IPv6 name server")
            << ConnmanService::Nameservers
            << QVariant(QStringList { QStringLiteral("1.1.1.1"), QStringLiteral("8.8.8.8"), QStringLiteral("9.9.9.9"),
                   QStringLiteral("2001:db8::1") })
            << QVariantMap { { QStringLiteral("ip4Ns0"), QStringLiteral("1.1.1.1") },
                   { QStringLiteral("ip4Ns1"), QStringLiteral("8.8.8.8") },
                   { QStringLiteral("ip6Ns0"), QStringLiteral("2001:db8::1") },
                   { QStringLiteral("ip6Ns1"), QVariant() } }
            << QString();
        // The unreadable entry takes up no place, so the server after it lands in the first. The
        // list replaces both families, which is why the earlier IPv6 server is gone too.
        QTest::newRow("unreadable name server")
            << ConnmanService::Nameservers
            << QVariant(QStringList { QStringLiteral("ns.example"), QStringLiteral("8.8.8.8") })
            << QVariantMap { { QStringLiteral("ip4Ns0"), QStringLiteral("8.8.8.8") },
                   { QStringLiteral("ip4Ns1"), QVariant() }, { QStringLiteral("ip6Ns0"), QVariant() } }
            << QStringLiteral("Can not read nameserver: \"ns.example\"");
        QTest::newRow("empty name-server list")
            << ConnmanService::Nameservers << QVariant(QStringList())
            << QVariantMap { { QStringLiteral("ip4Ns0"), QVariant() }, { QStringLiteral("ip6Ns0"), QVariant() } }
            << QString();
    }

    void reports()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        QFETCH(QVariantMap, expected);
        QFETCH(QString, warning);

        // In force before the report.
        QVERIFY(setServices({ service(eth0Path, eth0Mac, QStringLiteral("eth0"),
            { { ConnmanService::IPv4,
                  QVariant::fromValue(Properties { { ConnmanService::Address, QStringLiteral("192.168.0.2") },
                      { ConnmanService::Netmask, QStringLiteral("255.255.255.0") },
                      { ConnmanService::Gateway, QStringLiteral("192.168.0.1") } }) },
                { ConnmanService::Nameservers,
                    QStringList { QStringLiteral("192.168.0.53"), QStringLiteral("2001:db8::53") } } }) }));
        startManager();
        // Opened after the start, so that the line waited for below comes from the report and not
        // from the properties handed over at the start.
        TestSupport::LogCapture log;
        QVERIFY(control(QStringLiteral("EmitServicePropertyChanged"),
            { QVariant::fromValue(QDBusObjectPath(eth0Path)), name, QVariant::fromValue(QDBusVariant(value)) }));
        TestSupport::EventLoopWait::runUntil([&]() { return log.contains(QStringLiteral("Property changed:")); },
            waitMs);

        // An invalid variant in a row matches the invalid one that currentValue() returns for a
        // point without a value.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(currentValue(it.key()) == it.value(),
                qPrintable(it.key() + QStringLiteral(": ") + currentValue(it.key()).toString()));
        if (!warning.isEmpty())
            QVERIFY(log.contains(warning));
    }

    // connman's clock: read once, blocking at most the time given; later times are taken in.
    void clock()
    {
        // Has to be set before the clock is made, as the clock reads the time in its constructor.
        QVERIFY(control(QStringLiteral("SetClockProperties"),
            { QVariant::fromValue(Properties { { QStringLiteral("Time"), QVariant::fromValue(quint64(1)) } }) }));
        ConnmanClock clock;
        // Available at once, without running the event loop: the constructor has waited for the
        // reply.
        QCOMPARE(clock.seconds(), quint64(1));
        QCOMPARE(clock.dateTime(), QDateTime(QDate(1970, 1, 1), QTime(0, 0, 1), Qt::UTC).toLocalTime());
        // QDateTime compares points in time, so a UTC value would pass the comparison above as
        // well. That the result is in local time needs its own check.
        QCOMPARE(clock.dateTime().timeSpec(), Qt::LocalTime);

        QSignalSpy changed(&clock, &ConnmanClock::secondsChanged);
        // The property name must match exactly: "time" in lower case and another property are both
        // to be ignored, although they carry a usable number.
        for (const char *other : { "time", "Timeservers" })
            QVERIFY(control(QStringLiteral("EmitClockPropertyChanged"),
                { QString::fromLatin1(other), QVariant::fromValue(QDBusVariant(QVariant::fromValue(quint64(5)))) }));
        QVERIFY(control(QStringLiteral("EmitClockPropertyChanged"),
            { QStringLiteral("Time"), QVariant::fromValue(QDBusVariant(QVariant::fromValue(quint64(1700000000)))) }));
        QVERIFY(changed.wait(waitMs));
        TestSupport::EventLoopWait::runFor(50);
        // The ignored signals were sent before the valid one and the loop has run on a little
        // since, so a size of 1 shows that neither of them was taken for a time.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).value<quint64>(), quint64(1700000000));
        QCOMPARE(clock.seconds(), quint64(1700000000));
        QCOMPARE(clock.dateTime().toSecsSinceEpoch(), qint64(1700000000));
    }

    void clockWithoutTime()
    {
        // The fake answers the next reading with an error. The clock then stands at 0 seconds, and
        // dateTime() is invalid instead of giving the start of 1970.
        QVERIFY(control(QStringLiteral("FailNext"), { QStringLiteral("GetProperties") }));
        TestSupport::LogCapture log;
        ConnmanClock failed;
        QCOMPARE(failed.seconds(), quint64(0));
        QVERIFY(!failed.dateTime().isValid());
        QCOMPARE(log.count(QStringLiteral("error reading Clock.GetProperties:")), 1);

        // Now the fake gives no answer at all, so only the clock's own limit of 300 ms can end the
        // constructor.
        QVERIFY(control(QStringLiteral("SetClockSilent"), { true }));
        QElapsedTimer timer;
        timer.start();
        ConnmanClock silent(300);
        const qint64 elapsed = timer.elapsed();
        // Taken back before the checks: a failing check leaves the test at once, and the fake is
        // shared with the tests that follow.
        QVERIFY(control(QStringLiteral("SetClockSilent"), { false }));
        // The lower bound leaves 50 ms for coarse timers. The upper bound is far above 300 ms for
        // slow machines, yet well below the default D-Bus timeout of 25 seconds.
        QVERIFY2(elapsed >= 250 && elapsed < 2000, qPrintable(QString::number(elapsed)));
        QCOMPARE(silent.seconds(), quint64(0));
        // The capture has run since the first clock, so this is one line for the error and one for
        // the missing answer.
        QCOMPARE(log.count(QStringLiteral("error reading Clock.GetProperties:")), 2);
    }

    // The printers' texts, with a dictionary inside a dictionary inside a property as received.
    void printers()
    {
        // The QDebug object is a temporary: it is gone at the end of its statement, and with that
        // the text is complete before it is returned.
        auto printed = [](auto value) {
            QString text;
            QDebug(&text) << value;
            return text;
        };
        QCOMPARE(printed(Properties()), QStringLiteral("Properties {\n} "));
        QCOMPARE(printed(ObjectPropertiesArray()), QStringLiteral("ObjectPropertiesArray {\n \n} "));
        QCOMPARE(printed(QDBusObjectPath(eth0Path)), QStringLiteral("ObjectPath { \"%1\" } ").arg(eth0Path));

        const Properties inner { { QStringLiteral("Address"), QStringLiteral("10.0.0.5") } };
        // Three levels: the property "IPv4" holds a dictionary whose entry "Nested" holds the
        // inner one.
        const Properties sent { { QStringLiteral("IPv4"),
            QVariant::fromValue(Properties { { QStringLiteral("Nested"), QVariant::fromValue(inner) } }) } };
        // The dictionary has to travel over the bus, because only then do the nested ones arrive
        // as QDBusArgument, still to be read, instead of as Properties.
        const QDBusMessage reply = m_fake->control(QStringLiteral("Echo"), { QVariant::fromValue(sent) });
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        const Properties received = toProperties(reply.arguments().value(0));
        const QString text = printed(received);
        // One for "IPv4" and one for "Nested". The outermost level has already been converted by
        // toProperties() and is printed without the mark.
        QCOMPARE(text.count(QStringLiteral(" >> demarshall >> Properties {\n")), 2);
        QVERIFY2(text.contains(QStringLiteral("\t\"Address\" = QVariant(QString, \"10.0.0.5\"),\n}")),
            qPrintable(text));
        // The three closing braces show that each level ends on its own line, the innermost first.
        QVERIFY2(text.endsWith(QStringLiteral(",\n},\n},\n} ")), qPrintable(text));
        // Read again, the same dictionary.
        QCOMPARE(toProperties(toProperties(received.value(QStringLiteral("IPv4"))).value(QStringLiteral("Nested"))),
            inner);
    }

    // Without connman the scan's values stand; the manager never retries.
    void connmanAbsent()
    {
        m_fake.reset();
        TestSupport::LogCapture log;
        // startManager() cannot be used, since it waits for a call recorded by the fake, which no
        // longer exists.
        m_manager = std::make_unique<ConnmanManager>(m_tree->node(Paths::systemNetwork()), []() { return unitHosts; });
        QVERIFY(TestSupport::EventLoopWait::runUntil(
            [&]() { return log.contains(QStringLiteral("Can not connect to connman.Manager")); }, waitMs));
        QCOMPARE(held(point<Data::Tree::StringProcessData>(Paths::systemNetworkEth(0), ParamClass::MacAddress)),
            QVariant(eth0Mac.toLower()));
        QCOMPARE(
            point<Data::Tree::EnumProcessData>(Paths::systemNetworkEth(1), ParamClass::NetworkErrorState)->content(),
            std::optional<int>(Data::Enum::NetworkErrorState::Idle));
        QCOMPARE(m_manager->state(), QString());
    }

private:
    // Returns false when the data tree refuses the value, so a row that breaks a limit fails in
    // the test's preparation and not later with a misleading comparison.
    bool applySetting(int eth, const QString &key, const QVariant &value) const;
    QVariant currentValue(const QString &key) const;
};

// Settings by short names: "ip4Mode", "ip4Address", "ip4Prefix", "ip4Gateway", "ip4Ns0", … and the
// same for ip6.
bool TestConnman::applySetting(int eth, const QString &key, const QVariant &value) const
{
    const bool isIp4 = key.startsWith(QLatin1String("ip4"));
    const auto family = isIp4 ? Paths::systemNetworkEthIp4(eth) : Paths::systemNetworkEthIp6(eth);
    // Drops the family, so "ip4Gateway" and "ip6Gateway" both become "Gateway" and share one
    // branch below.
    const QString what = key.mid(3);
    using namespace Data::Tree;
    if (what == QLatin1String("Mode"))
        return point<EnumParam>(family, isIp4 ? ParamClass::Ip4ConfigMode : ParamClass::Ip6ConfigMode)
                   ->setContent(value.toInt())
            == DataPointError::None;
    if (what == QLatin1String("Address"))
        return point<StringParam>(family, isIp4 ? ParamClass::Ip4Address : ParamClass::Ip6Address)
                   ->setContent(value.toString())
            == DataPointError::None;
    if (what == QLatin1String("Gateway"))
        return point<StringParam>(family, isIp4 ? ParamClass::Ip4Gateway : ParamClass::Ip6Gateway)
                   ->setContent(value.toString())
            == DataPointError::None;
    if (what == QLatin1String("Prefix"))
        return point<Int64Param>(family, isIp4 ? ParamClass::Ip4PrefixLength : ParamClass::Ip6PrefixLength)
                   ->setContent(value.toLongLong())
            == DataPointError::None;
    // Only the name servers are left here. The last character is their index: "ip4Ns1" has become
    // "Ns1" and gives 1.
    const auto path = isIp4 ? Paths::systemNetworkEthIp4Nameserver(eth, what.right(1).toInt())
                            : Paths::systemNetworkEthIp6Nameserver(eth, what.right(1).toInt());
    return point<StringParam>(path, isIp4 ? ParamClass::Ip4Nameserver : ParamClass::Ip6Nameserver)
               ->setContent(value.toString())
        == DataPointError::None;
}

// The settings in force on Eth 0 by short names: "ip4Address", "ip4Netmask", "ip4Prefix",
// "ip4Gateway", "ip4Ns0", "ip4Ns1" and the same for ip6; invalid for no value.
QVariant TestConnman::currentValue(const QString &key) const
{
    // Reads the process data that the client writes from connman's reports, not the operator's
    // parameters that applySetting() sets. The same short name therefore stands for different
    // points in the two methods.
    const bool isIp4 = key.startsWith(QLatin1String("ip4"));
    const auto family = isIp4 ? Paths::systemNetworkEthIp4(0) : Paths::systemNetworkEthIp6(0);
    const QString what = key.mid(3);
    using namespace Data::Tree;
    if (what == QLatin1String("Address"))
        return held(
            point<StringProcessData>(family, isIp4 ? ParamClass::Ip4AddressActual : ParamClass::Ip6AddressActual));
    if (what == QLatin1String("Netmask"))
        return held(point<StringProcessData>(family, isIp4 ? ParamClass::CurIp4Netmask : ParamClass::CurIp6Netmask));
    if (what == QLatin1String("Gateway"))
        return held(
            point<StringProcessData>(family, isIp4 ? ParamClass::Ip4GatewayActual : ParamClass::Ip6GatewayActual));
    if (what == QLatin1String("Prefix")) {
        const auto content = contentOf(
            point<Int64ProcessData>(family, isIp4 ? ParamClass::CurIp4PrefixLength : ParamClass::CurIp6PrefixLength));
        // The point holds a 64-bit number, while the rows give a plain int; the conversion makes
        // both variants the same type.
        return content ? QVariant(int(*content)) : QVariant();
    }
    const auto path = isIp4 ? Paths::systemNetworkEthIp4Nameserver(0, what.right(1).toInt())
                            : Paths::systemNetworkEthIp6Nameserver(0, what.right(1).toInt());
    return held(point<StringProcessData>(path, isIp4 ? ParamClass::CurIp4Nameserver : ParamClass::CurIp6Nameserver));
}

// Sets up a QCoreApplication without a GUI, whose event loop delivers the D-Bus signals and
// replies the tests wait for.
QTEST_GUILESS_MAIN(TestConnman)
#include "tst_connman.moc"
