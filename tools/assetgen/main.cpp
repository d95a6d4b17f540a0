// assetgen OUTPUT_DIR: draws every picture and synthesizes every sound of the game.
#include <exception>
#include <iostream>

#include "Cards.hpp"
#include "Font.hpp"
#include "Output.hpp"
#include "Pictures.hpp"
#include "Sounds.hpp"

// Exits with 2 on a wrong argument count. It exits with 1 if setting up the output, finding the
// font or any writer throws a std::exception. Cards, pictures and sounds are written in that
// order, so a failure skips the later groups.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: assetgen OUTPUT_DIR\n";
    return 2;
  }
  try {
    const assetgen::Output output(argv[1]);
    const assetgen::Font serif = assetgen::Font::find({"Liberation Serif:bold", "DejaVu Serif:bold"});
    assetgen::writeCards(output, serif);
    assetgen::writePictures(output, serif);
    assetgen::writeSounds(output);
  } catch (const std::exception& error) {
    std::cerr << "assetgen: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
