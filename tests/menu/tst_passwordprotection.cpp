/*
 * Checks the password protection on a unit tree with its event log and a recovery code file in a
 * temporary folder. A test can call prepare() to store level and password, then calls start() to
 * build the core, and acts through the core or writes to the data points, which the core follows.
 * Results are read from the core's getters, the data points, the ordered signal list and the event
 * log. Timers are restarted with short intervals or their handlers called by name, so nothing
 * waits for 15 minutes. Tests that start a second core destroy the first and load the tree again
 * in between, to see what was stored.
 */
#include "data/evt/EventClass.h"
#include "data/tree/Paths.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "menu/PasswordProtectionCore.h"
#include "support/LogCapture.h"
#include "support/SqlRows.h"
#include "support/TempDatabase.h"
#include "support/UnitTree.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <limits>
#include <memory>

using namespace Data::Tree;
using Data::Evt::EventClass;
using Menu::PasswordProtectionCore;
using Level = PasswordProtectionCore::Level;
using TestSupport::LogCapture;

namespace {

constexpr qint64 password = 4711;
// Repeated as text in the rows of recoveryCodeFile and in both searches of the log for secrets; it
// must differ from the password and from the wrong entries.
constexpr int recoveryCode = 8642;

// The unit's tree with its event log, a recovery code file of mode 0600 and the password
// protection on Server/System/PasswordProtection.
struct Unit
{
    TestSupport::UnitTree tree;
    TestSupport::TempDatabase folder;
    // Null until start(). Declared after the tree and the folder, so it is destroyed before the
    // node and the event manager it works with.
    std::unique_ptr<PasswordProtectionCore> core;
    QStringList emitted;

    // script changes the schema before the tree is loaded.
    explicit Unit(const QString &script = QString())
        : tree(script)
    {
        // Has to happen before start(), as the core reads the file while it is being constructed.
        // The line end is part of the normal content.
        writeRecoveryFile(QByteArray::number(recoveryCode) + '\n', QFile::ReadOwner | QFile::WriteOwner);
    }

    QString recoveryFile() const { return folder.path(QStringLiteral("password-recovery-code")); }
    bool writeRecoveryFile(const QByteArray &content, QFile::Permissions permissions) const
    {
        // An existing file may be read-only, so the owner's write permission comes back before
        // opening. The wanted permissions are set last: with 0400 set first, the open for writing
        // would fail.
        QFile file(recoveryFile());
        if (file.exists())
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size()
            && file.setPermissions(permissions);
    }

    std::shared_ptr<EnumParam> level() const
    {
        // This and the next three accessors look their point up at each call and store nothing
        // here, so a test may call tree.load() between two uses.
        return tree.point<EnumParam>(Paths::systemPasswordProtection(), ParamClass::PasswordProtectionSecurityLevel);
    }
    std::shared_ptr<Int64Param> storedPassword() const
    {
        return tree.point<Int64Param>(Paths::systemPasswordProtection(), ParamClass::PasswordProtectionPassword);
    }
    std::shared_ptr<BoolProcessData> active() const
    {
        return tree.point<BoolProcessData>(Paths::systemPasswordProtection(), ParamClass::PasswordProtectionActive);
    }
    std::shared_ptr<EnumProcessData> status() const
    {
        return tree.point<EnumProcessData>(Paths::systemPasswordProtection(),
            ParamClass::PasswordProtectionSecurityLevelStatus);
    }

    // Stores level and password before the core starts, as a unit that was set up earlier.
    void prepare(Level startLevel, bool withPassword) const
    {
        // Call this before start(): with a core running, the same write to the level is a live
        // change that locks, emits and logs an event. A failed comparison leaves prepare() only,
        // not the calling test.
        QCOMPARE(level()->setContent(int(startLevel)), DataPointError::None);
        if (withPassword)
            QCOMPARE(storedPassword()->setContent(password), DataPointError::None);
    }

    PasswordProtectionCore &start()
    {
        // make_unique builds the new core before the assignment destroys the old one. Tests that
        // start twice therefore call core.reset() first, so that two cores never work on the same
        // data points.
        core = std::make_unique<PasswordProtectionCore>(tree.node(Paths::systemPasswordProtection()),
            tree.eventManager(), recoveryFile());
        // Connected after construction, so signals from the core's own start are not in the list;
        // the start state is read through the getters instead. A second start goes on appending to
        // the same list.
        record();
        return *core;
    }

