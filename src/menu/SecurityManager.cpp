/*
 * Bundles expert mode and password protection into one object and funnels four of their change
 * signals into securityChanged.
 */
#include "menu/SecurityManager.h"

#include "data/tree/node/ChildNode.h"

namespace Menu {

SecurityManager::SecurityManager(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
    const QString &recoveryCodeFile)
    : TreeProcessor(node)
    , m_passwordProtection(Data::Tree::childOf(node, Data::Tree::NodeClass::PasswordProtection), eventManager,
          recoveryCodeFile)
{
    // The source signals fire securityChanged directly and it carries no argument, so a listener
    // must read the new state from the two cores.
    connect(&m_expertMode, &ExpertModeCore::activeChanged, this, &SecurityManager::securityChanged);
    connect(&m_passwordProtection, &PasswordProtectionCore::protectionActiveChanged, this,
        &SecurityManager::securityChanged);
    connect(&m_passwordProtection, &PasswordProtectionCore::securityLevelChanged, this,
        &SecurityManager::securityChanged);
    connect(&m_passwordProtection, &PasswordProtectionCore::recoveryEnabledChanged, this,
        &SecurityManager::securityChanged);
}

SecurityManager::~SecurityManager() = default;

} // namespace Menu
