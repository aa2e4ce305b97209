/*
 * Checks how FanCvDistribution makes its bins from the stored rows and the fan group count, and
 * how it counts time into them. The rows and the count are prepared on the rig first, because
 * make() already reads both; the results are then read from the tree or, for the counted minutes,
 * through groupBins(). Time passes only when a test advances the ManualClock, which init() creates
 * before any rig exists. Groups and bands both count from 1.
 */
#include "HealthRig.h"
#include "data/health/FanCvDistribution.h"
#include "support/DataTreeFixture.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "util/OptionalConversions.h"

#include <QTest>

#include <memory>

using Data::Health::FanCvDistribution;
using Data::Tree::Int64ProcessData;
using Data::Tree::ParamClass;
using TestSupport::LogCapture;
using namespace std::chrono_literals;

class TestFanCvDistribution : public QObject
{
    Q_OBJECT

    std::unique_ptr<HealthRig> m_rig;
    std::unique_ptr<TestSupport::ManualClock> m_clock;

    void rig(const QString &schemaScript = {})
    {
        m_rig = std::make_unique<HealthRig>(schemaScript);
        QVERIFY(m_rig->isValid());
    }
    std::unique_ptr<FanCvDistribution> make() const
    {
        return std::make_unique<FanCvDistribution>(m_rig->node(), m_rig->connection());
    }
    // A band's hours in the tree have content only once a bin was made for it, so an empty point
    // stands for a missing bin.
    bool hasBin(int group, int band) const { return m_rig->groupBinHours(group, band)->content().has_value(); }

private slots:
    void init() { m_clock = std::make_unique<TestSupport::ManualClock>(); }

    // Runs after each data row, also after a failed one. The rig goes first, so that it is still
    // taken down under the manual clock.
    void cleanup()
    {
        m_rig.reset();
        m_clock.reset();
    }

    // Eight bins per counted group, from the first rows by bin id; rows that name no bin or no
    // group are skipped.
    void binsPerGroup_data()
    {
        QTest::addColumn<QString>("schemaScript");
        QTest::addColumn<QString>("rowsScript");
        QTest::addColumn<std::optional<long long>>("groups");
        // Each warning holds it.
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("warnings");
        QTest::addColumn<bool>("group1");
        QTest::addColumn<bool>("group2");
        QTest::addColumn<bool>("group2Band8");
        using Count = std::optional<long long>;
        // The default rows are 16, eight for each of two groups. A count of 1 uses the first
        // eight, and the surplus rows cause no warning.
        QTest::newRow("one group of the default rows")
            << QString() << QString() << Count(1) << "" << 0 << true << false << false;
        QTest::newRow("two groups") << QString() << QString() << Count(2) << "" << 0 << true << true << true;
        // A count above 2 is cut to 2 with a single warning, so both groups still get their bins.
        QTest::newRow("three groups") << QString() << QString() << Count(3) << "The fan group count 3 exceeds the 2"
                                      << 1 << true << true << true;
        QTest::newRow("no count") << QString() << QString() << Count() << "" << 0 << false << false << false;
        // With the count's unit changed to hours its content of 2 is not used: the outcome is that
        // of a missing count, no bins and no warning.
        QTest::newRow("count in hours") << TestSupport::DataTreeFixture::unitScript(ParamClass::FanGroupCount,
            "param_int64_classes", Data::Tree::UnitType::Hour)
                                        << QString() << Count(2) << "" << 0 << false << false << false;
        // Too few rows reject the whole set: two groups need 2 × 8 = 16, and with 8 left not even
        // group 1, whose rows are complete, gets bins.
        QTest::newRow("two groups, 8 rows")
            << QString()
            << QStringLiteral("DELETE FROM modulation_level_distribution_bins WHERE "
                              "modulation_level_distributions_id = 2;\n")
            << Count(2)
            << "The number of fan control value distributions: 8 does not match the calculated "
               "number: 16"
            << 1 << false << false << false;
        // Row 16 is band 8 of group 2. Losing its index costs that one bin only, which is why band
        // 8 of group 2 has a column of its own.
        QTest::newRow("a row without a bin index")
            << QString()
            << QStringLiteral("UPDATE modulation_level_distribution_bins SET "
                              "modulation_level_distribution_bins_idx = 0 WHERE "
                              "modulation_level_distribution_bins_id = 16;\n")
            << Count(2) << "distribution bin 16 with index 0 of fan group 2 is skipped." << 1 << true << true << false;
        // All eight rows of distribution 2 move to group 3, so each is skipped with its own
        // warning and group 2 stays empty.
        QTest::newRow("a row of group 3")
            << QString()
            << QStringLiteral("UPDATE modulation_level_distributions SET fan_group_id = 3 WHERE "
                              "modulation_level_distributions_id = 2;\n")
            << Count(2) << "of fan group 3 is skipped." << 8 << true << false << false;
    }

    void binsPerGroup()
    {
        QFETCH(QString, schemaScript);
        QFETCH(QString, rowsScript);
        QFETCH(std::optional<long long>, groups);
        QFETCH(QString, warning);
        QFETCH(int, warnings);
        QFETCH(bool, group1);
        QFETCH(bool, group2);
        QFETCH(bool, group2Band8);
        rig(schemaScript);
        QVERIFY(m_rig->exec(rowsScript));
        m_rig->fanGroupCount()->setContent(groups);
        // Capturing starts after the setup, so that the number of warnings covers the construction
        // alone.
        LogCapture log;
        const auto distribution = make();
        const auto logged = log.messages(QtWarningMsg);
        for (const auto &message : logged)
            QVERIFY2(message.text.contains(warning), qPrintable(message.text));
        QCOMPARE(logged.size(), warnings);
        QCOMPARE(hasBin(1, 1), group1);
        QCOMPARE(hasBin(1, 8), group1);
        QCOMPARE(hasBin(2, 1), group2);
        QCOMPARE(hasBin(2, 8), group2Band8);
    }

    // A change of the group count writes every bin with its running interval in whole minutes
    // and makes the bins anew from the rows; a bin still in its band counts on at once.
    void countChangeWhileCounting()
    {
        rig();
        m_rig->fanGroupCount()->setContent(2);
        // 55 falls into band 5 and 90 into band 8, as the position of the counted minutes below
        // shows.
        m_rig->fanCv(1)->setContent(55.0);
        m_rig->fanCv(2)->setContent(90.0);
        auto distribution = make();
        m_clock->advance(150s);
        // 150 s are 2.5 minutes, of which 2 whole ones are written, for group 2 as well although
        // the new count drops it.
        m_rig->fanGroupCount()->setContent(1);
        QCOMPARE(m_rig->groupBins(1), QStringLiteral("0,0,0,0,2,0,0,0"));
        QCOMPARE(m_rig->groupBins(2), QStringLiteral("0,0,0,0,0,0,0,2"));
        m_clock->advance(1min);
        // Destruction writes the running interval too. Group 1 counted on without a new control
        // value, 2 + 1 = 3 minutes, while group 2 has had no bin since the count became 1 and
        // keeps its 2.
        distribution.reset();
        QCOMPARE(m_rig->groupBins(1), QStringLiteral("0,0,0,0,3,0,0,0"));
        QCOMPARE(m_rig->groupBins(2), QStringLiteral("0,0,0,0,0,0,0,2"));
    }
};

QTEST_GUILESS_MAIN(TestFanCvDistribution)
#include "tst_fancvdistribution.moc"
