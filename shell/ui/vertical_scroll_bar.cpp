// See vertical_scroll_bar.h.
#include "shell/ui/vertical_scroll_bar.h"

#include <QScrollBar>

namespace sky {

void SetUpVerticalBar(QScrollBar* bar, int bottom, int top, int value) {
    bar->setOrientation(Qt::Vertical);
    // Qt puts a vertical bar's minimum at the top. Turning the appearance round puts the thumb of the
    // smallest value at the bottom, but Qt's upper arrow still subtracts; with the controls turned round
    // too, the upper arrow, the Up key and a click above the thumb all subtract alike, and the bar then
    // turns each of those steps the other way, so everything that points upwards adds to the value.
    bar->setInvertedAppearance(true);
    bar->setInvertedControls(true);
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar](int action) {
        // The value is still the one before the step; only the slider position has moved.
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            bar->setSliderPosition(bar->value() - bar->singleStep());
            break;
        case QAbstractSlider::SliderSingleStepSub:
            bar->setSliderPosition(bar->value() + bar->singleStep());
            break;
        case QAbstractSlider::SliderPageStepAdd:
            bar->setSliderPosition(bar->value() - bar->pageStep());
            break;
        case QAbstractSlider::SliderPageStepSub:
            bar->setSliderPosition(bar->value() + bar->pageStep());
            break;
        default:
            break;
        }
    });
    bar->setRange(bottom, top);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setTracking(false);
    bar->setValue(value);
    bar->setFocusPolicy(Qt::StrongFocus);
}

} // namespace sky
