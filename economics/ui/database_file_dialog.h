// Asking the player for a planetary database file. The simulator calls a chooser that by default shows
// a real open-file dialog; tests hand it a chooser that answers at once. A cancelled dialog is no
// failure and is told apart from one.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace sky {

struct DatabaseFileChoice {
    enum class Outcome { Chosen, Cancelled, Failed };
    Outcome Result = Outcome::Cancelled;
    QString Path;    // the full path of the chosen file (Chosen)
    QString Problem; // what went wrong (Failed)
};

using DatabaseFileChooser = std::function<DatabaseFileChoice(QWidget* parent, const QString& startDirectory)>;

inline constexpr const char* kOpenDatabaseTitle = "Open Planetary Database";
inline constexpr const char* kDatabaseFilter = "Planetary Databases (*Pdata*.*)";

// The open-file dialog "Open Planetary Database", modal, starting in `startDirectory`, offering the files
// whose names contain "Pdata" in any letter case (the game's files come from systems that ignore case).
DatabaseFileChoice ChooseDatabaseFileWithDialog(QWidget* parent, const QString& startDirectory);

} // namespace sky
