// The About window's picture: a space scene of 400 x 298 pixels in 256 colours, with the program's name
// and version across the top and a line of credits along the bottom. It is drawn by the program itself,
// from a fixed seed, so it is the same at every opening.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

namespace sky {

inline constexpr int kAboutPictureWidth = 400;
inline constexpr int kAboutPictureHeight = 298;

// A line of text on the picture: what it says, in which font, and the box it is centred in. Every line's
// font is chosen so that its text fits its box whole, whatever the fonts the system substitutes.
struct AboutPictureLine {
    QString Text;
    QFont Font;
    QRect Box;
    QColor Colour;
};

std::vector<AboutPictureLine> AboutPictureLines(const QString& version);

QImage DrawAboutPicture(const QString& version);

} // namespace sky