    // All six signals go into one list, which fixes their order relative to each other, not just
    // how often each came. Bools are written as 1 or 0 and the level as its number, so a change to
    // Standard reads "level 3".
    void record()
    {
        QObject::connect(core.get(), &PasswordProtectionCore::protectionActiveChanged, core.get(),
            [this](bool active) { emitted << QStringLiteral("active %1").arg(active); });
        QObject::connect(core.get(), &PasswordProtectionCore::protectionOnChanged, core.get(),
            [this](bool on) { emitted << QStringLiteral("on %1").arg(on); });
        QObject::connect(core.get(), &PasswordProtectionCore::securityLevelChanged, core.get(),
            [this](Level level) { emitted << QStringLiteral("level %1").arg(int(level)); });
        QObject::connect(core.get(), &PasswordProtectionCore::recoveryEnabledChanged, core.get(),
            [this](bool enabled) { emitted << QStringLiteral("recovery %1").arg(enabled); });
        QObject::connect(core.get(), &PasswordProtectionCore::passwordSetChanged, core.get(),
            [this](bool set) { emitted << QStringLiteral("password %1").arg(set); });
        QObject::connect(core.get(), &PasswordProtectionCore::entryBlockedChanged, core.get(),
            [this](bool blocked) { emitted << QStringLiteral("blocked %1").arg(blocked); });
    }

    // Needs a started core. The search goes by object name and gives null for an unknown one, so
    // the names here must match those the core sets.
    QTimer *timer(const char *name) const { return core->findChild<QTimer *>(QLatin1String(name)); }
    QTimer *unlockTimer() const { return timer("unlockTimer"); }
    QTimer *recoveryTimer() const { return timer("recoveryTimer"); }

    // Counts all events of the class in the log so far, including those from the setup. Tests that
    // may have earlier events take a count first and compare the difference.
    int events(EventClass::Id id) const
    {
        return TestSupport::sqlCount(tree.eventLogPath(),
            QStringLiteral("SELECT COUNT(*) FROM event_objects WHERE event_classes_id = %1").arg(int(id)));
    }
};

QStringList split(const QString &list)
{
    // Splitting an empty text would give a list with one empty entry, which is not equal to the
    // empty list of a row without signals.
    return list.isEmpty() ? QStringList() : list.split(QLatin1String(", "));
}

} // namespace

