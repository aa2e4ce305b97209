/*
 * Sets the inputs of the pump drivers in the unit tree and counts the resulting events in the
 * event log. The setters find a node by path or as a child of the twin pump's node and write to
 * its data point. The drivers react through the event loop, so settle belongs between a change and
 * a count. Both counting methods share one query builder, which picks the table to join by whether
 * a pump is given.
 */
#include "PumpRig.h"

#include "data/tree/Paths.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "support/SqlRows.h"

#include <QCoreApplication>

using Data::Tree::NodeClass;
using Data::Tree::NodeKey;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

PumpRig::PumpRig(const TestSupport::UnitTree::Prepare &prepare)
    : m_tree(prepare)
{
}

bool PumpRig::isValid() const
{
    return m_tree.isValid() && m_eternalLog.isValid() && m_tree.eventManager();
}

std::shared_ptr<Data::Tree::Node> PumpRig::twinPumpNode(int coil) const
{
    return m_tree.node(Paths::motorManagementFeaturesCirculationPumpMonitorForCoil(coil));
}

std::shared_ptr<Data::Tree::Node> PumpRig::headNode(int coil, int pump) const
{
    return twinPumpNode(coil)->getChild(NodeKey(NodeClass::ForCirculationPump, pump));
}

std::shared_ptr<Data::Tree::Node> PumpRig::digitalInput(int input) const
{
    return m_tree.node(Paths::envDevicesIocDigitalInput(input));
}

bool PumpRig::wireRunInput(int coil, int pump) const
{
    // Starts the head from a definite "off" instead of an empty signal; a test that wants it
    // running calls setRunning afterwards.
    setRunning(coil, pump, false);
    // Coil 1, pump 0 gets input 2. Inputs stay distinct only while pump is 0 or 1: pump 2 of coil
    // 0 would share that input.
    return chooseRunInput(coil, pump, 2 * coil + pump);
}

bool PumpRig::chooseRunInput(int coil, int pump, std::optional<int> input) const
{
    const auto switchNode = headNode(coil, pump)->getChild(NodeKey(NodeClass::StartCirculationPumpOperation, 0));
    return TestSupport::UnitTree::select(switchNode, ParamClass::DigitalInputSrc,
        input ? digitalInput(*input) : nullptr);
}

void PumpRig::setRunning(int coil, int pump, const std::optional<bool> &running) const
{
    // Follows the fixed numbering, not the selection: after chooseRunInput(0, 1, 7) this still
    // writes input 1, and setDigitalInput(7, ...) is what moves the head's input.
    setDigitalInput(2 * coil + pump, running);
}

void PumpRig::setDigitalInput(int input, const std::optional<bool> &value) const
{
    // An empty optional clears the content, which is a different state from false.
    digitalInput(input)->dataPoint<Data::Tree::BoolProcessData>(ParamClass::DigitalSignalValue)->setContent(value);
}

void PumpRig::setAlarm(int coil, int pump, const std::optional<bool> &active) const
{
    m_tree
        .point<Data::Tree::BoolProcessData>(
            Paths::motorManagementFeaturesAlarmCirculationPumpForCoilForCirculationPump(coil, pump),
            ParamClass::AlarmCirculationPumpActive)
        ->setContent(active);
}

bool PumpRig::setTwinPumpParam(int coil, ParamClass::Id id, const std::optional<long long> &value) const
{
    return twinPumpNode(coil)->dataPoint<Data::Tree::Int64Param>(id)->setContent(value)
        == Data::Tree::DataPointError::None;
}

int PumpRig::openEvents(int classId, int coil, std::optional<int> pump) const
{
    // Without a pump this counts the twin pump's own events, not the sum over its heads.
    return countEvents(classId, coil, pump, true);
}

int PumpRig::startedEvents(int classId, int coil) const
{
    return countEvents(classId, coil, std::nullopt, false);
}

int PumpRig::countEvents(int classId, int coil, std::optional<int> pump, bool openOnly) const
{
    // An event is open while its stop column is NULL. The trailing AND lets the text sit directly
    // before the class condition, and an empty string drops the restriction.
    const QString open = openOnly ? QStringLiteral("event_objects_stop IS NULL AND ") : QString();
    // Each arg call fills the lowest marker left, so the order of the calls has to follow %1 to
    // %4.
    const QString statement = pump ? QStringLiteral("SELECT COUNT(*) FROM event_objects INNER JOIN "
                                                    "circulation_pump_event_objects USING (event_objects_id) "
                                                    "WHERE %1event_classes_id = %2 "
                                                    "AND circulation_pump_event_objects_coil_index = %3 "
                                                    "AND circulation_pump_event_objects_pump_index = %4")
                                         .arg(open)
                                         .arg(classId)
                                         .arg(coil)
                                         .arg(*pump)
                                   : QStringLiteral("SELECT COUNT(*) FROM event_objects INNER JOIN "
                                                    "circulation_twin_pump_event_objects USING (event_objects_id) "
                                                    "WHERE %1event_classes_id = %2 "
                                                    "AND circulation_twin_pump_event_objects_coil_index = %3")
                                         .arg(open)
                                         .arg(classId)
                                         .arg(coil);
    return TestSupport::sqlCount(m_tree.eventLogPath(), statement);
}

void PumpRig::settle()
{
    // Repeated so that work set off in one pass can run in the next. processEvents does not wait
    // here, so timers not yet due stay pending.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}
