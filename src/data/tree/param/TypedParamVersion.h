#pragma once

#include "data/tree/param/ParamVersion.h"
#include "data/tree/point/DataTypeTraits.h"

namespace Data::Tree {

// A version with its value; an empty value stands for SQL NULL.
// DataTypeId is std::integral_constant<DataType::Id, id>.
template<typename DataTypeId>
class TypedParamVersion : public ParamVersion
{
public:
    using ContentType = typename DataTypeTraits<DataTypeId::value>::ContentType;

    TypedParamVersion(int id, int revision, QDateTime timestamp, ContentType content)
        : ParamVersion(id, revision, std::move(timestamp))
        , m_content(std::move(content))
    {
    }
    ~TypedParamVersion() override = default;
    TypedParamVersion(const TypedParamVersion &) = default;
    TypedParamVersion &operator=(const TypedParamVersion &) = default;

    const ContentType &content() const { return m_content; }

private:
    ContentType m_content;
};

} // namespace Data::Tree
