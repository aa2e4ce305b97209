/*
 * Finds the settings node and writes the version constant to its data point, giving up silently at
 * the first step that yields null.
 */
#include "maps/next/ModbusVersion.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/Int64ProcessData.h"

namespace Net::Modbus::Next {

ModbusVersion::ModbusVersion(const std::shared_ptr<Data::Tree::Node> &node)
{
    if (!node)
        return;
    const auto settings = node->getNode(Data::Tree::Paths::communicationModbusStandardMode());
    // The object still exists then, with m_version null.
    if (!settings)
        return;
    m_version = settings->dataPoint<Data::Tree::Int64ProcessData>(Data::Tree::ParamClass::ModbusVersion);
    if (m_version)
        m_version->setContent(version);
}

ModbusVersion::~ModbusVersion() = default;

} // namespace Net::Modbus::Next
