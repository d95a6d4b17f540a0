/*
 * Turns the program's arguments into a Request. Options are recognised anywhere on the line; every
 * other argument is split at spaces and tabs into words, the first word picks the command and the
 * rest are its cards. --help wins over --version, and --version wins over any command, and both
 * are honoured before the words are checked, so "--help nonsense" still gives help. A bad --pays
 * value throws while the arguments are still being read, even with --help. Every failure throws
 * UsageError with one line, and nothing is printed here.
 */
#include "analyse/CommandLine.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analyse/CardText.h"
#include "analyse/UsageError.h"

const std::string_view kUsage =
    R"(Usage: drawpoker-analyse hand CARD CARD CARD CARD CARD [--pays TABLE] [--json]
       drawpoker-analyse return [--pays TABLE] [--json]
       drawpoker-analyse strategy [--pays TABLE] [--short] [--json]
       drawpoker-analyse --help | --version

Exact values under perfect play, counted over every possible draw.

  hand     the 32 holds of a dealt hand, best first, each with its expected payout and
           the probability of every final hand, its pattern and that pattern's line on
           the table's complete strategy chart; the best hold is marked with *
  return   what the pay table returns over all 2,598,960 deals, the probability of every
           final hand, the standard deviation and the royal flush cycle
  strategy the table's strategy chart: hold patterns ranked so that playing the highest
           line a deal shows comes closest to perfect play, each with an example and how
           often it is played; the chart's exact return beside perfect play's

Cards: a rank A K Q J T (or 10) 9 8 7 6 5 4 3 2 and a suit S H C D, in either case,
or a suit symbol: AS 10h Qd 7♣.

  --pays TABLE  the machine's own table when not given (3000 250 125 40 25 20 15 10 5 for
                a bet of 5 credits); a name, 9/6 8/6 9/5 8/5 7/5 6/5 (full house/flush
                with 800 50 25 . . 4 3 2 1); or nine payouts per coin, royal flush first:
                800,50,25,9,6,4,3,2,1
  --short       strategy: a chart of at most 15 lines, of broader patterns
  --json        the same figures as JSON
  --help        this text
  --version     the program's version

Exit status: 0 done, 1 the output could not be written, 2 a command line it cannot follow
(either with one line on stderr).
)";

namespace {

// The words of the arguments, which may also hold several cards in one ("AS KS QS JS 9H").
std::vector<std::string_view> SplitWords(std::string_view argument) {
  // Each pass skips leading blanks, then takes the run up to the next blank or the end: "  AS  KS"
  // gives AS and KS, and an all-blank argument gives no words.
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < argument.size();) {
    const std::size_t start = argument.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) break;
    // find_first_of returns npos for the last word, and min turns that into the argument's end.
    const std::size_t end = std::min(argument.find_first_of(" \t", start), argument.size());
    words.push_back(argument.substr(start, end - start));
    at = end;
  }
  return words;
}

// The count is checked before any card, so a four-card hand reports the count even when one of its
// cards is also unknown.
Hand ParseDealt(const std::vector<std::string_view>& cards) {
  if (cards.size() != 5)
    throw UsageError("a hand has five cards, not " + std::to_string(cards.size()));
  Hand dealt{};
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const std::optional<cdCardDeck> card = CardFromText(cards[i]);
    if (!card)
      throw UsageError("unknown card " + Quoted(cards[i]) +
                       ": a rank A K Q J T 9..2 and a suit S H C D, as AS or 10h");
    // Only the i cards already placed are searched, so the later of two equal cards is reported,
    // in canonical form: "ah Ah" reports AH.
    if (std::find(dealt.begin(), dealt.begin() + static_cast<std::ptrdiff_t>(i), *card) !=
        dealt.begin() + static_cast<std::ptrdiff_t>(i))
      throw UsageError("the card " + CardText(*card) + " is given twice");
    dealt[i] = *card;
  }
  return dealt;
}

}  // namespace

Request ParseCommandLine(std::span<const std::string_view> arguments) {
  Request request;
  std::vector<std::string_view> words;
  bool help = false;
  bool version = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      help = true;
    } else if (argument == "--version") {
      version = true;
    } else if (argument == "--json") {
      request.json = true;
    } else if (argument == "--short") {
      request.shortChart = true;
    } else if (argument == "--pays") {
      // ++i takes the next argument as the table, even if it starts with '-'.
      if (++i == arguments.size()) throw UsageError("--pays needs a pay table");
      request.table = ParsePayTable(arguments[i]);
    } else if (argument.starts_with("--pays=")) {
      request.table = ParsePayTable(argument.substr(7));
    } else if (argument.size() > 1 && argument[0] == '-') {
      throw UsageError("unknown option " + Quoted(argument) + "; see --help");
    } else {
      // Words from all plain arguments are joined in order, so separate cards and one quoted "AS
      // KS QS JS 9H" give the same hand.
      for (std::string_view word : SplitWords(argument)) words.push_back(word);
    }
  }
  if (help) return request;
  if (version) {
    request.command = Request::Command::Version;
    return request;
  }
  if (words.empty()) throw UsageError("no command: give hand, return or strategy; see --help");

  const std::string_view command = words.front();
  // What remains after the command word are its cards.
  words.erase(words.begin());
  if (command == "hand") {
    request.command = Request::Command::AnalyseHand;
    request.dealt = ParseDealt(words);
  } else if (command == "return") {
    if (!words.empty())
      throw UsageError("return takes no cards, but was given " + Quoted(words.front()));
    request.command = Request::Command::GameReturn;
  } else if (command == "strategy") {
    if (!words.empty())
      throw UsageError("strategy takes no cards, but was given " + Quoted(words.front()));
    request.command = Request::Command::Strategy;
  } else {
    throw UsageError("unknown command " + Quoted(command) + ": give hand, return or strategy");
  }
  // This is checked only once the command is known, since --short may come before it.
  if (request.shortChart && request.command != Request::Command::Strategy)
    throw UsageError("--short is an option of strategy alone");
  return request;
}
