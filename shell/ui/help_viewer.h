// The help viewer that F1 opens: SKYVELLUM.HLP, an HTML page, in a browser window. The file is looked up
// anew at every opening, in the start directory first and then beside the program.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace sky {

inline constexpr const char* kHelpFileName = "SKYVELLUM.HLP";

// A window whose help has a section of its own names the section's anchor in this property; F1 in that
// window opens the help there.
inline constexpr const char* kHelpSectionProperty = "helpSection";

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    HelpViewer(const QString& startDir, QWidget* parent = nullptr);

    // Reads the help file and shows it, at the anchor `section` when one is given; a missing or unreadable
    // file is reported, naming it.
    void ShowHelpFile(const QString& section = {});

    QTextBrowser* Browser() const { return browser_; }

private:
    QString startDir_;
    QTextBrowser* browser_ = nullptr;
};

} // namespace sky
