#include "share_stanzas.h"

#include <cstdio>

namespace classroom {

std::string SambaStanza(const std::string& share_name, const std::filesystem::path& folder,
                        const std::string& owner, const std::optional<std::string>& clients) {
  std::string stanza = "[" + share_name + "]\n";
  stanza += "   comment = Material for the student computers\n";
  stanza += "   path = " + folder.string() + "\n";
  stanza += "   read only = yes\n";
  stanza += "   guest ok = yes\n";
  // Guests read as the account the console writes the material with, so
  // that the folders need not be open to everybody on the teacher's side.
  stanza += "   force user = " + owner + "\n";
  if (clients) stanza += "   hosts allow = " + *clients + "\n";
  return stanza;
}

std::string NfsExport(const std::filesystem::path& folder,
                      const std::optional<std::string>& clients) {
  // exports(5) takes blanks, quotes, backslashes, "#" and control
  // characters of a folder's name written as a backslash and three octal
  // digits; written as they are, they would end the name or change it.
  std::string path;
  for (const unsigned char c : folder.string()) {
    if (c <= ' ' || c == '"' || c == '\\' || c == '#' || c == 0x7F) {
      char code[5];
      std::snprintf(code, sizeof code, "\\%03o", c);
      path += code;
    } else {
      path += static_cast<char>(c);
    }
  }
  return path + " " + clients.value_or("*") + "(ro,sync,no_subtree_check,root_squash)\n";
}

}  // namespace classroom
