/*
 * Checks, with table-driven Qt tests, whether the visibility rules show or hide a single menu
 * entry on a given page of a given plant. Rows that go through verifyRow() hold a preset, a change
 * to it, the page with its sub-index, and a factory for the entry. Changes and entries are stored
 * as functions because the rows are built before their plant exists. Each run builds a new Plant,
 * whose data points feed the observer, which the context passes on to the rules, so rows share no
 * state. The tests that don't use verifyRow() build their own Plant, to call the fan group helper
 * directly or to check the warning logged for an index outside the path catalogue.
 */
#include "data/enum/FanDriveType.h"
#include "data/enum/FanLayout.h"
#include "data/enum/HeatExchanger.h"
#include "data/enum/MediumDimension.h"
#include "data/enum/PasswordProtectionSecurityLevel.h"
#include "data/enum/Refrigerant.h"
#include "data/enum/SystemVariant.h"
#include "data/enum/UioType1Profile.h"
#include "data/enum/UioType2Profile.h"
#include "data/enum/ZpePlugAndPlayId.h"
#include "data/tree/Paths.h"
#include "data/tree/point/DataPoint.h"
#include "menu/ConfigObserver.h"
#include "menu/models/tree/MenuElement.h"
#include "menu/models/visibility/MenuVisibilityContext.h"
#include "menu/models/visibility/MenuVisibilityRules.h"
#include "menu/models/visibility/ParamClassVisibilityRules.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QTest>

#include <array>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace Data::Tree;
using Menu::ConfigObserver;
using Menu::Models::MenuElement;
using Menu::Models::MenuVisibilityRules;
using Menu::Models::ParamClassVisibilityRules;
using L = Menu::Models::MenuLevel::Levels;
using Flag = MenuElement::ElementFlag;
using SecurityLevel = Data::Enum::PasswordProtectionSecurityLevel::Id;
namespace Enum = Data::Enum;

namespace {

// The password state as the rules see it, set directly: the real protection has timers and a
// password of its own that these rules do not care about.
struct PlainContext : Menu::Models::MenuVisibilityContext
{
    explicit PlainContext(const ConfigObserver &plantObserver)
        : observer(plantObserver)
    {
    }

    L currentLevel() const override { return level; }
    int currentSubidx() const override { return subidx; }
    const ConfigObserver &configObserver() const override { return observer; }
    bool protectionActive() const override { return active; }
    SecurityLevel securityLevel() const override { return security; }
    bool protectionUnlocked() const override { return unlocked; }
    bool recoveryEnabled() const override { return recovery; }

    // Held by reference, so the observer has to outlive the context. Plant ensures this by
    // declaring the observer first.
    const ConfigObserver &observer;
    // The defaults describe the main page with protection inactive, so a row that never calls
    // protection() tests its gate without the password having a say.
    L level = L::Main;
    int subidx = 0;
    bool active = false;
    SecurityLevel security = SecurityLevel::None;
    bool unlocked = false;
    bool recovery = false;
};

// Each preset has either motor management or the pads active, not both. Rows that need both or
// neither change HydroPadActive on top of a preset.
enum class Preset {
    // Motor management with eight EC fans in two rows and two groups (no layout set), two coils:
    // a dry cooler and a condenser, both measured by temperature; noise balancer on.
    EcFans,
    // The same with analog fan drives.
    AnalogDrives,
    // Wetted pad without motor management; its split-wetting switch holds no value.
    Pad,
    // The same with split wetting.
    PadSplitWetting,
    // EC fans and the automatic purge.
    Purge,
    // EC fans and a universal I/O extension on the first I/O module.
    UioModule,
};

// One plant on the unit's tree, set up through the data points that the observer reads. The
// parameters whose empty value the rules treat apart start without a default, since a parameter
// refuses to be emptied.
struct Plant
{
    // The order follows the dependencies: the rules take the context, the context refers to the
    // observer, and the observer starts from the system node. The preset is applied last, so the
    // expectations rely on the observer reflecting values written after it was built.
    explicit Plant(Preset preset)
    {
        observer = std::make_unique<ConfigObserver>(tree.node(Paths::system()));
        context = std::make_unique<PlainContext>(*observer);
        rules = std::make_unique<MenuVisibilityRules>(*context);
        apply(preset);
    }

    // Callers have to check the result: set() verifies it before use, while pointEntry() passes it
    // on to MenuElement and leaves the check to verifyRow().
    std::shared_ptr<DataPoint> point(const PurePath &path, ParamClass::Id id) const
    {
        return tree.point<DataPoint>(path, id);
    }
    // An invalid QVariant is how rows ask for a point without a value. A failed QVERIFY marks the
    // test as failed but returns from this function only, so the caller's remaining steps still
    // run.
    void set(const PurePath &path, ParamClass::Id id, const QVariant &content) const
    {
        const auto dataPoint = point(path, id);
        QVERIFY(dataPoint);
        dataPoint->setVariantContent(content);
    }
    // Leaves CoilCount alone, so a coil beyond the count can be given a type. The FunctionsEbf
    // rows use this to check that such a coil is ignored.
    void setCoil(int coil, Enum::HeatExchanger::Id type, Enum::MediumDimension::Id medium) const
    {
        set(Paths::heatExchangerCoilsCoil(coil), ParamClass::HeatExchanger, type);
        set(Paths::heatExchangerCoilsCoil(coil), ParamClass::MediumDimension, medium);
    }
    // Writes CurFanDriveType, not FanDriveType, which is a separate class that the start-up rows
    // ask about as an entry. Row and group counts stay as the preset left them.
    void setFans(int count, Enum::FanDriveType::Id drive) const
    {
        set(Paths::heatExchangerFans(), ParamClass::FanCount, count);
        set(Paths::heatExchangerFans(), ParamClass::CurFanDriveType, drive);
    }
    // Links the source parameter of the node at path to the target node, as when a sensor is
    // assigned to a measured value or a function to an output.
    void select(const PurePath &path, ParamClass::Id srcClass, const PurePath &target) const
    {
        QVERIFY(TestSupport::UnitTree::select(tree.node(path), srcClass, tree.node(target)));
    }
    // A null target clears the link, so a row can state "no source" outright instead of relying on
    // what the tree starts with.
    void unselect(const PurePath &path, ParamClass::Id srcClass) const
    {
        QVERIFY(TestSupport::UnitTree::select(tree.node(path), srcClass, nullptr));
    }

