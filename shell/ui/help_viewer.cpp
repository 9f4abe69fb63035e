// See help_viewer.h.
#include "shell/ui/help_viewer.h"

#include <QFile>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "shell/core/long_lines.h"
#include "shell/ui/data_file.h"
#include "shell/ui/native_text.h"
#include "shell/ui/problem_report.h"

namespace sky {

namespace {

// Larger than any help text; a bigger file is shown as its first part rather than freezing the viewer.
constexpr qint64 kLargestHelpShown = 4 * 1024 * 1024;

} // namespace

// Qt::Window makes this a top-level window of its own even with a parent, which still owns and
// deletes it. Nothing is loaded or shown until ShowHelpFile runs.
HelpViewer::HelpViewer(const QString& startDir, QWidget* parent)
    : QWidget(parent, Qt::Window), startDir_(startDir) {
    setObjectName("HelpViewer");
    setWindowTitle("Skyvellum Help");
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("txtHelp");
    browser_->setOpenExternalLinks(false);
    browser_->setAccessibleName("Help text");
    browser_->verticalScrollBar()->setAccessibleName("Position in the help text");
    browser_->horizontalScrollBar()->setAccessibleName("Sideways position in the help text");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 560);
}

// Both failure paths return before the browser is touched, so a viewer that is already open keeps
// the page it had.
void HelpViewer::ShowHelpFile(const QString& section) {
    const QString path = FindDataFile(kHelpFileName, startDir_);
    if (path.isEmpty()) {
        // The message goes to the parent because the viewer itself may not have been shown yet.
        ReportProblem(parentWidget(), "Skyvellum Help",
                      QString("The help file %1 was not found. Looked for:\n%2")
                          .arg(kHelpFileName, DataFileCandidates(kHelpFileName, startDir_).join("\n")));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportProblem(parentWidget(), "Skyvellum Help",
                      QString("The help file %1 cannot be read: %2.").arg(path, file.errorString()));
        return;
    }
    QByteArray bytes = file.read(kLargestHelpShown);
    // Bytes left after the read mean the limit was hit: a file of exactly 4194304 bytes counts as
    // whole, one byte more as cut.
    bool cut = !file.atEnd();
    const std::string raw = bytes.toStdString();
    const QString text = FromGameText(raw);
    // A cut page may end inside a tag or element, so it is shown as plain text even when it looks
    // like HTML. Long lines are broken on this branch only, on the raw bytes before they are
    // decoded.
    if (cut || !Qt::mightBeRichText(text)) {
        browser_->setPlainText(FromGameText(BreakLongLines(raw).Text));
    } else {
        browser_->setHtml(text);
    }
    if (cut) {
        ReportProblem(this, "Skyvellum Help",
                      QString("The help file %1 is larger than %2 MB; only its beginning is shown.")
                          .arg(path)
                          .arg(kLargestHelpShown / (1024 * 1024)));
    }
    show();
    // An open viewer may lie behind other windows, where show() alone changes nothing.
    raise();
    activateWindow();
    // After showing, so the page is laid out at the browser's width and the anchor lands at the top.
    if (!section.isEmpty()) {
        browser_->scrollToAnchor(section);
    }
}

} // namespace sky
