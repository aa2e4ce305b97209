/*
 * Pins the content of the generated menu: total numbers of levels, pages and elements, the size of
 * chosen pages, and single entries at fixed positions. One log capture, tree and storage are built
 * in initTestCase and read by most tests, while tableSize walks the bare table and
 * secondStartAddsNothing works on a copy of the database. Entries are compared as text: describe
 * turns a stored element into a string, and pointText and menuText build the expected one. A
 * change to the menu table therefore shows up here as a changed number or string.
 */
#include "data/SqliteConnection.h"
#include "data/tree/NodeClass.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/node/NodeKey.h"
#include "data/tree/point/DataPoint.h"
#include "menu/models/tree/MenuElementStorage.h"
#include "menu/models/tree/MenuStorage.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <set>
#include <utility>

using namespace Data::Tree;
using Menu::Models::MenuElement;
using Menu::Models::MenuLevel;
using Menu::Models::MenuStorage;
using Menu::Models::MenuTreeEntry;
using Flag = MenuElement::ElementFlag;
using Flags = MenuElement::ElementFlags;
using Levels = MenuLevel::Levels;

namespace {

// An element as text, so that a failed comparison shows both sides: the child level of a
// sub-menu, or the class and node path of a data point; then the flags.
QString describe(const std::optional<MenuElement> &element)
{
    QString text;
    QDebug debug(&text);
    debug.nospace();
    // An absent element gets a text of its own, so a position beyond the page fails as a readable
    // mismatch.
    if (!element)
        return QStringLiteral("(none)");
    if (const auto level = element->menuLevel())
        debug << "menu " << int(*level);
    else if (const auto point = element->dataPoint())
        debug << point->paramClassId() << " at " << point->node().lock()->purePath();
    debug << " flags " << int(element->flags());
    return text;
}

// Has to produce the same wording as describe does for a data point, down to the spaces, since the
// two strings are compared as they are.
QString pointText(ParamClass::Id paramClass, const PurePath &path, Flags flags = {})
{
    QString text;
    QDebug(&text).nospace() << paramClass << " at " << path << " flags " << int(flags);
    return text;
}

// The counterpart for sub-menus, with the level and the flags as numbers, again in the format of
// describe.
QString menuText(Levels level, Flags flags = {})
{
    return QStringLiteral("menu %1 flags %2").arg(int(level)).arg(int(flags));
}

PurePath startOperation(int coil, int pump)
{
    // A copy on purpose: the start operation's key is appended to this local path and not to the
    // one Paths hands out.
    PurePath path = Paths::motorManagementFeaturesCirculationPumpMonitorForCoilForCirculationPump(coil, pump);
    path.append(NodeKey(NodeClass::Id::StartCirculationPumpOperation, 0));
    return path;
}

// The text is placed right after FROM, so it may carry a WHERE clause, as secondStartAddsNothing
// uses it. A failed query gives -1, which no real count can equal.
int rowCount(const Data::SqliteConnection &connection, const QString &table)
{
    QSqlQuery query(connection.database());
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) || !query.next())
        return -1;
    return query.value(0).toInt();
}

} // namespace

