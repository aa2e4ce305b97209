/*
 * Drives EcFanRemainingLifetime through the data tree: a test writes the hours of a fan's eight
 * bands and its operating hours, then reads back the remaining hours and percent. Each test first
 * builds its own HealthRig with rig() and then calls make(), which takes the fan's node from that
 * rig. The object under test is held in a local variable for the whole test, since it is never
 * called directly and has to be alive when an input changes. Fan numbers count from 0, bands from
 * 1.
 */
#include "HealthRig.h"
#include "data/health/EcFanRemainingLifetime.h"
#include "data/tree/Paths.h"

#include <QTest>

#include <cmath>
#include <memory>

using Data::Health::EcFanRemainingLifetime;
using Data::Tree::Float64ProcessData;
using Data::Tree::Int64ProcessData;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

using BandHours = QList<qint64>;

class TestEcFanRemainingLifetime : public QObject
{
    Q_OBJECT

    std::unique_ptr<HealthRig> m_rig;

    // The rig goes into the member instead of being returned, because QVERIFY leaves its function
    // with a plain return and so needs one that returns void.
    void rig(const QString &schemaScript = {})
    {
        m_rig = std::make_unique<HealthRig>(schemaScript);
        QVERIFY(m_rig->isValid());
    }
    std::unique_ptr<EcFanRemainingLifetime> make(int fan) const
    {
        return std::make_unique<EcFanRemainingLifetime>(
            m_rig->node()->getNode(Paths::motorManagementFeaturesPredictiveMaintenanceForFan(fan)));
    }
    Int64ProcessData::ContentType remainingHours(int fan) const
    {
        return m_rig->tree()
            .point<Int64ProcessData>(Paths::motorManagementFeaturesPredictiveMaintenanceForFan(fan),
                ParamClass::EcFanRemainingLifetimeHour)
            ->content();
    }
    Float64ProcessData::ContentType remainingPercent(int fan) const
    {
        return m_rig->tree()
            .point<Float64ProcessData>(Paths::motorManagementFeaturesPredictiveMaintenanceForFan(fan),
                ParamClass::EcFanRemainingLifetimePercent)
            ->content();
    }

private slots:
    // The hours of the eight bands (lowest first) and the fan's own operating hours.
    void estimate_data()
    {
        QTest::addColumn<BandHours>("bands");
        QTest::addColumn<qint64>("operatingHours");
        QTest::addColumn<qint64>("hours");
        QTest::addColumn<double>("percent");
        // 0 for an exact comparison.
        QTest::addColumn<double>("tolerance");
        // Without band hours the expected values start from a total of 40000 h: 40000 - 1000 =
        // 39000.
        const BandHours none { 0, 0, 0, 0, 0, 0, 0, 0 };
        // 39000 / 40000 in single precision, then × 100 in double.
        QTest::newRow("no hours, 1000 h run") << none << qint64(1000) << qint64(39000) << 97.50000238418579 << 0.0;
        // More hours run than the 40000 h total: the result stops at 0 and does not become -10000.
        QTest::newRow("no hours, 50000 h run") << none << qint64(50000) << qint64(0) << 0.0 << 0.0;
        // Hours in the lowest band alone give a total of 75000 h: 75000 - 3000 = 72000, and 72000
        // / 75000 = 96 %.
        QTest::newRow("3000 h lowest, 3000 h run")
            << BandHours { 3000, 0, 0, 0, 0, 0, 0, 0 } << qint64(3000) << qint64(72000) << 96.0 << 1e-5;
        QTest::newRow("5000 h highest, 5000 h run")
            << BandHours { 0, 0, 0, 0, 0, 0, 0, 5000 } << qint64(5000) << qint64(35000) << 87.5 << 1e-5;
        // Equal hours in both end bands give the mean of 75000 and 40000, 57500 h: less 2000 h run
        // leaves 55500, or 96.5217 %.
        QTest::newRow("1000 h lowest and highest, 2000 h run")
            << BandHours { 1000, 0, 0, 0, 0, 0, 0, 1000 } << qint64(2000) << qint64(55500) << 96.5217 << 1e-3;
        // The values fit a mean weighted by band hours, the total falling by 5000 h per band from
        // 75000 to 40000: 186000000 / 3600 = 51667 h, less 3600 h run gives 48067.
        QTest::newRow("100 to 800 h, 3600 h run")
            << BandHours { 100, 200, 300, 400, 500, 600, 700, 800 } << qint64(3600) << qint64(48067) << 93.0323 << 1e-3;
    }

    void estimate()
    {
        QFETCH(BandHours, bands);
        QFETCH(qint64, operatingHours);
        QFETCH(qint64, hours);
        QFETCH(double, percent);
        QFETCH(double, tolerance);
        rig();
        // Filled before make(), so that the empty result checked below shows that construction
        // alone estimates nothing, even with band hours present.
        for (int band = 1; band <= 8; ++band)
            m_rig->fanBinHours(2, band)->setContent(bands.at(band - 1));
        const auto lifetime = make(2);
        // Nothing is estimated before an input changes.
        QCOMPARE(remainingHours(2), Int64ProcessData::ContentType());
        m_rig->operatingTime(2)->setContent(operatingHours);
        QCOMPARE(remainingHours(2), Int64ProcessData::ContentType(hours));
        const auto shown = remainingPercent(2);
        QVERIFY(shown);
        if (tolerance == 0.0)
            QCOMPARE(*shown, percent);
        else
            QVERIFY2(std::abs(*shown - percent) < tolerance, qPrintable(QString::number(*shown)));
        QCOMPARE(remainingHours(0), Int64ProcessData::ContentType());
    }

    // A band's hours change the estimate with the operating hours unchanged.
    void bandChangeRecomputes()
    {
        rig();
        m_rig->operatingTime(0)->setContent(3000);
        const auto lifetime = make(0);
        m_rig->fanBinHours(0, 1)->setContent(3000);
        QCOMPARE(remainingHours(0), Int64ProcessData::ContentType(72000));
        m_rig->fanBinHours(0, 1)->setContent(0);
        // The total is now that of the highest band: 40000 - 3000 = 37000.
        m_rig->fanBinHours(0, 8)->setContent(3000);
        QCOMPARE(remainingHours(0), Int64ProcessData::ContentType(37000));
    }

    // Without the operating hours or the hours result, the rest is still estimated.
    void missingPointsAreSkipped()
    {
        rig(QStringLiteral("DELETE FROM param_int64_classes WHERE param_classes_id IN (255, 679);\n"
                           "DELETE FROM param_classes WHERE param_classes_id IN (255, 679);\n"));
        const auto lifetime = make(0);
        // The band change alone has to start the estimate. With no operating hours to subtract,
        // the full 40000 h remain, which is 100 %.
        m_rig->fanBinHours(0, 8)->setContent(5000);
        QCOMPARE(remainingPercent(0), Float64ProcessData::ContentType(100.0));
    }
};

QTEST_GUILESS_MAIN(TestEcFanRemainingLifetime)
#include "tst_ecfanremaininglifetime.moc"
