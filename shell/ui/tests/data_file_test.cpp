// Where the program finds its help file and mission order reference: a copy in the start directory wins,
// then one beside the program, then the installed data directory reached from the program's directory, so
// an installation under any prefix, started from any directory, still finds its files.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "shell/ui/data_file.h"
#include "tests/support/window_test_support.h"

using namespace sky;

namespace {

constexpr const char* kName = "SKYVELLUM.HLP";

// A prefix as `cmake --install --prefix` lays it out, and a start directory elsewhere.
struct Layout {
    QTemporaryDir root;
    QString start = root.filePath("home/player/games");
    QString program = root.filePath("opt/sky/bin");
    QString installed = QDir::cleanPath(program + "/" + InstalledDataDirFromProgram());

    Layout() {
        QDir().mkpath(start);
        QDir().mkpath(program);
        QDir().mkpath(installed);
    }

    QString Put(const QString& dir, const QByteArray& text) const {
        const QString path = QDir(dir).filePath(kName);
        testing::WriteBytes(path, text);
        return path;
    }
};

} // namespace

class DataFileTest : public QObject {
    Q_OBJECT

private slots:
    void theFirstPlaceHoldingTheFileWins_data() {
        QTest::addColumn<bool>("inStart");
        QTest::addColumn<bool>("besideProgram");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("only the installed copy") << false << false << true << "installed";
        QTest::newRow("a copy in the start directory before the installed one")
            << true << false << true << "start";
        QTest::newRow("a copy beside the program before the installed one")
            << false << true << true << "program";
        QTest::newRow("the start directory before the program's") << true << true << false << "start";
        QTest::newRow("a copy in all three places") << true << true << true << "start";
        QTest::newRow("no copy anywhere") << false << false << false << "";
    }
    void theFirstPlaceHoldingTheFileWins() {
        QFETCH(bool, inStart);
        QFETCH(bool, besideProgram);
        QFETCH(bool, installed);
        QFETCH(QString, expected);
        Layout layout;
        QMap<QString, QString> paths;
        if (inStart) {
            paths["start"] = layout.Put(layout.start, "start");
        }
        if (besideProgram) {
            paths["program"] = layout.Put(layout.program, "program");
        }
        if (installed) {
            paths["installed"] = layout.Put(layout.installed, "installed");
        }
        const QString found = FindDataFile(kName, layout.start, layout.program);
        QCOMPARE(found, expected.isEmpty() ? QString() : QDir::cleanPath(paths[expected]));
    }

    void aDirectoryOfTheFilesNameIsPassedOver() {
        Layout layout;
        QVERIFY(QDir().mkpath(QDir(layout.start).filePath(kName)));
        const QString installed = layout.Put(layout.installed, "installed");
        QVERIFY2(
            FindDataFile(kName, layout.start, layout.program) == QDir::cleanPath(installed),
            "A directory in the start directory that bears the file's name must not hide the installed file");
    }

    void theInstalledDirectoryLiesOutsideTheProgramsDirectory() {
        // The data files sit in the data directory of the prefix, not in the directory of programs: a path
        // of "." or "" here would only ever look beside the program again.
        Layout layout;
        const QStringList candidates = DataFileCandidates(kName, layout.start, layout.program);
        QCOMPARE(candidates.size(), 3);
        QCOMPARE(candidates.last(), QDir::cleanPath(layout.installed + "/" + kName));
        QVERIFY2(!QFileInfo(candidates.last())
                      .absolutePath()
                      .startsWith(QFileInfo(layout.program).absoluteFilePath()),
                 qPrintable("The installed data directory must lie outside the program's directory, not at " +
                            candidates.last()));
        QVERIFY2(QFileInfo(candidates.last()).absolutePath().startsWith(layout.root.path()),
                 "The installed data directory must stay inside the prefix the program was installed to");
    }

    void theRunningProgramLooksInItsOwnDirectory() {
        QTemporaryDir start;
        const QStringList candidates = DataFileCandidates(kName, start.path());
        QCOMPARE(candidates.first(), QDir(start.path()).filePath(kName));
        QCOMPARE(candidates, DataFileCandidates(kName, start.path(), QCoreApplication::applicationDirPath()));
    }
};

SKYVELLUM_UI_TEST_MAIN(DataFileTest)
#include "data_file_test.moc"
