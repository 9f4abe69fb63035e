// The frame most tool windows share: a fixed single-line border (no resizing), a minimise button and no
// maximise button.
#pragma once

class QWidget;

namespace sky {

// Sets the window flags and fixes the size at the window's size hint; call it once the layout is built.
void MakeFixedToolWindow(QWidget* window);

} // namespace sky
