// The printer LPT1 as the programs use it: a text file opened by name,
// whose jobs go to the target of TIVA_LPT1.

#include "dos/printer.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "dos/text_file.h"

namespace {

namespace fs = std::filesystem;
using namespace rtl::literals;

// Binary mode keeps CR LF and form feeds as written, so results compare byte for byte. A file that
// does not exist reads as an empty string.
std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives each test a current directory of its own, named from the process id and the test name,
// because the default target and the shell commands below write to relative paths.
class Printer : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("printer-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    previous_ = fs::current_path();
    fs::current_path(dir_);
    // TearDown does not clear the variable, so this keeps one test's target, or one inherited from
    // the shell, out of the next test.
    unsetenv("TIVA_LPT1");
  }
  void TearDown() override {
    // Step out first, so that the directory being removed is no longer the current one.
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }

  // One sheet, as the console prints it.
  static void print_sheet(std::string_view name = "LPT1") {
    dos::TextFile lst(name);
    lst.rewrite();
    lst.writeln("                           - ", 5, " -");
    lst.writeln("Алгоpитмы ┌─┐"_cp);
    lst.writeln("\x0c");
    lst.close();
  }

  fs::path dir_, previous_;
};

TEST(PrinterName, DeviceNamesAsDosTakesThem) {
  for (const char* name :
       {"LPT1", "lpt1", "Lpt1:", "PRN", "prn.txt", "C:\\WORK\\LPT1.DOC", "A:LPT1"})
    EXPECT_TRUE(dos::IsPrinterName(name)) << name;
  // The match covers the whole last part of the path: "LPT10" merely begins with a device name,
  // and in "LPT1\x" the name is x.
  for (const char* name : {"LPT2", "LPT10", "lpt1x", "v0.dan", "PRINTER", "", "LPT1\\x"})
    EXPECT_FALSE(dos::IsPrinterName(name)) << name;
}

TEST_F(Printer, ByDefaultJobsGoToLpt1PrnInTheCurrentDirectory) {
  print_sheet();
  print_sheet("prn");
  const std::string sheet = std::string("                           - 5 -\r\n") +
                            std::string("Алгоpитмы ┌─┐"_cp) + "\r\n\x0c\r\n";
  // print_sheet opens with rewrite both times, yet the second job must not truncate the first.
  EXPECT_EQ(contents(dir_ / "lpt1.prn"), sheet + sheet) << "raw code page 866, jobs appended";
}

TEST_F(Printer, AFileTargetTakesTheRawBytes) {
  setenv("TIVA_LPT1", (dir_ / "sheets.txt").c_str(), 1);
  print_sheet();
  EXPECT_NE(contents(dir_ / "sheets.txt").find("Алгоpитмы ┌─┐"_cp), std::string::npos);
  EXPECT_FALSE(fs::exists(dir_ / "lpt1.prn"));
}

TEST_F(Printer, ACommandGetsEachJobInTheLocalesCharset) {
  setenv("LC_ALL", "C.UTF-8", 1);
  setenv("TIVA_LPT1", "|cat >> spooled.txt; echo job >> spooled.txt", 1);
  print_sheet();
  print_sheet();
  // The line end after the last form feed is left out (below).
  const std::string job = "                           - 5 -\r\nАлгоpитмы ┌─┐\r\n\x0cjob\n";
  // "job" right after the form feed shows the final CR LF was held back; the doubled text shows
  // the command ran once per job.
  EXPECT_EQ(contents(dir_ / "spooled.txt"), job + job);
  unsetenv("LC_ALL");
}

// A spooler's text filter starts a page for the line end after a job's
// last form feed: the job ends at the form feed. Line ends that text
// follows stay, however the job was written in pieces.
TEST_F(Printer, ACommandsJobEndsAtItsLastFormFeed) {
  // Each row gives the written pieces and the bytes the command must get. In "a\f", "\r\n",
  // "b\r\n" the line end after the form feed comes through once b follows it; without b it is
  // dropped.
  const struct {
    std::vector<std::string> pieces;
    const char* spooled;
  } cases[] = {
      {{"a\r\n\f\r\n"}, "a\r\n\f"},         {{"a\f", "\r", "\n"}, "a\f"},
      {{"a\f", "\r\n", "\r\n"}, "a\f"},     {{"a\f", "\r\n", "b\r\n"}, "a\f\r\nb\r\n"},
      {{"\f\r\n", "b\f\r\n"}, "\f\r\nb\f"}, {{"a\r\n", "\r\n"}, "a\r\n\r\n"},
      {{"a\f\r\nb"}, "a\f\r\nb"},
  };
  // The single > starts the file afresh, so each case sees its own job alone.
  setenv("TIVA_LPT1", "|cat > spooled.txt", 1);
  for (const auto& c : cases) {
    std::unique_ptr<dos::TextDevice> job;
    ASSERT_EQ(dos::OpenPrintJob(job), 0);
    for (const auto& piece : c.pieces) job->write(piece);
    job->close();
    // Reading straight after close() relies on close() waiting for the command to finish.
    EXPECT_EQ(contents(dir_ / "spooled.txt"), c.spooled) << c.pieces.front();
  }
}

TEST_F(Printer, ThePrinterCannotBeRead) {
  dos::TextFile lst("LPT1");
  EXPECT_EQ(lst.try_reset(), 5);
}

TEST_F(Printer, ATargetThatCannotBeOpenedFailsTheOpen) {
  setenv("TIVA_LPT1", (dir_ / "no/such/dir/out.prn").c_str(), 1);
  dos::TextFile lst("LPT1");
  // The try_ form returns the DOS code, 3 for a path not found, instead of ending the program.
  EXPECT_EQ(lst.try_rewrite(), 3);
  EXPECT_FALSE(lst.is_open());
}

using PrinterDeathTest = Printer;

TEST_F(PrinterDeathTest, AFailingWriteIsAnInputOutputError) {
  // /dev/full can be opened, but writes to it fail for lack of space, so the error comes after a
  // successful open.
  setenv("TIVA_LPT1", "/dev/full", 1);
  EXPECT_EXIT(print_sheet(), ::testing::ExitedWithCode(101),
              "Runtime error 101: .*LPT1.*the printer does not take the text");
}

TEST_F(PrinterDeathTest, AFailingSpoolerIsAnInputOutputErrorWithItsWords) {
  // cat takes the whole job first, so the failure shows in the exit status and not in a write.
  setenv("TIVA_LPT1", "|cat > /dev/null; echo 'lp: No default destination' >&2; exit 1", 1);
  EXPECT_EXIT(print_sheet(), ::testing::ExitedWithCode(101),
              "LPT1.*the print command failed: lp: No default destination");
}

TEST_F(PrinterDeathTest, ASpoolerThatStopsReadingIsAnInputOutputError) {
  // The command exits with 0, so only the writes can reveal the trouble. 100000 lines of 29 bytes,
  // about 2.9 MB, far exceed what a pipe buffers, and the process must exit with 101, not die of
  // the broken pipe signal.
  setenv("TIVA_LPT1", "|exit 0", 1);
  EXPECT_EXIT(
      {
        dos::TextFile lst("LPT1");
        lst.rewrite();
        for (int i = 0; i < 100000; ++i) lst.writeln("a line of the material file");
        lst.close();
      },
      ::testing::ExitedWithCode(101), "LPT1.*the print command does not take the text");
}

}  // namespace
