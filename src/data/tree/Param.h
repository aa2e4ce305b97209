#pragma once

#include "data/tree/DataPoint.h"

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
    // Writes the parameter class's default content through the typed setter.
    virtual DataPointError::Id resetContent() = 0;
};

} // namespace Data::Tree
