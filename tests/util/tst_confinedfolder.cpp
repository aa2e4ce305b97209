/*
 * Checks Util::ConfinedFolder, which gives access to a folder only if it lies below a given root
 * and no link is on the way. Medium lays out a root with real folders and files, plus links that
 * lead to a second folder outside it. The tests try folder paths, then files inside an accepted
 * folder, and at last swap the folder for a link while it is held.
 */
#include "util/ConfinedFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using Util::ConfinedFolder;

namespace {

// A root with a folder "sets" holding "set.duvorar", a file "file", a link "linked" to a folder
// outside the root and "linked.duvorar" in "sets" to a file outside it.
struct Medium
{
    // Must stay the first member: the two paths below are initialised from it, in order of
    // declaration.
    QTemporaryDir dir;
    QString root = dir.filePath(QStringLiteral("root"));
    QString outside = dir.filePath(QStringLiteral("outside"));

    // The QFile objects just hold names until open is called, so they can be made before their
    // folders exist. The && chain then fixes the order: folders, files, links. Files close on
    // return and stay empty.
    bool layOut() const
    {
        QFile set(root + QStringLiteral("/sets/set.duvorar"));
        QFile file(root + QStringLiteral("/file"));
        QFile elsewhere(outside + QStringLiteral("/set.duvorar"));
        return QDir().mkpath(root + QStringLiteral("/sets")) && QDir().mkpath(outside) && set.open(QIODevice::WriteOnly)
            && file.open(QIODevice::WriteOnly) && elsewhere.open(QIODevice::WriteOnly)
            && QFile::link(outside, root + QStringLiteral("/linked"))
            && QFile::link(elsewhere.fileName(), root + QStringLiteral("/sets/linked.duvorar"));
    }
};

} // namespace

class TestConfinedFolder : public QObject
{
    Q_OBJECT

private slots:
    void folders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("created");
        // Doubles as the expected validity: an empty text means that the folder is accepted,
        // otherwise it is part of the error text.
        QTest::addColumn<QString>("refusal");
        QTest::newRow("the root") << QString() << false << QString();
        QTest::newRow("a folder") << QStringLiteral("/sets") << false << QString();
        QTest::newRow("a missing folder") << QStringLiteral("/new") << false << QStringLiteral("/new No such file");
        QTest::newRow("a missing folder made") << QStringLiteral("/new") << true << QString();
        // Only the last folder of a path is made. "/new" is missing here too, so the error names
        // it and not "deeper".
        QTest::newRow("below a missing folder")
            << QStringLiteral("/new/deeper") << true << QStringLiteral("/new No such file");
        // Creation is allowed in this row and the next, yet the link is neither followed nor
        // replaced, and the error names the link even when the wanted folder lies below it.
        QTest::newRow("a link") << QStringLiteral("/linked") << true << QStringLiteral("/linked is a symbolic link");
        QTest::newRow("below a link") << QStringLiteral("/linked/sets") << true
                                      << QStringLiteral("/linked is a symbolic link");
        QTest::newRow("a file") << QStringLiteral("/file") << true << QStringLiteral("/file Not a directory");
        // The path starts inside the root, but "sets/../../outside" climbs two levels and ends
        // beside it, so comparing the beginning of the text would not be enough.
        QTest::newRow("out by ..") << QStringLiteral("/sets/../../outside") << false << QStringLiteral("lies outside");
    }

    void folders()
    {
        QFETCH(QString, folder);
        QFETCH(bool, created);
        QFETCH(QString, refusal);
        Medium medium;
        QVERIFY(medium.layOut());
        ConfinedFolder confined(medium.root, medium.root + folder,
            created ? ConfinedFolder::Missing::Created : ConfinedFolder::Missing::Refused);
        QCOMPARE(confined.isValid(), refusal.isEmpty());
        QVERIFY2(confined.errorString().contains(refusal), qPrintable(confined.errorString()));
        // Compared in canonical form, because path() may reach the same folder by another name.
        if (confined.isValid())
            QCOMPARE(QDir(confined.path()).canonicalPath(), QDir(medium.root + folder).canonicalPath());
        // Holds for accepted and refused rows alike. For "/linked/sets" it shows that no "sets"
        // was made behind the link.
        QVERIFY(QDir(medium.outside).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }

    void files()
    {
        Medium medium;
        QVERIFY(medium.layOut());
        ConfinedFolder sets(medium.root, medium.root + QStringLiteral("/sets"));
        QVERIFY(sets.hasFile(QStringLiteral("set.duvorar")));
        // On success the descriptor belongs to the caller, who has to close it; -1 means refused
        // or missing.
        const int descriptor = sets.openFile(QStringLiteral("set.duvorar"));
        QVERIFY(descriptor >= 0);
        ::close(descriptor);
        // The link's target exists and is a regular file, so the refusal is due to the link alone.
        // errorString() tells the reason after hasFile and after openFile.
        QVERIFY(!sets.hasFile(QStringLiteral("linked.duvorar")));
        QCOMPARE(sets.errorString(), QStringLiteral("linked.duvorar is a symbolic link"));
        QCOMPARE(sets.openFile(QStringLiteral("linked.duvorar")), -1);
        QCOMPARE(sets.errorString(), QStringLiteral("linked.duvorar is a symbolic link"));
        QVERIFY(!sets.hasFile(QStringLiteral("missing.duvorar")));
        QCOMPARE(sets.openFile(QStringLiteral("missing.duvorar")), -1);
    }

    // The folder is held from its check to its use: one renamed away and replaced by a link in
    // between still takes what is written through the path, and the link's target stays empty.
    void heldWhileReplaced()
    {
        Medium medium;
        QVERIFY(medium.layOut());
        const QString sets = medium.root + QStringLiteral("/sets");
        ConfinedFolder confined(medium.root, sets);
        QVERIFY(confined.isValid());
        // From here on the name "sets" leads to the outside folder, while the held object still
        // stands for the renamed one.
        QVERIFY(QDir().rename(sets, medium.root + QStringLiteral("/moved")));
        QVERIFY(QFile::link(medium.outside, sets));
        // Opened through path() and not through the original name, which would now follow the link
        // out of the root.
        QFile written(confined.path() + QStringLiteral("/new.duvorar"));
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.close();
        QVERIFY(QFile::exists(medium.root + QStringLiteral("/moved/new.duvorar")));
        QVERIFY(!QFile::exists(medium.outside + QStringLiteral("/new.duvorar")));
    }
};

QTEST_GUILESS_MAIN(TestConfinedFolder)
#include "tst_confinedfolder.moc"
