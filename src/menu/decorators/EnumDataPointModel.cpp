/*
 * Filters and sorts the values of an enum type for an editor list. The source model yields the
 * values, filterAcceptsRow drops those that isSelectable refuses, and lessThan orders the rest
 * through listPosition. Two parameter classes get special treatment: FanDriveType is filtered by
 * the unit's device type and system variant, and PasswordProtectionSecurityLevel is sorted by
 * strength. findRow translates a value into a row of the resulting list.
 */
#include "menu/decorators/EnumDataPointModel.h"

#include "data/enum/DeviceType.h"
#include "data/enum/FanDriveType.h"
#include "data/enum/PasswordProtectionSecurityLevel.h"
#include "data/enum/SystemVariant.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/point/EnumDataPoint.h"
#include "data/tree/process/EnumProcessData.h"
#include "menu/decorators/EnumTypeModel.h"

namespace Data::Tree {

namespace {

using Data::Enum::DeviceType;
using Data::Enum::FanDriveType;
using Data::Enum::SystemVariant;

// Which fan drives a unit of this variant and device type can run.
bool fanDriveFits(int fanDriveType, int variant, int deviceType)
{
    const bool rail = deviceType == DeviceType::TavoRail;
    switch (fanDriveType) {
    case FanDriveType::EcFan:
        // Example: PellAc1 on TavoRail gets AnalogFanDrive and FrequencyDrive but not EcFan, while
        // DrunLegacy takes EcFan on any device type.
        return (variant == SystemVariant::PellXx1 && deviceType == DeviceType::TavoEc)
            || ((variant == SystemVariant::Trimb1 || variant == SystemVariant::PellEc2
                    || variant == SystemVariant::Trimb2)
                && rail)
            || variant == SystemVariant::DrunLegacy;
    case FanDriveType::AnalogFanDrive:
        return rail
            && (variant == SystemVariant::Trimb1 || variant == SystemVariant::PellAc1
                || variant == SystemVariant::TrimbFDrive1 || variant == SystemVariant::DrunLegacy);
    case FanDriveType::FrequencyDrive:
        return rail && (variant == SystemVariant::PellAc1 || variant == SystemVariant::TrimbFDrive1);
    default:
        return false;
    }
}

} // namespace

EnumDataPointModel::EnumDataPointModel(EnumDataPoint *dataPoint, Menu::Locale::LocaleManager *localeManager,
    QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_dataPoint(dataPoint)
    , m_sourceModel(new EnumTypeModel(dataPoint ? dataPoint->enumType() : nullptr, localeManager, parent))
{
    setSourceModel(m_sourceModel);
    // Switches sorting on; without it the proxy keeps the source order and lessThan is not used.
    sort(0);
}

EnumDataPointModel::~EnumDataPointModel()
{
    delete m_sourceModel;
}

bool EnumDataPointModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return index.isValid() && isSelectable(index.data(EnumTypeModel::ValueRole).toInt());
}

bool EnumDataPointModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    return listPosition(left) < listPosition(right);
}

int EnumDataPointModel::listPosition(const QModelIndex &sourceIndex) const
{
    using Data::Enum::PasswordProtectionSecurityLevel;
    if (!m_dataPoint || m_dataPoint->paramClassId() != ParamClass::PasswordProtectionSecurityLevel)
        return sourceIndex.row();
    static const QList<int> byStrength { PasswordProtectionSecurityLevel::None,
        PasswordProtectionSecurityLevel::Standard, PasswordProtectionSecurityLevel::High };
    // A value not in the list gives -1 and so sorts ahead of None, which has 0.
    return byStrength.indexOf(sourceIndex.data(EnumTypeModel::ValueRole).toInt());
}

bool EnumDataPointModel::isSelectable(int subidx) const
{
    if (!m_dataPoint || m_dataPoint->paramClassId() != ParamClass::FanDriveType)
        return true;
    return isFanDriveTypeSelectable(subidx);
}

bool EnumDataPointModel::isFanDriveTypeSelectable(int fanDriveType) const
{
    const auto node = m_dataPoint->node().lock();
    // Without its node the unit cannot be identified, so no fan drive type is offered.
    if (!node)
        return false;
    const auto system = node->getNode(Paths::system());
    const auto deviceType = contentOf(dataPointOf<EnumProcessData>(system, ParamClass::TavoDeviceType));
    const auto variant = contentOf(dataPointOf<EnumProcessData>(system, ParamClass::TavoSystemVariant));
    // Both contents must be present before they are dereferenced; while either is unknown, every
    // fan drive type is refused.
    return deviceType && variant && fanDriveFits(fanDriveType, *variant, *deviceType);
}

QVariant EnumDataPointModel::findRow(const QVariant &value) const
{
    // Searches the proxy itself, so the result is a row of the filtered and sorted list, not of
    // the source.
    return findRow(*this, EnumTypeModel::ValueRole, value);
}

QVariant EnumDataPointModel::findRow(const QAbstractItemModel &model, int role, const QVariant &value)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.data(model.index(row, 0), role) == value)
            return row;
    }
    // Invalid rather than a number, so that "not found" cannot be mistaken for row 0.
    return {};
}

} // namespace Data::Tree
