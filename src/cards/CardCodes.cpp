/*
 * Maps one-byte card codes to the names of their pictures through a table kept in code order, so
 * entry i holds code i+1. A lookup scans the table, and a code with no entry gets a name built
 * from its number instead.
 */
#include "cards/CardCodes.h"

#include <cstdio>

const std::array<CardName, 62> CardNames = {{
    {1, "cdAceofSpades"},     {2, "cd2ofSpades"},       {3, "cd3ofSpades"},
    {4, "cd4ofSpades"},       {5, "cd5ofSpades"},       {6, "cd6ofSpades"},
    {7, "cd7ofSpades"},       {8, "cd8ofSpades"},       {9, "cd9ofSpades"},
    {10, "cd10ofSpades"},     {11, "cdJackofSpades"},   {12, "cdQueenofSpades"},
    {13, "cdKingofSpades"},
    {14, "cdAceofHearts"},    {15, "cd2ofHearts"},      {16, "cd3ofHearts"},
    {17, "cd4ofHearts"},      {18, "cd5ofHearts"},      {19, "cd6ofHearts"},
    {20, "cd7ofHearts"},      {21, "cd8ofHearts"},      {22, "cd9ofHearts"},
    {23, "cd10ofHearts"},     {24, "cdJackofHearts"},   {25, "cdQueenofHearts"},
    {26, "cdKingofHearts"},
    {27, "cdAceofClubs"},     {28, "cd2ofClubs"},       {29, "cd3ofClubs"},
    {30, "cd4ofClubs"},       {31, "cd5ofClubs"},       {32, "cd6ofClubs"},
    {33, "cd7ofClubs"},       {34, "cd8ofClubs"},       {35, "cd9ofClubs"},
    {36, "cd10ofClubs"},      {37, "cdJackofClubs"},    {38, "cdQueenofClubs"},
    {39, "cdKingofClubs"},
    {40, "cdAceofDiamonds"},  {41, "cd2ofDiamonds"},    {42, "cd3ofDiamonds"},
    {43, "cd4ofDiamonds"},    {44, "cd5ofDiamonds"},    {45, "cd6ofDiamonds"},
    {46, "cd7ofDiamonds"},    {47, "cd8ofDiamonds"},    {48, "cd9ofDiamonds"},
    {49, "cd10ofDiamonds"},   {50, "cdJackofDiamonds"}, {51, "cdQueenofDiamonds"},
    {52, "cdKingofDiamonds"},
    {53, "CdJoker"},
    {54, "cdCardBack1"},      {55, "cdCardBack2"},      {56, "cdCardBack3"},
    {57, "cdCardBack4"},      {58, "cdCardBack5"},      {59, "cdCardBack6"},
    {60, "cdCardBack7"},      {61, "cdCardBack8"},      {62, "cdCardBack9"},
}};

// A linear scan of the 62 entries; the first entry with the code wins.
std::string CardResourceName(std::uint8_t code) {
  for (const CardName& entry : CardNames) {
    if (entry.code == code) return std::string(entry.name);
  }
  // Sixteen bytes hold "$", eight hex digits and the terminator; code 0 gives "$00000000", code
  // 200 gives "$000000C8".
  char fallback[16];
  std::snprintf(fallback, sizeof fallback, "$%.8X", unsigned{code});
  return fallback;
}
