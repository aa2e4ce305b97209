/*
 * Carries the ids that tie a parameter object to its class and its node. A record is a plain
 * value: it is filled once by the constructor and offers getters but no setters.
 */
#pragma once

#include "data/tree/ParamClass.h"

namespace Data::Tree {

// One row of param_objects as listed for a node.
class ParamRecord
{
public:
    ParamRecord(int paramObjectId, ParamClass::Id paramClassId, int nodeObjectId);
    virtual ~ParamRecord();
    // Declaring the copy operations leaves the class without implicit moves, so moving a record
    // copies it.
    ParamRecord(const ParamRecord &) = default;
    ParamRecord &operator=(const ParamRecord &) = default;

    int paramObjectId() const { return m_paramObjectId; }
    ParamClass::Id paramClassId() const { return m_paramClassId; }
    int nodeObjectId() const { return m_nodeObjectId; }

private:
    int m_paramObjectId;
    ParamClass::Id m_paramClassId;
    int m_nodeObjectId;
};

} // namespace Data::Tree
