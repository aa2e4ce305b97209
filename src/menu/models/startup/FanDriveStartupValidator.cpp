/*
 * Holds what the validators per drive kind share. One helper turns a test on drive indexes into
 * the text the pages show, another finds actuator nodes from the bound node, and the speed copy
 * runs on top of that lookup, so without a bound node it changes nothing.
 */
#include "menu/models/startup/FanDriveStartupValidator.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "util/Logging.h"

#include <QStringList>

namespace Menu::Models {

FanDriveStartupValidator::FanDriveStartupValidator(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(std::move(node))
{
}

FanDriveStartupValidator::~FanDriveStartupValidator() = default;

QString FanDriveStartupValidator::driveList(int count, const std::function<bool(int)> &qualifies)
{
    QStringList numbers;
    for (int drive = 0; drive < count; ++drive) {
        // The test gets the zero-based index, the text the number: if indexes 0 and 2 of three
        // qualify, the result is "1, 3". No match gives an empty text, which callers may test with
        // isEmpty().
        if (qualifies(drive))
            numbers.append(QString::number(drive + 1));
    }
    return numbers.join(QStringLiteral(", "));
}

std::vector<std::shared_ptr<Data::Tree::Node>> FanDriveStartupValidator::actuators(
    Data::Tree::NodeClass::Id nodeClass) const
{
    const auto bound = node();
    const auto parent = bound ? bound->findNode(Data::Tree::Paths::envActuators()) : nullptr;
    return parent ? parent->childrenOfClass(nodeClass) : std::vector<std::shared_ptr<Data::Tree::Node>>();
}

void FanDriveStartupValidator::applyFanSpeedMax(const std::shared_ptr<Data::Tree::Float64Param> &startupSpeedMax) const
{
    qCDebug(logCategoryMenuModelsFanDriveStartup) << "Applying maximum fan speed parameter to all fan nodes";
    if (!startupSpeedMax)
        return;
    for (const auto &fan : actuators(Data::Tree::NodeClass::EcFan)) {
        if (const auto speedMax = fan->dataPoint<Data::Tree::Float64Param>(Data::Tree::ParamClass::EcFanSpeedMax))
            speedMax->setContentFrom(*startupSpeedMax);
    }
}

} // namespace Menu::Models
