// What the viewer tells the student about a copy, in words a pupil
// understands, and the text screen's lines that break between words.

#include <string>

#include "core/cp866.h"
#include "student/student.h"
#include "text/console_io.h"

namespace student {
namespace {
using namespace rtl::literals;

// A line of the screen with the cursor still on it at its end.
constexpr std::size_t kLineChars = 79;

std::string Folder() {
  return state.PathInst.str();
}

}  // namespace

std::string WhatHappened(CopyResult result) {
  switch (result) {
    case CopyResult::kNotSent:
      return std::string("Учитель ещё не прислал материал в папку "_cp) + Folder() + ".";
    case CopyResult::kNotSetUp:
      return std::string("Компьютер не настроен: папка "_cp) + Folder() +
             std::string(" не найдена. Сообщите учителю."_cp);
    case CopyResult::kUnreachable:
      return std::string("Нет связи с компьютером учителя: папка "_cp) + Folder() +
             std::string(" недоступна."_cp);
    case CopyResult::kFailed:
      return std::string("Материал не удалось скопировать из папки "_cp) + Folder() +
             std::string(" (причина указана выше)."_cp);
    case CopyResult::kCopied:
    case CopyResult::kStopped:
      break;
  }
  return {};
}

std::string_view WhyOld(CopyResult result) {
  switch (result) {
    case CopyResult::kNotSent:
      return "Это прежний материал: учитель ещё не прислал новый"_cp;
    case CopyResult::kNotSetUp:
      return "Это прежний материал: компьютер не настроен"_cp;
    case CopyResult::kUnreachable:
      return "Это прежний материал: нет связи с компьютером учителя"_cp;
    default:
      return "Это прежний материал: новый не удалось скопировать"_cp;
  }
}

void WriteWrapped(std::string_view text) {
  std::string line;
  const auto flush = [&] {
    crt::WriteLn(line);
    line.clear();
  };
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    std::string_view word = text.substr(0, blank);
    text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    // A word longer than a line (a long path) breaks after a backslash,
    // or where the line ends when it has none.
    while (word.size() > kLineChars) {
      if (!line.empty()) flush();
      std::size_t cut = word.find_last_of('\\', kLineChars - 1);
      cut = cut == std::string_view::npos ? kLineChars : cut + 1;
      line = word.substr(0, cut);
      flush();
      word.remove_prefix(cut);
    }
    if (!line.empty() && line.size() + 1 + word.size() > kLineChars) flush();
    if (!line.empty()) line += ' ';
    line += word;
  }
  flush();
}

}  // namespace student
