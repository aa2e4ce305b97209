/*
 * Checks the tables that translate between the numeric keys a Modbus master uses and the paths of
 * tree nodes, in both directions. Each test gets its rows from the function of the same name
 * ending in _data, and most rows carry the address of a registry along with the expected key or
 * path. General rules run over the whole list of registries, while single rows pin chosen keys,
 * gaps and limits, so a shifted numbering is noticed. The registries are only read, so the tests
 * do not depend on their order.
 */
#include "data/tree/Paths.h"
#include "maps/next/SourceRegistry.h"

#include <QTest>

using namespace Data::Tree;
using namespace Net::Modbus::Next;

// Qt Test keeps the row values as QVariant, which needs these types declared as metatypes. The
// macro has to stand outside any namespace and ahead of the first addColumn() or QFETCH with the
// type.
Q_DECLARE_METATYPE(Data::Tree::PurePath)
Q_DECLARE_METATYPE(const Net::Modbus::Next::SourceRegistry *)

namespace {

struct NamedRegistry
{
    const char *name;
    // A function pointer, so filling the table below calls nothing; a registry is first asked for
    // when a test builds its rows.
    const SourceRegistry &(*registry)();
};

// The position in this list counts: sizes and lastKeys in
// everyRegistryHoldsEachKeyAndPathOnce_data() are matched to it by index.
const NamedRegistry allRegistries[] = {
    { "temp sensor", tempSensorRegistry },
    { "press sensor", pressSensorRegistry },
    { "humidity sensor", humiditySensorRegistry },
    { "conductivity sensor", conductivitySensorRegistry },
    { "temp setpoint", tempSpSignalRegistry },
    { "temp setpoint 2", tempSpSignalRegistry2 },
    { "press setpoint", pressSpSignalRegistry },
    { "fan control value", fanCvSignalRegistry },
    { "fan control value 2", fanCvSignalRegistry2 },
    { "temp setpoint offset", tempSpOffsetSignalRegistry },
    { "press setpoint offset", pressSpOffsetSignalRegistry },
    { "all sensors", allSensorRegistry },
    { "digital input", digitalInputSourceRegistry },
    { "digital input 2", digitalInputSourceRegistry2 },
    { "analog input", analogInputSourceRegistry },
    { "digital fan lock", digitalFanLockSourceRegistry },
    { "heat-recovery release", hrcReleaseSourceRegistry },
    { "heat-recovery request", hrcRequestSourceRegistry },
    { "digital signal", digitalSignalSourceRegistry },
    { "analog signal", analogSignalSourceRegistry },
    { "wet-bulb temperature", wetBulbTempSourceRegistry },
};

} // namespace

class TestSourceRegistry : public QObject
{
    Q_OBJECT

private slots:
    void everyRegistryHoldsEachKeyAndPathOnce_data();
    void everyRegistryHoldsEachKeyAndPathOnce();
    void keyToPath_data();
    void keyToPath();
    void pathToKey_data();
    void pathToKey();
    void twinsGiveTheSameKeys_data();
    void twinsGiveTheSameKeys();
};

void TestSourceRegistry::everyRegistryHoldsEachKeyAndPathOnce_data()
{
    QTest::addColumn<const SourceRegistry *>("registry");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("lastKey");
    // One number for each entry of allRegistries, in the same order. The loop is bounded by
    // allRegistries alone, so a registry added there needs its number at the same position in both
    // arrays.
    const int sizes[] = { 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 576, 8, 8, 8, 18, 13, 13, 30, 59, 2 };
    // The last key equals the size where the keys run without a gap. The analog signals are the
    // exception: 59 entries but last key 67, as the eight keys 38 to 45 are free.
    const int lastKeys[] = { 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 576, 8, 8, 8, 18, 13, 13, 30, 67, 2 };
    for (std::size_t i = 0; i < std::size(allRegistries); ++i) {
        // The row stores the address of the registry and is used after this function has returned,
        // so each registry function has to return a reference to an object that lives on.
        QTest::newRow(allRegistries[i].name) << &allRegistries[i].registry() << sizes[i] << lastKeys[i];
    }
}

