// The About window: the program's picture and nothing else; the player closes it with its close control.
#pragma once

#include <QWidget>

#include "shell/core/shared_state.h"

namespace sky {

class About : public QWidget {
    Q_OBJECT
public:
    About(SharedState& state, QWidget* parent);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    SharedState& state_;
};

} // namespace sky
