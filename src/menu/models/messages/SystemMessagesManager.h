#pragma once

#include "menu/models/messages/FilterActiveSystemMessagesModel.h"
#include "menu/models/messages/SystemMessagesModel.h"

#include <QObject>
#include <QTimer>

#include <memory>

namespace Data::Tree {
class Node;
}

namespace Menu::Models {

// The window of active alarms and warnings over the home screen: the list it shows and the three
// periods that decide when it may open. After the operator closes it, it stays closed for the
// confirmation period (restarted by every input) and at least the debounce period; while it is
// open, the interaction period ends a quarter of an hour after the last input. A new message
// ends the confirmation period at once.
class SystemMessagesManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Menu::Models::FilterActiveSystemMessagesModel *messagesModel READ messagesModel CONSTANT)
    Q_PROPERTY(int activeMessageCount READ activeMessageCount NOTIFY activeMessageCountChanged)
    Q_PROPERTY(bool confirmationActive READ confirmationActive NOTIFY confirmationActiveChanged)
    Q_PROPERTY(bool interactionActive READ interactionActive NOTIFY interactionActiveChanged)
    Q_PROPERTY(bool debounceActive READ debounceActive NOTIFY debounceActiveChanged)

public:
    explicit SystemMessagesManager(const std::shared_ptr<Data::Tree::Node> &rootNode);
    ~SystemMessagesManager() override;

    FilterActiveSystemMessagesModel *messagesModel() { return &m_filter; }
    // The active alarms and warnings, without the closing page.
    int activeMessageCount() const;
    bool confirmationActive() const { return m_confirmationTimer.isActive(); }
    bool interactionActive() const { return m_interactionTimer.isActive(); }
    bool debounceActive() const { return m_debounceTimer.isActive(); }

public slots:
    void onUserInputChanged();
    void onMessageDialogClosed();

signals:
    void activeMessageCountChanged(int count);
    void confirmationActiveChanged(bool active);
    void interactionActiveChanged(bool active);
    void debounceActiveChanged(bool active);

private slots:
    void onConfirmationTimerExpired();
    void onInteractionTimerExpired();
    void onDebounceTimerExpired();

private:
    using ActiveSignal = void (SystemMessagesManager::*)(bool);
    // (Re)starts the timer; the signal says true only when it was not running.
    void start(QTimer &timer, ActiveSignal changed);
    // Stops a running timer and says false.
    void stop(QTimer &timer, ActiveSignal changed);
    void setUpTimer(QTimer &timer, int interval, void (SystemMessagesManager::*expired)());

    SystemMessagesModel m_model;
    FilterActiveSystemMessagesModel m_filter;
    QTimer m_confirmationTimer;
    QTimer m_interactionTimer;
    QTimer m_debounceTimer;
};

} // namespace Menu::Models
