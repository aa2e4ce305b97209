/*
 * Checks how the menu's number decorators show a stored value in the operator's units, and what
 * they store when a value is written back. Each test calls makeTree(), which builds a fresh tree
 * with the unit, limits and decimals set by numberSchema(), adds a locale manager and chooses SI
 * or IP units. The test then wraps a data point in a decorator and compares the two sides: content
 * of the point is read through the decorator, and content written to the decorator is read from
 * the point. cleanup() drops tree and manager, so no case sees another's values.
 */
#include "data/enum/Language.h"
#include "data/enum/UnitSystem.h"
#include "data/tree/Paths.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "menu/decorators/Float64ParamMenuDecorator.h"
#include "menu/decorators/Float64ProcessDataMenuDecorator.h"
#include "menu/decorators/Int64ParamMenuDecorator.h"
#include "menu/decorators/Int64ProcessDataMenuDecorator.h"
#include "menu/locale/LocaleManager.h"
#include "support/UnitTree.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>

using namespace Data::Tree;
using Data::Enum::UnitSystem;
using Menu::Locale::LocaleManager;

using Float64Content = std::optional<double>;
using Int64Content = std::optional<long long>;
// Lets std::optional<double> be a column of test data, which float64Writes_data() needs to list an
// empty value beside numbers. The Int64 tables have plain long long columns.
Q_DECLARE_METATYPE(Float64Content)

namespace {

// A Float64 and an Int64 parameter and process value whose unit, limits and decimals each case
// sets: TempSp, TempValue, PressSensorCount, the remaining manual-mode time (a timer) and the EC
// fan's operating time (no timer), all on the system node; the Float64 parameter starts empty.
TestSupport::UnitTree::Prepare numberSchema(UnitType::Id unit, double min, double max, int decimals)
{
    // Captures by copy: the function is returned and called later, when the arguments of
    // numberSchema() are gone.
    return [=](const TestSupport::DataTreeFixture &fixture) {
        // Each arg() fills the lowest-numbered marker still open, so the calls must follow the
        // order %1 to %4. The default becomes NULL so that a parameter nobody has written has no
        // content, which noContent() relies on.
        QVERIFY(fixture.exec(
            QStringLiteral("UPDATE param_float64_classes SET unit_types_id = %1, param_float64_classes_min = %2, "
                           "param_float64_classes_max = %3, param_float64_classes_decimals = %4, "
                           "param_float64_classes_default = NULL "
                           "WHERE param_classes_id IN (167, 170)")
                .arg(int(unit))
                .arg(min)
                .arg(max)
                .arg(decimals)));
        // No decimals are set for the Int64 classes, and the casts cut the limits to whole
        // numbers: a limit of 0.5 would become 0.
        QVERIFY(fixture.exec(
            QStringLiteral("UPDATE param_int64_classes SET unit_types_id = %1, param_int64_classes_min = %2, "
                           "param_int64_classes_max = %3 WHERE param_classes_id IN (370, 413, 255)")
                .arg(int(unit))
                .arg(qint64(min))
                .arg(qint64(max))));
    };
}

} // namespace

// Values in the operator's unit system and locale, and writes that never change a value that was
// only confirmed.
class TestNumberDecorators : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    // QtTest finds a _data slot by its name and runs the test once for each of its rows, with
    // cleanup() after each. A renamed test needs its _data slot renamed with it.
    void float64Shown_data();
    void float64Shown();
    void float64Writes_data();
    void float64Writes();
    void float64StepFinerThanStored_data();
    void float64StepFinerThanStored();
    void float64Limits();
    void groupSeparator_data();
    void groupSeparator();
    void noContent();
    void int64Rounding_data();
    void int64Rounding();
    void durations_data();
    void durations();
    void signalsOfUnitSystem();
    void limitChangeAnnounced();
    void ratedFanSpeedNamesItsMotorFrequency();

