#pragma once

#include "data/tree/DataPointError.h"
#include "data/tree/dao/VersionBatch.h"
#include "data/tree/point/TypedDataPoint.h"

namespace Data::Tree {

// The value of a process data: empty at first (the class default is not used), never checked.
template<typename DataTypeId>
class TypedProcessData : public TypedDataPoint<DataTypeId>
{
public:
    using ContentType = typename TypedDataPoint<DataTypeId>::ContentType;

    using TypedDataPoint<DataTypeId>::TypedDataPoint;
    ~TypedProcessData() override = default;

    ContentType content() const { return m_content; }

    // Stores a changed content and emits the owner's contentChanged (new content first) from
    // within the call, or, while a version batch is open, with its commit; its rollback puts the
    // content back unannounced. An equal content changes nothing. Equality is the value type's
    // own: a NaN differs from everything, 0.0 equals -0.0, a null QString equals an empty one.
    // Always accepted.
    template<typename Owner>
    DataPointError::Id setContent(Owner &owner, const ContentType &newContent)
    {
        const ContentType oldContent = owner.content();
        if (m_content == newContent)
            return DataPointError::None;
        m_content = newContent;
        VersionBatch *batch = VersionBatch::innermost();
        if (!batch) {
            owner.contentChanged(owner.content(), oldContent);
            return DataPointError::None;
        }
        const auto undo = [this, oldContent] { m_content = oldContent; };
        const auto announce = [&owner, oldContent] {
            // A request that put the content back has nothing to announce.
            if (!(owner.content() == oldContent))
                owner.contentChanged(owner.content(), oldContent);
        };
        batch->holdChange(&owner, undo, announce);
        return DataPointError::None;
    }

private:
    ContentType m_content;
};

} // namespace Data::Tree
