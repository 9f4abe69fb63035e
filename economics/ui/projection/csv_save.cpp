// See csv_save.h.
#include "economics/ui/projection/csv_save.h"

#include <QFileDialog>
#include <QSaveFile>

namespace sky {

// Asks the player for a file name and writes bytes to a named file through QSaveFile. The two
// functions share no state, only a convention: an empty text means a cancelled dialog from the
// first and success from the second.
QString ChooseCsvFileWithDialog(QWidget* parent, const QString& suggested) {
    QFileDialog dialog(parent, kSaveCsvTitle, suggested, "CSV files (*.csv);;All files (*)");
    dialog.setObjectName("dlgSaveCsv");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix("csv");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front();
}

QString SaveWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return QString("%1 cannot be written: %2.").arg(path, file.errorString());
    }
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return QString("%1 could not be written whole: %2. The file is unchanged.").arg(path, reason);
    }
    // The file at the path is replaced only here; the returns above leave without a commit, so
    // whatever was there stays.
    if (!file.commit()) {
        return QString("%1 could not be saved: %2. The file is unchanged.").arg(path, file.errorString());
    }
    return {};
}

} // namespace sky
