#include "app/TavoServer.h"

#include "data/tree/Node.h"
#include "data/tree/Paths.h"
#include "util/Logging.h"

#include <QCoreApplication>

TavoServer::TavoServer(QQmlApplicationEngine *engine, QObject *parent)
    : QObject(parent)
    , m_ioController(nodeAt(Data::Tree::Paths::envDevicesIoc()), m_dataStore.eventManager())
    , m_operatorPanel(engine)
    , m_coilCount(nodeAt(Data::Tree::Paths::heatExchangerCoils())
                      ->dataPoint<Data::Tree::Int64Param>(Data::Tree::ParamClass::CoilCount))
    , m_clock(nodeAt(Data::Tree::Paths::system()))
    , m_canBusManager(nodeAt(Data::Tree::Paths::communication()))
{
    connect(&m_updateTimer, &QTimer::timeout, this, &TavoServer::update);
    m_updateTimer.start(100);
    // Keys and rotary encoder reach the user interface as key events; a lost link releases held keys.
    connect(m_ioController.opPanel(), &Env::Dev::IocOpPanel::keyboard_inc_encoder_modified, &m_operatorPanel,
            &Env::Dev::OperatorPanel::on_panel_input_changed);
    connect(m_ioController.opPanel(), &Env::Dev::IocOpPanel::panelInputInvalidated, &m_operatorPanel,
            &Env::Dev::OperatorPanel::onPanelInputInvalidated);
    if (m_coilCount) {
        connect(m_coilCount.get(), &Data::Tree::Int64Param::contentChanged, this,
                [this](const Data::Tree::Int64Param::ContentType &newContent) {
                    if (newContent)
                        emit coilCountChanged(int(*newContent));
                });
    }
    qCInfo(logCategoryServer) << "start finished";
}

TavoServer::~TavoServer() = default;

std::shared_ptr<Data::Tree::Node> TavoServer::nodeAt(const Data::Tree::PurePath &path) const
{
    return m_dataStore.rootNode()->getNode(path);
}

int TavoServer::coilCount() const
{
    const auto content = m_coilCount ? m_coilCount->content() : std::nullopt;
    return content ? int(*content) : 0;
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

// The cyclic step of the components that have one; everything else runs on signals and own timers.
void TavoServer::update()
{
    m_ioController.update();
}

void TavoServer::restart(ExitCode code)
{
    m_systemdWatchdog.notifySporadic();
    QCoreApplication::exit(code);
}
