#include "console/screens.h"

namespace tiva {

const std::map<int, ScreenProc>& ScreenTable() {
  static const std::map<int, ScreenProc> table = {
      // {0, m0_tiv}, one line per screen file of the console.
  };
  return table;
}

}  // namespace tiva
