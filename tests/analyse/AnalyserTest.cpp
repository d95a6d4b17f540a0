/*
 * Tests the analyser's commands, chiefly in-process through RunAnalyser with string streams, and
 * once as the built program run through the shell. The checks cover several things: refusals
 * (status 2, nothing on the output, one prefixed line), how bad arguments are quoted, write
 * failures (status 1), help and version, card and number text, and the hand, strategy and return
 * reports in text and JSON. Where a report carries exact counts, they are checked against a
 * StrategyEngine built with the same pays.
 */
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "analyse/Analyser.h"
#include "analyse/CardText.h"
#include "analyse/ExactText.h"
#include "strategy/Strategy.h"
#include "support/HandText.h"

namespace {

// The status RunAnalyser returns, with all it wrote to the output and to the errors.
struct Outcome {
  int status;
  std::string out;
  std::string errors;
};

Outcome Analyse(const std::vector<std::string_view>& arguments) {
  std::ostringstream out;
  std::ostringstream errors;
  const int status = RunAnalyser(arguments, out, errors);
  return {status, out.str(), errors.str()};
}

// An argument list and a fragment its one error line must contain.
struct BadInput {
  std::vector<std::string_view> arguments;
  std::string_view says;
};

TEST(Analyser, RefusesBadInputInOneLineWithStatusTwo) {
  // Cards are read case-blind and a suit symbol counts as its letter, so "as" and "A♠" are the
  // same card; a trailing comma leaves an empty payout, quoted as ''.
  const BadInput cases[] = {
      {{"hand", "AS", "KS", "QS", "XS", "9H"}, "unknown card 'XS'"},
      {{"hand", "AS", "KS", "QS", "1S", "9H"}, "unknown card '1S'"},
      {{"hand", "AS", "KS", "QS", "AS", "9H"}, "the card AS is given twice"},
      {{"hand", "as", "KS", "QS", "JS", "A♠"}, "the card AS is given twice"},
      {{"hand", "AS", "KS", "QS", "JS"}, "five cards, not 4"},
      {{"hand", "AS", "KS", "QS", "JS", "9H", "8H"}, "five cards, not 6"},
      {{"hand"}, "five cards, not 0"},
      {{"return", "--pays", "800,50,25,9,6,4,3,2"}, "nine payouts"},
      {{"return", "--pays", "800,50,25,9,6,4,3,2,1,0"}, "nine payouts"},
      {{"return", "--pays", "800,50,25,9,6,4,3,2,"}, "not ''"},
      {{"return", "--pays", "800,50,25,9,-6,4,3,2,1"}, "not '-6'"},
      {{"return", "--pays", "800,50,25,9,6x,4,3,2,1"}, "not '6x'"},
      {{"return", "--pays", "1000001,50,25,9,6,4,3,2,1"}, "from 0 to 1000000"},
      {{"return", "--pays=9/7"}, "unknown pay table '9/7'"},
      {{"return", "--pays"}, "--pays needs a pay table"},
      {{"return", "AS"}, "return takes no cards"},
      {{"deal"}, "unknown command 'deal'"},
      {{"strategy", "AS"}, "strategy takes no cards"},
      {{"return", "--short"}, "--short is an option of strategy alone"},
      {{"--verbose", "return"}, "unknown option '--verbose'"},
      {{}, "no command"},
  };
  for (const BadInput& bad : cases) {
    const Outcome run = Analyse(bad.arguments);
    SCOPED_TRACE(run.errors);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.errors.find(bad.says), std::string::npos);
    EXPECT_TRUE(run.errors.starts_with("drawpoker-analyse: "));
    // The first line break must be the last character, so the message is one line; the prefix
    // check above rules out an empty message.
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << "one line";
  }
}

