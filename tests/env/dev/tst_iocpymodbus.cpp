// The I/O controller link against an independent Modbus implementation: pymodbus, run as the
// controller's RTU server on one end of a socat pseudo-terminal pair, serves known input registers
// and reports every holding-register write it receives. Skipped where socat or pymodbus (with its
// serial support) is not installed.

#include "IocChannelReader.h"
#include "data/enum/AnalogInputProfile.h"
#include "data/tree/Paths.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "env/dev/IoController.h"
#include "support/UnitTree.h"

#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

namespace {

const QString python = QStringLiteral("/usr/bin/python3");
// A helper process starts, and the link carries a region, within this time on a loaded machine; the
// waits end as soon as they are done.
constexpr int stepMs = 20000;

// Ends a helper process: a polite request first, then force.
void stop(QProcess *process)
{
    if (!process || process->state() == QProcess::NotRunning)
        return;
    process->closeWriteChannel();
    process->terminate();
    if (!process->waitForFinished(2000)) {
        process->kill();
        process->waitForFinished(1000);
    }
}

} // namespace

class TestIocPymodbus : public QObject, private IocChannelReader
{
    Q_OBJECT

    QString m_socat;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_socatProcess;
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<TestSupport::UnitTree> m_tree;
    std::unique_ptr<Env::Dev::IoController> m_controller;

    const TestSupport::UnitTree &unitTree() const override { return *m_tree; }

    QByteArray m_pendingOutput;
    QString m_serverLine;
    // The holding registers as the server last received them, by address.
    QMap<int, int> m_written;

    void readServerOutput()
    {
        m_pendingOutput += m_server->readAllStandardOutput();
        int end;
        while ((end = m_pendingOutput.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(m_pendingOutput.left(end)).trimmed();
            m_pendingOutput.remove(0, end + 1);
            const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (fields.value(0) == QLatin1String("write")) {
                const int start = fields.value(1).toInt();
                for (int i = 2; i < fields.size(); ++i)
                    m_written[start + i - 2] = fields.at(i).toInt();
            } else if (fields.value(0) == QLatin1String("ready")) {
                m_serverLine = line;
            }
        }
    }

    // The last received values of count holding registers from start, "-" where none arrived.
    QString written(int start, int count) const
    {
        QStringList values;
        for (int address = start; address < start + count; ++address)
            values << (m_written.contains(address) ? QString::number(m_written.value(address)) : QStringLiteral("-"));
        return values.join(QLatin1Char(' '));
    }

private slots:
    void initTestCase()
    {
        m_socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
        if (m_socat.isEmpty())
            QSKIP("socat is not installed");
        QProcess probe;
        probe.start(python,
            { QStringLiteral("-c"),
                QStringLiteral("import pymodbus.server.async_io, pymodbus.framer.rtu_framer, serial_asyncio") });
        if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
            const QByteArray reason = probe.readAllStandardError().trimmed();
            probe.kill();
            probe.waitForFinished(1000);
            QSKIP(qPrintable(QStringLiteral("%1 cannot run a pymodbus serial server: %2")
                                 .arg(python, QString::fromLocal8Bit(reason.split('\n').last()))));
        }
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_tree = std::make_unique<TestSupport::UnitTree>();
        QVERIFY(m_tree->isValid());
        m_pendingOutput.clear();
        m_serverLine.clear();
        m_written.clear();
    }

    void cleanup()
    {
        // The master lets go of its end before the line disappears under it.
        m_controller.reset();
        stop(m_server.get());
        if (m_server && QTest::currentTestFailed())
            qWarning().noquote() << "pymodbus server:" << m_server->readAllStandardError();
        m_server.reset();
        stop(m_socatProcess.get());
        m_socatProcess.reset();
        m_tree.reset();
        m_dir.reset();
    }

