// See data_file.h.
#include "shell/ui/data_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace sky {

QStringList DataFileCandidates(const QString& name, const QString& startDir) {
    const QString programDir = QCoreApplication::applicationDirPath();
    return {QDir(startDir).filePath(name), QDir(programDir).filePath(name),
            QDir(programDir).filePath("../share/skyvellum/" + name)};
}

QString FindDataFile(const QString& name, const QString& startDir) {
    for (const QString& candidate : DataFileCandidates(name, startDir)) {
        if (QFileInfo(candidate).isFile()) {
            return QDir::cleanPath(candidate);
        }
    }
    return {};
}

} // namespace sky
