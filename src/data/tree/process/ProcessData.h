#pragma once

#include "data/tree/point/DataPoint.h"

namespace Data::Tree {

// A run-time value held in memory only.
class ProcessData : public virtual DataPoint
{
public:
    ~ProcessData() override;

    DataPointType::Id dataPointTypeId() const override { return DataPointType::ProcessDataType; }

    // Empties the content. Components call it on the values they publish when they go, so that
    // readers see no value while the data point stays in the tree.
    virtual void invalidate() = 0;
};

} // namespace Data::Tree
