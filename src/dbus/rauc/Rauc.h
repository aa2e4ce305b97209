#pragma once

#include "dbus/rauc/RaucSlotStatus.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>

class QDBusPendingCallWatcher;

#include <memory>

namespace DBus::Rauc {

class DePengutronixRaucInstallerInterface;
class OrgFreedesktopDBusPropertiesInterface;

// Client of the RAUC update service: follows its operation and progress, forwards its completion
// and names the booted slot from the slot status asked once at construction. Nobody waits for that
// answer: the boot name is empty until it came.
class Rauc : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Operation operation READ operation NOTIFY operationChanged)
    Q_PROPERTY(int progressPercentage READ progressPercentage NOTIFY progressPercentageChanged)
    Q_PROPERTY(QString progressMessage READ progressMessage NOTIFY progressMessageChanged)
    Q_PROPERTY(QString currentBootname READ currentBootname NOTIFY currentBootnameChanged)
    // False once the bus said at the start that no update service is there.
    Q_PROPERTY(bool serviceFound READ serviceFound NOTIFY currentBootnameChanged)

public:
    enum Operation { Idle = 0, Installing = 1, Unknown = 2 };
    Q_ENUM(Operation)

    static const QString dbus_service;
    static const QString dbus_object_path;
    // The longest wait for the slot status, after which its error is logged.
    static constexpr int defaultSlotStatusTimeoutMs = 2000;

    explicit Rauc(int slotStatusTimeoutMs = defaultSlotStatusTimeoutMs);
    ~Rauc() override;

    Operation operation() const { return m_operation; }
    int progressPercentage() const { return m_progressPercentage; }
    QString progressMessage() const { return m_progressMessage; }
    QString currentBootname() const;
    bool serviceFound() const { return m_serviceFound; }

    Q_INVOKABLE bool installationSuccessful(int result) const;

signals:
    void completed(int result);
    // Once, when the slot status came or could not be read.
    void currentBootnameChanged();
    void operationChanged(DBus::Rauc::Rauc::Operation newOperation);
    void progressPercentageChanged();
    void progressMessageChanged();

public slots:
    void filterPropertiesChanged(const QString &interface_name, const QVariantMap &changed_properties,
        const QStringList &invalidated_properties);

private:
    void askSlotStatus(int timeoutMs);
    void setOperation(Operation operation);
    void setProgressPercentage(int percentage);
    void setProgressMessage(const QString &message);
    static Operation operationFromString(const QString &text);
    void onSlotStatusAnswered(QDBusPendingCallWatcher *watcher);

    std::unique_ptr<OrgFreedesktopDBusPropertiesInterface> m_properties;
    std::unique_ptr<DePengutronixRaucInstallerInterface> m_installer;
    Operation m_operation = Idle;
    int m_progressPercentage = 0;
    QString m_progressMessage;
    RaucSlotStatusArray m_slotStatus;
    bool m_serviceFound = true;
};

} // namespace DBus::Rauc
