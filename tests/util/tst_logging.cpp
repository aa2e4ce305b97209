#include "support/LogCapture.h"
#include "util/Logging.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

#include <vector>

namespace {

struct Category
{
    const QLoggingCategory &(*accessor)();
    QtMsgType level;
};

std::vector<Category> allCategories()
{
#define TAVO_LIST_CATEGORY(name, text, level) { &name, level },
    return { TAVO_LOG_CATEGORIES(TAVO_LIST_CATEGORY) };
#undef TAVO_LIST_CATEGORY
}

} // namespace

class TestLogging : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLoggingCategory::setFilterRules(QString()); }

    void categoryTextsFollowTheNamingScheme()
    {
        const auto categories = allCategories();
        QCOMPARE(int(categories.size()), 95);
        QSet<QString> names;
        for (const Category &c : categories) {
            const QString name = QString::fromLatin1(c.accessor().categoryName());
            QVERIFY2(QRegularExpression(QStringLiteral("^tavo(\\.[A-Za-z0-9]+)+$")).match(name).hasMatch(),
                qPrintable(name));
            names.insert(name);
        }
        QCOMPARE(names.size(), int(categories.size()));
    }

    void defaultLevelsShowDebugOnlyForModbusSlaves()
    {
        for (const Category &c : allCategories()) {
            const QLoggingCategory &category = c.accessor();
            QVERIFY(category.isInfoEnabled());
            QVERIFY(category.isWarningEnabled());
            QVERIFY(category.isCriticalEnabled());
            QCOMPARE(category.isDebugEnabled(), c.level == QtDebugMsg);
        }
        QVERIFY(logCategoryNetModbusModbusTcpServer().isDebugEnabled());
        QVERIFY(logCategoryNetModbusModbusRtuSerialSlave().isDebugEnabled());
        QVERIFY(logCategoryNetModbusExtModbusServer().isDebugEnabled());
    }

    void debugIsWrittenOnlyWhereEnabled()
    {
        TestSupport::LogCapture capture;
        qCDebug(logCategoryDataTree) << "tree trace";
        qCDebug(logCategoryNetModbusModbusTcpServer) << "tcp trace";
        QVERIFY(!capture.contains(QStringLiteral("tree trace")));
        QVERIFY(capture.contains(QStringLiteral("tcp trace")));
        QCOMPARE(capture.messages(QtDebugMsg, QStringLiteral("tavo.net.modbus.ModbusTcpServer")).size(), 1);
    }

    void loggingRulesSwitchDebug()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.*.debug=true\n"
                                                        "tavo.net.modbus.ModbusRtuSerialSlave.debug=false"));
        for (const Category &c : allCategories()) {
            const bool isRtuSlave = &c.accessor() == &logCategoryNetModbusModbusRtuSerialSlave();
            QCOMPARE(c.accessor().isDebugEnabled(), !isRtuSlave);
        }
    }
};

QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
