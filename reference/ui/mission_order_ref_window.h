// The mission order reference viewer: MISSIONO.TXT, shown exactly as the file holds it in a locked text
// box that wraps its lines and scrolls vertically. A value travels one way only: at each opening the file
// is found (start directory first, then beside the program), the reference core reads it whole into
// MissionOrderText, and the window puts that text into txtMissionOrderRef (a line too long for the text
// box to lay out is shown broken into pieces). A file that cannot be read is reported by name and the
// window opens empty.
#pragma once

#include <QString>
#include <QWidget>

#include "shell/core/shared_state.h"

class QPlainTextEdit;

namespace sky {

class MissionOrderRef : public QWidget {
    Q_OBJECT
public:
    MissionOrderRef(SharedState& state, QWidget* parent = nullptr);

    const QString& MissionOrderText() const { return missionOrderText_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void LoadMissionOrderText();

    SharedState& state_;
    QString missionOrderText_;
    QPlainTextEdit* txtMissionOrderRef_ = nullptr;
};

} // namespace sky
