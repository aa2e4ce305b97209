#pragma once

#include "data/enum/ResistanceTempSensor.h"
#include "data/tree/Paths.h"
#include "data/tree/link/NodeDataPointContentIs.h"
#include "data/tree/node/IsNodeClass.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/io/SignalMonitor.h"
#include "env/io/aistate/AiStateKind.h"
#include "env/io/aistate/ResistanceAiTraits.h"
#include "env/io/interval/FixedResistanceIntervalState.h"
#include "env/sen/Pt1000.h"
#include "env/sen/Rsk210.h"

#include <QList>
#include <QMetaObject>

#include <memory>
#include <optional>
#include <vector>

namespace Env::Io {

// What the resistance-thermometer states of both kinds of input share. The state stores the
// measured resistance for the temperature sensor that reads it and offers no normalised value.
// The sensor type is not the input's own parameter: it is the type that all temperature sensors
// wired to the input (through their AnalogInputSrc) name in common, undetermined when none is
// wired, one has no type or two differ. The signal monitor watches the valid resistance range of
// that type; without a determined type there is none, also after a type had been known, since the
// old bounds would raise false events for a sensor of the other characteristic.
template<typename Base>
class RtdStateImpl : public Base
{
public:
    using ResistanceTempSensor = Data::Enum::ResistanceTempSensor::Id;

    void writeRawContent(const std::optional<double> &newContent) override
    {
        if (m_analogInputResistance)
            m_analogInputResistance->setContent(newContent);
    }

    std::optional<double> analogSignalValue() const override { return std::nullopt; }

    std::unique_ptr<SignalMonitor> createSignalMonitor() override
    {
        std::unique_ptr<FixedResistanceIntervalState> intervalState = createIntervalState();
        if (!intervalState)
            return nullptr;
        auto high = this->createEventMonitor(intervalState->highEventId());
        auto low = this->createEventMonitor(intervalState->lowEventId());
        return std::make_unique<SignalMonitor>(this->node(), std::move(intervalState), std::move(high), std::move(low));
    }

    std::optional<ResistanceTempSensor> resistanceTempSensor() const { return m_resistanceTempSensor; }

    // The sensor-type parameters of the temperature sensors wired to the input, found anew on
    // every call. A parameter that the tree cannot provide is left out.
    std::vector<std::shared_ptr<Data::Tree::EnumParam>> resistanceTempSensorParams() const
    {
        std::vector<std::shared_ptr<Data::Tree::EnumParam>> params;
        const std::shared_ptr<Data::Tree::Node> input = this->node();
        if (!input)
            return params;
        const std::shared_ptr<Data::Tree::Node> sensors = input->getNode(Data::Tree::Paths::envSensors());
        if (!sensors)
            return params;
        const Data::Tree::IsNodeClass isTempSensor(Data::Tree::NodeClass::TempSensor);
        const Data::Tree::NodeDataPointContentIs readsInput(Data::Tree::ParamClass::AnalogInputSrc, input->entryId());
        for (const auto &entry : sensors->children()) {
            const std::shared_ptr<Data::Tree::Node> &sensor = entry.second;
            if (!sensor || !isTempSensor(*sensor) || !readsInput(*sensor))
                continue;
            if (auto param = sensor->dataPoint<Data::Tree::EnumParam>(Data::Tree::ParamClass::ResistanceTempSensor))
                params.push_back(std::move(param));
        }
        return params;
    }

    // The type that every wired sensor names, or empty.
    std::optional<ResistanceTempSensor> commonResistanceTempSensor() const
    {
        const auto params = resistanceTempSensorParams();
        if (params.empty())
            return std::nullopt;
        const std::optional<int> first = params.front()->content();
        for (auto it = std::next(params.begin()); it != params.end(); ++it) {
            if ((*it)->content() != first)
                return std::nullopt;
        }
        if (!first)
            return std::nullopt;
        return ResistanceTempSensor(*first);
    }

    void connectResistanceTempSensorParams()
    {
        for (const auto &param : resistanceTempSensorParams())
            m_resistanceTempSensorConnections << QObject::connect(param.get(), &Data::Tree::EnumParam::contentChanged,
                this, &RtdStateImpl::onResistanceTempSensorChanged);
    }

    void disconnectResistanceTempSensorParams()
    {
        for (const QMetaObject::Connection &connection : qAsConst(m_resistanceTempSensorConnections))
            QObject::disconnect(connection);
        m_resistanceTempSensorConnections.clear();
    }

    // The interval of the valid resistance range of the stored sensor type, or none.
    std::unique_ptr<FixedResistanceIntervalState> createIntervalState() const
    {
        if (!m_resistanceTempSensor)
            return nullptr;
        constexpr int high = AiStateKind<Base, ResistanceAiTraits>::highEvent;
        constexpr int low = AiStateKind<Base, ResistanceAiTraits>::lowEvent;
        switch (*m_resistanceTempSensor) {
        case Data::Enum::ResistanceTempSensor::Rsk210:
            return std::make_unique<FixedResistanceIntervalState>(this->node(), ohms(Env::Sen::Rsk210::resistanceMax),
                ohms(Env::Sen::Rsk210::resistanceMin), high, low);
        case Data::Enum::ResistanceTempSensor::Pt1000:
            return std::make_unique<FixedResistanceIntervalState>(this->node(), ohms(Env::Sen::Pt1000::resistanceMax),
                ohms(Env::Sen::Pt1000::resistanceMin), high, low);
        }
        return nullptr;
    }

    // Slot of the concrete class: performs the sensor-type update.
    virtual void onResistanceTempSensorChanged() = 0;

protected:
    RtdStateImpl(std::shared_ptr<Data::Tree::Node> node, typename Base::Owner *owner)
        : Base(node, owner)
        , m_analogInputResistance(node
                  ? node->dataPoint<Data::Tree::Float64ProcessData>(Data::Tree::ParamClass::AnalogInputResistance)
                  : nullptr)
    {
    }

    ~RtdStateImpl() override
    {
        if (m_analogInputResistance)
            m_analogInputResistance->setContent(std::nullopt);
        // The connections end with the object.
        m_resistanceTempSensorConnections.clear();
        m_analogInputResistance.reset();
    }

    // Stores the type; false when it equals the stored one.
    bool setResistanceTempSensor(const std::optional<ResistanceTempSensor> &type)
    {
        if (type == m_resistanceTempSensor)
            return false;
        m_resistanceTempSensor = type;
        return true;
    }

private:
    std::shared_ptr<Data::Tree::Float64ProcessData> m_analogInputResistance;
    std::optional<ResistanceTempSensor> m_resistanceTempSensor;
    QList<QMetaObject::Connection> m_resistanceTempSensorConnections;
};

} // namespace Env::Io
