#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "util/ModbusTrafficFilter.h"

#include <QLoggingCategory>
#include <QTest>

using TestSupport::LogCapture;

// The filter is installed once per process, around the handler in place then: here the capture,
// so that the capture sees what passes the filter.
class TestModbusTrafficFilter : public QObject
{
    Q_OBJECT

private slots:
    // A burst of the library's warnings about malformed frames gives one line per kind of fault;
    // a reminder five minutes on carries the count with its own kind, and once none came for the
    // quiet interval one line ends them: the next warning is new and carries no count. Other
    // categories pass.
    void libraryWarningsAreSummarised()
    {
        TestSupport::ManualClock clock;
        LogCapture log;
        Util::installModbusTrafficFilter(std::chrono::milliseconds(300));
        const QLoggingCategory modbus("qt.modbus");
        for (int i = 0; i < 1000; ++i)
            qCWarning(modbus) << "(RTU client) Discarding response with wrong CRC, received:" << i;
        qCWarning(modbus) << "(RTU client) Discarding pdu from wrong server address:" << 7;
        for (int i = 0; i < 10; ++i)
            qCWarning(modbus) << "(RTU client) Discarding response with wrong CRC, received:" << i;
        const QLoggingCategory own("tavo.net.modbus.ModbusRtuSerialSlave");
        for (int i = 0; i < 3; ++i)
            qCWarning(own) << "Write Data Timeout Error";
        clock.advance(std::chrono::minutes(5));
        qCWarning(modbus) << "(RTU client) Discarding response with wrong CRC, received:" << 1;
        QCOMPARE(log.count(QStringLiteral("Write Data Timeout Error")), 3);

        QTRY_VERIFY(log.contains(QStringLiteral("No more warnings about Modbus traffic")));
        qCWarning(modbus) << "(RTU client) Discarding pdu from wrong server address:" << 9;
        QStringList library;
        for (const LogCapture::Message &message : log.messages()) {
            if (message.category == QLatin1String("qt.modbus"))
                library << message.text;
        }
        QCOMPARE(library,
            (QStringList { "(RTU client) Discarding response with wrong CRC, received: 0",
                "(RTU client) Discarding pdu from wrong server address: 7",
                "(RTU client) Discarding response with wrong CRC, received: 1 (still failing: 11 tries in 5 min)",
                "No more warnings about Modbus traffic for a while",
                "(RTU client) Discarding pdu from wrong server address: 9" }));
    }

    void libraryDebugStaysOff()
    {
        Util::installModbusTrafficFilter();
        QLoggingCategory::setFilterRules(QStringLiteral("qt.modbus.debug=true\nqt.modbus.lowlevel.debug=true"));
        QVERIFY(!QLoggingCategory("qt.modbus").isDebugEnabled());
        QVERIFY(!QLoggingCategory("qt.modbus.lowlevel").isDebugEnabled());
        QLoggingCategory::setFilterRules(QString());
    }
};

QTEST_GUILESS_MAIN(TestModbusTrafficFilter)
#include "tst_modbustrafficfilter.moc"
