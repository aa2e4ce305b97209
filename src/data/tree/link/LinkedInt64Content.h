#pragma once

#include "data/tree/link/LinkedDataPoint.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/point/Int64DataPoint.h"
#include "data/tree/process/Int64ProcessData.h"

#include <QObject>

#include <memory>

namespace Data::Tree {

// The content of the Int64 data point of a parameter class in the node that a node parameter
// selects; re-links on every change of the selection. Empty while nothing is linked.
class LinkedInt64Content : public QObject
{
    Q_OBJECT

public:
    using ContentType = std::optional<long long>;

    LinkedInt64Content(std::shared_ptr<NodeParam> nodeParam, ParamClass::Id paramClassId);
    ~LinkedInt64Content() override;

    ContentType content() const;
    // The linked data point's unit; 0 (no unit) while unlinked.
    UnitType::Id unitTypeId() const;

public slots:
    void onNodeParamChanged();

signals:
    void contentChanged(const LinkedInt64Content::ContentType &newContent,
        const LinkedInt64Content::ContentType &oldContent);
    void linkChanged();

private:
    void link();

    LinkedDataPoint<Int64DataPoint, Int64Param, Int64ProcessData> m_link;
};

} // namespace Data::Tree
