// Telling the player that a file could not be read or written. The box is window-modal but does not
// block the event loop, so the program (and its tests) carry on behind it; its object name is
// "msgProblem".
#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace sky {

QMessageBox* ReportProblem(QWidget* parent, const QString& title, const QString& text);

} // namespace sky
