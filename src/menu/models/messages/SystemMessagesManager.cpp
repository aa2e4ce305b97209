/*
 * Runs the three single-shot periods of the message window and reports how many messages are
 * active. Rows entering or leaving the filter announce a new count, input and the closing of the
 * window start periods, and a period ends in its expiry slot or earlier through stop(). Whether a
 * period runs is kept in the timer alone, so the properties and the signals share one source.
 */
#include "menu/models/messages/SystemMessagesManager.h"

namespace Menu::Models {

namespace {

// In milliseconds: two minutes, fifteen minutes and two seconds.
constexpr int systemMessagesConfirmationMs = 120000;
constexpr int systemMessagesInteractionMs = 900000;
constexpr int systemMessagesDebounceMs = 2000;

} // namespace

SystemMessagesManager::SystemMessagesManager(const std::shared_ptr<Data::Tree::Node> &rootNode)
    : m_model(rootNode)
    , m_filter(&m_model)
{
    setUpTimer(m_confirmationTimer, systemMessagesConfirmationMs, &SystemMessagesManager::onConfirmationTimerExpired);
    setUpTimer(m_interactionTimer, systemMessagesInteractionMs, &SystemMessagesManager::onInteractionTimerExpired);
    setUpTimer(m_debounceTimer, systemMessagesDebounceMs, &SystemMessagesManager::onDebounceTimerExpired);
    // A new message is shown at once, even within a confirmation period.
    connect(&m_filter, &QAbstractItemModel::rowsInserted, this, [this] {
        // The debounce period is left running here.
        stop(m_confirmationTimer, &SystemMessagesManager::confirmationActiveChanged);
        emit activeMessageCountChanged(activeMessageCount());
    });
    connect(&m_filter, &QAbstractItemModel::rowsRemoved, this,
        [this] { emit activeMessageCountChanged(activeMessageCount()); });
}

SystemMessagesManager::~SystemMessagesManager() = default;

void SystemMessagesManager::setUpTimer(QTimer &timer, int interval, void (SystemMessagesManager::*expired)())
{
    timer.setSingleShot(true);
    timer.setInterval(interval);
    connect(&timer, &QTimer::timeout, this, expired);
}

int SystemMessagesManager::activeMessageCount() const
{
    // The closing page is a row of the filter too, so rowCount() would be too high: two warnings
    // and the closing page count as 2.
    int count = 0;
    for (int row = 0; row < m_filter.rowCount(); ++row)
        count
            += m_filter.index(row, 0).data(SystemMessagesModel::TypeIdRole).toInt() != SystemMessageType::FinalMessage;
    return count;
}

void SystemMessagesManager::onUserInputChanged()
{
    if (activeMessageCount() == 0)
        return;
    // Input during the confirmation period prolongs that period and leaves the interaction period
    // alone.
    if (m_confirmationTimer.isActive())
        start(m_confirmationTimer, &SystemMessagesManager::confirmationActiveChanged);
    else
        start(m_interactionTimer, &SystemMessagesManager::interactionActiveChanged);
}

void SystemMessagesManager::onMessageDialogClosed()
{
    // Confirmation starts before interaction ends, so a handler of interactionActiveChanged(false)
    // already reads confirmationActive as true.
    start(m_confirmationTimer, &SystemMessagesManager::confirmationActiveChanged);
    stop(m_interactionTimer, &SystemMessagesManager::interactionActiveChanged);
    start(m_debounceTimer, &SystemMessagesManager::debounceActiveChanged);
}

// Each expiry stops its timer, so that a call before the period ran out leaves the same state.
void SystemMessagesManager::onConfirmationTimerExpired()
{
    m_confirmationTimer.stop();
    emit confirmationActiveChanged(false);
}

void SystemMessagesManager::onInteractionTimerExpired()
{
    m_interactionTimer.stop();
    emit interactionActiveChanged(false);
}

void SystemMessagesManager::onDebounceTimerExpired()
{
    m_debounceTimer.stop();
    emit debounceActiveChanged(false);
}

void SystemMessagesManager::start(QTimer &timer, ActiveSignal changed)
{
    // Read before start(), after which the timer is active in any case.
    const bool wasActive = timer.isActive();
    timer.start();
    if (!wasActive)
        emit(this->*changed)(true);
}

void SystemMessagesManager::stop(QTimer &timer, ActiveSignal changed)
{
    if (!timer.isActive())
        return;
    timer.stop();
    emit(this->*changed)(false);
}

} // namespace Menu::Models
