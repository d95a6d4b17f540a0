/*
 * Turns the --pays argument into a PayChoice. One of six names gives the 800-coin royal family
 * with that full house and flush, and a comma-separated list gives nine custom payouts. Both forms
 * are per coin with a bet of 1, while MachineTable keeps the machine's own pays and bet.
 */
#include "analyse/PayTables.h"

#include <array>
#include <charconv>

#include "analyse/UsageError.h"

namespace {

// Full house and flush payouts name the tables; the rest is 800 50 25 . . 4 3 2 1.
struct NamedTable {
  std::string_view name;
  std::int64_t fullHouse;
  std::int64_t flush;
};
constexpr std::array<NamedTable, 6> kNamedTables = {{
    {"9/6", 9, 6},
    {"8/6", 8, 6},
    {"9/5", 9, 5},
    {"8/5", 8, 5},
    {"7/5", 7, 5},
    {"6/5", 6, 5},
}};

std::int64_t ParsePayout(std::string_view field) {
  std::int64_t pay = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), pay);
  // from_chars stops at the first character it cannot read, so "5x" is caught by the end check,
  // "+5" by the error and "-1" by the range check.
  if (field.empty() || error != std::errc{} || end != field.data() + field.size() || pay < 0 ||
      pay > kMaxPay)
    throw UsageError("a payout must be a whole number from 0 to " + std::to_string(kMaxPay) +
                     ", not " + Quoted(field));
  return pay;
}

Pays ParsePayouts(std::string_view text) {
  Pays pays{};
  std::size_t count = 0;
  // When the loop ends, count is the index of the last field, so ++count is the number of fields:
  // "1,2" gives 2. Fields past the ninth are not parsed and only make the count fail.
  for (std::size_t from = 0;; ++count) {
    const std::size_t comma = text.find(',', from);
    const std::string_view field = text.substr(from, comma - from);
    if (count < kPayingRungCount) pays[count] = ParsePayout(field);
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
  if (++count != kPayingRungCount)
    throw UsageError(
        "a pay table has nine payouts, royal flush first (as 800,50,25,9,6,4,3,2,1) "
        "or a name (9/6 8/6 9/5 8/5 7/5 6/5), not " +
        Quoted(text));
  return pays;
}

}  // namespace

PayChoice MachineTable() { return {"machine", MachinePays(), kBet}; }

PayChoice ParsePayTable(std::string_view text) {
  for (const NamedTable& table : kNamedTables)
    if (text == table.name)
      return {
          // The tenth entry, 0, is the payout for nothing.
          std::string(table.name), {800, 50, 25, table.fullHouse, table.flush, 4, 3, 2, 1, 0}, 1};
  // Text without a comma that is not a name is rejected here, so "800" on its own is never read as
  // a one-field list.
  if (text.find(',') == std::string_view::npos)
    throw UsageError(
        "unknown pay table " + Quoted(text) +
        ": give a name (9/6 8/6 9/5 8/5 7/5 6/5) or nine payouts as 800,50,25,9,6,4,3,2,1");
  return {"custom", ParsePayouts(text), 1};
}
