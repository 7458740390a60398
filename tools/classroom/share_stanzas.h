#pragma once
// How the teacher's computer shares the computers' folders with the
// student computers: the stanza for Samba's smb.conf and the line for
// NFS's /etc/exports. The share is read-only: the console writes the
// material locally, and the student viewer only copies it.

#include <filesystem>
#include <optional>
#include <string>

namespace classroom {

// Why smb.conf cannot name `folder` as it is, or nothing when it can.
// smbd replaces "%" and the letter after it with the client's user, host
// or the like, and smb.conf has no way to write it as it is; blanks at a
// value's end are dropped, a backslash at a line's end joins the next
// line, and a line break ends the value. Such a path is refused, since the
// share would serve another folder than the classroom's. Blanks, quotes,
// "#", ";" and backslashes inside the path are read as they are.
std::string SambaPathFault(const std::filesystem::path& folder);

// `owner`: the account the console runs as; `clients`: the hosts or
// network allowed ("192.168.5.0/24"), or none for any.
std::string SambaStanza(const std::string& share_name, const std::filesystem::path& folder,
                        const std::string& owner, const std::optional<std::string>& clients);
std::string NfsExport(const std::filesystem::path& folder,
                      const std::optional<std::string>& clients);

}  // namespace classroom
