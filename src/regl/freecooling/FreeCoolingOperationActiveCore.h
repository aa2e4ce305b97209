#pragma once

#include "data/tree/link/DataPointLink.h"
#include "data/tree/node/TreeProcessor.h"
#include "data/tree/process/BoolProcessData.h"

#include <QObject>

#include <memory>
#include <vector>

namespace Regl {

// The unit's operating message of all free-cooling valves, on flow control's Diagnosis node:
// OneFreeCoolingValveOperationActive is true while free cooling runs on at least one coil, and is
// mirrored into the DigitalSignalValue of its own child node, which a switch input can select.
// Computed at construction and on every change of a coil's FreeCoolingActive.
class FreeCoolingOperationActiveCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // A count beyond the path catalogue is served up to the catalogue's last coil, with a warning.
    FreeCoolingOperationActiveCore(int coilCount, std::shared_ptr<Data::Tree::Node> node);
    // Leaves the message and its mirror empty.
    ~FreeCoolingOperationActiveCore() override;

public slots:
    void onOneFreeCoolingActiveChanged();

private:
    bool anyFreeCoolingActive() const;

    std::vector<std::shared_ptr<Data::Tree::BoolProcessData>> m_freeCoolingActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_operationActive;
    Data::Tree::DataPointLink<const Data::Tree::BoolProcessData, Data::Tree::BoolProcessData> m_operationLink;
};

} // namespace Regl
