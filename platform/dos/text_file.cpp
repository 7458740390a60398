/*
 * Reads and writes text a byte or a line at a time over a device that deals in blocks. Opening
 * picks the device: a print job, a disk file read in blocks, or, for a bounded file that a person
 * edits, the whole text already decoded to code page 866. Reading goes through peek(), which
 * refills the buffer and settles where the text ends; take() and take_text() move past bytes and
 * keep the line state. Writing goes straight to the device, encoded on the way if need be. A file
 * is opened before it is read, written or given an encoding, and close() ends it.
 */
#include "dos/text_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "core/cp866.h"
#include "core/translated.h"
#include "dos/bounded_file.h"
#include "dos/dos_path.h"
#include "dos/host_file.h"
#include "dos/io_error.h"
#include "dos/printer.h"

namespace dos {
namespace {

constexpr char kCtrlZ = 0x1A;

// A text file on disk, read and written in blocks; a bounded one gives at
// most `max_bytes` and stops the program when there is more (a pipe or a
// device, which has no size to refuse it by when it is opened).
class DiskTextDevice : public TextDevice {
 public:
  DiskTextDevice(std::FILE* file, std::string name, std::size_t max_bytes)
      : file_(file), name_(std::move(name)), left_(max_bytes) {}
  ~DiskTextDevice() override { std::fclose(file_); }

  bool fill(std::string& out) override {
    char block[65536];
    const std::size_t got = std::fread(block, 1, sizeof block, file_);
    // Bytes read before a failure are handed out first; the failure is reported by the call that
    // gets none.
    if (got == 0 && std::ferror(file_)) IoError(100, name_);
    if (left_ != 0) {
      // With a bound of 100, left_ starts at 101: reads of 60 and 40 bytes bring it to 1, and a
      // single further byte stops the program. It cannot fall to 0, which would mean unbounded.
      if (got > left_ - 1) IoError(100, name_, TooLargeReason(left_ - 1));
      left_ -= got;
    }
    out.append(block, got);
    return got > 0;
  }
  void write(std::string_view bytes) override {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) IoError(101, name_);
  }
  void flush() override {
    if (std::fflush(file_) != 0) IoError(101, name_);
  }
  bool is_disk() const override { return true; }

 private:
  std::FILE* file_;
  std::string name_;
  std::size_t left_;  // one more than the bytes still allowed; 0 when unbounded
};

// A file read whole: its text, given once.
class ReadTextDevice : public TextDevice {
 public:
  explicit ReadTextDevice(std::string text) : text_(std::move(text)) {}
  // Hands over the whole text at the first call and frees its own copy, so the second call reports
  // the end.
  bool fill(std::string& out) override {
    if (text_.empty()) return false;
    out.append(text_);
    text_.clear();
    text_.shrink_to_fit();
    return true;
  }
  // Does nothing, since this device is made for reading only and check_output() stops a write
  // before it gets here.
  void write(std::string_view) override {}
  bool is_disk() const override { return true; }

 private:
  std::string text_;
};

// DOS editors leave a Ctrl-Z after the text; appending goes before it.
void DropTrailingCtrlZ(std::FILE* file) {
  // On an empty file the seek fails and nothing is cut. After fgetc the position is the file's
  // size, so a 10-byte file that ends in Ctrl-Z is cut to 9. One Ctrl-Z is removed, not a row of
  // them.
  if (std::fseek(file, -1, SEEK_END) == 0 && std::fgetc(file) == kCtrlZ) {
    const long size = std::ftell(file) - 1;
    std::fflush(file);
    if (::ftruncate(fileno(file), size) != 0) return;
  }
  // Needed even when nothing was cut: a stream open for update must be repositioned between a read
  // and a write.
  std::fseek(file, 0, SEEK_END);
}

}  // namespace

Field fmt(long long value, int width) {
  return {rtl::Str(value, width)};
}

// Pads on the left and never cuts: "abc" in width 5 gets two blanks before it, in width 2 it stays
// whole.
Field fmt(std::string_view text, int width) {
  std::string padded;
  if (static_cast<int>(text.size()) < width) padded.assign(width - text.size(), ' ');
  padded.append(text);
  return {padded};
}

Field fmt_real(double value, int width, int decimals) {
  return {rtl::StrReal(value, width, decimals)};
}

TextFile::TextFile(std::string_view name, std::unique_ptr<TextDevice> device, bool for_output)
    : name_(name), device_(std::move(device)), for_output_(for_output) {}

// Drops the device without calling its flush() or close(); a writer calls close() first, so that a
// failed write is reported.
TextFile::~TextFile() = default;

// The bound and origin set by bound() stay in force for the new name.
void TextFile::assign(std::string_view dos_name) {
  close();
  name_ = dos_name;
}

