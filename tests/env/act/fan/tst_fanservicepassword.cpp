#include "env/act/fan/FanServicePassword.h"
#include "support/LogCapture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Env::Act::Fan::EcFanTypes;
using Env::Act::Fan::readFanServicePassword;
using TestSupport::LogCapture;

Q_DECLARE_METATYPE(std::optional<EcFanTypes::Password>)

class TestFanServicePassword : public QObject
{
    Q_OBJECT

private slots:
    void read_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("othersMayRead");
        QTest::addColumn<std::optional<EcFanTypes::Password>>("password");
        QTest::addColumn<QString>("warning");

        const EcFanTypes::Password words { 0x1A2B, 0x3C4D, 0x5E6F };
        QTest::newRow("hex") << QByteArray("0x1A2B 0x3C4D 0x5E6F\n") << false
                             << std::optional<EcFanTypes::Password>(words) << QString();
        QTest::newRow("decimal, tabs") << QByteArray("6699\t15437  24175") << false
                                       << std::optional<EcFanTypes::Password>(words) << QString();
        QTest::newRow("limits") << QByteArray("0 65535 0xffff\n") << false
                                << std::optional<EcFanTypes::Password>({ 0, 65535, 65535 }) << QString();
        QTest::newRow("readable by others") << QByteArray("1 2 3\n") << true << std::optional<EcFanTypes::Password>()
                                            << QStringLiteral("may be accessed by group or others");
        QTest::newRow("two words") << QByteArray("1 2\n") << false << std::optional<EcFanTypes::Password>()
                                   << QStringLiteral("is not one line of three numbers");
        QTest::newRow("too large") << QByteArray("1 2 65536\n") << false << std::optional<EcFanTypes::Password>()
                                   << QStringLiteral("is not one line of three numbers");
        QTest::newRow("two lines") << QByteArray("1 2 3\n4 5 6\n") << false << std::optional<EcFanTypes::Password>()
                                   << QStringLiteral("is not one line of three numbers");
        QTest::newRow("negative") << QByteArray("-1 2 3") << false << std::optional<EcFanTypes::Password>()
                                  << QStringLiteral("is not one line of three numbers");
        QTest::newRow("empty") << QByteArray() << false << std::optional<EcFanTypes::Password>()
                               << QStringLiteral("is not one line of three numbers");
    }

    // One warning at most, naming the file and never its content.
    void read()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, othersMayRead);
        QFETCH(std::optional<EcFanTypes::Password>, password);
        QFETCH(QString, warning);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fan-service-password"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (othersMayRead)
            permissions |= QFile::ReadOther;
        QVERIFY(file.setPermissions(permissions));

        LogCapture log;
        QCOMPARE(readFanServicePassword(path), password);
        const auto warnings = log.messages(QtWarningMsg);
        QCOMPARE(warnings.size(), warning.isEmpty() ? 0 : 1);
        if (warning.isEmpty())
            return;
        QVERIFY(warnings.first().text.contains(warning));
        QVERIFY(warnings.first().text.contains(path));
        for (const QByteArray &word : content.simplified().split(' ')) {
            if (!word.isEmpty())
                QVERIFY(!warnings.first()
                             .text.mid(warnings.first().text.indexOf(warning))
                             .contains(QString::fromLatin1(word)));
        }
    }

    void missingFile()
    {
        QTemporaryDir dir;
        LogCapture log;
        QVERIFY(!readFanServicePassword(dir.filePath(QStringLiteral("none"))));
        QCOMPARE(log.messages(QtWarningMsg).size(), 1);
        QVERIFY(log.contains(QStringLiteral("cannot be read")));
    }
};

QTEST_GUILESS_MAIN(TestFanServicePassword)
#include "tst_fanservicepassword.moc"
