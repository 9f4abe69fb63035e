// See about_window.h.
#include "shell/ui/about_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "shell/ui/about_picture.h"
#include "shell/ui/centre_on_screen.h"

namespace sky {

About::About(SharedState& state, QWidget* parent)
    // A dialog frame without minimise and maximise buttons; as a dialog of the main window it stays out of
    // the taskbar.
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      state_(state) {
    setObjectName("About");
    setWindowTitle("About Skyvellum");
    auto* picture = new QLabel(this);
    picture->setObjectName("Picture1");
    // Kept in its 8-bit colours: converted to the screen's 32 bits the picture would hold four times the
    // memory for as long as the window is open, for a picture that is painted only when it is exposed.
    picture->setPixmap(QPixmap::fromImage(DrawAboutPicture(SKYVELLUM_VERSION), Qt::NoFormatConversion));
    picture->setFixedSize(kAboutPictureWidth, kAboutPictureHeight);
    picture->setAccessibleName("Skyvellum, version " SKYVELLUM_VERSION);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(picture);
    setFixedSize(kAboutPictureWidth + 8, kAboutPictureHeight + 8);

    state_.AboutOpen = kTrue;
    CentreOnScreen(this);
}

void About::closeEvent(QCloseEvent* event) {
    state_.AboutOpen = kFalse;
    event->accept();
}

} // namespace sky
