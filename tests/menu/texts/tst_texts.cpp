/*
 * Checks the lookups that turn parameter classes, node classes, menu levels, enum options and
 * booleans into display texts. Each lookup is tried for its result and for what it logs, because a
 * missing text is reported as a warning while a substitute, or a null string, is returned. Tests
 * that need a language load a catalogue from the resources and hold on to it while they compare;
 * the others see the source texts. A log capture counts what arrives during its own lifetime, so
 * its scope decides which calls a check covers.
 */
#include "data/evt/menutexts/TextsEnumType.h"
#include "data/tree/EnumType.h"
#include "data/tree/point/EnumValue.h"
#include "menu/texts/TextsBoolType.h"
#include "menu/texts/TextsMenuLevel.h"
#include "menu/texts/TextsNodeClass.h"
#include "menu/texts/TextsParamClass.h"
#include "support/LogCapture.h"

#include <QLoggingCategory>
#include <QTest>
#include <QTranslator>

#include <memory>

using Data::Tree::EnumType;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
using Levels = Menu::Models::MenuLevel::Levels;
using Menu::Texts::TextsMenuLevel;
using TestSupport::LogCapture;

namespace {

const QString textsCategory = QStringLiteral("tavo.menu.Texts");

// Stands for "no index" in the integer data column; the real indices in the rows start at 0, so -1
// does not collide with them.
constexpr int noSubidx = -1;

std::optional<int> subidxOf(int subidx)
{
    return subidx == noSubidx ? std::nullopt : std::optional<int>(subidx);
}

// A schema enum type with the given (subidx, name) values.
std::unique_ptr<EnumType> enumType(EnumType::Id id, const QString &name,
    std::initializer_list<std::pair<int, QString>> values)
{
    // The entries are keyed by subidx, while the value ids are simply numbered from 1 in list
    // order. For { 1, TavoEc } and { 2, TavoRail } both numbers happen to agree, but lookups by
    // option go by the key.
    auto type = std::make_unique<EnumType>(id, name);
    Data::Tree::EnumValues entries;
    int valueId = 1;
    for (const auto &[subidx, valueName] : values)
        entries.emplace(subidx, std::make_unique<Data::Tree::EnumValue>(valueId++, subidx, valueName));
    type->setValues(std::move(entries));
    return type;
}

} // namespace

// The lookups without a catalogue show the source texts and their fallbacks; with the English
// catalogue the readable texts.
class TestTexts : public QObject
{
    Q_OBJECT

private slots:
    // The bool types' one debug line is part of the behaviour.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("tavo.menu.Texts.debug=true")); }
    void paramAndNodeClasses();
    void menuLevels_data();
    void menuLevels();
    void enumOptionsOfSchemaTypes();
    void boolTexts_data();
    void boolTexts();

private:
    std::unique_ptr<QTranslator> install(const QString &language) const;
};

