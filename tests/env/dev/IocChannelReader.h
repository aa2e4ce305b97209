/*
 * Gives tests a read-only view of the on-board channels through the unit tree. A derived test
 * class supplies the tree through unitTree(); the value accessors then look up the node of channel
 * k, take one data point by its class and turn its optional content into a QVariant. Nothing is
 * cached, so a call returns what the tree holds at that moment.
 */
#pragma once

#include "data/tree/Paths.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "support/OptionalVariant.h"
#include "support/UnitTree.h"

#include <QString>
#include <QVariant>

// What the on-board channels publish, read from a test's unit tree; an empty content reads as
// an invalid QVariant.
class IocChannelReader
{
protected:
    // Protected like the rest, so the class serves only as a base and cannot be deleted through a
    // pointer to it from outside.
    virtual ~IocChannelReader() = default;
    virtual const TestSupport::UnitTree &unitTree() const = 0;

    std::shared_ptr<Data::Tree::Node> analogInputNode(int k) const
    {
        return unitTree().node(Data::Tree::Paths::envDevicesIocAnalogInput(k));
    }
    std::shared_ptr<Data::Tree::Node> digitalInputNode(int k) const
    {
        return unitTree().node(Data::Tree::Paths::envDevicesIocDigitalInput(k));
    }
    // The point is read as Float64ProcessData, so paramClass has to name one of that type.
    QVariant analogPoint(int k, Data::Tree::ParamClass::Id paramClass) const
    {
        return TestSupport::variantOf(
            analogInputNode(k)->dataPoint<Data::Tree::Float64ProcessData>(paramClass)->content());
    }
    QVariant digitalState(int k) const
    {
        return TestSupport::variantOf(
            digitalInputNode(k)
                ->dataPoint<Data::Tree::BoolProcessData>(Data::Tree::ParamClass::DigitalSignalValue)
                ->content());
    }
    QVariant counter(int k) const
    {
        return TestSupport::variantOf(
            digitalInputNode(k)
                ->dataPoint<Data::Tree::Int64ProcessData>(Data::Tree::ParamClass::DigitalInputImpulseCounter)
                ->content());
    }
    QVariant frequency(int k) const
    {
        return TestSupport::variantOf(
            digitalInputNode(k)
                ->dataPoint<Data::Tree::Float64ProcessData>(Data::Tree::ParamClass::DigitalInputImpulseFreq)
                ->content());
    }
    // The five digital states as "1", "0" or "-" for empty.
    QString digitalStates() const
    {
        QString states;
        for (int k = 0; k < 5; ++k) {
            const QVariant state = digitalState(k);
            // Validity is tested first, because toBool() of an invalid QVariant is false and would
            // pass for "0". Inputs true, false, true, empty, true give "101-1".
            states += state.isValid() ? (state.toBool() ? QLatin1Char('1') : QLatin1Char('0')) : QLatin1Char('-');
        }
        return states;
    }
};