int TextFile::open_host_file(int how) {
  const OpenMode mode = how == 0   ? OpenMode::kRead
                        : how == 1 ? OpenMode::kCreate
                                   : OpenMode::kUpdate;
  const OpenedFile opened = OpenHostFile(name_, mode);
  if (opened.error != 0) return opened.error;
  if (how == 2) DropTrailingCtrlZ(opened.file);
  const bool bounded = how == 0 && max_bytes_ != 0;
  struct stat status {};
  // Only a regular file has a size to judge by here; for others the device counts the bytes as
  // they come.
  if (bounded && ::fstat(fileno(opened.file), &status) == 0 && S_ISREG(status.st_mode) &&
      static_cast<unsigned long long>(status.st_size) > max_bytes_) {
    std::fclose(opened.file);
    refuse(Refusal::kTooLarge, TooLargeReason(max_bytes_));
    return kRefusedFile;
  }
  device_ = std::make_unique<DiskTextDevice>(opened.file, name_, bounded ? max_bytes_ + 1 : 0);
  return 0;
}

void TextFile::refuse(Refusal kind, std::string reason, long line) {
  refusal_kind_ = kind;
  refusal_ = std::move(reason);
  refusal_line_ = line;
}

void TextFile::bound(std::size_t max_bytes, TextOrigin origin) {
  max_bytes_ = max_bytes;
  origin_ = origin;
}

// Call it after opening, which sets the encoding back to code page 866, and before the first text,
// because the mark goes out at once. The mark bypasses write(), which would convert its bytes as
// if they were letters.
void TextFile::set_encoding(TextEncoding encoding) {
  check_output();
  encoding_ = encoding;
  if (encoding == TextEncoding::kUtf8WithMark) device_->write("\xEF\xBB\xBF");
}

int TextFile::open_bounded() {
  const ResolvedPath resolved = ResolvePath(name_, PathUse::kExisting);
  if (resolved.error != 0) return resolved.error;
  BoundedRead read = ReadAtMost(resolved.host, max_bytes_);
  if (read.error == kRefusedFile)
    refuse(read.not_regular ? Refusal::kNotRegular : Refusal::kTooLarge, std::move(read.refusal));
  if (read.error != 0) return read.error;
  DecodedText decoded = DecodeEditedText(read.bytes);
  if (decoded.foreign_line != 0) {
    refuse(Refusal::kForeignLetter, ForeignLetterReason(decoded), decoded.foreign_line);
    return kRefusedFile;
  }
  // Kept so that a caller can pass encoding() to set_encoding() when it writes the text back.
  encoding_ = decoded.encoding;
  device_ = std::make_unique<ReadTextDevice>(std::move(decoded.cp866));
  return 0;
}

int TextFile::open_disk(int how) {
  close();
  // Clears the reason of an earlier refusal, so that refusal() speaks of this opening only.
  refuse(Refusal::kNone, {});
  encoding_ = TextEncoding::kCp866;
  if (how == 0 && max_bytes_ != 0 && origin_ == TextOrigin::kEdited && !IsPrinterName(name_)) {
    if (const int error = open_bounded()) return error;
  } else if (IsPrinterName(name_)) {
    // The printer takes text and gives none.
    if (how == 0) return 5;
    if (const int error = OpenPrintJob(device_)) return error;
  } else if (const int error = open_host_file(how)) {
    return error;
  }
  // The reading state starts afresh only once the opening has succeeded.
  for_output_ = how != 0;
  at_end_ = false;
  buffer_.clear();
  pos_ = 0;
  line_ = 1;
  after_cr_ = false;
  return 0;
}

int TextFile::try_reset() {
  return open_disk(0);
}
int TextFile::try_rewrite() {
  return open_disk(1);
}
int TextFile::try_append() {
  return open_disk(2);
}

void TextFile::reset() {
  // Only an opening for reading can be refused by the bound, so only here is a reason passed on.
  if (const int error = try_reset()) IoError(error, name_, refusal_);
}
void TextFile::rewrite() {
  if (const int error = try_rewrite()) IoError(error, name_);
}
void TextFile::append() {
  if (const int error = try_append()) IoError(error, name_);
}

void TextFile::close() {
  if (!device_) return;
  // The flush comes while the device still exists, so that bytes it holds back fail here with a
  // runtime error and not unnoticed in its destructor.
  if (for_output_) device_->flush();
  device_->close();
  device_.reset();
}

void TextFile::check_input() {
  if (!device_) IoError(103, name_);
  if (for_output_) IoError(104, name_);
}

void TextFile::check_output() {
  if (!device_) IoError(103, name_);
  if (!for_output_) IoError(105, name_);
}

// Drops the bytes already taken, then asks the device until it gives some, as a fill may succeed
// and add nothing. Once the end is seen, the device is not asked again until the file is reopened.
int TextFile::fill_buffer() {
  if (at_end_) return -1;
  buffer_.erase(0, pos_);
  pos_ = 0;
  while (buffer_.empty()) {
    if (!device_->fill(buffer_)) {
      at_end_ = true;
      return -1;
    }
  }
  return peek();
}

int TextFile::peek() {
  if (pos_ >= buffer_.size()) return fill_buffer();
  const char c = buffer_[pos_];
  if (c == kCtrlZ && device_->is_disk()) {
    // Whatever follows the Ctrl-Z is thrown away, and at_end_ keeps later calls from reading more.
    at_end_ = true;
    buffer_.clear();
    pos_ = 0;
    return -1;
  }
  // Without the cast, letters from 0x80 up could turn negative and pass for the end.
  return static_cast<unsigned char>(c);
}