private:
    // The tree with the numbers' schema, the locale manager in English and the unit system.
    void makeTree(UnitType::Id unit, bool ip, double min = -1000, double max = 100000, int decimals = 1);
    // Looks on the system node only and needs makeTree() to have run in the same test, as m_tree
    // is empty before. Parameters on other nodes are asked from m_tree directly.
    template<typename T>
    std::shared_ptr<T> point(ParamClass::Id id) const
    {
        return m_tree->point<T>(Paths::system(), id);
    }

    // Declared before the manager that is built on one of its nodes, so that destruction in
    // reverse order frees the manager first. cleanup() keeps to the same order.
    std::unique_ptr<TestSupport::UnitTree> m_tree;
    std::unique_ptr<LocaleManager> m_locale;
};

// The order of the steps matters: the schema goes in while the tree is built, the manager needs
// the tree's locale node, and the unit system is written last, so that the running manager has to
// pick up the change.
void TestNumberDecorators::makeTree(UnitType::Id unit, bool ip, double min, double max, int decimals)
{
    m_tree = std::make_unique<TestSupport::UnitTree>(numberSchema(unit, min, max, decimals));
    QVERIFY(m_tree->isValid());
    m_locale = std::make_unique<LocaleManager>(m_tree->node(Paths::locale()));
    m_locale->setDefaultLanguage();
    const auto unitSystem = m_tree->point<EnumParam>(Paths::locale(), ParamClass::UnitSystem);
    QCOMPARE(unitSystem->setContent(int(ip ? UnitSystem::IpUnits : UnitSystem::SiUnits)), DataPointError::None);
    // Confirms that the manager followed the parameter. Otherwise an IP case would compare SI
    // texts, and the failure would seem to lie in the decorators.
    QCOMPARE(m_locale->isIpUnitSystem(), ip);
}

// Runs after each test function and each data row, failed ones included. The decorators hold a raw
// pointer to the manager, but they are locals of the tests and already gone here.
void TestNumberDecorators::cleanup()
{
    m_locale.reset();
    m_tree.reset();
    // The default locale belongs to the whole process, so it is put back to C and no number format
    // carries over into the next case.
    QLocale::setDefault(QLocale::c());
}

// The columns shown, symbol and text follow the operator's unit system; ownText stays in the unit
// of the parameter's class. So "degC in IP" expects 20.0 x 1.8 + 32 = 68.0 °F beside an own text
// of 20.0 °C.
void TestNumberDecorators::float64Shown_data()
{
    QTest::addColumn<UnitType::Id>("unit");
    QTest::addColumn<bool>("ip");
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("shown");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ownText");

    QTest::newRow("degC in IP") << UnitType::DegC << true << 20.0 << 68.0 << "°F"
                                << "68.0 °F"
                                << "20.0 °C";
    QTest::newRow("degC in SI") << UnitType::DegC << false << 20.0 << 20.0 << "°C"
                                << "20.0 °C"
                                << "20.0 °C";
    // 14.5 psig is about 0.99974 bar. The content keeps that number and only the text rounds it to
    // 1.0, so the expected value is written as a product and not as 1.0.
    QTest::newRow("psig in SI") << UnitType::Psig << false << 14.5 << 14.5 * 0.068947573 << "bar"
                                << "1.0 bar"
                                << "14.5 psig";
    QTest::newRow("psig in IP") << UnitType::Psig << true << 14.5 << 14.5 << "psig"
                                << "14.5 psig"
                                << "14.5 psig";
    // Percent is the same in both systems, so value, symbol and text stay as stored, even in IP
    // units.
    QTest::newRow("percent in IP") << UnitType::Percent << true << 55.5 << 55.5 << "%"
                                   << "55.5 %"
                                   << "55.5 %";
    QTest::newRow("rpm in SI") << UnitType::Rpm << false << 900.0 << 900.0 << "1/min"
                               << "900.0 1/min"
                               << "900.0 1/min";
}

