/*
 * Drives a LocaleManager through the language and unit system parameters of a unit tree and checks
 * the effects: the default QLocale, the installed catalogue, the signals and the log. Each test
 * starts with its own tree and a manager built on that tree's locale node. Setting a parameter is
 * enough to make the manager act; some tests also call it directly. The default locale and the
 * translators belong to the whole process, so cleanup has to leave neither behind for the next
 * test.
 */
#include "data/enum/UnitSystem.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "menu/locale/LocaleManager.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Data::Tree;
using Data::Enum::Language;
using Menu::Locale::LocaleManager;

namespace {

const QString localeCategory = QStringLiteral("tavo.menu.locale");

} // namespace

// The manager applies the language parameter: the default locale, the installed catalogue and the
// change signals; the unit system is re-announced.
class TestLocaleManager : public QObject
{
    Q_OBJECT

private slots:
    // Tests search the log for the manager's messages, so debug output of its category is enabled
    // before the first manager exists.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("tavo.menu.locale.debug=true")); }
    void init();
    void cleanup();
    void startWithoutLanguage();
    void switchToGerman();
    void sameLanguage();
    void defaultLanguage();
    void unknownLanguage();
    void unitSystem();
    void missingParameters();

private:
    // Reads from the tree whose locale node the manager was given, so setContent on the result
    // reaches the manager.
    std::shared_ptr<EnumParam> param(ParamClass::Id id) const { return m_tree->point<EnumParam>(Paths::locale(), id); }
    // One entry of the installed catalogue, or its source text without one.
    static QString translatedFan() { return QCoreApplication::translate("TextsNodeClass", "EcFan"); }

    std::unique_ptr<TestSupport::UnitTree> m_tree;
    // Declared after the tree, so it is destroyed before the tree it works on.
    std::unique_ptr<LocaleManager> m_manager;
};

void TestLocaleManager::init()
{
    // The unit starts without a language, as before its commissioning.
    m_tree = std::make_unique<TestSupport::UnitTree>(QStringLiteral(
        "UPDATE param_enum_classes SET param_enum_classes_default = NULL WHERE param_classes_id = 242;"));
    // The tree has to come first, since the manager takes a node from it. cleanup has already
    // reset the previous manager, so none is attached when the old tree is replaced.
    m_manager = std::make_unique<LocaleManager>(m_tree->node(Paths::locale()));
}

void TestLocaleManager::cleanup()
{
    // Runs after failed tests too. Resetting is harmless when missingParameters has already
    // emptied the pointer.
    m_manager.reset();
    QLocale::setDefault(QLocale::c());
}

void TestLocaleManager::startWithoutLanguage()
{
    // Getting the source text back shows that no catalogue is installed.
    QCOMPARE(translatedFan(), QStringLiteral("EcFan"));
    QVERIFY(m_manager->emptyString().isEmpty());
    QCOMPARE(m_manager->pointer(), m_manager.get());
    QVERIFY(m_manager->languageParamDecorator());
}

void TestLocaleManager::switchToGerman()
{
    QSignalSpy changed(m_manager.get(), &LocaleManager::languageChanged);
    QCOMPARE(param(ParamClass::Language)->setContent(int(Language::English)), DataPointError::None);
    QCOMPARE(changed.count(), 1); // nothing to remove yet: the installation only
    QCOMPARE(translatedFan(), QStringLiteral("Fan"));

    // Another language is shown: its catalogue is removed, then the German one installed.
    changed.clear();
    // Starts after English is set, so it holds only the messages of the switch to German.
    TestSupport::LogCapture log;
    QCOMPARE(param(ParamClass::Language)->setContent(int(Language::German)), DataPointError::None);
    QCOMPARE(QLocale().name(), QStringLiteral("de_DE"));
    QCOMPARE(translatedFan(), QStringLiteral("Ventilator"));
    // A lower bound: one signal for the removal and one for the installation.
    QVERIFY(changed.count() >= 2);
    QVERIFY(log.contains(QStringLiteral("Previous translation removed")));
    // The inner quotes are part of the message, because QDebug puts them around each QString
    // streamed into it.
    QVERIFY(log.contains(QStringLiteral("\"Translation\" \"de_DE\" \"Deutsch\" \"installed\"")));
    QVERIFY(m_manager->emptyString().isEmpty());
}

