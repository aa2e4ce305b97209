#include "data/system/SystemManager.h"

namespace Data::System {

SystemManager::SystemManager(QObject *parent)
    : QObject(parent)
{
}

SystemManager::~SystemManager() = default;

} // namespace Data::System
