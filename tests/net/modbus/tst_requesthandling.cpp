// What a master's request causes and must wait for its answer: an action kept until the request
// has been answered runs once, before the next request, and is gone with its owner.
#include "net/modbus/RequestHandling.h"

#include <QTest>

using Net::Modbus::RequestHandling;

class TestRequestHandling : public QObject
{
    Q_OBJECT

private slots:
    // Outside a request the caller acts itself; inside one the action runs once, when the
    // outermost request has been answered, still counted as handling it.
    void actionRunsOnceAfterTheAnswer()
    {
        int runs = 0;
        bool activeWhenRun = false;
        const auto action = [&] {
            ++runs;
            activeWhenRun = RequestHandling::isActive();
        };
        QVERIFY(!RequestHandling::afterAnswer(this, action));
        {
            const RequestHandling request;
            QVERIFY(RequestHandling::afterAnswer(this, action));
            {
                const RequestHandling nested;
                QVERIFY(RequestHandling::afterAnswer(this, action));
            }
            QCOMPARE(runs, 0);
        }
        QCOMPARE(runs, 1);
        QVERIFY(activeWhenRun);
        QVERIFY(!RequestHandling::isActive());
    }

    // An action kept by another one's run still runs before the next request; one whose owner has
    // gone does not.
    void actionsKeptMeanwhileRunAndWithdrawnOnesDoNot()
    {
        const int first = 0, second = 0, withdrawn = 0;
        QStringList runs;
        {
            const RequestHandling request;
            RequestHandling::afterAnswer(&first, [&] {
                runs << QStringLiteral("first");
                RequestHandling::afterAnswer(&second, [&] { runs << QStringLiteral("second"); });
            });
            RequestHandling::afterAnswer(&withdrawn, [&] { runs << QStringLiteral("withdrawn"); });
            RequestHandling::withdraw(&withdrawn);
        }
        QCOMPARE(runs, (QStringList { QStringLiteral("first"), QStringLiteral("second") }));
    }
};

QTEST_GUILESS_MAIN(TestRequestHandling)
#include "tst_requesthandling.moc"
