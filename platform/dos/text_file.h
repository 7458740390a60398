#pragma once
// Text files with the platform's rules. Lines end in CR LF when written;
// a lone CR, CR LF and LF each end a line when read; a Ctrl-Z byte ends a
// disk file. Reading a line into a string of at most N keeps N characters
// and skips the rest of the line. Reading a whole number skips blanks, tabs
// and line ends, reads up to the next such character, fails with runtime
// error 106 on text that is not a number and 201 on a value outside the
// variable's range, and gives 0 at the end of the file.
//
// A TextFile reads and writes through a TextDevice: a disk file, the
// printer (printer.h), or the console (keyboard and screen), which the text
// screen supplies.
//
// A reader of a format that holds little bounds the file first (bound()): a
// larger file is refused when it is opened, and a pipe or device that gives
// more stops the program. A file a person edits is bounded as kEdited: it
// is read whole when opened, if it is a regular file (bounded_file.h), and
// taken in either encoding (text_encoding.h); written with set_encoding(),
// the text goes out in the encoding it came in.

#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/short_string.h"
#include "core/strings.h"
#include "dos/bounded_file.h"
#include "dos/text_encoding.h"

namespace dos {

// Where a text file's bytes come from and go to.
class TextDevice {
 public:
  virtual ~TextDevice() = default;
  // Appends the next bytes of input to `out` (the console gives one typed
  // line with its line end); returns false at the end of input.
  virtual bool fill(std::string& out) = 0;
  virtual void write(std::string_view bytes) = 0;
  virtual void flush() {}
  // The file is closed: a print job is handed over. Failures stop the
  // program like failed writes.
  virtual void close() {}
  // True for disk files, where Ctrl-Z ends the text.
  virtual bool is_disk() const { return false; }
};

// A value written in a field: Write(x:width) and Write(x:width:decimals).
struct Field {
  std::string text;
};
Field fmt(long long value, int width);
Field fmt(std::string_view text, int width);
Field fmt_real(double value, int width, int decimals);

// Why a bounded file was refused.
enum class Refusal { kNone, kTooLarge, kNotRegular, kForeignLetter };

// The bound of a short text a person edits: a configuration, a list, a
// program's input of a few dozen lines. 64 KB holds any such file many
// times over, comments and long lines included.
inline constexpr std::size_t kShortTextMost = 64 * 1024;

enum class TextOrigin {
  kKit,     // written by the kit, in code page 866
  kEdited,  // edited by a person, in code page 866 or UTF-8
};

class TextFile {
 public:
  TextFile() = default;
  explicit TextFile(std::string_view dos_name) { assign(dos_name); }
  // A file bound to a device (the console's Input and Output).
  TextFile(std::string_view name, std::unique_ptr<TextDevice> device, bool for_output);
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  void assign(std::string_view dos_name);
  const std::string& name() const { return name_; }

  // Every later opening for reading takes at most max_bytes of the file.
  void bound(std::size_t max_bytes, TextOrigin origin = TextOrigin::kKit);
  // Why the last opening of a bounded file gave kRefusedFile: "larger than
  // 65536 bytes...", "not a regular file" or "line 3: the letter ...", in
  // the user's language and the host's text (UTF-8).
  const std::string& refusal() const { return refusal_; }
  Refusal refusal_kind() const { return refusal_kind_; }
  long refusal_line() const { return refusal_line_; }  // kForeignLetter: its line
  // The encoding the file was read in; code page 866 unless bounded as kEdited.
  TextEncoding encoding() const { return encoding_; }
  // The encoding of what is written from now on (a file opened for output).
  void set_encoding(TextEncoding encoding);

  // Opening: the try_ forms return 0 or the DOS error code (2 file not
  // found, 3 path not found, 5 access denied, kRefusedFile for a bounded
  // file refused) and leave the file closed; the plain forms stop the
  // program with that runtime error.
  int try_reset();    // open for reading
  int try_rewrite();  // create or truncate, for writing
  int try_append();   // open for writing at the end
  void reset();
  void rewrite();
  void append();
  void close();
  bool is_open() const { return device_ != nullptr; }

  // Reading. Each stops the program with 104 when the file is not open for
  // input, and with 100 when the device fails.
  bool eof();
  bool eoln();
  std::string read_line(std::size_t max_chars = 255);  // ReadLn(f, s)
  template <std::size_t N>
  void read_line(rtl::ShortString<N>& into) {
    into = read_line(N);
  }
  std::string read_str(std::size_t max_chars = 255);  // Read(f, s): stops before the line end
  char read_char();                                   // Read(f, c); at the end gives Ctrl-Z
  long long read_int(long long lo, long long hi);     // Read(f, n) for a type of range lo..hi
  template <class Int>
  void read(Int& value) {
    value = static_cast<Int>(
        read_int(std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()));
  }
  void skip_line();  // ReadLn(f) alone: the rest of the line is skipped
  // SeekEof(f): skips what reading a number skips (blanks, tabs, line ends)
  // and tells whether the file ends there, that is whether no number is left.
  bool seek_eof();

  // Writing. Each stops the program with 105 when the file is not open for
  // output, and with 101 when the device fails.
  void write(std::string_view text);
  void write(char c) { write(std::string_view(&c, 1)); }
  void write(const char* text) { write(std::string_view(text)); }
  void write(const std::string& text) { write(std::string_view(text)); }
  template <std::size_t N>
  void write(const rtl::ShortString<N>& text) {
    write(text.view());
  }
  void write(const Field& field) { write(std::string_view(field.text)); }
  template <class Int>
  requires std::is_integral_v<Int> &&
      (!std::is_same_v<Int, char>)&&(!std::is_same_v<Int, bool>)void write(Int value) {
    write(std::string_view(rtl::Str(value)));
  }
  template <class... Args>
  void write(const Args&... args) requires(sizeof...(Args) != 1) {
    (write(args), ...);
  }
  template <class... Args>
  void writeln(const Args&... args) {
    (write(args), ...);
    write(std::string_view("\r\n"));
  }
  void flush();

 private:
  int open_disk(int how);       // 0 read, 1 create, 2 append
  int open_host_file(int how);  // the disk file of open_disk
  int open_bounded();           // the bounded edited file, read whole
  void refuse(Refusal kind, std::string reason, long line = 0);
  int fill_buffer();  // next byte without taking it, or -1 at the end
  int peek();
  int take();
  void skip_line_end();
  // Skips characters up to and including blank; returns the next one, or -1
  // at the end.
  int skip_blanks();
  // Takes the characters before the next line end, at most max_chars,
  // appending them to *into when given; returns how many.
  std::size_t take_text(std::string* into, std::size_t max_chars);
  void check_input();
  void check_output();

  std::string name_;
  std::unique_ptr<TextDevice> device_;
  bool for_output_ = false;
  bool at_end_ = false;
  std::string buffer_;
  std::size_t pos_ = 0;
  long line_ = 1;  // line of the next byte to read
  bool after_cr_ = false;
  std::size_t max_bytes_ = 0;  // 0: not bounded
  TextOrigin origin_ = TextOrigin::kKit;
  TextEncoding encoding_ = TextEncoding::kCp866;
  std::string refusal_;
  Refusal refusal_kind_ = Refusal::kNone;
  long refusal_line_ = 0;
};

}  // namespace dos
