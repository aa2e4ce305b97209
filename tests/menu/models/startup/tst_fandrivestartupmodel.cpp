/*
 * Exercises the fan list model of the startup scan: how rows come, go and reset, what its four
 * roles answer, which indices it refuses and how status words are translated. A small subclass
 * keeps plain rows and calls the base class's begin and done hooks around each change, so the
 * model runs without a drive or a bus. Two further tests check the classification of a frequency
 * drive from its facts and the validator for analog drives on a database-backed tree. Each test
 * builds its own objects; only the default locale set at the start is shared.
 */
#include "data/tree/Paths.h"
#include "env/act/vfd/FrequencyDriveProxy.h"
#include "menu/models/startup/AnalogFanDriveStartupValidator.h"
#include "menu/models/startup/FanDriveStartupModel.h"
#include "menu/models/startup/FrequencyDriveClassification.h"
#include "support/UnitTree.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <vector>

using Menu::Models::FanDriveStartupModel;
using Menu::Models::FrequencyDriveClassification;
using Proxy = Env::Act::Vfd::FrequencyDriveProxy;

namespace {

// A drive list the test changes, announced as a drive manager announces its own.
class ListModel : public FanDriveStartupModel
{
public:
    // Raw values of one fan. The base class turns them into text: a speed of 950.4 with a limit of
    // 980.0 reads "950/980".
    struct Row
    {
        FanStatus status;
        double speed;
        double limit;
    };

    int fanCount() const override { return int(rows.size()); }
    // Counts before it looks at the row, so even a call that at() would reject with an exception
    // shows up in the counter that invalidIndex() checks.
    QVariant fanData(int role, int row) const override
    {
        ++fanDataCalls;
        const Row &fan = rows.at(std::size_t(row));
        switch (role) {
        case FanNumberRole:
            return row + 1;
        case FanStatusRole:
            return fanStatusText(fan.status);
        case FanVtNumberRole:
            // Uses the row as it is, while the fan number above is one higher: row 1 gives fan
            // number 2 and the text VT1.
            return QStringLiteral("VT%1").arg(row);
        case FanSpeedRpmRole:
            return fanSpeedText(fan.speed, fan.limit);
        // An empty string still makes a valid QVariant, which roles() demands for role 260 and for
        // Qt::DisplayRole.
        default:
            return QString();
        }
    }
    // The begin hook needs the row the new fan will get, which is the count before push_back: with
    // two fans stored it announces row 2. The vector may change only between the two hooks, or
    // listeners would see a row count that does not match the signals.
    void append(Row row)
    {
        onFanAppendBegin(fanCount());
        rows.push_back(row);
        onFanAppendDone();
    }
    // The index must be that of a stored row, since erase() is undefined elsewhere. Fans behind it
    // move up one row.
    void remove(int index)
    {
        onFanRemoveBegin(index);
        rows.erase(rows.begin() + index);
        onFanRemoveDone();
    }
    // An index the model would not hand out itself.
    QModelIndex rawIndex(int row) const { return createIndex(row, 0); }
    // Announced as one model reset instead of one removal per row.
    void clear()
    {
        onAllFansRemoveBegin();
        rows.clear();
        onAllFansRemoveDone();
    }

    std::vector<Row> rows;
    // Mutable because fanData() is const and still has to count.
    mutable int fanDataCalls = 0;
};

using Facts = FrequencyDriveClassification::Facts;

} // namespace

// Lets the facts travel through the test table as a QVariant. The macro specialises a template in
// the global namespace, so it stands outside the unnamed one.
Q_DECLARE_METATYPE(Facts)

