// Costs of saving and loading a parameter set of a plant-sized tree; both block the event loop.
// Run by hand: cmake --build build --target bench_paramsets && build/tests/bench_paramsets
#include "data/DataStore.h"
#include "data/SqliteConnection.h"
#include "data/enum/DeviceType.h"
#include "data/enum/SystemVariant.h"
#include "data/tree/node/Node.h"
#include "data/tree/node/TreeBuildTransaction.h"
#include "data/tree/point/RegisterConverters.h"
#include "support/DataStoreCopy.h"
#include "support/EepromFiles.h"
#include "support/PlantTree.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

using namespace Data::Tree;

// Qt Test runs initTestCase() first and skips saveAndLoad() when it fails, so the timed slot can
// rely on the folders and the tree that the set-up leaves below m_dir.
class BenchParamSets : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Filled by initTestCase() and read by saveAndLoad(); every path but the defaults lies below
    // m_dir and goes with it.
    Data::DataStore::Folders m_folders;

private slots:
    void initTestCase()
    {
        registerConverters();
        // Debug and info lines of the categories below "tavo." would add their output to the
        // measured times. The result line at the end goes through qInfo() in the default category
        // and still prints.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.*.debug=false\ntavo.*.info=false"));
        const QDir base(m_dir.path());
        for (const char *folder : { "data", "spool", "media" })
            QVERIFY(base.mkpath(QLatin1String(folder)));
        m_folders = { m_dir.filePath(QStringLiteral("data")), QStringLiteral(TAVO_DEFAULT_DIR),
            m_dir.filePath(QStringLiteral("spool")), m_dir.filePath(QStringLiteral("param-set")),
            m_dir.filePath(QStringLiteral("media")), m_dir.filePath(QStringLiteral("usb")),
            m_dir.filePath(QStringLiteral("board-eeprom")), m_dir.filePath(QStringLiteral("module-eeprom")) };
        // A unit that offers motor management, so that every reader and both value checks run.
        QVERIFY(TestSupport::EepromFiles::write(m_folders.boardEeprom,
            TestSupport::EepromFiles::board(Data::Enum::DeviceType::TavoEc, Data::Enum::SystemVariant::PellXx1)));
        TestSupport::copyMissingDatabases(m_folders);
        Data::SqliteConnection connection(QDir(m_folders.data).filePath(QStringLiteral("node-param.sqlite3")));
        const auto root = Node::createRoot(connection);
        QVERIFY(root);
        TreeBuildTransaction build(connection);
        TestSupport::PlantTree::build(*root);
        QVERIFY(build.commit());
    }

    void saveAndLoad()
    {
        // Opened before the timer starts, so the time to open the databases and read the tree is
        // not part of the save.
        Data::DataStore store(m_folders);
        QElapsedTimer timer;
        timer.start();
        const QVariant url = store.saveParamSet(store.paramSetFolder(), Data::Enum::ParamSetPurpose::User);
        // restart() returns the time so far and starts the next measurement, so each figure covers
        // one call and the check of the result before it.
        const qint64 save = timer.restart();
        QVERIFY(url.userType() != QMetaType::Nullptr);
        QVERIFY(store.loadParamSet(url.toUrl()));
        const qint64 load = timer.restart();
        const bool compatible = store.isParamSetCompatible(url.toUrl());
        const qint64 test = timer.elapsed();
        QVERIFY(compatible);
        qInfo() << "set file:" << QFileInfo(url.toUrl().toLocalFile()).size() << "bytes; saveParamSet" << save
                << "ms, loadParamSet" << load << "ms, isParamSetCompatible" << test << "ms";
    }
};

QTEST_GUILESS_MAIN(BenchParamSets)
#include "bench_paramsets.moc"
