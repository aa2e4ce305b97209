#pragma once

#include "data/tree/node/Node.h"
#include "util/Logging.h"

#include <memory>

namespace Data::Tree {

// Finds the data point of a class in a node, else creates it, and casts it to T (which may be
// const). Empty, with a warning, when no data point of that type results; a data point of the
// class but another type stays untouched.
class DataPointLookup
{
public:
    template<typename T>
    static std::shared_ptr<T> findOrCreate(Node &node, ParamClass::Id paramClassId)
    {
        std::shared_ptr<DataPoint> found = node.findDataPoint(paramClassId);
        if (!found)
            found = node.createDataPoint(paramClassId);
        if (auto typed = std::dynamic_pointer_cast<T>(found))
            return typed;
        qCWarning(logCategoryDataTree) << "Cannot create DataPoint with" << paramClassId << "in" << node;
        return {};
    }
};

} // namespace Data::Tree