    // Declared first because the observer is built from one of its nodes, and members are
    // destroyed in reverse order: rules, context and observer are gone before the tree. The
    // statements address the parameter classes by number, so they have to follow any renumbering
    // of those classes.
    TestSupport::UnitTree tree { QStringLiteral(
        "UPDATE param_enum_classes SET param_enum_classes_default = NULL WHERE param_classes_id IN (199, 394);\n"
        "UPDATE param_bool_classes SET param_bool_classes_default = NULL WHERE param_classes_id = 864;\n") };
    std::unique_ptr<ConfigObserver> observer;
    std::unique_ptr<PlainContext> context;
    std::unique_ptr<MenuVisibilityRules> rules;

private:
    // Can be const because it writes through the data points of the tree and changes no member of
    // Plant itself.
    void apply(Preset preset) const
    {
        // False for the two pad presets and true for the other four; HydroPadActive gets the
        // opposite value. UioModule, for example, ends up with motor management on and pads off.
        const bool motorManagement = preset != Preset::Pad && preset != Preset::PadSplitWetting;
        set(Paths::motorManagement(), ParamClass::MotorManagementActive, motorManagement);
        set(Paths::hydroPad(), ParamClass::HydroPadActive, !motorManagement);
        set(Paths::automaticPurge(), ParamClass::AutomaticPurgeEnabled, preset == Preset::Purge);
        // The other presets leave the switch unwritten instead of writing false. For Pad this
        // matters, since an empty switch is a case of its own in the split-wetting rows.
        if (preset == Preset::PadSplitWetting)
            set(Paths::hydroPadFeaturesPadSplitWetting(), ParamClass::PadSplitWettingOn, true);
        set(Paths::heatExchangerCoils(), ParamClass::CoilCount, 2);
        // The coil number matters to the rows: with sub-index 0 they ask about the dry cooler,
        // with 1 about the condenser. Coils and fans are set up in the pad presets too, so entries
        // hidden there are not hidden for lack of a value.
        setCoil(0, Enum::HeatExchanger::DryCooler, Enum::MediumDimension::Temperature);
        setCoil(1, Enum::HeatExchanger::Condenser, Enum::MediumDimension::Temperature);
        // Eight fans in two groups make four per group, which the fan group rows count on when
        // they place fan 5 in group 1.
        setFans(8, preset == Preset::AnalogDrives ? Enum::FanDriveType::AnalogFanDrive : Enum::FanDriveType::EcFan);
        set(Paths::heatExchangerFans(), ParamClass::FanRowCount, 2);
        set(Paths::heatExchangerFans(), ParamClass::FanGroupCount, 2);
        set(Paths::motorManagementFeaturesNoiseBalancer(), ParamClass::NoiseBalancerOn, true);
        // This id is the sole difference from EcFans, so the pair of universal I/O readings rows
        // turns on it alone.
        if (preset == Preset::UioModule)
            set(Paths::envDevicesTxio8Zpe(0), ParamClass::ZpePlugAndPlayId, Enum::ZpePlugAndPlayId::ZpeUio);
    }
};

// A row's change to its preset, and the entry it asks about.
using Setup = std::function<void(Plant &)>;
using Entry = std::function<MenuElement(const Plant &)>;

// Builds an entry that leads to a page. It needs nothing from the plant and takes the parameter
// only to fit the Entry signature. Without flags, the password levels don't apply to it.
Entry levelEntry(L level, MenuElement::ElementFlags flags = {})
{
    return [level, flags](const Plant &) { return MenuElement(level, flags); };
}

// The data point is looked up when the row runs, on that row's own plant. The path is captured by
// reference, so it has to outlive the row: the references returned by Paths do, a temporary or a
// local copy would not.
Entry pointEntry(const PurePath &path, ParamClass::Id id, MenuElement::ElementFlags flags = {})
{
    return [&path, id, flags](const Plant &plant) { return MenuElement(plant.point(path, id), flags); };
}

// A callable that does nothing, not an empty Setup: verifyRow() calls the setup without checking
// it, and calling an empty std::function throws.
Setup noSetup()
{
    return [](Plant &) {};
}

// Captures the path by reference, with the same lifetime rule as pointEntry(), but copies the
// content, so a literal or a temporary can be passed for it.
Setup setting(const PurePath &path, ParamClass::Id id, const QVariant &content)
{
    return [&path, id, content](Plant &plant) { plant.set(path, id, content); };
}

// Runs the two changes in order, so the second wins where both write the same point. One
// FunctionsEbf row relies on this to raise the coil count to 3 and then put it back to 2. Both
// setups are copied, so temporaries are fine as arguments.
Setup both(const Setup &first, const Setup &second)
{
    return [first, second](Plant &plant) {
        first(plant);
        second(plant);
    };
}

// Replaces the whole protection state: all four fields are written, and the two flags left out of
// a call become false. It touches only the context, not the tree.
Setup protection(bool active, SecurityLevel level, bool unlocked = false, bool recovery = false)
{
    return [=](Plant &plant) {
        plant.context->active = active;
        plant.context->security = level;
        plant.context->unlocked = unlocked;
        plant.context->recovery = recovery;
    };
}

} // namespace

// QTest stores column values as meta types, so these types have to be declared before addColumn()
// and QFETCH can use them. The macro specialises a template and therefore has to stand outside the
// anonymous namespace.
Q_DECLARE_METATYPE(Preset)
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(L)

class TestMenuVisibility : public QObject
{
    Q_OBJECT

private:
    // The streamed values of a row have to match these columns in order and in exact type, which
    // is why the helpers named row take typed parameters: a bare lambda is converted to Setup
    // before it reaches the stream.
    static void addColumns()
    {
        QTest::addColumn<Preset>("preset");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<L>("level");
        QTest::addColumn<int>("subidx");
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<bool>("visible");
    }