// The caller owns the translator and must keep the pointer for as long as the language is to
// apply: the destructor of QTranslator removes it from the application, so dropping the result at
// once would bring back the source texts. An empty language installs nothing and returns null.
std::unique_ptr<QTranslator> TestTexts::install(const QString &language) const
{
    if (language.isEmpty())
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    // A catalogue that fails to load ends the whole run, since each later comparison would show a
    // source text and look like a wrong translation.
    if (!translator->load(QStringLiteral(":/i18n/translations/tavo_%1.qm").arg(language)))
        qFatal("catalogue missing");
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

void TestTexts::paramAndNodeClasses()
{
    const Menu::Texts::TextsParamClass params;
    const Menu::Texts::TextsNodeClass nodes;
    // No catalogue is installed yet, so the identifiers themselves come back. The same lookup
    // objects are used again after install(), which shows that they translate at each call and do
    // not keep the first text.
    QCOMPARE(params.getText(ParamClass::AnalogInputCurrentMin), QStringLiteral("AnalogInputCurrentMin"));
    QCOMPARE(params.getText(ParamClass::ExtDeviceMonitorWarningActive),
        QStringLiteral("ExtDeviceMonitorWarningActive"));
    QCOMPARE(nodes.getText(NodeClass::EcFan), QStringLiteral("EcFan"));

    LogCapture log;
    // A node class without a text gives a null string, not its identifier. Asking twice shows that
    // the warning is not limited to the first miss.
    QVERIFY(nodes.getText(NodeClass::Monitors).isNull());
    QVERIFY(nodes.getText(NodeClass::Monitors).isNull());
    const auto warnings = log.messages(QtWarningMsg, textsCategory);
    QCOMPARE(warnings.size(), 2); // every miss is reported
    QCOMPARE(warnings[0].text, QStringLiteral("No text available for node class: Data::Tree::NodeClass::Monitors"));

    const auto english = install(QStringLiteral("en_US"));
    QCOMPARE(params.getText(ParamClass::AnalogInputCurrent), QStringLiteral("Current"));
    QCOMPARE(nodes.getText(NodeClass::EcFan), QStringLiteral("Fan"));
    QCOMPARE(nodes.getText(NodeClass::AnalogInput), QStringLiteral("AI"));
}

void TestTexts::menuLevels_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Levels>("level");
    QTest::addColumn<int>("subidx");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("warning");

    // A row gives language, level, index, expected title and expected warning, where an empty
    // warning means that none may be logged.
    const QString source;
    const QString en = QStringLiteral("en_US");
    const QString none;
    // A level without a title falls back to its identifier in brackets. An index is appended
    // inside them as it is, so 2 gives "@2", and the warning text leaves the index out.
    QTest::newRow("no title")
        << source << Levels::HomeAutomaticPurgeFlow << noSubidx << "[HomeAutomaticPurgeFlow]"
        << "No text available for menu level Menu::Models::MenuLevel::Levels::HomeAutomaticPurgeFlow";
    QTest::newRow("no title, indexed")
        << source << Levels::HomeAutomaticPurgeFlow << 2 << "[HomeAutomaticPurgeFlow@2]"
        << "No text available for menu level Menu::Models::MenuLevel::Levels::HomeAutomaticPurgeFlow";
    QTest::newRow("family without title")
        << source << Levels::ReadingsConductivitySensor << noSubidx << "[ReadingsConductivitySensor]"
        << "No text available for menu level Menu::Models::MenuLevel::Levels::ReadingsConductivitySensor";
    // Titles of a level family count from one: index 0 becomes "#1" here, and 3 becomes "IO4"
    // further down. A level outside a family keeps the raw index, as in "Favorites@3", and that is
    // no reason for a warning.
    QTest::newRow("family title") << source << Levels::ReadingsConductivitySensor << 0 << "Conductivity sensor #1"
                                  << none;
    QTest::newRow("plain level, indexed") << source << Levels::Favorites << 3 << "Favorites@3" << none;
    QTest::newRow("phrase") << source << Levels::ConfigEcFan << noSubidx << "Fan configuration" << none;
    QTest::newRow("coil") << en << Levels::ReadingsCoil << 1 << "Coil 2" << none;
    QTest::newRow("analog input") << en << Levels::ReadingsAi << 0 << "AI1" << none;
    QTest::newRow("ethernet") << en << Levels::StatusNetworkForEth << 1 << "ETH2" << none;
    QTest::newRow("txio") << en << Levels::StatusTxio << 0 << "TXIO 08 #1" << none;
    QTest::newRow("uio") << en << Levels::ReadingsForTxioUio1 << 3 << "IO4" << none;
    QTest::newRow("pad home") << en << Levels::HomeHydropadFanCv << noSubidx << "Pad wetting" << none;
    QTest::newRow("german fan") << QStringLiteral("de_DE") << Levels::ReadingsFan << 0 << "Ventilator 1" << none;
}

void TestTexts::menuLevels()
{
    QFETCH(QString, language);
    QFETCH(Levels, level);
    QFETCH(int, subidx);
    QFETCH(QString, title);
    QFETCH(QString, warning);

    const auto translator = install(language);
    // The capture starts after the catalogue is installed, so the single expected warning can come
    // only from the title lookup.
    LogCapture log;
    QCOMPARE(TextsMenuLevel::getText(level, subidxOf(subidx)), title);
    const auto warnings = log.messages(QtWarningMsg, textsCategory);
    if (warning.isEmpty()) {
        QVERIFY(warnings.isEmpty());
    } else {
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings[0].text, warning);
    }
}

