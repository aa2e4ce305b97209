/*
 * Tests how SystemStartup decides whether a unit is commissioned and what it does when that
 * changes. Each test prepares the contents of a unit's tree, constructs the object, which already
 * acts on those contents, and then writes through the object or directly to the data points. The
 * results are read from the object, its signals, the data points, the captured log and the event
 * database. Contents meant to be seen at start must be written before the construction, while
 * spies and log captures are created before or after it, depending on whether its own effects
 * should count.
 */
#include "data/enum/DeviceType.h"
#include "data/enum/FanDriveType.h"
#include "data/enum/Language.h"
#include "data/enum/StartupPostProcess.h"
#include "data/enum/SystemVariant.h"
#include "data/evt/BasicEvent.h"
#include "data/evt/EventManager.h"
#include "data/system/SystemInfo.h"
#include "data/tree/Paths.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "startup/SystemStartup.h"
#include "support/EepromFiles.h"
#include "support/LogCapture.h"
#include "support/SqlRows.h"
#include "support/UnitTree.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace Data::Tree;
using Data::Enum::FanDriveType;
using Data::Enum::Language;
using Data::Enum::StartupPostProcess;
using Data::Enum::SystemVariant;
using Data::Evt::EventClass;
using Data::System::SystemStartup;
using TestSupport::LogCapture;

namespace {

// Must stay outside the enum values and the 0 and 1 of the switches used in the rows, as the
// helpers below turn it into an empty content.
constexpr int none = -1; // an empty content in the data columns

std::optional<int> contentOf(int value)
{
    return value == none ? std::nullopt : std::optional<int>(value);
}

// Three states in one int: none gives an empty content, 0 gives false and any other number gives
// true. The tests need the empty state because a switch that was never written differs from one
// that was switched off.
std::optional<bool> switchOf(int value)
{
    return value == none ? std::nullopt : std::optional<bool>(value != 0);
}

// The unit's tree with the real event manager, set up before the commissioning logic is built.
// The commissioning parameters and the feature switches start without a value, as on a unit whose
// database holds none, so that every value a row expects was written by the test or the object.
struct Unit
{
    // A script may change the schema further.
    explicit Unit(const QString &script = {})
        : tree(QStringLiteral("UPDATE param_bool_classes SET param_bool_classes_default = NULL "
                              "WHERE param_classes_id IN (288, 651, 654);\n"
                              "UPDATE param_enum_classes SET param_enum_classes_default = NULL "
                              "WHERE param_classes_id = 535;\n")
            + script)
    {
    }

    // Public because the tests also need the nodes, the event manager and the validity of the tree
    // itself.
    TestSupport::UnitTree tree;

    // The setters below are const although they change the unit, since they write through the
    // shared point returned here and not to a member.
    template<typename T>
    std::shared_ptr<T> point(const PurePath &path, ParamClass::Id id) const
    {
        return tree.point<T>(path, id);
    }
    // Writes the parameter directly, past SystemStartup, the way a change from elsewhere would
    // arrive. Passing none empties it. Tests of the object's own setter call setIsDone() instead.
    void setDone(int done) const
    {
        point<BoolParam>(Paths::system(), ParamClass::StartupDone)->setContent(switchOf(done));
    }
    void setPostProcess(int postProcess) const
    {
        point<EnumParam>(Paths::system(), ParamClass::StartupPostProcess)->setContent(contentOf(postProcess));
    }
    // The variant is process data, unlike the two parameters above, so it needs the other point
    // type.
    void setVariant(int variant) const
    {
        point<EnumProcessData>(Paths::system(), ParamClass::TavoSystemVariant)->setContent(contentOf(variant));
    }
    void setFlag(const PurePath &path, ParamClass::Id id, bool on) const
    {
        point<BoolProcessData>(path, id)->setContent(on);
    }
    std::optional<int> language() const { return point<EnumParam>(Paths::locale(), ParamClass::Language)->content(); }
    // Reads the published data point. SystemStartup gives its own answer through
    // startupReallyDone(), and several tests compare both so that the two cannot drift apart.
    std::optional<bool> reallyDone() const
    {
        return point<BoolProcessData>(Paths::system(), ParamClass::StartupReallyDone)->content();
    }
    // Counts rows in the event database and not events in memory, so it shows what was really
    // stored or removed. The condition is pasted into the statement as it stands and has to be
    // valid SQL.
    int eventRows(const QString &condition) const
    {
        return TestSupport::sqlCount(tree.eventLogPath(),
            QStringLiteral("SELECT COUNT(*) FROM event_objects WHERE ") + condition);
    }