    // Has to be called from a test function that has a _data counterpart built with addColumns(),
    // since QFETCH finds the columns by name.
    static void verifyRow()
    {
        QFETCH(Preset, preset);
        QFETCH(Setup, setup);
        QFETCH(L, level);
        QFETCH(int, subidx);
        QFETCH(Entry, entry);
        QFETCH(bool, visible);
        Plant plant(preset);
        setup(plant);
        // Set after the setup, so the page given in the row always applies, whatever the setup did
        // to the context.
        plant.context->level = level;
        plant.context->subidx = subidx;
        // Built last, so that the data point is looked up on the fully prepared tree.
        const MenuElement element = entry(plant);
        // Keeps a lookup that found no data point from passing as a correctly hidden entry.
        QVERIFY(element.isValid());
        QCOMPARE(plant.rules->isElementVisible(element), visible);
    }

private slots:
    // QTest pairs this table with passwordGate() by the _data suffix and calls it first. The rows
    // show that flagged entries are hidden while protection is active, according to the security
    // level, except on the start-up pages; the last three entries have rules of their own and
    // carry no flags.
    void passwordGate_data()
    {
        addColumns();
        const MenuElement::ElementFlags standard = Flag::StandardSecurityLevel;
        const MenuElement::ElementFlags high = Flag::HighSecurityLevel;
        // Fixes the preset to EcFans and the sub-index to 0, since here only the protection state,
        // the page and the entry vary.
        const auto row = [](const char *name, const Setup &setup, L level, const Entry &entry, bool visible) {
            QTest::newRow(name) << Preset::EcFans << setup << level << 0 << entry << visible;
        };
        // Both locks leave unlocked and recovery at false, the plain locked state.
        const Setup lockedHigh = protection(true, SecurityLevel::High);
        const Setup lockedStandard = protection(true, SecurityLevel::Standard);
        // At level High an active lock hides entries of either flag, while an entry without a flag
        // stays visible.
        row("high: standard entry", lockedHigh, L::Main, levelEntry(L::Versions, standard), false);
        row("high: high entry", lockedHigh, L::Main, levelEntry(L::Versions, high), false);
        row("high: open entry", lockedHigh, L::Main, levelEntry(L::Versions), true);
        // The same gate applies to an entry that is a data point, not only to one that leads to a
        // page.
        row("high: standard data point", lockedHigh, L::ConfigFans,
            pointEntry(Paths::heatExchangerFans(), ParamClass::FanCount, standard), false);
        // At level Standard only the standard entry is hidden; the one flagged high stays visible.
        // So the level does not work as a threshold that hides everything from its own rank
        // upwards.
        row("standard: standard entry", lockedStandard, L::Main, levelEntry(L::Versions, standard), false);
        row("standard: high entry", lockedStandard, L::Main, levelEntry(L::Versions, high), true);
        // With protection inactive the level has no effect, even for an entry that carries both
        // flags.
        row("inactive: both flags", protection(false, SecurityLevel::High), L::Main,
            levelEntry(L::Versions, standard | high), true);
        // The opposite case: protection is active, but level None hides nothing.
        row("level none while active", protection(true, SecurityLevel::None), L::Main,
            levelEntry(L::Versions, standard | high), true);
        // The exemption depends on the current page, not on the entry: the same Versions entry
        // with the same lock is hidden when asked about from Main.
        for (L startup : { L::StartupHeatExchanger, L::StartupFans, L::StartupSystem, L::StartupHydroPad })
            row(qPrintable(QStringLiteral("high: start-up page %1").arg(int(startup))), lockedHigh, startup,
                levelEntry(L::Versions, high), true);
        // Carries no flag, so the next two rows test a rule tied to this parameter class: it is
        // hidden while protection is active and visible while it is inactive.
        const Entry securityLevel
            = pointEntry(Paths::systemPasswordProtection(), ParamClass::PasswordProtectionSecurityLevel);
        row("security level while locked", lockedStandard, L::PasswordProtection, securityLevel, false);
        row("security level while open", protection(false, SecurityLevel::Standard), L::PasswordProtection,
            securityLevel, true);
        // Changing the password is offered in the unlocked state and withheld while the lock is
        // closed.
        const Entry change = levelEntry(L::PasswordProtectionChangePassword);
        row("change password unlocked", protection(false, SecurityLevel::High, true), L::PasswordProtection, change,
            true);
        row("change password locked", lockedHigh, L::PasswordProtection, change, false);
        // Resetting needs both an active lock and recovery. The three rows give it both, recovery
        // alone and the lock alone, and only the first shows the entry, even though the second is
        // also unlocked.
        const Entry reset = levelEntry(L::PasswordProtectionResetPassword);
        row("reset while recovering a lock", protection(true, SecurityLevel::High, false, true), L::PasswordProtection,
            reset, true);
        row("reset while recovering, no lock", protection(false, SecurityLevel::High, true, true),
            L::PasswordProtection, reset, false);
        row("reset without recovery", lockedHigh, L::PasswordProtection, reset, false);
    }

    void passwordGate() { verifyRow(); }

    // These gates depend on the plant's equipment: motor management, pads, drive type, coils and
    // extension module. Many rows come in pairs that differ in one condition, so a failure points
    // to the gate at fault.
    void levelGates_data()
    {
        addColumns();
        const auto row
            = [](const char *name, Preset preset, const Setup &setup, L level, int subidx, const Entry &entry,
                  bool visible) { QTest::newRow(name) << preset << setup << level << subidx << entry << visible; };
        // Page entries that need motor management, asked about on a plant that has only pads.
        // Split wetting is on, so a missing pad feature can't be what hides them.
        for (L gated : { L::Setpoints, L::ReadingsFan, L::ConfigFans, L::FunctionsSlcmm, L::NoiseBalancer }) {
            row(qPrintable(QStringLiteral("without motor management: %1").arg(int(gated))), Preset::PadSplitWetting,
                noSetup(), L::Main, 0, levelEntry(gated), false);
        }
        row("with motor management: Setpoints", Preset::EcFans, noSetup(), L::Main, 0, levelEntry(L::Setpoints), true);
        // PadSplitWetting rather than Pad, because the last of these levels also needs the
        // split-wetting switch on; the row after the loop shows it hidden when that switch is
        // empty.
        for (L pad :
            { L::ReadingsHydroPad, L::StatusHydroPad, L::ManualModeHydroPad, L::ReadingsHydroPadSplitWettingSection })
            row(qPrintable(QStringLiteral("pad level %1").arg(int(pad))), Preset::PadSplitWetting, noSetup(), L::Main,
                0, levelEntry(pad), true);
        // An empty switch counts as off here: the pads are active, yet the split-wetting readings
        // stay hidden.
        row("split-wetting readings, switch empty", Preset::Pad, noSetup(), L::Main, 0,
            levelEntry(L::ReadingsHydroPadSplitWettingSection), false);
        row("pad level without pads", Preset::EcFans, noSetup(), L::Main, 0, levelEntry(L::ReadingsHydroPad), false);
        // Here the gate works on the parameter class of a data point, not on a page. The preset
        // has written a value to all three points, so it is the gate that hides them and not an
        // empty value.
        for (ParamClass::Id gated : { ParamClass::FanCount, ParamClass::FanRowCount, ParamClass::CurFanDriveType })
            row(qPrintable(QStringLiteral("without motor management: class %1").arg(int(gated))),
                Preset::PadSplitWetting, noSetup(), L::ConfigFans, 0, pointEntry(Paths::heatExchangerFans(), gated),
                false);
        // The four rows from here form a cross: ReadingsFan shows with EC fans and not with analog
        // drives, FunctionsAnalogFanDrive the other way round.
        row("ReadingsFan with EC fans", Preset::EcFans, noSetup(), L::Readings, 0, levelEntry(L::ReadingsFan), true);
        row("ReadingsFan with analog drives", Preset::AnalogDrives, noSetup(), L::Readings, 0,
            levelEntry(L::ReadingsFan), false);
        row("FunctionsAnalogFanDrive with analog drives", Preset::AnalogDrives, noSetup(), L::ServiceFunctions, 0,
            levelEntry(L::FunctionsAnalogFanDrive), true);
        row("FunctionsAnalogFanDrive with EC fans", Preset::EcFans, noSetup(), L::ServiceFunctions, 0,
            levelEntry(L::FunctionsAnalogFanDrive), false);
        // Turns coil 1 into a dry cooler, as coil 0 already is, and makes coil 2 the condenser.
        // The next two rows therefore depend on coil 2 alone.
        const Setup thirdCoilCondenser
            = both(setting(Paths::heatExchangerCoils(), ParamClass::CoilCount, 3), [](Plant &plant) {
                  plant.setCoil(1, Enum::HeatExchanger::DryCooler, Enum::MediumDimension::Temperature);
                  plant.setCoil(2, Enum::HeatExchanger::Condenser, Enum::MediumDimension::Temperature);
              });
        row("FunctionsEbf, coil 2 an available condenser", Preset::EcFans, thirdCoilCondenser, L::ServiceFunctions, 0,
            levelEntry(L::FunctionsEbf), true);
        // Sets the count back to 2 after coil 2 became a condenser. The coil keeps its type, but
        // with a count of 2 only coils 0 and 1 are present, so no condenser is left and the entry
        // hides.
        row("FunctionsEbf, condenser beyond the coil count", Preset::EcFans,
            both(thirdCoilCondenser, setting(Paths::heatExchangerCoils(), ParamClass::CoilCount, 2)),
            L::ServiceFunctions, 0, levelEntry(L::FunctionsEbf), false);
        // The monitor needs a condenser that is measured by temperature. The next three rows break
        // the medium, break nothing, and break the coil type; the sub-index selects the coil on
        // the page.
        const Setup pressureCondenser
            = [](Plant &plant) { plant.setCoil(1, Enum::HeatExchanger::Condenser, Enum::MediumDimension::Pressure); };
        row("refrigerant temperature monitor, condenser by pressure", Preset::EcFans, pressureCondenser,
            L::StatusMonitorsForCoil, 1, levelEntry(L::StatusMonitorsRefrigTempForCoil), false);
        row("refrigerant temperature monitor, condenser by temperature", Preset::EcFans, noSetup(),
            L::StatusMonitorsForCoil, 1, levelEntry(L::StatusMonitorsRefrigTempForCoil), true);
        row("refrigerant temperature monitor, dry cooler", Preset::EcFans, noSetup(), L::StatusMonitorsForCoil, 0,
            levelEntry(L::StatusMonitorsRefrigTempForCoil), false);
        // Visible when exactly one of the two functions is active. The four rows walk through the
        // truth table: motor management only and pads only show it, both and neither hide it.
        const Entry mapping = pointEntry(Paths::communicationModbus(), ParamClass::ModbusMapping);
        row("ModbusMapping, motor management only", Preset::EcFans, noSetup(), L::ServiceFieldbusModbus, 0, mapping,
            true);
        row("ModbusMapping, pads only", Preset::PadSplitWetting, noSetup(), L::ServiceFieldbusModbus, 0, mapping, true);
        row("ModbusMapping, both", Preset::EcFans, setting(Paths::hydroPad(), ParamClass::HydroPadActive, true),
            L::ServiceFieldbusModbus, 0, mapping, false);
        row("ModbusMapping, neither", Preset::PadSplitWetting,
            setting(Paths::hydroPad(), ParamClass::HydroPadActive, false), L::ServiceFieldbusModbus, 0, mapping, false);
        row("universal I/O readings with the extension", Preset::UioModule, noSetup(), L::Readings, 0,
            levelEntry(L::ReadingsForTxioUio1), true);
        row("universal I/O readings without", Preset::EcFans, noSetup(), L::Readings, 0,
            levelEntry(L::ReadingsForTxioUio1), false);
        // Uses EcFans on the main page without protection, so neither the plant nor a lock gives
        // another reason to hide it.
        row("the empty level", Preset::EcFans, noSetup(), L::Main, 0, levelEntry(L::Empty), false);
        row("flow control diagnosis without flow control", Preset::EcFans, noSetup(), L::Diagnosis, 0,
            levelEntry(L::DiagnosisForFlowControlForCoil), false);
        // One active bypass valve is enough, and it is valve 1 while the page's sub-index is 0, so
        // the gate is not limited to the valve with the page's own index.
        row("flow control diagnosis with a bypass valve", Preset::EcFans,
            setting(Paths::flowControlRegulationForBypassValve(1), ParamClass::BypassValveOn, true), L::Diagnosis, 0,
            levelEntry(L::DiagnosisForFlowControlForCoil), true);
    }

