#pragma once
// A print server private to the test: cupsd with its configuration, spool,
// cache, state and logs under a work folder, taking requests only on a
// Unix socket there (which clients reach through CUPS_SERVER), in mount
// and network namespaces of its own. In its view of the file system the
// work folder's etc/ stands in for /etc/cups, since the cups-pdf backend
// reads its configuration from there and nowhere else; an empty folder
// stands in for /run/dbus, so that no desktop hears of its printers.
// Nothing of the machine's own CUPS configuration is read or written.

#include <grp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "integration/child_process.h"
#include "integration/namespaces.h"
#include "support/run_program.h"

namespace kit_test {

// cupsd starts its filters through cups-exec as the user lp, so every
// folder on the way to them must be open to lp. In a chroot whose root
// folder was made by mktemp (mode 700), none is, and the text filter
// fails with "execv failed: Permission denied": that server cannot print
// at all. Why lp cannot start them, tried as lp; empty when it can.
inline std::string LpCannotStartTheFilters() {
  const passwd* lp = ::getpwnam("lp");
  if (lp == nullptr) return "there is no user lp, which cupsd runs its filters as";
  const uid_t uid = lp->pw_uid;
  const gid_t gid = lp->pw_gid;
  return RefusedInAChild([uid, gid]() -> std::string {
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
      return Failed("becoming the user lp");
    for (const char* program :
         {"/usr/lib/cups/daemon/cups-exec", "/usr/lib/cups/filter/texttopdf"}) {
      std::filesystem::path way;
      for (const auto& part : std::filesystem::path(program)) {
        way /= part;
        if (::access(way.c_str(), X_OK) != 0)
          return Failed("the user lp, which cupsd starts its filters as, cannot enter or run " +
                        way.string() + " on the way to " + program);
      }
    }
    return "";
  });
}

// Why a private cupsd with a cups-pdf queue cannot run here; empty when it
// can.
inline std::string CupsCannotRunHere() {
  if (::geteuid() != 0)
    return "needs root: the cups-pdf backend runs only as root, and the server's own /etc/cups "
           "needs a mount namespace that root makes";
  if (const std::string refused = LpCannotStartTheFilters(); !refused.empty())
    return "cupsd cannot print here: " + refused;
  const std::string refused = RefusedInAChild([] {
    return InTurn({EnterOwnMounts, EnterOwnNetwork});
  });
  if (!refused.empty())
    return "cannot make mount and network namespaces of the server's own: " + refused;
  return "";
}

class CupsServer {
 public:
  explicit CupsServer(const std::filesystem::path& work) : work_(work) {
    namespace fs = std::filesystem;
    for (const char* dir :
         {"etc/ppd", "spool/tmp", "cache", "state", "log", "pdf", "pdf-spool", "socket", "empty"})
      fs::create_directories(work / dir);
    // The filters run as the user lp, which must reach the spool inside.
    fs::permissions(work, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(work / "socket", fs::perms::owner_all);
    WriteConfiguration();
    const fs::path etc = work / "etc", empty = work / "empty";
    cupsd_.emplace(
        std::vector<std::string>{FindProgram("cupsd").string(), "-f", "-c",
                                 (etc / "cupsd.conf").string(), "-s",
                                 (etc / "cups-files.conf").string()},
        work / "log" / "cupsd.out", Environment{}, [etc, empty] {
          return InTurn(
              {EnterOwnMounts, [&] { return MountInPlaceOf(etc, "/etc/cups"); },
               [&] { return fs::exists("/run/dbus") ? MountInPlaceOf(empty, "/run/dbus") : ""; },
               EnterOwnNetwork});
        });
  }
  CupsServer(const CupsServer&) = delete;
  CupsServer& operator=(const CupsServer&) = delete;

  // What CUPS_SERVER says for a client of this server.
  std::string address() const { return (work_ / "socket" / "cups.sock").string(); }

  // Whether cupsd takes requests, waiting for it to start.
  bool Listening() const {
    return WaitFor(
        [&] {
          if (!cupsd_->Running()) return false;
          const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
          sockaddr_un name{};
          name.sun_family = AF_UNIX;
          std::strncpy(name.sun_path, address().c_str(), sizeof name.sun_path - 1);
          const bool connected = ::connect(s, reinterpret_cast<sockaddr*>(&name), sizeof name) == 0;
          ::close(s);
          return connected;
        },
        std::chrono::seconds(20));
  }

  // Adds the queue `name`, which prints each job as a PDF file through
  // cups-pdf. Text becomes PDF with the pdftocairo renderer, the one of
  // the filters' choices whose PDF keeps the letters readable as text.
  Ran AddPdfQueue(const std::string& name) const {
    return Client(
        "lpadmin",
        {"-p", name, "-v", "cups-pdf:/", "-P", "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd", "-o",
         "pdftops-renderer-default=pdftocairo", "-o", "printer-error-policy=abort-job", "-E"});
  }
  // A client program of this server, such as lp or lpstat, with arguments.
  Ran Client(const std::string& program, const std::vector<std::string>& args) const {
    return RunProgram(FindProgram(program).string(), args, WithEnv("CUPS_SERVER", address()));
  }

  // Whether every job has been printed, waiting for the last one.
  bool Idle() const {
    return WaitFor(
        [&] {
          const Ran jobs = Client("lpstat", {"-o"});
          return jobs.exit_code == 0 && jobs.out.empty();
        },
        std::chrono::seconds(60));
  }

  // The PDF files printed, in the order of their jobs.
  std::vector<std::filesystem::path> Pdfs() const {
    std::vector<std::pair<int, std::filesystem::path>> jobs;
    const std::regex job_number("job_([0-9]+)");
    for (const auto& entry : std::filesystem::directory_iterator(work_ / "pdf")) {
      std::smatch number;
      const std::string name = entry.path().filename().string();
      if (entry.path().extension() == ".pdf" && std::regex_search(name, number, job_number))
        jobs.emplace_back(std::stoi(number[1]), entry.path());
    }
    std::sort(jobs.begin(), jobs.end());
    std::vector<std::filesystem::path> pdfs;
    for (const auto& job : jobs) pdfs.push_back(job.second);
    return pdfs;
  }

  std::string Log() const { return cupsd_->Log() + ReadFileText(work_ / "log" / "error_log"); }

 private:
  void WriteConfiguration() const {
    const std::string w = work_.string();
    std::ofstream(work_ / "etc" / "cupsd.conf")
        << "LogLevel info\n"
           "MaxLogSize 0\n"
           "Listen "
        << address()
        << "\n"
           "Browsing No\n"
           "WebInterface No\n"
           "DefaultShared No\n"
           "DefaultAuthType None\n"
           // Only root reaches the socket's folder: every request is allowed.
           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
           "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
    std::ofstream(work_ / "etc" / "cups-files.conf")
        << "ServerRoot " << w << "/etc\n"
        << "ServerKeychain " << w << "/etc/ssl\n"
        << "RequestRoot " << w << "/spool\n"
        << "TempDir " << w << "/spool/tmp\n"
        << "CacheDir " << w << "/cache\n"
        << "StateDir " << w << "/state\n"
        << "Printcap " << w << "/state/printcap\n"
        << "ErrorLog " << w << "/log/error_log\n"
        << "AccessLog " << w << "/log/access_log\n"
        << "PageLog " << w << "/log/page_log\n"
        << "User lp\nGroup lp\nSystemGroup root\n"
        << "SetEnv FONTCONFIG_FILE " << w << "/etc/fonts.conf\n";
    // Label 2: every file is named with its job's number.
    std::ofstream(work_ / "etc" / "cups-pdf.conf") << "Out " << w << "/pdf\n"
                                                   << "AnonDirName " << w << "/pdf\n"
                                                   << "Spool " << w << "/pdf-spool\n"
                                                   << "GSTmp " << w << "/pdf-spool\n"
                                                   << "Log " << w << "/log\n"
                                                   << "Grp root\nLabel 2\n";
    // The text filter sets text in the font that "monospace" names. With a
    // TrueType font its PDF holds glyphs that cannot be read back as
    // letters; with the URW OpenType font that Ghostscript brings they can.
    std::ofstream(work_ / "etc" / "fonts.conf")
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
           "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
           "  <match target=\"pattern\">\n"
           "    <test name=\"family\"><string>monospace</string></test>\n"
           "    <edit name=\"family\" mode=\"prepend\" binding=\"strong\">"
           "<string>Nimbus Mono PS</string></edit>\n"
           "  </match>\n</fontconfig>\n";
  }

  std::filesystem::path work_;
  std::optional<ChildProcess> cupsd_;
};

}  // namespace kit_test