// Qt Test runs the slots in the order of their declaration, and buildLog depends on it: the log it
// reads is cleared later by secondStartAddsNothing.
class TestMenuTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Rules and log capture come before the storage, because buildLog checks lines that are
        // written while the storage is built.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.menu.models.MenuStorage.debug=true"));
        m_log = std::make_unique<TestSupport::LogCapture>();
        m_tree = std::make_unique<TestSupport::UnitTree>();
        QVERIFY(m_tree->isValid());
        // No table is passed, so the storage builds the complete default menu into this tree.
        m_menu = std::make_unique<MenuStorage>(m_tree->root(), nullptr);
    }

    void cleanupTestCase()
    {
        // The menu goes before the tree it was built on, and the log goes last, so that it
        // outlives both.
        m_menu.reset();
        m_tree.reset();
        m_log.reset();
    }

    // The table alone, before any database: the size of the tree the unit's largest plant needs.
    void tableSize()
    {
        // Three views of the same walk: levels named as parent or child, levels that have entries
        // of their own, and distinct pages as pairs of level and sub-index.
        std::set<Levels> named;
        std::set<Levels> withLists;
        std::set<std::pair<Levels, int>> lists;
        int menus = 0;
        int points = 0;
        forEachMenuTreeAppend(Menu::Models::menuTreeTable(), [&](const MenuTreeEntry &entry, int, int subidx, int) {
            named.insert(entry.level);
            withLists.insert(entry.level);
            lists.emplace(entry.level, subidx);
            // An entry with a path stands for a data point; without one it is a sub-menu and names
            // a child level.
            if (entry.path) {
                ++points;
            } else {
                ++menus;
                named.insert(entry.childLevel);
            }
        });
        // The 284 named levels include the 241 with lists, so 43 levels occur solely as the target
        // of a sub-menu.
        QCOMPARE(named.size(), std::size_t(284));
        QCOMPARE(withLists.size(), std::size_t(241));
        QCOMPARE(lists.size(), std::size_t(812));
        // 602 sub-menus and 6770 data points make 7372, the total that the built storage must
        // reach as well.
        QCOMPARE(menus + points, 7372);
        QCOMPARE(menus, 602);
        QCOMPARE(points, 6770);
        // These level numbers must not turn up in the table as parent or child; the number is
        // printed when one does.
        for (int never : { 0, 1, 42, 106, 107, 137, 141, 276 })
            QVERIFY2(!named.count(Levels(never)), qPrintable(QString::number(never)));
    }

    void buildLog()
    {
        // The same 241 levels and 7372 elements as in tableSize: each append of the table ended up
        // in the storage and none was dropped.
        QVERIFY(m_log->contains(QStringLiteral("Menu has 241 levels and 7372 elements")));
        QCOMPARE(m_log->count(QStringLiteral("Cannot create DataPoint with")), 0);
        QCOMPARE(m_log->count(QStringLiteral("Can not append")), 0);
        QCOMPARE(m_menu->elementCount(), 7372);
    }

    void pageSizes_data()
    {
        QTest::addColumn<Levels>("level");
        QTest::addColumn<int>("subidxCount");
        QTest::addColumn<int>("subidx");
        QTest::addColumn<int>("elementCount");
        QTest::newRow("Main") << Levels::Main << 1 << 0 << 15;
        // The columns are level, number of pages, the page looked at and its size: 24 pages, so
        // the last is 23, with 16 elements.
        QTest::newRow("ReadingsFan") << Levels::ReadingsFan << 24 << 23 << 16;
        QTest::newRow("ReadingsCoil") << Levels::ReadingsCoil << 5 << 4 << 20;
        QTest::newRow("ServiceNetworkIp4ForEth") << Levels::ServiceNetworkIp4ForEth << 2 << 1 << 8;
        QTest::newRow("StatusPages") << Levels::StatusPages << 1 << 0 << 100;
        QTest::newRow("ServicePages") << Levels::ServicePages << 1 << 0 << 100;
        // Pages of one level can differ in length: page 2 has 10 elements, page 4 of the same
        // level 8.
        QTest::newRow("uio type 1") << Levels::ReadingsForTxioUio1 << 5 << 2 << 10;
        QTest::newRow("uio type 2") << Levels::ReadingsForTxioUio1 << 5 << 4 << 8;
        QTest::newRow("FunctionsSpOffsetForCoil") << Levels::FunctionsSpOffsetForCoil << 5 << 4 << 9;
        QTest::newRow("pump 1 of a coil")
            << Levels::FunctionsCirculationPumpMonitorForCoilForCirculationPump1 << 5 << 3 << 10;
        // This row and the next ask for levels without a page. Both counts must then be 0, even
        // for SystemDate, which Main does link to.
        QTest::newRow("never named") << Levels::ReadingsConductivitySensor << 0 << 0 << 0;
        QTest::newRow("page of its own") << Levels::SystemDate << 0 << 0 << 0;
    }

    void pageSizes()
    {
        QFETCH(Levels, level);
        QFETCH(int, subidxCount);
        QFETCH(int, subidx);
        QFETCH(int, elementCount);
        QCOMPARE(m_menu->subidxCount(level), subidxCount);
        QCOMPARE(m_menu->elementCount(level, subidx), elementCount);
    }

    void entries_data()
    {
        QTest::addColumn<Levels>("level");
        QTest::addColumn<int>("subidx");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("expected");
        const Flags readOnly = Flag::ReadOnly;
        QTest::newRow("Main: Events") << Levels::Main << 0 << 4 << menuText(Levels::Events);
        QTest::newRow("Main: Language") << Levels::Main << 0 << 5
                                        << pointText(ParamClass::Language, Paths::locale(), Flag::HighSecurityLevel);
        QTest::newRow("Main: SystemDate")
            << Levels::Main << 0 << 6 << menuText(Levels::SystemDate, Flag::HighSecurityLevel);
        QTest::newRow("Main: SystemShutdown")
            << Levels::Main << 0 << 13 << menuText(Levels::SystemShutdown, Flag::ExpertMode);
        // Temperature and pressure alternate within each set point: positions 0 and 1 belong to
        // set point 0, positions 2 and 3 to set point 1.
        for (int position = 0; position < 4; ++position) {
            const int setpoint = position / 2;
            const auto paramClass = position % 2 ? ParamClass::PressSp : ParamClass::TempSp;
            QTest::addRow("Setpoints of coil 2, %d", position)
                << Levels::Setpoints << 2 << position
                << pointText(paramClass, Paths::motorManagementRegulationForCoilSetpoint(2, setpoint));
        }
        // The first and the last fan show both fan groups at positions 10 and 11, so these entries
        // do not depend on the fan's own number.
        for (int fan : { 0, 23 }) {
            for (int group : { 0, 1 }) {
                QTest::addRow("ReadingsFan %d, group %d", fan, group)
                    << Levels::ReadingsFan << fan << 10 + group
                    << pointText(ParamClass::OutputFanGroupCv, Paths::motorManagementRegulationForFanGroup(group));
            }
        }
        QTest::newRow("ServiceNetworkForEth 1: MacAddress")
            << Levels::ServiceNetworkForEth << 1 << 2 << pointText(ParamClass::MacAddress, Paths::systemNetworkEth(1));
        QTest::newRow("ServiceNetworkForEth 1: NetworkErrorState")
            << Levels::ServiceNetworkForEth << 1 << 3
            << pointText(ParamClass::NetworkErrorState, Paths::systemNetworkEth(1));
        // Section 0 has no meter node of its own in the menu: its three entries point to the main
        // meter and are read-only.
        const auto &mainMeter = Paths::heatExchangerPadWaterMeter();
        const ParamClass::Id meterClasses[]
            = { ParamClass::ImpulseSrc, ParamClass::PadWaterMeterImpulseRate, ParamClass::PadWaterMeterImpulseUnit };
        for (int position = 0; position < 3; ++position) {
            QTest::addRow("section 0 meter, %d", position)
                << Levels::HydroPadSplitWettingSectionWaterMeter << 0 << position
                << pointText(meterClasses[position], mainMeter, readOnly);
        }
        // From section 1 on the page is mixed: the impulse source is the section's own and carries
        // no flag, while the rate is still the main meter's and read-only.
        QTest::newRow("section 1 meter: its own impulse source")
            << Levels::HydroPadSplitWettingSectionWaterMeter << 1 << 0
            << pointText(ParamClass::ImpulseSrc,
                   Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSectionPadWaterMeter(1));
        QTest::newRow("section 1 meter: the main meter's rate")
            << Levels::HydroPadSplitWettingSectionWaterMeter << 1 << 1
            << pointText(ParamClass::PadWaterMeterImpulseRate, mainMeter, readOnly);
        // The same split for valves: section 0 shows the valve of the regulation, section 1 the
        // valve under its own node.
        QTest::newRow("section 0 valve") << Levels::ReadingsHydroPadSplitWettingSection << 0 << 2
                                         << pointText(ParamClass::PadWettingValveCv,
                                                Paths::hydroPadRegulationPadWettingValve());
        QTest::newRow("section 1 valve")
            << Levels::ReadingsHydroPadSplitWettingSection << 1 << 2
            << pointText(ParamClass::PadWettingValveCv,
                   Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSectionPadWettingValve(1));
        QTest::newRow("pump 1 of coil 3: start operation")
            << Levels::FunctionsCirculationPumpMonitorForCoilForCirculationPump1 << 3 << 0
            << menuText(Levels::FunctionsCirculationPumpMonitorForCoilForCirculationPump1StartOperation);
        QTest::newRow("pump 1 of coil 3: operation")
            << Levels::FunctionsCirculationPumpMonitorForCoilForCirculationPump1 << 3 << 1
            << pointText(ParamClass::CirculationPumpOperationActive,
                   Paths::motorManagementFeaturesCirculationPumpMonitorForCoilForCirculationPump(3, 1));
        // The page number is the coil and the pump is fixed by the level, so page 3 of the level
        // for pump 1 leads to coil 3, pump 1.
        QTest::newRow("start operation of coil 3, pump 1")
            << Levels::FunctionsCirculationPumpMonitorForCoilForCirculationPump1StartOperation << 3 << 2
            << pointText(ParamClass::SignalActive, startOperation(3, 1));
        const auto &spOffset = Paths::motorManagementFeaturesSpOffsetForCoil(4);
        // The page has nine entries: this row and the next two check both ends of the data points,
        // 0 and 7, and the sub-menu at 8.
        QTest::newRow("set-point offset of coil 4: first")
            << Levels::FunctionsSpOffsetForCoil << 4 << 0 << pointText(ParamClass::SpOffsetOn, spOffset);
        QTest::newRow("set-point offset of coil 4: eighth")
            << Levels::FunctionsSpOffsetForCoil << 4 << 7 << pointText(ParamClass::SpOffsetActive, spOffset);
        QTest::newRow("set-point offset of coil 4: last")
            << Levels::FunctionsSpOffsetForCoil << 4 << 8 << menuText(Levels::FunctionsLimitSpOffsetMaxForCoil);
        // Type-2 points follow the type-1 points on one level, so the page number is not the
        // point's index: page 3 shows point 0 and page 4 point 1.
        QTest::newRow("uio 3: type-2 point 0")
            << Levels::ReadingsForTxioUio1 << 3 << 1
            << pointText(ParamClass::AnalogSignalSrc, Paths::envDevicesTxio8ZpeUioUioType2(0, 0), readOnly);
        QTest::newRow("uio 4: type-2 point 1")
            << Levels::ReadingsForTxioUio1 << 4 << 7
            << pointText(ParamClass::AnalogSignalValue, Paths::envDevicesTxio8ZpeUioUioType2(0, 1), Flag::ExpertMode);
        // Both fan rows share the single subcooler page, at positions 2 and 3, instead of having a
        // page each.
        for (int row : { 0, 1 }) {
            QTest::addRow("subcooler fan row %d", row)
                << Levels::FunctionsSubcooler << 0 << 2 + row
                << pointText(ParamClass::BelongsToFanRow, Paths::motorManagementFeaturesSubcoolerForFanRow(row));
        }
        // The valve's node belongs to section 1, yet the entry is on page 0: the table's sub-index
        // decides here, not the index of the node.
        QTest::newRow("ManualModeHydroPad: section 1 valve on the single page")
            << Levels::ManualModeHydroPad << 0 << 2
            << pointText(ParamClass::PadManualWettingValveCv,
                   Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSectionPadWettingValve(1));
    }

    void entries()
    {
        QFETCH(Levels, level);
        QFETCH(int, subidx);
        QFETCH(int, position);
        QFETCH(QString, expected);
        const auto *storage = m_menu->elementStorageObject(level, subidx);
        // Stops the test when the page is missing, before the next line dereferences the pointer.
        QVERIFY(storage);
        QCOMPARE(describe(storage->elementAt(position)), expected);
    }

    void modbusPages_data()
    {
        QTest::addColumn<Levels>("level");
        // The flags are carried as an integer and turned back into Flags when the expected text is
        // built.
        QTest::addColumn<int>("flags");
        QTest::newRow("StatusPages") << Levels::StatusPages << int(Flag::ReadOnly);
        QTest::newRow("ServicePages") << Levels::ServicePages << 0;
    }

    void modbusPages()
    {
        QFETCH(Levels, level);
        QFETCH(int, flags);
        const auto *storage = m_menu->elementStorageObject(level, 0);
        QVERIFY(storage);
        QCOMPARE(storage->size(), 100);
        for (int page = 0; page < 100; ++page) {
            // Position and Modbus page number must agree for all 100 entries, so an entry that is
            // missing, doubled or out of order is found.
            QCOMPARE(describe(storage->elementAt(page)),
                pointText(ParamClass::PageSrc, Paths::communicationModbusStandardModePage(page), Flags(QFlag(flags))));
        }
    }

    // A second start finds every menu node and parameter in place and adds no row.
    void secondStartAddsNothing()
    {
        QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("node-param.sqlite3"));
        // SQLite writes a compact copy of the open database into a new file, so the second start
        // works on what the first one stored and leaves the shared tree alone.
        m_tree->queryValue(QStringLiteral("VACUUM INTO '%1'").arg(copy));
        Data::SqliteConnection connection(copy);
        const int nodes = rowCount(connection, QStringLiteral("node_objects"));
        const int params = rowCount(connection, QStringLiteral("param_objects"));
        // Confirms that the copy already holds rows of the first start; without them the equal
        // counts at the end would prove nothing.
        QCOMPARE(rowCount(connection, QStringLiteral("node_objects WHERE node_classes_id = 207")), 10);
        QCOMPARE(rowCount(connection, QStringLiteral("node_objects WHERE node_classes_id = 109")), 100);
        {
            // The inner scope releases the second storage and its root before the rows are counted
            // again.
            const auto root = Node::createRoot(connection);
            QVERIFY(root);
            // Drops the messages of the first start, so the count of failed data points below
            // covers the second one alone.
            m_log->clear();
            MenuStorage again(root, nullptr);
            QCOMPARE(again.elementCount(), 7372);
            QCOMPARE(m_log->count(QStringLiteral("Cannot create DataPoint with")), 0);
        }
        // Equal totals before and after mean that the second build found its nodes and parameters
        // instead of inserting them again.
        QCOMPARE(rowCount(connection, QStringLiteral("node_objects")), nodes);
        QCOMPARE(rowCount(connection, QStringLiteral("param_objects")), params);
    }

private:
    // Members are destroyed in reverse order of declaration, menu first and log last, the same
    // order that cleanupTestCase follows.
    std::unique_ptr<TestSupport::LogCapture> m_log;
    std::unique_ptr<TestSupport::UnitTree> m_tree;
    std::unique_ptr<MenuStorage> m_menu;
};

QTEST_GUILESS_MAIN(TestMenuTree)
#include "tst_menutree.moc"