void TestNumberDecorators::float64Shown()
{
    QFETCH(UnitType::Id, unit);
    QFETCH(bool, ip);
    QFETCH(double, stored);
    QFETCH(double, shown);
    QFETCH(QString, symbol);
    QFETCH(QString, text);
    QFETCH(QString, ownText);

    makeTree(unit, ip);
    const auto param = point<Float64Param>(ParamClass::TempSp);
    QCOMPARE(param->setContent(stored), DataPointError::None);
    Float64ParamMenuDecorator decorator(param, m_locale.get());
    // Two optionals are compared with ==, so the conversion must give exactly the expected double.
    // QCOMPARE's tolerance applies only to the plain doubles, as in the next line.
    QCOMPARE(decorator.content(), Float64Content(shown));
    QCOMPARE(decorator.property("content").toDouble(), shown);
    QCOMPARE(decorator.property("unitSymbol").toString(), symbol);
    QCOMPARE(decorator.property("textValue").toString(), text);
    // The part before the first space is the bare number: "68.0" out of "68.0 °F".
    QCOMPARE(decorator.property("valueLocaleString").toString(), text.section(QLatin1Char(' '), 0, 0));
    QCOMPARE(decorator.property("textValueParamClassUnit").toString(), ownText);
    QCOMPARE(decorator.property("contentParamClassUnit").toDouble(), stored);

    // A process value must read like a parameter with the same content, so the expectations of the
    // row are used a second time.
    const auto data = point<Float64ProcessData>(ParamClass::TempValue);
    QCOMPARE(data->setContent(stored), DataPointError::None);
    Float64ProcessDataMenuDecorator dataDecorator(data, m_locale.get());
    QCOMPARE(dataDecorator.content(), Float64Content(shown));
    QCOMPARE(dataDecorator.property("textValue").toString(), text);
}

// The rows start from 20.0 °C in a range of 0 to 100 °C with one decimal. The column stored is
// what the parameter holds afterwards, which is still 20.0 where the write is refused.
void TestNumberDecorators::float64Writes_data()
{
    QTest::addColumn<bool>("ip");
    QTest::addColumn<Float64Content>("written");
    QTest::addColumn<DataPointError::Id>("result");
    QTest::addColumn<double>("stored");

    // 68.0 °F is how 20.0 °C is shown. Writing it back must leave the parameter alone, or merely
    // confirming an editor would count as a change.
    QTest::newRow("shown value confirmed") << true << Float64Content(68.0) << DataPointError::None << 20.0;
    // (70 - 32) / 1.8 = 21.11, which is stored as 21.1 with the one decimal of the class.
    QTest::newRow("converted and rounded") << true << Float64Content(70.0) << DataPointError::None << 21.1;
    // The limit of 100 °C is 212 °F, so 213 °F, about 100.6 °C, lies just above it.
    QTest::newRow("above the limit") << true << Float64Content(213.0) << DataPointError::BadValueHigh << 20.0;
    QTest::newRow("empty") << true << Float64Content() << DataPointError::BadNull << 20.0;
    QTest::newRow("not a number") << true << Float64Content(std::numeric_limits<double>::quiet_NaN())
                                  << DataPointError::BadValue << 20.0;
    // Infinity is refused as not being a usable number, with BadValue, and not as a number that is
    // too high.
    QTest::newRow("infinite") << false << Float64Content(std::numeric_limits<double>::infinity())
                              << DataPointError::BadValue << 20.0;
    // Without a conversion nothing is rounded: 21.25 is stored in full, although the class has one
    // decimal.
    QTest::newRow("SI unchanged") << false << Float64Content(21.25) << DataPointError::None << 21.25;
}

