/*
 * Holds the main window's components as one constexpr table, built from small helpers that fill
 * the fields shared by each repeated kind: pay-table labels, cards, hold markers, hidden
 * clear-button images and hidden hold buttons. Components hands the table out in creation order,
 * and MissingFace checks every entry's font against the system.
 */
#include "app/Form1Layout.h"

#include <array>

#include "app/Form1.h"
#include "platform/Text.h"

namespace layout {
namespace {

// Shared by all sixteen pay-table labels.
constexpr FontStyle kPayTableFont{"MS Sans Serif", 4, false, clWhite};
constexpr FontStyle kHoldFont{"Arial", 16, true, clWhite};
// Tahoma for the news button and the email button.
constexpr FontStyle kTahoma{"Tahoma", 13, false, clBlack};
// Used by Label18 and Label19, the two lines whose clicks open the maker's page.
constexpr FontStyle kSmallArial{"Arial", 12, true, clWhite};

// Pay-table labels are 13 high on an opaque red background; only left, top and text vary.
constexpr ComponentEntry PayTableLabel(std::string_view name, int left, int top, std::string_view text) {
  return {.kind = Kind::Label, .name = name, .bounds = {left, top, 0, 13}, .caption = text,
          .font = kPayTableFont, .transparent = false, .color = clRed};
}

// A click on any card runs the same hold handler as the hold buttons; each card shows cdJoker
// until the game sets a value.
constexpr ComponentEntry Card(std::string_view name, int left, int top) {
  return {.kind = Kind::CardDeck, .name = name, .bounds = {left, top, 139, 194},
          .onClick = &TForm1::HoldButton1Click, .stretch = true, .value = cdJoker};
}

// Hold markers share the row at top 194 and stay hidden until the game shows them through
// SetHoldVisible.
constexpr ComponentEntry HoldLabel(std::string_view name, int left) {
  return {.kind = Kind::Label, .name = name, .bounds = {left, 194, 36, 19}, .caption = "Hold",
          .font = kHoldFont, .visible = false};
}

// Hidden 24-by-24 images whose clicks also go to the hold handler.
constexpr ComponentEntry ClearButtonImage(std::string_view name, int left, int top) {
  return {.kind = Kind::Image, .name = name, .bounds = {left, top, 24, 24}, .visible = false,
          .onClick = &TForm1::HoldButton1Click, .picture = "CLEARBUTTON"};
}

// Hidden, disabled and out of the tab sequence, yet with tab orders 1 to 5 and the hold handler.
constexpr ComponentEntry HoldButton(std::string_view name, int left, int top, int tabOrder) {
  return {.kind = Kind::Button, .name = name, .bounds = {left, top, 9, 13}, .visible = false,
          .enabled = false, .onClick = &TForm1::HoldButton1Click, .tabOrder = tabOrder, .tabStop = false};
}

// Entries are created in this order, starting with the background image that fills the client
// area; the fifth card comes late in the list, but TForm1 finds every card by name, so positions
// follow kCards, not list order. Entries that give no kind, such as the prompt and the credits,
// are the ones TForm1 resolves as labels. Label18 gets no caption here.
constexpr auto kComponents = std::to_array<ComponentEntry>({
    {.kind = Kind::Image, .name = "Image2", .bounds = {0, 0, 813, 607}, .enabled = false,
     .picture = "BACKGROUND", .stretch = true, .clientAligned = true},
    {.name = name::kPrompt, .bounds = {305, 424, 223, 37}, .caption = "Deal Cards -->",
     .font = {"MS Sans Serif", 32, true, clRed}},
    {.kind = Kind::Shape, .bounds = {78, 120, 499, 73}, .color = clRed},
    {.bounds = {98, 96, 527, 25}, .caption = "Orvesk's Most Wanted Draw Poker - Win a Palace!",
     .font = {"Arial", 21, true, clYellow}, .wordWrap = true},
    Card(name::kCards[0], 53, 219),
    Card(name::kCards[1], 190, 219),
    Card(name::kCards[2], 324, 219),
    Card(name::kCards[3], 458, 219),
    PayTableLabel("Label1", 90, 125, "Straight"),
    PayTableLabel("Label2", 90, 141, "Three of a kind"),
    PayTableLabel("Label3", 90, 156, "Two pair"),
    PayTableLabel("Label4", 90, 172, "Jacks or better"),
    PayTableLabel("Label5", 207, 125, "Straight flush"),
    PayTableLabel("Label6", 207, 141, "Four of a kind"),
    PayTableLabel("Label7", 207, 156, "Full House"),
    PayTableLabel("Label8", 207, 172, "Flush"),
    PayTableLabel("Label9", 173, 125, "20"),
    PayTableLabel("Label10", 173, 141, "15"),
    PayTableLabel("Label11", 173, 156, "10"),
    PayTableLabel("Label12", 176, 172, "5"),
    PayTableLabel("Label13", 280, 125, "250"),
    PayTableLabel("Label14", 280, 141, "125"),
    PayTableLabel("Label15", 283, 156, "40"),
    PayTableLabel("Label16", 283, 172, "25"),
    HoldLabel(name::kHolds[0], 103),
    HoldLabel(name::kHolds[1], 243),
    HoldLabel(name::kHolds[2], 374),
    HoldLabel(name::kHolds[3], 514),
    HoldLabel(name::kHolds[4], 643),
    // The credits grow to the left from a fixed right edge.
    {.name = name::kCredits, .bounds = {649, 133, 0, 37}, .font = {"Arial", 32, true, clWhite},
     .alignment = TextAlign::Right},
    {.name = "Label17", .bounds = {606, 106, 72, 24}, .caption = "Credits",
     .font = {"Arial", 21, true, clWhite}},
    // An invisible hot spot on the bezel.
    {.kind = Kind::Image, .name = "Image1", .bounds = {346, 40, 46, 18}, .onClick = &TForm1::Button2Click},
    {.name = "Label18", .bounds = {75, 4, 624, 15}, .font = kSmallArial, .onClick = &TForm1::brenvaleClick,
     .transparent = false, .color = clBlack},
    Card(name::kCards[4], 590, 218),
    {.bounds = {346, 128, 109, 44}, .caption = "Zorvane's Royal Flush", .font = {"Arial", 19, true, clYellow},
     .alignment = TextAlign::Center, .wordWrap = true},
    {.bounds = {485, 128, 58, 48}, .caption = "WIN ORVESK!", .font = {"Arial", 21, true, clWhite},
     .alignment = TextAlign::Center, .wordWrap = true},
    {.name = "Label19", .bounds = {187, 584, 451, 15},
     .caption = "All pays and plays in Derozid Dirars, they have no value now except online auctions!",
     .font = kSmallArial, .onClick = &TForm1::brenvaleClick},
    {.kind = Kind::Button, .name = name::kDealOrDraw, .bounds = {609, 440, 72, 49}, .caption = "&Deal",
     .font = {"System", 7, true, clAqua}, .onClick = &TForm1::DealOrDrawClick, .tabOrder = 0,
     .isDefault = true},
    {.kind = Kind::Button, .name = "Button1", .bounds = {122, 456, 71, 33}, .caption = "CashOut",
     .onClick = &TForm1::Button1Click, .tabOrder = 7},
    {.kind = Kind::Button, .name = "Button2", .bounds = {288, 474, 225, 23},
     .caption = "The Real Cards - FREE DOD Site", .font = kTahoma, .onClick = &TForm1::Button2Click,
     .tabOrder = 8},
    {.kind = Kind::Button, .name = "brenvale", .bounds = {12, 580, 125, 21}, .caption = "brenvale.example",
     .onClick = &TForm1::brenvaleClick, .tabOrder = 10},
    {.kind = Kind::Button, .name = "Mail", .bounds = {717, 584, 60, 16}, .caption = "email", .font = kTahoma,
     .onClick = &TForm1::MailClick, .tabOrder = 11},
    // Present in the layout but hidden, so the player never sees or clicks them.
    {.kind = Kind::Image, .name = "Image3", .bounds = {753, 529, 29, 29}, .visible = false,
     .onClick = &TForm1::DealOrDrawClick, .picture = "IMAGE3"},
    ClearButtonImage("ClearButtonImage1", 250, 447),
    ClearButtonImage("ClearButtonImage2", 306, 452),
    ClearButtonImage("ClearButtonImage3", 362, 447),
    ClearButtonImage("ClearButtonImage4", 417, 452),
    ClearButtonImage("ClearButtonImage5", 473, 447),
    {.kind = Kind::Image, .name = "Image4", .bounds = {13, 510, 36, 43}, .visible = false,
     .onClick = &TForm1::Button1Click, .picture = "IMAGE4"},
    {.kind = Kind::Shape, .name = "Shape1", .bounds = {12, 37, 29, 44}, .visible = false, .color = clBlack},
    HoldButton("HoldButton1", 284, 447, 1),
    HoldButton("HoldButton2", 303, 452, 2),
    HoldButton("HoldButton3", 323, 447, 3),
    HoldButton("HoldButton4", 342, 452, 4),
    HoldButton("HoldButton5", 362, 447, 5),
    {.kind = Kind::BitBtn, .name = "SoundButton", .bounds = {769, 264, 17, 13}, .visible = false,
     .onClick = &TForm1::SoundButtonClick, .picture = "SOUNDBUTTON", .tabOrder = 6},
    {.kind = Kind::BitBtn, .name = "gearwick", .bounds = {672, 4, 146, 21}, .caption = "gearwick.example",
     .visible = false, .onClick = &TForm1::gearwickClick, .tabOrder = 9},
});

}  // namespace

// The span views a namespace-scope constexpr array, so it stays valid for the whole run.
std::span<const ComponentEntry> Components() { return kComponents; }

std::optional<std::string> MissingFace() {
  // The scope operator reaches the global MissingFace, not this one; the first missing face in
  // table order is returned, and entries without a font are checked as FontStyle{}, the same style
  // TForm1 sets as the window font.
  for (const ComponentEntry& entry : kComponents)
    if (auto missing = ::MissingFace(ToFont(entry.font))) return missing;
  return std::nullopt;
}

}  // namespace layout
