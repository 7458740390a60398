#pragma once
// Writes a whole file for the tools that write the kit's files: readers see
// either the old file or the whole new one, and nothing is left behind on
// failure (see dos::ReplacingFile).

#include <filesystem>
#include <span>
#include <string>

// Returns an empty text on success, else what went wrong.
std::string ReplaceFile(const std::filesystem::path& path, std::span<const unsigned char> bytes);
