/*
 * Checks the application's logging categories as a whole: their names, their default levels and
 * their response to filter rules. The tests walk a list of accessor functions built from the same
 * macro that lists the categories, so a new category is covered without being named here. Filter
 * rules are shared by the whole process, which is why they are cleared after each test.
 */
#include "support/LogCapture.h"
#include "util/Logging.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

#include <vector>

namespace {

using Accessor = const QLoggingCategory &(*)();

std::vector<Accessor> allCategories()
{
// The list macro calls this once per category; it drops the text and keeps the accessor's address,
// with a comma to separate the elements.
#define TAVO_LIST_CATEGORY(name, text) &name,
    return { TAVO_LOG_CATEGORIES(TAVO_LIST_CATEGORY) };
#undef TAVO_LIST_CATEGORY
}

} // namespace

class TestLogging : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after every test slot, even a failed one, so debug rules cannot leak into
    // the check of the defaults.
    void cleanup() { QLoggingCategory::setFilterRules(QString()); }

    void categoryTextsFollowTheNamingScheme()
    {
        const auto categories = allCategories();
        // Adding or removing a category means changing this number too.
        QCOMPARE(int(categories.size()), 96);
        QSet<QString> names;
        for (const Accessor accessor : categories) {
            const QString name = QString::fromLatin1(accessor().categoryName());
            // At least one part must follow "tavo", each made of letters and digits only:
            // "tavo.net.modbus.ModbusRtuSerialSlave" matches, "tavo" alone does not.
            QVERIFY2(QRegularExpression(QStringLiteral("^tavo(\\.[A-Za-z0-9]+)+$")).match(name).hasMatch(),
                qPrintable(name));
            names.insert(name);
        }
        // A set keeps one copy of each name, so two categories sharing a text make it smaller than
        // the list.
        QCOMPARE(names.size(), int(categories.size()));
    }

    // Without a logging rule no category writes its debug traces, the Modbus slaves' per-request
    // traces among them.
    void defaultLevelIsInfoEverywhere()
    {
        for (const Accessor accessor : allCategories()) {
            const QLoggingCategory &category = accessor();
            QVERIFY2(!category.isDebugEnabled(), category.categoryName());
            QVERIFY(category.isInfoEnabled());
            QVERIFY(category.isWarningEnabled());
            QVERIFY(category.isCriticalEnabled());
        }
        TestSupport::LogCapture capture;
        qCDebug(logCategoryNetModbusModbusRtuSerialSlave) << "rtu trace";
        qCInfo(logCategoryNetModbusModbusRtuSerialSlave) << "rtu info";
        QVERIFY(!capture.contains(QStringLiteral("rtu trace")));
        QVERIFY(capture.contains(QStringLiteral("rtu info")));
    }

    void loggingRulesSwitchDebug()
    {
        // When several rules match, the last one wins, so the exception has to follow the
        // wildcard.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.*.debug=true\n"
                                                        "tavo.net.modbus.ModbusRtuSerialSlave.debug=false"));
        for (const Accessor accessor : allCategories()) {
            const bool isRtuSlave = accessor == &logCategoryNetModbusModbusRtuSerialSlave;
            QCOMPARE(accessor().isDebugEnabled(), !isRtuSlave);
        }
    }
};

QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
