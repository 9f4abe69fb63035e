// The program's look: the platform's widget style, with the frames of the tool windows drawn as a plain
// outline, scroll bar thumbs no longer than a third of their track, and text shaped only where the script
// needs it. Fusion draws every frame by scaling the nine pieces of a picture, on a thread pool, at every
// paint; with the economic simulator's dozen frames that was a third of its first paint.
#pragma once

#include <QProxyStyle>

namespace sky {

class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // A scroll bar's thumb takes at most a third of its track, so that a short bar keeps a track above and
    // below its thumb for a click, and its thumb room to be dragged.
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

// Makes ProgramStyle the style of the whole application and sets the application font's shaping; main
// calls it before any window is built.
void UseProgramStyle();

} // namespace sky