    // The constructor already evaluates the state, so anything it should find has to be set before
    // this call. The event manager is handed over as a plain pointer, so the unit must outlive the
    // result; declaring the unit first in a test ensures that.
    std::unique_ptr<SystemStartup> start() const
    {
        return std::make_unique<SystemStartup>(tree.node(Paths::system()), tree.eventManager());
    }
};

} // namespace

class TestSystemStartup : public QObject
{
    Q_OBJECT

private slots:
    // Several tests count log lines, so the debug output of this category is switched on before
    // the first of them runs.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("tavo.data.systemStartup.debug=true")); }

    // The state at start: StartupReallyDone, and whether the wizard starts from its first page.
    void stateAtStart_data()
    {
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("postProcess");
        QTest::addColumn<bool>("reallyDone");
        QTest::addColumn<bool>("starting"); // "Starting start-up", English, isDoneChanged(false)

        // In these rows reallyDone needs done to be 1 and the post-process to be None or empty.
        // Whether the wizard starts over depends on done alone, with an empty value counting as
        // not commissioned.
        QTest::newRow("first start, empty") << none << none << false << true;
        QTest::newRow("not commissioned") << 0 << int(StartupPostProcess::None) << false << true;
        QTest::newRow("commissioned, post-process empty") << 1 << none << true << false;
        QTest::newRow("commissioned") << 1 << int(StartupPostProcess::None) << true << false;
        // The one row where the two results part: the unit is not ready, yet the wizard does not
        // begin again, so the language must stay.
        QTest::newRow("loaded, fans pending") << 1 << int(StartupPostProcess::Fans) << false << false;
        QTest::newRow("not commissioned, fans pending") << 0 << int(StartupPostProcess::Fans) << false << true;
    }

    void stateAtStart()
    {
        QFETCH(int, done);
        QFETCH(int, postProcess);
        QFETCH(bool, reallyDone);
        QFETCH(bool, starting);
        Unit unit;
        QVERIFY(unit.tree.isValid());
        unit.setDone(done);
        unit.setPostProcess(postProcess);
        // German differs from the English that a start from the first page sets, so both a reset
        // and a missing reset can be seen.
        unit.point<EnumParam>(Paths::locale(), ParamClass::Language)->setContent(int(Language::German));
        // Created before the object, because the line counted below is logged while the object is
        // being constructed.
        LogCapture log;
        const auto startup = unit.start();

        QCOMPARE(startup->startupReallyDone(), reallyDone);
        QCOMPARE(unit.reallyDone(), std::optional<bool>(reallyDone));
        // An empty StartupDone reads as false, just like 0.
        QCOMPARE(startup->isDone(), done == 1);
        QCOMPARE(log.count(QStringLiteral("Starting start-up")), starting ? 1 : 0);
        // Finding a unit already commissioned must not be taken for completing it, so neither this
        // line nor the completion event may appear at start.
        QCOMPARE(log.count(QStringLiteral("Finishing start-up")), 0);
        QCOMPARE(unit.language(), std::optional<int>(starting ? Language::English : Language::German));
        // An empty post-process is reported as None, although the parameter itself has no value.
        QCOMPARE(int(startup->startupPostProcess()), postProcess == none ? int(StartupPostProcess::None) : postProcess);
        QCOMPARE(unit.eventRows(QStringLiteral("event_classes_id = 35")), 0);
    }

