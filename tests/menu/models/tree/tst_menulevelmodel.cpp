/*
 * Tests the list of pages that one level has, such as a page for each coil, together with the
 * proxy that hides pages whose device is not there. The source model keeps a row for each page,
 * and the proxy picks among them by counts, device type and serial numbers read from the tree.
 * LevelUnit adds the pages to an empty menu before it builds the model. Counts and serial numbers
 * act at once, while a new device type needs the filter to be invalidated.
 */
#include "MenuModelUnit.h"

#include "data/enum/DeviceType.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/StringProcessData.h"
#include "menu/models/tree/MenuFilterLevelModel.h"
#include "menu/models/tree/MenuLevelModel.h"
#include "support/LogCapture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Data::Tree;
using Menu::Models::MenuLevel;
using Menu::Models::MenuLevelModel;
using L = MenuLevel::Levels;
using TestSupport::MenuModelUnit;

namespace {

// The sub-indices the level list shows, in order.
QList<int> shown(const MenuLevelModel &model)
{
    // Reads through the proxy and not the model, so hidden pages are missing from the result.
    QList<int> subidx;
    const auto *proxy = model.proxyModel();
    for (int row = 0; row < proxy->rowCount(); ++row)
        subidx << proxy->index(row, 0).data(MenuLevelModel::SubidxRole).toInt();
    return subidx;
}

// A menu whose level holds pages for the given sub-indices.
struct LevelUnit : MenuModelUnit
{
    LevelUnit(L level, const QList<int> &subidx)
        : MenuModelUnit(Menu::Empty)
    {
        // The first argument is the level that gets the page and the last its sub-index. Events is
        // merely an entry to put on it.
        for (int page : subidx)
            menu->appendMenuLevel(level, L::Events, page);
        // Built after the pages, which therefore are its first rows; pages added later have to
        // arrive as inserted rows.
        model = std::make_unique<MenuLevelModel>(menu.get(), level, tree.root());
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
            QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    // Takes a QVariant so that a case can also pass an empty one for a device that has no type.
    void setDeviceType(const QVariant &type) const
    {
        tree.point<EnumProcessData>(Paths::system(), ParamClass::TavoDeviceType)->setVariantContent(type);
    }
    // The serial number an I/O module reports when it answers.
    void reportModule(int module, const QString &serialNumber = QStringLiteral("1-2-3-4-5")) const
    {
        tree.point<StringProcessData>(Paths::envDevicesTxio8(module), ParamClass::Txio8SerialNumber)
            ->setContent(serialNumber);
    }

    // Declared before the tester, so the tester is destroyed while the model it watches still
    // exists.
    std::unique_ptr<MenuLevelModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace

class TestMenuLevelModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MenuLevel::registerTypes("Tavo", 1, 0); }

    void coilsFollowTheCoilCount()
    {
        // More pages than coils on purpose. A page is shown while its sub-index is below the
        // count: with 2 coils pages 0 and 1 pass and 2, 3 and 4 are hidden.
        LevelUnit unit(L::ConfigCoil, { 0, 1, 2, 3, 4 });
        auto coils = unit.count(Paths::heatExchangerCoils(), ParamClass::CoilCount);
        coils->setContent(2);
        const auto *proxy = unit.model->proxyModel();
        // The count changes nothing in the source model; its five rows stay.
        QCOMPARE(unit.model->rowCount(), 5);
        QCOMPARE(shown(*unit.model), (QList<int> { 0, 1 }));
        coils->setContent(3);
        QCOMPARE(shown(*unit.model), (QList<int> { 0, 1, 2 }));
        // A change of the count filters anew within the same proxy, so a view may keep the
        // pointer.
        QCOMPARE(unit.model->proxyModel(), proxy);
        coils->setContent(0);
        QCOMPARE(shown(*unit.model), QList<int> {});

        // Hidden rows still answer.
        const QModelIndex last = unit.model->index(4);
        QCOMPARE(last.data(MenuLevelModel::LevelRole).value<L>(), L::ConfigCoil);
        // Names count from one, sub-indices from zero: sub-index 4 reads "Coil #5".
        QCOMPARE(last.data(MenuLevelModel::NameRole).toString(), QStringLiteral("Coil #5"));
        QVERIFY(!last.data(Qt::DisplayRole).isValid());
        // Sub-index 0 must come as a real value; a null would look like a level without sub-index.
        QVERIFY(!unit.model->index(0).data(MenuLevelModel::SubidxRole).isNull());
    }

