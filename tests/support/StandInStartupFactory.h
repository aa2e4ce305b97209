#pragma once

#include "env/act/fan/FanDriveStartupFactory.h"

#include <QStringListModel>

#include <memory>

namespace TestSupport {

// Makes plain objects in place of the menu's commissioning models and validators, named after what
// was asked for, and keeps the last manager and start-up node it was given, so that drive-state
// tests see what a state asked for without the menu.
class StandInStartupFactory : public Env::Act::Fan::FanDriveStartupFactory
{
public:
    std::unique_ptr<QAbstractItemModel> createEcFanModel(Env::Act::Fan::FanManager *fanManager) const override
    {
        lastManager = fanManager;
        return model(QStringLiteral("EcFanModel"));
    }
    std::unique_ptr<QObject> createEcFanValidator(std::shared_ptr<Data::Tree::Node> startupNode,
        Env::Act::Fan::FanManager *fanManager) const override
    {
        lastManager = fanManager;
        lastNode = std::move(startupNode);
        return validator(QStringLiteral("EcFanValidator"));
    }
    std::unique_ptr<QObject> createAnalogFanDriveValidator(std::shared_ptr<Data::Tree::Node> startupNode) const override
    {
        lastNode = std::move(startupNode);
        return validator(QStringLiteral("AnalogFanDriveValidator"));
    }
    std::unique_ptr<QAbstractItemModel> createFrequencyDriveModel(
        Env::Act::Vfd::FrequencyDriveManager *driveManager) const override
    {
        lastManager = driveManager;
        return model(QStringLiteral("FrequencyDriveModel"));
    }
    std::unique_ptr<QObject> createFrequencyDriveValidator(std::shared_ptr<Data::Tree::Node> startupNode,
        Env::Act::Vfd::FrequencyDriveManager *driveManager) const override
    {
        lastManager = driveManager;
        lastNode = std::move(startupNode);
        return validator(QStringLiteral("FrequencyDriveValidator"));
    }

    mutable const void *lastManager = nullptr;
    mutable std::shared_ptr<Data::Tree::Node> lastNode;

private:
    static std::unique_ptr<QAbstractItemModel> model(const QString &name)
    {
        auto made = std::make_unique<QStringListModel>();
        made->setObjectName(name);
        return made;
    }
    static std::unique_ptr<QObject> validator(const QString &name)
    {
        auto made = std::make_unique<QObject>();
        made->setObjectName(name);
        return made;
    }
};

} // namespace TestSupport
