#include "app/TavoServer.h"

#include "util/Logging.h"

#include <QCoreApplication>

TavoServer::TavoServer(QQmlApplicationEngine *engine, QObject *parent)
    : QObject(parent)
{
    Q_UNUSED(engine)
    connect(&m_updateTimer, &QTimer::timeout, this, &TavoServer::update);
    m_updateTimer.start(100);
    qCInfo(logCategoryServer) << "start finished";
}

TavoServer::~TavoServer() = default;

int TavoServer::coilCount() const
{
    return 0;
}

void TavoServer::reload()
{
    restart(Reload);
}

void TavoServer::reloadCommissioning()
{
    restart(ReloadCommissioning);
}

void TavoServer::reloadSpool()
{
    restart(ReloadSpool);
}

void TavoServer::update()
{
}

void TavoServer::restart(ExitCode code)
{
    m_systemdWatchdog.notifySporadic();
    QCoreApplication::exit(code);
}
