#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "util/RepeatedLog.h"

#include <QLoggingCategory>
#include <QTest>

#include <memory>
#include <vector>

namespace {

Q_LOGGING_CATEGORY(testCategory, "tavo.test.RepeatedLog", QtInfoMsg)

} // namespace

class TestRepeatedLog : public QObject
{
    Q_OBJECT

private slots:
    // Each step is "try LINE" (a try whose kind is the line), "try KIND/LINE", "end LINE",
    // "end now LINE" or "wait SECONDS"; a first step "quiet SECONDS" gives the log its quiet interval. A
    // line is a warning unless it starts with "I:" (info) or "D:" (debug, which the category does not
    // show). The lines are those the log writes.
    void linesOfACondition_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("repeated: written once")
            << QStringList { "try refused", "try refused", "try refused" } << QStringList { "refused" };
        QTest::newRow("a different failure is written as it comes") << QStringList { "try refused", "try corrupt",
            "try refused", "try corrupt" } << QStringList { "refused", "corrupt" };
        QTest::newRow("lines of one kind: the first of them") << QStringList { "try port/Unconnected",
            "try port/Connecting", "try port/Unconnected" } << QStringList { "Unconnected" };
        QTest::newRow("ended: the end is written, the next try starts afresh")
            << QStringList { "try refused", "try refused", "end I:answers again", "try refused", "try refused" }
            << QStringList { "refused", "I:answers again", "refused" };
        QTest::newRow("an end without a condition is not written")
            << QStringList { "end I:answers again", "try refused", "end I:answers again", "end I:answers again" }
            << QStringList { "refused", "I:answers again" };
        QTest::newRow("a reminder with the count after the interval, then again after the next")
            << QStringList { "try refused", "try refused", "try refused", "wait 299", "try refused", "wait 1",
                   "try refused", "try refused", "wait 300", "try refused", "try refused" }
            << QStringList { "refused", "refused (still failing: 4 tries in 5 min)",
                   "refused (still failing: 2 tries in 5 min)" };
        QTest::newRow("a new kind counts from its line, as a reminder does") << QStringList { "try refused", "wait 200",
            "try corrupt", "wait 200", "try refused", "wait 100",
            "try refused" } << QStringList { "refused", "corrupt", "refused (still failing: 2 tries in 5 min)" };
        QTest::newRow("tried at debug level: its end is not written either") << QStringList { "try D:refused",
            "try I:refused", "end I:answers again", "try refused",
            "end I:answers again" } << QStringList { "refused", "I:answers again" };
        QTest::newRow("no reminder without a repeat after the interval") << QStringList { "try refused", "wait 600",
            "end I:answers again" } << QStringList { "refused", "I:answers again" };

