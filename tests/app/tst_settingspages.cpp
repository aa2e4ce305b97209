// The level pages of the settings: password protection, parameter sets, factory and delivery
// settings and the pad service, driven offscreen with the operator panel's keys.
#include "UiRig.h"

#include "app/TavoServer.h"
#include "config/Config.h"
#include "data/DataStore.h"
#include "data/SettingsReplacement.h"
#include "data/SqliteConnection.h"
#include "data/enum/DeviceType.h"
#include "data/enum/ParamSetMetadata.h"
#include "data/enum/ParamSetPurpose.h"
#include "data/enum/PasswordProtectionSecurityLevel.h"
#include "data/enum/SystemVariant.h"
#include "data/system/UsbStorage.h"
#include "data/tree/Paths.h"
#include "data/tree/dao/ParamSetDao.h"
#include "data/tree/dao/ParamSetInfo.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "heatx/monitor/HydroPadServiceMonitor.h"
#include "menu/ExpertModeCore.h"
#include "menu/PasswordProtectionCore.h"
#include "menu/SecurityManager.h"
#include "menu/models/tree/MenuElement.h"
#include "menu/models/tree/MenuLevel.h"
#include "support/LogCapture.h"
#include "support/PrivateMountNamespace.h"
#include "support/UnitFolder.h"
#include "util/DirLimit.h"

#include <QDateTime>
#include <QDirIterator>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Menu::Models::MenuLevel;
using TestSupport::UiRig;
using SecurityLevel = Data::Enum::PasswordProtectionSecurityLevel::Id;

class TstSettingsPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UiRig::prepareProcess(); }
    void init();
    void cleanup();

    void unlockTakesOnlyTheRightPin();
    void fiveWrongEntriesBlockTheEntry();
    void withoutPassword_data();
    void withoutPassword();
    void keyLogSilentInTheDigitBox();
    void unlockedProtectionLocksAgain();
    void changeSetsTheRepeatedPassword_data();
    void changeSetsTheRepeatedPassword();
    void resetNeedsTheRecoveryWindow();

    void saveThenLoadRestartsOnTheSet();
    void unreadableSetIsNamed();
    void deleteRemovesTheChosenSet();
    void fullFolderTakesNoMoreSets_data();
    void fullFolderTakesNoMoreSets();
    void setOfAnotherDeviceIsRefused();
    void newerOrForeignSetIsPreviewed_data();
    void newerOrForeignSetIsPreviewed();
    void deliverySettingsRestartForCommissioning();
    void encoderChoosesAnAnswerOnly();
    void factorySettingsSavedThenLoaded();
    void escapeLeavesEveryQuestion_data();
    void escapeLeavesEveryQuestion();
    void questionTakesOnlyALateKey_data();
    void questionTakesOnlyALateKey();
    void stickPagesNeedTheStick_data();
    void stickPagesNeedTheStick();
    void setsRoundTripOverTheStick();
    void stickGoneMidway_data();
    void stickGoneMidway();
    void dialogStepFollowsALanguageChange_data();
    void dialogStepFollowsALanguageChange();

    void padServicePagesConfirm_data();
    void padServicePagesConfirm();
    void padServicePagesWithoutPads();

private:
    Menu::PasswordProtectionCore *protection() const { return m_ui->server()->securityManager()->passwordProtection(); }
    void setSecurityLevel(SecurityLevel level);
    std::shared_ptr<Data::Tree::Int64Param> passwordPoint() const;
    // From the main menu through the levels given, each found by its id among the rows.
    // Empty when the page of the last level is open, otherwise what went wrong.
    QString openLevels(const QList<MenuLevel::Levels> &path);
    QObject *flow() const;
    // Of the page's dialog, or what the page is instead.
    QString dialogText() const { return dialogProperty("text"); }
    QString dialogKind() const { return dialogProperty("kind"); }
    QString dialogProperty(const char *name) const;
    void enterNumber(int number);
    void answerYes();
    void answerNo();
    // What the pages may save, load, replace or delete: each set in the unit's folder and the
    // factory settings, by name with their content.
    QMap<QString, QByteArray> keptFiles() const;
    // A set in the unit's folder and the factory settings, saved as an expert.
    void saveSetAndFactorySettings();
    // To the question a row of the tables below names: its page, OK on the set listed where the
    // page lists sets, then Yes to as many questions, each once its key acts.
    void askQuestion(const QList<MenuLevel::Levels> &page, bool listsSets, int yeses);
    // The page's waiting text stands for its delay, shortened here; then the pass ends with the
    // code.
    void expectPassEnd(int code);
    QStringList paramSetFiles() const;
    // A unit of the rail device with the pads on, in place of the default one.
    void restartWithPads();
    // The same unit again, with the stick plugged in from the start.
    void restartWithStick();
    // From the shown list, OK on the row of each level in turn; false at the first that is missing.
    bool openFromList(const QList<MenuLevel::Levels> &levels);
    // The browsed sets are exactly these: OK on the first, Yes on its preview.
    void chooseFirstSet(const QStringList &listed);
    // The rows of readable sets: each set's date and time in the language's own way, to the
    // second, which its file name carries too.
    static QStringList setRows(const QStringList &files);
    // The sets on the stick, by their path below its mount point.
    QStringList stickFiles() const;

    std::unique_ptr<UiRig> m_ui;
    bool m_stickMounted = false;
};

using TestSupport::PrivateMountNamespace;

// Only a mounted file system counts as the stick: the tests that use one mount a tmpfs.
const PrivateMountNamespace privateMounts;
const char noStick[] = "no private mount namespace for a stick's file system";

constexpr int recoveryCode = 5820;

