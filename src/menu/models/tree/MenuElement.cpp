#include "menu/models/tree/MenuElement.h"

#include "data/tree/point/DataPoint.h"

#include <QDebug>
#include <QQmlEngine>

namespace Menu::Models {

MenuElement::MenuElement(std::shared_ptr<Data::Tree::DataPoint> dataPoint, ElementFlags flags)
    : m_content(std::move(dataPoint))
    , m_flags(flags)
{
}

MenuElement::MenuElement(MenuLevel::Levels level, ElementFlags flags)
    : m_content(level)
    , m_flags(flags)
{
}

std::shared_ptr<Data::Tree::DataPoint> MenuElement::dataPoint() const
{
    const auto *dataPoint = std::get_if<std::shared_ptr<Data::Tree::DataPoint>>(&m_content);
    return dataPoint ? *dataPoint : nullptr;
}

std::optional<MenuLevel::Levels> MenuElement::menuLevel() const
{
    if (const auto *level = std::get_if<MenuLevel::Levels>(&m_content))
        return *level;
    return std::nullopt;
}

QVariant MenuElement::elementId() const
{
    if (const auto level = menuLevel())
        return QVariant::fromValue(*level);
    if (const auto point = dataPoint())
        return QVariant::fromValue(point->paramClassId());
    return QVariant();
}

QVariant MenuElement::elementType() const
{
    if (isMenuLevel())
        return QVariant::fromValue(ElementType::MenuLevel);
    if (isDataPoint())
        return QVariant::fromValue(ElementType::DataPoint);
    return QVariant();
}

QString MenuElement::key() const
{
    if (const auto level = menuLevel())
        return QStringLiteral("level:%1").arg(int(*level));
    if (const auto point = dataPoint())
        return QStringLiteral("point:") + point->pathString();
    return {};
}

bool MenuElement::isMenuLevel() const
{
    return std::holds_alternative<MenuLevel::Levels>(m_content);
}

bool MenuElement::isDataPoint() const
{
    return std::holds_alternative<std::shared_ptr<Data::Tree::DataPoint>>(m_content);
}

bool MenuElement::isProcessData() const
{
    const auto point = dataPoint();
    return point && point->dataPointTypeId() == Data::Tree::DataPointType::ProcessDataType;
}

bool MenuElement::isParam() const
{
    const auto point = dataPoint();
    return point && point->dataPointTypeId() == Data::Tree::DataPointType::ParamType;
}

bool MenuElement::isValid() const
{
    return isMenuLevel() || dataPoint() != nullptr;
}

bool MenuElement::operator==(const MenuElement &other) const
{
    return isValid() && other.isValid() && m_content == other.m_content;
}

void MenuElement::registerTypes(const char *uri, int versionMajor, int versionMinor)
{
    qRegisterMetaType<MenuElement>();
    qRegisterMetaType<ElementType>();
    QMetaType::registerEqualsComparator<MenuElement>();
    qmlRegisterUncreatableType<MenuElement>(uri, versionMajor, versionMinor, "MenuElement",
        QStringLiteral("Cannot create MenuElement"));
}

QDebug operator<<(QDebug debug, const MenuElement &element)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "MenuElement(" << element.elementId() << ", " << element.elementType() << ", " << element.flags()
                    << ')';
    if (const auto point = element.dataPoint())
        debug.space() << "=" << *point;
    return debug;
}

} // namespace Menu::Models
