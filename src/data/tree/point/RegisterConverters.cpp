#include "data/tree/point/RegisterConverters.h"

#include "data/tree/node/Node.h"
#include "util/OptionalConversions.h"

#include <QMetaType>

#include <cstddef>

namespace Data::Tree {

namespace {

void registerOnce()
{
    QMetaType::registerConverter<std::optional<int>, QVariant>(Util::convertStdOptionalToQVariant<int>);
    QMetaType::registerConverter<QVariant, std::optional<int>>(Util::convertQVariantToStdOptional<int>);
    QMetaType::registerConverter<std::optional<int>, QString>(Util::convertStdOptionalToQString<int>);

    // The names under which the process data signals declare their arguments; Enum and Node
    // share the std::optional<int> type.
    qRegisterMetaType<std::optional<bool>>("BoolProcessData::ContentType");
    qRegisterMetaType<std::optional<QDate>>("DateProcessData::ContentType");
    qRegisterMetaType<std::optional<int>>("EnumProcessData::ContentType");
    qRegisterMetaType<std::optional<double>>("Float64ProcessData::ContentType");
    qRegisterMetaType<std::optional<long long>>("Int64ProcessData::ContentType");
    qRegisterMetaType<std::optional<int>>("NodeProcessData::ContentType");
    // The same for the parameters; the String and Time content types are not registered.
    qRegisterMetaType<std::optional<bool>>("BoolParam::ContentType");
    qRegisterMetaType<std::optional<QDate>>("DateParam::ContentType");
    qRegisterMetaType<std::optional<int>>("EnumParam::ContentType");
    qRegisterMetaType<std::optional<double>>("Float64Param::ContentType");
    qRegisterMetaType<std::optional<long long>>("Int64Param::ContentType");
    qRegisterMetaType<std::optional<int>>("NodeParam::ContentType");

    qRegisterMetaType<Node *>("Node*");
    qRegisterMetaType<std::size_t>("std::size_t");
}

} // namespace

void registerConverters()
{
    static const bool registered = (registerOnce(), true);
    Q_UNUSED(registered)
}

} // namespace Data::Tree
