// The break-free and bypass settings handed to the EC fans, on fans that record the calls.
#include "data/enum/BypassFanMode.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "env/act/fan/EcFanListView.h"
#include "env/blocks/BreakFreeCore.h"
#include "env/blocks/BypassFanCore.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QLoggingCategory>
#include <QTest>

#include <memory>
#include <vector>

using Data::Enum::BypassFanMode;
using Data::Tree::ParamClass;
using Entry = Env::Act::Fan::EcFanListView::Entry;
namespace Paths = Data::Tree::Paths;

namespace {

// Tests fill this by position, so the order of the fields matters: FakeFan { Entry::Fan, false }
// is a fan that is not operational. The defaults describe a working fan with break free and no
// shedding.
struct FakeFan
{
    Entry entry = Entry::Fan;
    bool operational = true;
    bool breakFreeSupported = true;
    bool sheddingActive = false;
};

// A fan list whose fans write every hand-over into one journal.
class FakeFanList : public QObject, public Env::Act::Fan::EcFanListView
{
    Q_OBJECT

public:
    explicit FakeFanList(std::vector<FakeFan> fans)
        : m_fans(std::move(fans))
    {
        // An entry of kind Empty or NoFan gets a handle object as well. A refusal of such a fan
        // thus comes from its entry, not from a null handle.
        for (std::size_t i = 0; i < m_fans.size(); ++i) {
            m_handles.push_back(std::make_unique<QObject>());
            m_handles.back()->setObjectName(QStringLiteral("fan%1").arg(i));
        }
    }

    // A change through this reference emits nothing. The test has to emit fanStatusChanged()
    // itself to make a core look again.
    FakeFan &fan(int fanIdx) { return m_fans.at(std::size_t(fanIdx)); }
    // One list for all fans and all kinds of call, so comparing it checks the order across fans as
    // well as the values.
    QStringList journal;

    int fanCount() const override { return int(m_fans.size()); }
    // at() throws for an index outside the list, and -1 becomes a huge std::size_t and throws too.
    // A core that asked for the entry before checking the index would fail the test.
    Entry entry(int fanIdx) const override { return m_fans.at(std::size_t(fanIdx)).entry; }
    const QObject *fanHandle(int fanIdx) const override { return m_handles.at(std::size_t(fanIdx)).get(); }
    bool operational(int fanIdx) const override { return m_fans.at(std::size_t(fanIdx)).operational; }
    bool testFanError(int fanIdx, int bit) const override
    {
        // Bit 13 is the one error bit the fake can report: with sheddingActive set, bit 13 gives
        // true and another bit, such as 12, gives false.
        return bit == 13 && m_fans.at(std::size_t(fanIdx)).sheddingActive;
    }
    bool isBreakFreeSupported(int fanIdx) const override { return m_fans.at(std::size_t(fanIdx)).breakFreeSupported; }
    void setBreakFreeOn(int fanIdx, bool on) override { record("breakFree", fanIdx, on); }
    void setBypassOn(int fanIdx, bool on) override { record("bypassOn", fanIdx, on); }
    void setBypassCv(int fanIdx, float fraction) override
    {
        // Two fixed decimals hide the rounding of float: 0.35 held as a float is slightly less
        // than 0.35 as a double, yet it is written as "0.35".
        journal << QStringLiteral("bypassCv %1 %2").arg(fanIdx).arg(double(fraction), 0, 'f', 2);
    }
    QMetaObject::Connection connectFanStatusChanged(QObject *receiver, std::function<void(int)> onChanged) override
    {
        // The receiver is the context of the connection, so Qt drops the connection when the
        // receiver is destroyed and the callback is not run on a deleted core.
        return connect(this, &FakeFanList::fanStatusChanged, receiver, std::move(onChanged));
    }

signals:
    // Tests emit this directly, with indices outside the list too. The callback runs within the
    // emit, so the journal can be checked on the next line.
    void fanStatusChanged(int fanIdx);

private:
    void record(const char *what, int fanIdx, bool on)
    {
        journal << QStringLiteral("%1 %2 %3").arg(QLatin1String(what)).arg(fanIdx).arg(on ? "true" : "false");
    }

