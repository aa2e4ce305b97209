/*
 * Walks the data points of one node or of a subtree and lists the class names of process data that
 * still hold a value. The result is sorted, so it doesn't depend on the order of the walk; a class
 * held on two nodes appears twice.
 */
#include "support/HeldValues.h"

#include "data/tree/node/Node.h"
#include "data/tree/process/ProcessData.h"

#include <QVariant>

namespace TestSupport {

namespace {

void collectHeldValues(const Data::Tree::Node &node, QStringList &held)
{
    for (const auto &entry : node.dataPoints()) {
        const Data::Tree::DataPoint &point = *entry.second;
        // No value reads as an invalid or a null pointer variant.
        const QVariant content = point.variantContent();
        // The cast gives null for data points that are not process data, which keeps them out of
        // the list.
        if (dynamic_cast<const Data::Tree::ProcessData *>(&point) && content.isValid()
            && content.userType() != QMetaType::Nullptr)
            held << point.paramClassName();
    }
}

} // namespace

QStringList heldValues(const Data::Tree::Node &node, bool withDescendants)
{
    QStringList held;
    if (withDescendants) {
        for (const Data::Tree::Node &below : node.subtree())
            collectHeldValues(below, held);
    } else {
        collectHeldValues(node, held);
    }
    held.sort();
    return held;
}

} // namespace TestSupport