// Key 0 stands for no selection; a path listed twice would make the reverse look-up ambiguous.
void TestSourceRegistry::everyRegistryHoldsEachKeyAndPathOnce()
{
    QFETCH(const SourceRegistry *, registry);
    QFETCH(int, size);
    QFETCH(int, lastKey);
    // Comes first because QCOMPARE returns on a mismatch: an empty registry never gets as far as
    // begin() and std::prev(end()), which need at least one entry.
    QCOMPARE(registry->size(), size);
    QCOMPARE(registry->begin()->first, 1);
    QCOMPARE(std::prev(registry->end())->first, lastKey);
    QVERIFY(!registry->path(0));
    for (const auto &[key, path] : *registry) {
        // Also finds duplicates: with one path under keys 3 and 7, key() can return only one of
        // them, and the comparison fails for the other entry.
        QCOMPARE(registry->key(path), std::optional<int>(key));
        // The default path is the filler for unlisted keys in keyToPath_data(), so it must not be
        // a real entry.
        QVERIFY(path != PurePath());
    }
}

void TestSourceRegistry::keyToPath_data()
{
    QTest::addColumn<const SourceRegistry *>("registry");
    QTest::addColumn<int>("key");
    // Tells whether the key has an entry. If not, the path column holds only an empty filler that
    // is not compared.
    QTest::addColumn<bool>("listed");
    QTest::addColumn<PurePath>("path");

    // Here the sensors come in blocks of 64 keys: pressure sensor 0 has 64 + 1 = 65, humidity
    // sensor 0 has 7 * 64 + 1 = 449, and conductivity sensor 63 has 9 * 64 = 576, the last key.
    QTest::newRow("all sensors: first press sensor")
        << &allSensorRegistry() << 65 << true << Paths::envSensorsPressSensor(0);
    QTest::newRow("all sensors: last conductivity sensor")
        << &allSensorRegistry() << 576 << true << Paths::envSensorsConductivitySensor(63);
    QTest::newRow("all sensors: first humidity sensor")
        << &allSensorRegistry() << 449 << true << Paths::envSensorsHumiditySensor(0);
    QTest::newRow("all sensors: beyond the last") << &allSensorRegistry() << 577 << false << PurePath();
    QTest::newRow("temp sensor: 64") << &tempSensorRegistry() << 64 << true << Paths::envSensorsTempSensor(63);
    // The same number that means the first pressure sensor among all sensors has no entry here: a
    // key has a meaning only together with its registry.
    QTest::newRow("temp sensor: 65") << &tempSensorRegistry() << 65 << false << PurePath();
    QTest::newRow("analog signal: last fan")
        << &analogSignalSourceRegistry() << 37 << true << Paths::motorManagementRegulationForFanFanCv(23);
    // The gap lies between the last fan at 37 and the first bypass valve at 46, inside the range
    // of valid keys. A test against the last key alone would therefore not refuse these numbers;
    // each needs a look-up that finds nothing.
    for (int key = 38; key <= 45; ++key) {
        QTest::addRow("analog signal: free %d", key) << &analogSignalSourceRegistry() << key << false << PurePath();
    }
    QTest::newRow("analog signal: first bypass valve")
        << &analogSignalSourceRegistry() << 46 << true << Paths::flowControlRegulationForBypassValveBypassValvePos(0);
    QTest::newRow("analog signal: split wetting section")
        << &analogSignalSourceRegistry() << 67 << true
        << Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSection1PadWettingValvePadWettingValveCv();
    QTest::newRow("analog signal: 68") << &analogSignalSourceRegistry() << 68 << false << PurePath();
    QTest::newRow("digital signal: purge warning") << &digitalSignalSourceRegistry() << 30 << true
                                                   << Paths::automaticPurgeFeaturesDiagnosisConductivityWarningActive();
    QTest::newRow("digital signal: first UIO")
        << &digitalSignalSourceRegistry() << 23 << true << Paths::envDevicesTxio8ZpeUioUioType1(0, 0);
    QTest::newRow("fan lock: first free-cooling lock")
        << &digitalFanLockSourceRegistry() << 14 << true
        << Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingFanLockActive(0);
    QTest::newRow("heat-recovery request: last coil")
        << &hrcRequestSourceRegistry() << 10 << true
        << Paths::flowControlRegulationHrcOperationForCoilHrcRequestHrcRequestActive(4);
    QTest::newRow("wet bulb") << &wetBulbTempSourceRegistry() << 2 << true << Paths::heatExchangerWetBulbTemp();
    QTest::newRow("wet bulb: 3") << &wetBulbTempSourceRegistry() << 3 << false << PurePath();
    // Keys are plain int values, so a negative one has to give a null pointer like any other
    // unlisted key.
    QTest::newRow("negative key") << &allSensorRegistry() << -1 << false << PurePath();
}

