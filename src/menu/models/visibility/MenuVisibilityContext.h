#pragma once

#include "data/enum/PasswordProtectionSecurityLevel.h"
#include "menu/models/tree/MenuLevel.h"

namespace Menu {
class ConfigObserver;
}

namespace Menu::Models {

// What the visibility rules read besides the entry and the tree: the page being shown, the plant
// configuration and the state of the password protection. The storage model answers it from its
// own position, its observer and the security manager.
class MenuVisibilityContext
{
public:
    virtual ~MenuVisibilityContext() = default;

    virtual MenuLevel::Levels currentLevel() const = 0;
    virtual int currentSubidx() const = 0;
    virtual const Menu::ConfigObserver &configObserver() const = 0;

    virtual bool protectionActive() const = 0;
    virtual Data::Enum::PasswordProtectionSecurityLevel::Id securityLevel() const = 0;
    virtual bool protectionUnlocked() const = 0;
    virtual bool recoveryEnabled() const = 0;
};

} // namespace Menu::Models
