#pragma once

#include "data/tree/DataPointError.h"
#include "data/tree/ParamClass.h"
#include "data/tree/dao/ParamDao.h"
#include "data/tree/param/HeldVersion.h"

#include <QObject>
#include <QString>

#include <memory>

namespace Data::Tree {

class Node;

// The operations that every parameter implementation forwards to its private part (a
// TypedParam): identity, node, content, check, default and the Param operations. Interface is
// the family's QObject interface (Float64Param ...), Private its private part.
template<typename Interface, typename Private>
class TypedParamImpl : public Interface, public HeldVersion
{
public:
    using ContentType = typename Interface::ContentType;
    using ParamClassType = typename Private::ParamClassType;

    TypedParamImpl(int paramId, const ParamClassType &paramClass, const ParamDao &store, QObject *parent)
        : Interface(parent)
        , m_d(std::make_unique<Private>(paramId, paramClass, store))
    {
    }
    ~TypedParamImpl() override = default;

    ParamClass::Id paramClassId() const override { return m_d->paramClassId(); }
    QString paramClassName() const override { return m_d->paramClassName(); }
    std::weak_ptr<Node> node() const override { return m_d->node(); }
    void setNode(const std::weak_ptr<Node> &node) override { m_d->setNode(node); }
    ContentType content() const override { return m_d->content(); }
    DataPointError::Id setContent(const ContentType &content) override { return m_d->setContent(*this, content); }
    DataPointError::Id check(const ContentType &content) const override { return m_d->check(content); }
    ContentType defaultContent() const override { return m_d->defaultContent(); }
    DataPointError::Id resetContent() override { return m_d->resetContent(*this); }
    int paramId() const override { return m_d->paramId(); }
    bool isPersistent() const override { return m_d->isPersistent(); }
    bool isContentLost() const override { return m_d->isContentLost(); }
    bool storeHeldVersion(std::optional<int> storedRevision) override { return m_d->storeHeldVersion(storedRevision); }

    // The private part, for the family's own queries (limits, enum type, node interface) and
    // for tests (the current version).
    const Private &d() const { return *m_d; }

private:
    std::unique_ptr<Private> m_d;
};

} // namespace Data::Tree
