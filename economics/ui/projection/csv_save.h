// Saving a table as a CSV file: a save dialog asks for the name, and the file is written whole or not at
// all (a temporary file beside it, renamed over it once every byte is on disk), so a failed save never
// leaves a half-written file or costs the player the file that was there. Tests hand in a chooser that
// answers at once.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QWidget;

namespace sky {

// The file name the player chose, or the empty text when the dialog was cancelled.
using SaveFileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;

inline constexpr const char* kSaveCsvTitle = "Save as CSV";

// The modal save dialog "Save as CSV", offering `suggested`, asking before it replaces a file.
QString ChooseCsvFileWithDialog(QWidget* parent, const QString& suggested);

// Writes `bytes` as the whole of the file at `path`. Returns the empty text on success, else what went
// wrong, naming the file.
QString SaveWholeFile(const QString& path, const QByteArray& bytes);

} // namespace sky
