#pragma once

#include "data/tree/point/DataPoint.h"

namespace Data::Tree {

// A configuration value that can be stored as versions in the node-parameter database.
class Param : public virtual DataPoint
{
public:
    ~Param() override;

    DataPointType::Id dataPointTypeId() const override { return DataPointType::ParamType; }

    // Row id of the parameter's object in param_objects.
    virtual int paramId() const = 0;
    virtual bool isPersistent() const = 0;
    // A secret whose stored value cannot be read: its content is empty, but nothing has been
    // stored over it, and it must not be taken for "none" (an unlock password would open the
    // unit). Reset or a write ends it.
    virtual bool isContentLost() const { return false; }
    // Writes the parameter class's default content through the typed setter.
    virtual DataPointError::Id resetContent() = 0;
};

} // namespace Data::Tree
