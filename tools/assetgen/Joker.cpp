/*
 * Paints the joker straight in card coordinates: a jester made of filled, black-edged shapes with
 * a body in a harlequin pattern. jokerCard starts from a blank card and calls the helpers back to
 * front, so the legs lie under the body, the ruff lies over the neck, and the face covers the
 * lower edge of the cap band.
 */
#include "Joker.hpp"

#include <cmath>
#include <string>

#include "CardFace.hpp"
#include "Painter.hpp"

namespace assetgen {

namespace {

constexpr double centreX = card::width / 2.0;
constexpr double line = 0.8;

void drawInked(const Painter& painter, const Path& path, Colour colour) {
  painter.inked(path, colour, ink::black, line);
}

void drawCornerWord(const Painter& painter, const Font& font) {
  const std::string word = "JOKER";
  for (std::size_t i = 0; i < word.size(); ++i) {
    // Baselines 15, 27.5, 40, 52.5 and 65 stack the five letters down the left edge.
    const double baseline = 15.0 + 12.5 * static_cast<double>(i);
    const Path letter = centreText(font.text(word.substr(i, 1), 10.5), 11.0, baseline);
    painter.fill(letter, ink::red);
    // The half turn about the card centre repeats each letter upside down in the opposite corner.
    painter.within(Affine::halfTurn(card::centre)).fill(letter, ink::red);
  }
}

// Red, blue and gold lozenges of a harlequin suit, in canvas coordinates.
Colour harlequin(double x, double y) {
  // u and v count diagonal bands 9 units across and 12 high, meeting at (centreX, 100), and |u +
  // 2v| mod 3 picks the colour. At (centreX + 4.5, 106), u is 1 and v is 0, which gives blue.
  const double u = std::floor((x - centreX) / 9.0 + (y - 100.0) / 12.0);
  const double v = std::floor((x - centreX) / 9.0 - (y - 100.0) / 12.0);
  const int cell = static_cast<int>(std::fmod(std::fabs(u + 2.0 * v), 3.0));
  return cell == 0 ? ink::red : (cell == 1 ? ink::blue : ink::gold);
}

void drawCapPoint(const Painter& painter, Point base, Point control, Point tip, Colour colour) {
  Path point;
  // Goes out from left of the base to the tip, then back to the right of the base by a lower
  // control point, which makes a curved horn; the contour closes on its own.
  point.moveTo(base + Point{-6.0, 0.0}).quadTo(control, tip).quadTo(control + Point{4.0, 6.0}, base + Point{6.0, 0.0});
  drawInked(painter, point, colour);
  drawInked(painter, circle(tip, 3.6), ink::gold);
  painter.fill(circle(tip + Point{0.0, 1.2}, 0.9), ink::black);
}

void drawCap(const Painter& painter) {
  drawCapPoint(painter, {centreX - 6.0, 48.0}, {centreX - 30.0, 20.0}, {centreX - 38.0, 52.0}, ink::red);
  drawCapPoint(painter, {centreX + 6.0, 48.0}, {centreX + 30.0, 20.0}, {centreX + 38.0, 52.0}, ink::blue);
  drawCapPoint(painter, {centreX, 46.0}, {centreX - 4.0, 18.0}, {centreX + 10.0, 16.0}, ink::gold);
  // The band is drawn after the three points so it covers the place where they meet.
  drawInked(painter, roundedRectangle(centreX - 17.0, 45.0, 34.0, 7.0, 3.0), ink::gold);
}

void drawFace(const Painter& painter) {
  drawInked(painter, ellipse({centreX, 63.0}, 13.0, 13.5), ink::skin);
  for (const double dx : {-5.0, 5.0}) {
    painter.fill(ellipse({centreX + dx, 59.0}, 1.6, 2.0), ink::black);
    // The cheeks sit at 1.6 times the eye offset, which is 8 units out.
    painter.fill(circle({centreX + 1.6 * dx, 66.0}, 2.6), rgb(0xF3A3A0));
  }
  painter.fill(circle({centreX, 63.5}, 2.2), ink::red);
  Path smile;
  // The two curves share their end points but bow by different amounts, which leaves a crescent
  // between them.
  smile.moveTo({centreX - 7.0, 68.0}).quadTo({centreX, 76.5}, {centreX + 7.0, 68.0}).quadTo({centreX, 72.5}, {centreX - 7.0, 68.0});
  drawInked(painter, smile, ink::red);
}

void drawRuff(const Painter& painter) {
  std::vector<Point> zigzag;
  for (int i = 0; i <= 12; ++i) {
    const double x = centreX - 24.0 + 4.0 * i;
    // Thirteen points go out along the top, alternating between 74 and 79, then come back along
    // the bottom between 91 and 86, making one closed zigzag band 48 units wide.
    zigzag.push_back({x, i % 2 == 0 ? 74.0 : 79.0});
  }
  for (int i = 12; i >= 0; --i) {
    const double x = centreX - 24.0 + 4.0 * i;
    zigzag.push_back({x, i % 2 == 0 ? 91.0 : 86.0});
  }
  drawInked(painter, polygon(zigzag), ink::white);
}

void drawBody(const Painter& painter) {
  Path body;
  body.moveTo({centreX - 16.0, 86.0}).lineTo({centreX + 16.0, 86.0}).quadTo({centreX + 22.0, 112.0}, {centreX + 17.0, 136.0})
      .lineTo({centreX - 17.0, 136.0}).quadTo({centreX - 22.0, 112.0}, {centreX - 16.0, 86.0});
  // The body is filled with the pattern and outlined as a separate step, because inked takes only
  // one flat colour.
  painter.fill(body, Paint(harlequin));
  painter.outline(body, line, ink::black);
  // Arms thrown up in glee, a bell in each hand.
  for (const double side : {-1.0, 1.0}) {
    const Point shoulder{centreX + side * 15.0, 92.0};
    const Point hand{centreX + side * 38.0, 82.0};
    // A black stroke 8.5 wide under a coloured one 7 wide leaves a black edge 0.75 units wide on
    // each side.
    painter.fill(stroke({shoulder, {centreX + side * 30.0, 104.0}, hand}, 8.5), ink::black);
    painter.fill(stroke({shoulder, {centreX + side * 30.0, 104.0}, hand}, 7.0), side < 0 ? ink::blue : ink::red);
    drawInked(painter, circle(hand, 3.8), ink::skin);
    drawInked(painter, circle(hand + Point{side * 2.0, -6.5}, 3.4), ink::gold);
  }
}

void drawLegs(const Painter& painter) {
  for (const double side : {-1.0, 1.0}) {
    drawInked(painter, polygon({{centreX + side * 2.0, 135.0}, {centreX + side * 16.0, 135.0},
                                {centreX + side * 15.0, 164.0}, {centreX + side * 5.0, 164.0}}),
              side < 0 ? ink::red : ink::blue);
    Path shoe;
    shoe.moveTo({centreX + side * 4.0, 163.0}).lineTo({centreX + side * 16.0, 163.0})
        .quadTo({centreX + side * 26.0, 166.0}, {centreX + side * 28.0, 158.0})
        .quadTo({centreX + side * 27.0, 172.0}, {centreX + side * 4.0, 171.0});
    drawInked(painter, shoe, ink::gold);
  }
}

}  // namespace

Canvas jokerCard(const Font& font) {
  Canvas canvas = blankCard(card::width, card::height);
  const Painter painter(canvas);
  drawCornerWord(painter, font);
  drawLegs(painter);
  drawBody(painter);
  drawRuff(painter);
  drawCap(painter);
  drawFace(painter);
  return canvas;
}

}  // namespace assetgen
