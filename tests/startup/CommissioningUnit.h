#pragma once

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "startup/SystemStartup.h"
#include "support/UnitTree.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

// A unit in the middle of commissioning: the plant answers of the wizard written into the unit's
// tree, the commissioning logic built on it, and what it stored read back from the file with SQL.
class CommissioningUnit
{
public:
    static constexpr int none = -1; // an empty content in the data columns

    // A script may change the schema (units, limits) before the tree is loaded.
    explicit CommissioningUnit(const QString &script = {})
        : tree(script)
    {
    }

    TestSupport::UnitTree tree;

    template<typename T>
    std::shared_ptr<T> point(const Data::Tree::PurePath &path, Data::Tree::ParamClass::Id id) const
    {
        return tree.point<T>(path, id);
    }

    void setFeatures(bool motorManagement, bool pad, bool purge) const
    {
        using namespace Data::Tree;
        point<BoolProcessData>(Paths::motorManagement(), ParamClass::MotorManagementActive)
            ->setContent(motorManagement);
        point<BoolProcessData>(Paths::hydroPad(), ParamClass::HydroPadActive)->setContent(pad);
        point<BoolProcessData>(Paths::automaticPurge(), ParamClass::AutomaticPurgeEnabled)->setContent(purge);
    }
    void setFanDriveType(int type) const
    {
        using namespace Data::Tree;
        point<EnumProcessData>(Paths::heatExchangerFans(), ParamClass::CurFanDriveType)->setContent(content(type));
    }
    void setOperatingMode(int mode) const
    {
        using namespace Data::Tree;
        point<EnumParam>(Paths::motorManagementRegulation(), ParamClass::OperatingMode)->setContent(content(mode));
    }
    void setCount(const Data::Tree::PurePath &path, Data::Tree::ParamClass::Id id, int count) const
    {
        point<Data::Tree::Int64Param>(path, id)->setContent(count);
    }
    void setCoilCount(int count) const
    {
        setCount(Data::Tree::Paths::heatExchangerCoils(), Data::Tree::ParamClass::CoilCount, count);
    }
    // Heat-exchanger type, medium dimension and refrigerant of one coil.
    void setCoil(int coil, int type, int medium, int refrigerant) const
    {
        using namespace Data::Tree;
        const auto &path = Paths::heatExchangerCoilsCoil(coil);
        point<EnumParam>(path, ParamClass::HeatExchanger)->setContent(content(type));
        point<EnumProcessData>(path, ParamClass::MediumDimension)->setContent(content(medium));
        point<EnumParam>(path, ParamClass::Refrigerant)->setContent(content(refrigerant));
    }

    std::unique_ptr<Data::System::SystemStartup> start() const
    {
        return std::make_unique<Data::System::SystemStartup>(tree.node(Data::Tree::Paths::system()),
            tree.eventManager());
    }

    // The newest stored version of a parameter, from the file; invalid when none is stored.
    // type names the version table: "node", "enum", "int64", "float64".
    QVariant stored(const Data::Tree::PurePath &path, Data::Tree::ParamClass::Id id, const QString &type) const
    {
        const auto node = tree.root()->findNode(path);
        if (!node)
            return {};
        return tree.queryValue(QStringLiteral(
            "SELECT v.param_%1_object_versions_value FROM param_objects o "
            "JOIN param_object_versions pv ON pv.param_objects_id = o.param_objects_id "
            "JOIN param_%1_object_versions v ON v.param_object_versions_id = pv.param_object_versions_id "
            "WHERE o.node_objects_id = %2 AND o.param_classes_id = %3 "
            "ORDER BY pv.param_object_versions_revision DESC LIMIT 1")
                                   .arg(type)
                                   .arg(node->entryId())
                                   .arg(int(id)));
    }
    // The entry id of the node at the path, or -1 when it does not exist.
    int entryId(const Data::Tree::PurePath &path) const
    {
        const auto node = tree.root()->findNode(path);
        return node ? node->entryId() : none;
    }
    // The stored link as an entry id, -1 for none.
    int storedLink(const Data::Tree::PurePath &path, Data::Tree::ParamClass::Id id) const
    {
        const QVariant value = stored(path, id, QStringLiteral("node"));
        return value.isNull() ? none : value.toInt();
    }

private:
    static std::optional<int> content(int value) { return value == none ? std::nullopt : std::optional<int>(value); }
};