void TestTexts::enumOptionsOfSchemaTypes()
{
    const Menu::Texts::TextsEnumType texts;
    // This type holds names that serve as the fallback: option 2 has no display text, so its
    // schema name "TavoRail" is returned, with a warning at each of the two calls.
    const auto deviceType = enumType(EnumType::DeviceType, QStringLiteral("DeviceType"),
        { { 1, QStringLiteral("TavoEc") }, { 2, QStringLiteral("TavoRail") } });
    const auto operatingMode
        = enumType(EnumType::OperatingMode, QStringLiteral("OperatingMode"), { { 1, QStringLiteral("AutoInternal") } });

    {
        LogCapture log;
        QCOMPARE(texts.getText(*deviceType, 2), QStringLiteral("TavoRail"));
        QCOMPARE(texts.getText(*deviceType, 2), QStringLiteral("TavoRail"));
        const auto warnings = log.messages(QtWarningMsg, textsCategory);
        QCOMPARE(warnings.size(), 2);
        QCOMPARE(warnings[0].text,
            QStringLiteral("Undefined text for enum type with ID = Data::Tree::EnumType::DeviceType and option = 2"));
    }
    {
        LogCapture log;
        // Option 9 is neither a known text nor a value of the schema type, so the type name and
        // the number make up the answer. One call logs two warnings, and the one about the invalid
        // option comes second.
        QCOMPARE(texts.getText(*operatingMode, 9), QStringLiteral("OperatingMode(#9)"));
        const auto warnings = log.messages(QtWarningMsg, textsCategory);
        QCOMPARE(warnings.size(), 2);
        QCOMPARE(warnings[1].text,
            QStringLiteral("Invalid option for enum type with ID Data::Tree::EnumType::OperatingMode and option = 9"));
    }

    // The schema type built above holds only option 1, yet option 2 has a text: a known display
    // text does not depend on the schema values.
    QCOMPARE(texts.getText(*operatingMode, 2), QStringLiteral("Auto external analog"));
    // This overload takes the type's id alone, so there is no schema object whose value names it
    // could fall back on.
    QCOMPARE(texts.getText(EnumType::Refrigerant, 1), QStringLiteral("Bar (pressure setpoint)"));
    QCOMPARE(texts.getText(EnumType::SystemVariant, 65535), QStringLiteral("DrunLegacy"));
}

void TestTexts::boolTexts_data()
{
    QTest::addColumn<int>("paramClass");
    QTest::addColumn<QString>("whenTrue");
    QTest::addColumn<QString>("whenFalse");
    // Tells whether the class has its own pair of words. A class that is not listed gets "1" and
    // "0" and is reported by a debug line, not by a warning.
    QTest::addColumn<bool>("listed");
    QTest::newRow("digital signal") << int(ParamClass::DigitalSignalValue) << "active"
                                    << "inactive" << true;
    QTest::newRow("monitor switch") << int(ParamClass::MonitorOn) << "yes"
                                    << "no" << true;
    QTest::newRow("feature switch") << int(ParamClass::OfflineModeOn) << "yes"
                                    << "no" << true;
    QTest::newRow("not a listed class") << int(ParamClass::TempValue) << "1"
                                        << "0" << false;
}

void TestTexts::boolTexts()
{
    QFETCH(int, paramClass);
    QFETCH(QString, whenTrue);
    QFETCH(QString, whenFalse);
    QFETCH(bool, listed);

    const Menu::Texts::TextsBoolType texts;
    LogCapture log;
    const auto both = texts.texts(ParamClass::Id(paramClass));
    QCOMPARE(both.at(true), whenTrue);
    QCOMPARE(both.at(false), whenFalse);
    QCOMPARE(texts.getText(ParamClass::Id(paramClass), true), whenTrue);
    QVERIFY(log.messages(QtWarningMsg, textsCategory).isEmpty());
    // The debug output must be empty exactly for listed classes. This counts on the filter rule
    // set in initTestCase(), which switches debug messages of the category on.
    QCOMPARE(log.messages(QtDebugMsg, textsCategory).isEmpty(), listed);

    // The same capture is still running and had no warning up to here, so the one counted next
    // belongs to this call.
    QCOMPARE(texts.getText(7, true), QStringLiteral("1"));
    QCOMPARE(log.messages(QtWarningMsg, textsCategory).size(), 1);
}

QTEST_GUILESS_MAIN(TestTexts)
#include "tst_texts.moc"