void TestNumberDecorators::float64Writes()
{
    QFETCH(bool, ip);
    QFETCH(Float64Content, written);
    QFETCH(DataPointError::Id, result);
    QFETCH(double, stored);

    makeTree(UnitType::DegC, ip, 0, 100, 1);
    const auto param = point<Float64Param>(ParamClass::TempSp);
    QCOMPARE(param->setContent(20.0), DataPointError::None);
    Float64ParamMenuDecorator decorator(param, m_locale.get());
    int changes = 0;
    // Connected after the starting value is set, so that the count covers only the write through
    // the decorator.
    connect(param.get(), &Float64Param::contentChanged, this, [&changes] { ++changes; });
    QCOMPARE(decorator.setContent(written), result);
    QCOMPARE(param->content(), Float64Content(stored));
    // A write that changes the value gives one signal, a refused or unchanged one gives none. The
    // rows are told apart by their stored value, so a new row that really writes must end at
    // something other than 20.0.
    QCOMPARE(changes, stored == 20.0 ? 0 : 1);

    // The own-unit property passes the value unconverted.
    decorator.setProperty("contentParamClassUnit", 20.0);
    // Taken as °F, 20.0 would be about -6.7 °C, below the limit of 0, and a row that had stored
    // 21.1 or 21.25 would keep it.
    QCOMPARE(param->content(), Float64Content(20.0));
}

void TestNumberDecorators::float64StepFinerThanStored_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("written");
    QTest::addColumn<double>("result");
    // 20.1 °C shows as 68.2 °F; 68.1 °F is 20.06 °C, which would round to 20.1 again.
    QTest::newRow("down past the same value") << 20.1 << 68.1 << 20.0;
    // 20.3 °C shows as 68.5 °F; 68.6 °F is 20.33 °C.
    QTest::newRow("up past the same value") << 20.3 << 68.6 << 20.4;
    // 68.4 °F is 20.22 °C, which rounds to 20.2 and already differs from the stored 20.1, so
    // rounding alone is enough.
    QTest::newRow("a step that changes it") << 20.1 << 68.4 << 20.2;
}

// In °F a step of the last decimal may be finer than the stored °C; it stores the next value in
// its direction, not the value already stored.
void TestNumberDecorators::float64StepFinerThanStored()
{
    QFETCH(double, stored);
    QFETCH(double, written);
    QFETCH(double, result);
    // One decimal in both units is what brings the case about: 0.1 °F is only about 0.056 °C, so
    // neighbouring °F values can round to the same tenth of a °C.
    makeTree(UnitType::DegC, true, 0, 100, 1);
    const auto param = point<Float64Param>(ParamClass::TempSp);
    QCOMPARE(param->setContent(stored), DataPointError::None);
    Float64ParamMenuDecorator decorator(param, m_locale.get());
    QCOMPARE(decorator.setContent(written), DataPointError::None);
    // The optionals are compared exactly, so a step up from 20.3 must store the same double as the
    // literal 20.4, with no residue from adding a tenth.
    QCOMPARE(param->content(), Float64Content(result));
}

void TestNumberDecorators::float64Limits()
{
    makeTree(UnitType::DegC, true, 0, 100, 1);
    Float64ParamMenuDecorator decorator(point<Float64Param>(ParamClass::TempSp), m_locale.get());
    // The limits are converted like the content: 0 °C becomes 32 °F and 100 °C becomes 212 °F, and
    // their texts carry the one decimal of the class.
    QCOMPARE(decorator.property("minValue").toDouble(), 32.0);
    QCOMPARE(decorator.property("maxValue").toDouble(), 212.0);
    QCOMPARE(decorator.property("minValueLocaleString").toString(), QStringLiteral("32.0"));
    QCOMPARE(decorator.property("maxValueLocaleString").toString(), QStringLiteral("212.0"));

    // QML writes the content property in the display unit too; what does not convert is dropped.
    const auto param = point<Float64Param>(ParamClass::TempSp);
    // A property write hands back no DataPointError, so the parameter's content is checked
    // instead: 70.0 °F arrives as 21.1 °C, and the text that is no number leaves that value
    // standing.
    decorator.setProperty("content", 70.0);
    QCOMPARE(param->content(), Float64Content(21.1));
    decorator.setProperty("content", QStringLiteral("warm"));
    QCOMPARE(param->content(), Float64Content(21.1));
}

