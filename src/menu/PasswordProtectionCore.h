#pragma once

#include "data/enum/PasswordProtectionSecurityLevel.h"
#include "data/tree/link/DataPointLink.h"
#include "data/tree/node/TreeProcessor.h"
#include "data/tree/point/Int64DataPoint.h"
#include "data/tree/process/EnumProcessData.h"

#include <QObject>
#include <QTimer>
#include <QVariant>

#include <memory>
#include <optional>

namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class BoolProcessData;
class EnumParam;
class Int64Param;
} // namespace Data::Tree

namespace Menu {

// Locks the menu entries of the chosen security level behind a four-digit unlock password. The
// lock engages with a protection level (High or Standard) and again 15 minutes after the last key
// once unlocked; it never engages while no password is set, and stays engaged while the stored one
// cannot be read. A technician who knows the unit's
// recovery code may, in a 5-minute window, reset the password to none. After five wrong entries in
// a row every check is refused for a minute. Password changes, resets and level changes are events.
class PasswordProtectionCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(bool protectionActive READ protectionActive NOTIFY protectionActiveChanged)
    Q_PROPERTY(bool protectionOn READ protectionOn NOTIFY protectionOnChanged)
    Q_PROPERTY(bool protectionUnlocked READ protectionUnlocked NOTIFY protectionActiveChanged)
    Q_PROPERTY(bool recoveryEnabled READ recoveryEnabled NOTIFY recoveryEnabledChanged)
    Q_PROPERTY(bool passwordSet READ passwordSet NOTIFY passwordSetChanged)
    Q_PROPERTY(bool entryBlocked READ entryBlocked NOTIFY entryBlockedChanged)

public:
    using Level = Data::Enum::PasswordProtectionSecurityLevel::Id;

    static constexpr int unlockPeriodMs = 900000;
    static constexpr int recoveryPeriodMs = 300000;
    static constexpr int entryBlockMs = 60000;
    static constexpr int maxWrongEntries = 5;

    // node: Server/System/PasswordProtection; recoveryCodeFile is read once, here.
    PasswordProtectionCore(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
        const QString &recoveryCodeFile);
    ~PasswordProtectionCore() override;

    // An empty or missing level counts as None.
    Level securityLevel() const;
    bool protectionOn() const;
    bool protectionActive() const;
    bool protectionUnlocked() const;
    bool recoveryEnabled() const;
    bool passwordSet() const;
    bool entryBlocked() const;

public slots:
    bool checkUnlockPassword(const QVariant &password);
    // Refused while the lock is active.
    bool setUnlockPassword(int password);
    bool checkRecoveryPassword(const QVariant &password);
    void enableRecovery();
    void disableRecovery();
    // Back to no password, which also releases the lock.
    void restoreDefaultPassword();
    void unlockProtection();
    void lockProtection();
    // Every key release of the operator: keeps an unlocked protection unlocked for 15 minutes more.
    void onUserInputChanged();

signals:
    void protectionActiveChanged(bool active);
    void protectionOnChanged(bool isOn);
    void recoveryEnabledChanged(bool enabled);
    void securityLevelChanged(Data::Enum::PasswordProtectionSecurityLevel::Id level);
    void passwordSetChanged(bool passwordSet);
    void entryBlockedChanged(bool blocked);

private slots:
    void onSecurityLevelChanged(const Data::Tree::EnumDataPoint::ContentType &newContent,
        const Data::Tree::EnumDataPoint::ContentType &oldContent);
    void onUnlockPasswordChanged(const Data::Tree::Int64DataPoint::ContentType &newContent,
        const Data::Tree::Int64DataPoint::ContentType &oldContent);
    void onUnlockTimerExpired();
    void onRecoveryTimerExpired();
    void onEntryBlockExpired();

private:
    void setProtectionActive(bool active);
    void setRecoveryEnabled(bool enabled);
    // A protection level with a password: the lock may engage.
    bool lockable() const;
    // The entry compared with the expected value, counted towards the entry limit.
    bool checkEntry(const QVariant &entry, std::optional<qint64> expected);

    std::shared_ptr<Data::Tree::EnumParam> m_level;
    std::shared_ptr<Data::Tree::Int64Param> m_password;
    std::shared_ptr<Data::Tree::BoolProcessData> m_active;
    std::shared_ptr<Data::Tree::EnumProcessData> m_levelStatus;
    Data::Tree::DataPointLink<const Data::Tree::EnumParam, Data::Tree::EnumProcessData> m_statusLink;
    Data::Evt::EventManager *m_eventManager;
    const std::optional<int> m_recoveryCode;
    bool m_restoring = false;
    bool m_passwordSet = false; // as last announced

    int m_wrongEntries = 0;
    bool m_entryBlocked = false;
    // Declared after the link, so that they stop before it empties the status.
    QTimer m_unlockTimer;
    QTimer m_recoveryTimer;
    QTimer m_entryBlockTimer;
};

} // namespace Menu
