// The tool windows' frames: a group box with its control name and its caption (bold in most windows),
// whose contents keep the window's plain font.
#pragma once

#include <QString>
#include <initializer_list>

class QGroupBox;
class QWidget;

namespace sky {

enum class FrameCaption { Bold, Plain };

// A frame with its control name and its caption, in bold unless told otherwise; an empty caption gives a
// frame without one. The controls put into a bold frame inherit the bold font until KeepContentsPlain
// gives them their own.
QGroupBox* MakeCaptionedFrame(const QString& caption, const QString& name, QWidget* parent,
                              FrameCaption look = FrameCaption::Bold);

// Gives the frame's direct children their font without bold, but for those in `bold`; size and other
// attributes a child set for itself stay.
void KeepContentsPlain(QGroupBox* frame, std::initializer_list<QWidget*> bold = {});

} // namespace sky
