#include "app/QmlScene.h"
#include "app/TavoServer.h"
#include "app/TerminationSignals.h"
#include "data/DataFolderLock.h"
#include "data/DataStore.h"
#include "data/SettingsReplacement.h"
#include "util/LogWriter.h"
#include "util/ModbusTrafficFilter.h"
#include "util/StartPhase.h"
#include "util/SystemdWatchdog.h"

#include <QGuiApplication>

#include <optional>

namespace {

// Before any static object of the program is built, and so before main: a stop that comes while the
// program loads meets the handler, never the signals' default effect.
__attribute__((constructor)) void installTerminationSignalsFirst()
{
    TerminationSignals::install();
}

bool isRestartCode(int code)
{
    return code >= TavoServer::Reload && code <= TavoServer::ReloadSpool;
}

// One pass: application, engine and server are built anew and destroyed before the files are touched.
// Empty when the pass could not start; systemd has then been told nothing.
std::optional<int> runPass(int &argc, char **argv, Data::DataFolderLock &folderLock)
{
    Util::StartPhase::begin();
    Data::DataStore::copyMissingDatabases();
    if (folderLock.lockDatabases(Data::DataStore::workingDatabaseFiles()) == Data::DataFolderLock::State::HeldByAnother)
        return std::nullopt;
    Util::StartPhase::mark("databases copied");

    QGuiApplication application(argc, argv);
    Util::StartPhase::mark("application");
    QmlScene scene;
    if (!scene.start())
        return std::nullopt;
    // A stop asked for during the start ends the pass at the first turn of its event loop.
    const TerminationSignals terminationSignals;

    // The new settings are in place: the endpoints of this pass take writes again.
    Data::SettingsReplacement::finish();
    Util::SystemdWatchdog::notifyReady();
    return application.exec();
}

} // namespace

int main(int argc, char **argv)
{
    // Lines go to their stream from a thread of their own: a reader that stalls holds no part of
    // the controller.
    Util::LogWriter::installForProcess();
    Util::installModbusTrafficFilter();
    // Held until the process ends, across every pass.
    Data::DataFolderLock folderLock(Data::DataStore::Folders::configured().data);
    if (folderLock.state() == Data::DataFolderLock::State::HeldByAnother)
        return 1;
    Data::DataStore::setDatabaseLock(&folderLock);

    QmlScene::prepareProcess();

    for (;;) {
        const std::optional<int> result = runPass(argc, argv, folderLock);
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
