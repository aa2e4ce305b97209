#include "data/enum/Language.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/param/StringParam.h"
#include "data/tree/param/classes/BoolParamClass.h"
#include "data/tree/param/classes/DateParamClass.h"
#include "data/tree/param/classes/TimeParamClass.h"
#include "data/tree/process/BoolProcessDataImpl.h"
#include "data/tree/process/DateProcessDataImpl.h"
#include "data/tree/process/TimeProcessDataImpl.h"
#include "menu/decorators/BoolParamMenuDecorator.h"
#include "menu/decorators/BoolProcessDataMenuDecorator.h"
#include "menu/decorators/DateProcessDataMenuDecorator.h"
#include "menu/decorators/EnumParamMenuDecorator.h"
#include "menu/decorators/NodeParamMenuDecorator.h"
#include "menu/decorators/StringParamMenuDecorator.h"
#include "menu/decorators/TimeProcessDataMenuDecorator.h"
#include "menu/locale/LocaleManager.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Data::Tree;
using Data::Enum::Language;
using Menu::Locale::LocaleManager;

using DateContent = std::optional<QDate>;
using TimeContent = std::optional<QTime>;
Q_DECLARE_METATYPE(DateContent)
Q_DECLARE_METATYPE(TimeContent)

namespace {

// A node parameter whose content names a node that the tree no longer has (the parameter itself
// refuses such a write).
class StaleNodeParam : public NodeParamDecorator
{
public:
    using NodeParamDecorator::NodeParamDecorator;
    ContentType content() const override { return 999999; }
};

} // namespace

// Labels, value texts and their change signals; the parts of dates and times.
class TestTextDecorators : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void boolLanguageChange();
    void stringFollowsLanguage();
    void languageList();
    void dateParts_data();
    void dateParts();
    void timeParts_data();
    void timeParts();
    void nodeSelection();
    void nodeGone();

private:
    bool setLanguage(Language::Id language) const
    {
        return m_tree->point<EnumParam>(Paths::locale(), ParamClass::Language)->setContent(int(language))
            == DataPointError::None;
    }

    std::unique_ptr<TestSupport::UnitTree> m_tree;
    std::unique_ptr<LocaleManager> m_locale;
};

void TestTextDecorators::init()
{
    m_tree = std::make_unique<TestSupport::UnitTree>();
    QVERIFY(m_tree->isValid());
    m_locale = std::make_unique<LocaleManager>(m_tree->node(Paths::locale()));
    m_locale->setDefaultLanguage();
}

void TestTextDecorators::cleanup()
{
    m_locale.reset();
    m_tree.reset();
    QLocale::setDefault(QLocale::c());
}

void TestTextDecorators::boolLanguageChange()
{
    const auto param = m_tree->point<BoolParam>(Paths::system(), ParamClass::MonitorOn);
    QVERIFY(param);
    BoolParamMenuDecorator decorator(param, m_locale.get());
    QStringList order;
    connect(&decorator, &BoolParamMenuDecorator::nameChanged, this, [&order] { order << "name"; });
    connect(&decorator, &BoolParamMenuDecorator::textValueChanged, this, [&order] { order << "text"; });
    connect(decorator.model(), &QAbstractItemModel::dataChanged, this,
        [&order](const QModelIndex &, const QModelIndex &, const QVector<int> &roles) {
            order << QStringLiteral("model %1").arg(roles.value(0));
        });

    QVERIFY(setLanguage(Language::German));
    QVERIFY(order.size() >= 3);
    QCOMPARE(order.mid(0, 3), (QStringList { "name", "text", "model 257" }));
    // A unit-system change means nothing to a Bool.
    order.clear();
    emit m_locale->unitSystemChanged();
    QVERIFY(order.isEmpty());

    // The value text follows the content.
    QSignalSpy text(&decorator, &BoolParamMenuDecorator::textValueChanged);
    QCOMPARE(param->setContent(!param->content().value_or(false)), DataPointError::None);
    QCOMPARE(text.count(), 1);
    QCOMPARE(decorator.property("label").toString(), decorator.name());
    QVERIFY(!decorator.name().isEmpty());
}

