#include "data/tree/point/EnumValue.h"

namespace Data::Tree {

EnumValue::EnumValue(int id, int subidx, QString name)
    : m_id(id)
    , m_subidx(subidx)
    , m_name(std::move(name))
{
}

EnumValue::~EnumValue() = default;

} // namespace Data::Tree
