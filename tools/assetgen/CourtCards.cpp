/*
 * Paints the jack, queen and king portraits into a separate canvas the size of the framed area.
 * Only the upper half is drawn, mirrored left to right where shapes are symmetric.
 * repeatUpperHalfTurned then makes the lower half, and the fold line and frame are painted on top
 * before the portrait is pasted into the card. All coordinates are in portrait units, with middleX
 * = 44.5 as the vertical axis. Each figure's order of calls sets its layering, since later fills
 * cover earlier ones.
 */
#include "CourtCards.hpp"

#include "CardFace.hpp"
#include "Painter.hpp"

namespace assetgen {

namespace {

// The portrait frame, centred on the card; its upper half is drawn and turned into the lower.
constexpr int portraitLeft = 25;
constexpr int portraitTop = 24;
constexpr int portraitWidth = card::width - 2 * portraitLeft;
// With the 139 x 194 card these are 89 x 146, so the fold is at y = 73.
constexpr int portraitHeight = card::height - 2 * portraitTop;
constexpr double middleX = portraitWidth / 2.0;
// 75 units: the rows from 73 down are overwritten by the turned copy, so shapes ending there leave
// no soft edge just above the fold.
constexpr double waist = portraitHeight / 2.0 + 2.0;  // drawn a little past the fold
constexpr double line = 0.7;
constexpr Colour steel = rgb(0xB9C6DA);

struct CourtStyle {
  Colour robe;
  Colour panel;
  Suit suit;
};

CourtStyle styleFor(Suit suit) {
  const bool red = suit == Suit::Hearts || suit == Suit::Diamonds;
  // Red suits get a red robe with blue panels, black suits the reverse.
  return {red ? ink::red : ink::blue, red ? ink::blue : ink::red, suit};
}

// Reflects across the vertical axis: x 37.5 becomes 51.5.
Point mirrored(Point p) { return {2 * middleX - p.x, p.y}; }

// A path symmetric about the portrait's vertical axis, given by its left half from top to bottom.
Path symmetric(const std::vector<Point>& leftHalf) {
  std::vector<Point> points = leftHalf;
  // The left half is followed by its mirror in reverse order, so the outline runs down one side
  // and back up the other; two points give a four-cornered polygon.
  for (auto it = leftHalf.rbegin(); it != leftHalf.rend(); ++it) points.push_back(mirrored(*it));
  return polygon(points);
}

void drawInked(const Painter& painter, const Path& path, Colour colour) {
  painter.inked(path, colour, ink::black, line);
}

void drawRobe(const Painter& painter, const CourtStyle& style) {
  Path robe;
  robe.moveTo({35.0, 36.0})
      .cubicTo({21.0, 37.0}, {12.0, 40.0}, {10.0, 50.0})
      .lineTo({9.0, waist})
      .lineTo({portraitWidth - 9.0, waist})
      .lineTo({portraitWidth - 10.0, 50.0})
      .cubicTo({portraitWidth - 12.0, 40.0}, {portraitWidth - 21.0, 37.0}, {portraitWidth - 35.0, 36.0});
  drawInked(painter, robe, style.robe);
  drawInked(painter, symmetric({{38.5, 38.0}, {36.0, waist}}), style.panel);
  // The trims at 37.5 and 51.5 mirror each other and slant 2.5 units outward towards the waist.
  for (const double x : {37.5, 51.5}) painter.line({{x, 39.0}, {x + (x < middleX ? -2.5 : 2.5), waist}}, 1.8, ink::gold);
  // Gold suit symbols woven into the cloth.
  for (const Point p : {Point{21.0, 54.0}, Point{27.0, 67.0}})
    for (const Point q : {p, mirrored(p)})
      painter.within(suitPlacement(q, 8.0)).inked(suitShape(style.suit), ink::gold, ink::black, line / 8.0);
}

// A sleeve from the shoulder to a hand, with a gold cuff and the hand itself.
void drawArm(const Painter& painter, Point shoulder, Point hand, Colour sleeve) {
  // The wider black stroke under the sleeve leaves a 0.7-unit outline on each side.
  painter.fill(stroke({shoulder, hand}, 9.0), ink::black);
  painter.fill(stroke({shoulder, hand}, 7.6), sleeve);
  // The gold cuff runs from 12 to 22 per cent of the way from hand to shoulder; the hand drawn
  // after covers the sleeve's end.
  const Point cuff = hand + (shoulder - hand) * 0.22;
  painter.fill(stroke({cuff, hand + (shoulder - hand) * 0.12}, 8.4), ink::gold);
  drawInked(painter, ellipse(hand, 3.4, 3.0), ink::skin);
}

void drawErmineCollar(const Painter& painter) {
  Path collar;
  // Two quadratic curves between the same end points give a crescent closed at both ends.
  collar.moveTo({22.0, 41.0}).quadTo({middleX, 31.0}, {portraitWidth - 22.0, 41.0})
      .quadTo({middleX, 47.0}, {22.0, 41.0});
  drawInked(painter, collar, ink::white);
  for (const double x : {29.0, 36.5, 44.5, 52.5, 60.0})
    painter.fill(polygon({{x, 38.3}, {x - 1.0, 41.3}, {x + 1.0, 41.3}}), ink::black);
}

void drawFace(const Painter& painter) {
  drawInked(painter, ellipse({middleX, 25.0}, 9.8, 11.8), ink::skin);
  // Eyes and brows at 40.5 and 48.5 are mirror pairs about the axis.
  for (const double x : {40.5, 48.5}) {
    painter.fill(ellipse({x, 23.0}, 1.4, 0.9), ink::black);
    painter.line({{x - 2.3, 19.8}, {x + 2.0, 19.5}}, 0.8, ink::black);
  }
  painter.line({{middleX, 23.5}, {middleX - 1.4, 29.0}, {middleX + 0.9, 29.6}}, 0.7, ink::black);
  painter.fill(ellipse({middleX, 32.6}, 2.6, 1.0), ink::red);
}

void drawSuitBadge(const Painter& painter, Suit suit, double x) {
  painter.within(suitPlacement({x, 9.0}, 10.0)).fill(suitShape(suit), suitInk(suit));
}

void drawKing(const Painter& painter, const CourtStyle& style) {
  drawRobe(painter, style);
  drawInked(painter, ellipse({middleX, 25.0}, 13.0, 13.0), ink::gold);  // hair
  drawFace(painter);
  Path beard;
  beard.moveTo({35.0, 27.0}).cubicTo({35.5, 38.0}, {40.0, 45.0}, {middleX, 46.0})
      .cubicTo({49.0, 45.0}, {53.5, 38.0}, {54.0, 27.0}).quadTo({middleX, 36.5}, {35.0, 27.0});
  // The collar comes before the beard so the beard lies over it.
  drawErmineCollar(painter);
  drawInked(painter, beard, ink::gold);
  for (const double x : {40.5, 44.5, 48.5}) painter.line({{x, 36.0}, {x, 42.0}}, 0.5, ink::black);
  painter.line({{39.0, 31.0}, {middleX, 29.8}, {50.0, 31.0}}, 1.3, ink::gold);
  // The crown's left half from the band up to the centre spike; its tips match the jewels placed
  // just below.
  drawInked(painter, symmetric({{32.5, 14.5}, {32.0, 4.5}, {37.0, 9.0}, {39.5, 1.5}, {middleX, 8.0}}), ink::gold);
  for (const Point p : {Point{32.0, 4.5}, Point{39.5, 1.5}, Point{49.5, 1.5}, Point{57.0, 4.5}})
    drawInked(painter, circle(p, 1.5), ink::gold);
  drawInked(painter, circle({middleX, 11.5}, 1.8), ink::red);
  for (const double x : {37.5, 51.5}) drawInked(painter, circle({x, 12.0}, 1.2), style.panel);
  // A sceptre held across the chest.
  drawInked(painter, polygon({{13.0, 14.0}, {15.0, 13.0}, {33.0, 60.0}, {31.0, 61.0}}), ink::gold);
  drawInked(painter, circle({13.5, 12.0}, 3.2), ink::gold);
  drawInked(painter, circle({13.5, 12.0}, 1.3), ink::red);
  drawArm(painter, {15.0, 45.0}, {28.0, 52.0}, style.panel);
  drawArm(painter, {portraitWidth - 15.0, 45.0}, {55.0, 64.0}, style.panel);
  drawSuitBadge(painter, style.suit, portraitWidth - 9.0);
}

void drawFlower(const Painter& painter, Point centre) {
  for (int petal = 0; petal < 5; ++petal) {
    // 1.2566 is about a fifth of a full turn, so the five petals are evenly spaced about the
    // centre.
    const Affine turn = Affine::translate(centre.x, centre.y) * Affine::rotate(petal * 1.2566);
    // Each petal's ellipse sits 2.9 above the origin, so its near end touches the flower's centre.
    painter.within(turn).inked(ellipse({0.0, -2.9}, 1.9, 2.9), ink::red, ink::black, line);
  }
  drawInked(painter, circle(centre, 1.7), ink::gold);
}

void drawQueen(const Painter& painter, const CourtStyle& style) {
  // Hair and side locks come before the robe, which covers them below the shoulders.
  drawInked(painter, ellipse({middleX, 28.0}, 14.0, 15.5), ink::gold);  // hair
  for (const double x : {31.0, 58.0}) drawInked(painter, ellipse({x, 38.0}, 5.0, 9.0), ink::gold);
  drawRobe(painter, style);
  drawInked(painter, symmetric({{36.5, 37.5}, {38.5, 46.0}}), ink::white);  // square neckline
  // Five beads at 38, 41.25, 44.5, 47.75 and 51, hanging on a parabola: 41 at the middle and about
  // 42.4 at the ends.
  for (double x = 38.0; x <= 51.0; x += 3.25)
    drawInked(painter, circle({x, 41.0 + (x - middleX) * (x - middleX) / 30.0}, 1.0), ink::gold);
  drawFace(painter);
  drawInked(painter, symmetric({{34.0, 14.0}, {34.5, 7.0}, {39.5, 10.0}, {middleX, 2.0}}), ink::gold);
  for (const Point p : {Point{34.5, 7.0}, Point{middleX, 2.0}, Point{54.5, 7.0}})
    drawInked(painter, circle(p, 1.4), ink::white);
  drawInked(painter, circle({middleX, 10.0}, 1.7), style.panel);
  // A flower held up in the right hand; the left hand rests on the waist.
  painter.line({{62.0, 52.0}, {64.0, 40.0}, {66.0, 26.0}}, 1.1, ink::black);
  drawFlower(painter, {66.0, 22.0});
  drawArm(painter, {portraitWidth - 14.0, 45.0}, {62.0, 54.0}, style.panel);
  drawArm(painter, {14.0, 46.0}, {32.0, 65.0}, style.panel);
  drawSuitBadge(painter, style.suit, 9.0);
}

void drawJack(const Painter& painter, const CourtStyle& style) {
  // A halberd on the right.
  drawInked(painter, rectangle(71.0, 7.0, 2.6, waist), ink::gold);
  Path blade;
  blade.moveTo({73.6, 11.0}).quadTo({82.0, 10.0}, {84.5, 4.0}).quadTo({87.0, 16.0}, {73.6, 21.0});
  drawInked(painter, blade, steel);
  drawInked(painter, polygon({{72.3, 0.5}, {70.0, 8.0}, {74.6, 8.0}}), steel);
  drawRobe(painter, style);
  for (const Point p : {Point{34.5, 24.0}, Point{34.0, 31.0}, Point{36.0, 37.5}})
    for (const Point q : {p, mirrored(p)}) drawInked(painter, circle(q, 4.0), ink::gold);  // curls
  drawFace(painter);
  drawInked(painter, symmetric({{30.0, 39.0}, {34.5, 44.5}}), ink::gold);  // collar band
  drawInked(painter, ellipse({middleX, 9.0}, 15.5, 7.0), style.panel);  // cap
  drawInked(painter, rectangle(32.0, 12.0, 25.0, 3.8), ink::gold);
  Path feather;
  feather.moveTo({51.0, 7.0}).cubicTo({55.0, 0.5}, {60.0, -0.5}, {66.0, 0.5}).cubicTo({60.0, 3.0}, {57.0, 6.0}, {54.0, 10.0});
  drawInked(painter, feather, style.robe);
  drawArm(painter, {portraitWidth - 15.0, 45.0}, {72.3, 53.0}, style.panel);
  drawArm(painter, {15.0, 46.0}, {34.0, 62.0}, style.panel);
  drawSuitBadge(painter, style.suit, 9.0);
}

}  // namespace

void drawCourt(Canvas& card, Suit suit, int rank) {
  Canvas portrait(portraitWidth, portraitHeight, ink::white);
  const Painter painter(portrait);
  const CourtStyle style = styleFor(suit);
  // For any other rank the portrait stays plain white inside its frame.
  if (rank == 11) drawJack(painter, style);
  if (rank == 12) drawQueen(painter, style);
  if (rank == 13) drawKing(painter, style);
  portrait.repeatUpperHalfTurned();
  const Painter framed(portrait);
  // The fold line and frame come after the turn, so the copy does not cut them and they are drawn
  // once over the finished picture.
  framed.fill(rectangle(0.0, portraitHeight / 2.0 - 1.0, portraitWidth, 2.0), ink::blue);
  framed.fill(ring(rectangle(0.0, 0.0, portraitWidth, portraitHeight), rectangle(1.0, 1.0, portraitWidth - 2.0, portraitHeight - 2.0)),
              ink::blue);
  card.paste(portrait, portraitLeft, portraitTop);
}

}  // namespace assetgen