void TestTextDecorators::stringFollowsLanguage()
{
    const auto param = m_tree->point<StringParam>(Paths::system(), ParamClass::Ip4Address);
    QVERIFY(param);
    StringParamMenuDecorator decorator(param, m_locale.get());
    QCOMPARE(param->setContent(QString()), DataPointError::None);
    QCOMPARE(decorator.textValue(), QString());
    QCOMPARE(param->setContent(QStringLiteral("10.0.0.2")), DataPointError::None);
    QCOMPARE(decorator.textValue(), QStringLiteral("10.0.0.2"));
    QSignalSpy text(&decorator, &StringParamMenuDecorator::textValueChanged);
    QVERIFY(setLanguage(Language::French));
    QVERIFY(text.count() >= 1);
}

void TestTextDecorators::languageList()
{
    auto *decorator = qobject_cast<EnumParamMenuDecorator *>(m_locale->languageParamDecorator());
    QVERIFY(decorator);
    QCOMPARE(decorator->parent(), m_locale.get());
    QAbstractItemModelTester tester(decorator->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    const auto *model = decorator->model();
    QCOMPARE(model->rowCount(), 6);
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data(258).toString();
    QCOMPARE(names.first(), QStringLiteral("English"));
    QVERIFY(names.contains(QStringLiteral("Deutsch")));
    QCOMPARE(model->findRow(int(Language::German)), QVariant(1));

    QVERIFY(setLanguage(Language::German));
    QCOMPARE(decorator->textValue(), QStringLiteral("Deutsch"));
    QVERIFY(setLanguage(Language::English));
    QCOMPARE(decorator->textValue(), QStringLiteral("English"));
}

void TestTextDecorators::dateParts_data()
{
    QTest::addColumn<DateContent>("content");
    QTest::addColumn<QByteArray>("part");
    QTest::addColumn<int>("value");
    QTest::addColumn<DateContent>("expected");

    const DateContent date = QDate(2026, 2, 10);
    QTest::newRow("day 28") << date << QByteArray("day") << 28 << DateContent(QDate(2026, 2, 28));
    QTest::newRow("day 31 in February") << date << QByteArray("day") << 31 << date;
    QTest::newRow("month") << date << QByteArray("month") << 3 << DateContent(QDate(2026, 3, 10));
    QTest::newRow("month 13") << date << QByteArray("month") << 13 << date;
    QTest::newRow("year") << date << QByteArray("year") << 2030 << DateContent(QDate(2030, 2, 10));
    QTest::newRow("no content") << DateContent() << QByteArray("day") << 5 << DateContent();
}

void TestTextDecorators::dateParts()
{
    QFETCH(DateContent, content);
    QFETCH(QByteArray, part);
    QFETCH(int, value);
    QFETCH(DateContent, expected);

    // A class without a text: the label falls back on the class's own name.
    const DateParamClass paramClass(ParamClass::Id(9999), QStringLiteral("Date"), false, DataPointType::ProcessDataType,
        std::nullopt);
    const auto data = std::make_shared<DateProcessDataImpl>(paramClass);
    data->setContent(content);
    DateProcessDataMenuDecorator decorator(data, m_locale.get());
    QVERIFY(decorator.property("label").toString().contains(QStringLiteral("Date")));
    QCOMPARE(decorator.property("day").toInt(), content ? content->day() : 0);
    QCOMPARE(decorator.property("year").toInt(), content ? content->year() : 0);
    QCOMPARE(decorator.textValue(),
        content ? QLocale().toString(*content, QLocale::ShortFormat) : QStringLiteral("no value"));
    QVERIFY(decorator.setProperty(part.constData(), value));
    QCOMPARE(data->content(), expected);
}

void TestTextDecorators::timeParts_data()
{
    QTest::addColumn<TimeContent>("content");
    QTest::addColumn<QByteArray>("part");
    QTest::addColumn<int>("value");
    QTest::addColumn<TimeContent>("expected");

    const TimeContent time = QTime(13, 45, 30, 250);
    QTest::newRow("hour 5") << time << QByteArray("hour") << 5 << TimeContent(QTime(5, 45, 30));
    QTest::newRow("hour 24") << time << QByteArray("hour") << 24 << time;
    QTest::newRow("minute") << time << QByteArray("minute") << 0 << TimeContent(QTime(13, 0, 30));
    QTest::newRow("minute 60") << time << QByteArray("minute") << 60 << time;
    QTest::newRow("no content") << TimeContent() << QByteArray("hour") << 5 << TimeContent();
}

void TestTextDecorators::timeParts()
{
    QFETCH(TimeContent, content);
    QFETCH(QByteArray, part);
    QFETCH(int, value);
    QFETCH(TimeContent, expected);

    const TimeParamClass paramClass(ParamClass::Id(1), QStringLiteral("Time"), false, DataPointType::ProcessDataType,
        std::nullopt);
    const auto data = std::make_shared<TimeProcessDataImpl>(paramClass);
    data->setContent(content);
    TimeProcessDataMenuDecorator decorator(data, m_locale.get());
    QCOMPARE(decorator.property("hour").toInt(), content ? content->hour() : 0);
    QCOMPARE(decorator.property("minute").toInt(), content ? content->minute() : 0);
    QVERIFY(decorator.setProperty(part.constData(), value));
    QCOMPARE(data->content(), expected);
}

void TestTextDecorators::nodeSelection()
{
    const auto sensor = m_tree->node(Paths::envSensorsTempSensor(0));
    const auto param = sensor->dataPoint<NodeParam>(ParamClass::AnalogInputSrc);
    QVERIFY(param);
    NodeParamMenuDecorator decorator(param, m_locale.get());
    QSignalSpy text(&decorator, &NodeParamMenuDecorator::textValueChanged);

    QVERIFY(TestSupport::UnitTree::select(param, nullptr));
    QCOMPARE(decorator.textValue(), QStringLiteral("None"));
    const auto input = m_tree->node(Paths::envDevicesIocAnalogInput(0));
    QVERIFY(TestSupport::UnitTree::select(param, input));
    QVERIFY(text.count() >= 1);
    QVERIFY(!decorator.textValue().isEmpty());
    QVERIFY(decorator.textValue() != QStringLiteral("None"));
    QCOMPARE(decorator.textValue(), Menu::Texts::TextsNodeClass().getNodeLabel(*input));
    QCOMPARE(decorator.parentNodeName(), Menu::Texts::TextsNodeClass().getNodeLabel(*sensor));
    const NodeParamMenuDecorator stale(std::make_shared<StaleNodeParam>(param), m_locale.get());
    QCOMPARE(stale.textValue(), QStringLiteral("None"));
}

void TestTextDecorators::nodeGone()
{
    const BoolParamClass paramClass(ParamClass::MonitorOn, QStringLiteral("MonitorOn"), false,
        DataPointType::ProcessDataType, std::nullopt);
    const auto data = std::make_shared<BoolProcessDataImpl>(paramClass);
    data->setNode(m_tree->node(Paths::system()));
    BoolProcessDataMenuDecorator decorator(data, m_locale.get());
    QVERIFY(!decorator.parentNodeName().isEmpty());
    m_locale.reset();
    m_tree.reset();
    QCOMPARE(decorator.parentNodeName(), QString());
    QVERIFY(!decorator.property("label").toString().isEmpty());
    QCOMPARE(decorator.textValue(), QStringLiteral("no value"));
}

QTEST_GUILESS_MAIN(TestTextDecorators)
#include "tst_textdecorators.moc"
