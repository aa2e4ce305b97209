/*
 * Keeps the values of one enum type ordered by subidx and answers lookups by subidx or by
 * position. With subidx 2, 5 and 9 stored, position 1 is the value with subidx 5.
 */
#include "data/tree/EnumType.h"

#include <iterator>

namespace Data::Tree {

EnumType::EnumType(Id id, QString name)
    : m_id(id)
    , m_name(std::move(name))
{
}

EnumType::~EnumType() = default;

int EnumType::count() const
{
    return static_cast<int>(m_values.size());
}

int EnumType::minSubidx() const
{
    return m_values.empty() ? 0 : m_values.begin()->first;
}

int EnumType::maxSubidx() const
{
    return m_values.empty() ? 0 : m_values.rbegin()->first;
}

bool EnumType::contains(int subidx) const
{
    return m_values.count(subidx) > 0;
}

const EnumValue *EnumType::valueAt(int position) const
{
    if (position < 0 || position >= count())
        return nullptr;
    return std::next(m_values.begin(), position)->second.get();
}

int EnumType::subidxAt(int position) const
{
    const EnumValue *value = valueAt(position);
    return value ? value->subidx() : 0;
}

QString EnumType::nameAt(int position) const
{
    const EnumValue *value = valueAt(position);
    return value ? value->name() : QString();
}

void EnumType::setValues(EnumValues values)
{
    // Replaces the whole set, so pointers handed out by valueAt() before this call are no longer
    // valid.
    m_values = std::move(values);
}

} // namespace Data::Tree
