/*
 * Keeps a lock flag in step with a stored level, a stored password and the operator's activity.
 * Level changes, password changes, timer expiries and explicit calls all end in
 * setProtectionActive, which writes the flag, runs or stops the relock timer and announces the
 * change. Entries from the number pad take a separate path through checkEntry, where the unlock
 * and the recovery check share one count of wrong entries and one blocking period. A matching
 * entry releases nothing by itself; unlockProtection and restoreDefaultPassword are separate
 * calls.
 */
#include "menu/PasswordProtectionCore.h"

#include "data/evt/EventManager.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "menu/PasswordRecoveryCode.h"
#include "util/Logging.h"

#include <QTime>

#include <cmath>

namespace Menu {

using Data::Evt::EventClass;
using Data::Tree::ParamClass;

namespace {

using Level = PasswordProtectionCore::Level;

Level passwordProtectionLevel(const std::optional<int> &content)
{
    // An empty content equals neither level, so the dereference is reached only with a value. Any
    // other number falls through to None.
    if (content == Level::High || content == Level::Standard)
        return Level(*content);
    return Level::None;
}

bool isProtectionLevel(const std::optional<int> &content)
{
    return passwordProtectionLevel(content) != Level::None;
}

// An entry of the number pad as a whole number; text with other characters, NaN, infinities and
// fractions are no entry.
std::optional<qint64> passwordEntry(const QVariant &entry)
{
    bool ok = false;
    const double value = entry.toDouble(&ok);
    // Up to 1e15 a double holds every whole number exactly, so the cast loses nothing and the
    // later comparison is exact. "12.0" gives 12, "12.5" is no entry, and "0042" gives 42 because
    // leading zeros do not survive the conversion.
    if (!ok || !std::isfinite(value) || value != std::trunc(value) || std::fabs(value) > 1e15)
        return std::nullopt;
    return qint64(value);
}

void setupPasswordTimer(QTimer &timer, const char *name, int periodMs)
{
    timer.setObjectName(QLatin1String(name));
    timer.setSingleShot(true);
    timer.setInterval(periodMs);
    // Coarse timers may stretch a period of minutes by seconds.
    timer.setTimerType(Qt::PreciseTimer);
}

} // namespace

// The initialiser list depends on the order of the members in the class: the level and its status
// must be set before the link takes them. Each data point may be null: without a level protection
// is off, and without a password point the lock never engages.
PasswordProtectionCore::PasswordProtectionCore(std::shared_ptr<Data::Tree::Node> node,
    Data::Evt::EventManager *eventManager, const QString &recoveryCodeFile)
    : TreeProcessor(node)
    , m_level(Data::Tree::dataPointOf<Data::Tree::EnumParam>(node, ParamClass::PasswordProtectionSecurityLevel))
    , m_password(Data::Tree::dataPointOf<Data::Tree::Int64Param>(node, ParamClass::PasswordProtectionPassword))
    , m_active(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(node, ParamClass::PasswordProtectionActive))
    , m_levelStatus(
          Data::Tree::dataPointOf<Data::Tree::EnumProcessData>(node, ParamClass::PasswordProtectionSecurityLevelStatus))
    , m_statusLink(m_level, m_levelStatus)
    , m_eventManager(eventManager)
    , m_recoveryCode(readPasswordRecoveryCode(recoveryCodeFile))
    , m_unlockTimer(this)
    , m_recoveryTimer(this)
    , m_entryBlockTimer(this)
{
    // The link first: on a level change the status is up to date before the lock reacts.
    m_statusLink.connect();
    setupPasswordTimer(m_unlockTimer, "unlockTimer", unlockPeriodMs);
    setupPasswordTimer(m_recoveryTimer, "recoveryTimer", recoveryPeriodMs);
    setupPasswordTimer(m_entryBlockTimer, "entryBlockTimer", entryBlockMs);
    connect(&m_unlockTimer, &QTimer::timeout, this, &PasswordProtectionCore::onUnlockTimerExpired);
    connect(&m_recoveryTimer, &QTimer::timeout, this, &PasswordProtectionCore::onRecoveryTimerExpired);
    connect(&m_entryBlockTimer, &QTimer::timeout, this, &PasswordProtectionCore::onEntryBlockExpired);
    if (m_level) {
        connect(m_level.get(), &Data::Tree::EnumParam::contentChanged, this,
            &PasswordProtectionCore::onSecurityLevelChanged);
    }
    if (m_password) {
        connect(m_password.get(), &Data::Tree::Int64Param::contentChanged, this,
            &PasswordProtectionCore::onUnlockPasswordChanged);
    }
    if (m_password && m_password->isContentLost())
        qCWarning(logCategoryMenuPasswordProtection)
            << "The stored unlock password could not be read: the lock stays until the recovery code resets it";
    // The baseline for onUnlockPasswordChanged, which announces only departures from it. The call
    // after it locks at once when a level and a password are stored; otherwise it writes false, so
    // that the flag holds a value from the start.
    m_passwordSet = passwordSet();
    setProtectionActive(protectionOn());
}

// The register map and the menu see an unlocked unit and, once the link is gone, no level.
PasswordProtectionCore::~PasswordProtectionCore()
{
    // Written directly and not through setProtectionActive, which would start the unlock timer
    // again and emit a signal during destruction.
    if (m_active)
        m_active->setContent(false);
}

Level PasswordProtectionCore::securityLevel() const
{
    return m_level ? passwordProtectionLevel(m_level->content()) : Level::None;
}

bool PasswordProtectionCore::protectionOn() const
{
    return securityLevel() != Level::None;
}

bool PasswordProtectionCore::protectionActive() const
{
    return m_active && m_active->content().value_or(false);
}

bool PasswordProtectionCore::protectionUnlocked() const
{
    // Not the plain opposite of protectionActive: with level None both are false. With a level but
    // no password this is true, as the lock cannot engage.
    return protectionOn() && !protectionActive();
}

bool PasswordProtectionCore::recoveryEnabled() const
{
    // The running timer is the state itself, so it must be started or stopped before the change is
    // announced.
    return m_recoveryTimer.isActive();
}

// A stored password that cannot be read counts as set: no entry matches it, and only the
// recovery code takes it back.
bool PasswordProtectionCore::passwordSet() const
{
    return m_password && (m_password->content().has_value() || m_password->isContentLost());
}

bool PasswordProtectionCore::entryBlocked() const
{
    return m_entryBlocked;
}

bool PasswordProtectionCore::lockable() const
{
    return protectionOn() && passwordSet();
}

bool PasswordProtectionCore::checkUnlockPassword(const QVariant &password)
{
    // With no password set the entry is refused without counting as wrong.
    if (!passwordSet())
        return false;
    return checkEntry(password, m_password->content());
}

bool PasswordProtectionCore::checkRecoveryPassword(const QVariant &password)
{
    return checkEntry(password, m_recoveryCode ? std::optional<qint64>(*m_recoveryCode) : std::nullopt);
}

// While blocked, even the right entry is refused, and it is not counted. A missing expected value
// matches nothing, so every entry then counts as wrong. Three wrong unlock entries and two wrong
// recovery entries in a row reach the limit of 5 together; a match in between sets the count back
// to 0.
bool PasswordProtectionCore::checkEntry(const QVariant &entry, std::optional<qint64> expected)
{
    if (entryBlocked())
        return false;
    const auto value = passwordEntry(entry);
    if (value && expected && *value == *expected) {
        m_wrongEntries = 0;
        return true;
    }
    if (++m_wrongEntries >= maxWrongEntries) {
        // Cleared here so that five new attempts are available once the block ends.
        m_wrongEntries = 0;
        m_entryBlocked = true;
        m_entryBlockTimer.start(entryBlockMs);
        emit entryBlockedChanged(true);
    }
    return false;
}

void PasswordProtectionCore::onEntryBlockExpired()
{
    m_entryBlockTimer.stop();
    m_entryBlocked = false;
    emit entryBlockedChanged(false);
}

bool PasswordProtectionCore::setUnlockPassword(int password)
{
    if (!m_password || protectionActive())
        return false;
    // The number is stored only if the data point's unit is a plain number; for another unit an
    // empty content is passed on instead.
    const bool plainNumber = m_password->unitTypeId() == Data::Tree::UnitType::PlainNumber;
    const auto content = plainNumber ? Data::Tree::Int64Param::ContentType(password) : std::nullopt;
    return m_password->setContent(content) == Data::Tree::DataPointError::None;
}

void PasswordProtectionCore::restoreDefaultPassword()
{
    if (!m_password)
        return;
    // The flag covers only the time resetContent runs: a change signalled from within it is then
    // not reported as an ordinary password change, and the reset event below stands alone.
    m_restoring = true;
    m_password->resetContent();
    m_restoring = false;
    if (m_eventManager)
        m_eventManager->triggerEvent(EventClass::PasswordProtectionPasswordReset);
}

// Only whether a password is set matters here: a lost one turns into none without a change of content.
void PasswordProtectionCore::onUnlockPasswordChanged(const Data::Tree::Int64DataPoint::ContentType &,
    const Data::Tree::Int64DataPoint::ContentType &)
{
    if (!m_restoring && m_eventManager)
        m_eventManager->triggerEvent(EventClass::PasswordProtectionPasswordChanged);
    const bool set = passwordSet();
    // Replacing one password by another ends here, with the lock and the timer as they were.
    if (set == m_passwordSet)
        return;
    m_passwordSet = set;
    // Losing the password releases the lock. Gaining one while unlocked does not lock at once but
    // starts the full 15 minutes, so whoever set it can go on working.
    if (!set)
        setProtectionActive(false);
    else if (protectionUnlocked())
        m_unlockTimer.start(unlockPeriodMs);
    emit passwordSetChanged(set);
}

void PasswordProtectionCore::unlockProtection()
{
    setProtectionActive(false);
}

void PasswordProtectionCore::lockProtection()
{
    if (protectionOn())
        setProtectionActive(true);
    else
        qCDebug(logCategoryMenuPasswordProtection) << "Cannot lockProtection:" << securityLevel();
}

void PasswordProtectionCore::onUnlockTimerExpired()
{
    // The level is asked again because a change to None while unlocked leaves this timer running;
    // its expiry must not lock then.
    setProtectionActive(protectionOn());
}

void PasswordProtectionCore::onUserInputChanged()
{
    // Without this test a key press would start the timer while the lock is engaged, or with
    // nothing to lock.
    if (!protectionUnlocked() || !passwordSet())
        return;
    qCDebug(logCategoryMenuPasswordProtection)
        << "onUserInputChanged:"
        << QTime(0, 0).addMSecs(qMax(0, m_unlockTimer.remainingTime())).toString(QStringLiteral("mm:ss.zzz"));
    // Starting a running timer begins the period anew: a key released in minute 14 moves the lock
    // to minute 29.
    m_unlockTimer.start(unlockPeriodMs);
}

void PasswordProtectionCore::onSecurityLevelChanged(const Data::Tree::EnumDataPoint::ContentType &newContent,
    const Data::Tree::EnumDataPoint::ContentType &oldContent)
{
    const bool newOn = isProtectionLevel(newContent);
    const bool oldOn = isProtectionLevel(oldContent);
    // Moving between High and Standard leaves the lock as it is, engaged or released. Only the
    // step from no protection to a level engages it, and only the step to none releases it. This
    // comes before the signals, so that receivers find the lock already settled.
    if (protectionActive()) {
        if (!newOn)
            setProtectionActive(false);
    } else if (newOn && !oldOn) {
        setProtectionActive(true);
    }
    if (newOn != oldOn)
        emit protectionOnChanged(newOn);
    emit securityLevelChanged(securityLevel());
    if (m_eventManager)
        m_eventManager->triggerEvent(EventClass::PasswordProtectionSecurityLevelChanged);
}

// Every change of the lock passes here. Without a password there is nothing to unlock with, so
// the lock never engages.
void PasswordProtectionCore::setProtectionActive(bool active)
{
    if (!m_active)
        return;
    active = active && passwordSet();
    const auto stored = m_active->content();
    const bool previous = stored.value_or(false);
    // An empty flag reads as false but is still written once; after that, equal values stop here
    // and neither restart the timer nor emit a signal.
    if (stored && previous == active)
        return;
    // Stored before the signal, since protectionActive and protectionUnlocked read the flag back
    // from the data point.
    m_active->setContent(active);
    if (active)
        m_unlockTimer.stop();
    else if (lockable())
        m_unlockTimer.start(unlockPeriodMs);
    emit protectionActiveChanged(active);
    qCDebug(logCategoryMenuPasswordProtection) << "setProtectionActive:" << previous << "-->" << active;
}

void PasswordProtectionCore::enableRecovery()
{
    setRecoveryEnabled(true);
}

void PasswordProtectionCore::disableRecovery()
{
    setRecoveryEnabled(false);
}

void PasswordProtectionCore::onRecoveryTimerExpired()
{
    disableRecovery();
}

void PasswordProtectionCore::setRecoveryEnabled(bool enabled)
{
    qCDebug(logCategoryMenuPasswordProtection) << "setRecoveryEnabled:" << recoveryEnabled() << "-->" << enabled;
    // Enabling again while the window is open restarts the full 5 minutes. The signal below
    // follows every call, even one that changes nothing.
    if (enabled)
        m_recoveryTimer.start(recoveryPeriodMs);
    else
        m_recoveryTimer.stop();
    emit recoveryEnabledChanged(enabled);
}

} // namespace Menu
