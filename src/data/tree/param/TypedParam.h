#pragma once

#include "data/tree/DataPointError.h"
#include "data/tree/dao/ParamDao.h"
#include "data/tree/param/TypedParamVersion.h"
#include "data/tree/point/DataPoint.h"
#include "data/tree/point/TypedDataPoint.h"

#include <QDateTime>

#include <cstddef>
#include <optional>
#include <utility>

namespace Data::Tree {

// The state and behaviour shared by the eight parameter families: the parameter id, the store
// and the current version, whose value is the content. A persistent parameter loads its newest
// stored version (storing the class default as revision 1 when it has none) and stores every
// accepted change as the next revision; a non-persistent one lives in memory at revision 1.
// DataTypeId is std::integral_constant<DataType::Id, id>; Private is the family's private part,
// which may replace check, designatedNode and notifyUseCounts.
template<typename DataTypeId, typename Private>
class TypedParam : public TypedDataPoint<DataTypeId>
{
public:
    using ContentType = typename TypedDataPoint<DataTypeId>::ContentType;
    using ParamClassType = typename TypedDataPoint<DataTypeId>::ParamClassType;
    using VersionType = TypedParamVersion<DataTypeId>;

    // Loads the content; store must outlive the parameter.
    TypedParam(int paramId, const ParamClassType &paramClass, const ParamDao &store)
        : TypedDataPoint<DataTypeId>(paramClass)
        , m_paramId(paramId)
        , m_store(store)
        , m_version(load())
    {
    }
    ~TypedParam() override = default;

    int paramId() const { return m_paramId; }
    bool isPersistent() const { return this->paramClass().isPersistent(); }
    bool isContentLost() const { return m_contentLost; }
    const VersionType &version() const { return m_version; }
    ContentType content() const { return m_version.content(); }
    ContentType defaultContent() const { return this->paramClass().defaultContent(); }
    DataPointError::Id check(const ContentType &content) const { return this->paramClass().check(content); }

    // Validates with the owner's (virtual) check, skips an equal content, stores, then emits
    // the owner's contentChanged (new content as now held first) from within the call, or, inside
    // a version batch, with the batch's commit. A change that cannot be stored answers BadCheck:
    // content and revision stay, nothing is emitted.
    template<typename Owner>
    DataPointError::Id setContent(Owner &owner, const ContentType &newContent)
    {
        const DataPointError::Id error = owner.check(newContent);
        if (error != DataPointError::None)
            return error;
        return apply(owner, newContent);
    }

    // See HeldVersion: the content stays as it is, and nothing is announced.
    bool storeHeldVersion(std::optional<int> storedRevision)
    {
        if (!isPersistent() || (storedRevision && *storedRevision >= m_version.revision()))
            return true;
        auto stored
            = m_store.template setParamVersion<DataTypeId>(m_paramId, m_version.revision(), m_version.content());
        if (!stored)
            return false;
        m_version = std::move(*stored);
        return true;
    }

    // Writes the class default as setContent does. A class without one goes back to empty, which
    // an ordinary write refuses: a value without a built-in default (a secret) can be taken back.
    template<typename Owner>
    DataPointError::Id resetContent(Owner &owner)
    {
        const ContentType content = defaultContent();
        return content ? setContent(owner, content) : apply(owner, content);
    }

protected:
    // Only node parameters designate a node and announce use counts.
    std::nullptr_t designatedNode() const { return nullptr; }
    void notifyUseCounts(std::nullptr_t) const { }

private:
    Private &self() { return static_cast<Private &>(*this); }

    // Stores a checked content and emits the change.
    template<typename Owner>
    DataPointError::Id apply(Owner &owner, const ContentType &newContent)
    {
        const ContentType oldContent = owner.content();
        if (newContent == oldContent && !m_contentLost)
            return DataPointError::None;
        if (!store(owner, newContent))
            return DataPointError::BadCheck;
        return DataPointError::None;
    }

    // Takes a version (stored, or in memory) and announces the change: at once, or, inside a
    // version batch, once the batch's commit has stored it; the batch's rollback takes it back
    // unannounced.
    template<typename Owner>
    void take(Owner &owner, VersionType version)
    {
        const ContentType oldContent = owner.content();
        const bool wasLost = std::exchange(m_contentLost, false);
        const auto previousTarget = self().designatedNode();
        VersionType previous = std::exchange(m_version, std::move(version));
        const auto announce = [this, &owner, oldContent, wasLost, previousTarget] {
            // A request that put the content back has nothing to announce.
            if (owner.content() == oldContent && !wasLost)
                return;
            owner.contentChanged(owner.content(), oldContent);
            self().notifyUseCounts(previousTarget);
        };
        const auto undo = [this, previous = std::move(previous), wasLost] {
            m_version = previous;
            m_contentLost = wasLost;
        };
        if (!m_store.holdChange(&owner, undo, announce))
            announce();
    }

    VersionType inMemory(const ContentType &content) const
    {
        return VersionType(m_paramId, 1, QDateTime::currentDateTimeUtc(), content);
    }

    // Sets m_contentLost, which is declared before m_version.
    VersionType load()
    {
        const ContentType content = defaultContent();
        if (!isPersistent())
            return inMemory(content);
        const auto stored = m_store.template paramVersion<DataTypeId>(m_paramId);
        // A secret is its newest version or lost: an older version, or the default (none) stored
        // over it, would open what it locks, whether the newest value is unreadable, missing or
        // kept in another type's table.
        if (DataPoint::isSecret(this->paramClassId())) {
            const auto newest = m_store.newestRevision(m_paramId);
            if (newest && (!stored || stored->revision() != *newest)) {
                m_contentLost = true;
                return inMemory(std::nullopt);
            }
        }
        if (stored)
            return *stored;
        if (const auto written = m_store.template setParamVersion<DataTypeId>(m_paramId, 1, content))
            return *written;
        return inMemory(content);
    }

    template<typename Owner>
    bool store(Owner &owner, const ContentType &content)
    {
        if (!isPersistent()) {
            take(owner, inMemory(content));
            return true;
        }
        auto stored = m_store.template setParamVersion<DataTypeId>(m_paramId, m_version.revision() + 1, content);
        if (!stored)
            return false;
        take(owner, std::move(*stored));
        return true;
    }

    int m_paramId;
    const ParamDao &m_store;
    bool m_contentLost = false;
    VersionType m_version;
};

} // namespace Data::Tree
