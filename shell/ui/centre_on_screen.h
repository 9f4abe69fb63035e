// Window placement: tool windows centre themselves on the screen while they load; the main window sits
// centred across the top of the screen.
#pragma once

class QWidget;

namespace sky {

void CentreOnScreen(QWidget* window);
void PlaceAtTopCentre(QWidget* window);

} // namespace sky
