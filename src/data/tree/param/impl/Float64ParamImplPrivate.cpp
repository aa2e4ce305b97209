/*
 * Puts a NaN test in front of the shared parameter check.
 */
#include "data/tree/param/impl/Float64ParamImplPrivate.h"

#include <cmath>

namespace Data::Tree {

Float64ParamImplPrivate::~Float64ParamImplPrivate() = default;

DataPointError::Id Float64ParamImplPrivate::check(const ContentType &content) const
{
    // An empty content must not be dereferenced, so it goes on to the shared check.
    if (content && std::isnan(*content))
        return DataPointError::BadValue;
    // The qualifier is needed: a plain check(content) would call this method again without end.
    return TypedParam::check(content);
}

} // namespace Data::Tree
