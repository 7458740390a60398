// The teacher console with the topic list file, the help page and the
// pointer layer.
#include "console/console.h"

int main() {
  return tiva::RunConsole(tiva::kTivaM);
}