    // A first start writes StartupReallyDone once; a later write of false is announced.
    void firstStartSignals()
    {
        Unit unit;
        QVERIFY(unit.tree.isValid());
        int reallyDoneChanges = 0;
        const auto reallyDone = unit.point<BoolProcessData>(Paths::system(), ParamClass::StartupReallyDone);
        // Connected before the object exists, since the write to be counted happens in its
        // constructor. The content goes from empty to false, which counts as one change.
        QObject::connect(reallyDone.get(), &BoolProcessData::contentChanged, [&] { ++reallyDoneChanges; });
        const auto startup = unit.start();
        QCOMPARE(reallyDoneChanges, 1);
        QCOMPARE(unit.reallyDone(), std::optional<bool>(false));

        // Both spies begin after the start, so the change made by the constructor is not in their
        // counts.
        QSignalSpy isDoneSpy(startup.get(), &SystemStartup::isDoneChanged);
        QSignalSpy reallyDoneSpy(startup.get(), &SystemStartup::startupReallyDoneChanged);
        // Going from empty to 0 leaves the unit not commissioned, but it is a change of content
        // and is passed on as isDoneChanged(false). The derived state stays false, so its signal
        // must not follow.
        unit.setDone(0);
        QCOMPARE(isDoneSpy.size(), 1);
        QCOMPARE(isDoneSpy.at(0).at(0).toBool(), false);
        QCOMPARE(reallyDoneSpy.size(), 0);
    }

    // Post-processing pending after a loaded configuration holds the unit back until it is None.
    void fansPendingThenNone()
    {
        Unit unit;
        unit.setDone(1);
        unit.setPostProcess(StartupPostProcess::Fans);
        const auto startup = unit.start();
        // StartupDone is already true here, so the pending fans alone hold the unit back.
        QVERIFY(!startup->startupReallyDone());
        QSignalSpy postProcessSpy(startup.get(), &SystemStartup::startupPostProcessChanged);
        QSignalSpy reallyDoneSpy(startup.get(), &SystemStartup::startupReallyDoneChanged);

        // Clearing the last obstacle has to announce both the new post-process and the state
        // derived from it, once each.
        startup->setStartupPostProcess(StartupPostProcess::None);
        QCOMPARE(postProcessSpy.size(), 1);
        QCOMPARE(reallyDoneSpy.size(), 1);
        QVERIFY(startup->startupReallyDone());
        QCOMPARE(unit.reallyDone(), std::optional<bool>(true));
    }

    // Completing commissioning clears the finished events once and logs one completion; the
    // language chosen in the wizard stays, and only starting again puts it back to English.
    void completionWrittenTwice()
    {
        Unit unit;
        unit.setDone(0);
        const auto startup = unit.start();
        Data::Evt::EventManager *events = unit.tree.eventManager();
        // Leaves an event that is already finished, while the event started on the next line stays
        // open. Completion has to tell the two apart: it clears the first and keeps the second.
        events->triggerEvent(EventClass::ParamSetLoaded);
        auto open = events->startEvent<Data::Evt::BasicEvent>(EventClass::DawWarning);
        QCOMPARE(unit.eventRows(QStringLiteral("event_objects_stop IS NOT NULL")), 1);
        // Written after the start, which has already put the language to English. French then
        // shows that completion does not touch the language.
        unit.point<EnumParam>(Paths::locale(), ParamClass::Language)->setContent(int(Language::French));
        QSignalSpy isDoneSpy(startup.get(), &SystemStartup::isDoneChanged);
        QSignalSpy reallyDoneSpy(startup.get(), &SystemStartup::startupReallyDoneChanged);
        // Begins after the construction, so the first start is not captured and the single
        // "Starting start-up" expected at the end belongs to the return to not commissioned.
        LogCapture log;

        startup->setIsDone(true);
        // The value is already true, so this call must add no second log line, signal or
        // completion event.
        startup->setIsDone(true);

        QCOMPARE(log.count(QStringLiteral("Finishing start-up")), 1);
        QCOMPARE(isDoneSpy.size(), 1);
        QCOMPARE(isDoneSpy.at(0).at(0).toBool(), true);
        QCOMPARE(reallyDoneSpy.size(), 1);
        QVERIFY(startup->startupReallyDone());
        QCOMPARE(unit.eventRows(QStringLiteral("event_classes_id = 35")), 1);
        // The completion event is itself finished, so it is left out of the count; no other
        // finished event may remain. The completion must therefore be logged after the clearing or
        // be spared by it.
        QCOMPARE(unit.eventRows(QStringLiteral("event_objects_stop IS NOT NULL AND event_classes_id <> 35")), 0);
        // The warning opened above is the one row without a stop time.
        QCOMPARE(unit.eventRows(QStringLiteral("event_objects_stop IS NULL")), 1);
        QCOMPARE(unit.language(), std::optional<int>(Language::French));

        // Back to not commissioned, as a master may do over the bus.
        unit.setDone(0);
        // Taking back StartupDone through the data point withdraws readiness at once, without a
        // call to the object.
        QVERIFY(!startup->startupReallyDone());
        QCOMPARE(log.count(QStringLiteral("Starting start-up")), 1);
        QCOMPARE(unit.language(), std::optional<int>(Language::English));
        // Ends the warning opened near the top, which had to stay open until the checks were
        // through.
        events->stopEvent(open);
    }

