// See database_file_dialog.h.
#include "economics/ui/database_file_dialog.h"

#include <QFileDialog>

namespace sky {

DatabaseFileChoice ChooseDatabaseFileWithDialog(QWidget* parent, const QString& startDirectory) {
    QFileDialog dialog(parent, kOpenDatabaseTitle, startDirectory, kDatabaseFilter);
    dialog.setObjectName("CommonDialog1");
    // Qt's own dialog matches the pattern through its file model, which ignores letter case unless told
    // otherwise; a platform dialog might not.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted) {
        return {DatabaseFileChoice::Outcome::Cancelled, {}, {}};
    }
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty()) {
        return {DatabaseFileChoice::Outcome::Failed, {}, "The open-file dialog returned no file name."};
    }
    return {DatabaseFileChoice::Outcome::Chosen, files.front(), {}};
}

} // namespace sky