// A unit with fans, whose own sets are compatible; it knows its recovery code, readable by its
// owner only.
void TstSettingsPages::init()
{
    m_ui = std::make_unique<UiRig>();
    QVERIFY(m_ui->prepareUnit(Data::Enum::SystemVariant::PellXx1));
    QFile code(Config::passwordRecoveryCodeFile());
    QVERIFY(code.open(QIODevice::WriteOnly));
    code.write(QByteArray::number(recoveryCode) + '\n');
    code.close();
    QVERIFY(code.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QVERIFY(m_ui->startScene());
}

void TstSettingsPages::cleanup()
{
    // The stick goes first: a folder with a file system mounted in it cannot be removed with the unit.
    if (m_stickMounted)
        PrivateMountNamespace::unmount(QFileInfo(Config::usbMountPoint()).absoluteFilePath());
    m_stickMounted = false;
    const QString warnings = m_ui->stop();
    m_ui.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

void TstSettingsPages::setSecurityLevel(SecurityLevel level)
{
    const auto point = m_ui->server()
                           ->dataStore()
                           ->rootNode()
                           ->getNode(Data::Tree::Paths::systemPasswordProtection())
                           ->dataPoint<Data::Tree::EnumParam>(Data::Tree::ParamClass::PasswordProtectionSecurityLevel);
    QCOMPARE(point->setContent(int(level)), Data::Tree::DataPointError::None);
}

std::shared_ptr<Data::Tree::Int64Param> TstSettingsPages::passwordPoint() const
{
    return m_ui->server()
        ->dataStore()
        ->rootNode()
        ->getNode(Data::Tree::Paths::systemPasswordProtection())
        ->dataPoint<Data::Tree::Int64Param>(Data::Tree::ParamClass::PasswordProtectionPassword);
}

QString TstSettingsPages::openLevels(const QList<MenuLevel::Levels> &path)
{
    if (!m_ui->openLevels(path))
        return QStringLiteral("a level of the way is missing");
    return flow() ? QString() : dialogText();
}

QObject *TstSettingsPages::flow() const
{
    return m_ui->currentPage()->property("flow").value<QObject *>();
}

QString TstSettingsPages::dialogProperty(const char *name) const
{
    if (const auto *dialog = flow())
        return dialog->property(name).toString();
    return QStringLiteral("no dialog: %1 %2")
        .arg(QLatin1String(m_ui->currentPage()->metaObject()->className()), m_ui->qmlWarnings());
}

// Digit by digit: Up raises the focused digit, Right goes to the next.
void TstSettingsPages::enterNumber(int number)
{
    QCOMPARE(dialogKind(), QStringLiteral("entry"));
    const QString digits = QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
    for (const QChar digit : digits) {
        for (int i = 0; i < digit.digitValue(); ++i)
            m_ui->pressPanelKeys(UiRig::Up);
        m_ui->pressPanelKeys(UiRig::Right);
    }
    m_ui->pressPanelKeys(UiRig::Ok);
}

// Questions open on their second answer; Left goes to the first.
void TstSettingsPages::answerYes()
{
    QCOMPARE(dialogKind(), QStringLiteral("question"));
    m_ui->pressPanelKeys(UiRig::Left);
    m_ui->pressPanelKeys(UiRig::Ok);
}

void TstSettingsPages::answerNo()
{
    QCOMPARE(dialogKind(), QStringLiteral("question"));
    m_ui->pressPanelKeys(UiRig::Ok);
}

void TstSettingsPages::expectPassEnd(int code)
{
    QCOMPARE(m_ui->currentPage()->property("reloadDelay").toInt(), 2000);
    m_ui->currentPage()->setProperty("reloadDelay", 10);
    QTimer goesOn;
    goesOn.setSingleShot(true);
    connect(&goesOn, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    goesOn.start(5000);
    // As the program's entry runs a pass: the restart leaves this loop with its code.
    QCOMPARE(QCoreApplication::exec(), code);
}

QStringList TstSettingsPages::paramSetFiles() const
{
    return QDir(Config::paramSetDir()).entryList({ QStringLiteral("*.duvorar") }, QDir::Files, QDir::Name);
}

// What a load and a reset to delivery settings do, as their questions say it.
const QString loadQuestion = QStringLiteral("Load this set? Every setting is replaced and the controller restarts.");
const QString deliveryQuestion = QStringLiteral("Reset to delivery settings? Every setting and the commissioning are "
                                                "deleted, and the controller restarts for a new commissioning.");
const QList<MenuLevel::Levels> saveInternalPage { MenuLevel::Levels::Service, MenuLevel::Levels::ParamSet,
    MenuLevel::Levels::ParamSetSave, MenuLevel::Levels::ParamSetSaveInternal };
const QList<MenuLevel::Levels> loadInternalPage { MenuLevel::Levels::Service, MenuLevel::Levels::ParamSet,
    MenuLevel::Levels::ParamSetLoad, MenuLevel::Levels::ParamSetLoadInternal };

const QList<MenuLevel::Levels> unlockPage { MenuLevel::Levels::PasswordProtection,
    MenuLevel::Levels::PasswordProtectionUnlockProtection };
const QList<MenuLevel::Levels> changePage { MenuLevel::Levels::PasswordProtection,
    MenuLevel::Levels::PasswordProtectionChangePassword };
const QList<MenuLevel::Levels> resetPage { MenuLevel::Levels::PasswordProtection,
    MenuLevel::Levels::PasswordProtectionResetPassword };

// A wrong PIN asks to retry, the right one unlocks; OK on the last message goes back to the list.
// Neither entry reaches the log.
void TstSettingsPages::unlockTakesOnlyTheRightPin()
{
    QVERIFY(protection()->setUnlockPassword(7319));
    setSecurityLevel(SecurityLevel::High);
    QVERIFY(protection()->protectionActive());
    QCOMPARE(openLevels(unlockPage), QString());
    QCOMPARE(dialogText(), QStringLiteral("Enter the unlock password."));

    enterNumber(6284);
    QCOMPARE(dialogText(), QStringLiteral("Wrong unlock password. Retry?"));
    QVERIFY(protection()->protectionActive());
    answerYes();
    QCOMPARE(dialogText(), QStringLiteral("Enter the unlock password."));
    enterNumber(7319);
    QCOMPARE(dialogText(), QStringLiteral("Password protection successfully unlocked."));
    QVERIFY(!protection()->protectionActive());

    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(m_ui->currentPage()->property("list").value<QObject *>());
    QCOMPARE(m_ui->log().count(QStringLiteral("7319")), 0);
    QCOMPARE(m_ui->log().count(QStringLiteral("6284")), 0);
}

// The fifth wrong PIN blocks further entries; the page says so instead of offering a retry, and
// so does a page opened while blocked.
void TstSettingsPages::fiveWrongEntriesBlockTheEntry()
{
    QVERIFY(protection()->setUnlockPassword(7319));
    setSecurityLevel(SecurityLevel::High);
    QCOMPARE(openLevels(unlockPage), QString());
    for (int i = 0; i < Menu::PasswordProtectionCore::maxWrongEntries - 1; ++i) {
        enterNumber(1);
        QCOMPARE(dialogText(), QStringLiteral("Wrong unlock password. Retry?"));
        answerYes();
    }
    enterNumber(1);
    QCOMPARE(dialogText(), QStringLiteral("Too many wrong entries. Try again later."));
    QVERIFY(protection()->entryBlocked());

    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(m_ui->moveToLevel(MenuLevel::Levels::PasswordProtectionUnlockProtection));
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(dialogText(), QStringLiteral("Too many wrong entries. Try again later."));
    QVERIFY(protection()->protectionActive());
}

void TstSettingsPages::withoutPassword_data()
{
    QTest::addColumn<QList<MenuLevel::Levels>>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kind");
    QTest::newRow("unlock") << unlockPage << "Password protection not enabled."
                            << "message";
    QTest::newRow("change") << changePage << "Enter the new password."
                            << "entry";
}

// A level without a password protects nothing: the unlock page says so, the change page asks for
// the first password at once.
void TstSettingsPages::withoutPassword()
{
    QFETCH(QList<MenuLevel::Levels>, page);
    QFETCH(QString, text);
    QFETCH(QString, kind);
    setSecurityLevel(SecurityLevel::High);
    QVERIFY(!protection()->passwordSet());
    QCOMPARE(openLevels(page), QString());
    QCOMPARE(dialogText(), text);
    QCOMPARE(dialogKind(), kind);
    m_ui->pressPanelKeys(UiRig::Escape);
    QVERIFY(m_ui->currentPage()->property("list").value<QObject *>());
}

// With the devices' categories at debug, no key of a digit box reaches the log: its count would
// tell the PIN (with Up and Right only, its digit sum). Once the box is closed the keys log again.
void TstSettingsPages::keyLogSilentInTheDigitBox()
{
    // The rig's rules come back with the next test's rig.
    QLoggingCategory::setFilterRules(QStringLiteral("tavo.menu.qml*.debug=true\ntavo.env.dev.*.debug=true"));
    setSecurityLevel(SecurityLevel::High);
    QCOMPARE(openLevels(changePage), QString());
    QCOMPARE(dialogKind(), QStringLiteral("entry"));
    auto &log = m_ui->log();
    log.clear();
    for (const quint16 key : { UiRig::Up, UiRig::Up, UiRig::Right, UiRig::Up })
        m_ui->pressPanelKeys(key);
    QVERIFY(log.messages(QtDebugMsg, QStringLiteral("tavo.env.dev.IoController")).isEmpty());
    QVERIFY(log.messages(QtDebugMsg, QStringLiteral("tavo.env.dev.OperatorPanel")).isEmpty());
    m_ui->pressPanelKeys(UiRig::Escape);
    QVERIFY(m_ui->currentPage()->property("list").value<QObject *>());
    m_ui->pressPanelKeys(UiRig::Up);
    QVERIFY(log.contains(QStringLiteral("Keyboard NONE")));
}

// Once unlocked, the unlock page offers to lock at once; without a level it has nothing to lock.
void TstSettingsPages::unlockedProtectionLocksAgain()
{
    QVERIFY(protection()->setUnlockPassword(7319));
    QCOMPARE(openLevels(unlockPage), QString());
    QCOMPARE(dialogText(), QStringLiteral("Password protection not enabled."));
    m_ui->pressPanelKeys(UiRig::Ok);

    setSecurityLevel(SecurityLevel::Standard);
    protection()->unlockProtection();
    QVERIFY(m_ui->moveToLevel(MenuLevel::Levels::PasswordProtectionUnlockProtection));
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(dialogText(), QStringLiteral("Password protection already unlocked. Lock now?"));
    answerYes();
    QCOMPARE(dialogText(), QStringLiteral("Password protection successfully activated."));
    QVERIFY(protection()->protectionActive());
}

void TstSettingsPages::changeSetsTheRepeatedPassword_data()
{
    QTest::addColumn<int>("newEntry");
    QTest::addColumn<int>("repeated");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<qint64>("stored");
    QTest::newRow("repeated") << 4711 << 4711 << "New password successfully set." << qint64(4711);
    QTest::newRow("mistyped") << 4711 << 4712 << "Passwords do not match. Retry?" << qint64(1234);
    QTest::newRow("same as before") << 1234 << -1 << "New password matches current. Retry?" << qint64(1234);
}

// The current password first, then the new one twice; a new password equal to the current one
// is refused without counting as a wrong entry.
void TstSettingsPages::changeSetsTheRepeatedPassword()
{
    QFETCH(int, newEntry);
    QFETCH(int, repeated);
    QFETCH(QString, answer);
    QFETCH(qint64, stored);
    QVERIFY(protection()->setUnlockPassword(1234));
    setSecurityLevel(SecurityLevel::Standard);
    protection()->unlockProtection();
    QCOMPARE(openLevels(changePage), QString());
    QCOMPARE(dialogText(), QStringLiteral("Enter current password."));
    enterNumber(1234);
    QCOMPARE(dialogText(), QStringLiteral("Enter the new password."));
    enterNumber(newEntry);
    if (repeated >= 0) {
        QCOMPARE(dialogText(), QStringLiteral("Repeat the new password."));
        enterNumber(repeated);
    }
    QCOMPARE(dialogText(), answer);
    QCOMPARE(passwordPoint()->content(), std::optional<qint64>(stored));
    QVERIFY(!protection()->entryBlocked());
}

// In the recovery window the unit's recovery code, after the question, restores the default
// password: none, so the lock is released.
void TstSettingsPages::resetNeedsTheRecoveryWindow()
{
    QVERIFY(protection()->setUnlockPassword(1234));
    setSecurityLevel(SecurityLevel::High);
    protection()->enableRecovery();
    QCOMPARE(openLevels(resetPage), QString());
    QCOMPARE(dialogText(), QStringLiteral("Enter the recovery password."));
    enterNumber(1234);
    QCOMPARE(dialogText(), QStringLiteral("Wrong recovery password. Retry?"));
    answerYes();
    enterNumber(recoveryCode);
    QCOMPARE(dialogText(), QStringLiteral("Restore default password now?"));
    answerYes();
    QCOMPARE(dialogText(), QStringLiteral("Password successfully restored."));
    QVERIFY(!protection()->passwordSet());
    QVERIFY(!protection()->protectionActive());
    QVERIFY(!protection()->recoveryEnabled());
}

// Save writes a set named after its time into the unit's folder; loading it offers a backup first
// and then ends the pass for the spool.
void TstSettingsPages::saveThenLoadRestartsOnTheSet()
{
    QCOMPARE(openLevels(saveInternalPage), QString());
    QCOMPARE(dialogText(), QStringLiteral("Save the current parameter set?"));
    answerYes();
    const QStringList files = paramSetFiles();
    QCOMPARE(files.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("\\A\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.duvorar\\z"))
                 .match(files.constFirst())
                 .hasMatch(),
        qPrintable(files.constFirst()));
    QCOMPARE(dialogText(), QStringLiteral("Parameter set successfully saved as:\n%1").arg(files.constFirst()));
    m_ui->pressPanelKeys(UiRig::Ok);
    m_ui->pressPanelKeys(UiRig::Escape);

    QVERIFY(m_ui->moveToLevel(MenuLevel::Levels::ParamSetLoad));
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(m_ui->moveToLevel(MenuLevel::Levels::ParamSetLoadInternal));
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(m_ui->rowTexts(), setRows(files));
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY2(dialogText().startsWith(files.constFirst() + QLatin1Char('\n')), qPrintable(dialogText()));
    // What the load does stands in its question.
    QVERIFY2(dialogText().endsWith(QStringLiteral(", User\n") + loadQuestion), qPrintable(dialogText()));
    answerYes();
    QCOMPARE(dialogText(), QStringLiteral("Save backup before loading parameter set?"));
    answerNo();
    QCOMPARE(dialogText(), QStringLiteral("Loading parameter set. Please wait..."));
    QVERIFY(QFileInfo::exists(Config::spoolDir() + QStringLiteral("/node-param.sqlite3")));
    expectPassEnd(102);
}

// A file that is no parameter set is named and not loaded; the list comes back.
void TstSettingsPages::unreadableSetIsNamed()
{
    QFile junk(Config::paramSetDir() + QStringLiteral("/junk.duvorar"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("no database");
    junk.close();
    QCOMPARE(openLevels(loadInternalPage), QString());
    QCOMPARE(m_ui->rowTexts(), QStringList({ QStringLiteral("junk.duvorar") }));
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(dialogText(), QStringLiteral("Could not read parameter set junk.duvorar!"));
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(m_ui->rowTexts(), QStringList({ QStringLiteral("junk.duvorar") }));
}

// Delete previews the set and removes it after the question; the page's list no longer has it.
void TstSettingsPages::deleteRemovesTheChosenSet()
{
    QVERIFY(!m_ui->server()
                 ->dataStore()
                 ->saveParamSet(m_ui->server()->dataStore()->paramSetFolder(), Data::Enum::ParamSetPurpose::Backup)
                 .isNull());
    const QStringList files = paramSetFiles();
    QCOMPARE(files.size(), 1);
    QCOMPARE(openLevels({ MenuLevel::Levels::Service, MenuLevel::Levels::ParamSet,
                 MenuLevel::Levels::ParamSetDeleteInternal }),
        QString());
    QCOMPARE(m_ui->rowTexts(), setRows(files));
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY2(dialogText().endsWith(QLatin1String(", Backup\nDelete this set?")), qPrintable(dialogText()));
    answerYes();
    QCOMPARE(dialogText(), QStringLiteral("Parameter set %1 successfully deleted.").arg(files.constFirst()));
    QVERIFY(paramSetFiles().isEmpty());
}

void TstSettingsPages::fullFolderTakesNoMoreSets_data()
{
    QTest::addColumn<QList<MenuLevel::Levels>>("page");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("save") << saveInternalPage << QStringList() << "Could not save parameter set!";
    QTest::newRow("backup") << QList<MenuLevel::Levels> { MenuLevel::Levels::Service,
        MenuLevel::Levels::ConfirmDeliverySettings }
                            << QStringList({ deliveryQuestion,
                                   QStringLiteral("Save backup before resetting to delivery settings?") })
                            << "Could not create backup!";
}

// The unit's folder holds at most 20 sets: neither a save nor a backup adds one more.
void TstSettingsPages::fullFolderTakesNoMoreSets()
{
    QFETCH(QList<MenuLevel::Levels>, page);
    QFETCH(QStringList, questions);
    QFETCH(QString, refusal);
    const auto *limit = m_ui->server()->dataStore()->paramSetDirLimit();
    for (std::size_t i = 0; i < limit->limit(); ++i) {
        QFile set(Config::paramSetDir() + QStringLiteral("/set%1.duvorar").arg(i));
        QVERIFY(set.open(QIODevice::WriteOnly));
    }
    QTRY_VERIFY(limit->full());
    QCOMPARE(openLevels(page), QString());
    for (const QString &question : qAsConst(questions)) {
        QCOMPARE(dialogText(), question);
        answerYes();
    }
    QCOMPARE(dialogText(), refusal + QStringLiteral("\nMaximum number of parameter sets has been reached!"));
    QCOMPARE(paramSetFiles().size(), int(limit->limit()));
}

// A set whose unit had fans cannot be loaded on one without; the page names it and stays.
void TstSettingsPages::setOfAnotherDeviceIsRefused()
{
    QTemporaryDir keep;
    const QUrl saved = m_ui->server()
                           ->dataStore()
                           ->saveParamSet(QUrl::fromLocalFile(keep.path()), Data::Enum::ParamSetPurpose::User)
                           .toUrl();
    QVERIFY(saved.isLocalFile());
    const QString name = saved.fileName();
    const QString warnings = m_ui->stop();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
    QVERIFY(m_ui->start());
    QVERIFY(QFile::copy(keep.filePath(name), Config::paramSetDir() + QLatin1Char('/') + name));

    QCOMPARE(openLevels(loadInternalPage), QString());
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(dialogText(), QStringLiteral("Parameter set %1 is not compatible with this device!").arg(name));
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(m_ui->rowTexts(), setRows({ name }));
    QVERIFY(!QFileInfo::exists(Config::spoolDir() + QStringLiteral("/node-param.sqlite3")));
}

void TstSettingsPages::newerOrForeignSetIsPreviewed_data()
{
    using Metadata = Data::Enum::ParamSetMetadata;
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("loadable");
    QTest::newRow("newer format") << int(Metadata::FormatVersion) << Data::DataStore::paramSetFormatVersion() + 1
                                  << false;
    QTest::newRow("another serial number") << int(Metadata::SerialNumberSerial) << 4242 << true;
    QTest::newRow("another device type") << int(Metadata::SerialNumberDeviceType)
                                         << int(Data::Enum::DeviceType::TavoRail) << true;
}

// A set of a newer format than the program reads is refused by name. One saved on another unit
// is previewed with that unit's serial number and loaded only once the operator confirms.
void TstSettingsPages::newerOrForeignSetIsPreviewed()
{
    QFETCH(int, field);
    QFETCH(int, value);
    QFETCH(bool, loadable);
    Data::DataStore *store = m_ui->server()->dataStore();
    const QUrl saved
        = store->saveParamSet(QUrl::fromLocalFile(Config::paramSetDir()), Data::Enum::ParamSetPurpose::User).toUrl();
    QVERIFY(saved.isLocalFile());
    {
        Data::SqliteConnection set(saved.toLocalFile());
        QVERIFY(
            Data::Tree::ParamSetDao().writeMetadata(set.database(), Data::Enum::ParamSetMetadata::Id(field), value));
    }
    const std::unique_ptr<Data::Tree::ParamSetInfo> info(store->loadParamSetInfo(saved));
    QVERIFY(info);
    const QString name = saved.fileName();
    const QString spool = Config::spoolDir() + QStringLiteral("/node-param.sqlite3");

    QCOMPARE(openLevels(loadInternalPage), QString());
    // The row names the device the set was saved on.
    QCOMPARE(m_ui->currentRowValue(), info->property("serialNumber").toString());
    m_ui->pressPanelKeys(UiRig::Ok);
    if (!loadable) {
        QCOMPARE(dialogText(), QStringLiteral("Parameter set %1 has a newer format and cannot be loaded!").arg(name));
        m_ui->pressPanelKeys(UiRig::Ok);
        QCOMPARE(m_ui->rowTexts(), setRows({ name }));
        // The store refuses it as well, whoever asks.
        QVERIFY(!store->loadParamSet(saved));
        QVERIFY(!QFileInfo::exists(spool));
        return;
    }
    const QString foreign = QStringLiteral(", User\nSaved on another device: ")
        + info->property("serialNumber").toString() + QLatin1Char('\n') + loadQuestion;
    QVERIFY2(dialogText().endsWith(foreign), qPrintable(dialogText()));
    QVERIFY(!QFileInfo::exists(spool));
    answerYes();
    QCOMPARE(dialogText(), QStringLiteral("Save backup before loading parameter set?"));
    answerNo();
    QCOMPARE(dialogText(), QStringLiteral("Loading parameter set. Please wait..."));
    QVERIFY(QFileInfo::exists(spool));
    expectPassEnd(102);
}

// The reset to delivery settings saves the backup on request and then ends the pass for the
// commissioning.
void TstSettingsPages::deliverySettingsRestartForCommissioning()
{
    QCOMPARE(openLevels({ MenuLevel::Levels::Service, MenuLevel::Levels::ConfirmDeliverySettings }), QString());
    QCOMPARE(dialogText(), deliveryQuestion);
    answerYes();
    QCOMPARE(dialogText(), QStringLiteral("Save backup before resetting to delivery settings?"));
    answerYes();
    const QStringList files = paramSetFiles();
    QCOMPARE(files.size(), 1);
    QCOMPARE(dialogText(),
        QStringLiteral("Backup saved as %1. Reset to delivery settings now?").arg(files.constFirst()));
    answerYes();
    QCOMPARE(dialogText(), QStringLiteral("Resetting to delivery settings. Please wait..."));
    expectPassEnd(101);
}

// The encoder moves between a question's answers and stops at either; it gives neither, OK gives
// the one chosen.
void TstSettingsPages::encoderChoosesAnAnswerOnly()
{
    QCOMPARE(openLevels({ MenuLevel::Levels::Service, MenuLevel::Levels::ConfirmDeliverySettings }), QString());
    QCOMPARE(dialogText(), deliveryQuestion);
    for (const auto &[steps, chosen] : { std::pair { -4, 0 }, std::pair { 3, 1 }, std::pair { -2, 0 } }) {
        m_ui->turnEncoder(steps);
        QCOMPARE(flow()->property("choice").toInt(), chosen);
        QCOMPARE(dialogKind(), QStringLiteral("question"));
        QCOMPARE(dialogText(), deliveryQuestion);
    }
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(dialogText(), QStringLiteral("Save backup before resetting to delivery settings?"));
}

// Factory settings are saved by an expert and loaded like a set.
void TstSettingsPages::factorySettingsSavedThenLoaded()
{
    m_ui->server()->securityManager()->expertMode()->setActive(true);
    QCOMPARE(openLevels({ MenuLevel::Levels::Service, MenuLevel::Levels::FactorySettings,
                 MenuLevel::Levels::FactorySettingsLoad }),
        QString());
    QCOMPARE(dialogText(),
        QStringLiteral("No factory settings saved yet. Save them first with Save factory settings, in expert mode."));
    m_ui->pressPanelKeys(UiRig::Ok);

    QVERIFY(m_ui->moveToLevel(MenuLevel::Levels::FactorySettingsSave));
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(dialogText(), QStringLiteral("Save factory settings now?"));
    answerYes();
    QCOMPARE(dialogText(), QStringLiteral("Factory settings successfully saved."));
    QVERIFY(m_ui->server()->dataStore()->hasFactorySettings());
    m_ui->pressPanelKeys(UiRig::Ok);

    QVERIFY(m_ui->moveToLevel(MenuLevel::Levels::FactorySettingsLoad));
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(dialogText(), QStringLiteral("Reset to factory settings?"));
    answerYes();
    answerNo();
    QCOMPARE(dialogText(), QStringLiteral("Resetting to factory settings. Please wait..."));
    expectPassEnd(102);
}

void TstSettingsPages::stickPagesNeedTheStick_data()
{
    using L = MenuLevel::Levels;
    QTest::addColumn<QList<MenuLevel::Levels>>("page");
    QTest::newRow("load") << QList<L> { L::Service, L::ParamSet, L::ParamSetLoad, L::ParamSetLoadExternal };
    QTest::newRow("save") << QList<L> { L::Service, L::ParamSet, L::ParamSetSave, L::ParamSetSaveExternal };
    QTest::newRow("import") << QList<L> { L::Service, L::ParamSet, L::ParamSetImport };
    QTest::newRow("export") << QList<L> { L::Service, L::ParamSet, L::ParamSetExport };
}

// Without a stick the pages that read or write one only say so.
void TstSettingsPages::stickPagesNeedTheStick()
{
    QFETCH(QList<MenuLevel::Levels>, page);
    QVERIFY(!m_ui->server()->dataStore()->usbStorage()->available());
    QCOMPARE(openLevels(page), QString());
    QCOMPARE(dialogText(), QStringLiteral("USB storage device not available."));
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(m_ui->currentPage()->property("list").value<QObject *>());
    QVERIFY(!m_ui->currentPage()->property("flow").value<QObject *>());
}

const QList<MenuLevel::Levels> saveExternalPage { MenuLevel::Levels::Service, MenuLevel::Levels::ParamSet,
    MenuLevel::Levels::ParamSetSave, MenuLevel::Levels::ParamSetSaveExternal };
const QList<MenuLevel::Levels> loadExternalPage { MenuLevel::Levels::Service, MenuLevel::Levels::ParamSet,
    MenuLevel::Levels::ParamSetLoad, MenuLevel::Levels::ParamSetLoadExternal };

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QMap<QString, QByteArray> TstSettingsPages::keptFiles() const
{
    QMap<QString, QByteArray> files;
    for (const QString &name : paramSetFiles())
        files.insert(name, fileContent(Config::paramSetDir() + QLatin1Char('/') + name));
    files.insert(QStringLiteral("factory settings"),
        fileContent(Config::varLibDir() + QStringLiteral("/factory.sqlite3")));
    return files;
}

void TstSettingsPages::saveSetAndFactorySettings()
{
    Data::DataStore *store = m_ui->server()->dataStore();
    QVERIFY(!store->saveParamSet(store->paramSetFolder(), Data::Enum::ParamSetPurpose::User).isNull());
    QVERIFY(store->saveFactorySettings());
    m_ui->server()->securityManager()->expertMode()->setActive(true);
}

void TstSettingsPages::askQuestion(const QList<MenuLevel::Levels> &page, bool listsSets, int yeses)
{
    QCOMPARE(openLevels(page), QString());
    if (listsSets) {
        QCOMPARE(m_ui->rowTexts(), setRows(paramSetFiles()));
        m_ui->pressPanelKeys(UiRig::Ok);
    }
    for (int i = 0; i < yeses; ++i) {
        QTRY_VERIFY(m_ui->guardedKeysAct());
        answerYes();
    }
}

const QList<MenuLevel::Levels> deletePage { MenuLevel::Levels::Service, MenuLevel::Levels::ParamSet,
    MenuLevel::Levels::ParamSetDeleteInternal };
const QList<MenuLevel::Levels> deliveryPage { MenuLevel::Levels::Service, MenuLevel::Levels::ConfirmDeliverySettings };
const QList<MenuLevel::Levels> factoryLoadPage { MenuLevel::Levels::Service, MenuLevel::Levels::FactorySettings,
    MenuLevel::Levels::FactorySettingsLoad };
const QList<MenuLevel::Levels> factorySavePage { MenuLevel::Levels::Service, MenuLevel::Levels::FactorySettings,
    MenuLevel::Levels::FactorySettingsSave };

void TstSettingsPages::escapeLeavesEveryQuestion_data()
{
    QTest::addColumn<QList<MenuLevel::Levels>>("page");
    QTest::addColumn<bool>("listsSets");
    QTest::addColumn<int>("yeses");
    // How the question that Escape leaves ends.
    QTest::addColumn<QString>("question");
    QTest::newRow("set load") << loadInternalPage << true << 0 << loadQuestion;
    QTest::newRow("backup before a set load")
        << loadInternalPage << true << 1 << "Save backup before loading parameter set?";
    QTest::newRow("set delete") << deletePage << true << 0 << "Delete this set?";
    QTest::newRow("delivery reset") << deliveryPage << false << 0 << deliveryQuestion;
    QTest::newRow("backup before a delivery reset")
        << deliveryPage << false << 1 << "Save backup before resetting to delivery settings?";
    QTest::newRow("factory reset") << factoryLoadPage << false << 0 << "Reset to factory settings?";
    QTest::newRow("backup before a factory reset")
        << factoryLoadPage << false << 1 << "Save backup before resetting to factory settings?";
    QTest::newRow("factory settings overwritten")
        << factorySavePage << false << 1 << "Overwrite existing factory settings?";
}

// Escape leaves a question without doing anything, whatever its answers do (a backup question's
// No goes on with the reset or the load): no set loaded, saved or deleted, no reset, no restart.
// The page goes back as Cancel takes it: to its list of sets, or to the menu.
void TstSettingsPages::escapeLeavesEveryQuestion()
{
    QFETCH(QList<MenuLevel::Levels>, page);
    QFETCH(bool, listsSets);
    QFETCH(int, yeses);
    QFETCH(QString, question);
    saveSetAndFactorySettings();
    const auto kept = keptFiles();
    askQuestion(page, listsSets, yeses);
    QCOMPARE(dialogKind(), QStringLiteral("question"));
    QVERIFY2(dialogText().endsWith(question), qPrintable(dialogText()));
    m_ui->pressPanelKeys(UiRig::Escape);

    // A set's own question goes back to the list of sets, as its Cancel does.
    if (listsSets && yeses == 0)
        QCOMPARE(m_ui->rowTexts(), setRows(paramSetFiles()));
    else
        QVERIFY2(!flow(), qPrintable(dialogText()));
    QCOMPARE(keptFiles(), kept);
    QVERIFY(QDir(Config::spoolDir()).isEmpty());
    QVERIFY(!Data::SettingsReplacement::isPending());
}

void TstSettingsPages::questionTakesOnlyALateKey_data()
{
    QTest::addColumn<QList<MenuLevel::Levels>>("page");
    QTest::addColumn<bool>("listsSets");
    QTest::addColumn<int>("yeses");
    // The answer given, 0 Yes and 1 No, and what it leads to.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("answered");
    QTest::newRow("set delete") << deletePage << true << 0 << 0 << "Parameter set %1 successfully deleted.";
    QTest::newRow("no backup before a delivery reset")
        << deliveryPage << false << 1 << 1 << "Resetting to delivery settings. Please wait...";
    QTest::newRow("factory settings overwritten")
        << factorySavePage << false << 1 << 0 << "Factory settings successfully saved.";
}

// A question whose answer deletes, resets or replaces takes OK only half a second after it showed:
// an OK pressed at once is dropped, one pressed later gives the answer.
void TstSettingsPages::questionTakesOnlyALateKey()
{
    QFETCH(QList<MenuLevel::Levels>, page);
    QFETCH(bool, listsSets);
    QFETCH(int, yeses);
    QFETCH(int, answer);
    QFETCH(QString, answered);
    m_ui->setKeyGuardInterval(500);
    saveSetAndFactorySettings();
    const auto kept = keptFiles();
    const QString set = paramSetFiles().constFirst();
    askQuestion(page, listsSets, yeses);
    const QString question = dialogText();
    if (answer == 0)
        m_ui->pressPanelKeys(UiRig::Left);
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(dialogText(), question);
    QCOMPARE(keptFiles(), kept);
    QVERIFY(!Data::SettingsReplacement::isPending());

    QTRY_VERIFY(m_ui->guardedKeysAct());
    m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(dialogText(), answered.arg(set));
    QVERIFY(keptFiles() != kept || Data::SettingsReplacement::isPending());
}

// A set saved to the stick lands in the unit's own folder there; imported it is the same file in
// the unit's folder, exported back the same file on the stick, and loaded it ends the pass for the
// spool.
void TstSettingsPages::setsRoundTripOverTheStick()
{
    if (!privateMounts.isEntered())
        QSKIP(noStick);
    restartWithStick();
    const QString stick = Config::usbMountPoint();
    QCOMPARE(openLevels(saveExternalPage), QString());
    QCOMPARE(dialogText(), QStringLiteral("Save the current parameter set?"));
    answerYes();
    const QStringList saved = stickFiles();
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.constFirst().section(QLatin1Char('/'), 0, 0),
        m_ui->server()->dataStore()->usbStorageDeviceFolderName());
    // The name on lines of its own, broken after its folder only.
    QCOMPARE(dialogText(),
        QStringLiteral("Parameter set successfully saved as:\n%1")
            .arg(QString(saved.constFirst()).replace(QLatin1Char('/'), QStringLiteral("/\n"))));
    const QByteArray set = fileContent(stick + QLatin1Char('/') + saved.constFirst());
    QVERIFY(set.startsWith("SQLite format 3"));
    m_ui->pressPanelKeys(UiRig::Ok);
    m_ui->pressPanelKeys(UiRig::Escape);

    QVERIFY(openFromList({ MenuLevel::Levels::ParamSetImport }));
    chooseFirstSet(saved);
    const QString name = saved.constFirst().section(QLatin1Char('/'), -1);
    QCOMPARE(dialogText(), QStringLiteral("Parameter set %1 successfully imported.").arg(saved.constFirst()));
    QCOMPARE(paramSetFiles(), QStringList({ name }));
    QCOMPARE(fileContent(Config::paramSetDir() + QLatin1Char('/') + name), set);
    m_ui->pressPanelKeys(UiRig::Ok);

    QVERIFY(QFile::remove(stick + QLatin1Char('/') + saved.constFirst()));
    QVERIFY(openFromList({ MenuLevel::Levels::ParamSetExport }));
    chooseFirstSet({ name });
    QCOMPARE(dialogText(), QStringLiteral("Parameter set %1 successfully exported.").arg(name));
    QCOMPARE(stickFiles(), saved);
    QCOMPARE(fileContent(stick + QLatin1Char('/') + saved.constFirst()), set);
    m_ui->pressPanelKeys(UiRig::Ok);

    QVERIFY(openFromList({ MenuLevel::Levels::ParamSetLoad, MenuLevel::Levels::ParamSetLoadExternal }));
    // The list is titled by its page, not by a folder of the stick.
    QCOMPARE(m_ui->currentPage()->property("title").toString(),
        m_ui->storageModel()->getMenuLabel(MenuLevel::Levels::ParamSetLoadExternal));
    chooseFirstSet(saved);
    QCOMPARE(dialogText(), QStringLiteral("Save backup before loading parameter set?"));
    answerNo();
    QCOMPARE(dialogText(), QStringLiteral("Loading parameter set. Please wait..."));
    QVERIFY(QFileInfo::exists(Config::spoolDir() + QStringLiteral("/node-param.sqlite3")));
    expectPassEnd(102);
}

bool TstSettingsPages::openFromList(const QList<MenuLevel::Levels> &levels)
{
    for (const auto level : levels) {
        if (!m_ui->moveToLevel(level))
            return false;
        m_ui->pressPanelKeys(UiRig::Ok);
    }
    return true;
}

QStringList TstSettingsPages::setRows(const QStringList &files)
{
    QStringList rows;
    for (const QString &file : files) {
        const QString stem = file.section(QLatin1Char('/'), -1).left(19);
        const QDateTime time = QDateTime::fromString(stem, QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
        const QLocale locale;
        const QString clock
            = locale.timeFormat(QLocale::ShortFormat).replace(QLatin1String("mm"), QLatin1String("mm:ss"));
        rows << locale.toString(time.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                + locale.toString(time.time(), clock);
    }
    return rows;
}

void TstSettingsPages::chooseFirstSet(const QStringList &listed)
{
    QCOMPARE(m_ui->rowTexts(), setRows(listed));
    m_ui->pressPanelKeys(UiRig::Ok);
    answerYes();
}

void TstSettingsPages::stickGoneMidway_data()
{
    QTest::addColumn<QList<MenuLevel::Levels>>("page");
    // The dialog that stands when the stick goes, and the answer that goes on from it: Yes, No, or
    // OK on the first set of the list.
    QTest::addColumn<QString>("standing");
    QTest::addColumn<int>("answer");
    const QString backup = QStringLiteral("Save backup before loading parameter set?");
    QTest::newRow("save") << saveExternalPage << "Save the current parameter set?" << int(UiRig::Left);
    QTest::newRow("load, the set chosen from the list") << loadExternalPage << QString() << int(UiRig::Ok);
    QTest::newRow("load, Yes to the set") << loadExternalPage << loadQuestion << int(UiRig::Left);
    QTest::newRow("load, Yes to the backup") << loadExternalPage << backup << int(UiRig::Left);
    QTest::newRow("load, No to the backup") << loadExternalPage << backup << int(UiRig::Ok);
}

// The stick's file system goes while a page that reads or writes it waits for an answer, its
// device link staying: the answer that goes on says that the stick is not available, and the page
// asks no more. Nothing is saved, nothing is written into the bare mount point on the unit's
// storage, no backup is made, no spool is built for a next pass and the Modbus writes are taken on.
void TstSettingsPages::stickGoneMidway()
{
    QFETCH(QList<MenuLevel::Levels>, page);
    QFETCH(QString, standing);
    QFETCH(int, answer);
    if (!privateMounts.isEntered())
        QSKIP(noStick);
    restartWithStick();
    auto *store = m_ui->server()->dataStore();
    QVERIFY(!store->saveParamSet(store->usbStorageDeviceFolder(), Data::Enum::ParamSetPurpose::User).isNull());
    const QString set = stickFiles().value(0);
    QCOMPARE(openLevels(page), QString());
    if (page == loadExternalPage) {
        QCOMPARE(m_ui->rowTexts(), setRows({ set }));
        if (!standing.isEmpty()) {
            m_ui->pressPanelKeys(UiRig::Ok);
            while (!dialogText().endsWith(standing) && dialogKind() == QLatin1String("question"))
                answerYes();
        }
    }
    QVERIFY2(dialogText().endsWith(standing), qPrintable(dialogText()));
    QVERIFY(PrivateMountNamespace::unmount(QFileInfo(Config::usbMountPoint()).absoluteFilePath()));
    m_stickMounted = false;
    m_ui->pressPanelKeys(quint16(answer));
    if (answer == UiRig::Left)
        m_ui->pressPanelKeys(UiRig::Ok);
    QCOMPARE(dialogText(), QStringLiteral("USB storage device not available."));
    m_ui->pressPanelKeys(UiRig::Ok);
    QVERIFY(!flow());
    QVERIFY(QDir(Config::usbMountPoint()).isEmpty());
    QVERIFY(paramSetFiles().isEmpty());
    QVERIFY(QDir(Config::spoolDir()).isEmpty());
    QVERIFY(!Data::SettingsReplacement::isPending());
}

void TstSettingsPages::dialogStepFollowsALanguageChange_data()
{
    QTest::addColumn<QList<MenuLevel::Levels>>("page");
    // A file put into the unit's folder and chosen from the page's list; none when empty.
    QTest::addColumn<QString>("unreadableSet");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("german");
    QTest::newRow("password entry") << changePage << QString() << "Enter the new password."
                                    << QStringList({ "Neues Passwort eingeben.", "OK", "Abbrechen" });
    QTest::newRow("parameter-set question")
        << saveInternalPage << QString() << "Save the current parameter set?"
        << QStringList({ "Aktuellen Parametersatz speichern?", "Speichern", "Abbrechen" });
    QTest::newRow("parameter-set message naming its set")
        << loadInternalPage << "junk.duvorar"
        << "Could not read parameter set junk.duvorar!"
        << QStringList({ "Parametersatz junk.duvorar nicht lesbar!", "OK", "" });
}

// The shown step of a page's dialog, its answers included, changes with the language while it
// stands, and changes back.
void TstSettingsPages::dialogStepFollowsALanguageChange()
{
    QFETCH(QList<MenuLevel::Levels>, page);
    QFETCH(QString, unreadableSet);
    QFETCH(QString, text);
    QFETCH(QStringList, german);
    // The password pages are offered once a security level is chosen.
    setSecurityLevel(SecurityLevel::High);
    if (!unreadableSet.isEmpty()) {
        QFile junk(Config::paramSetDir() + QLatin1Char('/') + unreadableSet);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        QVERIFY(junk.write("no database") > 0);
    }
    QCOMPARE(openLevels(page), QString());
    if (!unreadableSet.isEmpty()) {
        QCOMPARE(m_ui->rowTexts(), QStringList({ unreadableSet }));
        m_ui->pressPanelKeys(UiRig::Ok);
    }
    QCOMPARE(dialogText(), text);
    QVERIFY(m_ui->setLanguage(2));
    QCOMPARE(QStringList({ dialogText(), dialogProperty("acceptText"), dialogProperty("rejectText") }), german);
    QVERIFY(m_ui->setLanguage(1));
    QCOMPARE(dialogText(), text);
}

void TstSettingsPages::restartWithStick()
{
    const QString warnings = m_ui->stop();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
    QVERIFY(m_ui->prepareUnit(Data::Enum::SystemVariant::PellXx1));
    m_stickMounted = PrivateMountNamespace::mountTmpfs(QFileInfo(Config::usbMountPoint()).absoluteFilePath());
    QVERIFY(m_stickMounted);
    QFile device(Config::usbDevice());
    QVERIFY(device.open(QIODevice::WriteOnly));
    device.close();
    QVERIFY(m_ui->startScene());
    QVERIFY(m_ui->server()->dataStore()->usbStorage()->available());
}

QStringList TstSettingsPages::stickFiles() const
{
    QStringList files;
    const QDir stick(QFileInfo(Config::usbMountPoint()).absoluteFilePath());
    QDirIterator found(stick.path(), { QStringLiteral("*.duvorar") }, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        files << stick.relativeFilePath(found.next());
    files.sort();
    return files;
}

void TstSettingsPages::restartWithPads()
{
    const QString warnings = m_ui->stop();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
    QVERIFY(m_ui->prepareUnit());
    QVERIFY(m_ui->unit().writeBoardEeprom(Data::Enum::DeviceType::TavoRail, Data::Enum::SystemVariant::Trimb1));
    QVERIFY(m_ui->startScene());
    const auto padsOn = m_ui->server()
                            ->dataStore()
                            ->rootNode()
                            ->getNode(Data::Tree::Paths::hydroPad())
                            ->dataPoint<Data::Tree::BoolParam>(Data::Tree::ParamClass::HydroPadOn);
    QCOMPARE(padsOn->setContent(true), Data::Tree::DataPointError::None);
    QVERIFY(m_ui->server()->hydroPadServiceMonitor());
}

using PadMonitor = HeatX::Monitor::HydroPadServiceMonitor;

void TstSettingsPages::padServicePagesConfirm_data()
{
    using L = MenuLevel::Levels;
    const QList<L> interval { L::Service, L::ServiceFunctions, L::ServiceHydroPad, L::HydroPadMonitors,
        L::HydroPadMonitorServiceInterval };
    QTest::addColumn<QList<MenuLevel::Levels>>("page");
    QTest::addColumn<bool>("preWarning");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("confirmed");
    QTest::newRow("service") << interval + QList<L> { L::HydroPadServiceIntervalReset } << false
                             << "Reset service interval?"
                             << "Service interval reset." << int(PadMonitor::ServiceInterval);
    QTest::newRow("wetting pre-warning") << interval
            + QList<L> { L::HydroPadServiceIntervalWetting, L::HydroPadServiceIntervalWettingConfirm }
                                         << true << "Confirm pre-warning?"
                                         << "Pre-warning confirmed." << int(PadMonitor::WettingPreWarning);
    QTest::newRow("no uptime pre-warning")
        << interval + QList<L> { L::HydroPadServiceIntervalUptime, L::HydroPadServiceIntervalUptimeConfirm } << false
        << ""
        << "Pre-warning not active." << -1;
}

// Each page asks before it confirms through the pads' service monitor and tells the success once
// the monitor has taken the command; a pre-warning that is not active needs nothing.
void TstSettingsPages::padServicePagesConfirm()
{
    QFETCH(QList<MenuLevel::Levels>, page);
    QFETCH(bool, preWarning);
    QFETCH(QString, question);
    QFETCH(QString, answer);
    QFETCH(int, confirmed);
    restartWithPads();
    auto *monitor = m_ui->server()->hydroPadServiceMonitor();
    if (preWarning) {
        const auto flag
            = m_ui->server()
                  ->dataStore()
                  ->rootNode()
                  ->getNode(Data::Tree::Paths::hydroPadFeaturesDiagnosisPadServiceMonitorPadServiceMonitorWetting())
                  ->dataPoint<Data::Tree::BoolProcessData>(
                      Data::Tree::ParamClass::PadServiceMonitorWettingPreWarnActive);
        QCOMPARE(flag->setContent(true), Data::Tree::DataPointError::None);
    }
    QSignalSpy confirmations(monitor, &PadMonitor::confirmed);
    QCOMPARE(openLevels(page), QString());
    if (!question.isEmpty()) {
        QCOMPARE(dialogText(), question);
        answerYes();
    }
    QCOMPARE(dialogText(), answer);
    QCOMPARE(confirmations.size(), confirmed < 0 ? 0 : 1);
    if (confirmed >= 0)
        QCOMPARE(int(confirmations.constFirst().constFirst().value<PadMonitor::MonitorType>()), confirmed);
}

// Without pads the pages are not in the menu; opened all the same, they say so.
void TstSettingsPages::padServicePagesWithoutPads()
{
    QVERIFY(!m_ui->server()->hydroPadServiceMonitor());
    m_ui->openMainMenu();
    for (const char *file : { "HydroPadServiceIntervalReset.qml", "HydroPadServiceIntervalWettingConfirm.qml",
             "HydroPadServiceIntervalUptimeConfirm.qml" }) {
        const QVariantMap entry { { QStringLiteral("element"), QVariantMap { { QStringLiteral("elementId"), 0 } } },
            { QStringLiteral("hasQmlPage"), true }, { QStringLiteral("qmlPage"), QLatin1String(file) } };
        QVERIFY(QMetaObject::invokeMethod(m_ui->currentPage(), "openLevel", Q_ARG(QVariant, entry)));
        QCOMPARE(dialogText(), QStringLiteral("Pad wetting not active."));
        // The message follows a change of language while it is shown.
        QVERIFY(m_ui->setLanguage(2));
        QCOMPARE(dialogText(), QStringLiteral("Pad-Befeuchtung nicht aktiv."));
        QVERIFY(m_ui->setLanguage(1));
        m_ui->pressPanelKeys(UiRig::Ok);
    }
}

QTEST_MAIN(TstSettingsPages)
#include "tst_settingspages.moc"
