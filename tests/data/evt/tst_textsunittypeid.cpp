#include "data/evt/menutexts/TextsUnitTypeId.h"
#include "support/LogCapture.h"

#include <QtTest>

using Data::Tree::UnitType;
using Menu::Texts::TextsUnitTypeId;

class TestTextsUnitTypeId : public QObject
{
    Q_OBJECT

private slots:
    void getSymbol_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("expected");
        QTest::newRow("year") << int(UnitType::Year) << "y";
        QTest::newRow("month") << int(UnitType::Month) << "M";
        QTest::newRow("day") << int(UnitType::Day) << "d";
        QTest::newRow("hour") << int(UnitType::Hour) << "h";
        QTest::newRow("minute") << int(UnitType::Minute) << "min";
        QTest::newRow("second") << int(UnitType::Second) << "s";
        QTest::newRow("watt-hour") << int(UnitType::WattHour) << QString();
    }

    void getSymbol()
    {
        QFETCH(int, unit);
        QFETCH(QString, expected);
        TestSupport::LogCapture log;
        const QString symbol = TextsUnitTypeId().getSymbol(UnitType::Id(unit), 3);
        QCOMPARE(symbol, expected);
        const auto warnings = log.messages(QtWarningMsg, QStringLiteral("tavo.menu.Texts"));
        if (expected.isEmpty()) {
            QVERIFY(symbol.isEmpty());
            QCOMPARE(warnings.size(), 1);
            QCOMPARE(warnings[0].text,
                QStringLiteral("No text available for unit type symbol with ID %1").arg(unit));
        } else {
            QVERIFY(warnings.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestTextsUnitTypeId)
#include "tst_textsunittypeid.moc"
