// The About window's picture: a space scene of 400 x 298 pixels in 256 colours, with the program's name
// and version across the top and a line of credits along the bottom. It is drawn by the program itself,
// from a fixed seed, so it is the same at every opening.
#pragma once

#include <QImage>
#include <QString>

namespace sky {

inline constexpr int kAboutPictureWidth = 400;
inline constexpr int kAboutPictureHeight = 298;

QImage DrawAboutPicture(const QString& version);

} // namespace sky
