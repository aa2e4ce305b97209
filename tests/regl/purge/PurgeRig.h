/*
 * Joins a manual clock, a unit tree and a copy of the permanent log into one fixture and reaches
 * the purge's data points through typed accessors. The constructor writes thresholds and
 * durations, so a core made afterwards finds a complete configuration. Tests write inputs through
 * the returned points, let queued events run with settle and read the outputs back, where an empty
 * point arrives as nullopt.
 */
#pragma once

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "support/DataTreeFixture.h"
#include "support/EternalLogCopy.h"
#include "support/ManualClock.h"
#include "support/UnitTree.h"

#include <QCoreApplication>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

// The unit tree with the permanent log, the process clock in the test's hand and the purge's data
// points by name. The default purge: start 1000, stop 800 µS/cm, phase 60 s, pause 120 s,
// commissioning not yet complete.
struct PurgeRig
{
    using ParamClass = Data::Tree::ParamClass;

    // The order of the members matters: the clock is built before the tree and the log, and
    // outlives both.
    TestSupport::ManualClock clock;
    TestSupport::UnitTree tree;
    TestSupport::EternalLogCopy log;

    // prepare is passed to the tree's constructor, so a schema change made there comes before the
    // values written in the body.
    explicit PurgeRig(const TestSupport::UnitTree::Prepare &prepare = {})
        : tree(prepare)
    {
        // SQLite then no longer waits for the disk at each commit. That costs durability, which a
        // test database does not need.
        tree.queryValue(QStringLiteral("PRAGMA synchronous = OFF"));
        regulation<Data::Tree::Float64Param>(ParamClass::PurgeStartConductivity)->setContent(1000.0);
        regulation<Data::Tree::Float64Param>(ParamClass::PurgeStopConductivity)->setContent(800.0);
        regulation<Data::Tree::Int64Param>(ParamClass::PurgeStartTimeInterval)->setContent(60LL);
        regulation<Data::Tree::Int64Param>(ParamClass::PurgeDelayTimeInterval)->setContent(120LL);
    }

    std::shared_ptr<Data::Tree::Node> purgeNode() const { return tree.node(Data::Tree::Paths::automaticPurge()); }
    // T has to be the type the point really has for this id, for example Int64Param for a duration
    // and Float64Param for a threshold.
    template<typename T>
    std::shared_ptr<T> regulation(ParamClass::Id id) const
    {
        return tree.point<T>(Data::Tree::Paths::automaticPurgeRegulation(), id);
    }
    template<typename T>
    std::shared_ptr<T> purge(ParamClass::Id id) const
    {
        return tree.point<T>(Data::Tree::Paths::automaticPurge(), id);
    }
    std::shared_ptr<Data::Tree::Float64ProcessData> conductivity() const
    {
        return tree.point<Data::Tree::Float64ProcessData>(Data::Tree::Paths::heatExchangerBasinConductivity(),
            ParamClass::ConductivityValue);
    }
    std::shared_ptr<Data::Tree::BoolProcessData> startupReallyDone() const
    {
        return tree.point<Data::Tree::BoolProcessData>(Data::Tree::Paths::system(), ParamClass::StartupReallyDone);
    }
    std::shared_ptr<Data::Tree::BoolProcessData> manualModeActive() const
    {
        return tree.point<Data::Tree::BoolProcessData>(Data::Tree::Paths::motorManagementFeaturesManualMode(),
            ParamClass::ManualModeActive);
    }
    std::optional<bool> valveOpen() const
    {
        return regulation<Data::Tree::BoolProcessData>(ParamClass::PurgeValveOpen)->content();
    }
    std::optional<bool> valveSignal() const
    {
        return tree
            .point<Data::Tree::BoolProcessData>(Data::Tree::Paths::automaticPurgeRegulationPurgeValveOpen(),
                ParamClass::DigitalSignalValue)
            ->content();
    }
    std::optional<long long> remaining(ParamClass::Id id) const
    {
        return regulation<Data::Tree::Int64ProcessData>(id)->content();
    }
    // Lets queued chart events run.
    static void settle()
    {
        // Repeated so that events posted while earlier ones are handled get their turn as well. It
        // does not wait, so timers that are not yet due stay pending.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};
