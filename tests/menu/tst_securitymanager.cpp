/*
 * Exercises the security manager on a unit tree in memory: expert mode and password protection
 * both report through its one securityChanged signal, and the tests count how often it fires. Each
 * test builds its own Manager, so no password, level or signal count carries over to the next. The
 * protection level is written through the tree's data point, while the other actions call the
 * components directly. The last two tests cover the end of the manager's life and its use from QML
 * expressions.
 */
#include "data/tree/Paths.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "menu/SecurityManager.h"
#include "support/TempDatabase.h"
#include "support/UnitTree.h"

#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QTest>

using namespace Data::Tree;
using Level = Menu::PasswordProtectionCore::Level;

namespace {

// The manager on Server/System of the unit's tree, with a recovery code file of its own.
struct Manager
{
    // Members are destroyed in reverse order, so the tree and the folder outlive the manager.
    // destructionUnlocks needs the tree after the manager has gone.
    TestSupport::UnitTree tree;
    TestSupport::TempDatabase folder;
    std::unique_ptr<Menu::SecurityManager> manager;
    std::unique_ptr<QSignalSpy> changes;

    Manager()
    {
        QFile code(folder.path(QStringLiteral("code")));
        if (code.open(QIODevice::WriteOnly))
            code.write("1234\n");
        // Closing writes the buffered line to disk before the manager is given the path.
        code.close();
        code.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        manager
            = std::make_unique<Menu::SecurityManager>(tree.node(Paths::system()), tree.eventManager(), code.fileName());
        // Attached after construction, so signals emitted while the manager is built are not
        // counted.
        changes = std::make_unique<QSignalSpy>(manager.get(), &Menu::SecurityManager::securityChanged);
    }
    Menu::PasswordProtectionCore &protection() { return *manager->passwordProtection(); }
    // Looked up in the tree, not through the manager, so a write takes the same way as one from
    // elsewhere in the tree.
    std::shared_ptr<EnumParam> level() const
    {
        return tree.point<EnumParam>(Paths::systemPasswordProtection(), ParamClass::PasswordProtectionSecurityLevel);
    }
};

} // namespace

class TstSecurityManager : public QObject
{
    Q_OBJECT

private slots:
    void bindsThePasswordProtectionBelowSystem()
    {
        Manager unit;
        QCOMPARE(unit.manager->node(), unit.tree.node(Paths::system()));
        QCOMPARE(unit.protection().node(), unit.tree.node(Paths::systemPasswordProtection()));
        // 1234 is the line the fixture wrote to the recovery code file.
        QVERIFY(unit.protection().checkRecoveryPassword(1234));
        QVERIFY(!unit.manager->expertMode()->active());
    }

    // Four calls but two changes: repeating the current value emits nothing.
    void expertModeChanges()
    {
        Manager unit;
        auto *expert = unit.manager->expertMode();
        expert->setActive(true);
        expert->setActive(true);
        expert->setActive(false);
        expert->setActive(false);
        QCOMPARE(unit.changes->count(), 2);
    }

    void passwordProtectionChanges_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("changes");
        // The count is 2 because raising the level from None reports one change and the lock that
        // follows another.
        QTest::newRow("None to High locks too") << "High" << 2;
        QTest::newRow("High to Standard while unlocked") << "Standard" << 1;
        QTest::newRow("enable recovery") << "enable" << 1;
        // Unlike a repeated setActive in expert mode, this call signals although it leaves the
        // state as it was.
        QTest::newRow("disable recovery while disabled") << "disable" << 1;
        QTest::newRow("key release while unlocked") << "key" << 0;
        QTest::newRow("restore while unlocked") << "restore" << 0;
    }

    // Except in the High row, the level is first raised to High and the protection unlocked, so
    // the action starts from the state its row name gives.
    void passwordProtectionChanges()
    {
        QFETCH(QString, action);
        QFETCH(int, changes);
        Manager unit;
        auto &protection = unit.protection();
        QVERIFY(protection.setUnlockPassword(4711));
        if (action != QLatin1String("High")) {
            QCOMPARE(unit.level()->setContent(int(Level::High)), DataPointError::None);
            protection.unlockProtection();
        }
        // Drops the signals of the preparation; what is counted below comes from the action alone.
        unit.changes->clear();
        // A name without a branch of its own ends in restoreDefaultPassword, so a new action in
        // the table needs a branch here.
        if (action == QLatin1String("High"))
            QCOMPARE(unit.level()->setContent(int(Level::High)), DataPointError::None);
        else if (action == QLatin1String("Standard"))
            QCOMPARE(unit.level()->setContent(int(Level::Standard)), DataPointError::None);
        else if (action == QLatin1String("enable"))
            protection.enableRecovery();
        else if (action == QLatin1String("disable"))
            protection.disableRecovery();
        else if (action == QLatin1String("key"))
            protection.onUserInputChanged();
        else
            protection.restoreDefaultPassword();
        QCOMPARE(unit.changes->count(), changes);
    }

    // Destroyed with the server: the register map sees an unlocked unit.
    void destructionUnlocks()
    {
        Manager unit;
        QVERIFY(unit.protection().setUnlockPassword(4711));
        QCOMPARE(unit.level()->setContent(int(Level::High)), DataPointError::None);
        // Fetched while the manager exists and kept, so the same point can be read after the
        // reset.
        const auto active
            = unit.tree.point<BoolProcessData>(Paths::systemPasswordProtection(), ParamClass::PasswordProtectionActive);
        QCOMPARE(active->content(), std::optional<bool>(true));
        unit.manager.reset();
        QCOMPARE(active->content(), std::optional<bool>(false));
    }

    // The user interface reads both components through the manager.
    void readFromQml()
    {
        Manager unit;
        // Declared after the unit and so destroyed before it: the context property does not own
        // the manager and must not outlast it.
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("securityManager"), unit.manager.get());
        // An expression that fails yields an invalid QVariant, which makes the comparison fail
        // too.
        const auto read = [&](const char *expression) {
            QQmlExpression qml(engine.rootContext(), nullptr, QLatin1String(expression));
            return qml.evaluate();
        };
        QCOMPARE(read("securityManager.expertMode.active"), QVariant(false));
        unit.manager->expertMode()->setActive(true);
        // Comparing the length keeps the test independent of the time shown at that moment.
        QCOMPARE(read("securityManager.expertMode.remainingTime.length"), QVariant(5));
        // Has to be read before the next expression, which sets the password.
        QCOMPARE(read("securityManager.passwordProtection.passwordSet"), QVariant(false));
        QCOMPARE(read("securityManager.passwordProtection.setUnlockPassword(4711)"), QVariant(true));
        QCOMPARE(read("securityManager.passwordProtection.checkUnlockPassword(4711)"), QVariant(true));
        QCOMPARE(read("securityManager.passwordProtection.entryBlocked"), QVariant(false));
        QCOMPARE(read("securityManager.passwordProtection.protectionUnlocked"), QVariant(false));
    }
};

QTEST_GUILESS_MAIN(TstSecurityManager)
#include "tst_securitymanager.moc"
