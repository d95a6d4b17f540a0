#include "Suits.hpp"

#include <cmath>

#include "Shapes.hpp"

namespace assetgen {

namespace {

constexpr double lobeRadius = 0.265;
constexpr Point leftLobe{-0.235, -0.205};
constexpr Point rightLobe{0.235, -0.205};

// A heart with its tip at (0, tipY): two round lobes and convex sides curving into the tip.
Path heart(double tipY) {
  // Leave each lobe below its widest point, following its tangent, and bend into the tip.
  const double leave = 2.55;  // radians from the lobe's +x axis, measured downwards
  const Point leftSide{leftLobe.x + lobeRadius * std::cos(leave), leftLobe.y + lobeRadius * std::sin(leave)};
  const Point leftTangent{std::sin(leave), -std::cos(leave)};
  const Point rightSide{-leftSide.x, leftSide.y};
  const Point rightTangent{-leftTangent.x, leftTangent.y};
  Path body;
  body.moveTo(leftSide)
      .cubicTo(leftSide + leftTangent * 0.22, {-0.12, tipY - 0.16}, {0.0, tipY})
      .cubicTo({0.12, tipY - 0.16}, rightSide + rightTangent * 0.22, rightSide)
      .lineTo(rightLobe)
      .lineTo({0.0, -0.1})
      .lineTo(leftLobe);
  return Path(circle(leftLobe, lobeRadius)).append(circle(rightLobe, lobeRadius)).append(body).oriented();
}

// The flared foot of a spade or club, from `neckY` down to `footY`.
Path stem(double neckY, double footY, double neckHalfWidth, double footHalfWidth) {
  Path foot;
  foot.moveTo({-neckHalfWidth, neckY})
      .quadTo({-neckHalfWidth, footY - 0.04}, {-footHalfWidth, footY})
      .lineTo({footHalfWidth, footY})
      .quadTo({neckHalfWidth, footY - 0.04}, {neckHalfWidth, neckY});
  return foot;
}

Path spade() {
  // An upside-down heart with its lobes low and a stem under them.
  const Path leaf = heart(0.5).transformed(Affine::translate(0.0, -0.06) * Affine::scale(1.0, -0.92));
  return Path(leaf).append(stem(0.1, 0.5, 0.035, 0.17)).oriented();
}

Path club() {
  constexpr double radius = 0.225;
  return Path(circle({0.0, -0.26}, radius))
      .append(circle({-0.262, 0.09}, radius))
      .append(circle({0.262, 0.09}, radius))
      .append(polygon({{0.0, -0.12}, {-0.16, 0.08}, {0.16, 0.08}}))
      .append(stem(0.02, 0.5, 0.04, 0.17))
      .oriented();
}

Path diamond() {
  // Slightly hollow sides, as printed diamonds have.
  constexpr double halfWidth = 0.41;
  constexpr double halfHeight = 0.5;
  constexpr double bow = 0.06;
  Path shape;
  shape.moveTo({0.0, -halfHeight})
      .quadTo({halfWidth / 2 - bow, -halfHeight / 2 + bow}, {halfWidth, 0.0})
      .quadTo({halfWidth / 2 - bow, halfHeight / 2 - bow}, {0.0, halfHeight})
      .quadTo({-halfWidth / 2 + bow, halfHeight / 2 - bow}, {-halfWidth, 0.0})
      .quadTo({-halfWidth / 2 + bow, -halfHeight / 2 + bow}, {0.0, -halfHeight});
  return shape;
}

}  // namespace

Path suitShape(Suit suit) {
  switch (suit) {
    case Suit::Spades: return spade();
    case Suit::Hearts: return heart(0.5).transformed(Affine::translate(0.0, -0.03));
    case Suit::Clubs: return club();
    case Suit::Diamonds: return diamond();
  }
  return {};
}

Colour suitInk(Suit suit) {
  return suit == Suit::Hearts || suit == Suit::Diamonds ? ink::red : ink::black;
}

Affine suitPlacement(Point centre, double width, bool upsideDown) {
  const double flip = upsideDown ? -1.0 : 1.0;
  return Affine::translate(centre.x, centre.y) * Affine::scale(width * flip, width * flip);
}

}  // namespace assetgen
