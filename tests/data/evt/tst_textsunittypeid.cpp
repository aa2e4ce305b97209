/*
 * Checks the symbol, the name and the display text of unit types in three situations: with no
 * translator installed, with the English catalogue, and for a unit that has no texts. Translators
 * apply to the whole application, so english() installs its own and takes it out again, and the
 * other tests see the source texts whatever the order. Warnings in the log tell a missing text
 * from one that is empty on purpose.
 */
#include "data/evt/menutexts/TextsUnitTypeId.h"
#include "support/LogCapture.h"

#include <QTest>
#include <QTranslator>

using Data::Tree::UnitType;
using Menu::Texts::TextsUnitTypeId;

class TestTextsUnitTypeId : public QObject
{
    Q_OBJECT

private slots:
    void withoutCatalogue_data();
    void withoutCatalogue();
    void english_data();
    void english();
    void missing();

private:
    // The data tables hold plain ints, so a negative number stands for "no count": -1 gives
    // nullopt, while 0 and 1 are passed on as real counts.
    static std::optional<qint64> countOf(int count) { return count < 0 ? std::nullopt : std::optional<qint64>(count); }
};

void TestTextsUnitTypeId::withoutCatalogue_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unitText");
    QTest::newRow("rpm") << int(UnitType::Rpm) << "rpm"
                         << "Revolutions per minute"
                         << "rpm";
    // Only the name tells the relative unit from the absolute one.
    QTest::newRow("delta °F shares the symbol") << int(UnitType::DeltaDegF) << "°F"
                                                << "Fahrenheit (relative)"
                                                << "°F";
    // For months the display text is the name and not the symbol "M". The count of 3 changes
    // nothing here, because the plural forms come from the catalogue.
    QTest::newRow("month shows its name") << int(UnitType::Month) << "M"
                                          << "Month(s)"
                                          << "Month(s)";
    QTest::newRow("factor: empty symbol") << int(UnitType::Factor) << ""
                                          << "Factor"
                                          << "";
    QTest::newRow("plain number: empty symbol") << int(UnitType::PlainNumber) << ""
                                                << "Plain number"
                                                << "";
    QTest::newRow("conductivity") << int(UnitType::MicroSiemensPerCentiMetre) << "µS/cm"
                                  << "MicroSiemensPerCentiMetre"
                                  << "µS/cm";
}

void TestTextsUnitTypeId::withoutCatalogue()
{
    QFETCH(int, unit);
    QFETCH(QString, symbol);
    QFETCH(QString, name);
    QFETCH(QString, unitText);
    TestSupport::LogCapture log;
    const TextsUnitTypeId texts;
    QCOMPARE(texts.getSymbol(UnitType::Id(unit)), symbol);
    QCOMPARE(texts.getName(UnitType::Id(unit)), name);
    QCOMPARE(texts.getUnitText(UnitType::Id(unit), 3), unitText);
    // QCOMPARE takes null and empty strings as equal, so this check is what shows that the empty
    // symbols of Factor and PlainNumber are intended.
    QVERIFY(log.messages(QtWarningMsg, QStringLiteral("tavo.menu.Texts")).isEmpty());
}

void TestTextsUnitTypeId::english_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("unitText");
    // The catalogue can replace a symbol too: the source text is "rpm".
    QTest::newRow("rpm") << int(UnitType::Rpm) << -1 << "1/min";
    QTest::newRow("one month") << int(UnitType::Month) << 1 << "Month";
    QTest::newRow("three months") << int(UnitType::Month) << 3 << "Months";
    // Without a count the singular is used.
    QTest::newRow("month without count") << int(UnitType::Month) << -1 << "Month";
    QTest::newRow("degrees") << int(UnitType::DegC) << 2 << "°C";
}

void TestTextsUnitTypeId::english()
{
    QFETCH(int, unit);
    QFETCH(int, count);
    QFETCH(QString, unitText);
    QTranslator translator;
    // The catalogue is a Qt resource built into the program. If it is not there, load() returns
    // false and the test ends before anything is installed.
    QVERIFY(translator.load(QStringLiteral(":/i18n/translations/tavo_en_US.qm")));
    QCoreApplication::installTranslator(&translator);
    QCOMPARE(TextsUnitTypeId().getUnitText(UnitType::Id(unit), countOf(count)), unitText);
    // Not reached when the comparison above fails; the destructor of QTranslator then removes it
    // from the application.
    QCoreApplication::removeTranslator(&translator);
}

void TestTextsUnitTypeId::missing()
{
    TestSupport::LogCapture log;
    const TextsUnitTypeId texts;
    // A missing text is a null string, not merely an empty one.
    QVERIFY(texts.getSymbol(UnitType::WattHour).isNull());
    QVERIFY(texts.getName(UnitType::WattHour, 2).isNull());
    QVERIFY(texts.getUnitText(UnitType::WattHour).isNull());
    const auto warnings = log.messages(QtWarningMsg, QStringLiteral("tavo.menu.Texts"));
    // Each of the three calls warns once, so getUnitText does not add one warning for the symbol
    // and another for the name.
    QCOMPARE(warnings.size(), 3);
    QCOMPARE(warnings[0].text,
        QStringLiteral("No text available for unit type symbol with ID Data::Tree::UnitType::WattHour"));
    QCOMPARE(warnings[1].text,
        QStringLiteral("No text available for unit type name with ID Data::Tree::UnitType::WattHour"));
}

QTEST_GUILESS_MAIN(TestTextsUnitTypeId)
#include "tst_textsunittypeid.moc"
