// Exercises the platform the way the kit's programs do, one behaviour per
// command word:
//   show FILE   writes the lines of a CP866 text file to the screen
//   lines       echoes typed lines in brackets until the input ends
//   numbers     reads whole numbers from the keyboard and writes each
//   keys        writes the byte of every key read
//   poll        waits for keys with KeyPressed, then reads them
//   delay MS    waits MS milliseconds and writes the platform's clock
//   time MS     waits MS milliseconds and writes the time of day
//   random      writes five numbers of the generator after Randomize
//   env NAME    writes the value of an environment variable
//   args ...    writes each of its arguments in brackets
//   exec PROGRAM TAIL   runs PROGRAM with the command tail, then writes
//               DosError and DosExitCode
//   screen      a screen to try by hand on a terminal: colours, a window,
//               the codes of keys pressed until Esc, then a typed line
//   div | range | badnumber | shortread   stops with that runtime error
//   stopped     replaces "out.txt" part-way, gets SIGTERM, writes a line
//               and waits a moment
//   busy        computes without end, never waiting
//   stuck FILE  replaces "out.txt" with the lines of FILE, read one by one
//   print       prints a line on LPT1 (TIVA_LPT1 says where it goes)
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/checked.h"
#include "core/cp866.h"
#include "dos/binary_file.h"
#include "dos/clock.h"
#include "dos/environment.h"
#include "dos/exec.h"
#include "dos/random.h"
#include "dos/replacing_file.h"
#include "dos/text_file.h"
#include "text/console_io.h"
#include "text/crt.h"

namespace {

void Show(const char* name) {
  dos::TextFile f(name);
  f.reset();
  while (!f.eof()) crt::WriteLn(f.read_line());
  f.close();
}

void BadNumber() {
  dos::TextFile f("bad.txt");
  f.rewrite();
  f.writeln("1 2");
  f.writeln("3 x4");
  f.close();
  f.reset();
  for (;;) {
    int n = 0;
    f.read(n);
  }
}

void ShortRead() {
  dos::TextFile f("short.bin");
  f.rewrite();
  f.write("abc");
  f.close();
  dos::BinaryFile b("short.bin");
  b.reset();
  char block[8];
  b.block_read(block, sizeof block);
}

void StoppedMidWrite() {
  dos::ReplacingFile out;
  if (out.create("out.txt") != 0) std::exit(1);
  std::fputs("half of the new", out.stream());
  std::fflush(out.stream());
  ::kill(::getpid(), SIGTERM);
  crt::WriteLn("still here");
  crt::Delay(1);
  crt::WriteLn("not reached");
}

void StuckInARead(const char* name) {
  dos::ReplacingFile out;
  if (out.create("out.txt") != 0) std::exit(1);
  crt::WriteLn("reading");
  std::fflush(stdout);
  dos::TextFile in(name);
  in.reset();
  while (!in.eof()) std::fputs(in.read_line(255).c_str(), out.stream());
  out.commit();
}

void Print() {
  dos::TextFile printer("LPT1");
  printer.rewrite();
  printer.write("a sheet\r\n");
  printer.close();
}

void Busy() {
  crt::WriteLn("busy");
  volatile unsigned long turn = 0;
  for (;;) {
    const unsigned long next = turn + 1;
    turn = next;
  }
}

using namespace rtl::literals;

void TryTheScreen() {
  crt::TextBackground(1);
  crt::ClrScr();
  for (int color = 0; color < 16; ++color) {
    crt::GotoXY(2 + color * 4, 2);
    crt::TextColor(color);
    crt::Write("██ "_cp);
  }
  crt::TextColor(14);
  crt::GotoXY(2, 4);
  crt::Write("Клавиши (Esc - дальше):"_cp);
  crt::Window(10, 6, 70, 20);
  crt::TextBackground(0);
  crt::TextColor(15);
  crt::ClrScr();
  for (;;) {
    const char ch = crt::ReadKey();
    if (ch == 27) break;
    if (ch == 0)
      crt::WriteLn("extended ", static_cast<int>(static_cast<unsigned char>(crt::ReadKey())));
    else
      crt::WriteLn("key ", static_cast<int>(static_cast<unsigned char>(ch)));
  }
  crt::Window(1, 1, 80, 25);
  crt::GotoXY(2, 22);
  crt::TextBackground(1);
  crt::TextColor(15);
  crt::Write("Введите строку: "_cp);
  const std::string line = crt::ReadLine();
  crt::GotoXY(2, 23);
  crt::Write("Строка: ["_cp, line, "]");
  crt::Write(" WhereX ", crt::WhereX());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "show") Show(argc > 2 ? argv[2] : "");
  if (command == "lines")
    for (;;) crt::WriteLn("[", crt::ReadLine(), "]");
  if (command == "numbers")
    for (;;) {
      std::int16_t n = 0;
      crt::Read(n);
      crt::WriteLn(n);
    }
  if (command == "keys")
    for (;;) crt::WriteLn(static_cast<int>(static_cast<unsigned char>(crt::ReadKey())));
  if (command == "poll")
    for (;;) {
      while (!crt::KeyPressed()) {
      }
      crt::WriteLn("key ", static_cast<int>(crt::ReadKey()));
    }
  if (command == "delay") {
    crt::Delay(static_cast<unsigned>(std::atoi(argc > 2 ? argv[2] : "0")));
    crt::WriteLn(static_cast<long long>(dos::NowMs()));
  }
  if (command == "time") {
    crt::Delay(static_cast<unsigned>(std::atoi(argc > 2 ? argv[2] : "0")));
    std::uint16_t h, m, s, hs;
    dos::GetTime(h, m, s, hs);
    const auto two = [](int n) { return std::string(n < 10 ? "0" : "") + rtl::Str(n); };
    crt::WriteLn(two(h), ':', two(m), ':', two(s), '.', two(hs));
  }
  if (command == "random") {
    dos::Randomize();
    for (int i = 0; i < 5; ++i) crt::Write(dos::Random(1000), ' ');
    crt::WriteLn();
  }
  if (command == "env") crt::WriteLn(dos::GetEnv(argc > 2 ? argv[2] : ""));
  if (command == "args")
    for (int i = 2; i < argc; ++i) crt::WriteLn("[", rtl::to_cp866(argv[i]), "]");
  if (command == "exec") {
    dos::Exec(rtl::to_cp866(argc > 2 ? argv[2] : ""), rtl::to_cp866(argc > 3 ? argv[3] : ""));
    crt::WriteLn("DosError ", dos::DosError(), " DosExitCode ", dos::DosExitCode());
  }
  if (command == "screen") TryTheScreen();
  if (command == "div") crt::WriteLn(rtl::Div(7, std::atoi("0")));
  if (command == "range") {
    rtl::Array<int, 1, 24> marks;
    crt::WriteLn(marks[std::atoi("25")]);
  }
  if (command == "badnumber") BadNumber();
  if (command == "shortread") ShortRead();
  if (command == "stopped") StoppedMidWrite();
  if (command == "busy") Busy();
  if (command == "stuck") StuckInARead(argc > 2 ? argv[2] : "");
  if (command == "print") Print();
  return 0;
}
