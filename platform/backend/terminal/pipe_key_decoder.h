#pragma once
// Keys from piped standard input: the bytes are UTF-8 text, turned into
// code page 866 characters (a character the code page lacks becomes '?').
// A line end, LF, CR LF or a lone CR, is one Enter key (13).

#include <string>
#include <string_view>
#include <vector>

#include "text/keyboard.h"

namespace crt {

class PipeKeyDecoder {
 public:
  void feed(std::string_view bytes, std::vector<Key>& out);
  // The input has ended: a broken character left over becomes '?'.
  void finish(std::vector<Key>& out);

 private:
  std::string partial_;  // the start of a UTF-8 sequence
  bool after_cr_ = false;
};

}  // namespace crt
