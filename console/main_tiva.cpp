// The teacher console with the nine built-in topics and the screen saver.
#include "console/console.h"

int main() {
  return tiva::RunConsole(tiva::kTiva);
}
