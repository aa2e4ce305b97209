#pragma once

#include "data/tree/link/LinkedDataPoint.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/point/Float64DataPoint.h"
#include "data/tree/process/Float64ProcessData.h"

#include <QObject>

#include <memory>

namespace Data::Tree {

// The content of the Float64 data point of a parameter class in the node that a node parameter
// selects; re-links on every change of the selection. Empty while nothing is linked.
class LinkedFloat64Content : public QObject
{
    Q_OBJECT

public:
    using ContentType = std::optional<double>;

    LinkedFloat64Content(std::shared_ptr<NodeParam> nodeParam, ParamClass::Id paramClassId);
    ~LinkedFloat64Content() override;

    ContentType content() const;
    // The linked data point's unit; 0 (no unit) while unlinked.
    UnitType::Id unitTypeId() const;

public slots:
    void onNodeParamChanged();

signals:
    void contentChanged();

private:
    void link();

    LinkedDataPoint<Float64DataPoint, Float64Param, Float64ProcessData> m_link;
};

} // namespace Data::Tree
