#include "GameOnScreen.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "app/Form1Layout.h"
#include "platform/Text.h"
#include "support/Polling.h"
#include "support/TemporaryFolder.h"
#include "support/WavWriter.h"

namespace {

ChildProcess::Options OnDisplay(const std::string& display, ChildProcess::Options options) {
  options.environment["DISPLAY"] = display;
  return options;
}

// Inert: the blue screen under the prompt, where a click or hover changes nothing.
constexpr Point kParkingSpot{560, 405};

}  // namespace

GameOnScreen::GameOnScreen(const std::string& display, ChildProcess::Options options)
    : display_(display), process_(OnDisplay(display, std::move(options))) {}

bool GameOnScreen::WaitForWindow() {
  if (!display_.Connected() || !process_.Started()) return false;
  const bool up = WaitFor([this] { return (window_ = display_.WindowOfProcess(process_.Pid())) != 0; }, kPatience);
  if (!up) return false;
  // The first frame is the background picture: the window stays black until it is presented.
  // The client area is looked up on every try: a window manager may still be framing and
  // placing the window after it first appears.
  return WaitFor(
      [this] {
        const Rect area = ClientArea();
        origin_ = {area.left, area.top};
        return ShareOf(Shot(), LayoutBounds("Image2"), clBlack) < 0.5;
      },
      kPatience);
}

Rect GameOnScreen::ClientArea() const { return display_.ClientArea(window_); }

Surface GameOnScreen::Shot() const { return Shot({0, 0, layout::kClientSize.width, layout::kClientSize.height}); }

Surface GameOnScreen::Shot(const Rect& area) const {
  return display_.Grab({origin_.x + area.left, origin_.y + area.top, area.width, area.height});
}

void GameOnScreen::Click(Point position) { display_.Click({origin_.x + position.x, origin_.y + position.y}); }

void GameOnScreen::Click(std::string_view component) {
  const Rect bounds = LayoutBounds(component);
  Click({bounds.left + bounds.width / 2, bounds.top + bounds.height / 2});
}

void GameOnScreen::PressKey(const std::string& keysym, bool alt) {
  display_.MovePointer({origin_.x + kParkingSpot.x, origin_.y + kParkingSpot.y});
  display_.PressKey(keysym, alt);
}

Rect LayoutBounds(std::string_view component) {
  for (const layout::ComponentEntry& entry : layout::Components())
    if (entry.name == component) return entry.bounds;
  throw std::invalid_argument("no component " + std::string(component) + " in the layout");
}

bool ShowsText(const Surface& screen, Point topLeft, const TFont& font, std::string_view text) {
  const Size size = MeasureText(font, text);
  // Drawn on the colour's complement, so only fully inked pixels keep the font colour exactly.
  Surface expected(size.width, size.height, font.color ^ 0xFFFFFFu);
  DrawText(expected, expected.Bounds(), {0, 0}, font, text);
  int inked = 0;
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      if (expected.At(x, y) != font.color) continue;
      ++inked;
      const int sx = topLeft.x + x;
      const int sy = topLeft.y + y;
      if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height || screen.At(sx, sy) != font.color)
        return false;
    }
  }
  return inked > 0;
}

bool ShowsTextRightAligned(const Surface& screen, int right, int top, const TFont& font, std::string_view text) {
  return ShowsText(screen, {right - MeasureText(font, text).width, top}, font, text);
}

double ShareOf(const Surface& screen, const Rect& area, TColor color) {
  int matching = 0;
  for (int y = area.top; y < area.top + area.height; ++y)
    for (int x = area.left; x < area.left + area.width; ++x) matching += screen.At(x, y) == color;
  return area.width * area.height == 0 ? 0.0 : static_cast<double>(matching) / (area.width * area.height);
}

bool Differ(const Surface& a, const Surface& b, const Rect& area) {
  for (int y = area.top; y < area.top + area.height; ++y)
    for (int x = area.left; x < area.left + area.width; ++x)
      if (a.At(x, y) != b.At(x, y)) return true;
  return false;
}

// Neighbouring cards overlap by a few pixels; the middle of each is its own.
Rect CardArea(int position) {
  constexpr int kOverlap = 6;
  const Rect bounds = LayoutBounds("CardDeck" + std::to_string(position));
  return {bounds.left + kOverlap, bounds.top, bounds.width - 2 * kOverlap, bounds.height};
}

ChildProcess::Options WithLongCardSound(const std::filesystem::path& folder, const std::filesystem::path& played) {
  std::ofstream(folder / "CARD.WAV", std::ios::binary) << MakeWav({8, 1, 8000, 60 * 8000});
  return {.environment = {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", played.string()}},
          .directory = folder};
}

// The sound's constant level (8-bit 192, 16384 in 16 bits, give or take the resampler's ripple)
// fills the driver's output.
bool PlaysTheLongCardSound(const std::filesystem::path& played) {
  const std::string bytes = ReadWholeFile(played);
  int run = 0;
  for (std::size_t at = 0; at + 1 < bytes.size() && run < 512; at += 2) {
    const int sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                                 static_cast<std::uint8_t>(bytes[at + 1]) << 8);
    run = std::abs(sample - 16384) <= 64 ? run + 1 : 0;
  }
  return run >= 512;
}