    void levelGates() { verifyRow(); }

    // These rules hold on certain home or start-up pages. Several groups therefore end with a row
    // that asks about the same entry and plant on another page, where the rule must not apply.
    void homeAndStartup_data()
    {
        addColumns();
        const auto row
            = [](const char *name, Preset preset, const Setup &setup, L level, const Entry &entry, bool visible) {
                  QTest::newRow(name) << preset << setup << level << 0 << entry << visible;
              };
        // This local reference may end with the function: the setups and entries below bind to the
        // path it refers to, not to the local name.
        const PurePath &wetting = Paths::hydroPadFeaturesDiagnosisPadServiceMonitorPadServiceMonitorWetting();
        // Part of all three wetting rows, so the interval has a value each time and only the
        // warning switch or the page can change the result.
        const Setup interval = setting(wetting, ParamClass::PadServiceMonitorWettingInterval, 1000);
        const Entry wettingInterval = pointEntry(wetting, ParamClass::PadServiceMonitorWettingInterval);
        row("wetting interval, warning on", Preset::PadSplitWetting,
            both(interval, setting(wetting, ParamClass::PadServiceMonitorWettingWarnActive, true)),
            L::HomeHydropadServiceWetting, wettingInterval, true);
        row("wetting interval, warning off", Preset::PadSplitWetting,
            both(interval, setting(wetting, ParamClass::PadServiceMonitorWettingWarnActive, false)),
            L::HomeHydropadServiceWetting, wettingInterval, false);
        // The same plant as in the row above, with the warning off, but on a page outside the home
        // pages: the interval stays visible.
        row("wetting interval off the home pages", Preset::PadSplitWetting,
            both(interval, setting(wetting, ParamClass::PadServiceMonitorWettingWarnActive, false)),
            L::HydroPadServiceIntervalWetting, wettingInterval, true);
        // On the home page for automatic flow, the setpoint gives way while the surge is active.
        // The switch is written in both rows, so neither relies on its default.
        const Entry flowSp = pointEntry(Paths::hydroPadRegulationPadWaterFlowSp(), ParamClass::PadCurWaterFlowSp);
        row("flow setpoint while the surge runs", Preset::PadSplitWetting,
            setting(Paths::hydroPadFeaturesPadSurge(), ParamClass::PadSurgeActive, true), L::HomeHydropadAutoModeFlowPv,
            flowSp, false);
        row("flow setpoint without surge", Preset::PadSplitWetting,
            setting(Paths::hydroPadFeaturesPadSurge(), ParamClass::PadSurgeActive, false),
            L::HomeHydropadAutoModeFlowPv, flowSp, true);

        const Entry rowCount = pointEntry(Paths::heatExchangerFans(), ParamClass::FanRowCount);
        // Rows with EC fans need at least six of them before the start-up page offers the row
        // count: 5 hides it and 6 shows it. Analog drives show it at 5 already, and ConfigFans
        // shows it for five EC fans too.
        const auto fans = [](int count, Enum::FanDriveType::Id drive) {
            return [=](Plant &plant) { plant.setFans(count, drive); };
        };
        row("row count, five EC fans", Preset::EcFans, fans(5, Enum::FanDriveType::EcFan), L::StartupFans, rowCount,
            false);
        row("row count, six EC fans", Preset::EcFans, fans(6, Enum::FanDriveType::EcFan), L::StartupFans, rowCount,
            true);
        row("row count, five analog drives", Preset::EcFans, fans(5, Enum::FanDriveType::AnalogFanDrive),
            L::StartupFans, rowCount, true);
        row("row count, five EC fans off the start-up pages", Preset::EcFans, fans(5, Enum::FanDriveType::EcFan),
            L::ConfigFans, rowCount, true);
        const Entry driveType = pointEntry(Paths::heatExchangerFans(), ParamClass::FanDriveType);
        // Takes QVariants so that either value can be left empty. The entry asked about is
        // FanDriveType, but the drive in use is written to CurFanDriveType, and that is the value
        // the outcome depends on.
        const auto variant = [](const QVariant &id, const QVariant &drive) {
            return [=](Plant &plant) {
                plant.set(Paths::system(), ParamClass::TavoSystemVariant, id);
                plant.set(Paths::heatExchangerFans(), ParamClass::CurFanDriveType, drive);
            };
        };
        // For PellEc2 the choice shows only as long as no drive is set; for Trimb1 it shows even
        // with one set. Without a variant it stays hidden, although the drive is empty too.
        row("drive type of a PellEc2 unit, set", Preset::EcFans,
            variant(Enum::SystemVariant::PellEc2, Enum::FanDriveType::EcFan), L::StartupFans, driveType, false);
        row("drive type of a PellEc2 unit, unset", Preset::EcFans, variant(Enum::SystemVariant::PellEc2, QVariant()),
            L::StartupFans, driveType, true);
        row("drive type of a Trimb1 unit, set", Preset::EcFans,
            variant(Enum::SystemVariant::Trimb1, Enum::FanDriveType::EcFan), L::StartupFans, driveType, true);
        row("drive type without a variant", Preset::EcFans, variant(QVariant(), QVariant()), L::StartupFans, driveType,
            false);
    }