    // A loaded configuration that is already done only finishes its post-processing.
    void finishingLoadedConfiguration()
    {
        Unit unit;
        unit.setDone(1);
        unit.setPostProcess(StartupPostProcess::Fans);
        const auto startup = unit.start();
        // A finished event again, but this time it has to survive, because nothing is being
        // commissioned.
        unit.tree.eventManager()->triggerEvent(EventClass::ParamSetLoaded);
        unit.point<EnumParam>(Paths::locale(), ParamClass::Language)->setContent(int(Language::Spanish));
        LogCapture log;

        // The wizard's final steps.
        startup->setIsDone(true);
        // StartupDone was true from the beginning, so the call above changes nothing and this
        // write is the one that makes the unit ready.
        startup->setStartupPostProcess(StartupPostProcess::None);

        QVERIFY(startup->startupReallyDone());
        QVERIFY(!log.contains(QStringLiteral("Finishing start-up")));
        QCOMPARE(unit.eventRows(QStringLiteral("event_classes_id = 35")), 0);
        // The event triggered above is still there. With no completion event stored either, the
        // history of the unit is unchanged.
        QCOMPARE(unit.eventRows(QStringLiteral("event_objects_stop IS NOT NULL")), 1);
        QCOMPARE(unit.language(), std::optional<int>(Language::Spanish));
    }

    // The variant sets the feature switches and presets the fan drive of a fresh unit.
    void variant_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("done");
        QTest::addColumn<bool>("motorManagementAvail");
        QTest::addColumn<int>("curFanDriveType");
        QTest::addColumn<int>("motorManagementOn"); // expected; the unit starts with none
        QTest::addColumn<int>("hydroPadOn"); // expected; the unit starts with none
        QTest::addColumn<int>("fanDriveType"); // expected; the unit starts with FrequencyDrive
        QTest::addColumn<bool>("warning");

