/*
 * Stores the id, name, persistence flag and data point type that the typed parameter classes
 * share.
 */
#include "data/tree/ParamClass.h"

namespace Data::Tree {

ParamClass::ParamClass(Id id, QString name, bool persistent, DataPointType::Id dataPointTypeId)
    : m_id(id)
    , m_name(std::move(name))
    , m_persistent(persistent)
    , m_dataPointTypeId(dataPointTypeId)
{
}

ParamClass::~ParamClass() = default;

} // namespace Data::Tree