    void devicesByType_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QVariant>("deviceType");
        QTest::addColumn<QList<int>>("expected");
        const QVariant none;
        const QVariant ec = int(Data::Enum::DeviceType::TavoEc);
        const QVariant rail = int(Data::Enum::DeviceType::TavoRail);
        // A missing type is treated like Ec, with two modules, while Rail has three. Ports are one
        // for Ec and two for Rail, and an unknown type such as 99 gets none. The test offers pages
        // 0 to 3, so the limit comes from the type and not from a lack of pages.
        QTest::newRow("modules, no type") << int(L::StatusTxio) << none << QList<int> { 0, 1 };
        QTest::newRow("modules, Ec") << int(L::StatusTxio) << ec << QList<int> { 0, 1 };
        QTest::newRow("modules, Rail") << int(L::StatusTxio) << rail << QList<int> { 0, 1, 2 };
        QTest::newRow("ports, Ec") << int(L::ServiceNetworkForEth) << ec << QList<int> { 0 };
        QTest::newRow("ports, Rail") << int(L::ServiceNetworkForEth) << rail << QList<int> { 0, 1 };
        QTest::newRow("ports, other") << int(L::StatusNetworkForEth) << QVariant(99) << QList<int> {};
    }
    void devicesByType()
    {
        QFETCH(int, level);
        QFETCH(QVariant, deviceType);
        QFETCH(QList<int>, expected);
        LevelUnit unit(L(level), { 0, 1, 2, 3 });
        // Every module reports a serial number first, so that the device type alone decides which
        // are listed.
        for (int module = 0; module < Paths::ioModuleCount; ++module)
            unit.reportModule(module);
        unit.setDeviceType(deviceType);
        // The device type is not watched: it applies when the list is filtered again.
        unit.model->proxyModel()->invalidate();
        QCOMPARE(shown(*unit.model), expected);
    }

    // Only the modules that answered are listed; without any, the level stays offered, for its
    // page says that none was found.
    void modulesListedOnceFound()
    {
        LevelUnit unit(L::StatusTxio, { 0, 1, 2 });
        unit.setDeviceType(int(Data::Enum::DeviceType::TavoEc));
        unit.model->proxyModel()->invalidate();
        QCOMPARE(shown(*unit.model), QList<int> {});
        // False although the list is empty: having found no module yet does not count as a level
        // without instances.
        QVERIFY(!unit.model->showsNoInstance());
        // Only the second module answers, and page 1 appears alone: the sub-index is the module's
        // number, not its place in the list.
        unit.reportModule(1);
        QCOMPARE(shown(*unit.model), QList<int> { 1 });
        // Beyond the two modules an EC unit carries.
        unit.reportModule(2);
        // Module 2 has answered as well but stays hidden by the type's limit. Module 0 comes
        // before 1 although it reported later, since the rows keep the order of the pages.
        unit.reportModule(0);
        QCOMPARE(shown(*unit.model), (QList<int> { 0, 1 }));
        // A module whose number reads empty again.
        unit.reportModule(0, QString());
        QCOMPARE(shown(*unit.model), QList<int> { 1 });
    }

    void sensorsFollowTheirCount()
    {
        LevelUnit unit(L::ReadingsTempSensor, { 0, 1, 2 });
        auto sensors = unit.count(Paths::envSensors(), ParamClass::TempSensorCount);
        sensors->setContent(3);
        QCOMPARE(shown(*unit.model), (QList<int> { 0, 1, 2 }));
        // Lowering the count hides the last page again without any call to the proxy.
        sensors->setContent(2);
        QCOMPARE(shown(*unit.model), (QList<int> { 0, 1 }));
    }

    void newPagesAppendRows()
    {
        LevelUnit unit(L::ReadingsForFanGroup, { 0, 1, 2 });
        // A list never asks the storage for the pages of a level without any.
        LevelUnit empty(L::ConfigEcFan, {});
        QCOMPARE(empty.model->rowCount(), 0);
        QVERIFY(!empty.model->index(0).isValid());

        QSignalSpy inserted(unit.model.get(), &MenuLevelModel::rowsInserted);
        // A page for another level must not add a row to this list.
        unit.menu->appendMenuLevel(L::Readings, L::Events);
        QCOMPARE(inserted.count(), 0);
        unit.menu->appendMenuLevel(L::ReadingsForFanGroup, L::Events, 7);
        QCOMPARE(inserted.count(), 1);
        // The new page becomes row 3, after rows 0 to 2. mid(1) skips the parent index, leaving
        // the first and last new row, both 3.
        QCOMPARE(inserted.at(0).mid(1), (QVariantList { 3, 3 }));
        // Row and sub-index are independent: row 3 holds sub-index 7, so neither can be derived
        // from the other.
        QCOMPARE(unit.model->index(3).data(MenuLevelModel::SubidxRole), QVariant(7));
    }
};

QTEST_GUILESS_MAIN(TestMenuLevelModel)
#include "tst_menulevelmodel.moc"