        const QStringList flap { "wait 2", "end I:answers again", "wait 2", "try refused" };
        QTest::newRow("quiet: a link that drops and returns is one condition, ended once it stays")
            << (QStringList { "quiet 60", "try refused" } + flap + flap
                   + QStringList { "wait 2", "end I:answers again", "wait 59", "end I:answers again", "wait 1",
                       "end I:answers again", "end I:answers again" })
            << QStringList { "refused", "I:answers again (back 2 times within 1 min of working again)" };
        QTest::newRow("quiet: the reminder counts the returns")
            << (QStringList { "quiet 60", "try refused" } + flap
                   + QStringList { "wait 300", "end I:answers again", "wait 1", "try refused", "end I:answers again",
                       "wait 60", "end I:answers again" })
            << QStringList { "refused",
                   "refused (still failing: 2 tries in 5 min, back 2 times within 1 min of working again)",
                   "I:answers again (back 2 times within 1 min of working again)" };
        QTest::newRow("quiet: a try after the quiet interval is a new condition, the old one ended first")
            << QStringList { "quiet 60", "try refused", "end I:answers again", "wait 60", "try refused" }
            << QStringList { "refused", "I:answers again", "refused" };
        QTest::newRow("quiet: ended on purpose, at once") << QStringList { "quiet 60", "try refused",
            "end now D:closed", "try refused" } << QStringList { "refused", "refused" };
        QTest::newRow("quiet: a condition tried at debug level only ends at once") << QStringList { "quiet 60",
            "try D:refused", "end I:answers again", "try refused" } << QStringList { "refused" };
        QTest::newRow("quiet: an end still held back is written when the log goes") << QStringList { "quiet 60",
            "try refused", "end I:answers again", "wait 30" } << QStringList { "refused", "I:answers again" };
    }

    void linesOfACondition()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, lines);
        const QHash<QString, QtMsgType> levels { { "D:", QtDebugMsg }, { "I:", QtInfoMsg } };
        TestSupport::ManualClock clock;
        TestSupport::LogCapture capture;
        const bool quiet = steps.value(0).startsWith(QLatin1String("quiet "));
        // Gone before the lines are compared, as its owner may go.
        auto log = std::make_unique<Util::RepeatedLog>(testCategory(),
            std::chrono::seconds(quiet ? steps.takeFirst().section(QLatin1Char(' '), 1).toInt() : 0));
        for (const QString &step : steps) {
            const bool now = step.startsWith(QLatin1String("end now "));
            const QString verb = step.section(QLatin1Char(' '), 0, 0);
            QString argument = step.section(QLatin1Char(' '), now ? 2 : 1);
            const QtMsgType type = levels.value(argument.left(2), QtWarningMsg);
            if (type != QtWarningMsg)
                argument.remove(0, 2);
            if (verb == QLatin1String("wait"))
                clock.advance(std::chrono::seconds(argument.toInt()));
            else if (now)
                log->endAtOnce(type, argument);
            else if (verb == QLatin1String("end"))
                log->end(type, argument);
            else if (argument.contains(QLatin1Char('/')))
                log->repeat(type, argument.section(QLatin1Char('/'), 0, 0), argument.section(QLatin1Char('/'), 1));
            else
                log->repeat(type, argument);
        }
        log.reset();
        QStringList written;
        for (const TestSupport::LogCapture::Message &message : capture.messages()) {
            QCOMPARE(message.category, QStringLiteral("tavo.test.RepeatedLog"));
            written << (message.type == QtInfoMsg ? QStringLiteral("I:") : QString()) + message.text;
        }
        QCOMPARE(written, lines);
    }

    // An owner that calls no more once its condition has ended (a link that then simply works)
    // still gets the end line once the quiet interval has passed; a try within it continues the
    // condition, whose next end waits the whole interval again. The log keeps its timer when it
    // moves (a vector of logs that grows).
    void endComesWithoutAFurtherCall()
    {
        TestSupport::ManualClock clock;
        TestSupport::LogCapture capture;
        std::vector<Util::RepeatedLog> logs;
        logs.emplace_back(testCategory(), std::chrono::seconds(60));
        logs.front().repeat(QtWarningMsg, QStringLiteral("refused"));
        QVERIFY(!logs.front().end(QtInfoMsg, QStringLiteral("answers again")));
        clock.advanceIdle(std::chrono::seconds(30));
        logs.front().repeat(QtWarningMsg, QStringLiteral("refused"));
        QVERIFY(!logs.front().end(QtInfoMsg, QStringLiteral("answers again")));
        for (int more = 0; more < 8; ++more)
            logs.emplace_back(testCategory(), std::chrono::seconds(60));
        clock.advanceIdle(std::chrono::seconds(59));
        QCOMPARE(capture.messages().size(), 1);
        clock.advance(std::chrono::seconds(1));
        QTRY_COMPARE(capture.messages().size(), 2);
        QCOMPARE(capture.messages().constLast().text,
            QStringLiteral("answers again (back 1 times within 1 min of working again)"));
        QVERIFY(!logs.front().isLasting());
    }

    // On steady time too, without a move of the clock to look at.
    void endComesOnSteadyTime()
    {
        TestSupport::LogCapture capture;
        Util::RepeatedLog log(testCategory(), std::chrono::seconds(1));
        log.repeat(QtWarningMsg, QStringLiteral("refused"));
        QVERIFY(!log.end(QtInfoMsg, QStringLiteral("answers again")));
        QTRY_COMPARE_WITH_TIMEOUT(capture.count(QStringLiteral("answers again")), 1, 5000);
    }

    // Whom the category's debug lines were asked for sees every try, and the end.
    void triesAreDebugLines()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.test.RepeatedLog.debug=true"));
        TestSupport::LogCapture capture;
        Util::RepeatedLog log(testCategory());
        log.repeat(QtDebugMsg, QStringLiteral("refused"));
        log.repeat(QtWarningMsg, QStringLiteral("refused"));
        log.end(QtInfoMsg, QStringLiteral("answers again"));
        QLoggingCategory::setFilterRules(QString());
        QStringList written;
        for (const TestSupport::LogCapture::Message &message : capture.messages())
            written << QString::number(message.type) + QLatin1Char(' ') + message.text;
        QCOMPARE(written,
            (QStringList { QStringLiteral("%1 refused").arg(QtDebugMsg), QStringLiteral("%1 refused").arg(QtDebugMsg),
                QStringLiteral("%1 answers again").arg(QtInfoMsg) }));
    }

    // Lines that carry a changing value are each a kind of their own: past the bound they count
    // as repeats, so that such a loop cannot fill the log either.
    void kindsAreBounded()
    {
        const QHash<QString, QtMsgType> levels { { "D:", QtDebugMsg }, { "I:", QtInfoMsg } };
        TestSupport::ManualClock clock;
        TestSupport::LogCapture capture;
        Util::RepeatedLog log(testCategory());
        for (int n = 0; n < 1000; ++n)
            log.repeat(QtWarningMsg, QStringLiteral("value %1 refused").arg(n));
        QCOMPARE(capture.messages().size(), 32);
    }
};

QTEST_GUILESS_MAIN(TestRepeatedLog)
#include "tst_repeatedlog.moc"
