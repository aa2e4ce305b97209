#include "menu/models/tree/MenuElementModel.h"

#include "data/tree/node/Node.h"
#include "data/tree/point/DataPoint.h"
#include "menu/decorators/BoolParamMenuDecorator.h"
#include "menu/decorators/BoolProcessDataMenuDecorator.h"
#include "menu/decorators/DateParamMenuDecorator.h"
#include "menu/decorators/DateProcessDataMenuDecorator.h"
#include "menu/decorators/EnumParamMenuDecorator.h"
#include "menu/decorators/EnumProcessDataMenuDecorator.h"
#include "menu/decorators/Float64ParamMenuDecorator.h"
#include "menu/decorators/Float64ProcessDataMenuDecorator.h"
#include "menu/decorators/Int64ParamMenuDecorator.h"
#include "menu/decorators/Int64ProcessDataMenuDecorator.h"
#include "menu/decorators/NodeParamMenuDecorator.h"
#include "menu/decorators/StringParamMenuDecorator.h"
#include "menu/decorators/StringProcessDataMenuDecorator.h"
#include "menu/decorators/TimeParamMenuDecorator.h"
#include "menu/decorators/TimeProcessDataMenuDecorator.h"
#include "menu/locale/LocaleManager.h"
#include "menu/texts/TextsMenuLevel.h"
#include "menu/texts/TextsNodeClass.h"
#include "util/Logging.h"

#include <QQmlEngine>