void TestSourceRegistry::keyToPath()
{
    QFETCH(const SourceRegistry *, registry);
    QFETCH(int, key);
    QFETCH(bool, listed);
    QFETCH(PurePath, path);
    const PurePath *found = registry->path(key);
    // Compared before the pointer is used: a listed key without an entry fails here, and an
    // unlisted key ends the test with no path to compare.
    QCOMPARE(found != nullptr, listed);
    if (found)
        QCOMPARE(*found, path);
}

void TestSourceRegistry::pathToKey_data()
{
    QTest::addColumn<const SourceRegistry *>("registry");
    QTest::addColumn<PurePath>("path");
    QTest::addColumn<int>("key");

    const PurePath firstUio = Paths::envDevicesTxio8ZpeUioUioType1(0, 0);
    const PurePath secondModuleUio = Paths::envDevicesTxio8ZpeUioUioType1(1, 0);
    // One input has a different key in each registry, here 6, 11, 23 and 58, so a key taken from
    // one must not be looked up in another.
    QTest::newRow("analog input: UIO 0") << &analogInputSourceRegistry() << firstUio << 6;
    QTest::newRow("heat-recovery release: UIO 0") << &hrcReleaseSourceRegistry() << firstUio << 11;
    QTest::newRow("digital signal: UIO 0") << &digitalSignalSourceRegistry() << firstUio << 23;
    QTest::newRow("analog signal: UIO 0") << &analogSignalSourceRegistry() << firstUio << 58;
    // Only the first module's input is listed in the rows above; the same input of the second
    // module must be missing from each registry.
    for (const NamedRegistry &named : allRegistries) {
        QTest::addRow("%s: UIO of the second module", named.name) << &named.registry() << secondModuleUio << 0;
    }
    QTest::newRow("temp sensor: a press sensor") << &tempSensorRegistry() << Paths::envSensorsPressSensor(0) << 0;
}

void TestSourceRegistry::pathToKey()
{
    QFETCH(const SourceRegistry *, registry);
    QFETCH(PurePath, path);
    QFETCH(int, key);
    // key() returns an empty optional for an unlisted path, which becomes 0 here. This cannot be
    // mistaken for an entry, since the keys start at 1.
    QCOMPARE(registry->key(path).value_or(0), key);
}

void TestSourceRegistry::twinsGiveTheSameKeys_data()
{
    QTest::addColumn<const SourceRegistry *>("registry");
    QTest::addColumn<const SourceRegistry *>("twin");
    QTest::newRow("digital input") << &digitalInputSourceRegistry() << &digitalInputSourceRegistry2();
    QTest::newRow("fan control value") << &fanCvSignalRegistry() << &fanCvSignalRegistry2();
    QTest::newRow("temp setpoint") << &tempSpSignalRegistry() << &tempSpSignalRegistry2();
}

// The twins are distinct objects with equal contents.
void TestSourceRegistry::twinsGiveTheSameKeys()
{
    QFETCH(const SourceRegistry *, registry);
    QFETCH(const SourceRegistry *, twin);
    // Compares the addresses, not the contents.
    QVERIFY(registry != twin);
    // Needed besides the loop, which looks up only the paths of the first registry: an extra entry
    // in the twin would go unnoticed without the equal size.
    QCOMPARE(twin->size(), registry->size());
    for (const auto &[key, path] : *registry)
        QCOMPARE(twin->key(path), std::optional<int>(key));
}

// Runs without any application object, which is enough for look-ups that need no event loop.
QTEST_APPLESS_MAIN(TestSourceRegistry)
#include "tst_sourceregistry.moc"
