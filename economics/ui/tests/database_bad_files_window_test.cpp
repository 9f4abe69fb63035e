// Opening damaged planetary database files from the economic simulator: a database that is empty, one
// byte long, of a count of 0 or below, or a directory, and a PLANET.NM cut short. Each is reported in a
// message naming the file and what is wrong, no planet list opens, and the database read before stays
// offered under Select Planet with its planets.
#include <QAction>
#include <QDir>
#include <QListView>
#include <QMessageBox>

#include "economic_window_test_support.h"
#include "shell/ui/native_text.h"
#include "tests/support/planet_files.h"
#include "tests/support/window_test_support.h"

using namespace sky;
using namespace sky::testing;
using namespace sky::testing_fixtures;

namespace {

// Opens a good two-planet database, then a damaged file in the same directory, and checks that the
// second attempt is reported and leaves the first database in use. Planet builds the records
// written to disk, and Listed reads the names back out of the planet list. The order matters: the
// good database must be read and its list closed before the damaged file is written and chosen, or
// the later checks would not tell old planets from new.
PlanetRecord Planet(int16_t number) {
    PlanetRecord r{};
    r.PlanetNumber = number;
    r.TemperatureCode = 50;
    return r;
}

// Reads the list's model, not its painted rows, so names scrolled out of sight are included, in
// the order shown. The names are trimmed, so padding does not matter to the comparison.
QStringList Listed(QWidget* list) {
    const QAbstractItemModel* rows = Control<QListView>(list, "lstPlanetList")->model();
    QStringList names;
    for (int i = 0; i < rows->rowCount(); ++i) {
        names << rows->index(i, 0).data().toString().trimmed();
    }
    return names;
}

} // namespace

class DatabaseBadFilesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void aDamagedFileIsReportedAndTheEarlierPlanetsStay_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty database") << "database" << QByteArray() << "PDATA2.DAT"
                                        << "0 bytes";
        // The comma after "1 byte" makes the check fail on a message that says "1 bytes".
        QTest::newRow("one byte") << "database" << QByteArray("\x02", 1) << "PDATA2.DAT"
                                  << "1 byte,";
        // The length is given because a QByteArray made from a plain string would end at the first
        // zero byte and be empty.
        QTest::newRow("count of zero") << "database" << QByteArray("\0\0", 2) << "PDATA2.DAT"
                                       << "record count is 0";
        // The count is a signed 16-bit number with its low byte first: FE FF is 0xFFFE, which is
        // -2.
        QTest::newRow("negative count") << "database" << QByteArray("\xfe\xff", 2) << "PDATA2.DAT"
                                        << "record count is -2";
        QTest::newRow("directory instead of a database") << "directory" << QByteArray() << "PDATA2.DAT"
                                                         << "directory";
        QTest::newRow("short PLANET.NM") << "short names" << QByteArray() << "PLANET.NM"
                                         << "9999 bytes";
    }

    void aDamagedFileIsReportedAndTheEarlierPlanetsStay() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, named);
        QFETCH(QString, reason);
        Program p;
        const QString dir = p.startDir.filePath("game");
        QVERIFY(QDir().mkpath(dir));
        const auto path = [&](const QString& name) { return ToNative(dir + "/" + name); };
        WriteFile(path("PLANET.NM"), NamesBytes({{1, "Vega"}, {2, "Mira"}}));
        WriteFile(path("PDATA1.DAT"), DatabaseBytes({Planet(1), Planet(2)}));
        p.state.PlanetsDir = ToNative(dir);
        p.state.GameDir = ToNative(dir);
        EconomicSim* sim = p.OpenSimulator();
        QString answer = "PDATA1.DAT";
        // The chooser stands in for the file dialog. It holds answer by reference, so assigning a
        // new name below changes which file the next Open Planetary Database gets.
        sim->SetDatabaseFileChooser([&](QWidget*, const QString&) {
            return DatabaseFileChoice{DatabaseFileChoice::Outcome::Chosen, dir + "/" + answer, {}};
        });
        Control<QAction>(sim, "mnuOpen")->trigger();
        QVERIFY2(p.List() != nullptr, "the good database opens its planet list");
        p.List()->close();

        if (kind == "database") {
            WriteFile(path("PDATA2.DAT"), Bytes(bytes.begin(), bytes.end()));
        } else if (kind == "directory") {
            QVERIFY(QDir(dir).mkdir("PDATA2.DAT"));
        } else {
            // This database is sound, so the names file, cut to 9999 bytes below, is the only
            // thing to complain of.
            WriteFile(path("PDATA2.DAT"), DatabaseBytes({Planet(1)}));
            Bytes names = NamesBytes({{1, "Vega"}, {2, "Mira"}});
            names.resize(9999);
            WriteFile(path("PLANET.NM"), names);
        }
        answer = "PDATA2.DAT";
        Control<QAction>(sim, "mnuOpen")->trigger();

        QVERIFY2(p.List() == nullptr, "a damaged file opens no planet list");
        auto* box = sim->findChild<QMessageBox*>("msgProblem");
        QVERIFY2(box != nullptr, "a damaged file is reported");
        QVERIFY2(box->text().contains(dir + "/" + named),
                 qPrintable("the message must name the file: " + box->text()));
        QVERIFY2(box->text().contains(reason),
                 qPrintable("the message must say what is wrong: " + box->text()));
        box->close();
        // Still the count of PDATA1.DAT. In the short names case PDATA2.DAT holds one planet, so a
        // 1 here would mean it had been taken over.
        QCOMPARE(p.state.PlanetCount, int16_t(2));
        QVERIFY2(Control<QAction>(sim, "mnuSelectPlanet")->isEnabled(),
                 "the earlier database is still offered");
        Control<QAction>(sim, "mnuSelectPlanet")->trigger();
        QVERIFY(p.List() != nullptr);
        // The list is sorted by name, not by number: Mira is planet 2 and Vega planet 1.
        QCOMPARE(Listed(p.List()), (QStringList{"Mira", "Vega"}));
    }
};

SKYVELLUM_UI_TEST_MAIN(DatabaseBadFilesWindowTest)
#include "database_bad_files_window_test.moc"
