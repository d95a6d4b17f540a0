/*
 * Draws the nine card-back designs, each as a pattern painted onto a separate field canvas that is
 * then framed by a white card margin. framedBack makes the field, runs the design's lambda on it,
 * and then fills a rounded rectangle on a blank card. The fill samples the field's pixels, so
 * anything the pattern draws past the field's edges is cut off. cardBack maps a back number to its
 * design, and isLargeBack tells which designs use the large card size.
 */
#include "CardBacks.hpp"

#include <cmath>
#include <functional>
#include <numbers>

#include "CardFace.hpp"
#include "Painter.hpp"

namespace assetgen {

namespace {

using Pattern = std::function<void(const Painter& field, double width, double height)>;

// A card with a white margin around a field drawn by `pattern` (clipped to the field).
Canvas framedBack(int width, int height, double margin, Colour ground, const Pattern& pattern) {
  Canvas canvas = blankCard(width, height);
  const double fieldWidth = width - 2 * margin;
  const double fieldHeight = height - 2 * margin;
  // One pixel wider and taller than the rounded-up field, so the sampler below stays inside it up
  // to the field's far edge; a 139-wide card with margin 7 gives a 125-unit field on a 126-pixel
  // canvas.
  Canvas field(static_cast<int>(std::ceil(fieldWidth)) + 1, static_cast<int>(std::ceil(fieldHeight)) + 1, ground);
  pattern(Painter(field), fieldWidth, fieldHeight);
  // Turns card coordinates into field pixels by subtracting the margin and truncating, so the
  // field is copied pixel for pixel into the rounded area.
  const Paint sample = [&field, margin](double x, double y) {
    return field.pixel(static_cast<int>(x - margin), static_cast<int>(y - margin));
  };
  Painter(canvas).fill(roundedRectangle(margin, margin, fieldWidth, fieldHeight, 2.0), sample);
  return canvas;
}

// A thin line frame `inset` inside the field.
void frameLine(const Painter& field, double width, double height, double inset, double thickness, Colour colour) {
  // The band between two nested rectangles, so the frame is `thickness` wide on every side and the
  // field shows inside it.
  field.fill(ring(rectangle(inset, inset, width - 2 * inset, height - 2 * inset),
                  rectangle(inset + thickness, inset + thickness, width - 2 * (inset + thickness),
                            height - 2 * (inset + thickness))),
             colour);
}

Path diamondShape(Point centre, double halfWidth, double halfHeight) {
  return polygon({{centre.x, centre.y - halfHeight}, {centre.x + halfWidth, centre.y},
                  {centre.x, centre.y + halfHeight}, {centre.x - halfWidth, centre.y}});
}

Path star(Point centre, double outer, double inner) {
  std::vector<Point> points;
  // Ten points alternate between the outer and inner radius, 36 degrees apart; starting at minus a
  // quarter turn puts the first point straight above the centre, since y grows downward.
  for (int i = 0; i < 10; ++i) {
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double radius = i % 2 == 0 ? outer : inner;
    points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
  return polygon(points);
}

// Back 1: red with interlocking white rings.
Canvas ringsBack() {
  return framedBack(card::width, card::height, 7.0, rgb(0xB3121C), [](const Painter& field, double w, double h) {
    // Starting before 0 and running past the far edges lets partly clipped rings fill the borders;
    // ring radius 7.8 exceeds half the 11-unit step, so neighbours overlap and interlock.
    for (double y = -4.0; y < h + 8.0; y += 11.0)
      for (double x = -4.0; x < w + 8.0; x += 11.0)
        field.fill(ring(circle({x, y}, 7.8), circle({x, y}, 6.9)), rgb(0xF6E7D0));
    frameLine(field, w, h, 3.0, 1.5, ink::white);
  });
}

// Back 2: green with concentric diamonds about the centre.
Canvas diamondsBack() {
  return framedBack(card::width, card::height, 7.0, rgb(0x0E6B3A), [](const Painter& field, double w, double h) {
    const Point centre{w / 2, h / 2};
    // Radii 150, 142, ... 6 give 19 rings, the largest well beyond the field; each band is 3 units
    // thick at the tips and narrower at the sides.
    for (double r = 150.0; r > 4.0; r -= 8.0)
      field.fill(ring(diamondShape(centre, r * 0.72, r), diamondShape(centre, r * 0.72 - 2.2, r - 3.0)),
                 rgb(0xE9F4E0));
    field.inked(diamondShape(centre, 9.0, 12.5), ink::gold, ink::white, 1.0);
    frameLine(field, w, h, 3.0, 1.5, ink::white);
  });
}

// Back 3: navy with light blue polka dots.
Canvas dotsBack() {
  return framedBack(smallCard::width, smallCard::height, 4.0, rgb(0x14235E), [](const Painter& field, double w, double h) {
    // Odd rows are shifted by half the 6-unit spacing, so the dots sit staggered.
    for (int row = 0; row * 6.0 < h + 6.0; ++row)
      for (double x = (row % 2) * 3.0; x < w + 6.0; x += 6.0) field.fill(circle({x, row * 6.0}, 1.7), rgb(0x8FC3F2));
  });
}

// Back 4: an orange and brown basket weave.
Canvas weaveBack() {
  return framedBack(smallCard::width, smallCard::height, 4.0, rgb(0x6B3410), [](const Painter& field, double w, double h) {
    for (int row = 0; row * 8.0 < h; ++row)
      for (int column = 0; column * 8.0 < w; ++column) {
        const double x = column * 8.0;
        const double y = row * 8.0;
        // Cells alternate like a chequerboard between three horizontal and three vertical strips
        // (at offsets 1, 4 and 7), which gives the over-and-under look.
        const bool across = (row + column) % 2 == 0;
        for (double k = 1.0; k < 8.0; k += 3.0)
          field.fill(across ? rectangle(x + 0.5, y + k, 7.0, 1.8) : rectangle(x + k, y + 0.5, 1.8, 7.0), rgb(0xF08A24));
      }
  });
}

// Back 5: purple with gold stars.
Canvas starsBack() {
  return framedBack(smallCard::width, smallCard::height, 4.0, rgb(0x4B1C72), [](const Painter& field, double w, double h) {
    // Rows 10 apart, stars 12 apart, odd rows shifted by 6, so stars fall in the gaps of the rows
    // above and below.
    for (int row = 0; row * 10.0 < h + 10.0; ++row)
      for (double x = (row % 2) * 6.0 + 3.0; x < w + 6.0; x += 12.0)
        field.fill(star({x, row * 10.0 + 3.0}, 3.6, 1.5), ink::gold);
  });
}

// Back 6: teal with white waves.
Canvas wavesBack() {
  return framedBack(smallCard::width, smallCard::height, 4.0, rgb(0x0F7C84), [](const Painter& field, double w, double h) {
    for (double y = 2.0; y < h + 4.0; y += 5.0) {
      std::vector<Point> wave;
      // Sampled every unit across the field and a little past it; the phase depends on y, so each
      // line's crests sit at a different place.
      for (double x = -2.0; x <= w + 2.0; x += 1.0) wave.push_back({x, y + 1.6 * std::sin(x * 0.45 + y * 0.2)});
      field.fill(stroke(wave, 1.1), rgb(0xE8FBFA));
    }
  });
}

// Back 7, shown when winning cards blink: the classic blue lattice with a white border.
Canvas latticeBack() {
  return framedBack(card::width, card::height, 8.0, rgb(0x1D3C9E), [](const Painter& field, double w, double h) {
    const Colour lattice = rgb(0xDCE6FF);
    constexpr double step = 10.0;
    // Both diagonals run from k = -h to w + h, so the 45-degree lines also cover the field's
    // corners.
    for (double k = -h; k < w + h; k += step) {
      field.fill(stroke({{k, 0.0}, {k + h, h}}, 1.1), lattice);
      field.fill(stroke({{k, h}, {k + h, 0.0}}, 1.1), lattice);
    }
    frameLine(field, w, h, 3.0, 2.0, ink::white);
    frameLine(field, w, h, 7.0, 1.0, ink::white);
    const Point centre{w / 2, h / 2};
    // Filling the oval in the ground colour first blanks the lattice under the medallion before
    // its ring and diamonds are drawn.
    field.fill(ellipse(centre, 20.0, 26.0), rgb(0x1D3C9E));
    field.fill(ring(ellipse(centre, 20.0, 26.0), ellipse(centre, 18.0, 24.0)), ink::white);
    field.fill(diamondShape(centre, 10.0, 15.0), ink::white);
    field.fill(diamondShape(centre, 6.0, 10.0), rgb(0xB3121C));
  });
}

// Back 8: black with gold fan scales.
Canvas fansBack() {
  return framedBack(smallCard::width, smallCard::height, 4.0, rgb(0x101010), [](const Painter& field, double w, double h) {
    for (int row = 0; row * 6.0 < h + 12.0; ++row)
      for (double x = (row % 2) * 6.0; x < w + 12.0; x += 12.0) {
        const Point centre{x, row * 6.0};
        // Each scale first blanks its circle in the ground colour, so every row covers the lower
        // part of the row drawn before it; with rows 6 apart and radius 6 only the upper arcs stay
        // visible.
        field.fill(circle(centre, 6.0), rgb(0x101010));
        field.fill(ring(circle(centre, 5.8), circle(centre, 4.6)), ink::gold);
        field.fill(ring(circle(centre, 3.2), circle(centre, 2.2)), ink::gold);
      }
  });
}

// Back 9: red candy stripes on cream.
Canvas stripesBack() {
  return framedBack(smallCard::width, smallCard::height, 4.0, rgb(0xFFF4E0), [](const Painter& field, double w, double h) {
    // Parallelograms 3.5 wide, sheared 45 degrees, every 7 units, so red and cream stripes are
    // equally wide.
    for (double k = -h; k < w + h; k += 7.0)
      field.fill(polygon({{k, 0.0}, {k + 3.5, 0.0}, {k + 3.5 + h, h}, {k + h, h}}), rgb(0xC8102E));
    // An inset of 0 puts the 2-unit border right along the field's edge.
    frameLine(field, w, h, 0.0, 2.0, rgb(0xC8102E));
  });
}

}  // namespace

// These three designs use the card size; the rest use smallCard.
bool isLargeBack(int number) { return number == 1 || number == 2 || number == 7; }

Canvas cardBack(int number) {
  switch (number) {
    case 1: return ringsBack();
    case 2: return diamondsBack();
    case 3: return dotsBack();
    case 4: return weaveBack();
    case 5: return starsBack();
    case 6: return wavesBack();
    case 7: return latticeBack();
    case 8: return fansBack();
    // Any number outside 1..8, including 0 or negatives, gets the stripes.
    default: return stripesBack();
  }
}

}  // namespace assetgen