// English groups thousands with a comma. A plain number is shown without it, while the same digits
// with another unit are grouped.
void TestNumberDecorators::groupSeparator_data()
{
    QTest::addColumn<UnitType::Id>("unit");
    QTest::addColumn<QString>("text");

    QTest::newRow("plain number") << UnitType::PlainNumber << "12345";
    QTest::newRow("other unit") << UnitType::Rpm << "12,345";
}

void TestNumberDecorators::groupSeparator()
{
    QFETCH(UnitType::Id, unit);
    QFETCH(QString, text);

    // With zero decimals the Float64 text has no fraction, so one expected string serves both the
    // Float64 and the Int64 decorator.
    makeTree(unit, false, 0, 100000, 0);
    const auto param = point<Float64Param>(ParamClass::TempSp);
    QCOMPARE(param->setContent(12345.0), DataPointError::None);
    const Float64ParamMenuDecorator floatDecorator(param, m_locale.get());
    QCOMPARE(floatDecorator.valueLocaleString(), text);
    const auto count = point<Int64Param>(ParamClass::PressSensorCount);
    QCOMPARE(count->setContent(12345), DataPointError::None);
    const Int64ParamMenuDecorator intDecorator(count, m_locale.get());
    QCOMPARE(intDecorator.valueLocaleString(), text);
}

void TestNumberDecorators::noContent()
{
    makeTree(UnitType::DegC, true);
    const auto data = point<Float64ProcessData>(ParamClass::TempValue);
    // Called on the data point itself, this does empty it, unlike the call through the decorator
    // at the end of the test.
    data->invalidate();
    Float64ProcessDataMenuDecorator decorator(data, m_locale.get());
    QCOMPARE(decorator.textValue(), QStringLiteral("no value"));
    QCOMPARE(decorator.valueLocaleString(), QString());
    QCOMPARE(decorator.setContent(std::nullopt), DataPointError::BadNull);

    const auto param = point<Float64Param>(ParamClass::TempSp);
    // Holds because numberSchema() sets the class default to NULL and nothing has been written to
    // this parameter yet.
    QCOMPARE(param->content(), Float64Content());
    Float64ParamMenuDecorator paramDecorator(param, m_locale.get());
    QCOMPARE(paramDecorator.textValueParamClassUnit(), QStringLiteral("no value"));
    // The variant holds a null pointer value, which QML sees as null; an invalid variant would
    // arrive there as undefined.
    QCOMPARE(paramDecorator.contentParamClassUnit().userType(), int(QMetaType::Nullptr));
    // An invalidation through the decorator is an empty write too: the value stays.
    QCOMPARE(data->setContent(5.0), DataPointError::None);
    decorator.invalidate();
    QCOMPARE(data->content(), Float64Content(5.0));
}

// Values are rounded to the nearest whole number both ways. 3 bar is 43.5 psig and shows as 44; 44
// psig is 3.03 bar and comes back as 3, so confirming the shown value changes nothing.
void TestNumberDecorators::int64Rounding_data()
{
    QTest::addColumn<UnitType::Id>("unit");
    QTest::addColumn<long long>("stored");
    QTest::addColumn<long long>("shown");
    QTest::addColumn<long long>("written");
    QTest::addColumn<long long>("result");

    QTest::newRow("3 bar confirmed") << UnitType::Bar << 3LL << 44LL << 44LL << 3LL;
    // 43 psig is 2.96 bar, which rounds to the 3 already stored. Unlike a fine step of a Float64
    // parameter, it does not move on to the next value.
    QTest::newRow("43 psig") << UnitType::Bar << 3LL << 44LL << 43LL << 3LL;
    QTest::newRow("21 degC confirmed") << UnitType::DegC << 21LL << 70LL << 70LL << 21LL;
    // -41 °F is -40.56 °C and must become -41; cutting off the fraction would give -40.
    QTest::newRow("-41 degF") << UnitType::DegC << 0LL << 32LL << -41LL << -41LL;
    QTest::newRow("count unchanged") << UnitType::Count << 7LL << 7LL << 9LL << 9LL;
}

