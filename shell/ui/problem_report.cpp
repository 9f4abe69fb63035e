// See problem_report.h.
#include "shell/ui/problem_report.h"

#include <QMessageBox>

namespace sky {

// Builds a warning box owned by `parent`, opens it without waiting, and returns a pointer that
// dangles once the box closes.
QMessageBox* ReportProblem(QWidget* parent, const QString& title, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box->setObjectName("msgProblem");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}

} // namespace sky
