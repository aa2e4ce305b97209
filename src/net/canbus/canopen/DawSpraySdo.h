#pragma once

#include "net/canbus/canopen/CanOpenSdoFrame.h"

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <map>
#include <memory>

namespace Data {
class DataStore;
}

namespace Data::Tree {
class EnumParam;
}

namespace Net::Canbus::Canopen {

class CanOpenSdo;

// The configuration of the spray-water device, one byte each through SDO client 5: heat-exchanger
// type (0x3012), refrigerant (0x3013) and unit system (0x3014). After a boot they are written in
// this order, each after the confirmation of the one before, and again whenever their parameter
// changes. An aborted write is repeated, three times in all for the life of this side.
class DawSpraySdo : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    static constexpr quint8 clientNumber = 5;
    static constexpr quint16 heatExchangerIndex = 0x3012;
    static constexpr quint16 refrigerantIndex = 0x3013;
    static constexpr quint16 unitSystemIndex = 0x3014;
    static constexpr int retries = 3;

    // Refrigerant id → the device's code.
    static const std::map<int, quint8> m_refrigValue;
    // SDO index → step of the configuration sequence.
    static const std::map<quint16, int> m_startupState;

    DawSpraySdo(Data::DataStore *dataStore, CanOpenSdo *sdo);
    ~DawSpraySdo() override;

    int retryBudget() const { return m_retryBudget; }

public slots:
    void onHeatExchangerChanged();
    void onRefrigerantChanged();
    void onUnitSystemChanged();
    void writeResponse(const Net::Canbus::Canopen::CanOpenSdoFrame &frame);

private:
    void writeSdo(quint16 index, quint8 value);
    void writeStep(int step);
    quint8 heatExchangerValue() const;
    quint8 refrigerantValue() const;
    quint8 unitSystemValue() const;

    CanOpenSdo *m_sdo;
    std::shared_ptr<Data::Tree::EnumParam> m_heatExchanger;
    std::shared_ptr<Data::Tree::EnumParam> m_refrigerant;
    std::shared_ptr<Data::Tree::EnumParam> m_unitSystem;
    CanOpenSdoFrame m_frame;
    int m_retryBudget = retries;
};

} // namespace Net::Canbus::Canopen
