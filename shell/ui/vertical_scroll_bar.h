// The tool windows' vertical scroll bars have their largest value at the top, so the upper arrow (and the
// Up key) increases the value. A click in the track moves by 1, like an arrow, and a dragged thumb reports
// its value only when it is released.
#pragma once

class QScrollBar;

namespace sky {

void SetUpVerticalBar(QScrollBar* bar, int bottom, int top, int value);

} // namespace sky
