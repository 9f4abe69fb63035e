// The game as the window benchmark sets it up: a start directory with PATHS.LST naming a planets
// directory (PLANET.NM) and a game directory holding generated databases of 500, 3,277 and 32,767 planets.
#pragma once

#include <QString>
#include <map>

namespace sky::bench {

struct BenchFiles {
    QString StartDir;
    QString PlanetsDir;
    QString GameDir;
    std::map<int, QString> Databases; // by planet count
    QString Shape;                    // where the main window's menu bar shape is kept

    QString Database(int count) const;
};

// The places of the files under `root`, without writing anything.
BenchFiles BenchFilesIn(const QString& root);

// Writes every file into `root` (an existing, empty directory).
BenchFiles WriteBenchFiles(const QString& root);

} // namespace sky::bench
