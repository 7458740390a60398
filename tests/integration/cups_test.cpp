// The console printing through a real print spooler: TIVA_LPT1 pipes each
// sheet to `lp`, a private cupsd turns it into a PDF file through a
// cups-pdf queue, and the PDF read back as text holds the sheet.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "integration/classroom_folders.h"
#include "integration/private_cups.h"
#include "printer/expected_printout.h"
#include "support/demo_classroom.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using kit_test::ReadFileText;

constexpr const char* kQueue = "classroom_pdf";

// A text's non-empty lines with their blanks trimmed and each run of
// blanks inside as one: what a PDF's text keeps of a printed line.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string joined;
    for (std::string word; words >> word;) joined += (joined.empty() ? "" : " ") + word;
    if (!joined.empty()) lines.push_back(joined);
  }
  return lines;
}

// The sheets the printer receives, one string each.
std::vector<std::string> Sheets(const std::string& printout) {
  std::vector<std::string> sheets;
  for (std::size_t at = 0, end; (end = printout.find('\f', at)) != std::string::npos; at = end + 1)
    sheets.push_back(printout.substr(at, end - at));
  return sheets;
}

// How many mounts the test's own view has on each folder that the
// server's view mounts on (on its root folder in a chroot).
std::map<std::string, int> MountsOnTheServersFolders() {
  std::map<std::string, int> mounts = {{"/", 0}, {"/etc/cups", 0}, {"/run/dbus", 0}};
  for (const auto& mount_point : kit_test::MountPoints(ReadFileText("/proc/self/mountinfo")))
    if (const auto at = mounts.find(mount_point); at != mounts.end()) ++at->second;
  return mounts;
}

class CUPSPrinting : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string reason = kit_test::CupsCannotRunHere();
    if (!reason.empty()) GTEST_SKIP() << reason;
    for (const char* program : {"cupsd", "lpadmin", "lp", "lpstat", "pdftotext", "pdfinfo"})
      ASSERT_FALSE(kit_test::FindProgram(program).empty())
          << program << " is not installed; scripts/setup.sh installs it";
    ASSERT_TRUE(fs::exists("/usr/lib/cups/backend/cups-pdf"))
        << "cups-pdf is not installed; scripts/setup.sh installs it";
    const auto laid = kit_test::LayOutClassroom(room());
    ASSERT_EQ(laid.exit_code, 0) << laid.err;
    mounts_before_ = MountsOnTheServersFolders();
    server_.emplace(work_.path());
    ASSERT_TRUE(server_->Listening()) << server_->Log();
    const auto added = server_->AddPdfQueue(kQueue);
    ASSERT_EQ(added.exit_code, 0) << added.err << server_->Log();
  }
  void TearDown() override { server_.reset(); }

  const fs::path& room() const { return room_.path(); }
  // tiva's print dialogue from its output-mode menu, `keys` on, printing
  // through `lp -d queue` in a UTF-8 locale.
  kit_test::Ran Print(const std::string& keys, const std::string& queue = kQueue) {
    return kit_test::RunConsole(room(),
                                std::string(kit_test::kEditionRoutes[0].to_output_ega) +
                                    " wait 1 " + keys + kit_test::kLeave,
                                {{"TIVA_LPT1", "|lp -d " + queue},
                                 {"CUPS_SERVER", server_->address()},
                                 {"LANG", "C.UTF-8"},
                                 {"LC_ALL", "C.UTF-8"}});
  }
  static std::string PdfText(const fs::path& pdf, int page = 0) {
    std::vector<std::string> args = {"-layout", pdf.string(), "-"};
    if (page > 0)
      args.insert(args.begin(), {"-f", std::to_string(page), "-l", std::to_string(page)});
    return kit_test::RunProgram(kit_test::FindProgram("pdftotext").string(), args).out;
  }
  // The number of pages pdfinfo counts in a PDF; 0 when it cannot tell.
  static int PdfPages(const fs::path& pdf) {
    const std::string info =
        kit_test::RunProgram(kit_test::FindProgram("pdfinfo").string(), {pdf.string()}).out;
    const auto at = info.find("\nPages:");
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 7);
  }

  kit_test::ScratchDir work_, room_;
  std::map<std::string, int> mounts_before_;
  std::optional<kit_test::CupsServer> server_;
};

TEST_F(CUPSPrinting, EachSheetIsAPdfWithItsCyrillicTextAndPageNumber) {
  // Printer; "Да", pages numbered; from 7; "Да", section titles; both sheets.
  const auto ran =
      Print(R"(Down Enter Enter "7" wait 0.5 Enter Enter wait 0.5 Enter wait 0.5 Enter wait 1)");
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  ASSERT_TRUE(server_->Idle()) << server_->Log();

  const auto route = kit_test::kEditionRoutes[0];
  const auto sheets =
      Sheets(kit_test::Printout(kit_test::MaterialLines(ReadFileText(room() / "v0.dan")), 7,
                                rtl::to_cp866(route.topic_title)));
  ASSERT_EQ(sheets.size(), 2u);
  const auto pdfs = server_->Pdfs();
  ASSERT_EQ(pdfs.size(), sheets.size()) << "a print job for each sheet\n" << server_->Log();
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    SCOPED_TRACE(pdfs[i]);
    // One sheet, one page: none of them blank.
    const int pages = PdfPages(pdfs[i]);
    EXPECT_EQ(pages, 1);
    for (int page = 1; page <= pages; ++page)
      EXPECT_FALSE(Words(PdfText(pdfs[i], page)).empty()) << "page " << page << " is blank";
    const std::string text = PdfText(pdfs[i]);
    EXPECT_EQ(Words(text), Words(rtl::to_utf8(sheets[i])));
    EXPECT_NE(text.find("- " + std::to_string(7 + i) + " -"), std::string::npos) << text;
  }
  EXPECT_NE(PdfText(pdfs[0]).find(route.topic_title), std::string::npos);
}

TEST_F(CUPSPrinting, AQueueThatDoesNotExistStopsTheConsoleWithTheSpoolersWords) {
  // Printer; "Hет", no page numbers; "Да", section titles; the first sheet.
  const auto ran = Print("Down Enter Right Enter Enter wait 0.5 Enter", "no_such_queue");
  EXPECT_EQ(ran.exit_code, 101) << ran.err;
  EXPECT_NE(ran.err.find("lp: "), std::string::npos) << ran.err;
  EXPECT_NE(ran.err.find("does not exist"), std::string::npos) << ran.err;
  EXPECT_TRUE(server_->Pdfs().empty());
}

TEST_F(CUPSPrinting, TheServersMountsStayOutOfTheTestsView) {
  EXPECT_EQ(MountsOnTheServersFolders(), mounts_before_);
}

}  // namespace
