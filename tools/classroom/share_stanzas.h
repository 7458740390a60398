#pragma once
// How the teacher's computer shares the computers' folders with the
// student computers: the stanza for Samba's smb.conf and the line for
// NFS's /etc/exports. The share is read-only: the console writes the
// material locally, and the student viewer only copies it.

#include <filesystem>
#include <optional>
#include <string>

namespace classroom {

// `owner`: the account the console runs as; `clients`: the hosts or
// network allowed ("192.168.5.0/24"), or none for any.
std::string SambaStanza(const std::string& share_name, const std::filesystem::path& folder,
                        const std::string& owner, const std::optional<std::string>& clients);
std::string NfsExport(const std::filesystem::path& folder,
                      const std::optional<std::string>& clients);

}  // namespace classroom
