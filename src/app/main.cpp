#include "app/QmlRegistration.h"
#include "app/TavoServer.h"
#include "app/TerminationSignals.h"
#include "data/DataFolderLock.h"
#include "data/DataStore.h"
#include "data/tree/RegisterConverters.h"
#include "util/Logging.h"
#include "util/ModbusTrafficFilter.h"
#include "util/SystemdWatchdog.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

bool isRestartCode(int code)
{
    return code >= TavoServer::Reload && code <= TavoServer::ReloadSpool;
}

// One pass: application, engine and server are built anew and destroyed before the files are touched.
// Empty when the pass could not start; systemd has then been told nothing.
std::optional<int> runPass(int &argc, char **argv)
{
    Data::DataStore::copyMissingDatabases();

    QGuiApplication application(argc, argv);
    const TerminationSignals terminationSignals;
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qml/modules"));

    std::unique_ptr<TavoServer> server;
    try {
        server = std::make_unique<TavoServer>(&engine);
    } catch (const std::exception &e) {
        // Not even the delivery defaults could be opened: nothing to run the unit on.
        qCCritical(logCategoryServer) << "The controller cannot start:" << e.what();
        return std::nullopt;
    }
    engine.rootContext()->setContextProperty(QStringLiteral("TavoServer"), server.get());
    engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    if (engine.rootObjects().isEmpty()) {
        server.reset();
        return std::nullopt;
    }

    Util::SystemdWatchdog::notifyReady();
    const int code = application.exec();
    server.reset();
    return code;
}

} // namespace

int main(int argc, char **argv)
{
    Util::installModbusTrafficFilter();
    TerminationSignals::install();
    // Held until the process ends, across every pass.
    const Data::DataFolderLock folderLock(Data::DataStore::Folders::configured().data);
    if (folderLock.state() == Data::DataFolderLock::State::HeldByAnother)
        return 1;

    registerQmlTypes();
    Data::Tree::registerConverters();
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);

    for (;;) {
        const std::optional<int> result = runPass(argc, argv);
        if (!result)
            return 1;
        // A termination signal ends the process even when the pass asked for a restart; the
        // files are still prepared as asked, for the next start.
        const int code = TerminationSignals::received() ? 0 : *result;
        if (isRestartCode(code))
            Util::SystemdWatchdog::notifyReloading();
        else
            Util::SystemdWatchdog::notifyStopping();
        if (*result == TavoServer::ReloadCommissioning)
            Data::DataStore::removeNodeParamDatabase();
        else if (*result == TavoServer::ReloadSpool)
            Data::DataStore::replaceNodeParamDatabaseBySpool();
        if (!isRestartCode(code))
            return code;
    }
}
