/*
 * Ties the dialogue's screen numbers to the procedures that run them, in one shared read-only
 * table.
 */
#include "console/screens.h"
#include "toolkit/screen_numbers.h"

namespace tiva {

const std::map<int, ScreenProc>& ScreenTable() {
  // Built on the first call and kept until exit, so the returned reference stays valid; a number
  // entered twice would silently keep one procedure.
  static const std::map<int, ScreenProc> table = {
      {kTopicsScreen, m0_tiv},          {kProblemsScreen, m1_tiv},
      {kSectionsScreen, m2_tiv},        {kOutputModeScreen, m3_tiv},
      {kFirstPageNumberScreen, m4_tiv}, {kSectionTitlesScreen, m5_tiv},
      {kShowScreen, ShowOnScreen},      {kPrintScreen, PrintOut},
      {kNumberPagesScreen, m40_tiv},    {kDistributionModeScreen, m12_tiv},
      {kExecutorScreen, m13_tiv},       {kComputerNumbersScreen, m15_tiv},
      {kGroupNumberScreen, m16_tiv},    {kSubgroupFileScreen, m17_tiv},
      {kIndividualSendScreen, m18_tiv}, {kStudentTableScreen, m19_tiv},
  };
  return table;
}

}  // namespace tiva