    void homeAndStartup() { verifyRow(); }

    // The rows cover measured and derived values. A derived value shows only when its inputs have
    // a source, and some values are left out of one page but kept on others.
    void measurements_data()
    {
        addColumns();
        const auto row
            = [](const char *name, Preset preset, const Setup &setup, L level, int subidx, const Entry &entry,
                  bool visible) { QTest::newRow(name) << preset << setup << level << subidx << entry << visible; };
        // The same point is asked about on two pages: hidden among the readings of the condenser,
        // visible on the monitor's value page. The dry cooler row after them shows that the coil
        // type decides on the readings page.
        const Entry condenserOutlet = pointEntry(Paths::heatExchangerCoilsCoilOutletTemp(1), ParamClass::TempValue);
        row("condenser outlet on its readings", Preset::EcFans, noSetup(), L::ReadingsCoil, 1, condenserOutlet, false);
        row("condenser outlet on a monitor value page", Preset::EcFans, noSetup(), L::StatusMonitorsOutletTempForCoil,
            1, condenserOutlet, true);
        row("dry-cooler outlet on its readings", Preset::EcFans, noSetup(), L::ReadingsCoil, 0,
            pointEntry(Paths::heatExchangerCoilsCoilOutletTemp(0), ParamClass::TempValue), true);

        const Entry spread
            = pointEntry(Paths::heatExchangerCoilsCoilSpreadInletTempOutletTemp(0), ParamClass::TempValue);
        // The source is selected or cleared explicitly, so that the two rows differ in the inlet's
        // source and nothing else.
        const auto inletSource = [](bool selected) {
            return [selected](Plant &plant) {
                plant.point(Paths::heatExchangerCoilsCoilInletTemp(0), ParamClass::TempValue);
                plant.point(Paths::heatExchangerCoilsCoilOutletTemp(0), ParamClass::TempValue);
                if (selected)
                    plant.select(Paths::heatExchangerCoilsCoilInletTemp(0), ParamClass::TempSrc,
                        Paths::envSensorsTempSensor(0));
                else
                    plant.unselect(Paths::heatExchangerCoilsCoilInletTemp(0), ParamClass::TempSrc);
            };
        };
        row("spread, inlet without source", Preset::EcFans, inletSource(false), L::ReadingsCoil, 0, spread, false);
        row("spread, inlet with source", Preset::EcFans, inletSource(true), L::ReadingsCoil, 0, spread, true);

        // The ambient temperature sits on the heat exchanger, three levels above the spread.
        const Entry outletAmbient
            = pointEntry(Paths::heatExchangerCoilsCoilSpreadOutletTempAmbientTemp(0), ParamClass::TempValue);
        // Varies the ambient end of the spread only. This needs rows of its own because the rule
        // has to find the ambient temperature outside the coil, unlike the inlet and outlet
        // temperatures.
        const auto ambientSource = [](bool selected) {
            return [selected](Plant &plant) {
                plant.point(Paths::heatExchangerCoilsCoilOutletTemp(0), ParamClass::TempValue);
                plant.point(Paths::heatExchangerAmbientTemp(), ParamClass::TempValue);
                if (selected)
                    plant.select(Paths::heatExchangerAmbientTemp(), ParamClass::TempSrc,
                        Paths::envSensorsTempSensor(0));
                else
                    plant.unselect(Paths::heatExchangerAmbientTemp(), ParamClass::TempSrc);
            };
        };
        row("outlet-ambient spread, ambient without source", Preset::EcFans, ambientSource(false), L::ReadingsCoil, 0,
            outletAmbient, false);
        row("outlet-ambient spread, ambient with source", Preset::EcFans, ambientSource(true), L::ReadingsCoil, 0,
            outletAmbient, true);

        const Entry wetBulb = pointEntry(Paths::heatExchangerWetBulbTemp(), ParamClass::TempValue);
        // The wet bulb value needs both ambient temperature and humidity. The temperature source
        // is selected in both rows, so the humidity source alone decides.
        const auto sources = [](bool humidity) {
            return [humidity](Plant &plant) {
                plant.point(Paths::heatExchangerAmbientTemp(), ParamClass::TempValue);
                plant.point(Paths::heatExchangerAmbientHumidity(), ParamClass::HumidityValue);
                plant.select(Paths::heatExchangerAmbientTemp(), ParamClass::TempSrc, Paths::envSensorsTempSensor(0));
                if (humidity)
                    plant.select(Paths::heatExchangerAmbientHumidity(), ParamClass::HumiditySrc,
                        Paths::envSensorsHumiditySensor(0));
                else
                    plant.unselect(Paths::heatExchangerAmbientHumidity(), ParamClass::HumiditySrc);
            };
        };
        row("wet bulb without humidity source", Preset::EcFans, sources(false), L::Readings, 0, wetBulb, false);
        row("wet bulb with both sources", Preset::EcFans, sources(true), L::Readings, 0, wetBulb, true);

        // On the pad readings page this value is hidden only while split wetting is on. Off and
        // empty both show it, and the last row shows that the home page keeps it with split
        // wetting on.
        const Entry wettingCv = pointEntry(Paths::hydroPadRegulationPadWettingValve(), ParamClass::PadWettingValveCv);
        row("wetting valve on pad readings, split wetting on", Preset::PadSplitWetting, noSetup(), L::ReadingsHydroPad,
            0, wettingCv, false);
        row("wetting valve on pad readings, split wetting off", Preset::PadSplitWetting,
            setting(Paths::hydroPadFeaturesPadSplitWetting(), ParamClass::PadSplitWettingOn, false),
            L::ReadingsHydroPad, 0, wettingCv, true);
        row("wetting valve on pad readings, split wetting empty", Preset::Pad, noSetup(), L::ReadingsHydroPad, 0,
            wettingCv, true);
        row("wetting valve elsewhere, split wetting on", Preset::PadSplitWetting, noSetup(),
            L::HomeHydropadSplitWettingSectionAutoMode, 0, wettingCv, true);
    }

    void measurements() { verifyRow(); }

