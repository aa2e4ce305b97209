/*
 * Gives the fan-group tests a unit tree, a way to build a FanGroupCore on it, and short names for
 * the data points they write and read. A test calls loadTree first, usually sets the drive type
 * and parameters, then makes a core and compares the group's and the fans' values. The accessors
 * look their data point up in the tree at every call and keep nothing themselves, so the tree is
 * the one state they share.
 */
#pragma once

#include "data/enum/FanLayout.h"
#include "data/tree/Paths.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "heatx/FanPositioner.h"
#include "regl/fangroup/FanGroupCore.h"
#include "support/UnitTree.h"

#include <QTest>

#include <memory>
#include <optional>

// The unit tree and the fan group cores of the fan-group tests: group 0 over whole rows of a fan
// matrix counted along its rows, written and read through the group's and the fans' data points.
class FanGroupFixture
{
public:
    // Null until loadTree has run, and the helpers below use it unchecked. A second loadTree
    // replaces the tree, so cores made on the old one should be released first.
    std::unique_ptr<TestSupport::UnitTree> tree;

    // Returns the validity instead of checking it here, because a failed QVERIFY leaves only the
    // function it stands in; the test has to verify the result itself.
    bool loadTree(const TestSupport::UnitTree::Prepare &prepare = {})
    {
        tree = std::make_unique<TestSupport::UnitTree>(prepare);
        return tree->isValid();
    }

    // A row brings in all its columns: with the default 2 × 3 matrix, one row makes a group of
    // three fans and both rows one of six. The caller owns the core.
    std::unique_ptr<Regl::FanGroupCore> makeCore(Regl::FanGroupCore::FanRows rows, quint32 rowCount = 2,
        quint32 columnCount = 3, Regl::FanGroupCore::Coils coils = {}, int layout = Data::Enum::FanLayout::AlongRow,
        int group = 0) const
    {
        return Regl::FanGroupCore::create(tree->node(Data::Tree::Paths::motorManagementRegulationForFanGroup(group)),
            std::move(rows), std::move(coils), HeatX::FanPositioner(rowCount, columnCount, layout));
    }

    // T is the concrete type of the data point and has to be named by the caller, as it cannot be
    // deduced from the path or the id.
    template<typename T>
    std::shared_ptr<T> point(const Data::Tree::PurePath &path, Data::Tree::ParamClass::Id id) const
    {
        return tree->point<T>(path, id);
    }
    std::shared_ptr<Data::Tree::Float64ProcessData> value(const Data::Tree::PurePath &path,
        Data::Tree::ParamClass::Id id) const
    {
        return point<Data::Tree::Float64ProcessData>(path, id);
    }
    std::shared_ptr<Data::Tree::BoolProcessData> flag(const Data::Tree::PurePath &path,
        Data::Tree::ParamClass::Id id) const
    {
        return point<Data::Tree::BoolProcessData>(path, id);
    }
    // False both for a data point that was not found and for content the parameter refuses, so
    // wrap it in QVERIFY. V follows from the argument, so pass a value of the parameter's own
    // type.
    template<typename T, typename V>
    bool setParam(const Data::Tree::PurePath &path, Data::Tree::ParamClass::Id id, const V &content) const
    {
        const auto param = point<T>(path, id);
        return param && param->setContent(content) == Data::Tree::DataPointError::None;
    }

    // An empty type clears the drive type.
    void setDriveType(std::optional<int> type) const
    {
        point<Data::Tree::EnumProcessData>(Data::Tree::Paths::heatExchangerFans(),
            Data::Tree::ParamClass::CurFanDriveType)
            ->setContent(type);
    }
    // Data points of group 0.
    std::shared_ptr<Data::Tree::Float64ProcessData> outputCv() const
    {
        return value(Data::Tree::Paths::motorManagementRegulationForFanGroup(0),
            Data::Tree::ParamClass::OutputFanGroupCv);
    }
    // Reads the group's node under the heat exchanger's fans, while outputCv reads its regulation
    // node.
    std::shared_ptr<Data::Tree::Float64ProcessData> group(Data::Tree::ParamClass::Id id) const
    {
        return value(Data::Tree::Paths::heatExchangerFansFanGroupsFanGroup(0), id);
    }
    std::shared_ptr<Data::Tree::BoolProcessData> groupFanActive() const
    {
        return flag(Data::Tree::Paths::heatExchangerFansFanGroupsFanGroup(0), Data::Tree::ParamClass::FanActive);
    }
    std::shared_ptr<Data::Tree::BoolProcessData> lcmmActive() const
    {
        return flag(Data::Tree::Paths::motorManagementFeaturesLcmmForFanGroup(0), Data::Tree::ParamClass::LcmmActive);
    }
    std::shared_ptr<Data::Tree::BoolProcessData> noiseBalancerActive() const
    {
        return flag(Data::Tree::Paths::motorManagementFeaturesNoiseBalancerForFanGroup(0),
            Data::Tree::ParamClass::NoiseBalancerActive);
    }
    // Data points of fan n.
    std::shared_ptr<Data::Tree::Float64ProcessData> fanCv(int n,
        Data::Tree::ParamClass::Id id = Data::Tree::ParamClass::FanCv) const
    {
        // The id selects another value on the same node, for example AnalogSignalValue for the
        // normalised form.
        return value(Data::Tree::Paths::motorManagementRegulationForFanFanCv(n), id);
    }
    std::shared_ptr<Data::Tree::EnumProcessData> fanDirection(int n) const
    {
        // The direction sits on the fan's regulation node itself, not on the FanCv node that fanCv
        // reads.
        return point<Data::Tree::EnumProcessData>(Data::Tree::Paths::motorManagementRegulationForFan(n),
            Data::Tree::ParamClass::FanRotationDirection);
    }
    std::shared_ptr<Data::Tree::Float64ProcessData> fan(int n, Data::Tree::ParamClass::Id id) const
    {
        // The fan as an actuator, apart from the regulation nodes used by the two accessors above.
        return value(Data::Tree::Paths::envActuatorsEcFan(n), id);
    }
};
