#include "support/LogCapture.h"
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
    // A burst of the library's warnings about malformed frames gives one line; once the interval
    // has passed, the next warning comes with the number suppressed. Other categories pass.
    void libraryWarningsAreSummarised()
    {
        LogCapture log;
        Util::installModbusTrafficFilter(std::chrono::milliseconds(300));
        const QLoggingCategory modbus("qt.modbus");
        for (int i = 0; i < 1000; ++i)
            qCWarning(modbus) << "(RTU server) Discarding request with wrong CRC, received:" << i;
        const QLoggingCategory own("tavo.net.modbus.ModbusRtuSerialSlave");
        for (int i = 0; i < 3; ++i)
            qCWarning(own) << "Write Data Timeout Error";
        QCOMPARE(log.count(QStringLiteral("Discarding request with wrong CRC")), 1);
        QCOMPARE(log.count(QStringLiteral("Write Data Timeout Error")), 3);

        const auto warnAgain = [&] {
            qCWarning(modbus) << "(RTU server) ADU does not match expected size, ignoring";
            return log.contains(QStringLiteral("further warnings about Modbus traffic were suppressed"));
        };
        QTRY_VERIFY_WITH_TIMEOUT(warnAgain(), 10000);
        QCOMPARE(log.count(QStringLiteral("ADU does not match expected size")), 1);
        const auto library = log.messages(QtWarningMsg, QStringLiteral("qt.modbus"));
        QCOMPARE(library.size(), 3);
        QVERIFY2(library.at(1).text.section(QLatin1Char(' '), 0, 0).toInt() >= 999, qPrintable(library.at(1).text));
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
