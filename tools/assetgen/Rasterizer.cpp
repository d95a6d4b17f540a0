/*
 * Fills a polygonal path on a canvas with anti-aliased coverage. Each pixel row is sampled on 16
 * sub-scanlines. At each one, the crossing edges are sorted by x and a winding count decides which
 * spans are inside; those spans add fractional coverage to the pixels. The scan converter keeps
 * its active edges between calls, so rows must be requested in increasing order.
 */
#include "Rasterizer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace assetgen {

namespace {

constexpr int subScanlines = 16;

struct Edge {
  Point top;
  Point bottom;
  int direction;

  double xAt(double y) const {
    return top.x + (y - top.y) * (bottom.x - top.x) / (bottom.y - top.y);
  }
};

std::vector<Edge> edgesOf(const Path& path) {
  std::vector<Edge> edges;
  for (const Contour& contour : path.contours())
    for (std::size_t i = 0; i < contour.size(); ++i) {
      const Point p = contour[i];
      const Point q = contour[(i + 1) % contour.size()];
      // Horizontal edges cross no scanline and are dropped. direction is +1 for an edge going down
      // the canvas and -1 for one going up.
      if (p.y < q.y) edges.push_back({p, q, 1});
      if (q.y < p.y) edges.push_back({q, p, -1});
    }
  // Edges are sorted by top so coverScanline can admit them with a single forward index.
  std::sort(edges.begin(), edges.end(),
            [](const Edge& l, const Edge& r) { return l.top.y < r.top.y; });
  return edges;
}

// Adds the horizontal span [from, to) with weight `weight` to the row's coverage.
void addSpan(std::vector<double>& cover, double from, double to, double weight) {
  const double width = static_cast<double>(cover.size());
  from = std::clamp(from, 0.0, width);
  to = std::clamp(to, 0.0, width);
  if (to <= from) return;
  // The end pixels get their fractional share: a span from 2.25 to 4.5 at weight 1/16 adds 0.75/16
  // to pixel 2, 1/16 to pixel 3 and 0.5/16 to pixel 4.
  const auto first = static_cast<std::size_t>(from);
  const auto last = static_cast<std::size_t>(to);
  if (first == last) {
    cover[first] += (to - from) * weight;
    return;
  }
  cover[first] += (static_cast<double>(first + 1) - from) * weight;
  for (std::size_t x = first + 1; x < last && x < cover.size(); ++x) cover[x] += weight;
  // After clamping, last can equal the width, which has no pixel.
  if (last < cover.size()) cover[last] += (to - static_cast<double>(last)) * weight;
}

bool inside(int winding, FillRule rule) {
  return rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
}

class ScanConverter {
 public:
  ScanConverter(std::vector<Edge> edges, int width, FillRule rule)
      : edges_(std::move(edges)), cover_(static_cast<std::size_t>(width)), rule_(rule) {}

  const std::vector<double>& coverRow(int row) {
    std::fill(cover_.begin(), cover_.end(), 0.0);
    for (int sub = 0; sub < subScanlines; ++sub)
      coverScanline(row + (sub + 0.5) / subScanlines);
    return cover_;
  }

 private:
  void coverScanline(double y) {
    while (next_ < edges_.size() && edges_[next_].top.y <= y) active_.push_back(edges_[next_++]);
    // Edges cover [top, bottom), so a vertex shared by two edges is crossed only once.
    std::erase_if(active_, [y](const Edge& edge) { return edge.bottom.y <= y; });
    crossings_.clear();
    for (const Edge& edge : active_)
      if (edge.top.y <= y) crossings_.emplace_back(edge.xAt(y), edge.direction);
    // The pairs sort by x and then by direction.
    std::sort(crossings_.begin(), crossings_.end());
    int winding = 0;
    double spanStart = 0.0;
    for (const auto& [x, direction] : crossings_) {
      const bool wasInside = inside(winding, rule_);
      winding += direction;
      const bool isInside = inside(winding, rule_);
      if (!wasInside && isInside) spanStart = x;
      if (wasInside && !isInside) addSpan(cover_, spanStart, x, 1.0 / subScanlines);
    }
  }

  std::vector<Edge> edges_;
  std::vector<Edge> active_;
  std::vector<std::pair<double, int>> crossings_;
  std::vector<double> cover_;
  std::size_t next_ = 0;
  FillRule rule_;
};

}  // namespace

void fill(Canvas& canvas, const Path& path, const Paint& paint, FillRule rule) {
  std::vector<Edge> edges = edgesOf(path);
  if (edges.empty()) return;
  const Bounds bounds = boundsOf(path);
  // An empty path has already returned, so these bounds are real. Rows and columns are clamped to
  // the canvas, which may leave nothing to fill.
  const int firstRow = std::max(0, static_cast<int>(std::floor(bounds.top)));
  const int lastRow = std::min(canvas.height() - 1, static_cast<int>(std::ceil(bounds.bottom)));
  const int firstColumn = std::max(0, static_cast<int>(std::floor(bounds.left)));
  const int lastColumn = std::min(canvas.width() - 1, static_cast<int>(std::ceil(bounds.right)));
  ScanConverter converter(std::move(edges), canvas.width(), rule);
  for (int row = firstRow; row <= lastRow; ++row) {
    const std::vector<double>& cover = converter.coverRow(row);
    for (int column = firstColumn; column <= lastColumn; ++column) {
      // Overlapping spans can add up past 1, so coverage is capped. The paint is sampled at the
      // pixel centre.
      const double coverage = std::min(1.0, cover[static_cast<std::size_t>(column)]);
      if (coverage > 1e-9) canvas.blend(column, row, paint(column + 0.5, row + 0.5), coverage);
    }
  }
}

}  // namespace assetgen