class TestFanDriveStartupModel : public QObject
{
    Q_OBJECT

private slots:
    // Pins the digit grouping, so that a speed text such as "1,250/1,400" does not depend on the
    // settings of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Rows follow the list signals; the model stays consistent through every change.
    void followsTheList()
    {
        ListModel model;
        // Attached while the list is still empty, so it checks every insertion, the removal and
        // the reset, and reports a violation as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        for (int fan = 0; fan < 3; ++fan)
            model.append({ FanDriveStartupModel::Connected, 1250.0, 1400.0 });
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(inserted.size(), 3);
        // The signal carries parent, first and last row; the third append must announce 2 as its
        // first row.
        QCOMPARE(inserted.at(2).at(1).toInt(), 2);
        model.remove(1);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.at(0).at(1).toInt(), 1);
        // The former third fan now sits in row 1 and reads as number 2, because the number follows
        // the row and is not stored.
        QCOMPARE(model.index(1, 0).data(FanDriveStartupModel::FanNumberRole).toInt(), 2);
        // The list is flat: a valid index as parent has no children.
        QCOMPARE(model.rowCount(model.index(0, 0)), 0);
        model.clear();
        QCOMPARE(reset.size(), 1);
        QCOMPARE(model.rowCount(), 0);
    }

    void roles()
    {
        ListModel model;
        const QHash<int, QByteArray> names = model.roleNames();
        QCOMPARE(names.size(), 4);
        // The numbers are written out, starting at Qt::UserRole, which is 256. Reordering the
        // enumerators would still compile elsewhere but fails here.
        QCOMPARE(names.value(256), QByteArrayLiteral("fanNumber"));
        QCOMPARE(names.value(257), QByteArrayLiteral("fanStatus"));
        QCOMPARE(names.value(258), QByteArrayLiteral("fanVtNumber"));
        QCOMPARE(names.value(259), QByteArrayLiteral("fanSpeedRpm"));

        model.append({ FanDriveStartupModel::Query, 1250.0, 1400.0 });
        model.append({ FanDriveStartupModel::Connected, 950.4, 980.0 });
        const QModelIndex second = model.index(1, 0);
        QCOMPARE(second.data(256), QVariant(2));
        QCOMPARE(second.data(257).toString(), QStringLiteral("Connected"));
        QCOMPARE(second.data(259).toString(), QStringLiteral("950/980"));
        QCOMPARE(model.index(0, 0).data(259).toString(), QStringLiteral("1,250/1,400"));
        // Even an existing row is neither enabled nor selectable.
        QCOMPARE(model.flags(second), Qt::NoItemFlags);
        QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
        // An unknown role is an empty text, not an invalid value.
        QVERIFY(second.data(260).isValid());
        QCOMPARE(second.data(260).toString(), QString());
        QCOMPARE(second.data(Qt::DisplayRole).toString(), QString());
    }

    // Indices outside the list never reach the rows.
    void invalidIndex()
    {
        ListModel model;
        // Row 0 of an empty list is already out of range and gives an invalid value, unlike the
        // empty text for an unknown role.
        QVERIFY(!model.data(model.index(0, 0), 256).isValid());
        model.append({ FanDriveStartupModel::Connected, 1.0, 2.0 });
        ListModel other;
        other.append({ FanDriveStartupModel::Connected, 1.0, 2.0 });
        // Counting restarts here, so that only the three lookups below can raise it.
        model.fanDataCalls = 0;
        QVERIFY(!model.data(QModelIndex(), 256).isValid());
        // This index names the right model but lies one past its single row, which tests the range
        // check. The next one has a row in range but belongs to another model, which tests the
        // ownership check.
        QVERIFY(!model.data(model.rawIndex(1), 256).isValid());
        QVERIFY(!model.data(other.index(0, 0), 256).isValid());
        QCOMPARE(model.fanDataCalls, 0);
    }

    void statusChange()
    {
        ListModel model;
        for (int fan = 0; fan < 3; ++fan)
            model.append({ FanDriveStartupModel::Query, 1.0, 2.0 });
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.onFanStatusChanged(2);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(2, 0));
        QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(2, 0));
        // An empty role list tells views that any role of the row may have changed.
        QVERIFY(changed.at(0).at(2).value<QVector<int>>().isEmpty());
    }

    // The status words come from the catalogue of the language in use.
    void statusTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts"); // Query, Connected, Missing, Unknown, out of range

        QTest::newRow("English") << QStringLiteral("en_US")
                                 << QStringList { "Query", "Connected", "Missing", "Unknown", "Unknown" };
        QTest::newRow("German") << QStringLiteral("de_DE")
                                << QStringList { "Abfragen", "Verbunden", "Fehlend", "Unbekannt", "Unbekannt" };
        QTest::newRow("French") << QStringLiteral("fr_FR")
                                << QStringList { "Interrogation", "Connecté", "Absent", "Inconnu", "Inconnu" };
    }

    void statusTexts()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        QTranslator translator;
        // The name has no suffix; QTranslator::load() also tries it with .qm appended.
        QVERIFY(translator.load(QStringLiteral(":/i18n/translations/tavo_") + language));
        QCoreApplication::installTranslator(&translator);
        ListModel model;
        // Row and status number agree, so texts.at(row) is the word for that status. Status 4 lies
        // past the named ones and must fall back to the word for Unknown.
        for (int status = 0; status < 5; ++status)
            model.append({ FanDriveStartupModel::FanStatus(status), 1.0, 2.0 });
        for (int row = 0; row < 5; ++row)
            QCOMPARE(model.index(row, 0).data(257).toString(), texts.at(row));
        QCoreApplication::removeTranslator(&translator);
    }

    // One frequency drive's place in the scan, from its facts alone.
    void driveClassification_data()
    {
        QTest::addColumn<Facts>("facts");
        QTest::addColumn<int>("status");
        // A bit mask, since a drive can stand in two lists at once; 0 means that it stands in
        // none.
        QTest::addColumn<int>("lists");

        using C = FrequencyDriveClassification;
        // In the rows that end up in the operational list, the last fact chooses between the
        // compatible and the incompatible list.
        QTest::newRow("operational, reachable")
            << Facts { Proxy::Operational, false, false, true } << int(FanDriveStartupModel::Connected)
            << int(C::InOperationalState | C::WithCompatibleFanSpec);
        QTest::newRow("connected, beyond high speed")
            << Facts { Proxy::Connected, false, false, false } << int(FanDriveStartupModel::Connected)
            << int(C::InOperationalState | C::WithIncompatibleFanSpec);
        QTest::newRow("connected, port error")
            << Facts { Proxy::Connected, true, false, true } << int(FanDriveStartupModel::Connected)
            << int(C::InOperationalState | C::WithCompatibleFanSpec);
        // A disconnected drive is told apart by its two middle facts: both set means missing, the
        // second alone means connected, and neither means that the query is still running.
        QTest::newRow("missing") << Facts { Proxy::Disconnected, true, true, false }
                                 << int(FanDriveStartupModel::Missing) << int(C::NotInOperationalState);
        QTest::newRow("local mode") << Facts { Proxy::Disconnected, false, true, false }
                                    << int(FanDriveStartupModel::Connected)
                                    << int(C::InOperationalState | C::WithIncompatibleFanSpec);
        QTest::newRow("query") << Facts { Proxy::Disconnected, false, false, false } << int(FanDriveStartupModel::Query)
                               << int(C::InConnectedState);
        // State 7 matches none of the handled states, so the drive joins no list although its last
        // fact is true.
        QTest::newRow("unknown state") << Facts { 7, false, false, true } << int(FanDriveStartupModel::Unknown) << 0;
    }

    void driveClassification()
    {
        QFETCH(Facts, facts);
        QFETCH(int, status);
        QFETCH(int, lists);
        QCOMPARE(int(FrequencyDriveClassification::status(facts)), status);
        QCOMPARE(FrequencyDriveClassification::lists(facts), lists);
    }

    // Analog drives are not scanned: everything fits and the commit writes nothing.
    void analogValidator()
    {
        TestSupport::UnitTree tree;
        Menu::Models::AnalogFanDriveStartupValidator validator(
            tree.node(Data::Tree::Paths::heatExchangerFansStartup()));
        QSignalSpy invalidated(&validator, &Menu::Models::FanDriveStartupValidator::invalidate);
        // Taken before the commit and compared after it: an equal count shows that the commit
        // added no stored version.
        const QVariant versions = tree.queryValue(QStringLiteral("SELECT COUNT(*) FROM param_object_versions"));
        validator.commitFanConfig();
        QCOMPARE(tree.queryValue(QStringLiteral("SELECT COUNT(*) FROM param_object_versions")), versions);
        QVERIFY(validator.startupFanConfigValid());
        QVERIFY(validator.allFansValid());
        QCOMPARE(validator.property("fansInOperationalState").toString(), QString());
        QCOMPARE(validator.property("fansNotInOperationalState").toString(), QString());
        QCOMPARE(invalidated.size(), 0);
    }
};

// A core application is enough, as no test touches a GUI class, and installing a translator needs
// one.
QTEST_GUILESS_MAIN(TestFanDriveStartupModel)
#include "tst_fandrivestartupmodel.moc"