void TestNumberDecorators::int64Rounding()
{
    QFETCH(UnitType::Id, unit);
    QFETCH(long long, stored);
    QFETCH(long long, shown);
    QFETCH(long long, written);
    QFETCH(long long, result);

    makeTree(unit, true, -100, 100);
    const auto param = point<Int64Param>(ParamClass::PressSensorCount);
    QCOMPARE(param->setContent(stored), DataPointError::None);
    Int64ParamMenuDecorator decorator(param, m_locale.get());
    QCOMPARE(decorator.content(), Int64Content(shown));
    // An Int64 decorator reports no decimals, even though makeTree() sets one for the Float64
    // classes by default.
    QCOMPARE(decorator.property("decimals").toInt(), 0);
    QCOMPARE(decorator.setContent(written), DataPointError::None);
    QCOMPARE(param->content(), Int64Content(result));
}

// A duration names at most its two largest units, and what is left is cut off, not rounded.
void TestNumberDecorators::durations_data()
{
    QTest::addColumn<int>("paramClass");
    QTest::addColumn<UnitType::Id>("unit");
    QTest::addColumn<long long>("value");
    QTest::addColumn<QString>("text");

    const int manualMode = ParamClass::ManualModeTimeRemaining;
    // 90061 s is 86400 + 3600 + 61 s: a day and an hour, with the last 61 seconds dropped.
    QTest::newRow("day and hour") << manualMode << UnitType::Second << 90061LL << "1 d 1 h";
    // A month is 365.2425 / 12 = 30.44 days, so 40 days leave 9.56 days, shown as 9.
    QTest::newRow("month and day") << manualMode << UnitType::Day << 40LL << "1 M 9 d";
    QTest::newRow("minutes, no seconds they never count") << manualMode << UnitType::Minute << 59LL << "59 min";
    QTest::newRow("hour and minute") << manualMode << UnitType::Minute << 61LL << "1 h 1 min";
    QTest::newRow("under a minute") << manualMode << UnitType::Second << 45LL << "45 s";
    // Zero reaches no unit at all, so it is shown in the unit of the class.
    QTest::newRow("zero") << manualMode << UnitType::Hour << 0LL << "0 h";
    QTest::newRow("years") << manualMode << UnitType::Year << 3LL << "3 y";
    // A month is a twelfth of a year of 365.2425 days: 14 months are a year and two months.
    QTest::newRow("months past a year") << manualMode << UnitType::Month << 14LL << "1 y 2 M";
    // Days that a count of months never moves are not shown.
    QTest::newRow("months") << manualMode << UnitType::Month << 2LL << "2 M";
    // 173400 s is 2 x 86400 + 600 s, two days and ten minutes. The zero hours are shown because a
    // count of seconds can move them, whereas a count of years leaves the months out.
    QTest::newRow("twin pump's longest stop")
        << int(ParamClass::TwinPumpCyclingMaxInterval) << UnitType::Second << 173400LL << "2 d 0 h";
    QTest::newRow("no timer") << int(ParamClass::EcFanOperatingTime) << UnitType::Minute << 5LL << "5 min";
}

void TestNumberDecorators::durations()
{
    QFETCH(int, paramClass);
    QFETCH(UnitType::Id, unit);
    QFETCH(long long, value);
    QFETCH(QString, text);

    makeTree(unit, false);
    const auto data = point<Int64ProcessData>(ParamClass::Id(paramClass));
    QVERIFY(data);
    QCOMPARE(data->setContent(value), DataPointError::None);
    const Int64ProcessDataMenuDecorator decorator(data, m_locale.get());
    QCOMPARE(decorator.textValue(), text);
}

