#pragma once

#include "menu/models/tree/MenuLevel.h"

#include <QObject>
#include <QVariant>

#include <memory>
#include <optional>
#include <variant>

class QDebug;

namespace Data::Tree {
class DataPoint;
}

namespace Menu::Models {

// One entry of a menu page: a sub-menu level or a data point of the tree, with the flags that say
// how it is shown and protected. A value type copied freely; flags take no part in equality.
class MenuElement
{
    Q_GADGET
    Q_PROPERTY(QVariant elementId READ elementId CONSTANT)
    Q_PROPERTY(QVariant elementType READ elementType CONSTANT)
    Q_PROPERTY(QString key READ key CONSTANT)
    Q_PROPERTY(bool isMenuLevel READ isMenuLevel CONSTANT)
    Q_PROPERTY(bool isDataPoint READ isDataPoint CONSTANT)
    Q_PROPERTY(bool isProcessData READ isProcessData CONSTANT)
    Q_PROPERTY(bool isParam READ isParam CONSTANT)
    Q_PROPERTY(bool isValid READ isValid CONSTANT)
    Q_PROPERTY(bool isReadOnly READ isReadOnly CONSTANT)
    Q_PROPERTY(bool isExpertMode READ isExpertMode CONSTANT)
    Q_PROPERTY(bool hasTextValue READ hasTextValue CONSTANT)

public:
    enum class ElementType {
        MenuLevel = 0,
        DataPoint = 1,
    };
    Q_ENUM(ElementType)

    enum class ElementFlag {
        ReadOnly = 1,
        ExpertMode = 2,
        NoDuplicates = 4,
        StandardSecurityLevel = 8,
        HighSecurityLevel = 16,
        // On a page of every coil's rows (the wizard's heat exchanger) the label names the coil by
        // its node's number: the coil's own node, or the sensor set up for that coil.
        NamesCoil = 32,
    };
    Q_DECLARE_FLAGS(ElementFlags, ElementFlag)
    Q_FLAG(ElementFlags)

    using Content = std::variant<std::monostate, std::shared_ptr<Data::Tree::DataPoint>, MenuLevel::Levels>;

    MenuElement() = default;
    MenuElement(std::shared_ptr<Data::Tree::DataPoint> dataPoint, ElementFlags flags);
    MenuElement(MenuLevel::Levels level, ElementFlags flags);

    const Content &content() const { return m_content; }
    // Takes the content only; the element keeps its own flags.
    void setContent(const Content &content) { m_content = content; }
    ElementFlags flags() const { return m_flags; }
    std::shared_ptr<Data::Tree::DataPoint> dataPoint() const;
    std::optional<MenuLevel::Levels> menuLevel() const;

    QVariant elementId() const;
    QVariant elementType() const;
    // The entry among all of the menu: its level, or its data point by the path in the tree, which
    // tells the instances of one class apart ("…/ForFanRow@1/BelongsToFanRow"); empty when invalid.
    QString key() const;
    bool isMenuLevel() const;
    bool isDataPoint() const;
    bool isProcessData() const;
    bool isParam() const;
    bool isValid() const;
    bool isReadOnly() const { return m_flags.testFlag(ElementFlag::ReadOnly); }
    bool isExpertMode() const { return m_flags.testFlag(ElementFlag::ExpertMode); }
    bool hasTextValue() const { return isProcessData() || (isParam() && isReadOnly()); }

    // Invalid elements equal nothing, not even themselves.
    bool operator==(const MenuElement &other) const;
    bool operator!=(const MenuElement &other) const { return !(*this == other); }

    static void registerTypes(const char *uri, int versionMajor, int versionMinor);

private:
    Content m_content;
    ElementFlags m_flags;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MenuElement::ElementFlags)

QDebug operator<<(QDebug debug, const MenuElement &element);

} // namespace Menu::Models

Q_DECLARE_METATYPE(Menu::Models::MenuElement)
