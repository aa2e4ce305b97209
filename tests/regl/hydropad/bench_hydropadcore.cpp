// The pad control's cost: building it (its chart holds a script engine of its own; the control is
// built at start-up and on every activation of the pads) and one 500 ms step while the pads wet
// with split wetting. Not a test; run by hand: build/tests/bench_hydropadcore
#include "HydroPadRig.h"
#include "data/tree/DataPointError.h"

#include <QTest>

class BenchHydroPadCore : public QObject
{
    Q_OBJECT

private slots:
    void build()
    {
        HydroPadRig rig;
        rig.setWettingWeather();
        QBENCHMARK
        {
            rig.build();
            rig.core.reset();
        }
    }

    void stepWithSplitWetting()
    {
        HydroPadRig rig;
        QCOMPARE(rig.at<Data::Tree::BoolParam>(Data::Tree::Paths::hydroPadFeaturesPadSplitWetting(),
                        Data::Tree::ParamClass::PadSplitWettingOn)
                     ->setContent(true),
            Data::Tree::DataPointError::None);
        rig.startWetting();
        QBENCHMARK
        {
            rig.core->onUpdateTimerTimeout();
        }
        QVERIFY(rig.isActive("wettingAuto"));
    }
};

QTEST_GUILESS_MAIN(BenchHydroPadCore)
#include "bench_hydropadcore.moc"
