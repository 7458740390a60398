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
      {12, m12_tiv},      // distribution mode
      {13, m13_tiv},      // executor
      {15, m15_tiv},      // computer numbers
      {16, m16_tiv},      // group number
      {17, m17_tiv},      // subgroup file?
      {18, m18_tiv},      // individual send
      {19, m19_tiv},      // student table
  };
  return table;
}

}  // namespace tiva