void TestNumberDecorators::signalsOfUnitSystem()
{
    makeTree(UnitType::DegC, false);
    Float64ParamMenuDecorator floatDecorator(point<Float64Param>(ParamClass::TempSp), m_locale.get());
    Int64ProcessDataMenuDecorator intDecorator(point<Int64ProcessData>(ParamClass::ManualModeTimeRemaining),
        m_locale.get());
    // One list for both signals records their order, which two separate spies would not show.
    QStringList order;
    connect(&floatDecorator, &Float64ParamMenuDecorator::unitChanged, this, [&order] { order << "unit"; });
    connect(&floatDecorator, &Float64ParamMenuDecorator::textValueChanged, this, [&order] { order << "text"; });
    QSignalSpy intUnit(&intDecorator, &Int64ProcessDataMenuDecorator::unitChanged);
    QSignalSpy intText(&intDecorator, &Int64ProcessDataMenuDecorator::textValueChanged);

    // makeTree() left the system at SI, so this write is a real change and the decorators have
    // something to announce.
    const auto unitSystem = m_tree->point<EnumParam>(Paths::locale(), ParamClass::UnitSystem);
    QCOMPARE(unitSystem->setContent(int(UnitSystem::IpUnits)), DataPointError::None);
    // Expects each signal once and the unit first, so a listener that reacts to the text has
    // already been told of the new unit.
    QCOMPARE(order, (QStringList { "unit", "text" }));
    QCOMPARE(intUnit.count(), 1);
    QCOMPARE(intText.count(), 1);
    QCOMPARE(floatDecorator.unitSymbol(), QStringLiteral("°F"));
}

void TestNumberDecorators::limitChangeAnnounced()
{
    makeTree(UnitType::DegC, false);
    const auto param = point<Float64Param>(ParamClass::TempSp);
    Float64ParamMenuDecorator decorator(param, m_locale.get());
    QSignalSpy text(&decorator, &Float64ParamMenuDecorator::textValueChanged);
    // The signals are emitted by hand and the limits stay as they are, so only the forwarding is
    // tested: the decorator must announce its text once for each of the two.
    emit param->maxValueChanged();
    emit param->minValueChanged();
    QCOMPARE(text.count(), 2);
}

// On the commissioning's fan page a frequency drive's rated speed names the rated motor frequency
// it holds at, and follows it; the same parameter of a drive's own node does not.
void TestNumberDecorators::ratedFanSpeedNamesItsMotorFrequency()
{
    makeTree(UnitType::DegC, false);
    const auto startup = Paths::heatExchangerFansStartup();
    const auto motorFrequency = m_tree->point<Float64Param>(startup, ParamClass::VfdMotorFreqNominal);
    // Written before the decorator is created, so its very first name must already contain the
    // frequency.
    QCOMPARE(motorFrequency->setContent(50.0), DataPointError::None);
    Float64ParamMenuDecorator ratedSpeed(m_tree->point<Float64Param>(startup, ParamClass::VfdFanSpeedNominal),
        m_locale.get());
    QVERIFY2(ratedSpeed.name().endsWith(QStringLiteral(" (50.0 Hz)")), qPrintable(ratedSpeed.name()));

    QSignalSpy renamed(&ratedSpeed, &Float64ParamMenuDecorator::nameChanged);
    QCOMPARE(motorFrequency->setContent(60.0), DataPointError::None);
    // One change of the frequency gives one rename, although the rated speed itself was not
    // written.
    QCOMPARE(renamed.count(), 1);
    QVERIFY2(ratedSpeed.name().endsWith(QStringLiteral(" (60.0 Hz)")), qPrintable(ratedSpeed.name()));

    const auto drive = Paths::envActuatorsVfd(0);
    // The drive's own frequency is set too, so that a name without "Hz" is due to the node and not
    // to an empty frequency.
    m_tree->point<Float64Param>(drive, ParamClass::VfdMotorFreqNominal)->setContent(50.0);
    Float64ParamMenuDecorator driveSpeed(m_tree->point<Float64Param>(drive, ParamClass::VfdFanSpeedNominal),
        m_locale.get());
    QVERIFY2(!driveSpeed.name().contains(QStringLiteral("Hz")), qPrintable(driveSpeed.name()));
}

QTEST_GUILESS_MAIN(TestNumberDecorators)
#include "tst_numberdecorators.moc"
