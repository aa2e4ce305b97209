#pragma once

#include "data/tree/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Regl {

// Whether free cooling runs on any of the unit's coils. Stand-in until the free-cooling operation
// message is built.
class FreeCoolingOperationActiveCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    FreeCoolingOperationActiveCore(int coilCount, std::shared_ptr<Data::Tree::Node> node);
    ~FreeCoolingOperationActiveCore() override;

    int coilCount() const { return m_coilCount; }

private:
    int m_coilCount;
};

} // namespace Regl
