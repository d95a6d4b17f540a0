/*
 * Reads the game's command line into GameOptions. Each option is a row of kOptions whose apply
 * function records its value. ParseOptions walks the arguments and throws UsageError at the first
 * one it cannot take. ReadGameCommandLine turns that error into one line on `errors` with exit
 * status 2, or answers --help and --version on `out`. Usage builds its text from the same table,
 * so a new row shows up both in parsing and in the help.
 */
#include "GameOptions.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/Application.h"

namespace {

constexpr std::string_view kProgram = "drawpoker";

// One option of the command line. Options with a value take it as the next argument or
// after '=' (--name VALUE, --name=VALUE).
struct Option {
  std::string_view name;   // as typed, with its dashes
  std::string_view value;  // the value's name in the usage text; empty for a switch
  std::string_view help;   // its line in the usage text
  // Takes the option into `options`; returns why `value` cannot be taken, or "" when it can.
  std::string (*apply)(GameOptions& options, std::string_view value);
};

// Rows print in this order in the usage text; FindOption compares names exactly, dashes included,
// and takes the first matching row.
constexpr Option kOptions[] = {
    {"--help", "", "print this text and exit",
     [](GameOptions& options, std::string_view) { options.help = true; return std::string(); }},
    {"--version", "", "print the version and exit",
     [](GameOptions& options, std::string_view) { options.version = true; return std::string(); }},
    {"--zoom", "N", "show the windows N times as large, N from 1 to 3",
     [](GameOptions& options, std::string_view value) {
       options.zoom = ReadZoom(value);
       // ReadZoom gives nothing for anything but one digit within the allowed range, so "--zoom 4"
       // is refused and options.zoom is left empty.
       return options.zoom ? std::string() : "--zoom takes 1, 2 or 3; see --help";
     }},
};

// A command line the game cannot follow; its message is the one line the user sees.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string Usage() {
  std::string text = std::string("Usage: ") + std::string(kProgram) + " [OPTION]...\n" +
                     "A video-poker machine on the desktop: deal, hold and draw, paid from a\n"
                     "\"Jacks or better\" pay table.\n\n";
  for (const Option& option : kOptions) {
    std::string left = "  " + std::string(option.name);
    if (!option.value.empty()) left += " " + std::string(option.value);
    // Pads the option column to 16 characters, or two spaces past a longer one: "  --zoom N" is 10
    // characters and gets six spaces before its help.
    left.resize(std::max<std::size_t>(left.size() + 2, 16), ' ');
    text += left + std::string(option.help) + "\n";
  }
  return text + "\nThe keys, the sound files and the environment it reads: man drawpoker.\n";
}

const Option& FindOption(std::string_view name) {
  const auto found = std::find_if(std::begin(kOptions), std::end(kOptions),
                                  [&](const Option& option) { return option.name == name; });
  if (found == std::end(kOptions))
    throw UsageError("unknown option '" + std::string(name) + "'; see --help");
  return *found;
}

GameOptions ParseOptions(std::span<const std::string_view> arguments) {
  GameOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // A lone "-" or any word without a leading dash is refused here, before any option is looked
    // up.
    if (argument.size() < 2 || argument[0] != '-')
      throw UsageError("unexpected argument '" + std::string(argument) + "'; see --help");
    // "--zoom=2" splits into the name "--zoom" and the value "2"; with no '=', npos makes the
    // whole argument the name.
    const std::size_t equals = argument.find('=');
    const Option& option = FindOption(argument.substr(0, equals));
    std::string_view value;
    if (equals != std::string_view::npos) {
      if (option.value.empty())
        throw UsageError(std::string(option.name) + " takes no value; see --help");
      value = argument.substr(equals + 1);
    } else if (!option.value.empty()) {
      // The next argument is taken as the value even if it starts with a dash, so "--zoom --help"
      // offers "--help" as a zoom and is refused.
      if (++i == arguments.size())
        throw UsageError(std::string(option.name) + " needs " + std::string(option.value) + "; see --help");
      value = arguments[i];
    }
    // Options apply in order, so a repeated --zoom keeps its last value.
    if (const std::string refused = option.apply(options, value); !refused.empty())
      throw UsageError(refused);
  }
  return options;
}

}  // namespace

std::optional<int> ReadZoom(std::string_view text) {
  // Exactly one character from '1' to '0' + kMaxZoom is accepted; "01", " 2" and "" give nothing.
  if (text.size() != 1 || text[0] < '1' || text[0] > '0' + TApplication::kMaxZoom) return std::nullopt;
  return text[0] - '0';
}

GameCommandLine ReadGameCommandLine(std::span<const std::string_view> arguments,
                                    std::ostream& out, std::ostream& errors) {
  GameCommandLine read;
  try {
    read.options = ParseOptions(arguments);
  } catch (const UsageError& error) {
    errors << kProgram << ": " << error.what() << '\n';
    read.exitStatus = 2;
    return read;
  }
  // --help is checked first, so giving both prints only the usage; with neither, exitStatus stays
  // empty and the caller goes on to play.
  if (read.options.help) {
    out << Usage();
    read.exitStatus = 0;
  } else if (read.options.version) {
    out << kProgram << ' ' << DRAWPOKER_VERSION << '\n';
    read.exitStatus = 0;
  }
  return read;
}