int TextFile::take() {
  const int c = peek();
  if (c < 0) return c;
  ++pos_;
  // CR LF, a lone CR and a lone LF each end one line.
  if (c == '\n' && !after_cr_) ++line_;
  if (c == '\r') ++line_;
  // Kept across refills, so a CR LF split between two blocks still counts as one line: the CR
  // raises line_, the LF after it does not.
  after_cr_ = c == '\r';
  return c;
}

bool TextFile::eof() {
  check_input();
  return peek() < 0;
}

bool TextFile::eoln() {
  check_input();
  const int c = peek();
  return c < 0 || c == '\r' || c == '\n';
}

void TextFile::skip_line_end() {
  const int c = peek();
  if (c == '\r') {
    take();
    if (peek() == '\n') take();
  } else if (c == '\n') {
    take();
  }
}

std::size_t TextFile::take_text(std::string* into, std::size_t max_chars) {
  std::size_t taken = 0;
  const bool disk = device_->is_disk();
  while (taken < max_chars && peek() >= 0) {
    // The characters up to the next line end (or Ctrl-Z) in the buffer, at
    // once, found with memchr: skipping a huge line runs through it. Each
    // later search stays within the line the first one found.
    const char* bytes = buffer_.data();
    std::size_t end = buffer_.size();
    // For a device that is not a disk file the third search just repeats LF, so Ctrl-Z is an
    // ordinary character there. In "ab\rcd\n" the LF sets end to 5, then the CR sets it to 2.
    for (const char stop : {'\n', '\r', disk ? kCtrlZ : '\n'}) {
      if (const void* found = std::memchr(bytes + pos_, stop, end - pos_))
        end = static_cast<std::size_t>(static_cast<const char*>(found) - bytes);
    }
    const std::size_t count = std::min(end - pos_, max_chars - taken);
    // A line end stands at pos_; it is left for skip_line_end().
    if (count == 0) break;
    if (into != nullptr) into->append(buffer_, pos_, count);
    pos_ += count;
    taken += count;
    // These bytes bypass take(). None is a line end, so line_ stays, but a CR before them no
    // longer counts as the previous byte.
    after_cr_ = false;
  }
  return taken;
}

std::string TextFile::read_str(std::size_t max_chars) {
  check_input();
  std::string text;
  take_text(&text, max_chars);
  return text;
}

// With max_chars 3, "abcdef" gives "abc", and the next read starts on the following line.
std::string TextFile::read_line(std::size_t max_chars) {
  std::string text = read_str(max_chars);
  skip_line();
  return text;
}

void TextFile::skip_line() {
  check_input();
  take_text(nullptr, std::string::npos);
  skip_line_end();
}

char TextFile::read_char() {
  check_input();
  const int c = take();
  return c < 0 ? kCtrlZ : static_cast<char>(c);
}

int TextFile::skip_blanks() {
  int c = peek();
  // Control characters count as blanks too. Going through take() keeps line_ right for the reports
  // of read_int().
  while (c >= 0 && c <= ' ') {
    take();
    c = peek();
  }
  return c;
}

bool TextFile::seek_eof() {
  check_input();
  return skip_blanks() < 0;
}

long long TextFile::read_int(long long lo, long long hi) {
  check_input();
  int c = skip_blanks();
  // The end of the file gives 0 even when lo..hi does not hold 0.
  if (c < 0) return 0;
  const std::string line = std::to_string(line_);
  // A number has few characters; a longer token is kept only in part,
  // which is enough to tell that it is no number of the range.
  constexpr std::size_t kKeep = 64;
  std::string token;
  // Stops at the end of the file too, where c is -1. The character that ends the number is not
  // taken, so skip_line() can still finish the line.
  for (; c > ' '; c = peek()) {
    if (token.size() < kKeep) token += static_cast<char>(c);
    take();
  }
  int code = 0;
  const long long value = rtl::ValRange(token, lo, hi, code);
  if (code == 0) return value;
  // The position in code, from 1, tells the two errors apart: at a digit the value is out of
  // range, as for 300 in 0..255; at another character, such as the x of "12x", or past the token
  // it is no number.
  const bool digit_at_fault =
      code <= static_cast<int>(token.size()) && token[code - 1] >= '0' && token[code - 1] <= '9';
  // The token is the file's text, in code page 866; the report is the host's.
  if (digit_at_fault)
    IoError(201, name_,
            rtl::Say("line %s: %s is outside %s..%s", line, rtl::to_utf8(token), std::to_string(lo),
                     std::to_string(hi)));
  IoError(106, name_, rtl::Say("line %s: \"%s\" is not a whole number", line, rtl::to_utf8(token)));
}

void TextFile::write(std::string_view text) {
  check_output();
  // In code page 866 each byte is a whole character, so the text can be converted piece by piece,
  // wherever the caller cuts it.
  if (encoding_ == TextEncoding::kCp866)
    device_->write(text);
  else
    device_->write(EncodeEditedText(text, encoding_));
}

void TextFile::flush() {
  check_output();
  device_->flush();
}

}  // namespace dos
