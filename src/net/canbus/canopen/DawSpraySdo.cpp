#include "net/canbus/canopen/DawSpraySdo.h"

#include "net/canbus/canopen/CanOpenSdo.h"
#include "net/canbus/canopen/CustomCanOpenSdo.h"

#include "data/DataStore.h"
#include "data/enum/HeatExchanger.h"
#include "data/enum/UnitSystem.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "util/Logging.h"

namespace Net::Canbus::Canopen {

namespace {

std::map<int, quint8> refrigerantCodes()
{
    // Every refrigerant id 1 (Unknown) to 26 (R600a) is sent as id - 1.
    std::map<int, quint8> codes;
    for (int id = 1; id <= 26; ++id)
        codes[id] = static_cast<quint8>(id - 1);
    return codes;
}

std::shared_ptr<Data::Tree::EnumParam> lookUp(const std::shared_ptr<Data::Tree::Node> &root,
    const Data::Tree::PurePath &path, Data::Tree::ParamClass::Id paramClass)
{
    const auto node = root ? root->getNode(path) : nullptr;
    return node ? node->dataPoint<Data::Tree::EnumParam>(paramClass) : nullptr;
}

} // namespace

const std::map<int, quint8> DawSpraySdo::m_refrigValue = refrigerantCodes();
const std::map<quint16, int> DawSpraySdo::m_startupState {
    { heatExchangerIndex, 0 },
    { refrigerantIndex, 1 },
    { unitSystemIndex, 2 },
};

DawSpraySdo::DawSpraySdo(Data::DataStore *dataStore, CanOpenSdo *sdo)
    : TreeProcessor(dataStore->rootNode())
    , m_sdo(sdo)
{
    using Data::Tree::ParamClass;
    namespace Paths = Data::Tree::Paths;
    m_heatExchanger = lookUp(node(), Paths::heatExchangerCoilsCoil(0), ParamClass::HeatExchanger);
    m_refrigerant = lookUp(node(), Paths::heatExchangerCoilsCoil(0), ParamClass::Refrigerant);
    m_unitSystem = lookUp(node(), Paths::locale(), ParamClass::UnitSystem);

    connect(sdo->customSdo(), &CustomCanOpenSdo::dawSpraySdoDownloadResponse, this, &DawSpraySdo::writeResponse,
        Qt::UniqueConnection);
    if (m_heatExchanger)
        connect(m_heatExchanger.get(), &Data::Tree::EnumParam::contentChanged, this,
            &DawSpraySdo::onHeatExchangerChanged);
    if (m_refrigerant)
        connect(m_refrigerant.get(), &Data::Tree::EnumParam::contentChanged, this, &DawSpraySdo::onRefrigerantChanged);
    if (m_unitSystem)
        connect(m_unitSystem.get(), &Data::Tree::EnumParam::contentChanged, this, &DawSpraySdo::onUnitSystemChanged);
    writeStep(0);
}

DawSpraySdo::~DawSpraySdo() = default;

quint8 DawSpraySdo::heatExchangerValue() const
{
    const auto content = m_heatExchanger ? m_heatExchanger->content() : std::nullopt;
    return content == Data::Enum::HeatExchanger::DryCooler ? 2 : 0;
}

quint8 DawSpraySdo::refrigerantValue() const
{
    const auto content = m_refrigerant ? m_refrigerant->content() : std::nullopt;
    if (!content)
        return 0;
    const auto code = m_refrigValue.find(*content);
    return code == m_refrigValue.end() ? 0 : code->second;
}

quint8 DawSpraySdo::unitSystemValue() const
{
    // An empty unit system counts as SI, as on the process-data side.
    const auto content = m_unitSystem ? m_unitSystem->content() : std::nullopt;
    return content == Data::Enum::UnitSystem::IpUnits ? 1 : 0;
}

void DawSpraySdo::onHeatExchangerChanged()
{
    writeSdo(heatExchangerIndex, heatExchangerValue());
}

void DawSpraySdo::onRefrigerantChanged()
{
    writeSdo(refrigerantIndex, refrigerantValue());
}

void DawSpraySdo::onUnitSystemChanged()
{
    writeSdo(unitSystemIndex, unitSystemValue());
}

void DawSpraySdo::writeStep(int step)
{
    switch (step) {
    case 0:
        writeSdo(heatExchangerIndex, heatExchangerValue());
        break;
    case 1:
        writeSdo(refrigerantIndex, refrigerantValue());
        break;
    case 2:
        writeSdo(unitSystemIndex, unitSystemValue());
        break;
    default:
        break;
    }
}

void DawSpraySdo::writeSdo(quint16 index, quint8 value)
{
    m_frame.setIndex(index);
    m_frame.setData({ value });
    if (m_sdo->sdoDownloadRequest(clientNumber, m_frame) != 0)
        qCWarning(logCategoryEnvDevDawSpray) << "Error while write the meta information to DAWspray"
                                             << "SDO Index: " << index;
}

void DawSpraySdo::writeResponse(const CanOpenSdoFrame &frame)
{
    if (frame.abortCode() == CanOpenSdoFrame::NoError) {
        if (frame.index() == heatExchangerIndex)
            writeStep(1);
        else if (frame.index() == refrigerantIndex)
            writeStep(2);
        return;
    }
    const auto step = m_startupState.find(frame.index());
    if (step == m_startupState.end() || m_retryBudget <= 0)
        return;
    --m_retryBudget;
    writeStep(step->second);
    qCWarning(logCategoryEnvDevDawSpray).noquote()
        << "Error during the download response from DAWspray"
        << "SDO index: " << frame.index() << "SDO error: " << CanOpenSdoFrame::abortCodeName(frame.abortCode());
}

} // namespace Net::Canbus::Canopen
