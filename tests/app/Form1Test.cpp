// The main window as the player finds it: its layout, the start screen, clicks, keys, links.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "Form1Fixture.h"
#include "app/Form1Layout.h"
#include "game/HandEvaluator.h"
#include "platform/BitBtn.h"
#include "platform/Image.h"
#include "platform/Shape.h"
#include "platform/Text.h"

namespace {

using Form1Test = Form1Fixture;

// Whether the control is of the class the layout's kind makes.
bool IsOfKind(const TControl& control, layout::Kind kind) {
  // Maps each layout kind to the control class it must produce.
  switch (kind) {
    case layout::Kind::Image: return dynamic_cast<const TImage*>(&control) != nullptr;
    case layout::Kind::Label: return dynamic_cast<const TLabel*>(&control) != nullptr;
    case layout::Kind::Shape: return dynamic_cast<const TShape*>(&control) != nullptr;
    case layout::Kind::CardDeck: return dynamic_cast<const TCardDeck*>(&control) != nullptr;
    case layout::Kind::SmallCard: return dynamic_cast<const TSmallCard*>(&control) != nullptr;
    // An exact type match is used because TBitBtn controls are also read as TButton below, so a
    // dynamic_cast would accept them as plain buttons.
    case layout::Kind::Button: return typeid(control) == typeid(TButton);
    case layout::Kind::BitBtn: return dynamic_cast<const TBitBtn*>(&control) != nullptr;
  }
  // Reached only for a Kind value outside the listed enumerators.
  return false;
}

TEST_F(Form1Test, EveryComponentIsBuiltAsTheLayoutTableSays) {
  EXPECT_EQ(form.ClientSize(), layout::kClientSize);
  // The table's components come first, in its order; some have no name.
  const std::vector<TControl*> controls = form.Controls();
  const auto entries = layout::Components();
  // The form may hold controls after the table's entries, so only a lower bound on the count is
  // checked.
  ASSERT_GE(controls.size(), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const layout::ComponentEntry& entry = entries[i];
    const TControl& control = *controls[i];
    SCOPED_TRACE(testing::Message() << "entry " << i << " " << entry.name);
    EXPECT_EQ(control.Name(), entry.name);
    EXPECT_TRUE(IsOfKind(control, entry.kind));
    EXPECT_EQ(control.Visible(), entry.visible);
    EXPECT_EQ(control.Enabled(), entry.enabled);
    // A control has a click handler exactly when its table entry names one.
    EXPECT_EQ(static_cast<bool>(control.onClick), entry.onClick != nullptr);
    const Rect& bounds = control.BoundsRect();
    // Client-aligned components follow the form's view rectangle instead of the table's bounds.
    if (entry.clientAligned) {
      EXPECT_EQ(bounds, form.ViewRect());
    } else if (entry.kind != layout::Kind::Label) {
      EXPECT_EQ(bounds, entry.bounds);
    } else {
      // Labels fit themselves to their text and keep the edge their alignment names.
      EXPECT_EQ(bounds.top, entry.bounds.top);
      // A right-aligned label grows leftward, so its right edge is the one that stays fixed.
      if (entry.alignment == layout::TextAlign::Right) {
        EXPECT_EQ(bounds.Right(), entry.bounds.Right());
      } else {
        EXPECT_EQ(bounds.left, entry.bounds.left);
      }
    }
  }
}

// The form resolves its handles with these when it is made: a name the table lacks, or a
// component of another kind, fails there rather than at the first use.
TEST_F(Form1Test, HandlesResolveOnlyToComponentsOfTheirKind) {
  // The credits handle resolves to the label named "Pot".
  EXPECT_EQ(&layout::Resolve<TLabel>(form, layout::name::kCredits), &Named<TLabel>("Pot"));
  const auto cards = layout::ResolveAll<TCardDeck>(form, layout::name::kCards);
  EXPECT_EQ(&cards[4].get(), &Named<TCardDeck>("CardDeck5"));
  // A name that exists but belongs to a control of another class throws std::logic_error, and so
  // does a name the form lacks.
  EXPECT_THROW(layout::Resolve<TButton>(form, layout::name::kCredits), std::logic_error);
  EXPECT_THROW(layout::Resolve<TLabel>(form, "Credits"), std::logic_error);
  // The list is resolved as a whole, so one missing name makes the whole call throw even though
  // "Hold1" exists.
  const std::array<std::string_view, 2> oneMissing{"Hold1", "Hold6"};
  EXPECT_THROW(layout::ResolveAll<TLabel>(form, oneMissing), std::logic_error);
}

TEST_F(Form1Test, EveryButtonCaptionKeepsClearOfItsFocusRectangle) {
  // The focus rectangle lies 4 pixels inside the button's edges, inside the frame and bevel.
  constexpr int kFocusInset = 4;
  // Only Button and BitBtn entries are checked. Both are read as TButton to get the font and
  // caption.
  for (const layout::ComponentEntry& entry : layout::Components()) {
    if (entry.kind != layout::Kind::Button && entry.kind != layout::Kind::BitBtn) continue;
    const TButton& button = Named<TButton>(entry.name);
    // MarkAccelerator makes the measurement treat the ampersand in captions such as "&Deal" as a
    // mark, not as text.
    const int width = MeasureText(button.Font(), button.Caption(), Ampersands::MarkAccelerator).width;
    // The caption must be strictly narrower than the room inside both insets. For a 72-pixel
    // button that means under 64 pixels.
    EXPECT_LT(width, button.Width() - 2 * kFocusInset) << entry.name << ": " << width << " px";
  }
}

TEST_F(Form1Test, PayTableOnTheWindowAgreesWithThePayouts) {
  // Each pair links a caption label to the label beside it that shows that row's payout.
  const std::vector<std::pair<std::string_view, std::string_view>> rows{
      {"Label1", "Label9"}, {"Label2", "Label10"}, {"Label3", "Label11"}, {"Label4", "Label12"},
      {"Label5", "Label13"}, {"Label6", "Label14"}, {"Label7", "Label15"}, {"Label8", "Label16"}};
  for (const auto& [name, value] : rows) {
    // Rows are found by caption, so the window's row order need not match PayTable's order.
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
  // The window is centred on a 1280 x 1024 screen with integer division: (1280-813)/2 = 233 and
  // (1024-607)/2 = 208.
  EXPECT_EQ(window.bounds, (Rect{(1280 - 813) / 2, (1024 - 607) / 2, 813, 607}));
}

TEST_F(Form1Test, EnterDAndAltDEachPressDealOrDraw) {
  // Return deals and takes the five-credit bet, so the pot goes from 100 to 95.
  Press(Key::Return);
  EXPECT_EQ(Text("Pot"), "95");
  // A plain 'd' draws, which empties the prompt. Alt+d then deals again.
  Press(Key::Character, 'd');
  EXPECT_EQ(Text("HoldOrDraw"), "");
  Press(Key::Character, 'd', {.alt = true});
  EXPECT_EQ(Text("HoldOrDraw"), "Hold or Draw");
}

TEST_F(Form1Test, EnterPressesTheButtonThatWasClickedLast) {
  backend.SetShellWorks(false);  // nothing is launched from a test
  Click("Mail");
  // Return presses Mail again, the last button clicked, instead of dealing. This gives a second
  // shell request and leaves the pot at 100.
  Press(Key::Return);
  EXPECT_EQ(Text("Pot"), "100");
  ASSERT_EQ(backend.ShellRequests().size(), 2u);
  EXPECT_EQ(backend.ShellRequests()[1].target, "mailto:orvesk@brenvale.example");
  Press(Key::Character, 'd');
  EXPECT_EQ(Text("Pot"), "95") << "the accelerator works from any focus";
}

TEST_F(Form1Test, OverlappingCardsGiveTheClickToTheRightHandCard) {
  Press(Key::Return);
  // x=191 lies in both cards. The right-hand card gets the click.
  Click(Point{191, 300});  // CardDeck1 spans 53..191, CardDeck2 starts at 190
  EXPECT_FALSE(Held(1));
  EXPECT_TRUE(Held(2));
}

TEST_F(Form1Test, QuickDoubleClickOnACardTogglesItsHoldOnce) {
  Press(Key::Return);
  // The two clicks of a double-click toggle the hold only once, so the card ends up held.
  backend.DoubleClick(CentreOf("CardDeck3"));
  Run();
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
    // Each component must produce exactly one open request, with empty parameters, "/" as the
    // directory and show command 1.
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
  // This handler is called directly, with the form as sender, and only its target is checked.
  form.gearwickClick(form);
  EXPECT_EQ(backend.ShellRequests().at(0).target, "http://www.gearwick.example/");
}

TEST_F(Form1Test, AFailedLaunchLeavesTheGameRunning) {
  backend.SetShellWorks(false);
  Click("Mail");
  // A failed launch neither ends the application nor blocks the next deal.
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
    Run();
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    EXPECT_EQ(form.ClientSize(), size);
    EXPECT_EQ(form.ScrollBars().Horizontal().Visible() || form.ScrollBars().Vertical().Visible(), bars);
    // The background image is re-fitted to the view rectangle at every size.
    EXPECT_EQ(Named<TControl>("Image2").BoundsRect(), form.ViewRect()) << "the photograph fills the view";
    // The Deal/Draw button keeps the same bounds at every size, so it does not move with the
    // window.
    EXPECT_EQ(Named<TControl>("DealOrDraw").BoundsRect(), (Rect{609, 440, 72, 49}));
  }
  Press(Key::Return);
  EXPECT_EQ(Text("Pot"), "95") << "still playable after the window was 1 x 1";
}

TEST_F(Form1Test, CashOutAndTheFrameCloseEndTheProgram) {
  // The cash-out button both ends the application and hides the form.
  Click("Button1");
  EXPECT_TRUE(application.Terminated());
  EXPECT_FALSE(form.Showing());
}

TEST_F(Form1Test, ClosingThroughTheFrameEndsTheProgram) {
  backend.RequestClose();
  Run();
  EXPECT_TRUE(application.Terminated());
}

TEST_F(Form1Test, SoundButtonSilencesTheGameAndGivesTheFocusBackToDeal) {
  // Clicking Button2 moves the focus to it. The sound handler, called directly, must hand the
  // focus back to DealOrDraw.
  Click("Button2");
  form.SoundButtonClick(form);
  EXPECT_TRUE(Named<TButton>("DealOrDraw").Focused());
  backend.ClearRecords();
  Press(Key::Return);
  EXPECT_EQ(Text("Pot"), "95");
  // The deal after silencing records no sounds at all.
  EXPECT_TRUE(backend.Sounds().empty());
}

}  // namespace