    std::vector<FakeFan> m_fans;
    // Kept parallel to m_fans: the same index finds a fan and its handle. The list does not grow
    // after construction.
    std::vector<std::unique_ptr<QObject>> m_handles;
};

// The settings without a value, as a unit whose schema gives none.
const QString noDefaults = QStringLiteral(
    "UPDATE param_bool_classes SET param_bool_classes_default = NULL WHERE param_classes_id = 215;\n"
    "UPDATE param_float64_classes SET param_float64_classes_default = NULL WHERE param_classes_id = 214;\n");

// The texts come back in the order of log.messages(), so a comparison covers wording, count and
// sequence. Trace lines are debug messages, hence the default type; refusals have to be asked for
// with QtWarningMsg.
QStringList textsWith(const TestSupport::LogCapture &log, const QString &fragment, QtMsgType type = QtDebugMsg)
{
    QStringList texts;
    for (const auto &message : log.messages(type)) {
        if (message.text.contains(fragment))
            texts << message.text;
    }
    return texts;
}

} // namespace

// A test loads the tree, puts the settings in place, builds the fan list and then a core on it.
// The core then acts on two triggers: a changed setting goes to the whole list, a fan's status
// change to that fan. What was sent is read from the journal, and why something was not sent from
// the captured log.
class TestFanPropagation : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::UnitTree> m_tree;

    // Called by the tests and not by init(), because some of them need the noDefaults script
    // applied when the tree is built.
    void loadTree(const QString &script = {})
    {
        m_tree = script.isEmpty() ? std::make_unique<TestSupport::UnitTree>()
                                  : std::make_unique<TestSupport::UnitTree>(script);
        QVERIFY(m_tree->isValid());
    }
    // The core receives the address of the list. Tests declare the list before the core, so the
    // core is destroyed first.
    std::unique_ptr<Regl::BreakFreeCore> breakFree(FakeFanList &fans)
    {
        return std::make_unique<Regl::BreakFreeCore>(m_tree->node(Paths::motorManagementFeaturesBreakFree()), &fans);
    }
    std::unique_ptr<Regl::BypassFanCore> bypass(FakeFanList &fans)
    {
        return std::make_unique<Regl::BypassFanCore>(m_tree->node(Paths::motorManagementFeaturesBypass()), &fans);
    }
    std::shared_ptr<Data::Tree::BoolParam> breakFreeOn()
    {
        return m_tree->point<Data::Tree::BoolParam>(Paths::motorManagementFeaturesBreakFree(), ParamClass::BreakFreeOn);
    }
    std::shared_ptr<Data::Tree::EnumParam> bypassMode()
    {
        return m_tree->point<Data::Tree::EnumParam>(Paths::motorManagementFeaturesBypass(), ParamClass::BypassFanMode);
    }
    // The parameter is in percent while the fans take a fraction: 35.0 here arrives as 0.35.
    std::shared_ptr<Data::Tree::Float64Param> bypassCv()
    {
        return m_tree->point<Data::Tree::Float64Param>(Paths::motorManagementFeaturesBypass(), ParamClass::BypassFanCv);
    }
    // Fans 0 and 2 operational, fan 1 connected only.
    static std::vector<FakeFan> threeFans() { return { FakeFan {}, FakeFan { Entry::Fan, false }, FakeFan {} }; }

