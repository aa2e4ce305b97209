#pragma once

#include "data/DataStore.h"
#include "data/tree/Int64Param.h"
#include "data/tree/PurePath.h"
#include "env/dev/Clock.h"
#include "env/dev/IoController.h"
#include "env/dev/OperatorPanel.h"
#include "net/canbus/CanBusManager.h"
#include "util/SystemdWatchdog.h"

#include <QObject>
#include <QTimer>

class QQmlApplicationEngine;

// Root object of one pass of the restart loop: owns every long-lived component of the unit,
// drives the cyclic work with a 100 ms tick, and is published to the user interface as "TavoServer".
class TavoServer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Data::DataStore *dataStore READ dataStore CONSTANT)
    Q_PROPERTY(int coilCount READ coilCount NOTIFY coilCountChanged)
    Q_PROPERTY(Env::Dev::Clock *clock READ clock CONSTANT)
    Q_PROPERTY(Env::Dev::OperatorPanel *operatorPanel READ operatorPanel CONSTANT)

public:
    // Exit codes of the event loop that ask the process entry for another pass.
    enum ExitCode { Reload = 100, ReloadCommissioning = 101, ReloadSpool = 102 };
    Q_ENUM(ExitCode)

    explicit TavoServer(QQmlApplicationEngine *engine, QObject *parent = nullptr);
    ~TavoServer() override;

    Data::DataStore *dataStore() { return &m_dataStore; }
    int coilCount() const;
    Env::Dev::Clock *clock() { return &m_clock; }
    Env::Dev::OperatorPanel *operatorPanel() { return &m_operatorPanel; }

    Q_INVOKABLE void reload();
    Q_INVOKABLE void reloadCommissioning();
    Q_INVOKABLE void reloadSpool();

signals:
    void coilCountChanged(int newCount);

private slots:
    void update();

private:
    void restart(ExitCode code);
    // The node at a catalogue path, created when missing.
    std::shared_ptr<Data::Tree::Node> nodeAt(const Data::Tree::PurePath &path) const;

    // Components in the order they are built; destroyed in reverse.
    QTimer m_updateTimer;
    Data::DataStore m_dataStore;
    Env::Dev::IoController m_ioController;
    Env::Dev::OperatorPanel m_operatorPanel;
    std::shared_ptr<Data::Tree::Int64Param> m_coilCount;
    Env::Dev::Clock m_clock;
    Net::Canbus::CanBusManager m_canBusManager;
    Util::SystemdWatchdog m_systemdWatchdog;
};