    // These rules belong to single parameter classes. They look beyond the point itself, for
    // example at a profile, a wired source, a count or the page's sub-index.
    void classRules_data()
    {
        addColumns();
        // Takes a QString because many names are put together in loops. The buffer from
        // qPrintable() lives until the end of the statement, long enough for newRow(), which
        // copies the name.
        const auto row = [](const QString &name, Preset preset, const Setup &setup, L level, int subidx,
                             const Entry &entry, bool visible) {
            QTest::newRow(qPrintable(name)) << preset << setup << level << subidx << entry << visible;
        };
        // The analog input's entries by its profile; none: the measured ones follow their values.
        const PurePath &input = Paths::envDevicesIocAnalogInput(0);
        // The flags follow the order of the array named classes below. With profile 4 only the
        // first one, the current, shows; with profile 7 the current's minimum shows as well.
        const std::vector<std::pair<QVariant, std::vector<bool>>> profiles {
            { 4, { true, false, false, false, false } },
            { 7, { true, true, false, false, false } },
            { QVariant(), { true, false, true, false, true } },
        };
        for (const auto &[profile, expected] : profiles) {
            // A structured binding can't be captured directly in C++17, so the profile is copied
            // under its own name. The copy also keeps the setup valid after the loop has moved on.
            const Setup setup = [profile = profile, &input](Plant &plant) {
                if (profile.isValid())
                    plant.set(input, ParamClass::AnalogInputProfile, profile);
                // Every profile gets the same values: current and voltage filled, resistance
                // empty. With profile 4 the voltage is hidden although it holds 5.0, which shows
                // that a set profile takes precedence over the values.
                plant.set(input, ParamClass::AnalogInputCurrent, 12.0);
                plant.set(input, ParamClass::AnalogInputVoltage, 5.0);
                plant.set(input, ParamClass::AnalogInputResistance, QVariant());
            };
            const ParamClass::Id classes[] { ParamClass::AnalogInputCurrent, ParamClass::AnalogInputCurrentMin,
                ParamClass::AnalogInputVoltage, ParamClass::AnalogInputVoltageMin, ParamClass::AnalogInputResistance };
            // Without a profile each measured entry follows its own value: current 12.0 and
            // voltage 5.0 show, the emptied resistance doesn't, and the two minimum entries stay
            // hidden.
            const std::vector<bool> withoutProfileValue { true, false, true, false, false };
            for (std::size_t i = 0; i < std::size(classes); ++i) {
                const bool visible = profile.isValid() ? expected[i] : withoutProfileValue[i];
                row(QStringLiteral("AI profile %1, class %2").arg(profile.toString()).arg(int(classes[i])),
                    Preset::EcFans, setup, L::ReadingsAi, 0, pointEntry(input, classes[i]), visible);
            }
        }

        const PurePath &pin = Paths::envDevicesTxio8ZpeUioUioType1(0, 0);
        // With this profile the pin's value, source and inversion apply, while the analog input
        // and impulse counter entries do not. The rows run on UioModule, the preset with the
        // extension present.
        const Setup digitalOutput = setting(pin, ParamClass::UioType1Profile, Enum::UioType1Profile::DigitalOutput);
        const std::pair<ParamClass::Id, bool> pinEntries[] {
            { ParamClass::SignalInvert, true },
            { ParamClass::DigitalSignalValue, true },
            { ParamClass::DigitalSignalSrc, true },
            { ParamClass::AnalogInputUsed, false },
            { ParamClass::DigitalInputImpulseCounter, false },
        };
        for (const auto &[id, visible] : pinEntries)
            row(QStringLiteral("type-1 pin as digital output, class %1").arg(int(id)), Preset::UioModule, digitalOutput,
                L::ReadingsForTxioUio1, 0, pointEntry(pin, id), visible);

        // A temperature sensor wired to pins of two profiles, and to none.
        const PurePath &sensor = Paths::envSensorsTempSensor(0);
        // An empty optional stands for a sensor wired to nothing and clears the link explicitly.
        const auto wiredTo = [&sensor](std::optional<int> profile) {
            return [profile, &sensor](Plant &plant) {
                const PurePath &wiredPin = Paths::envDevicesTxio8ZpeUioUioType1(0, 1);
                if (!profile) {
                    plant.unselect(sensor, ParamClass::AnalogInputSrc);
                    return;
                }
                // The profile is written on the pin, not on the sensor. The sensor's entries have
                // to follow its AnalogInputSrc link to that pin to learn what kind of input it is.
                plant.set(wiredPin, ParamClass::UioType1Profile, *profile);
                plant.select(sensor, ParamClass::AnalogInputSrc, wiredPin);
            };
        };
        // The three flags stand for the resistance thermometer pin, the 0-10 V pin and no pin, in
        // that order. The sensor type shows only on the first, the range and the inversion only on
        // the second, and an unwired sensor shows none of them.
        const std::pair<ParamClass::Id, std::array<bool, 3>> sensorEntries[] {
            { ParamClass::ResistanceTempSensor, { true, false, false } },
            { ParamClass::SensorTempMin, { false, true, false } },
            { ParamClass::SensorTempMax, { false, true, false } },
            { ParamClass::SignalInvert, { false, true, false } },
        };
        for (const auto &[id, visible] : sensorEntries) {
            row(QStringLiteral("sensor on a resistance thermometer pin, class %1").arg(int(id)), Preset::UioModule,
                wiredTo(Enum::UioType1Profile::AiResistanceThermometer), L::ConfigTempSensor, 0, pointEntry(sensor, id),
                visible[0]);
            row(QStringLiteral("sensor on a 0-10 V pin, class %1").arg(int(id)), Preset::UioModule,
                wiredTo(Enum::UioType1Profile::AiVoltage_0_10V), L::ConfigTempSensor, 0, pointEntry(sensor, id),
                visible[1]);
            row(QStringLiteral("sensor unwired, class %1").arg(int(id)), Preset::UioModule, wiredTo(std::nullopt),
                L::ConfigTempSensor, 0, pointEntry(sensor, id), visible[2]);
        }

        // Setpoints are numbered from zero, so the second one has index 1 and shows once the count
        // exceeds it: a count of 1 hides it, 2 shows it.
        const auto setpoints = [](int count) {
            return setting(Paths::motorManagementRegulationForCoil(0), ParamClass::SetpointCount, count);
        };
        const Entry secondTempSp
            = pointEntry(Paths::motorManagementRegulationForCoilSetpoint(0, 1), ParamClass::TempSp);
        row("second setpoint, one setpoint", Preset::EcFans, setpoints(1), L::Setpoints, 0, secondTempSp, false);
        row("second setpoint, two setpoints", Preset::EcFans, setpoints(2), L::Setpoints, 0, secondTempSp, true);

        // Set on coil 1, the preset's condenser. The setpoint entries below belong to the same
        // coil, and their rows pass 1 as the sub-index.
        const auto refrigerant = [](Enum::Refrigerant::Id id) {
            return setting(Paths::heatExchangerCoilsCoil(1), ParamClass::Refrigerant, id);
        };
        const Entry pressSp = pointEntry(Paths::motorManagementRegulationForCoilSetpoint(1, 0), ParamClass::PressSp);
        const Entry tempSp = pointEntry(Paths::motorManagementRegulationForCoilSetpoint(1, 0), ParamClass::TempSp);
        // Takes the id after Unknown, because the rule only separates Unknown from the rest. The
        // pressure and temperature setpoints are alternatives: Unknown shows PressSp, any known
        // refrigerant tested here shows TempSp.
        const auto known = Enum::Refrigerant::Id(Enum::Refrigerant::Unknown + 1);
        row("PressSp, refrigerant unknown", Preset::EcFans, refrigerant(Enum::Refrigerant::Unknown), L::Setpoints, 1,
            pressSp, true);
        row("TempSp, refrigerant unknown", Preset::EcFans, refrigerant(Enum::Refrigerant::Unknown), L::Setpoints, 1,
            tempSp, false);
        row("PressSp, refrigerant known", Preset::EcFans, refrigerant(known), L::Setpoints, 1, pressSp, false);
        row("TempSp, refrigerant known", Preset::EcFans, refrigerant(known), L::Setpoints, 1, tempSp, true);

        const Entry layout = pointEntry(Paths::heatExchangerFans(), ParamClass::FanLayout);
        // A layout is only a choice with more than one row of fans. The preset has two, so this
        // row lowers the count to 1 and the next one changes nothing.
        row("FanLayout, one row", Preset::EcFans, setting(Paths::heatExchangerFans(), ParamClass::FanRowCount, 1),
            L::ConfigFans, 0, layout, false);
        row("FanLayout, two rows", Preset::EcFans, noSetup(), L::ConfigFans, 0, layout, true);

        const auto groupCv = [](int group) {
            return pointEntry(Paths::motorManagementRegulationForFanGroup(group), ParamClass::OutputFanGroupCv);
        };
        // The preset sets no layout, and without one a fan belongs to no group. Along the row,
        // eight fans split into 0 to 3 for group 0 and 4 to 7 for group 1, which puts fan 5 in
        // group 1.
        const Setup alongRow = setting(Paths::heatExchangerFans(), ParamClass::FanLayout, Enum::FanLayout::AlongRow);
        // An odd number of fans can't be halved, so they all count as group 0. That moves fan 5
        // from group 1 to group 0 although the layout is the same.
        const Setup sevenFans = both(alongRow, [](Plant &plant) { plant.setFans(7, Enum::FanDriveType::EcFan); });
        // Keeps the layout, so fan 5 is still in group 1. If the entry disappears from the noise
        // balancer page, the switch is the cause and not the grouping.
        const Setup balancerOff = both(alongRow,
            setting(Paths::motorManagementFeaturesNoiseBalancer(), ParamClass::NoiseBalancerOn, false));
        // The sub-index is the fan shown on the page, and the entry is the output of one group. It
        // shows only if that fan belongs to the group.
        row("fan 5 of 8, group 1", Preset::EcFans, alongRow, L::ReadingsFan, 5, groupCv(1), true);
        row("fan 5 of 8, group 0", Preset::EcFans, alongRow, L::ReadingsFan, 5, groupCv(0), false);
        row("fan 5 of 8, group 1, noise balancer page", Preset::EcFans, alongRow, L::NoiseBalancerForFan, 5, groupCv(1),
            true);
        row("fan 5 of 7, group 0", Preset::EcFans, sevenFans, L::ReadingsFan, 5, groupCv(0), true);
        row("fan 5 of 7, group 1", Preset::EcFans, sevenFans, L::ReadingsFan, 5, groupCv(1), false);
        row("fan 5 of 8, group 1, balancer off", Preset::EcFans, balancerOff, L::NoiseBalancerForFan, 5, groupCv(1),
            false);

        // On the Status page the mode needs heat recovery switched on for a coil; coil 0 is
        // enough. On the HrcOperation page it shows without any.
        const Entry hrcMode = pointEntry(Paths::flowControlRegulationHrcOperation(), ParamClass::HrcControlMode);
        row("HrcControlMode on Status, no heat recovery", Preset::EcFans, noSetup(), L::Status, 0, hrcMode, false);
        row("HrcControlMode on Status, coil 0 with heat recovery", Preset::EcFans,
            setting(Paths::flowControlRegulationHrcOperationForCoil(0), ParamClass::HrcOperationOn, true), L::Status, 0,
            hrcMode, true);
        row("HrcControlMode elsewhere", Preset::EcFans, noSetup(), L::HrcOperation, 0, hrcMode, true);

        // The warning follows a switch on another node, DawOn of the spray device, so the rule has
        // to look it up there.
        const Entry dawWarning = pointEntry(Paths::motorManagementFeaturesDiagnosis(), ParamClass::DawWarningActive);
        row("spray warning, spray on", Preset::EcFans, setting(Paths::envDevicesDawSpray(), ParamClass::DawOn, true),
            L::Diagnosis, 0, dawWarning, true);
        row("spray warning, spray off", Preset::EcFans, setting(Paths::envDevicesDawSpray(), ParamClass::DawOn, false),
            L::Diagnosis, 0, dawWarning, false);

        // An empty value is no general reason to hide an entry. This contrasts with the analog
        // input above, where it hides a measured value that has no profile.
        row("FanCv without value", Preset::EcFans,
            setting(Paths::motorManagementRegulationForFanFanCv(0), ParamClass::FanCv, QVariant()), L::ReadingsFan, 0,
            pointEntry(Paths::motorManagementRegulationForFanFanCv(0), ParamClass::FanCv), true);

        // A connection manager that knows no address: the addresses still show, and can be set.
        const std::pair<const PurePath *, ParamClass::Id> addresses[] { { &Paths::systemNetworkEth(0),
                                                                            ParamClass::MacAddress },
            { &Paths::systemNetworkEthIp4(0), ParamClass::Ip4Address },
            { &Paths::systemNetworkEthIp4(0), ParamClass::Ip4Gateway },
            { &Paths::systemNetworkEthIp4(0), ParamClass::Ip4AddressActual },
            { &Paths::systemNetworkEthIp4Nameserver(0, 0), ParamClass::Ip4Nameserver } };
        // The array holds pointers, so *path is the catalogue's own path. That matters because
        // setting() and pointEntry() keep a reference, which would dangle if the array held
        // copies.
        for (const auto &[path, id] : addresses)
            row(QStringLiteral("network address %1 without value").arg(int(id)), Preset::EcFans,
                setting(*path, id, QVariant()), L::ServiceNetworkIp4ManualForEth, 0, pointEntry(*path, id), true);
    }

