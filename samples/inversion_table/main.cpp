// Asks for an inversion table k1..k11 and prints the permutation of 1..11
// it belongs to; Enter starts over, any other key ends the program.

#include "core/cp866.h"
#include "inversion_table.h"
#include "text/console_io.h"
#include "text/crt.h"

using namespace rtl::literals;
using namespace inversion_table;

namespace {

Table ask_table() {
  Table k;
  for (int i = 1; i <= kSize; ++i) {
    crt::Write('k', i, " : ");
    crt::ReadLn(k[i]);
  }
  return k;
}

void print_permutation(const Permutation& result) {
  crt::Write("Ответ : "_cp);
  for (int place = 1; place < kSize; ++place) crt::Write(result[place], ", ");
  crt::Write(result[kSize], '.');
}

}  // namespace

int main() {
  do {
    crt::ClrScr();
    const Table k = ask_table();
    if (first_invalid_entry(k) != 0)
      crt::Write("Неверный ввод!"_cp);
    else
      print_permutation(rebuild_permutation(k));
  } while (crt::ReadKey() == '\r');
  return 0;
}
