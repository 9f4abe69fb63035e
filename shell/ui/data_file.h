// The program's own data files (the help file, the mission order reference) are looked up by their bare
// name in the start directory first, so a player can put an edited copy there, then beside the program (as
// in the build tree), and then in the data directory of the installed program, which is found from the
// program's own directory so that an installation moved to another prefix still finds its files.
#pragma once

#include <QString>
#include <QStringList>

namespace sky {

// The places looked at, in order, for the running program.
QStringList DataFileCandidates(const QString& name, const QString& startDir);

// The same for a program that lies in programDir.
QStringList DataFileCandidates(const QString& name, const QString& startDir, const QString& programDir);

// The first candidate that exists as a file, or an empty text.
QString FindDataFile(const QString& name, const QString& startDir);
QString FindDataFile(const QString& name, const QString& startDir, const QString& programDir);

// The installed data directory, relative to the directory of the installed program.
QString InstalledDataDirFromProgram();

} // namespace sky
