// Painting of the About picture; see about_picture.h.
#include "shell/ui/about_picture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <random>

namespace sky {

namespace {

// Paints the About picture from back to front: a sky gradient, stars, planet and moon, ships, then
// the text lines, so later parts cover earlier ones. The helpers draw on the painter they are
// given, and DrawAboutPicture fixes their order. AboutPictureLines works out text, font, box and
// colour of the lines without painting, and DrawAboutPicture then draws them. The star field comes
// from a generator with a fixed seed, so a given build paints the same sky each time.
void DrawStars(QPainter& painter, std::mt19937& random) {
    std::uniform_int_distribution<int> x(0, kAboutPictureWidth - 1);
    std::uniform_int_distribution<int> y(0, kAboutPictureHeight - 1);
    std::uniform_int_distribution<int> shade(90, 255);
    for (int i = 0; i < 420; ++i) {
        int s = shade(random);
        // A slight blue tint, capped at the largest colour value: a shade of 240 would give 270
        // and is held at 255.
        painter.setPen(QColor(s, s, std::min(255, s + 30)));
        painter.drawPoint(x(random), y(random));
    }
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        painter.setBrush(QColor(255, 255, 230));
        painter.drawEllipse(QPointF(x(random), y(random)), 1.2, 1.2);
    }
}

void DrawPlanet(QPainter& painter) {
    // The bright focal point lies up and to the left of the gradient's centre, which makes the
    // light seem to come from there. The disc drawn below is centred further down and right, so
    // its far edge lies beyond the gradient's radius and takes the last, darkest colour.
    QRadialGradient body(QPointF(300, 250), 150, QPointF(250, 200));
    body.setColorAt(0.0, QColor(110, 170, 230));
    body.setColorAt(0.55, QColor(40, 90, 160));
    body.setColorAt(1.0, QColor(5, 15, 40));
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawEllipse(QPointF(320, 300), 150, 150);
    QRadialGradient moon(QPointF(70, 95), 22, QPointF(62, 88));
    moon.setColorAt(0.0, QColor(220, 200, 170));
    moon.setColorAt(1.0, QColor(70, 55, 45));
    painter.setBrush(moon);
    painter.drawEllipse(QPointF(70, 95), 20, 20);
}

// One starship seen from the side: a hull, a bridge, two engine nacelles with their glow.
void DrawShip(QPainter& painter, QPointF at, double scale) {
    // Keeps the shift and scale, pen and brush from reaching the next ship or the text.
    painter.save();
    painter.translate(at);
    // Set after the shift, so the coordinates below are the ship's own, with the stern at the
    // origin. The tip at (60, 0), drawn at (150, 140) with scale 1.6, lands at (246, 140). The
    // outline's width grows along with it.
    painter.scale(scale, scale);
    QPainterPath hull;
    hull.moveTo(0, 0);
    hull.lineTo(44, -6);
    hull.lineTo(60, 0);
    hull.lineTo(44, 6);
    hull.closeSubpath();
    painter.setPen(QPen(QColor(40, 40, 50), 0.8));
    painter.setBrush(QColor(185, 190, 200));
    painter.drawPath(hull);
    painter.setBrush(QColor(150, 155, 170));
    painter.drawRect(QRectF(8, -12, 18, 5));
    painter.drawRect(QRectF(8, 7, 18, 5));
    painter.setBrush(QColor(90, 200, 255));
    painter.drawEllipse(QRectF(40, -2.5, 6, 5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 150, 40));
    painter.drawEllipse(QRectF(2, -11.5, 6, 4));
    painter.drawEllipse(QRectF(2, 7.5, 6, 4));
    painter.restore();
}

void DrawTextWithShadow(QPainter& painter, const QRect& box, int flags, const QString& text,
                        const QColor& colour) {
    // The shadow goes first, one pixel right and down, so the coloured text lies over it. The font
    // is the one already set on the painter.
    painter.setPen(QColor(0, 0, 0));
    painter.drawText(box.translated(1, 1), flags, text);
    painter.setPen(colour);
    painter.drawText(box, flags, text);
}

// Room kept free at the picture's left and right edges.
constexpr int kSideMargin = 6;

// The font at `pixels`, made smaller step by step until `text` fits `width` (the shadow included).
QFont Fitted(QFont font, int pixels, const QString& text, int width) {
    // The smallest size tried is 7; text too wide even for that keeps 7 and runs past the width.
    for (; pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        // The extra pixel is the shadow's shift to the right.
        if (QFontMetrics(font).horizontalAdvance(text) + 1 <= width) {
            break;
        }
    }
    return font;
}

} // namespace

std::vector<AboutPictureLine> AboutPictureLines(const QString& version) {
    const int width = kAboutPictureWidth - 2 * kSideMargin;
    const auto line = [width](const QString& text, QFont font, int pixels, int top, int height,
                              QColor colour) {
        // Fitted sets a size in pixels, which replaces a point size given to the font before, such
        // as the title's 22.
        return AboutPictureLine{text, Fitted(std::move(font), pixels, text, width),
                                QRect(kSideMargin, top, width, height), colour};
    };
    const QString credits = "By the Skyvellum developers  \u2022  Thanks to every player who sent a turn";
    return {
        line("Skyvellum", QFont("DejaVu Sans", 22, QFont::Bold), 30, 8, 40, QColor(255, 215, 90)),
        line("Version " + version + "  \u2022  a companion for Planets players", QFont("DejaVu Sans"), 12, 44,
             18, QColor(220, 220, 240)),
        line(credits, QFont("DejaVu Sans"), 12, kAboutPictureHeight - 22, 18, QColor(200, 200, 220)),
    };
}

QImage DrawAboutPicture(const QString& version) {
    // The image starts with undefined pixels, which the gradient then covers completely. It is
    // painted in full colour because QPainter cannot paint on an Indexed8 image.
    QImage picture(kAboutPictureWidth, kAboutPictureHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kAboutPictureHeight);
    sky.setColorAt(0.0, QColor(4, 4, 18));
    sky.setColorAt(1.0, QColor(14, 8, 40));
    painter.fillRect(picture.rect(), sky);

    // Changing the seed, or the number or order of draws in DrawStars, moves the stars.
    std::mt19937 random(1994);
    DrawStars(painter, random);
    DrawPlanet(painter);
    // The fleet in formation, the flagship leading.
    DrawShip(painter, QPointF(150, 140), 1.6);
    DrawShip(painter, QPointF(95, 115), 1.0);
    DrawShip(painter, QPointF(100, 175), 1.0);
    DrawShip(painter, QPointF(50, 145), 0.8);
    DrawShip(painter, QPointF(215, 95), 0.6);

    for (const AboutPictureLine& line : AboutPictureLines(version)) {
        painter.setFont(line.Font);
        // With no vertical flag the text sits at the top of its box.
        DrawTextWithShadow(painter, line.Box, Qt::AlignHCenter, line.Text, line.Colour);
    }
    // The painter must let go of the image before it is converted and returned.
    painter.end();
    // A palette of 256 colours, as the picture is meant to be.
    return picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AutoColor);
}

} // namespace sky
