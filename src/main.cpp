// The game: its main window, named by its layout, until the player closes it.
#include "GameProgram.h"

int main() { return RunGame("drawpoker"); }
