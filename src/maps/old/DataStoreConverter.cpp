/*
 * Keeps one register in step with its records: a contentChanged signal leads to refresh(), which
 * encodes all records anew and puts the result into the storage. A master's value goes the other
 * way, through the strategy to the data points, and reaches the register only when their change
 * triggers a refresh. The signals are looked up by name at run time through Qt's meta-object
 * system.
 */
#include "maps/old/DataStoreConverter.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/point/DataPoint.h"
#include "maps/old/ConvertStrategy.h"
#include "net/modbus/ModbusDataPoint.h"
#include "net/modbus/ModbusStorage.h"

#include <QMetaMethod>

namespace Net::Modbus::Old {

namespace {

// The typed interfaces declare the signal; it may sit anywhere in the class hierarchy.
QMetaMethod contentChangedSignal(const QObject &sender)
{
    const QMetaObject *meta = sender.metaObject();
    // methodCount() includes inherited methods, so starting at 0 reaches the signals of base
    // classes. Without a match the result is invalid and bindSignal() connects nothing.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name() == "contentChanged")
            return method;
    }
    return {};
}

// The unit system a float register is shown in.
QObject *unitSystemOf(const Data::Tree::DataPoint &dataPoint)
{
    const auto node = dataPoint.node().lock();
    const auto root = node ? node->rootNode() : nullptr;
    const auto locale = root ? root->getNode(Data::Tree::Paths::locale()) : nullptr;
    // A missing node, root, locale or parameter ends in null, which bindSignal() ignores.
    return locale ? locale->dataPoint<Data::Tree::EnumParam>(Data::Tree::ParamClass::UnitSystem).get() : nullptr;
}

} // namespace

DataStoreConverter::DataStoreConverter(const std::vector<MetaDataPoint> &points,
    std::shared_ptr<ConvertStrategy> converter, std::shared_ptr<ModbusDataPoint> modbusDataPoint,
    ModbusStorage *storage)
    : m_points(points)
    , m_storage(storage)
    , m_modbusDataPoint(std::move(modbusDataPoint))
    , m_converter(std::move(converter))
{
    if (m_points.empty() || !m_converter || !m_modbusDataPoint || !m_storage)
        return;
    // Encoding first fills the register even if no record ever changes, and gives strategies that
    // store their parameters what a later write needs.
    refresh();
    bindRecords();
}

DataStoreConverter::~DataStoreConverter() = default;

quint16 DataStoreConverter::registerAddress() const
{
    return m_modbusDataPoint ? quint16(m_modbusDataPoint->address()) : 0;
}

void DataStoreConverter::bindRecords()
{
    bool followsUnitSystem = false;
    for (const MetaDataPoint &point : m_points) {
        const auto &dataPoint = point.dataPoint();
        if (!dataPoint)
            continue;
        // A cross-cast, since the signal belongs to the QObject side of the data point; it gives
        // null for one that is no QObject.
        bindSignal(dynamic_cast<QObject *>(dataPoint.get()));
        followsUnitSystem = followsUnitSystem || dataPoint->dataTypeId() == Data::Tree::DataType::Float64Type;
    }
    // Connected once, however many float records there are, so a change of unit system encodes the
    // register once.
    if (followsUnitSystem && m_points.front().dataPoint())
        bindSignal(unitSystemOf(*m_points.front().dataPoint()));
}

void DataStoreConverter::bindSignal(QObject *sender)
{
    if (!sender)
        return;
    const QMetaMethod signal = contentChangedSignal(*sender);
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("refresh()"));
    if (signal.isValid())
        m_connections.push_back(connect(sender, signal, this, slot));
}

void DataStoreConverter::refresh()
{
    if (m_stopped || !m_converter || !m_storage || !m_modbusDataPoint)
        return;
    // Remembered together with the storage update, so that writeRegister() compares a master's
    // value with the last encoded one.
    m_shown = m_converter->convertFromDataPoints(m_points);
    m_storage->setData(m_modbusDataPoint->registerType(), registerAddress(), *m_shown);
}

void DataStoreConverter::updateThresholdValue()
{
    refresh();
}

void DataStoreConverter::writeRegister(quint16 value)
{
    if (m_stopped || m_points.empty() || !m_converter)
        return;
    // An echo is no change, also inside a longer write that changes another register.
    if (m_shown == value)
        return;
    // m_shown stays as it is until a refresh. If the data point refuses the value, the same value
    // written again is passed on again, not dropped as an echo.
    m_converter->convertFromModDataPoint(m_points.front().dataPoint(), value);
}

void DataStoreConverter::stop()
{
    // The flag is needed besides the disconnecting, because refresh() and writeRegister() can also
    // be called directly.
    m_stopped = true;
    for (const QMetaObject::Connection &connection : m_connections)
        disconnect(connection);
    m_connections.clear();
}

} // namespace Net::Modbus::Old
