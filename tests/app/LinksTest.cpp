// Opening addresses through the desktop.
#include "app/Links.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/headless/HeadlessBackend.h"

namespace {

// Modes 0 to 13 each have a row, and -1 and 1000 test values outside that range; like 5, 6 and 13,
// both expect command 10.
TEST(LinksTest, ShowModesMapToTheDesktopsShowCommands) {
  const std::vector<std::pair<ShowMode, int>> table{
      {0, 0}, {1, 3}, {2, 6}, {3, 9}, {4, 5}, {5, 10}, {6, 10}, {7, 3},
      {8, 2}, {9, 7}, {10, 8}, {11, 4}, {12, 1}, {13, 10}, {-1, 10}, {1000, 10}};
  // Streaming the mode into the failure message names the row that failed.
  for (const auto& [mode, command] : table) EXPECT_EQ(ShowCommandOf(mode), command) << "mode " << mode;
}

TEST(LinksTest, OpenLinkAsksTheShellToOpenTheAddressFromTheRoot) {
  HeadlessBackend backend;
  OpenLink(backend, address::kMail, address::kShowNormal);
  // ASSERT rather than EXPECT stops the test before indexing [0] when no request was recorded.
  ASSERT_EQ(backend.ShellRequests().size(), 1u);
  const Backend::ShellRequest& request = backend.ShellRequests()[0];
  EXPECT_EQ(request.verb, "open");
  EXPECT_EQ(request.target, "mailto:orvesk@brenvale.example");
  EXPECT_EQ(request.parameters, "");
  EXPECT_EQ(request.directory, "/");
  EXPECT_EQ(request.showCommand, 1);
}

// A shell whose launch fails inside the program instead of reporting it.
class ThrowingShellBackend : public HeadlessBackend {
 public:
  // Throwing instead of returning false makes the failure escape ShellOpen rather than come back
  // as its result.
  bool ShellOpen(const ShellRequest&) override { throw std::runtime_error("spawn failed"); }
};

TEST(LinksTest, ALaunchThatThrowsIsSwallowed) {
  ThrowingShellBackend backend;
  EXPECT_NO_THROW(OpenLink(backend, address::kNewsPage, address::kShowNormal));
}

}  // namespace