class TstPasswordProtection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<Level>(); }

    void startState_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("withPassword");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("on");
        QTest::newRow("High with password") << int(Level::High) << true << true << true;
        QTest::newRow("Standard with password") << int(Level::Standard) << true << true << true;
        // Together with the next row this separates the two states: "on" follows from the level
        // alone, "locked" needs a level other than None and a stored password. High without
        // password is therefore on but not locked.
        QTest::newRow("None with password") << int(Level::None) << true << false << false;
        QTest::newRow("High without password") << int(Level::High) << false << false << true;
    }

    void startState()
    {
        QFETCH(int, level);
        QFETCH(bool, withPassword);
        QFETCH(bool, locked);
        QFETCH(bool, on);
        Unit unit;
        unit.prepare(Level(level), withPassword);
        // Set up before start(), so that it also sees the write made while the core is
        // constructed.
        QSignalSpy changes(unit.active().get(), &BoolProcessData::contentChanged);
        auto &core = unit.start();
        QCOMPARE(core.protectionActive(), locked);
        QCOMPARE(core.protectionOn(), on);
        QCOMPARE(core.passwordSet(), withPassword);
        QCOMPARE(unit.active()->content(), std::optional<bool>(locked));
        // One change in every row, also where the result is false: the start writes a definite
        // false, and it writes the point just once.
        QCOMPARE(changes.count(), 1);
        // A start gives no unlocked period: the unit is either locked at once or has nothing to
        // lock.
        QVERIFY(!unit.unlockTimer()->isActive());
        QVERIFY(!core.recoveryEnabled());
        QCOMPARE(unit.status()->content(), std::optional<int>(level));
    }

    // The lock with a password set: start state, action, then the state, the unlock timer
    // ("stopped", "full" 15 minutes, or the one "left" before the action), the emitted and the
    // level-change events that follow.
    void lockTable_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("unlockedFirst");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QString>("emitted");
        QTest::addColumn<int>("levelEvents");
        const int high = int(Level::High);
        const int none = int(Level::None);

        QTest::newRow("locked, unlock") << high << false << "unlock" << false << "full"
                                        << "active 0" << 0;
        QTest::newRow("unlocked, lock") << high << true << "lock" << true << "stopped"
                                        << "active 1" << 0;
        QTest::newRow("unlocked, expiry") << high << true << "expire" << true << "stopped"
                                          << "active 1" << 0;
        // The key puts the countdown from the one minute left back to 15 minutes, without any
        // signal.
        QTest::newRow("unlocked, key at 14 minutes") << high << true << "key" << false << "full"
                                                     << "" << 0;
        // A key while locked neither unlocks nor starts the countdown.
        QTest::newRow("locked, key") << high << false << "key" << true << "stopped"
                                     << "" << 0;
        QTest::newRow("off, key") << none << false << "key" << false << "stopped"
                                  << "" << 0;
        // A change between two levels that both protect leaves the lock and the running countdown
        // as they were.
        QTest::newRow("unlocked, to Standard") << high << true << "Standard" << false << "left"
                                               << "level 3" << 1;
        QTest::newRow("locked, to Standard") << high << false << "Standard" << true << "stopped"
                                             << "level 3" << 1;
        // The countdown keeps running here although the protection is off. There is no "active 0",
        // as the unit was already unlocked; compare the next row, where the lock is released first
        // and then "on" and "level" follow.
        QTest::newRow("unlocked, to None") << high << true << "None" << false << "left"
                                           << "on 0, level 1" << 1;
        QTest::newRow("locked, to None") << high << false << "None" << false << "stopped"
                                         << "active 0, on 0, level 1" << 1;
        // With a password stored, switching the protection on locks at once, without a countdown.
        QTest::newRow("off, to High") << none << false << "High" << true << "stopped"
                                      << "active 1, on 1, level 2" << 1;
        QTest::newRow("off, unlock") << none << false << "unlock" << false << "stopped"
                                     << "" << 0;
        QTest::newRow("off, lock") << none << false << "lock" << false << "stopped"
                                   << "" << 0;
    }

    void lockTable()
    {
        QFETCH(int, level);
        QFETCH(bool, unlockedFirst);
        QFETCH(QString, action);
        QFETCH(bool, locked);
        QFETCH(QString, timer);
        QFETCH(QString, emitted);
        QFETCH(int, levelEvents);
        Unit unit;
        unit.prepare(Level(level), true);
        auto &core = unit.start();
        if (unlockedFirst)
            core.unlockProtection();
        // Fourteen minutes without a key: one minute left.
        if (unit.unlockTimer()->isActive())
            unit.unlockTimer()->start(60000);
        // Drops the "active 0" that unlocking in the setup emitted, so that the list holds the
        // signals of the action alone.
        unit.emitted.clear();
        const int eventsBefore = unit.events(EventClass::PasswordProtectionSecurityLevelChanged);
        LogCapture log;
        // Both messages counted at the end, for a refused lock and for a key, need this category
        // at debug level.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.menu.PasswordProtection.debug=true"));

        if (action == QLatin1String("unlock"))
            core.unlockProtection();
        else if (action == QLatin1String("lock"))
            core.lockProtection();
        else if (action == QLatin1String("expire"))
            QVERIFY(QMetaObject::invokeMethod(&core, "onUnlockTimerExpired"));
        else if (action == QLatin1String("key"))
            core.onUserInputChanged();
        else
            QCOMPARE(unit.level()->setContent(QMetaEnum::fromType<Level>().keyToValue(qPrintable(action))),
                DataPointError::None);
        // Reset before the checks, because a failing check returns from the test at once and would
        // leave debug output on for the tests after it.
        QLoggingCategory::setFilterRules(QString());

        QCOMPARE(core.protectionActive(), locked);
        // Unlocked means on but not locked; with level None the protection is off, which does not
        // count as unlocked.
        QCOMPARE(core.protectionUnlocked(), !locked && core.protectionOn());
        QCOMPARE(unit.active()->content(), std::optional<bool>(locked));
        // A stopped timer is given as -1. Of the 900000 ms of a full countdown one second may have
        // passed by now, hence the limit of 899000, while a countdown left alone can be at most
        // the 60000 ms set above.
        const int remaining = unit.unlockTimer()->isActive() ? unit.unlockTimer()->remainingTime() : -1;
        if (timer == QLatin1String("stopped"))
            QCOMPARE(remaining, -1);
        else if (timer == QLatin1String("full"))
            QVERIFY2(remaining > 899000, qPrintable(QString::number(remaining)));
        else
            QVERIFY2(remaining > 0 && remaining <= 60000, qPrintable(QString::number(remaining)));
        QCOMPARE(unit.emitted, split(emitted));
        QCOMPARE(unit.events(EventClass::PasswordProtectionSecurityLevelChanged) - eventsBefore, levelEvents);
        // One message if lock was asked for at level None, where it is refused, and none in all
        // other rows.
        QCOMPARE(log.count(QStringLiteral("Cannot lockProtection:")),
            int(action == QLatin1String("lock") && level == int(Level::None)));
        // A key is logged only where it restarted the countdown; keys while locked or off write
        // nothing.
        if (action == QLatin1String("key"))
            QCOMPARE(log.count(QStringLiteral("onUserInputChanged:")), int(timer == QLatin1String("full")));
    }

    void setUnlockPassword()
    {
        Unit unit;
        auto &core = unit.start();
        QVERIFY(!core.passwordSet());
        QCOMPARE(unit.storedPassword()->unitTypeId(), UnitType::PlainNumber);

        QVERIFY(core.setUnlockPassword(int(password)));
        QCOMPARE(unit.storedPassword()->content(), std::optional<qint64>(password));
        QCOMPARE(unit.events(EventClass::PasswordProtectionPasswordChanged), 1);
        QCOMPARE(unit.emitted, QStringList({ QStringLiteral("password 1") }));

        // The same password again is accepted but changes nothing: the event count stays at 1 and
        // no second signal comes.
        QVERIFY(core.setUnlockPassword(int(password)));
        QCOMPARE(unit.events(EventClass::PasswordProtectionPasswordChanged), 1);
        // Both lie outside the four-digit numbers, one just above and one just below 0. They are
        // refused without an event, and the stored password stays.
        QVERIFY(!core.setUnlockPassword(10000));
        QVERIFY(!core.setUnlockPassword(-1));
        QCOMPARE(unit.storedPassword()->content(), std::optional<qint64>(password));
        QCOMPARE(unit.events(EventClass::PasswordProtectionPasswordChanged), 1);
        QCOMPARE(unit.emitted.size(), 1);
    }

    void passwordWhileLockedIsRefused()
    {
        Unit unit;
        unit.prepare(Level::High, true);
        auto &core = unit.start();
        // 1234 has a valid form, so it is the lock that refuses it; otherwise a locked unit could
        // be opened by giving it a new password.
        QVERIFY(!core.setUnlockPassword(1234));
        QCOMPARE(unit.storedPassword()->content(), std::optional<qint64>(password));
    }

    void checkUnlockPassword_data()
    {
        QTest::addColumn<QVariant>("entry");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("number") << QVariant(4711) << true;
        QTest::newRow("text of the number") << QVariant(QStringLiteral("4711")) << true;
        // A whole number held as a double is as good as an int.
        QTest::newRow("double") << QVariant(4711.0) << true;
        QTest::newRow("other number") << QVariant(4712) << false;
        QTest::newRow("empty text") << QVariant(QString()) << false;
        QTest::newRow("letter among the digits") << QVariant(QStringLiteral("47a1")) << false;
        // NaN and infinity have no int value, so they have to be refused before any conversion.
        QTest::newRow("NaN") << QVariant(std::nan("")) << false;
        QTest::newRow("infinity") << QVariant(std::numeric_limits<double>::infinity()) << false;
        // QVariant rounds a double when it turns it into an int, which would make 4711.4 the right
        // password.
        QTest::newRow("fraction") << QVariant(4711.4) << false;
        // 4294967296 is 2 to the power of 32, so cutting this number to 32 bits would leave 4711
        // again.
        QTest::newRow("beyond int") << QVariant(4711.0 + 4294967296.0) << false;
        QTest::newRow("no value") << QVariant() << false;
    }

    void checkUnlockPassword()
    {
        QFETCH(QVariant, entry);
        QFETCH(bool, accepted);
        Unit unit;
        // Level None keeps the protection off, which shows that the check compares with the stored
        // password whatever the level.
        unit.prepare(Level::None, true);
        QCOMPARE(unit.start().checkUnlockPassword(entry), accepted);
    }

    void withoutPasswordNothingLocks()
    {
        Unit unit;
        auto &core = unit.start();
        // No password is not the same as password 0: with nothing stored, no number matches.
        QVERIFY(!core.checkUnlockPassword(0));
        QCOMPARE(unit.level()->setContent(int(Level::High)), DataPointError::None);
        QVERIFY(core.protectionOn());
        QVERIFY(!core.protectionActive());
        // Asking for the lock has no effect without a password, since there would be no entry that
        // could open it again.
        core.lockProtection();
        QVERIFY(!core.protectionActive());
        QVERIFY(!unit.unlockTimer()->isActive());

        // The first password starts the countdown: the lock follows 15 minutes after the last key.
        QVERIFY(core.setUnlockPassword(int(password)));
        QVERIFY(!core.protectionActive());
        QVERIFY(unit.unlockTimer()->isActive());
        // Stands in for the 15 minutes without a key; the countdown that the first password
        // started ends in the lock.
        QVERIFY(QMetaObject::invokeMethod(&core, "onUnlockTimerExpired"));
        QVERIFY(core.protectionActive());
    }

    void restoreDefaultPassword()
    {
        Unit unit;
        unit.prepare(Level::High, true);
        auto &core = unit.start();
        QVERIFY(core.protectionActive());
        // Taken as a base, so the comparison holds whether or not storing the password in
        // prepare() was logged as a change.
        const int changes = unit.events(EventClass::PasswordProtectionPasswordChanged);

        core.restoreDefaultPassword();
        QCOMPARE(unit.events(EventClass::PasswordProtectionPasswordReset), 1);
        QCOMPARE(unit.events(EventClass::PasswordProtectionPasswordChanged), changes);
        QVERIFY(!core.passwordSet());
        QCOMPARE(unit.storedPassword()->content(), std::optional<qint64>());
        // Without a password the lock opens, but the level is still High, so the protection stays
        // on.
        QVERIFY(!core.protectionActive());
        QVERIFY(core.protectionOn());
        // The lock is released before the password is reported as gone.
        QCOMPARE(unit.emitted, QStringList({ QStringLiteral("active 0"), QStringLiteral("password 0") }));
        QVERIFY(!core.checkUnlockPassword(int(password)));
        // Reads the newest revision straight from the database. The joined value row has to exist
        // and hold NULL; with the row missing, the query would give no 1.
        QCOMPARE(unit.tree.queryValue(QStringLiteral(
                     "SELECT param_int64_object_versions_value IS NULL FROM param_int64_object_versions "
                     "JOIN param_object_versions USING (param_object_versions_id) WHERE param_objects_id = %1 "
                     "ORDER BY param_object_versions_revision DESC LIMIT 1")
                                          .arg(unit.storedPassword()->paramId())),
            QVariant(1));

        // A second restore changes nothing but is still recorded.
        core.restoreDefaultPassword();
        QCOMPARE(unit.events(EventClass::PasswordProtectionPasswordReset), 2);
        QCOMPARE(unit.events(EventClass::PasswordProtectionPasswordChanged), changes);
    }

    void recoveryWindow()
    {
        Unit unit;
        auto &core = unit.start();
        core.enableRecovery();
        QVERIFY(core.recoveryEnabled());
        // Cuts the window to one second, so that the check after the second call can tell a
        // restart from a window that just runs on.
        unit.recoveryTimer()->start(1000);
        core.enableRecovery();
        QVERIFY(unit.recoveryTimer()->remainingTime() > 299000);
        // Enabling emits each time, also when recovery is already enabled; disabling below behaves
        // the same way.
        QCOMPARE(unit.emitted, QStringList({ QStringLiteral("recovery 1"), QStringLiteral("recovery 1") }));

        QVERIFY(QMetaObject::invokeMethod(&core, "onRecoveryTimerExpired"));
        QVERIFY(!core.recoveryEnabled());
        core.disableRecovery();
        // mid(2) skips the two signals from enabling and leaves those of the expiry and of the
        // disabling after it.
        QCOMPARE(unit.emitted.mid(2), QStringList({ QStringLiteral("recovery 0"), QStringLiteral("recovery 0") }));
    }

    void recoveryCodeFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Above 0 these are the permissions of the file to write, 0 means that no file is there,
        // and -1 puts a folder in its place.
        QTest::addColumn<int>("permissions");
        QTest::addColumn<bool>("accepted");
        const int owner = int(QFile::ReadOwner | QFile::WriteOwner);
        QTest::newRow("0600") << QByteArray("8642\n") << owner << true;
        QTest::newRow("0400, no line end") << QByteArray("8642") << int(QFile::ReadOwner) << true;
        // One line end after the four digits may be there, as "\n" or "\r\n"; the rows further
        // down show that a second one or a leading blank is refused.
        QTest::newRow("carriage return") << QByteArray("8642\r\n") << owner << true;
        QTest::newRow("readable by others")
            << QByteArray("8642\n") << int(owner | QFile::ReadGroup | QFile::ReadOther) << false;
        QTest::newRow("readable by group") << QByteArray("8642\n") << int(owner | QFile::ReadGroup) << false;
        QTest::newRow("five digits") << QByteArray("86420\n") << owner << false;
        QTest::newRow("three digits") << QByteArray("864\n") << owner << false;
        QTest::newRow("letter") << QByteArray("86a2\n") << owner << false;
        QTest::newRow("blank") << QByteArray(" 8642\n") << owner << false;
        QTest::newRow("second line") << QByteArray("8642\n\n") << owner << false;
        QTest::newRow("empty") << QByteArray() << owner << false;
        QTest::newRow("missing") << QByteArray() << 0 << false;
        QTest::newRow("folder") << QByteArray() << -1 << false;
    }

    void recoveryCodeFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, permissions);
        QFETCH(bool, accepted);
        Unit unit;
        // The constructor of Unit has already written a valid file, which has to go for the rows
        // "missing" and "folder".
        QFile::remove(unit.recoveryFile());
        if (permissions > 0)
            QVERIFY(unit.writeRecoveryFile(content, QFile::Permissions(permissions)));
        else if (permissions < 0)
            QVERIFY(QDir().mkdir(unit.recoveryFile()));
        // The capture has to exist before start(), since a bad file is reported while the core is
        // constructed.
        LogCapture log;
        auto &core = unit.start();
        const auto warnings = log.messages(QtWarningMsg, QStringLiteral("tavo.menu.PasswordProtection"));
        QCOMPARE(warnings.size(), accepted ? 0 : 1);
        if (!accepted) {
            // The warning names the file so that it can be found, but none of its content; the
            // rows "five digits", "blank" and "second line" hold the code as part of theirs.
            QVERIFY2(warnings.first().text.contains(unit.recoveryFile()), qPrintable(warnings.first().text));
            QVERIFY(!warnings.first().text.contains(QLatin1String("8642")));
        }
        QCOMPARE(core.checkRecoveryPassword(recoveryCode), accepted);
        QVERIFY(!core.checkRecoveryPassword(1234));
        // 0 must not pass either, above all in the rows where no code could be read. The three
        // entries of this test stay below the five wrong ones that block further entries.
        QVERIFY(!core.checkRecoveryPassword(0));
    }

    void entryLimit()
    {
        Unit unit;
        unit.prepare(Level::High, true);
        auto &core = unit.start();
        // A right answer starts the count again.
        for (int i = 0; i < 4; ++i)
            QVERIFY(!core.checkUnlockPassword(1000 + i));
        // Without the new count, the first wrong entry below would be the fifth and would block at
        // once.
        QVERIFY(core.checkUnlockPassword(int(password)));

        // Five wrong ones in a row, of both kinds, text included.
        QVERIFY(!core.checkUnlockPassword(1));
        // Unlock and recovery entries share one count, and an entry that is not a number counts as
        // well. After these four the entry is still open; the fifth closes it.
        QVERIFY(!core.checkRecoveryPassword(2));
        QVERIFY(!core.checkUnlockPassword(QStringLiteral("x")));
        QVERIFY(!core.checkRecoveryPassword(QVariant()));
        QVERIFY(!core.entryBlocked());
        QVERIFY(!core.checkUnlockPassword(5));
        QVERIFY(core.entryBlocked());
        QCOMPARE(unit.emitted, QStringList({ QStringLiteral("blocked 1") }));
        const QTimer *block = unit.timer("entryBlockTimer");
        QVERIFY(block->isActive());
        QVERIFY(block->isSingleShot());
        // The block lasts one minute; one second of slack allows for a slow run.
        QVERIFY(block->remainingTime() > 59000 && block->remainingTime() <= 60000);
        // During the block even the right password and the right code are refused, so an answer
        // gives no hint.
        QVERIFY(!core.checkUnlockPassword(int(password)));
        QVERIFY(!core.checkRecoveryPassword(recoveryCode));

        // The handler is called while its timer is still running, so it has to stop the timer
        // itself, as checked below.
        QVERIFY(QMetaObject::invokeMethod(&core, "onEntryBlockExpired"));
        QVERIFY(!core.entryBlocked());
        QVERIFY(!block->isActive());
        QCOMPARE(unit.emitted.last(), QStringLiteral("blocked 0"));
        QVERIFY(core.checkUnlockPassword(int(password)));
        QVERIFY(core.checkRecoveryPassword(recoveryCode));
    }

    void statusFollowsTheLevel()
    {
        Unit unit;
        unit.prepare(Level::High, true);
        auto &core = unit.start();
        QVERIFY(core.protectionActive());
        QCOMPARE(unit.status()->content(), std::optional<int>(int(Level::High)));
        // Written to the data point, not through the core; the status has to follow at once and
        // the unit stays locked.
        QCOMPARE(unit.level()->setContent(int(Level::Standard)), DataPointError::None);
        QCOMPARE(unit.status()->content(), std::optional<int>(int(Level::Standard)));
        QVERIFY(core.protectionActive());

        // Destroying the core takes its published state back: active becomes false and the status
        // empty, so neither shows a protection that no longer runs.
        unit.core.reset();
        QCOMPARE(unit.active()->content(), std::optional<bool>(false));
        QCOMPARE(unit.status()->content(), std::optional<int>());
    }

    void emptyLevelCountsAsNone()
    {
        Unit unit;
        unit.prepare(Level::High, true);
        // Sets the value to NULL in all versions of the level, not just the newest, so no older
        // High is left to be read. An UPDATE gives no result, hence isNull().
        QVERIFY(unit.tree
                    .queryValue(QStringLiteral("UPDATE param_enum_object_versions SET "
                                               "param_enum_object_versions_value = NULL WHERE "
                                               "param_object_versions_id IN (SELECT param_object_versions_id "
                                               "FROM param_object_versions WHERE param_objects_id = %1)")
                                    .arg(unit.level()->paramId()))
                    .isNull());
        // The SQL went past the loaded tree, which still holds High; loading it again brings the
        // empty level in.
        QVERIFY(unit.tree.load());
        auto &core = unit.start();
        QCOMPARE(core.securityLevel(), Level::None);
        QVERIFY(!core.protectionOn());
        QVERIFY(!core.protectionActive());
    }

    void storedForTheNextStart()
    {
        Unit unit;
        auto &core = unit.start();
        QVERIFY(core.setUnlockPassword(int(password)));
        QCOMPARE(unit.level()->setContent(int(Level::Standard)), DataPointError::None);
        // The first core has to be gone before the tree is loaded again, as it works with the
        // tree's node and data points.
        unit.core.reset();
        QVERIFY(unit.tree.load());

        auto &next = unit.start();
        QCOMPARE(next.securityLevel(), Level::Standard);
        // The new core finds level and password in the database and locks at once, without anybody
        // unlocking or pressing a key first.
        QVERIFY(next.protectionActive());
        QVERIFY(next.checkUnlockPassword(int(password)));
    }

    void unreadablePasswordKeepsTheLock_data()
    {
        QTest::addColumn<QString>("damage");
        // The newest version of the password; the one before it holds no password.
        const QString newest
            = QStringLiteral("(SELECT MAX(param_object_versions_id) FROM param_object_versions "
                             "JOIN param_objects USING (param_objects_id) WHERE param_classes_id = 749)");
        QTest::newRow("unreadable value")
            << QStringLiteral("UPDATE param_int64_object_versions SET param_int64_object_versions_value = 'garbled' "
                              "WHERE param_object_versions_id = %1")
                   .arg(newest);
        QTest::newRow("value row missing")
            << QStringLiteral("DELETE FROM param_int64_object_versions WHERE param_object_versions_id = %1")
                   .arg(newest);
        // Two statements, one per line, as the test splits the text at the line break. The insert
        // comes first because it takes the version id from the row that the second one deletes.
        // arg() fills in both places of %1.
        QTest::newRow("value in another type's table") << QStringLiteral(
            "INSERT INTO param_string_object_versions (param_object_versions_id, param_string_object_versions_value) "
            "SELECT param_object_versions_id, 'garbled' FROM param_int64_object_versions WHERE "
            "param_object_versions_id = %1;\n"
            "DELETE FROM param_int64_object_versions WHERE param_object_versions_id = %1")
                                                              .arg(newest);
    }

    // A stored password that cannot be read keeps the unit locked, whatever the damage to its
    // newest version: no entry opens it, nothing is stored over it, and only the recovery code
    // takes it back to none.
    void unreadablePasswordKeepsTheLock()
    {
        QFETCH(QString, damage);
        Unit unit;
        unit.prepare(Level::Standard, true);
        for (const QString &statement : damage.split(QLatin1Char('\n')))
            unit.tree.queryValue(statement);
        // Started twice, to show that the first start neither repairs nor clears the damaged
        // version: the second one finds the same state and warns again.
        for (int start = 0; start < 2; ++start) {
            LogCapture log;
            QVERIFY(unit.tree.load());
            auto &core = unit.start();
            QVERIFY(core.passwordSet());
            QVERIFY(core.protectionActive());
            QVERIFY(log.contains(QStringLiteral("The stored unlock password could not be read")));
            // The damaged text could still contain parts of a password, so the warning must not
            // repeat it.
            QVERIFY(!log.contains(QStringLiteral("garbled")));
            QVERIFY(!core.checkUnlockPassword(int(password)));
            // An unreadable password must not be taken for 0 either.
            QVERIFY(!core.checkUnlockPassword(0));
            unit.core.reset();
        }

        QVERIFY(unit.tree.load());
        auto &core = unit.start();
        core.enableRecovery();
        // Checking the code changes nothing by itself; the password is taken back by the restore
        // that follows.
        QVERIFY(core.checkRecoveryPassword(recoveryCode));
        core.restoreDefaultPassword();
        QVERIFY(!core.passwordSet());
        QVERIFY(!core.protectionActive());
        QVERIFY(unit.emitted.contains(QStringLiteral("password 0")));
        QCOMPARE(unit.events(EventClass::PasswordProtectionPasswordReset), 1);
        unit.core.reset();

        // A new capture, as the start before the restore did warn. The restored state has to be
        // readable from the database: no password, hence no lock although the level is still
        // Standard.
        LogCapture log;
        QVERIFY(unit.tree.load());
        auto &next = unit.start();
        QVERIFY(!next.passwordSet());
        QVERIFY(!next.protectionActive());
        QVERIFY(!log.contains(QStringLiteral("could not be read")));
    }

    // Data points the tree cannot make: their warnings, and the protection is off and refuses.
    void withoutDataPoints()
    {
        // The class rows go before the tree is loaded, so it cannot make the four data points. The
        // rows in the type tables are deleted first and those in param_classes that share their id
        // last.
        Unit unit(QStringLiteral("DELETE FROM param_int64_classes WHERE param_classes_id = 749;\n"
                                 "DELETE FROM param_enum_classes WHERE param_classes_id IN (750, 751);\n"
                                 "DELETE FROM param_bool_classes WHERE param_classes_id = 752;\n"
                                 "DELETE FROM param_classes WHERE param_classes_id IN (749, 750, 751, 752);\n"));
        QVERIFY(unit.tree.isValid());
        LogCapture log;
        auto &core = unit.start();
        for (const char *name : { "PasswordProtectionSecurityLevel", "PasswordProtectionPassword",
                 "PasswordProtectionActive", "PasswordProtectionSecurityLevelStatus" })
            QVERIFY2(
                log.contains(
                    QStringLiteral("Cannot create DataPoint with Data::Tree::ParamClass::%1").arg(QLatin1String(name))),
                name);
        QCOMPARE(core.securityLevel(), Level::None);
        QVERIFY(!core.protectionOn());
        QVERIFY(!core.protectionActive());
        QVERIFY(!core.passwordSet());
        // With the password's data point missing, neither an entry nor a new password may be
        // accepted.
        QVERIFY(!core.checkUnlockPassword(0));
        QVERIFY(!core.setUnlockPassword(1234));
        // These four calls have nothing to work on; they must neither crash nor lock the unit.
        core.lockProtection();
        core.unlockProtection();
        core.restoreDefaultPassword();
        core.onUserInputChanged();
        QVERIFY(!core.protectionActive());
        // The recovery code comes from the file and needs no data point.
        QVERIFY(core.checkRecoveryPassword(recoveryCode));
        // The destructor normally resets the active and status points, so it too has to cope with
        // their absence.
        unit.core.reset();
    }

    // With every category at debug, a whole session writes neither password, entry nor code.
    void noSecretInTheLog()
    {
        Unit unit;
        // Installed before the core starts, so that the messages of its construction are searched
        // as well.
        LogCapture log;
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        auto &core = unit.start();
        QVERIFY(core.setUnlockPassword(int(password)));
        QCOMPARE(unit.level()->setContent(int(Level::High)), DataPointError::None);
        QVERIFY(!core.checkUnlockPassword(1357));
        QVERIFY(core.checkUnlockPassword(int(password)));
        core.unlockProtection();
        core.onUserInputChanged();
        core.enableRecovery();
        QVERIFY(!core.checkRecoveryPassword(2468));
        QVERIFY(core.checkRecoveryPassword(recoveryCode));
        // Prints the data point itself, since its debug text is another way for the password to
        // get out; the content has to appear as ***.
        qDebug() << unit.storedPassword();
        core.restoreDefaultPassword();
        // Stored once more after the restore, so that the newest version holds the password that
        // the SQL below damages.
        QVERIFY(core.setUnlockPassword(int(password)));

        // A stored version that cannot be read: the warning shows it as "***".
        unit.core.reset();
        // The damaged text still contains the password, so a warning that quoted the raw value
        // would be caught by the search at the end.
        QVERIFY(unit.tree
                    .queryValue(QStringLiteral("UPDATE param_int64_object_versions SET "
                                               "param_int64_object_versions_value = 'x4711x' WHERE "
                                               "param_int64_object_versions_value = 4711"))
                    .isNull());
        QVERIFY(unit.tree.load());
        unit.start();
        QLoggingCategory::setFilterRules(QString());

        QVERIFY(log.count(QStringLiteral("content: ***)")) >= 1);
        // One warning for the one damaged value that is read: the type mismatch is reported, with
        // the value hidden.
        QCOMPARE(log.count(QStringLiteral("contains wrong type: ***")), 1);
        // The password, the wrong password entry, the wrong recovery entry and the recovery code,
        // in this order. Wrong entries count as secret too, as they may be close to the right one.
        for (const char *secret : { "4711", "1357", "2468", "8642" })
            QVERIFY2(!log.contains(QLatin1String(secret)), secret);
    }
};

QTEST_GUILESS_MAIN(TstPasswordProtection)
#include "tst_passwordprotection.moc"
