#pragma once

#include "config/Config.h"
#include "data/tree/node/TreeProcessor.h"
#include "menu/ExpertModeCore.h"
#include "menu/PasswordProtectionCore.h"

#include <QObject>

namespace Data::Evt {
class EventManager;
}

namespace Menu {

// The one place through which the menu and the user interface reach expert mode and the password
// protection; securityChanged tells the menu filter that what may be shown has changed.
class SecurityManager : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(Menu::ExpertModeCore *expertMode READ expertMode CONSTANT)
    Q_PROPERTY(Menu::PasswordProtectionCore *passwordProtection READ passwordProtection CONSTANT)

public:
    // node: Server/System; the password protection lives on its child PasswordProtection@0.
    SecurityManager(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
        const QString &recoveryCodeFile = Config::passwordRecoveryCodeFile());
    ~SecurityManager() override;

    ExpertModeCore *expertMode() { return &m_expertMode; }
    const ExpertModeCore *expertMode() const { return &m_expertMode; }
    PasswordProtectionCore *passwordProtection() { return &m_passwordProtection; }
    const PasswordProtectionCore *passwordProtection() const { return &m_passwordProtection; }

signals:
    void securityChanged();

private:
    // Destroyed in reverse: the password protection unlocks the unit before expert mode goes.
    ExpertModeCore m_expertMode;
    PasswordProtectionCore m_passwordProtection;
};

} // namespace Menu