    void classRules() { verifyRow(); }

    // The manual drain follows the drain valve's function onto a digital output.
    void padOutputs_data()
    {
        addColumns();
        const Entry drain = pointEntry(Paths::hydroPadFeaturesManualMode(), ParamClass::PadManualDrain);
        // The link runs from the output to the function: the output's signal source selects the
        // drain valve node. The rule therefore has to find out whether an output points at the
        // valve.
        const auto drainOn = [](const PurePath &output) {
            // Wrapped in Setup by hand because one row streams the result straight into the table,
            // where a bare lambda wouldn't match the column type.
            return Setup([&output](Plant &plant) {
                plant.select(output, ParamClass::DigitalSignalSrc, Paths::hydroPadRegulationPadDrainValveClose());
            });
        };
        QTest::newRow("drain valve on no output")
            << Preset::PadSplitWetting << noSetup() << L::ManualModeHydroPad << 0 << drain << false;
        // An on-board output counts as soon as it is linked; no profile is involved.
        QTest::newRow("drain valve on an on-board output")
            << Preset::PadSplitWetting << drainOn(Paths::envDevicesIocDigitalOutput(2)) << L::ManualModeHydroPad << 0
            << drain << true;
        // The link to the valve exists here as well, but the pin's profile makes it an input. A
        // link alone isn't enough, because the pin has to be able to drive the valve.
        QTest::newRow("drain valve on a type-1 pin as digital input")
            << Preset::PadSplitWetting
            << both(drainOn(Paths::envDevicesTxio8ZpeUioUioType1(0, 0)),
                   setting(Paths::envDevicesTxio8ZpeUioUioType1(0, 0), ParamClass::UioType1Profile,
                       Enum::UioType1Profile::DigitalInput))
            << L::ManualModeHydroPad << 0 << drain << false;
    }