namespace Menu::Models {

namespace {

using namespace Data::Tree;

// The decorator over the data point when it is of the typed class the decorator shows, else none.
template<typename Decorator, typename Typed>
std::unique_ptr<QObject> menuElementDecorator(const std::shared_ptr<DataPoint> &dataPoint,
    Menu::Locale::LocaleManager *localeManager)
{
    const auto typed = std::dynamic_pointer_cast<Typed>(dataPoint);
    return typed ? std::make_unique<Decorator>(typed, localeManager) : nullptr;
}

template<typename ParamDecorator, typename Param, typename ProcessDecorator, typename ProcessData>
std::unique_ptr<QObject> menuElementDecoratorByKind(const std::shared_ptr<DataPoint> &dataPoint,
    Menu::Locale::LocaleManager *localeManager)
{
    if (dataPoint->dataPointTypeId() == DataPointType::ParamType)
        return menuElementDecorator<ParamDecorator, Param>(dataPoint, localeManager);
    return menuElementDecorator<ProcessDecorator, ProcessData>(dataPoint, localeManager);
}

std::unique_ptr<QObject> menuElementDecoratorFor(const std::shared_ptr<DataPoint> &dataPoint,
    Menu::Locale::LocaleManager *localeManager)
{
    switch (dataPoint->dataTypeId()) {
    case DataType::BoolType:
        return menuElementDecoratorByKind<BoolParamMenuDecorator, BoolParam, BoolProcessDataMenuDecorator,
            BoolProcessData>(dataPoint, localeManager);
    case DataType::EnumType:
        return menuElementDecoratorByKind<EnumParamMenuDecorator, EnumParam, EnumProcessDataMenuDecorator,
            EnumProcessData>(dataPoint, localeManager);
    case DataType::Float64Type:
        return menuElementDecoratorByKind<Float64ParamMenuDecorator, Float64Param, Float64ProcessDataMenuDecorator,
            Float64ProcessData>(dataPoint, localeManager);
    case DataType::StringType:
        return menuElementDecoratorByKind<StringParamMenuDecorator, StringParam, StringProcessDataMenuDecorator,
            StringProcessData>(dataPoint, localeManager);
    case DataType::Int64Type:
        return menuElementDecoratorByKind<Int64ParamMenuDecorator, Int64Param, Int64ProcessDataMenuDecorator,
            Int64ProcessData>(dataPoint, localeManager);
    case DataType::DateType:
        return menuElementDecoratorByKind<DateParamMenuDecorator, DateParam, DateProcessDataMenuDecorator,
            DateProcessData>(dataPoint, localeManager);
    case DataType::TimeType:
        return menuElementDecoratorByKind<TimeParamMenuDecorator, TimeParam, TimeProcessDataMenuDecorator,
            TimeProcessData>(dataPoint, localeManager);
    case DataType::NodeType:
        // Node process data has no menu decorator.
        return dataPoint->dataPointTypeId() == DataPointType::ParamType
            ? menuElementDecorator<NodeParamMenuDecorator, NodeParam>(dataPoint, localeManager)
            : nullptr;
    default:
        return nullptr;
    }
}

} // namespace

MenuElementModel::MenuElementModel(QObject *parent)
    : QObject(parent)
{
    connect(this, &MenuElementModel::localeElementChanged, this, &MenuElementModel::nameChanged);
}

MenuElementModel::MenuElementModel(Menu::Locale::LocaleManager *localeManager, const MenuElement &element)
    : MenuElementModel()
{
    setLocaleManager(localeManager);
    setElement(element);
}

MenuElementModel::~MenuElementModel() = default;

QString MenuElementModel::name() const
{
    if (const auto level = m_element.menuLevel())
        return Menu::Texts::TextsMenuLevel::getText(*level);
    const QString label = m_decorator ? m_decorator->property("label").toString() : QString();
    const auto node = m_element.dataPoint() ? m_element.dataPoint()->node().lock() : nullptr;
    if (!node || !m_element.flags().testFlag(MenuElement::ElementFlag::NamesCoil))
        return label;
    // As the menu names an instance: "Refrigerant (Coil 2)".
    return QStringLiteral("%1 (%2 %3)")
        .arg(label, Menu::Texts::TextsNodeClass().getText(Data::Tree::NodeClass::Coil))
        .arg(node->subidx() + 1);
}

QObject *MenuElementModel::decorator() const
{
    if (m_decorator)
        QQmlEngine::setObjectOwnership(m_decorator.get(), QQmlEngine::CppOwnership);
    return m_decorator.get();
}

QVariantMap MenuElementModel::localeElement() const
{
    if (m_localeManager)
        QQmlEngine::setObjectOwnership(m_localeManager, QQmlEngine::CppOwnership);
    return { { QStringLiteral("element"), QVariant::fromValue(m_element) },
        { QStringLiteral("localeManager"), QVariant::fromValue(m_localeManager) } };
}

void MenuElementModel::setLocaleElement(const QVariantMap &localeElement)
{
    const QVariant element = localeElement.value(QStringLiteral("element"));
    const QVariant manager = localeElement.value(QStringLiteral("localeManager"));
    if (!element.isValid() || !manager.isValid() || !element.canConvert<MenuElement>())
        return;
    // An object pointer, null or to a locale manager; QML hands it over as a QObject.
    if (!(QMetaType::typeFlags(manager.userType()) & QMetaType::PointerToQObject))
        return;
    QObject *object = manager.value<QObject *>();
    auto *localeManager = qobject_cast<Menu::Locale::LocaleManager *>(object);
    if (object && !localeManager)
        return;
    setLocaleManager(localeManager);
    setElement(element.value<MenuElement>());
    emit localeElementChanged();
}

void MenuElementModel::setLocaleManager(Menu::Locale::LocaleManager *localeManager)
{
    if (!localeManager)
        qCWarning(logCategoryMenuModels) << "MenuElementModel::setLocaleManager: LocaleManager not available";
    else if (localeManager != m_localeManager) {
        if (m_localeManager)
            disconnect(m_localeManager, nullptr, this, nullptr);
        m_localeManager = localeManager;
        connect(m_localeManager, &Menu::Locale::LocaleManager::languageChanged, this, &MenuElementModel::nameChanged);
    }
}

void MenuElementModel::setElement(const MenuElement &element)
{
    if (element == m_element)
        return;
    m_element = element;
    const auto dataPoint = m_element.dataPoint();
    // An entry without decorator drops the previous one, so that no stale label is shown.
    m_decorator = dataPoint ? menuElementDecoratorFor(dataPoint, m_localeManager) : nullptr;
}

} // namespace Menu::Models
