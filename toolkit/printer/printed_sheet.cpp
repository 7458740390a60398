/*
 * Turns the next stretch of an open material file into one sheet. The printer is opened and closed
 * within each call, while the material stays open between calls and so remembers where the next
 * sheet starts.
 */
#include "toolkit/printer/printed_sheet.h"

#include <string>

#include "core/strings.h"

namespace tiva {
namespace {

// The printer as a text file: lines end in CR LF and go out unchanged.
constexpr std::string_view kPrinter = "LPT1";
constexpr char kFormFeed = '\f';

std::string NumberLine(int16 Num_Of_List) {
  if (state.NumListOn != 0) return std::string(31, ' ');
  return std::string(27, ' ') + "- " + rtl::Str(Num_Of_List) + " -";
}

}  // namespace

void PrintSheet(dos::TextFile& material, int16& Num_Of_List) {
  dos::TextFile Lst(kPrinter);
  Lst.rewrite();
  Lst.writeln();
  Lst.writeln(NumberLine(Num_Of_List));
  Lst.writeln();
  if (state.Print == 0)
    Lst.writeln(std::string(20, ' '), rtl::Str(state.NumOfTema), ".",
                state.NameOfTema[state.NumOfTema]);
  Lst.writeln();
  state.Print = 1;
  ++Num_Of_List;
  state.IFor = 0;
  // The end of file is tested only after a line is read. A material of 120 lines gives sheets of
  // 50, 50 and 20 lines.
  do {
    material.read_line(state.zap);
    Lst.writeln(state.zap);
    ++state.IFor;
  } while (state.IFor < kSheetLines && !material.eof());
  Lst.writeln(kFormFeed);
  Lst.close();
}

void DiscardRest(dos::TextFile& material) {
  while (!material.eof()) material.skip_line();
}

}  // namespace tiva
