// The game's main window on the real back end, started with no credits: the first Deal brings
// the warning box at once, for the tests of that box on a desktop.
#include "GameProgram.h"
#include "app/Form1.h"
#include "platform/Label.h"

int main() {
  return RunGame("game_without_credits", {}, [](TForm1& form) {
    // The game keeps its credits in the label that shows them.
    if (auto* credits = form.Find<TLabel>("Pot")) credits->SetCaption("0");
  });
}
