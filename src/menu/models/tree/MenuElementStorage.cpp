#include "menu/models/tree/MenuElementStorage.h"

#include "data/tree/node/Node.h"
#include "data/tree/node/PurePath.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/DateParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/param/StringParam.h"
#include "data/tree/param/TimeParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/DateProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "data/tree/process/NodeProcessData.h"
#include "data/tree/process/StringProcessData.h"
#include "data/tree/process/TimeProcessData.h"
#include "util/LogCategoryList.h"

#include <QDebug>

#include <algorithm>
#include <array>

namespace Menu::Models {

namespace {

using Data::Tree::ParamClass;

// The settings that decide which entries the menu shows: any change of theirs is passed on, of
// every other class only a change between holding a value and holding none. Sorted by id.
constexpr std::array<ParamClass::Id, 46> menuElementStorageWatchedClasses {
    ParamClass::AnalogSignalSrc,
    ParamClass::DigitalSignalSrc,
    ParamClass::AnalogInputSrc,
    ParamClass::CoilCount,
    ParamClass::HeatExchanger,
    ParamClass::Refrigerant,
    ParamClass::TempSrc,
    ParamClass::PressSrc,
    ParamClass::FanCount,
    ParamClass::ManualFanOn,
    ParamClass::OperatingMode,
    ParamClass::BypassFanMode,
    ParamClass::TempSpOffsetRefSrc,
    ParamClass::Language,
    ParamClass::UnitSystem,
    ParamClass::FanCvSrc,
    ParamClass::TempSpSrc,
    ParamClass::PressSpSrc,
    ParamClass::HumiditySrc,
    ParamClass::FanCombination,
    ParamClass::SpOffsetMode,
    ParamClass::PressSpOffsetSrc,
    ParamClass::TempSpOffsetSrc,
    ParamClass::PageSrc,
    ParamClass::AnalogInputProfile,
    ParamClass::AnalogOutputProfile,
    ParamClass::UioType1Profile,
    ParamClass::UioType2Profile,
    ParamClass::DawOn,
    ParamClass::HrcSetpointMode,
    ParamClass::FanDriveType,
    ParamClass::FanInverseAvail,
    ParamClass::FanBreakFreeAvail,
    ParamClass::PadServiceMonitorWettingWarnActive,
    ParamClass::PadServiceMonitorUptimeWarnActive,
    ParamClass::PadSurgeActive,
    ParamClass::PadExtDrainActive,
    ParamClass::MotorManagementOn,
    ParamClass::MotorManagementActive,
    ParamClass::HydroPadOn,
    ParamClass::HydroPadActive,
    ParamClass::CurFanDriveType,
    ParamClass::AutomaticPurgeOn,
    ParamClass::ConductivitySrc,
    ParamClass::VfdMotorFreqNominal,
    ParamClass::PadSurgeWaterFlowMode,
};

bool isMenuElementStorageWatchedClass(ParamClass::Id id)
{
    return std::binary_search(menuElementStorageWatchedClasses.begin(), menuElementStorageWatchedClasses.end(), id);
}

const char *menuElementStorageBool(bool value)
{
    return value ? "true" : "false";
}

} // namespace

MenuElementStorage::MenuElementStorage(std::shared_ptr<Data::Tree::Node> node, QObject *parent)
    : QObject(parent)
    , TreeProcessor(std::move(node))
{
}

std::optional<MenuElement> MenuElementStorage::elementAt(int index) const
{
    if (!isAvailable(index))
        return std::nullopt;
    return m_elements[static_cast<std::size_t>(index)];
}

bool MenuElementStorage::isAvailable(int index) const
{
    return index >= 0 && index < size();
}

void MenuElementStorage::appendElement(const MenuElement &element, const char *message)
{
    const int index = size();
    emit preAppend();
    m_elements.push_back(element);
    qCDebug(logCategoryMenuModelsMenuElementStorage) << message << index << "=" << element;
    emit postAppend();
}

void MenuElementStorage::append()
{
    appendElement(MenuElement(), "Inserting empty element on index");
}

void MenuElementStorage::append(MenuLevel::Levels level, MenuElement::ElementFlags flags)
{
    appendElement(MenuElement(level, flags), "Inserting element on index");
}

void MenuElementStorage::append(std::shared_ptr<Data::Tree::DataPoint> dataPoint, MenuElement::ElementFlags flags)
{
    if (!dataPoint) {
        qCDebug(logCategoryMenuModelsMenuElementStorage) << "append: can not append invalid data point" << dataPoint;
        return;
    }
    const MenuElement element(std::move(dataPoint), flags);
    if (flags.testFlag(MenuElement::ElementFlag::NoDuplicates)
        && std::find(m_elements.begin(), m_elements.end(), element) != m_elements.end()) {
        qCDebug(logCategoryMenuModelsMenuElementStorage)
            << Q_FUNC_INFO << "Can not insert duplicate menu element:" << element;
        return;
    }
    appendElement(element, "Inserted data point element on index");
}

void MenuElementStorage::append(const MenuElement &element)
{
    if (element.isDataPoint())
        append(element.dataPoint(), element.flags());
    else if (const auto level = element.menuLevel())
        append(*level, element.flags());
    else
        qCWarning(logCategoryMenuModelsMenuElementStorage, "Can not insert menu element of type %s",
            qPrintable(element.elementType().toString()));
}

void MenuElementStorage::append(std::initializer_list<MenuElement> elements)
{
    for (const MenuElement &element : elements)
        append(element);
}

void MenuElementStorage::appendDataPoint(Data::Tree::ParamClass::Id paramClassId, const Data::Tree::PurePath &path,
    bool create, MenuElement::ElementFlags flags)
{
    if (create) {
        const auto target = node()->getNode(path);
        append(target ? target->dataPoint<Data::Tree::DataPoint>(paramClassId) : nullptr, flags);
        return;
    }
    const auto target = node()->findNode(path);
    if (!target) {
        qCWarning(logCategoryMenuModelsMenuElementStorage, "Can not append %s",
            qPrintable(QVariant::fromValue(paramClassId).toString()));
        return;
    }
    append(target->findDataPoint(paramClassId), flags);
}

void MenuElementStorage::insert(const std::vector<MenuElement> &elements)
{
    if (elements.empty()) {
        qCDebug(logCategoryMenuModelsMenuElementStorage) << "Can not insert empty element";
        return;
    }
    const int index = size();
    const int count = static_cast<int>(elements.size());
    emit preInsert(index, count);
    m_elements.insert(m_elements.end(), elements.begin(), elements.end());
    qCDebug(logCategoryMenuModelsMenuElementStorage)
        << "Inserting" << count << "elements on index" << index << "=" << elements;
    emit postInsert();
}

bool MenuElementStorage::setElement(int index, const MenuElement &element)
{
    if (!isAvailable(index))
        return false;
    MenuElement &present = m_elements[static_cast<std::size_t>(index)];
    if (present == element)
        return false;
    qCDebug(logCategoryMenuModelsMenuElementStorage) << "<STORAGE> Setting" << element << "on index" << index;
    present.setContent(element.content());
    return true;
}

void MenuElementStorage::remove(int index)
{
    if (!isAvailable(index))
        return;
    emit preRemove(index);
    const auto position = m_elements.begin() + index;
    qCDebug(logCategoryMenuModelsMenuElementStorage) << "<STORAGE> Removing" << *position << "on index" << index;
    m_elements.erase(position);
    emit postRemove();
}

template<typename Typed>
void MenuElementStorage::connectTyped(Data::Tree::DataPoint &dataPoint)
{
    auto *typed = dynamic_cast<Typed *>(&dataPoint);
    if (!typed)
        return;
    using Content = typename Typed::ContentType;
    connect(typed, &Typed::contentChanged, this, [this](const Content &newContent, const Content &oldContent) {
        const bool newHasValue = newContent.has_value();
        const bool oldHasValue = oldContent.has_value();
        // Within the emission the data point is this storage's sender().
        checkDataPointChanged(newHasValue, oldHasValue);
        if (newHasValue != oldHasValue)
            qCDebug(logCategoryMenuModelsMenuElementStorage)
                << "static lambda:" << oldContent << "-->" << newContent << "[" << menuElementStorageBool(oldHasValue)
                << "-->" << menuElementStorageBool(newHasValue) << "]";
    });
}

void MenuElementStorage::connectDataPoint(Data::Tree::DataPoint &dataPoint)
{
    using namespace Data::Tree;
    const bool param = dataPoint.dataPointTypeId() == DataPointType::ParamType;
    if (!param && dataPoint.dataPointTypeId() != DataPointType::ProcessDataType)
        return;
    switch (dataPoint.dataTypeId()) {
    case DataType::BoolType:
        return param ? connectTyped<BoolParam>(dataPoint) : connectTyped<BoolProcessData>(dataPoint);
    case DataType::EnumType:
        return param ? connectTyped<EnumParam>(dataPoint) : connectTyped<EnumProcessData>(dataPoint);
    case DataType::Float64Type:
        return param ? connectTyped<Float64Param>(dataPoint) : connectTyped<Float64ProcessData>(dataPoint);
    case DataType::StringType:
        return param ? connectTyped<StringParam>(dataPoint) : connectTyped<StringProcessData>(dataPoint);
    case DataType::Int64Type:
        return param ? connectTyped<Int64Param>(dataPoint) : connectTyped<Int64ProcessData>(dataPoint);
    case DataType::DateType:
        return param ? connectTyped<DateParam>(dataPoint) : connectTyped<DateProcessData>(dataPoint);
    case DataType::TimeType:
        return param ? connectTyped<TimeParam>(dataPoint) : connectTyped<TimeProcessData>(dataPoint);
    case DataType::NodeType:
        return param ? connectTyped<NodeParam>(dataPoint) : connectTyped<NodeProcessData>(dataPoint);
    default:
        return;
    }
}

void MenuElementStorage::connectDataPoints()
{
    for (const MenuElement &element : m_elements)
        if (const auto point = element.dataPoint())
            connectDataPoint(*point);
}

void MenuElementStorage::disconnectDataPoints()
{
    for (const MenuElement &element : m_elements)
        if (auto *object = dynamic_cast<QObject *>(element.dataPoint().get()))
            object->disconnect(this);
}

void MenuElementStorage::checkDataPointChanged(bool newHasValue, bool oldHasValue)
{
    const auto *point = dynamic_cast<const Data::Tree::DataPoint *>(sender());
    if (point && (newHasValue != oldHasValue || isMenuElementStorageWatchedClass(point->paramClassId())))
        emit dataPointChanged(*point);
}

QDebug operator<<(QDebug debug, const MenuElementStorage &storage)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << storage.size() << " elements available:\n";
    const auto &elements = storage.elements();
    for (std::size_t i = 0; i < elements.size(); ++i)
        debug << (i + 1 == elements.size() ? "+-" : "|-") << elements[i] << "\n";
    return debug;
}

} // namespace Menu::Models