    // Known input registers decode to the channel values, and the output regions the controller
    // writes arrive as their register encoding says.
    void registerEncoding()
    {
        const QString controllerEnd = m_dir->filePath(QStringLiteral("ioc"));
        const QString serverEnd = m_dir->filePath(QStringLiteral("pymodbus"));
        m_socatProcess = std::make_unique<QProcess>();
        m_socatProcess->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_socatProcess->start(m_socat,
            { QStringLiteral("pty,raw,echo=0,link=") + controllerEnd,
                QStringLiteral("pty,raw,echo=0,link=") + serverEnd });
        QVERIFY2(m_socatProcess->waitForStarted(stepMs), qPrintable(m_socatProcess->errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(controllerEnd) && QFileInfo::exists(serverEnd), stepMs);

        m_server = std::make_unique<QProcess>();
        connect(m_server.get(), &QProcess::readyReadStandardOutput, this, &TestIocPymodbus::readServerOutput);
        m_server->start(python,
            { QStringLiteral(TAVO_PYMODBUS_IOC_SCRIPT), serverEnd,
                QStringLiteral("1=0x0013"), // digital inputs 0, 1 and 4
                QStringLiteral("82=0x40A0"), QStringLiteral("83=0x0000"), // 5.0 V
                QStringLiteral("16=0x0001"), QStringLiteral("17=0x0002"), // 65538
                QStringLiteral("48=0x4020"), QStringLiteral("49=0x0000") }); // 2.5 Hz
        QVERIFY2(m_server->waitForStarted(stepMs), qPrintable(m_server->errorString()));
        QTRY_VERIFY2_WITH_TIMEOUT(!m_serverLine.isEmpty() || m_server->state() == QProcess::NotRunning,
            "no answer from the pymodbus server", stepMs);
        QVERIFY2(!m_serverLine.isEmpty(), m_server->readAllStandardError().constData());
        // Where the kernel refuses parity on a pseudo-terminal the server runs 8N1; the bytes are
        // the same, since a pseudo-terminal carries no parity bit.
        qInfo().noquote() << "pymodbus server" << m_serverLine;

        // Input 0 in use for 0-10 V; digital outputs 0 and 3 on.
        QCOMPARE(analogInputNode(0)
                     ->dataPoint<Data::Tree::EnumParam>(ParamClass::AnalogInputProfile)
                     ->setContent(Data::Enum::AnalogInputProfile::Voltage_0_10V),
            Data::Tree::DataPointError::None);
        QVERIFY(TestSupport::UnitTree::selectInput(m_tree->node(Paths::envSensorsPressSensor(0)), analogInputNode(0)));
        for (int k : { 0, 3 })
            m_tree->node(Paths::envDevicesIocDigitalOutput(k))
                ->dataPoint<Data::Tree::BoolParam>(ParamClass::SignalInvert)
                ->setContent(true);

        m_controller = std::make_unique<Env::Dev::IoController>(m_tree->node(Paths::envDevicesIoc()),
            m_tree->eventManager(), nullptr, controllerEnd);
        QTimer tick;
        connect(&tick, &QTimer::timeout, m_controller.get(), &Env::Dev::IoController::update);
        tick.start(100);

        QTRY_COMPARE_WITH_TIMEOUT(digitalStates(), QStringLiteral("11001"), stepMs);
        QTRY_COMPARE_WITH_TIMEOUT(analogPoint(0, ParamClass::AnalogInputVoltage), QVariant(5.0), stepMs);
        QCOMPARE(analogPoint(0, ParamClass::AnalogSignalValue), QVariant(0.5));
        QTRY_COMPARE_WITH_TIMEOUT(counter(0), QVariant(qint64(65538)), stepMs);
        QTRY_COMPARE_WITH_TIMEOUT(frequency(0), QVariant(2.5), stepMs);

        QTRY_COMPARE_WITH_TIMEOUT(written(32, 10),
            QStringLiteral("5000 15000 5000 15000 5000 15000 5000 15000 5000 15000"), stepMs);
        QTRY_COMPARE_WITH_TIMEOUT(written(64, 5), QStringLiteral("120 120 120 120 120"), stepMs); // 0x78
        QTRY_COMPARE_WITH_TIMEOUT(written(0, 3), QStringLiteral("0 9 0"), stepMs); // outputs 0 and 3
        QVERIFY(!m_controller->isLinkLost());
    }
};

QTEST_GUILESS_MAIN(TestIocPymodbus)

#include "tst_iocpymodbus.moc"
