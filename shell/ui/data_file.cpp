// See data_file.h.
#include "shell/ui/data_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace sky {

QString InstalledDataDirFromProgram() {
    return QStringLiteral(SKYVELLUM_DATA_FROM_PROGRAM);
}

QStringList DataFileCandidates(const QString& name, const QString& startDir, const QString& programDir) {
    // With a program directory of /opt/bin and a relative part of ../share, the last candidate for
    // a.txt is cleaned to /opt/share/a.txt.
    return {QDir(startDir).filePath(name), QDir(programDir).filePath(name),
            QDir::cleanPath(QDir(programDir).filePath(InstalledDataDirFromProgram() + "/" + name))};
}

QStringList DataFileCandidates(const QString& name, const QString& startDir) {
    return DataFileCandidates(name, startDir, QCoreApplication::applicationDirPath());
}

QString FindDataFile(const QString& name, const QString& startDir, const QString& programDir) {
    for (const QString& candidate : DataFileCandidates(name, startDir, programDir)) {
        // A directory of the same name does not count; the search moves on to the next place.
        if (QFileInfo(candidate).isFile()) {
            return QDir::cleanPath(candidate);
        }
    }
    return {};
}

// Qt can tell the program's directory only while the application object exists, so this overload
// must not run before that.
QString FindDataFile(const QString& name, const QString& startDir) {
    return FindDataFile(name, startDir, QCoreApplication::applicationDirPath());
}

} // namespace sky
