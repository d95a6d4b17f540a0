/*
 * Reduces a canvas to a palette of at most the requested size, with one index per pixel. A
 * histogram of distinct colours feeds a median cut that keeps splitting the box with the largest
 * weighted variance, and each box's mean becomes a palette entry. Every pixel is then mapped to
 * its nearest entry under a green-weighted distance, cached per distinct colour.
 */
#include "Quantizer.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <map>

namespace assetgen {

namespace {

struct ColourCount {
  std::array<double, 3> channels;
  std::uint32_t packed;
  std::size_t count;
};

std::array<double, 3> channelsOf(std::uint32_t packed) {
  return {static_cast<double>((packed >> 16) & 0xFFu), static_cast<double>((packed >> 8) & 0xFFu),
          static_cast<double>(packed & 0xFFu)};
}

// std::map keeps the colours in ascending packed order, so the list and everything built from it
// come out the same on every run.
std::vector<ColourCount> histogram(const Canvas& canvas) {
  std::map<std::uint32_t, std::size_t> counts;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) ++counts[canvas.rgb8(x, y)];
  std::vector<ColourCount> colours;
  for (const auto& [packed, count] : counts) colours.push_back({channelsOf(packed), packed, count});
  return colours;
}

// A box of the median cut: a range of the colour list with its weighted statistics.
struct Box {
  std::size_t begin;
  std::size_t end;
  std::array<double, 3> mean{};
  std::array<double, 3> variance{};
  double error = 0.0;
};

// Everything is weighted by pixel count. variance is the summed weighted squared deviation and is
// not divided by the weight, so error grows with both spread and pixel count.
Box measure(const std::vector<ColourCount>& colours, std::size_t begin, std::size_t end) {
  Box box{begin, end};
  double weight = 0.0;
  for (std::size_t i = begin; i < end; ++i) {
    weight += static_cast<double>(colours[i].count);
    for (std::size_t c = 0; c < 3; ++c)
      box.mean[c] += colours[i].channels[c] * static_cast<double>(colours[i].count);
  }
  for (double& channel : box.mean) channel /= weight;
  for (std::size_t i = begin; i < end; ++i)
    for (std::size_t c = 0; c < 3; ++c) {
      const double delta = colours[i].channels[c] - box.mean[c];
      box.variance[c] += delta * delta * static_cast<double>(colours[i].count);
    }
  box.error = box.variance[0] + box.variance[1] + box.variance[2];
  return box;
}

// Splits the box along its widest channel where the weight reaches one half.
std::pair<Box, Box> split(std::vector<ColourCount>& colours, const Box& box) {
  const auto channel = static_cast<std::size_t>(
      std::max_element(box.variance.begin(), box.variance.end()) - box.variance.begin());
  const auto first = colours.begin() + static_cast<std::ptrdiff_t>(box.begin);
  const auto last = colours.begin() + static_cast<std::ptrdiff_t>(box.end);
  // Ties are broken by packed value so the order is the same between runs. Only this box's range
  // is sorted, so the ranges of other boxes stay valid.
  std::sort(first, last, [channel](const ColourCount& l, const ColourCount& r) {
    return l.channels[channel] != r.channels[channel] ? l.channels[channel] < r.channels[channel]
                                                      : l.packed < r.packed;
  });
  std::size_t total = 0;
  for (auto it = first; it != last; ++it) total += it->count;
  std::size_t running = 0;
  std::size_t middle = box.begin + 1;
  // Cuts after the first colour at which the running weight reaches half, and always leaves at
  // least one colour on each side. Weights 5, 1, 1, 1 (total 8) are cut after the first, giving
  // {5} and {1, 1, 1}.
  for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
    running += colours[i].count;
    middle = i + 1;
    if (2 * running >= total) break;
  }
  return {measure(colours, box.begin, middle), measure(colours, middle, box.end)};
}

std::vector<std::uint32_t> medianCut(std::vector<ColourCount> colours, std::size_t size) {
  std::vector<Box> boxes{measure(colours, 0, colours.size())};
  while (boxes.size() < size) {
    const auto worst = std::max_element(boxes.begin(), boxes.end(), [](const Box& l, const Box& r) {
      return l.error < r.error;
    });
    // A single-colour box has zero error, so if it is the worst, every box is a single colour and
    // nothing is left to split.
    if (worst->end - worst->begin < 2) break;
    const auto [low, high] = split(colours, *worst);
    *worst = low;
    boxes.push_back(high);
  }
  std::vector<std::uint32_t> palette;
  for (const Box& box : boxes) {
    std::uint32_t packed = 0;
    // Rounds each mean to the nearest integer and shifts in red, then green, then blue, giving
    // 0xRRGGBB.
    for (const double channel : box.mean) packed = (packed << 8) | static_cast<std::uint32_t>(channel + 0.5);
    palette.push_back(packed);
  }
  return palette;
}

double distance(std::uint32_t l, std::uint32_t r) {
  const auto a = channelsOf(l);
  const auto b = channelsOf(r);
  // Weighted towards green as the eye is.
  return 3 * (a[0] - b[0]) * (a[0] - b[0]) + 4 * (a[1] - b[1]) * (a[1] - b[1]) +
         2 * (a[2] - b[2]) * (a[2] - b[2]);
}

std::uint8_t nearest(const std::vector<std::uint32_t>& palette, std::uint32_t colour) {
  std::size_t best = 0;
  double bestDistance = std::numeric_limits<double>::max();
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const double d = distance(palette[i], colour);
    // Strict less-than keeps the first of equal distances, which is the lower index.
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return static_cast<std::uint8_t>(best);
}

}  // namespace

IndexedImage quantize(const Canvas& canvas, std::size_t colours) {
  std::vector<ColourCount> counts = histogram(canvas);
  IndexedImage image{canvas.width(), canvas.height(), {}, {}};
  // When there are few enough distinct colours they are kept exactly, in ascending order;
  // otherwise the cut palette is sorted, so indices follow colour value either way.
  if (counts.size() <= colours) {
    for (const ColourCount& entry : counts) image.palette.push_back(entry.packed);
  } else {
    image.palette = medianCut(std::move(counts), colours);
    std::sort(image.palette.begin(), image.palette.end());
  }
  std::map<std::uint32_t, std::uint8_t> lookup;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const std::uint32_t colour = canvas.rgb8(x, y);
      auto found = lookup.find(colour);
      // Each distinct colour is searched once, and later pixels of that colour reuse the cached
      // index.
      if (found == lookup.end()) found = lookup.emplace(colour, nearest(image.palette, colour)).first;
      image.pixels.push_back(found->second);
    }
  // Pads with zero entries up to exactly `colours`: a picture with 10 colours at 4 bits gets 6 of
  // them.
  image.palette.resize(colours, 0);
  return image;
}

}  // namespace assetgen
