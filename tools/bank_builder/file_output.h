#pragma once
// Writing the builder's products whole or not at all, so that a failure
// never leaves half a bank or half a source behind.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace bank {

using FileContent = std::pair<std::filesystem::path, std::string>;

// Writes each file under a temporary name beside it, then renames them all
// into place. On failure removes what it wrote and returns the reason.
std::string write_all_or_nothing(const std::vector<FileContent>& files);

// Creates the directory dir holding the files given by name. dir must not
// exist yet or be empty; it is filled under a temporary name and renamed.
std::string write_new_directory(const std::filesystem::path& dir,
                                const std::vector<FileContent>& files);

}  // namespace bank
