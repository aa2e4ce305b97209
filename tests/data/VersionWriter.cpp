// The child process of the abrupt-end tests. A data store on the folder laid out by
// TestSupport::copyDefaultDatabases stores the writes one version each: write n sets the root's
// temperature set point to n hundredths, and n is printed once its version is committed. Every
// hundredth write also records an event. With "spool", a parameter set saved after the writes is
// then loaded into the spool, as before a restart. Finally it prints "done" and waits to be killed.
//   tavo_versionwriter <folder> <writes> [spool]
#include "data/DataStore.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/point/RegisterConverters.h"
#include "support/DataStoreCopy.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>

namespace {

bool buildSpool(Data::DataStore &store)
{
    const QVariant saved = store.saveParamSet(store.paramSetFolder(), Data::Enum::ParamSetPurpose::Backup);
    return saved.canConvert<QUrl>() && store.loadParamSet(saved.toUrl());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 3)
        return 2;
    QLoggingCategory::setFilterRules(QStringLiteral("tavo.*.info=false\ntavo.*.debug=false"));
    Data::Tree::registerConverters();
    Data::DataStore store(TestSupport::dataStoreFolders(QString::fromLocal8Bit(argv[1])));
    const auto setPoint = store.rootNode()->dataPoint<Data::Tree::Float64Param>(Data::Tree::ParamClass::TempSp);
    const int writes = std::atoi(argv[2]);
    for (int n = 1; n <= writes; ++n) {
        if (setPoint->setContent(n / 100.0) != Data::Tree::DataPointError::None)
            return 1;
        std::printf("%d\n", n);
        std::fflush(stdout);
        if (n % 100 == 0)
            store.eventManager()->triggerEvent(Data::Evt::EventClass::ParamSetLoaded);
    }
    if (argc > 3 && !buildSpool(store))
        return 1;
    std::printf("done\n");
    std::fflush(stdout);
    // Blocks until the test kills the process, or ends when the test went first.
    std::getchar();
    return 0;
}