private slots:
    void init()
    {
        // The tests compare debug lines of these two categories, which therefore have to be
        // switched on. The rules apply to the whole process.
        QLoggingCategory::setFilterRules(
            QStringLiteral("tavo.regl.BreakFree.debug=true\ntavo.regl.BypassFan.debug=true"));
    }
    void cleanup()
    {
        QLoggingCategory::setFilterRules(QString());
        m_tree.reset();
    }

    // Only operational fans get the value, in index order, and the trace counts them.
    void breakFreeToAllOperationalFans()
    {
        loadTree();
        // Starting from false makes the later write of true a real change, whatever the schema's
        // default is.
        QCOMPARE(breakFreeOn()->setContent(false), Data::Tree::DataPointError::None);
        FakeFanList fans(threeFans());
        // A fan without break free still gets the value; the fan ignores it.
        fans.fan(2).breakFreeSupported = false;
        auto core = breakFree(fans);
        // Building the core sends nothing by itself; the hand-over waits for a change.
        QVERIFY(fans.journal.isEmpty());
        TestSupport::LogCapture log;
        QCOMPARE(breakFreeOn()->setContent(true), Data::Tree::DataPointError::None);
        QCOMPARE(fans.journal, (QStringList { "breakFree 0 true", "breakFree 2 true" }));
        // The running count is written for each fan, also for the one passed over: 1 after fan 0,
        // still 1 after fan 1, 2 after fan 2, and then the total.
        QCOMPARE(textsWith(log, QStringLiteral("Propagated break free to")),
            (QStringList { "Propagated break free to so far 1 fans", "Propagated break free to so far 1 fans",
                "Propagated break free to so far 2 fans", "Propagated break free to 2 of 3 fans" }));
        QCOMPARE(textsWith(log, QStringLiteral("not operational fan")).size(), 1);
    }

    // A fan's status change hands the current value to that fan alone.
    void breakFreeToOneFan()
    {
        loadTree();
        QCOMPARE(breakFreeOn()->setContent(true), Data::Tree::DataPointError::None);
        FakeFanList fans(threeFans());
        auto core = breakFree(fans);
        // The flag has to change before the signal, since the core asks the list for the fan's
        // state when it is told.
        fans.fan(1).operational = true;
        emit fans.fanStatusChanged(1);
        // Fans 0 and 2 are operational as well, yet get nothing. The value set before the core was
        // built has not been sent either.
        QCOMPARE(fans.journal, QStringList { "breakFree 1 true" });
    }

    // Bad fan indices and entries: a warning each, and no fan is called.
    void breakFreeRefusesBadFans_data()
    {
        QTest::addColumn<int>("fanIdx");
        QTest::addColumn<QString>("warning");
        // The list holds three fans, so 3 is the first index past its end.
        QTest::newRow("beyond the list") << 3 << "Can not propagate break free to invalid fan index @ 3";
        QTest::newRow("negative") << -1 << "Can not propagate break free to invalid fan index @ -1";
        // Indices 0 and 1 lie within the list, and their entries are what is refused. The wording
        // differs, "fan control" for Empty and "fan handle" for NoFan, which shows which check
        // stopped the call.
        QTest::newRow("empty entry") << 0 << "Can not propagate break free to invalid fan control @ 0";
        QTest::newRow("no fan") << 1 << "Can not propagate break free to invalid fan handle @ 1";
    }
    void breakFreeRefusesBadFans()
    {
        QFETCH(int, fanIdx);
        QFETCH(QString, warning);
        loadTree();
        // Fan 2 is a proper fan that no row addresses. An empty journal therefore also shows that
        // a refused index does not fall through to another fan.
        FakeFanList fans({ FakeFan { Entry::Empty }, FakeFan { Entry::NoFan }, FakeFan {} });
        auto core = breakFree(fans);
        TestSupport::LogCapture log;
        emit fans.fanStatusChanged(fanIdx);
        QVERIFY(fans.journal.isEmpty());
        QCOMPARE(textsWith(log, QStringLiteral("Can not propagate"), QtWarningMsg), QStringList { warning });
    }

    // Without a value nothing is sent, from either path; only debug lines say why.
    void breakFreeWithoutValue()
    {
        loadTree(noDefaults);
        // This guards the test itself: if the script had left a default, the checks below would be
        // about something else.
        QVERIFY(!breakFreeOn()->content());
        FakeFanList fans(threeFans());
        auto core = breakFree(fans);
        TestSupport::LogCapture log;
        // No setting changes in this test, so the path to all fans is called directly. The emit
        // after it takes the path to a single fan.
        core->propagateAll();
        emit fans.fanStatusChanged(0);
        QVERIFY(fans.journal.isEmpty());
        QVERIFY(log.contains(QStringLiteral("Can not propagate invalid value of break free parameter std::nullopt")));
        QVERIFY(log.contains(QStringLiteral(
            "Can not propagate incomplete values of break free parameter std::nullopt to fan index @ 0")));
        // A missing value counts as a normal state of the unit, unlike a bad index, which is a
        // warning.
        QVERIFY(log.messages(QtWarningMsg).isEmpty());
    }

    // The availability and activity walks run for the debug trace only.
    void breakFreeTrace()
    {
        loadTree();
        // Fan 0 has no break free, while fan 1 has it and is shedding. The signal names fan 0, so
        // the two "at least one fan = true" lines can only come from a walk over the whole list.
        FakeFanList fans({ FakeFan { Entry::Fan, true, false }, FakeFan { Entry::Fan, true, true, true } });
        auto core = breakFree(fans);
        {
            TestSupport::LogCapture log;
            emit fans.fanStatusChanged(0);
            QVERIFY(log.contains(QStringLiteral("Break free is available on at least one fan = true")));
            QVERIFY(log.contains(QStringLiteral("Break free is active on at least one fan = true")));
            QCOMPARE(textsWith(log, QStringLiteral("is available =")).size(), 2);
            QVERIFY(log.contains(QStringLiteral("true true")));
        }
        // With the category off the hand-over must still take place, and only the trace may
        // vanish.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.regl.BreakFree.debug=false"));
        TestSupport::LogCapture quiet;
        emit fans.fanStatusChanged(0);
        // The journal was not cleared in between, so the two lines stem from the two emits, one
        // with the trace on and one with it off. The value false is what the tree holds without
        // the test setting it.
        QCOMPARE(fans.journal, (QStringList { "breakFree 0 false", "breakFree 0 false" }));
        QVERIFY(quiet.messages().isEmpty());
    }

    // Mode and value go to every operational fan in index order; a mode other than
    // UseBypassValue switches bypass off, and the value is still sent.
    void bypassToAllOperationalFans_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("journal");
        // For each fan the switch comes before the value. Fan 1 is not operational and is missing
        // from both rows.
        QTest::newRow("use bypass value")
            << int(BypassFanMode::UseBypassValue)
            << QStringList { "bypassOn 0 true", "bypassCv 0 0.35", "bypassOn 2 true", "bypassCv 2 0.35" };
        QTest::newRow("keep last value") << int(BypassFanMode::KeepLastValue)
                                         << QStringList { "bypassOn 0 false", "bypassCv 0 0.35", "bypassOn 2 false",
                                                "bypassCv 2 0.35" };
    }
    void bypassToAllOperationalFans()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, journal);
        loadTree();
        QCOMPARE(bypassCv()->setContent(35.0), Data::Tree::DataPointError::None);
        // No whole number equals 3 minus itself, so the start mode differs from the tested one and
        // the write below is a change. The comparison with None also makes sure that the start
        // mode was accepted.
        QCOMPARE(bypassMode()->setContent(3 - mode), Data::Tree::DataPointError::None);
        FakeFanList fans(threeFans());
        auto core = bypass(fans);
        TestSupport::LogCapture log;
        QCOMPARE(bypassMode()->setContent(mode), Data::Tree::DataPointError::None);
        QCOMPARE(fans.journal, journal);
        QVERIFY(log.contains(QStringLiteral("Propagated bypass to 2 of 3 fans")));

        // A new value alone sends both again.
        fans.journal.clear();
        QCOMPARE(bypassCv()->setContent(50.0), Data::Tree::DataPointError::None);
        // Two operational fans with two calls each make four entries. 50 % arrives as 0.50, and
        // the switch keeps the state that the row's mode gave it.
        QCOMPARE(fans.journal.size(), 4);
        QCOMPARE(fans.journal.at(1), QStringLiteral("bypassCv 0 0.50"));
        QCOMPARE(fans.journal.at(0), journal.at(0));
    }

    // A status change: index first, then the settings, then the entry.
    void bypassToOneFan_data()
    {
        QTest::addColumn<bool>("withValue");
        QTest::addColumn<int>("fanIdx");
        QTest::addColumn<QStringList>("journal");
        QTest::addColumn<QString>("message");
        // The test sets neither mode nor value, so this row rests on the defaults in the tree:
        // UseBypassValue gives true, and 100 % becomes the fraction 1.
        QTest::newRow("operational fan") << true << 2 << QStringList { "bypassOn 2 true", "bypassCv 2 1.00" }
                                         << "Propagate bypass = true with 100 % = 1 to fan";
        QTest::newRow("beyond the list") << true << 3 << QStringList()
                                         << "Can not propagate bypass to invalid fan index @ 3";
        QTest::newRow("empty entry") << true << 0 << QStringList()
                                     << "Can not propagate bypass to invalid fan control @ 0";
        QTest::newRow("no fan") << true << 1 << QStringList() << "Can not propagate bypass to invalid fan handle @ 1";
        // Two things are wrong here, the missing value and the empty entry at index 0. The message
        // about the settings is the one expected, which pins down that they are checked before the
        // entry.
        QTest::newRow("empty entry without value") << false << 0 << QStringList()
                                                   << "Can not propagate incomplete values of bypass parameters "
                                                      "std::optional(Data::Enum::BypassFanMode::UseBypassValue) "
                                                      "std::nullopt to fan index @ 0";
    }
    void bypassToOneFan()
    {
        QFETCH(bool, withValue);
        QFETCH(int, fanIdx);
        QFETCH(QStringList, journal);
        QFETCH(QString, message);
        loadTree(withValue ? QString() : noDefaults);
        FakeFanList fans({ FakeFan { Entry::Empty }, FakeFan { Entry::NoFan }, FakeFan {} });
        auto core = bypass(fans);
        TestSupport::LogCapture log;
        emit fans.fanStatusChanged(fanIdx);
        QCOMPARE(fans.journal, journal);
        // The failure text shows the last captured message. The isEmpty() test is needed because
        // last() must not be called on an empty list.
        QVERIFY2(log.contains(message), qPrintable(log.messages().isEmpty() ? QString() : log.messages().last().text));
        // One message each: nothing after the settings' line.
        QCOMPARE(textsWith(log, QStringLiteral("invalid fan"), QtWarningMsg).size(),
            message.contains("invalid") ? 1 : 0);
    }

    // The two settings travel together: with the value missing, a change of mode alone sends
    // nothing, not even the switch. The mode itself is still stored, as the message names
    // KeepLastValue.
    void bypassWithoutValue()
    {
        loadTree(noDefaults);
        FakeFanList fans(threeFans());
        auto core = bypass(fans);
        TestSupport::LogCapture log;
        QCOMPARE(bypassMode()->setContent(int(BypassFanMode::KeepLastValue)), Data::Tree::DataPointError::None);
        QVERIFY(fans.journal.isEmpty());
        QVERIFY(log.contains(QStringLiteral("Can not propagate incomplete values of bypass parameters "
                                            "std::optional(Data::Enum::BypassFanMode::KeepLastValue) std::nullopt")));
    }
};

QTEST_GUILESS_MAIN(TestFanPropagation)

#include "tst_fanpropagation.moc"
