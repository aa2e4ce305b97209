/*
 * Checks the ordering, the printing and the grid index of fan positions, with FanPositioner
 * turning a row and column into the index for a given layout. The ordering and index tests take
 * their cases as rows from the matching _data method, which QTest runs first.
 */
#include "heatx/FanPosition.h"
#include "heatx/FanPositioner.h"

#include <QTest>

#include <sstream>

using HeatX::FanPosition;
using HeatX::FanPositioner;

class TestFanPositioner : public QObject
{
    Q_OBJECT

private slots:
    void ordering_data();
    void ordering();
    void printers();
    void fanIndex_data();
    void fanIndex();
};

void TestFanPositioner::ordering_data()
{
    QTest::addColumn<quint32>("rowA");
    QTest::addColumn<quint32>("columnA");
    QTest::addColumn<quint32>("rowB");
    QTest::addColumn<quint32>("columnB");
    QTest::addColumn<int>("order"); // -1: a < b, 0: neither, 1: a > b

    // The column is compared before the row: row 5 of column 0 comes before row 0 of column 1.
    QTest::newRow("column decides first") << 5u << 0u << 0u << 1u << -1;
    QTest::newRow("equal columns, row decides") << 0u << 2u << 1u << 2u << -1;
    QTest::newRow("equal") << 3u << 4u << 3u << 4u << 0;
    QTest::newRow("greater column") << 0u << 7u << 9u << 6u << 1;
    // Read as signed, 0xFFFFFFFF would be -1 and come before 0.
    QTest::newRow("unsigned") << 0u << 0xFFFFFFFFu << 0u << 0u << 1;
}

void TestFanPositioner::ordering()
{
    QFETCH(quint32, rowA);
    QFETCH(quint32, columnA);
    QFETCH(quint32, rowB);
    QFETCH(quint32, columnB);
    QFETCH(int, order);
    const FanPosition a(rowA, columnA);
    const FanPosition b(rowB, columnB);
    QCOMPARE(a < b, order < 0);
    // Two macro arguments despite the spacing: b < a is compared with order > 0.
    QCOMPARE(b<a, order> 0);
    QCOMPARE(a > b, order > 0);
    QCOMPARE(a <= b, order <= 0);
    QCOMPARE(a >= b, order >= 0);
}

// Decimal also on a stream left in hex, which keeps its base for what follows.
void TestFanPositioner::printers()
{
    FanPosition position(7, 9);
    position.setRow(10);
    position.setColumn(3);
    std::ostringstream stream;
    stream << position << std::hex << " " << position << " " << 255;
    QCOMPARE(QString::fromStdString(stream.str()),
        QStringLiteral("FanPosition(row: 10, column: 3) FanPosition(row: 10, column: 3) ff"));
    QString text;
    QDebug(&text) << position << "next";
    QCOMPARE(text, QStringLiteral("FanPosition(row: 10, column: 3) next "));
    text.clear();
    // The position prints 10 and not a, while 255 after it is still ff.
    QDebug(&text) << Qt::hex << position << 255;
    QCOMPARE(text, QStringLiteral("FanPosition(row: 10, column: 3) ff "));
}

void TestFanPositioner::fanIndex_data()
{
    QTest::addColumn<quint32>("rows");
    QTest::addColumn<quint32>("columns");
    QTest::addColumn<int>("layout");
    QTest::addColumn<quint32>("row");
    QTest::addColumn<quint32>("column");
    QTest::addColumn<quint32>("expected");

    // Along rows the index is row * columns + column, here 1 * 3 + 0 = 3. Along columns it is
    // column * rows + row, here 0 * 2 + 1 = 1.
    QTest::newRow("along rows") << 2u << 3u << 1 << 1u << 0u << 3u;
    QTest::newRow("along columns") << 2u << 3u << 2 << 1u << 0u << 1u;
    QTest::newRow("last along rows") << 2u << 3u << 1 << 1u << 2u << 5u;
    QTest::newRow("last along columns") << 2u << 3u << 2 << 1u << 2u << 5u;
    // 1 * 3 + 1 = 4, where counting along columns would give 1 * 2 + 1 = 3.
    QTest::newRow("layout 7 counts along rows") << 2u << 3u << 7 << 1u << 1u << 4u;
    QTest::newRow("no columns") << 0u << 0u << 1 << 0u << 0u << 0u;
}

void TestFanPositioner::fanIndex()
{
    QFETCH(quint32, rows);
    QFETCH(quint32, columns);
    QFETCH(int, layout);
    QFETCH(quint32, row);
    QFETCH(quint32, column);
    QFETCH(quint32, expected);
    const FanPositioner positioner(rows, columns, layout);
    QCOMPARE(positioner.rowCount(), rows);
    QCOMPARE(positioner.columnCount(), columns);
    QCOMPARE(positioner.fanIndex(FanPosition(row, column)), expected);
}

// The tests run without an application object or an event loop.
QTEST_APPLESS_MAIN(TestFanPositioner)
#include "tst_fanpositioner.moc"