void TestLocaleManager::sameLanguage()
{
    QCOMPARE(param(ParamClass::Language)->setContent(int(Language::German)), DataPointError::None);
    // The spy starts after the first setContent, so that installation is not counted. Writing the
    // same value again succeeds but must not signal.
    QSignalSpy changed(m_manager.get(), &LocaleManager::languageChanged);
    QCOMPARE(param(ParamClass::Language)->setContent(int(Language::German)), DataPointError::None);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(translatedFan(), QStringLiteral("Ventilator"));
    // Applied again by hand, the same catalogue is reinstalled and announced.
    m_manager->setLanguage(Language::German);
    // The direct call does not pass through the parameter, so the unchanged value does not hold it
    // back.
    QVERIFY(changed.count() >= 1);
    QCOMPARE(translatedFan(), QStringLiteral("Ventilator"));
}

void TestLocaleManager::defaultLanguage()
{
    QCOMPARE(param(ParamClass::Language)->setContent(int(Language::Japanese)), DataPointError::None);
    m_manager->setDefaultLanguage();
    QCOMPARE(QLocale().name(), QStringLiteral("en_US"));
    QCOMPARE(translatedFan(), QStringLiteral("Fan"));
    // The default language changes only what is shown: locale and catalogue are English, while the
    // parameter keeps Japanese.
    QCOMPARE(param(ParamClass::Language)->content(), std::optional<int>(int(Language::Japanese)));
}

void TestLocaleManager::unknownLanguage()
{
    // German goes in first, so there is a catalogue to lose: the text must fall from "Ventilator"
    // back to "EcFan".
    QCOMPARE(param(ParamClass::Language)->setContent(int(Language::German)), DataPointError::None);
    TestSupport::LogCapture log;
    m_manager->setLanguage(Language::Id(7));
    QCOMPARE(QLocale().name(), QStringLiteral("C"));
    QCOMPARE(translatedFan(), QStringLiteral("EcFan"));
    const auto warnings = log.messages(QtWarningMsg, localeCategory);
    // Also guards the index below, since a failed QCOMPARE leaves the test before warnings[0] is
    // read.
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings[0].text.startsWith(QStringLiteral("\"Translation\" \"C\"")));
    QVERIFY(warnings[0].text.endsWith(QStringLiteral("\"not available\"")));
}

void TestLocaleManager::unitSystem()
{
    QSignalSpy changed(m_manager.get(), &LocaleManager::unitSystemChanged);
    QSignalSpy language(m_manager.get(), &LocaleManager::languageChanged);
    QCOMPARE(param(ParamClass::UnitSystem)->setContent(int(Data::Enum::UnitSystem::IpUnits)), DataPointError::None);
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_manager->isIpUnitSystem());
    QCOMPARE(param(ParamClass::UnitSystem)->setContent(int(Data::Enum::UnitSystem::SiUnits)), DataPointError::None);
    // The spy is not cleared in between, so the count runs on from 1 to 2.
    QCOMPARE(changed.count(), 2);
    QVERIFY(!m_manager->isIpUnitSystem());
    QCOMPARE(language.count(), 0);
}

void TestLocaleManager::missingParameters()
{
    // A schema without the two classes: the getter's warnings, no translator, no crash.
    m_manager.reset();
    // Foreign keys are switched off so that rows elsewhere that refer to the two classes cannot
    // block the deletion.
    const TestSupport::UnitTree tree(
        QStringLiteral("PRAGMA foreign_keys = OFF;\n"
                       "DELETE FROM param_enum_classes WHERE param_classes_id IN (242, 243);\n"
                       "DELETE FROM param_classes WHERE param_classes_id IN (242, 243);\n"));
    QVERIFY(tree.isValid());
    // Has to exist before the manager, whose constructor writes the messages checked below.
    TestSupport::LogCapture log;
    LocaleManager manager(tree.node(Paths::locale()));
    // Without the parameter the answer is false, the same as for SI units.
    QVERIFY(!manager.isIpUnitSystem());
    QVERIFY(log.contains(QStringLiteral("Cannot create DataPoint with")));
    QVERIFY(log.contains(QStringLiteral("Language initialized with std::shared_ptr(nullptr)")));
    QCOMPARE(translatedFan(), QStringLiteral("EcFan"));
}

QTEST_GUILESS_MAIN(TestLocaleManager)
#include "tst_localemanager.moc"
