#pragma once

#include "data/tree/link/LinkedDataPoint.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/point/BoolDataPoint.h"
#include "data/tree/process/BoolProcessData.h"

#include <QObject>

#include <memory>

namespace Data::Tree {

// The content of the Bool data point of a parameter class in the node that a node parameter
// selects; re-links on every change of the selection. Empty while nothing is linked.
class LinkedBoolContent : public QObject
{
    Q_OBJECT

public:
    using ContentType = std::optional<bool>;

    LinkedBoolContent(std::shared_ptr<NodeParam> nodeParam, ParamClass::Id paramClassId);
    ~LinkedBoolContent() override;

    ContentType content() const;
    // A data point is selected and followed (its content may still be empty).
    bool isLinked() const;

public slots:
    void onNodeParamChanged();

signals:
    // Another data point, or none, is followed; contentChanged follows at once.
    void linkChanged();
    void contentChanged();

private:
    void link();

    LinkedDataPoint<BoolDataPoint, BoolParam, BoolProcessData> m_link;
};

} // namespace Data::Tree
