#include "share_stanzas.h"

#include <cstdio>

#include "translated.h"

namespace classroom {

std::string SambaPathFault(const std::filesystem::path& folder) {
  const std::string path = folder.string();
  for (const unsigned char c : path) {
    if (c == '%')
      return catalogue::tr("\"%\", which Samba replaces with the client's name or the like");
    if ((c < ' ' && c != '\t') || c == 0x7F)
      return catalogue::tr("a control character, which ends a line of smb.conf");
  }
  if (!path.empty() && (path.back() == ' ' || path.back() == '\t' || path.back() == '\\'))
    return catalogue::tr(
        "a blank or a backslash at its end, which Samba drops or reads as joining lines");
  return "";
}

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
