// The tool windows' frames; see captioned_frame.h.
#include "shell/ui/captioned_frame.h"

#include <QGroupBox>
#include <algorithm>

namespace sky {

QGroupBox* MakeCaptionedFrame(const QString& caption, const QString& name, QWidget* parent,
                              FrameCaption look) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    if (look == FrameCaption::Bold) {
        QFont bold = frame->font();
        bold.setBold(true);
        frame->setFont(bold);
    }
    return frame;
}

// Run this once the frame's children exist: one added later is not visited and takes on the
// frame's bold.
void KeepContentsPlain(QGroupBox* frame, std::initializer_list<QWidget*> bold) {
    for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QFont font = child->font();
        // The weight is set even where it is already right, which marks it as the child's own, so
        // the frame's bold no longer reaches it by inheritance.
        font.setBold(std::find(bold.begin(), bold.end(), child) != bold.end());
        child->setFont(font);
    }
}

} // namespace sky
