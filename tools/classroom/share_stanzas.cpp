#include "share_stanzas.h"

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
  // exports(5) takes a folder with blanks in double quotes.
  const std::string path = folder.string();
  const bool quoted = path.find_first_of(" \t") != std::string::npos;
  return (quoted ? "\"" + path + "\"" : path) + " " + clients.value_or("*") +
         "(ro,sync,no_subtree_check,root_squash)\n";
}

}  // namespace classroom
