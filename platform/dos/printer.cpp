#include "dos/printer.h"

#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/cp866.h"
#include "core/strings.h"
#include "core/translated.h"
#include "dos/io_error.h"
#include "dos/program_groups.h"

namespace dos {
namespace {

constexpr std::string_view kPrinter = "LPT1";

// Code page 866 text in the charset of the user's locale; UTF-8 where the
// locale names none of its own.
class CharsetConverter {
 public:
  CharsetConverter() {
    std::string charset = "UTF-8";
    // Reads the charset from the environment without changing the process's own locale.
    if (locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr))) {
      const std::string named = nl_langinfo_l(CODESET, locale);
      freelocale(locale);
      // This is glibc's name for the plain ASCII of the C locale; ASCII has no Cyrillic, so UTF-8
      // stays.
      if (!named.empty() && named != "ANSI_X3.4-1968") charset = named;
    }
    if (rtl::UpCaseLatin(charset) != "UTF-8")
      iconv_ = iconv_open((charset + "//TRANSLIT").c_str(), "CP866");
  }
  ~CharsetConverter() {
    if (iconv_ != reinterpret_cast<iconv_t>(-1)) iconv_close(iconv_);
  }

  std::string convert(std::string_view cp866) {
    // The same marker covers a UTF-8 locale and a failed iconv_open, so a charset unknown to iconv
    // also prints as UTF-8.
    if (iconv_ == reinterpret_cast<iconv_t>(-1)) return rtl::to_utf8(cp866);
    std::string out;
    for (char ch : cp866) {  // byte by byte: a character the charset lacks becomes '?'
      char in[1] = {ch};
      char converted[8];
      char* in_ptr = in;
      char* out_ptr = converted;
      std::size_t in_left = 1, out_left = sizeof converted;
      if (iconv(iconv_, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1)) {
        out += '?';
      } else {
        out.append(converted, out_ptr);
      }
    }
    return out;
  }

 private:
  iconv_t iconv_ = reinterpret_cast<iconv_t>(-1);
};

int open_error(int error) {
  // The open call creates a missing file, so ENOENT here points to the directory: path not found.
  return error == ENOENT || error == ENOTDIR ? 3 : 5;
}

// A printer file or device: raw bytes, appended.
class PrinterFile : public TextDevice {
 public:
  explicit PrinterFile(int fd) : fd_(fd) {}
  ~PrinterFile() override { ::close(fd_); }
  bool fill(std::string&) override { return false; }
  void write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) IoError(101, kPrinter, rtl::tr("the printer does not take the text"));
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }

 private:
  int fd_;
};

// A job piped to a spooler command. Its standard output is dropped and its
// error output kept, to name what went wrong when it fails.
class SpoolerJob : public TextDevice {
 public:
  SpoolerJob(pid_t pid, int input, std::FILE* errors) : pid_(pid), input_(input), errors_(errors) {
    struct sigaction ignore {};
    // Set after the spawn, so the spooler does not inherit the ignored signal; it holds for the
    // whole process until finish() restores the old handling.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &saved_sigpipe_);  // a spooler that quits is an error, not a signal
  }
  ~SpoolerJob() override {
    if (pid_ > 0) finish();
    std::fclose(errors_);
  }
  bool fill(std::string&) override { return false; }

  // Line ends after a form feed are held back until more text follows:
  // at the job's end they are dropped, since a spooler's text filter
  // starts a page for them, and a sheet would come out with a blank one.
  void write(std::string_view bytes) override {
    std::string held = std::move(held_line_ends_);
    held_line_ends_.clear();
    held.append(bytes);
    std::string_view text_view = held;
    const std::size_t end = text_view.find_last_not_of("\r\n");
    const bool after_form_feed =
        end == std::string_view::npos ? after_form_feed_ : text_view[end] == '\f';
    if (after_form_feed) {
      const std::size_t kept = end == std::string_view::npos ? 0 : end + 1;
      held_line_ends_ = std::string(text_view.substr(kept));
      text_view = text_view.substr(0, kept);
    }
    if (!text_view.empty()) after_form_feed_ = text_view.back() == '\f';
    send(text_view);
  }

  void close() override {
    const int status = finish();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fail(rtl::tr("the print command failed"));
  }

 private:
  void send(std::string_view bytes) {
    const std::string text = converter_.convert(bytes);
    std::string_view rest = text;
    while (!rest.empty()) {
      const ssize_t n = ::write(input_, rest.data(), rest.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) fail(rtl::tr("the print command does not take the text"));
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  // Ends the job: the spooler sees the end of its input and is waited for.
  int finish() {
    ::close(input_);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    Forget(pid_);
    pid_ = -1;
    sigaction(SIGPIPE, &saved_sigpipe_, nullptr);
    return status;
  }

  [[noreturn]] void fail(const std::string& what) {
    if (pid_ > 0) finish();
    std::string detail = what;
    char line[256];
    std::rewind(errors_);
    if (std::fgets(line, sizeof line, errors_)) {
      std::string said(line);
      while (!said.empty() && (said.back() == '\n' || said.back() == '\r')) said.pop_back();
      detail += ": " + said;
    }
    IoError(101, kPrinter, detail);
  }

  pid_t pid_;
  int input_;
  std::FILE* errors_;
  CharsetConverter converter_;
  std::string held_line_ends_;
  bool after_form_feed_ = false;
  struct sigaction saved_sigpipe_ {};
};

int start_spooler(const std::string& command, std::unique_ptr<TextDevice>& job) {
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return 5;
  std::FILE* errors = std::tmpfile();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  if (errors) posix_spawn_file_actions_adddup2(&actions, fileno(errors), STDERR_FILENO);
  const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
  // In a group of its own, which ends with the program.
  pid_t pid = 0;
  const int spawned = SpawnWatched(pid, "/bin/sh", &actions, const_cast<char* const*>(argv));
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[0]);
  if (spawned != 0 || !errors) {
    ::close(pipe_fds[1]);
    if (errors) std::fclose(errors);
    return 5;
  }
  job = std::make_unique<SpoolerJob>(pid, pipe_fds[1], errors);
  return 0;
}

}  // namespace

bool IsPrinterName(std::string_view dos_name) {
  // Without this, "LPT1:" would be cut after its colon and leave an empty base name.
  if (!dos_name.empty() && dos_name.back() == ':') dos_name.remove_suffix(1);
  const std::size_t separator = dos_name.find_last_of("\\/:");
  std::string_view base =
      separator == std::string_view::npos ? dos_name : dos_name.substr(separator + 1);
  // The extension does not count: F:\OUT\prn.txt is cut to prn and matches PRN.
  base = base.substr(0, base.find('.'));
  const std::string name = rtl::UpCaseLatin(base);
  return name == "LPT1" || name == "PRN";
}

int OpenPrintJob(std::unique_ptr<TextDevice>& job) {
  // A host path or command, in the host's own text.
  const char* setting = std::getenv("TIVA_LPT1");
  const std::string target = setting && *setting ? setting : "lpt1.prn";
  if (target[0] == '|') return start_spooler(target.substr(1), job);
  const std::string& path = target;
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return open_error(errno);
  job = std::make_unique<PrinterFile>(fd);
  return 0;
}

}  // namespace dos