// An argument is quoted in the one line, whatever it holds: no line break, no escape sequence
// reaches the terminal, and a huge argument is cut short.
TEST(Analyser, QuotesABadArgumentInOneShortPrintableLine) {
  // Longer than any quote may be, so the line stays short only if the argument is cut.
  const std::string huge(120'000, 'x');
  // Owned strings, since some hold bytes a literal list of string_views could not; each call below
  // views them while `given` lives.
  const std::vector<std::string> arguments[] = {
      {"deal\nrm -rf"},
      {"hand", "AS KS QS JS \x1b]0;pwned\x07"},
      {"return", "--pays=800,50,25,9,6,4,3,2,\r1"},
      {"return", "--pays=9/6\xe2\x80\xae"},
      {"--v\x1b[2J", "return"},
      {huge},
      {"return", "--pays=" + huge},
  };
  for (const std::vector<std::string>& given : arguments) {
    const Outcome run = Analyse({given.begin(), given.end()});
    SCOPED_TRACE(run.errors.substr(0, 300));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << "one line";
    // Every byte but the final line break lies in ' '..'~', the range Printable keeps.
    EXPECT_TRUE(std::all_of(run.errors.begin(), run.errors.end() - 1,
                            [](char c) { return c >= ' ' && c <= '~'; }))
        << "printable";
    EXPECT_LT(run.errors.size(), 300u);
  }
  // The escape byte is shown as '?' inside the quote rather than dropped.
  EXPECT_NE(Analyse({"deal\x1b"}).errors.find("unknown command 'deal?'"), std::string::npos);
}

// An output that takes nothing, as a full disk.
class FullDisk : public std::streambuf {
 protected:
  // With no put area every character reaches overflow, so the first write fails and sets the
  // stream's badbit.
  int_type overflow(int_type) override { return traits_type::eof(); }
};

// A script reading the report must not take a cut-off one for success.
TEST(Analyser, AFailedWriteIsAnErrorInOneLine) {
  FullDisk full;
  std::ostream out(&full);
  std::ostringstream errors;
  const std::string_view arguments[] = {"hand", "AS", "KS", "QS", "JS", "9H", "--json"};
  // Status 1, not 2: the input was good and the output failed.
  EXPECT_EQ(RunAnalyser(arguments, out, errors), 1);
  EXPECT_TRUE(errors.str().starts_with("drawpoker-analyse: cannot write the output")) << errors.str();
  EXPECT_EQ(errors.str().find('\n'), errors.str().size() - 1) << "one line";
}

// The same through the program's own standard output: buffered, it fails only when flushed.
TEST(Analyser, TheProgramExitsWithOneWhenItsOutputIsFullOrClosed) {
  // The program's path is put in single quotes so the shell takes it as one word.
  const std::string program = std::string("'") + ANALYSER_PROGRAM + "' hand AS KS QS JS 9H --json";
  // /dev/full refuses every write; ">&-" starts the program with its standard output closed.
  for (const char* output : {" >/dev/full", " >&-"}) {
    const std::string command = program + output + " 2>/dev/null";
    const int status = std::system(command.c_str());
    // std::system returns a wait status: WIFEXITED must hold before WEXITSTATUS means anything.
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
  }
  // With an output that takes everything, the raw status is 0, that is a normal exit with code 0.
  EXPECT_EQ(std::system((program + " >/dev/null").c_str()), 0);
}

TEST(Analyser, HelpAndVersionGoToStandardOutput) {
  const Outcome run = Analyse({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.starts_with("Usage: drawpoker-analyse hand"));
  EXPECT_TRUE(run.errors.empty());

  const Outcome version = Analyse({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "drawpoker-analyse " DRAWPOKER_VERSION "\n");
  EXPECT_TRUE(version.errors.empty());
}

TEST(CardText, ReadsTheWaysPlayersWriteCards) {
  // Each spelling is paired with the form ParseCard reads: either case, 10 or T for ten, filled
  // and outline suit symbols.
  const std::pair<std::string_view, std::string_view> cards[] = {
      {"AS", "As"}, {"as", "As"}, {"10h", "Th"}, {"TH", "Th"}, {"tH", "Th"},  {"Q♣", "Qc"},
      {"2♢", "2d"}, {"K♤", "Ks"}, {"9♥", "9h"},  {"J♦", "Jd"}, {"10♡", "Th"}, {"7♧", "7c"},
  };
  for (const auto& [text, card] : cards) EXPECT_EQ(CardFromText(text), ParseCard(card)) << text;
  // Refused: no suit, a bad rank, a trailing space, the suit first, a doubled suit, an empty text.
  for (std::string_view notACard : {"", "A", "10", "1S", "11H", "AX", "AS ", "♠A", "A♠♠", "SA"})
    EXPECT_FALSE(CardFromText(notACard).has_value()) << notACard;
}

TEST(ExactText, WritesFractionsAndRoundedDecimals) {
  // Fractions are reduced with the sign on the numerator: 3/-6 becomes -1/2, and zero becomes 0/1.
  EXPECT_EQ(FractionText(6, 4), "3/2");
  EXPECT_EQ(FractionText(0, 5), "0/1");
  EXPECT_EQ(FractionText(3, -6), "-1/2");
  EXPECT_EQ(DecimalText(1, 8, 2), "0.13");  // half rounds up
  // 2/3 = 0.6666666... rounds at the sixth place to 0.666667; 7/2 = 3.5 at no places gives 4;
  // 1/1000 keeps its zeros as 0.00.
  EXPECT_EQ(DecimalText(2, 3, 6), "0.666667");
  EXPECT_EQ(DecimalText(7, 2, 0), "4");
  EXPECT_EQ(DecimalText(1, 1000, 2), "0.00");
  // 2^100 needs more than 64 bits, so this checks the wide type's digits.
  EXPECT_EQ(WideText(WideInt{1} << 100), "1267650600228229401496703205376");
}

// The JSON of a hand carries the engine's exact counts for every hold, best first.
TEST(Analyser, HandAsJsonCarriesEveryHoldsCounts) {
  // The five cards may come as one argument, separated by spaces.
  const Outcome run = Analyse({"hand", "AS KS QS JS 9H", "--json", "--pays", "9/6"});
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto report = nlohmann::json::parse(run.out);
  EXPECT_EQ(report["dealt"], nlohmann::json({"AS", "KS", "QS", "JS", "9H"}));
  EXPECT_EQ(report["payTable"]["pays"]["fullHouse"], 9);
  // The same pays as the named "9/6" table, royal flush first and a hand of nothing last at 0, so
  // finals[8] is jacks or better and finals[9] nothing.
  const StrategyEngine engine({800, 50, 25, 9, 6, 4, 3, 2, 1, 0});
  const RankedHolds holds = engine.Analyse(ParseHand("As Ks Qs Js 9h"));
  ASSERT_EQ(report["holds"].size(), holds.size());
  // Bits 0..3 keep the four spades at positions 0..3 and discard the 9H.
  EXPECT_EQ(report["best"], 0b01111);
  for (std::size_t i = 0; i < holds.size(); ++i) {
    const nlohmann::json& hold = report["holds"][i];
    EXPECT_EQ(hold["hold"], holds[i].hold);
    EXPECT_EQ(hold["draws"], holds[i].draws);
    EXPECT_EQ(hold["finals"]["royalFlush"], holds[i].finals[0]);
    EXPECT_EQ(hold["finals"]["jacksOrBetter"], holds[i].finals[8]);
    EXPECT_EQ(hold["finals"]["nothing"], holds[i].finals[9]);
  }
  // Four to the royal: 1 royal, 8 flushes, 3 straights, 12 pairs of jacks or better, of 47.
  EXPECT_EQ(report["holds"][0]["kept"], nlohmann::json({"AS", "KS", "QS", "JS"}));
  // 1 × 800 + 8 × 6 + 3 × 4 + 12 × 1 = 872 credits over the 47 draws.
  EXPECT_EQ(report["holds"][0]["exactExpectedPayout"], "872/47");
}

TEST(Analyser, HandAsTextMarksTheBestHold) {
  const Outcome run = Analyse({"hand", "2c", "2d", "7h", "9s", "Kc"});
  ASSERT_EQ(run.status, 0) << run.errors;
  // The best hold is starred, its discarded cards shown as "--": here the pair of twos.
  EXPECT_NE(run.out.find("\n* 2C 2D -- -- -- "), std::string::npos) << run.out;
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '*'), 1);
}

// Each hold names its pattern and line; where a penalty-card exception ranks the hold, the
// line says so (suited queen and jack with the ace and king discarded).
TEST(Analyser, HandNamesEachHoldsPatternAndLine) {
  const Outcome text = Analyse({"hand", "Qh Jh Ks Ad 3c", "--pays", "9/6"});
  ASSERT_EQ(text.status, 0) << text.errors;
  EXPECT_NE(text.out.find(" Suited queen and jack; a discarded card would fit its straight"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find(" Discard everything\n"), std::string::npos);
  const Outcome json = Analyse({"hand", "Qh Jh Ks Ad 3c", "--pays", "9/6", "--json"});
  const auto report = nlohmann::json::parse(json.out);
  EXPECT_EQ(report["holds"][0]["pattern"], "Suited queen and jack");
  // The exception ranks this hold just below an earlier line, so its line number exceeds that
  // place.
  EXPECT_GT(report["holds"][0]["chartLine"], report["holds"][0]["rankBelowLine"]);
}

TEST(Analyser, StrategyPrintsTheShortChartWithItsReturns) {
  // With no --pays the machine's own table is used; a short chart has at most 15 lines.
  const Outcome run = Analyse({"strategy", "--short", "--json"});
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto report = nlohmann::json::parse(run.out);
  EXPECT_EQ(report["length"], "short");
  EXPECT_LE(report["lines"].size(), 15u);
  EXPECT_EQ(report["lines"].back()["pattern"], "Discard everything");
  EXPECT_EQ(report["exactOptimalReturn"], "10308101037/10648093225");
  // The short chart gives up some of perfect play's return, so its return is lower.
  EXPECT_LT(report["chartReturn"].get<double>(), report["optimalReturn"].get<double>());
}

TEST(Analyser, ReturnOfANamedTableIsExact) {
  const Outcome run = Analyse({"return", "--pays", "9/6", "--json"});
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto report = nlohmann::json::parse(run.out);
  // The decimal is checked to half a millionth; the fraction exactly.
  EXPECT_NEAR(report["return"].get<double>(), 0.995439, 5e-7);
  EXPECT_EQ(report["exactReturn"], "1653526326983/1661102543100");
  EXPECT_NEAR(report["royalCycle"].get<double>(), 40390.5, 0.1);
  EXPECT_EQ(report["payTable"]["bet"], 1);
}

TEST(Analyser, ReturnOfTheMachinesTableAsText) {
  const Outcome run = Analyse({"return"});
  ASSERT_EQ(run.status, 0) << run.errors;
  // The machine's table pays per bet of 5 coins, 3000 for a royal flush.
  EXPECT_NE(run.out.find("3000 250 125 40 25 20 15 10 5 for a bet of 5"), std::string::npos);
  EXPECT_NE(run.out.find("Return under perfect play: 96.807013 %"), std::string::npos) << run.out;
}

}  // namespace