    void padOutputs() { verifyRow(); }

    // Entry i of the last column is the expected answer for group i. Groups 0 and 1 are both asked
    // about in every row, even when the plant has one group or three.
    void isFanInFanGroup_data()
    {
        QTest::addColumn<int>("coils");
        QTest::addColumn<int>("fans");
        QTest::addColumn<int>("groups");
        // An int rather than the enum, so that 0 can mean that no layout is set.
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("fan");
        QTest::addColumn<QList<bool>>("inGroup");

        const int row = Enum::FanLayout::AlongRow;
        const int column = Enum::FanLayout::AlongColumn;
        // Half of eight is 4, so fan 3 is the last one in group 0 and fan 4 the first in group 1.
        // These two rows pin down the boundary.
        QTest::newRow("along the row, first half") << 2 << 8 << 2 << row << 3 << QList<bool> { true, false };
        QTest::newRow("along the row, second half") << 2 << 8 << 2 << row << 4 << QList<bool> { false, true };
        // Along the column the groups alternate: odd fans go to group 1, even ones to group 0.
        // Fans 3 and 4 thus swap places compared with the two rows above.
        QTest::newRow("along the column, odd fan") << 2 << 8 << 2 << column << 3 << QList<bool> { false, true };
        QTest::newRow("along the column, even fan") << 2 << 8 << 2 << column << 4 << QList<bool> { true, false };
        // Fan 6 is the last of seven and would fall in the upper half, but an odd count is not
        // split and every fan stays in group 0.
        QTest::newRow("odd fan count") << 2 << 7 << 2 << row << 6 << QList<bool> { true, false };
        // With one coil there is nothing to divide between, so fan 6 is in group 0, although two
        // coils would put it in group 1. A single group in the next row has the same effect.
        QTest::newRow("one coil") << 1 << 8 << 2 << row << 6 << QList<bool> { true, false };
        QTest::newRow("one group") << 2 << 8 << 1 << row << 6 << QList<bool> { true, false };
        // Fans are numbered from zero, so 8 is the first index outside a count of eight and
        // belongs to no group.
        QTest::newRow("fan beyond the count") << 2 << 8 << 2 << row << 8 << QList<bool> { false, false };
        // Without a layout, or with three groups, the answer is no for both groups. This differs
        // from the unsplit cases above, which fall back to group 0.
        QTest::newRow("no layout") << 2 << 8 << 2 << 0 << 1 << QList<bool> { false, false };
        QTest::newRow("three groups") << 2 << 8 << 3 << row << 1 << QList<bool> { false, false };
    }

    // Asks the static helper directly, with the observer as its only source, so no page, entry or
    // protection state plays a part.
    void isFanInFanGroup()
    {
        QFETCH(int, coils);
        QFETCH(int, fans);
        QFETCH(int, groups);
        QFETCH(int, layout);
        QFETCH(int, fan);
        QFETCH(QList<bool>, inGroup);
        Plant plant(Preset::EcFans);
        // Every count is written anew, over the preset's values. What remains from the preset,
        // such as the EC fan drive, is the same in all rows.
        plant.set(Paths::heatExchangerCoils(), ParamClass::CoilCount, coils);
        plant.set(Paths::heatExchangerFans(), ParamClass::FanCount, fans);
        plant.set(Paths::heatExchangerFans(), ParamClass::FanGroupCount, groups);
        // For 0 the parameter is left untouched instead of being written as 0, which keeps it
        // empty as the preset left it.
        if (layout)
            plant.set(Paths::heatExchangerFans(), ParamClass::FanLayout, layout);
        for (int group = 0; group < inGroup.size(); ++group)
            QCOMPARE(ParamClassVisibilityRules::isFanInFanGroup(fan, group, *plant.observer), inGroup.at(group));
    }

    // A page index beyond the catalogue hides the entry with a warning instead of throwing.
    void indexOutsideCatalogue_data()
    {
        QTest::addColumn<L>("level");
        QTest::addColumn<int>("subidx");
        QTest::addColumn<Entry>("entry");

        // The entry itself carries no index. The rule takes it from the page's sub-index, so an
        // index the catalogue has no path for reaches it through the context.
        QTest::newRow("bypass valve status of valve 7")
            << L::StatusForCoil << 7 << levelEntry(L::StatusBypassValveForCoil);
        QTest::newRow("free cooling status of coil 5")
            << L::StatusForCoil << 5 << levelEntry(L::StatusFreeCoolingForCoil);
        QTest::newRow("twin pump starts of coil 9")
            << L::FunctionsCirculationPumpMonitorForCoil << 9
            << levelEntry(L::FunctionsCirculationPumpMonitorForCoilForCirculationPump0StartOperation);
    }

    void indexOutsideCatalogue()
    {
        QFETCH(L, level);
        QFETCH(int, subidx);
        QFETCH(Entry, entry);
        Plant plant(Preset::EcFans);
        plant.context->level = level;
        plant.context->subidx = subidx;
        // Created once the plant is complete, so the warning found below comes from the visibility
        // check and not from setting up the plant.
        TestSupport::LogCapture log;
        QVERIFY(!plant.rules->isElementVisible(entry(plant)));
        // Being hidden would not be enough, since another gate could hide the entry as well. The
        // warning proves that the index was the reason.
        QVERIFY(log.contains(QStringLiteral("lies outside the path catalogue")));
    }

    // A manual valve position of a valve node beyond the catalogue: hidden, with a warning.
    void valvePositionOutsideCatalogue()
    {
        Plant plant(Preset::EcFans);
        const auto manualMode = plant.tree.node(Paths::flowControlFeaturesManualMode());
        // Reached as a child of its parent node, because the catalogue has no path for valve 6
        // although the tree has the node.
        const auto valve = manualMode->getChild(NodeKey(NodeClass::ForBypassValve, 6));
        QVERIFY(valve);
        const auto position = valve->dataPoint<DataPoint>(ParamClass::BypassValveManualPos);
        QVERIFY(position);
        plant.context->level = L::ManualModeValveForCoil;
        TestSupport::LogCapture log;
        // Asks about the data point directly, without a MenuElement around it. The index in the
        // expected message is the 6 of the valve's node; the page's sub-index stays at 0.
        QVERIFY(!plant.rules->isDataPointVisible(position));
        QVERIFY(log.contains(QStringLiteral("BypassValveManualPos: index 6 lies outside the path catalogue")));
    }
};

// Supplies a main() with a core application and no GUI. The .moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestMenuVisibility)
#include "tst_menuvisibility.moc"
