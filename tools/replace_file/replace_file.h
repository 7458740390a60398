#pragma once
// Writes a file so that readers see either the old one or the whole new
// one: the bytes go to a temporary file beside it, which is then renamed
// into place. On failure nothing is left behind.

#include <filesystem>
#include <span>
#include <string>

// Returns an empty text on success, else what went wrong.
std::string ReplaceFile(const std::filesystem::path& path, std::span<const unsigned char> bytes);