        // The value variant() writes before the start, so a row expecting it says that the preset
        // was not applied.
        const int frequency = FanDriveType::FrequencyDrive;
        QTest::newRow("Vosk1") << int(SystemVariant::Vosk1) << 0 << false << none << 0 << 1 << frequency << false;
        // Expecting none for both switches means that the variant must not write them at all,
        // which differs from switching them off.
        QTest::newRow("Trimb2 keeps both")
            << int(SystemVariant::Trimb2) << 1 << true << none << none << none << frequency << false;
        QTest::newRow("PellXx1") << int(SystemVariant::PellXx1) << 1 << true << none << 1 << 0 << frequency << false;
        QTest::newRow("DrunLegacy") << int(SystemVariant::DrunLegacy) << 1 << true << none << 1 << 0 << frequency
                                    << false;
        // Without a variant there is nothing to apply, so all contents stay as they were and a
        // warning is logged instead.
        QTest::newRow("empty: nothing changes") << none << 0 << true << none << none << none << frequency << true;
        // The drive is preset when the unit is not commissioned, motor management is available and
        // no current drive is published. The last three rows each break one of these conditions
        // and expect the drive to stay, while the switches are still set.
        QTest::newRow("PellAc1, fresh: analog drive")
            << int(SystemVariant::PellAc1) << 0 << true << none << 1 << 0 << int(FanDriveType::AnalogFanDrive) << false;
        // An empty StartupDone counts as a fresh unit too, so the drive is preset just as with 0.
        // This variant leaves both switches alone.
        QTest::newRow("TrimbFDrive1, fresh: analog drive")
            << int(SystemVariant::TrimbFDrive1) << none << true << none << none << none
            << int(FanDriveType::AnalogFanDrive) << false;
        QTest::newRow("PellEc2, fresh: EC fans")
            << int(SystemVariant::PellEc2) << 0 << true << none << 1 << 0 << int(FanDriveType::EcFan) << false;
        QTest::newRow("PellAc1, commissioned")
            << int(SystemVariant::PellAc1) << 1 << true << none << 1 << 0 << frequency << false;
        QTest::newRow("PellAc1, fresh, drive valid")
            << int(SystemVariant::PellAc1) << 0 << true << frequency << 1 << 0 << frequency << false;
        QTest::newRow("PellAc1, fresh, no motor management")
            << int(SystemVariant::PellAc1) << 0 << false << none << 1 << 0 << frequency << false;
    }

    void variant()
    {
        QFETCH(int, variant);
        QFETCH(int, done);
        QFETCH(bool, motorManagementAvail);
        QFETCH(int, curFanDriveType);
        QFETCH(int, motorManagementOn);
        QFETCH(int, hydroPadOn);
        QFETCH(int, fanDriveType);
        QFETCH(bool, warning);
        Unit unit;
        unit.setVariant(variant);
        unit.setDone(done);
        // Availability and the current drive have to be in place before the start, because the
        // variant is applied during construction.
        unit.setFlag(Paths::motorManagement(), ParamClass::MotorManagementAvail, motorManagementAvail);
        unit.point<EnumProcessData>(Paths::heatExchangerFans(), ParamClass::CurFanDriveType)
            ->setContent(contentOf(curFanDriveType));
        const auto mmOn = unit.point<BoolParam>(Paths::motorManagement(), ParamClass::MotorManagementOn);
        const auto padOn = unit.point<BoolParam>(Paths::hydroPad(), ParamClass::HydroPadOn);
        const auto drive = unit.point<EnumParam>(Paths::heatExchangerFans(), ParamClass::FanDriveType);
        // A known value that differs from both drives a variant may preset here, so a preset is
        // visible as a change.
        drive->setContent(int(FanDriveType::FrequencyDrive));
        LogCapture log;

        const auto startup = unit.start();
        // Compares optionals, so a switch that was never written fails against one expected to be
        // off.
        QCOMPARE(mmOn->content(), switchOf(motorManagementOn));
        QCOMPARE(padOn->content(), switchOf(hydroPadOn));
        QCOMPARE(drive->content(), contentOf(fanDriveType));
        QCOMPARE(log.count(QStringLiteral("System variant not available!")), warning ? 1 : 0);
    }

    // At a restart of a unit not yet commissioned the fan drive manager has not published
    // CurFanDriveType yet: a chosen drive that the unit may run stays, one it may not run (or
    // none) gives way to the variant's drive.
    void presetBeforeTheDriveIsPublished_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("fanDriveType"); // expected

        const int ec = FanDriveType::EcFan;
        const int analog = FanDriveType::AnalogFanDrive;
        const int frequency = FanDriveType::FrequencyDrive;
        // A drive the variant can run is kept, even if it is not the one the variant would choose,
        // as the frequency drive on PellAc1 in the next row shows.
        QTest::newRow("Trimb1: analog chosen, stays") << int(SystemVariant::Trimb1) << analog << analog;
        QTest::newRow("PellAc1: frequency drive chosen, stays")
            << int(SystemVariant::PellAc1) << frequency << frequency;
        QTest::newRow("PellAc1: EC fans chosen, not runnable") << int(SystemVariant::PellAc1) << ec << analog;
        // An empty choice is treated as EC fans. PellAc1 cannot run those, so the outcome is the
        // same as in the row above, the analog drive.
        QTest::newRow("PellAc1: none chosen means EC fans") << int(SystemVariant::PellAc1) << none << analog;
        QTest::newRow("PellEc2: frequency drive chosen, not runnable")
            << int(SystemVariant::PellEc2) << frequency << ec;
    }

    void presetBeforeTheDriveIsPublished()
    {
        QFETCH(int, variant);
        QFETCH(int, chosen);
        QFETCH(int, fanDriveType);
        Unit unit;
        // The preset applies just to a unit that is not commissioned. CurFanDriveType is
        // deliberately left without a value in this test.
        unit.setDone(0);
        QTemporaryDir dir;
        const QString board = dir.filePath(QStringLiteral("board"));
        // The variant comes from a board image on disk here and is not written to the data point
        // by the test. It is stored as a 16-bit number, hence the cast.
        QVERIFY(TestSupport::EepromFiles::write(board,
            TestSupport::EepromFiles::board(Data::Enum::DeviceType::TavoRail, quint16(variant))));
        // Declared before the start-up object, which receives its address, so that it is destroyed
        // later. No file is written for the module path.
        const Data::System::SystemInfo info(unit.tree.node(Paths::system()), board,
            dir.filePath(QStringLiteral("module")));
        const auto drive = unit.point<EnumParam>(Paths::heatExchangerFans(), ParamClass::FanDriveType);
        drive->setContent(contentOf(chosen));

        // Unlike Unit::start(), this passes the system information as a third argument, which
        // tells the object what the unit may run while no drive has been published.
        const SystemStartup startup(unit.tree.node(Paths::system()), unit.tree.eventManager(), &info);
        QCOMPARE(drive->content(), contentOf(fanDriveType));
    }

    // A variant that arrives later is applied then, and the wizard hears of the switches.
    void variantChangeAfterStart()
    {
        Unit unit;
        unit.setDone(0);
        const auto startup = unit.start();
        QSignalSpy changed(startup.get(), &SystemStartup::systemVariantChanged);
        // Applied by a change of content, with no new start: the pad switch has to be on right
        // after this write.
        unit.setVariant(SystemVariant::Vosk1);
        const auto padOn = unit.point<BoolParam>(Paths::hydroPad(), ParamClass::HydroPadOn);
        QCOMPARE(padOn->content(), std::optional<bool>(true));
        // Several contents change when a variant is applied, so the number of signals is left
        // open. The spy is then cleared to count the next change alone.
        QVERIFY(changed.size() >= 1);
        changed.clear();
        // The coil count is part of the same validity checks, so changing it has to raise the
        // signal too, exactly once.
        unit.point<Int64Param>(Paths::heatExchangerCoils(), ParamClass::CoilCount)->setContent(2);
        QCOMPARE(changed.size(), 1);
    }

    void validity_data()
    {
        QTest::addColumn<bool>("padActive");
        QTest::addColumn<bool>("motorManagementActive");
        QTest::addColumn<bool>("purgeEnabled");
        QTest::addColumn<int>("coils");
        QTest::addColumn<bool>("systemVariantValid");
        QTest::addColumn<bool>("coilCountValid");
        QTest::addColumn<bool>("automaticPurgeSetupValid");

        // The variant is valid as soon as the pad or motor management is active. Two coils are
        // refused when motor management runs together with the pad or the purge, so the same plant
        // with one coil passes in the next row.
        QTest::newRow("pad and fans, 2 coils") << true << true << false << 2 << true << false << true;
        QTest::newRow("pad and fans, 1 coil") << true << true << false << 1 << true << true << true;
        QTest::newRow("fans only, 2 coils") << false << true << false << 2 << true << true << true;
        // Two coils are accepted here because motor management is off; the pad alone does not
        // limit the count.
        QTest::newRow("pad only, 2 coils") << true << false << false << 2 << true << true << true;
        QTest::newRow("purge with fans, 2 coils") << false << true << true << 2 << true << false << true;
        QTest::newRow("purge with fans, 1 coil") << false << true << true << 1 << true << true << true;
        // Purge and pad exclude each other, with or without motor management. The purge check is
        // separate, so the other two results stay true.
        QTest::newRow("purge with pad and fans") << true << true << true << 1 << true << true << false;
        QTest::newRow("purge with pad only") << true << false << true << 1 << true << true << false;
        QTest::newRow("nothing on") << false << false << false << 1 << false << true << true;
    }

    void validity()
    {
        QFETCH(bool, padActive);
        QFETCH(bool, motorManagementActive);
        QFETCH(bool, purgeEnabled);
        QFETCH(int, coils);
        QFETCH(bool, systemVariantValid);
        QFETCH(bool, coilCountValid);
        QFETCH(bool, automaticPurgeSetupValid);
        Unit unit;
        // Started first, so the flags and the coil count below reach a running object as changes
        // and are not found at construction.
        const auto startup = unit.start();
        unit.setFlag(Paths::hydroPad(), ParamClass::HydroPadActive, padActive);
        unit.setFlag(Paths::motorManagement(), ParamClass::MotorManagementActive, motorManagementActive);
        unit.setFlag(Paths::automaticPurge(), ParamClass::AutomaticPurgeEnabled, purgeEnabled);
        unit.point<Int64Param>(Paths::heatExchangerCoils(), ParamClass::CoilCount)->setContent(coils);

        // Read by property name, as a user interface would. A misspelt name gives an invalid
        // variant that converts to false, so the rows expecting true are the ones that would
        // reveal it.
        QCOMPARE(startup->property("systemVariantValid").toBool(), systemVariantValid);
        QCOMPARE(startup->property("coilCountValid").toBool(), coilCountValid);
        QCOMPARE(startup->property("automaticPurgeSetupValid").toBool(), automaticPurgeSetupValid);
        QCOMPARE(startup->isHydroPadActive(), padActive);
        QCOMPARE(startup->isMotorManagementActive(), motorManagementActive);
        QCOMPARE(startup->isAutomaticPurgeEnabled(), purgeEnabled);
        // No current drive has been published yet, so the drive type cannot be valid. Publishing
        // one below is enough to make it so.
        QVERIFY(!startup->property("fanDriveTypeValid").toBool());
        unit.point<EnumProcessData>(Paths::heatExchangerFans(), ParamClass::CurFanDriveType)
            ->setContent(int(FanDriveType::AnalogFanDrive));
        QVERIFY(startup->property("fanDriveTypeValid").toBool());
        QVERIFY(startup->isAnalogFanDriveType());
    }

    void fanCountValidity_data()
    {
        QTest::addColumn<bool>("motorManagementActive");
        QTest::addColumn<int>("driveType");
        QTest::addColumn<int>("fans");
        QTest::addColumn<bool>("valid");

        QTest::newRow("EC fans, none") << true << int(FanDriveType::EcFan) << 0 << false;
        QTest::newRow("EC fans, one") << true << int(FanDriveType::EcFan) << 1 << true;
        QTest::newRow("frequency drives, none") << true << int(FanDriveType::FrequencyDrive) << 0 << false;
        // The analog drive does not run the fans one by one, so a count of 0 is accepted, unlike
        // for the two drive types above.
        QTest::newRow("analog drive, none") << true << int(FanDriveType::AnalogFanDrive) << 0 << true;
        // Without motor management the fan count does not matter, even for EC fans.
        QTest::newRow("no motor management, none") << false << int(FanDriveType::EcFan) << 0 << true;
    }

    // A drive that runs each fan on its own cannot run none; the check follows the count.
    void fanCountValidity()
    {
        QFETCH(bool, motorManagementActive);
        QFETCH(int, driveType);
        QFETCH(int, fans);
        QFETCH(bool, valid);
        Unit unit;
        const auto startup = unit.start();
        unit.setFlag(Paths::motorManagement(), ParamClass::MotorManagementActive, motorManagementActive);
        unit.point<EnumProcessData>(Paths::heatExchangerFans(), ParamClass::CurFanDriveType)->setContent(driveType);
        const auto count = unit.point<Int64Param>(Paths::heatExchangerFans(), ParamClass::FanCount);
        // Writes the opposite first, 1 before an expected 0 and 0 before an expected 1, so that
        // the write under test is a real change. Without it, setting a value already present might
        // raise no signal and the count of one would not hold.
        count->setContent(fans == 0 ? 1 : 0);
        QSignalSpy changed(startup.get(), &SystemStartup::systemVariantChanged);
        count->setContent(fans);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(startup->property("fanCountValid").toBool(), valid);
    }

    // A completion that cannot be stored changes nothing: no event, no clearing, no language reset.
    void refusedCompletion()
    {
        // The trigger makes the database refuse any stored bool parameter with the value true,
        // while false still passes. That lets setDone(0) succeed and makes just the completion
        // fail. No other bool parameter may be set to true in this test.
        Unit unit(QStringLiteral(
            "CREATE TRIGGER refuse_true BEFORE INSERT ON param_bool_object_versions "
            "WHEN NEW.param_bool_object_versions_value = 1 BEGIN SELECT RAISE(ABORT, 'refused'); END;\n"));
        QVERIFY(unit.tree.isValid());
        unit.setDone(0);
        const auto startup = unit.start();
        // A finished event that a successful completion would have cleared; its survival shows
        // that the clearing did not run ahead of the store.
        unit.tree.eventManager()->triggerEvent(EventClass::ParamSetLoaded);
        unit.point<EnumParam>(Paths::locale(), ParamClass::Language)->setContent(int(Language::German));
        QSignalSpy isDoneSpy(startup.get(), &SystemStartup::isDoneChanged);
        LogCapture log;

        startup->setIsDone(true);

        // The object has to report what is stored and not what was asked for. An early change in
        // memory would show up here or as a signal.
        QVERIFY(!startup->isDone());
        QVERIFY(!startup->startupReallyDone());
        QCOMPARE(isDoneSpy.size(), 0);
        QVERIFY(!log.contains(QStringLiteral("Finishing start-up")));
        QCOMPARE(unit.eventRows(QStringLiteral("event_classes_id = 35")), 0);
        QCOMPARE(unit.eventRows(QStringLiteral("event_objects_stop IS NOT NULL")), 1);
        QCOMPARE(unit.language(), std::optional<int>(Language::German));
    }

    // A StartupDone that the schema refuses to create leaves the unit not commissioned.
    void missingStartupDone()
    {
        // The row in param_bool_classes refers to the class by its id, so it is removed before the
        // class itself. The tree is built directly, without Unit, as the parameter that
        // Unit::setDone() writes cannot exist here.
        TestSupport::UnitTree tree(QStringLiteral("DELETE FROM param_bool_classes WHERE param_classes_id = 288;\n"
                                                  "DELETE FROM param_classes WHERE param_classes_id = 288;\n"));
        QVERIFY(tree.isValid());
        LogCapture log;
        // Construction has to cope with the absent parameter; the one failed attempt to create it
        // is expected in the log.
        SystemStartup startup(tree.node(Paths::system()), tree.eventManager());
        QCOMPARE(log.count(QStringLiteral("Cannot create DataPoint with")), 1);
        // There is no data point to hold the value, so the call must have no effect and the unit
        // stays not commissioned.
        startup.setIsDone(true);
        QVERIFY(!startup.isDone());
        QVERIFY(!startup.startupReallyDone());
    }
};

// A core application is enough, as the tests need signals and properties but no windows. The moc
// output has to be included here because the class is declared in this source file.
QTEST_GUILESS_MAIN(TestSystemStartup)
#include "tst_systemstartup.moc"
