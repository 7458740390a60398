#pragma once
// The screen of a yes/no question on the way to the printer: the question
// on a bolted light-blue panel and the buttons "Да" and "Hет" in a row.

#include <string_view>

namespace tiva {

void AskYesNo(std::string_view question);

}  // namespace tiva
