// The program's own data files (the help file, the mission order reference) are looked up by their bare
// name in the start directory first, so a player can put an edited copy there, and then beside the
// installed program.
#pragma once

#include <QString>
#include <QStringList>

namespace sky {

// The places looked at, in order.
QStringList DataFileCandidates(const QString& name, const QString& startDir);

// The first candidate that exists as a file, or an empty text.
QString FindDataFile(const QString& name, const QString& startDir);

} // namespace sky
