// The 100 ms step of the on-board channels: five 4-20 mA inputs in use by sensors and five
// digital inputs, with unchanged and with changing readings. Heap allocations during the step are
// counted by replacing the global operator new.
#include "data/enum/AnalogInputProfile.h"
#include "data/tree/Paths.h"
#include "data/tree/param/EnumParam.h"
#include "env/dev/IocAnlgDigIo.h"
#include "env/dev/IocRegion.h"
#include "env/dev/IocRegions.h"
#include "env/io/SensorAlarmSummary.h"
#include "support/AllocationCounter.h"
#include "support/UnitTree.h"

#include <QLoggingCategory>
#include <QTest>

#include <cstring>

using Env::Dev::IocAnlgDigIo;
using Env::Dev::IocRegion;
namespace Paths = Data::Tree::Paths;

class BenchIocAnlgDigIo : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::UnitTree> m_tree;
    std::unique_ptr<Env::Dev::IocRegions> m_regions;
    std::unique_ptr<Env::Io::SensorAlarmSummary> m_alarms;
    // Holds raw pointers to the regions and the alarm summary, so it is declared after them and
    // destroyed before them.
    std::unique_ptr<IocAnlgDigIo> m_io;

    // Plays new readings into the regions without running the step; the caller calls update()
    // afterwards.
    void read(float milliAmperes, quint16 states, quint16 count)
    {
        quint32 bits;
        // Copies the bit pattern, not the number: 12.0f becomes 0x41400000, stored below as 0x4140
        // and then 0x0000.
        std::memcpy(&bits, &milliAmperes, sizeof bits);
        IocRegion *analog = m_regions->analogInputValues();
        for (int k = 0; k < 5; ++k) {
            // Each input takes four registers, with the high word first: input 0 uses 2 and 3,
            // input 4 uses 18 and 19.
            analog->setValue(2 + 4 * k, quint16(bits >> 16));
            analog->setValue(3 + 4 * k, quint16(bits));
            m_regions->digitalInputImpulseCounter()->setValue(2 * k + 1, count);
        }
        m_regions->eventDiKeyboard()->setValue(1, states);
        // Signalled only once all values are written, so no receiver sees the high word of a new
        // float beside the low word of the old one.
        for (IocRegion *region : { m_regions->eventDiKeyboard(), analog, m_regions->digitalInputImpulseCounter(),
                 m_regions->digitalInputImpulseFrequency() })
            emit region->InputUpdated();
    }

    // Allocations of one step, after the given readings.
    long allocationsOfOneStep(float milliAmperes, quint16 states, quint16 count)
    {
        read(milliAmperes, states, count);
        // Counting starts after read(), which keeps allocations made by setting and signalling the
        // values out of the result.
        const TestSupport::AllocationCounter allocations;
        m_io->update();
        return allocations.count();
    }

private slots:
    void initTestCase()
    {
        // Silenced before anything is built, as formatting log messages would add time and
        // allocations to the measured step.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.*.debug=false\ntavo.*.info=false"));
        m_tree = std::make_unique<TestSupport::UnitTree>();
        QVERIFY(m_tree->isValid());
        for (int k = 0; k < 5; ++k) {
            const auto input = m_tree->node(Paths::envDevicesIocAnalogInput(k));
            input->dataPoint<Data::Tree::EnumParam>(Data::Tree::ParamClass::AnalogInputProfile)
                ->setContent(Data::Enum::AnalogInputProfile::Current_4_20mA);
            QVERIFY(TestSupport::UnitTree::selectInput(m_tree->node(Paths::envSensorsPressSensor(k)), input));
        }
        m_regions = std::make_unique<Env::Dev::IocRegions>();
        m_alarms = std::make_unique<Env::Io::SensorAlarmSummary>(m_tree->root());
        m_io = std::make_unique<IocAnlgDigIo>(m_tree->node(Paths::envDevicesIoc()), m_tree->eventManager(),
            m_regions.get(), m_alarms.get());
        // One step runs ahead of the tests, so that work done only for the first readings does not
        // fall into a measurement.
        read(12.0f, 0x0015, 1);
        m_io->update();
    }

    void cleanupTestCase()
    {
        // Released against the order of creation, users before what they use; reset() also copes
        // with members left null when initTestCase() stops early.
        m_io.reset();
        m_alarms.reset();
        m_regions.reset();
        m_tree.reset();
    }

    void unchangedValues()
    {
        read(12.0f, 0x0015, 1);
        // Takes over the readings outside the benchmark, so the measured steps find nothing new.
        m_io->update();
        QBENCHMARK
        {
            m_io->update();
        }
    }

    void changedValues()
    {
        int step = 0;
        QBENCHMARK
        {
            ++step;
            read(step % 2 ? 12.5f : 13.0f, step % 2 ? 0x0015 : 0x000A, quint16(step));
            m_io->update();
        }
    }

    // With debug output off the step allocates nothing, changed or not.
    void noAllocationsPerStep()
    {
        QCOMPARE(allocationsOfOneStep(12.0f, 0x0015, 1), 0L);
        QCOMPARE(allocationsOfOneStep(12.0f, 0x0015, 1), 0L);
        QCOMPARE(allocationsOfOneStep(14.0f, 0x0003, 7), 0L);
        // 25 mA lies above the 4-20 mA range, so a reading out of range must not allocate either.
        QCOMPARE(allocationsOfOneStep(25.0f, 0x0000, 8), 0L);
    }
};

QTEST_GUILESS_MAIN(BenchIocAnlgDigIo)

#include "bench_iocanlgdigio.moc"
