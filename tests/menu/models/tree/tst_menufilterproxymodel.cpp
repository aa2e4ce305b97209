/*
 * Tests the proxy that decides which rows of a menu page are shown, by a visibility role, an
 * optional inversion and the expert mode. ProxyUnit works out the expected rows from the source
 * model itself, so the tests do not depend on fixed row numbers of the generated menu. Expert mode
 * and inversion take effect at once, whereas a new role waits for the next trigger.
 */
#include "MenuModelUnit.h"

#include "menu/models/tree/MenuElement.h"
#include "menu/models/tree/MenuElementStorage.h"
#include "support/LogCapture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Data::Tree;
using Menu::Models::MenuElement;
using Menu::Models::MenuFilterProxyModel;
using Menu::Models::MenuLevel;
using Menu::Models::MenuStorageModel;
using L = MenuLevel::Levels;
using Role = MenuStorageModel::Roles;
using TestSupport::MenuModelUnit;
using TestSupport::menuPosition;

namespace {

// The generated menu at the first page that has a visible expert entry and a hidden entry, so
// that every rule of the filter decides something.
struct ProxyUnit : MenuModelUnit
{
    ProxyUnit()
        : MenuModelUnit(Menu::Generated)
    {
        buildModels();
        // Walks the pages until one fits. Once found is set, no further page is selected, so the
        // model stays on the fitting page while the loops run out.
        for (const auto &level : menu->levelMap())
            for (const auto &page : level.second)
                if (!found && page.second && !page.second->isEmpty()) {
                    model->setMenuPosition(menuPosition(level.first, page.first));
                    // The hidden entry has to be a non-expert one, because an inverted filter
                    // outside expert mode would not show a hidden expert entry.
                    found = hasRow(true, true) && hasRow(false, false);
                }
        // Created only after the search, so it checks the proxy from the chosen page on; a breach
        // of the model rules then fails the running test. The unit's own members are destroyed
        // before those of its base, so the tester goes before the proxy.
        tester = std::make_unique<QAbstractItemModelTester>(proxy.get(),
            QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    bool isVisible(int row) const { return model->data(model->index(row), int(Role::IsVisibleRole)).toBool(); }
    bool isExpert(int row) const
    {
        return model->data(model->index(row), int(Role::ElementRole)).value<MenuElement>().isExpertMode();
    }
    bool hasRow(bool visible, bool expert) const
    {
        for (int row = 0; row < model->rowCount(); ++row)
            if (isVisible(row) == visible && isExpert(row) == expert)
                return true;
        return false;
    }
    // The source rows the proxy shows, and those the rules let through.
    QList<int> shown() const
    {
        QList<int> rows;
        // Proxy rows are renumbered from 0, so they are mapped back to source rows to be
        // comparable with expected().
        for (int row = 0; row < proxy->rowCount(); ++row)
            rows << proxy->mapToSource(proxy->index(row, 0)).row();
        return rows;
    }
    QList<int> expected(bool inverse) const
    {
        const bool expertMode = security->expertMode()->active();
        QList<int> rows;
        // The inversion flips the visibility test only. With inverse set, a visible row is out and
        // a hidden one in, but an expert row still needs expert mode in either case.
        for (int row = 0; row < model->rowCount(); ++row)
            if (isVisible(row) != inverse && (expertMode || !isExpert(row)))
                rows << row;
        return rows;
    }

    bool found = false;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace

class TestMenuFilterProxyModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MenuLevel::registerTypes("Tavo", 1, 0);
        MenuElement::registerTypes("Tavo", 1, 0);
        qRegisterMetaType<Role>();
    }

    void visibleEntriesAndExpertMode()
    {
        ProxyUnit unit;
        // Without a fitting page the comparisons below could pass while showing nothing.
        QVERIFY(unit.found);
        QCOMPARE(unit.proxy->menuFilterRole(), Role::IsVisibleRole);
        const QList<int> plain = unit.shown();
        QCOMPARE(plain, unit.expected(false));

        unit.security->expertMode()->setActive(true);
        QCOMPARE(unit.shown(), unit.expected(false));
        // Holds because the page has a visible expert entry; equal lists would mean that expert
        // mode does nothing.
        QVERIFY(unit.shown().size() > plain.size());
        unit.security->expertMode()->setActive(false);
        QCOMPARE(unit.shown(), plain);
    }

    void inversion()
    {
        ProxyUnit unit;
        // The message checked below is logged at a level that needs this rule. The empty rule
        // string at the end takes it back for later tests.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.menu.models.MenuFilterProxyModel.debug=true"));
        TestSupport::LogCapture log;
        QSignalSpy inverted(unit.proxy.get(), &MenuFilterProxyModel::filterInverseChanged);
        unit.proxy->setFilterInverse(true);
        QCOMPARE(unit.shown(), unit.expected(true));
        QVERIFY(log.contains("Set inverse = true and invalidating filter for menu position ="));
        unit.security->expertMode()->setActive(true);
        QCOMPARE(unit.shown(), unit.expected(true));

        log.clear();
        // Setting the same value again neither signals nor filters, which the empty log confirms.
        unit.proxy->setFilterInverse(true);
        QCOMPARE(inverted.count(), 1);
        QVERIFY(log.messages().isEmpty());
        QLoggingCategory::setFilterRules(QString());
    }

    void newRoleAppliesAtTheNextTrigger()
    {
        ProxyUnit unit;
        const QList<int> plain = unit.shown();
        QSignalSpy roles(unit.proxy.get(), &MenuFilterProxyModel::filterRoleChanged);
        // The second call changes nothing, so one signal is expected for two calls.
        unit.proxy->setMenuFilterRole(Role::IsValidRole);
        unit.proxy->setMenuFilterRole(Role::IsValidRole);
        QCOMPARE(roles.count(), 1);
        // The role is stored but the rows are not filtered again yet; setting a role alone leaves
        // the view as it was.
        QCOMPARE(unit.shown(), plain);
        // Emitted by hand as the trigger that makes the proxy apply the stored role.
        emit unit.model->menuChanged();
        QList<int> nonExpert;
        for (int row = 0; row < unit.model->rowCount(); ++row)
            if (!unit.isExpert(row))
                nonExpert << row;
        // The rows of this page count as valid, so the new role hides none and only the expert
        // rule remains.
        QCOMPARE(unit.shown(), nonExpert);
    }
};

QTEST_GUILESS_MAIN(TestMenuFilterProxyModel)
#include "tst_menufilterproxymodel.moc"
