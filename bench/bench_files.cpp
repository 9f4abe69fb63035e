// Setting up the window benchmark's game files; see bench_files.h.
#include "bench/bench_files.h"

#include <QDir>
#include <stdexcept>

#include "bench/game_files.h"
#include "economics/core/planet_database.h"

namespace sky::bench {

namespace {

// A game of 500 planets, and the planet list's two sizes.
constexpr int kDatabaseSizes[] = {500, 3277, 32767};

} // namespace

// Looks the count up without adding to the map, so a size that was not set up ends in an exception
// rather than an empty path: 500 gives its file, 1000 throws.
QString BenchFiles::Database(int count) const {
    const auto found = Databases.find(count);
    if (found == Databases.end()) {
        throw std::logic_error("no database of " + std::to_string(count) + " planets was written");
    }
    return found->second;
}

// With the root /tmp/b, the database of 500 planets is placed at /tmp/b/game/Pdata500.dat.
BenchFiles BenchFilesIn(const QString& root) {
    BenchFiles files;
    const QDir dir(root);
    files.StartDir = dir.absolutePath();
    files.PlanetsDir = dir.filePath("planets");
    files.GameDir = dir.filePath("game");
    files.Shape = dir.filePath("main-window-shape.json");
    for (int count : kDatabaseSizes) {
        files.Databases[count] = QDir(files.GameDir).filePath(QString("Pdata%1.dat").arg(count));
    }
    return files;
}

// Takes its paths from BenchFilesIn, so a later call of that function with the same root names the
// files written here. The directories are made before the files that go into them. Shape is named
// but not written.
BenchFiles WriteBenchFiles(const QString& root) {
    BenchFiles files = BenchFilesIn(root);
    QDir().mkpath(files.PlanetsDir);
    QDir().mkpath(files.GameDir);
    WritePlanetNames(QDir(files.PlanetsDir).filePath(kPlanetNamesFile).toStdString(), 7);
    for (const auto& [count, path] : files.Databases) {
        WritePlanetDatabase(path.toStdString(), count, static_cast<uint32_t>(count));
    }
    WritePathsList(files.StartDir.toStdString(), files.PlanetsDir.toStdString(), files.GameDir.toStdString());
    return files;
}

} // namespace sky::bench
