#pragma once
// The account that runs the console on the teacher's computer, for which
// the classroom is laid out: --teacher USER, or the account that runs the
// set-up. The console writes into the computers' folders and replaces the
// group files in the classroom folder, so that account must be able to
// write them; root lays a classroom out for another account by giving it
// what it lays out.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "arguments.h"

namespace classroom {

class ConsoleAccount {
 public:
  // From --teacher, checked: an account of this computer, and another
  // account than the one that runs the set-up only for root. Run as root
  // with `system` settings, --teacher is needed: a classroom of root's
  // could be sent to only by a console run as root.
  ConsoleAccount(const Arguments& arguments, bool system);

  const std::string& name() const { return name_; }

  // Makes `path` the account's (the entry itself, never where a link
  // leads) when the set-up runs as root for another account.
  void Give(const std::filesystem::path& path) const;

  // Whether the account may make and replace files in `folder`, by the
  // folder's owner, group and mode.
  bool CanWriteIn(const std::filesystem::path& folder) const;

 private:
  std::string name_;
  uid_t uid_;
  gid_t gid_;
  std::vector<gid_t> groups_;
  bool giving_;  // root lays out for another account
};

}  // namespace classroom
