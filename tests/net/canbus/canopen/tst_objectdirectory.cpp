/*
 * Loads an ObjectDirectory from the shipped description, from a path without a file and from a
 * broken file. The good file gives node id 0x30 and no warnings; a bad one leaves an empty
 * dictionary with node id 0 and a single warning that names the path and the cause.
 */
#include "net/canbus/canopen/ObjectDirectory.h"

#include "support/LogCapture.h"

#include <QTemporaryDir>
#include <QTest>

using Net::Canbus::Canopen::ObjectDirectory;

class TestObjectDirectory : public QObject
{
    Q_OBJECT

private slots:
    void loadsTheShippedFile();
    void badFileLeavesAnEmptyDictionary_data();
    void badFileLeavesAnEmptyDictionary();
};

void TestObjectDirectory::loadsTheShippedFile()
{
    TestSupport::LogCapture log;
    ObjectDirectory directory(QStringLiteral(TAVO_SOURCE_SHARE_DIR "/") + ObjectDirectory::fileName);
    QVERIFY(directory.isLoaded());
    QCOMPARE(directory.canOpenDevice()->nodeId(), quint8(0x30));
    QVERIFY(directory.canOpenDevice()->hasObject(0x1F81));
    QVERIFY(log.messages(QtWarningMsg).isEmpty());
}

void TestObjectDirectory::badFileLeavesAnEmptyDictionary_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");

    // Empty content makes the test write no file at all.
    QTest::newRow("missing") << QByteArray() << "co-nmt-master.dcf: cannot be opened";
    QTest::newRow("malformed") << QByteArray(
        "[DeviceComissioning]\nNodeID=0x30\n[1017]\nDataType=0x0006\nAccessType=rw\nDefaultValue=70000\n")
                               << "co-nmt-master.dcf:6: value 70000 out of range";
}

void TestObjectDirectory::badFileLeavesAnEmptyDictionary()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(ObjectDirectory::fileName);
    if (!content.isEmpty()) {
        // Leaving this scope closes the file, which flushes the content before the directory reads
        // it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    TestSupport::LogCapture log;
    ObjectDirectory directory(path);
    QVERIFY(!directory.isLoaded());
    QVERIFY(directory.canOpenDevice()->isEmpty());
    QCOMPARE(directory.canOpenDevice()->nodeId(), quint8(0));

    const auto warnings = log.messages(QtWarningMsg);
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings[0].category, QStringLiteral("tavo.net.canbus"));
    QVERIFY2(warnings[0].text.contains(dir.path()), qPrintable(warnings[0].text));
    QVERIFY2(warnings[0].text.contains(expected), qPrintable(warnings[0].text));
}

QTEST_GUILESS_MAIN(TestObjectDirectory)
#include "tst_objectdirectory.moc"
