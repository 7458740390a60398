#include "console/screens.h"

namespace tiva {

const std::map<int, ScreenProc>& ScreenTable() {
  static const std::map<int, ScreenProc> table = {
      {0, m0_tiv},        // topics
      {1, m1_tiv},        // problems
      {2, m2_tiv},        // sections
      {3, m3_tiv},        // output mode
      {4, m4_tiv},        // first page number
      {5, m5_tiv},        // section titles?
      {6, ShowOnScreen},  // show
      {7, PrintOut},      // print
      {8, m40_tiv},       // number the pages?
  };
  return table;
}

}  // namespace tiva
