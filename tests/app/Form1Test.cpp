// The main window as the player finds it: its layout, the start screen, clicks, keys, links.
#include <gtest/gtest.h>

#include <vector>

#include "Form1Fixture.h"
#include "app/Form1Layout.h"
#include "game/HandEvaluator.h"
#include "platform/Text.h"

namespace {

using Form1Test = Form1Fixture;

struct Expected {
  std::string_view name;
  Rect bounds;  // width 0: sized to its text
  bool visible;
  bool enabled;
};

// The window's named components, where they stand and whether the player sees them.
const std::vector<Expected> kLayout{
    {"Image2", {0, 0, 813, 607}, true, false},
    {"HoldOrDraw", {305, 424, 0, 0}, true, true},
    {"CardDeck1", {53, 219, 139, 194}, true, true},
    {"CardDeck2", {190, 219, 139, 194}, true, true},
    {"CardDeck3", {324, 219, 139, 194}, true, true},
    {"CardDeck4", {458, 219, 139, 194}, true, true},
    {"CardDeck5", {590, 218, 139, 194}, true, true},
    {"Label1", {90, 125, 0, 13}, true, true},
    {"Label5", {207, 125, 0, 13}, true, true},
    {"Label9", {173, 125, 0, 13}, true, true},
    {"Label12", {176, 172, 0, 13}, true, true},
    {"Label16", {283, 172, 0, 13}, true, true},
    {"Hold1", {103, 194, 0, 0}, false, true},
    {"Hold5", {643, 194, 0, 0}, false, true},
    {"Label17", {606, 106, 0, 0}, true, true},
    {"Image1", {346, 40, 46, 18}, true, true},
    {"Label18", {75, 4, 0, 0}, true, true},
    {"Label19", {187, 584, 0, 0}, true, true},
    {"DealOrDraw", {609, 440, 72, 49}, true, true},
    {"Button1", {122, 456, 71, 33}, true, true},
    {"Button2", {288, 474, 225, 23}, true, true},
    {"brenvale", {12, 580, 125, 21}, true, true},
    {"Mail", {717, 584, 60, 16}, true, true},
    {"Image3", {753, 529, 29, 29}, false, true},
    {"Image4", {13, 510, 36, 43}, false, true},
    {"Shape1", {12, 37, 29, 44}, false, true},
    {"HoldButton1", {284, 447, 9, 13}, false, false},
    {"SoundButton", {769, 264, 17, 13}, false, true},
    {"gearwick", {672, 4, 146, 21}, false, true},
};

TEST_F(Form1Test, ComponentsStandWhereTheLayoutPutsThem) {
  EXPECT_EQ(form.ClientSize(), (Size{813, 607}));
  for (const Expected& expected : kLayout) {
    SCOPED_TRACE(expected.name);
    const TControl& control = Named<TControl>(expected.name);
    EXPECT_EQ(control.Left(), expected.bounds.left);
    EXPECT_EQ(control.Top(), expected.bounds.top);
    if (expected.bounds.width != 0) {
      EXPECT_EQ(control.Width(), expected.bounds.width);
    }
    if (expected.bounds.height != 0) {
      EXPECT_EQ(control.Height(), expected.bounds.height);
    }
    EXPECT_EQ(control.Visible(), expected.visible);
    EXPECT_EQ(control.Enabled(), expected.enabled);
  }
  EXPECT_EQ(Named<TLabel>("Pot").BoundsRect().Right(), 649);
}

TEST_F(Form1Test, EveryButtonCaptionKeepsClearOfItsFocusRectangle) {
  // The focus rectangle lies 4 pixels inside the button's edges, inside the frame and bevel.
  constexpr int kFocusInset = 4;
  for (const layout::ComponentEntry& entry : layout::Components()) {
    if (entry.kind != layout::Kind::Button && entry.kind != layout::Kind::BitBtn) continue;
    const TButton& button = Named<TButton>(entry.name);
    const int width = MeasureText(button.Font(), button.Caption(), Ampersands::MarkAccelerator).width;
    EXPECT_LT(width, button.Width() - 2 * kFocusInset) << entry.name << ": " << width << " px";
  }
}

TEST_F(Form1Test, PayTableOnTheWindowAgreesWithThePayouts) {
  const std::vector<std::pair<std::string_view, std::string_view>> rows{
      {"Label1", "Label9"}, {"Label2", "Label10"}, {"Label3", "Label11"}, {"Label4", "Label12"},
      {"Label5", "Label13"}, {"Label6", "Label14"}, {"Label7", "Label15"}, {"Label8", "Label16"}};
  for (const auto& [name, value] : rows) {
    const auto row = std::ranges::find(PayTable, Text(name), &PayTableRow::caption);
    ASSERT_NE(row, PayTable.end()) << Text(name);
    EXPECT_EQ(Text(value), std::to_string(row->payout)) << Text(name);
  }
}

TEST_F(Form1Test, StartScreenShowsFiveJokersAndAHundredCredits) {
  for (int p = 1; p <= 5; ++p) {
    EXPECT_EQ(Card(p), cdJoker);
    EXPECT_FALSE(Held(p));
  }
  EXPECT_EQ(Text("HoldOrDraw"), "Deal Cards -->");
  EXPECT_EQ(Text("Pot"), "100");
  EXPECT_EQ(Named<TButton>("DealOrDraw").Caption(), "&Deal");
  EXPECT_TRUE(Named<TButton>("DealOrDraw").Focused());
  const HeadlessBackend::Window& window = *backend.TopWindow();
  EXPECT_EQ(window.bounds, (Rect{(1280 - 813) / 2, (1024 - 607) / 2, 813, 607}));
}

TEST_F(Form1Test, EnterDAndAltDEachPressDealOrDraw) {
  Press(Key::Return);
  EXPECT_EQ(Text("Pot"), "95");
  Press(Key::Character, 'd');
  EXPECT_EQ(Text("HoldOrDraw"), "");
  Press(Key::Character, 'd', {.alt = true});
  EXPECT_EQ(Text("HoldOrDraw"), "Hold or Draw");
}

TEST_F(Form1Test, EnterPressesTheButtonThatWasClickedLast) {
  backend.SetShellWorks(false);  // nothing is launched from a test
  Click("Mail");
  Press(Key::Return);
  EXPECT_EQ(Text("Pot"), "100");
  ASSERT_EQ(backend.ShellRequests().size(), 2u);
  EXPECT_EQ(backend.ShellRequests()[1].target, "mailto:orvesk@brenvale.example");
  Press(Key::Character, 'd');
  EXPECT_EQ(Text("Pot"), "95") << "the accelerator works from any focus";
}

TEST_F(Form1Test, OverlappingCardsGiveTheClickToTheRightHandCard) {
  Press(Key::Return);
  Click(Point{191, 300});  // CardDeck1 spans 53..191, CardDeck2 starts at 190
  EXPECT_FALSE(Held(1));
  EXPECT_TRUE(Held(2));
}

TEST_F(Form1Test, QuickDoubleClickOnACardTogglesItsHoldOnce) {
  Press(Key::Return);
  backend.DoubleClick(CentreOf("CardDeck3"));
  application.ProcessFor(Milliseconds{0});
  EXPECT_TRUE(Held(3));
}

TEST_F(Form1Test, ClicksOnTheBackgroundAndCardsBeforeADealDoNothing) {
  backend.ClearRecords();
  Click(Point{20, 300});
  Click("CardDeck2");
  EXPECT_FALSE(Held(2));
  EXPECT_TRUE(backend.Sounds().empty());
  EXPECT_TRUE(Named<TButton>("DealOrDraw").Focused()) << "clicks on graphic controls keep the focus";
}

TEST_F(Form1Test, EachLinkOpensItsAddressFromEveryComponentBoundToIt) {
  const std::vector<std::pair<std::string_view, std::string_view>> links{
      {"Button2", "http://www.defense.gov/News/"},
      {"Image1", "http://www.defense.gov/News/"},
      {"brenvale", "http://www.brenvale.example/"},
      {"Label18", "http://www.brenvale.example/"},
      {"Label19", "http://www.brenvale.example/"},
      {"Mail", "mailto:orvesk@brenvale.example"},
  };
  for (const auto& [component, target] : links) {
    backend.ClearRecords();
    Click(component);
    ASSERT_EQ(backend.ShellRequests().size(), 1u) << component;
    const Backend::ShellRequest& request = backend.ShellRequests()[0];
    EXPECT_EQ(request.verb, "open");
    EXPECT_EQ(request.target, target) << component;
    EXPECT_EQ(request.parameters, "");
    EXPECT_EQ(request.directory, "/");
    EXPECT_EQ(request.showCommand, 1);
  }
  backend.ClearRecords();
  form.gearwickClick(form);
  EXPECT_EQ(backend.ShellRequests().at(0).target, "http://www.gearwick.example/");
}

TEST_F(Form1Test, AFailedLaunchLeavesTheGameRunning) {
  backend.SetShellWorks(false);
  Click("Mail");
  EXPECT_FALSE(application.Terminated());
  Press(Key::Character, 'd');
  EXPECT_EQ(Text("Pot"), "95");
}

TEST_F(Form1Test, ResizingStretchesTheBackgroundAndBringsScrollBarsBelowTheComponentsExtent) {
  // A 1 x 1 window has no room for a bar.
  const std::vector<std::pair<Size, bool>> sizes{
      {{1, 1}, false}, {{500, 400}, true}, {{776, 700}, true}, {{777, 601}, false}, {{1200, 900}, false}, {{813, 607}, false}};
  for (const auto& [size, bars] : sizes) {
    backend.Resize(size);
    application.ProcessFor(Milliseconds{0});
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    EXPECT_EQ(form.ClientSize(), size);
    EXPECT_EQ(form.ScrollBars().Horizontal().Visible() || form.ScrollBars().Vertical().Visible(), bars);
    EXPECT_EQ(Named<TControl>("Image2").BoundsRect(), form.ViewRect()) << "the photograph fills the view";
    EXPECT_EQ(Named<TControl>("DealOrDraw").BoundsRect(), (Rect{609, 440, 72, 49}));
  }
  Press(Key::Return);
  EXPECT_EQ(Text("Pot"), "95") << "still playable after the window was 1 x 1";
}

TEST_F(Form1Test, CashOutAndTheFrameCloseEndTheProgram) {
  Click("Button1");
  EXPECT_TRUE(application.Terminated());
  EXPECT_FALSE(form.Showing());
}

TEST_F(Form1Test, ClosingThroughTheFrameEndsTheProgram) {
  backend.RequestClose();
  application.ProcessFor(Milliseconds{0});
  EXPECT_TRUE(application.Terminated());
}

TEST_F(Form1Test, SoundButtonSilencesTheGameAndGivesTheFocusBackToDeal) {
  Click("Button2");
  form.SoundButtonClick(form);
  EXPECT_TRUE(Named<TButton>("DealOrDraw").Focused());
  backend.ClearRecords();
  Press(Key::Return);
  EXPECT_EQ(Text("Pot"), "95");
  EXPECT_TRUE(backend.Sounds().empty());
}

}  // namespace
