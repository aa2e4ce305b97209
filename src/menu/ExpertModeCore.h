#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace Menu {

// The switch that shows the menu's expert entries. It is held in memory only, off after every
// start, and switches itself off 15 minutes after it was switched on; while on it announces its
// remaining time once a second for the countdown on the panel.
class ExpertModeCore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QString remainingTime READ remainingTime NOTIFY remainingTimeChanged)

public:
    static constexpr int timeoutMs = 900000;
    static constexpr int tickMs = 1000;

    explicit ExpertModeCore(QObject *parent = nullptr);
    ~ExpertModeCore() override;

    bool active() const { return m_active; }
    // Switching on again does not extend the period.
    void setActive(bool on);
    // "mm:ss" while on, empty while off.
    QString remainingTime() const;

signals:
    void activeChanged(bool active);
    void remainingTimeChanged();

private slots:
    void onTimeoutExpired();
    void onTimeoutTickExpired();

private:
    bool m_active = false;
    QTimer m_timeoutTimer;
    QTimer m_tickTimer;
};

} // namespace Menu
