#pragma once
// Splitting file contents into lines, by the rules of the two kinds of text
// the builder reads: a teacher's source (LF or CR LF) and a DOS bank file.

#include <string>
#include <string_view>
#include <vector>

namespace bank {

// Lines of a source file: each ends at LF, a CR before the LF is dropped,
// and a last line without LF counts. A UTF-8 byte order mark is skipped.
std::vector<std::string> split_source_lines(std::string_view content);

// Lines of a DOS text file as the console reads them: CR LF, a lone CR and
// a lone LF each end a line, Ctrl-Z ends the file, a last line without an
// end counts.
std::vector<std::string> split_dos_lines(std::string_view content);

// A code page 866 text in UTF-8 between guillemets, for messages.
std::string guillemets(std::string_view cp866);

}  // namespace bank
