#pragma once
// How much of each file the console and the viewer read (dos::TextFile's
// bound): the most its format can hold, so that a huge or endless file is
// refused at once instead of costing minutes and memory, and what they say
// about a file refused so.

#include <cstddef>
#include <string>

#include "dos/text_file.h"

namespace tiva {

// A configuration, the topic list, the help pages, a group or difficulty
// file: a few dozen lines of at most 255 characters that count.
inline constexpr std::size_t kEditedFileMost = dos::kShortTextMost;

// A bank's catalogue and problem names: 24 lines of at most 255 characters.
inline constexpr std::size_t kBankListMost = 24 * 257;

// A bank's text: its line numbers are 16-bit, so at most 32767 lines of
// 255 characters that count, with their line ends.
inline constexpr std::size_t kBankTextMost = 32767 * 257;

// "a1.dif: файл слишком велик", "a1.dif, стр.3: буква не из кодовой
// страницы 866": why `file`'s last opening was refused, in code page 866.
std::string RefusalMessage(const dos::TextFile& file);

}  // namespace tiva
