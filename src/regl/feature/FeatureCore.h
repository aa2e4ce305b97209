#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class Node;
} // namespace Data::Tree

namespace Regl {

// Whether one optional feature of the unit runs: the system variant must make it available and
// the operator must have switched it on. The result is published as a valid value on the
// feature's node; featureActiveChanged comes only on a real change, so the owner rebuilds its
// block only when the feature turns on or off.
class FeatureCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(bool featureActive READ featureActive NOTIFY featureActiveChanged)

public:
    FeatureCore(std::shared_ptr<Data::Tree::Node> node, Data::Tree::ParamClass::Id availClass,
        Data::Tree::ParamClass::Id onClass, Data::Tree::ParamClass::Id activeClass);
    ~FeatureCore() override;

    // False while the activity is empty or missing.
    bool featureActive() const;

signals:
    void featureActiveChanged();

public slots:
    void onFeatureAvailChanged();
    void onFeatureOnChanged();

private:
    void update();

    std::shared_ptr<Data::Tree::BoolProcessData> m_avail;
    std::shared_ptr<Data::Tree::BoolParam> m_on;
    std::shared_ptr<Data::Tree::BoolProcessData> m_active;
};

} // namespace Regl
