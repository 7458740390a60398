// A send to a computer whose disk refuses the write, and a send through a
// link that someone else made. Either stops the send at that computer and
// goes back to the output-mode menu, the computers before it served and
// every earlier material file whole; nothing is written through such a
// link.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "distribution/classroom_fixture.h"
#include "integration/namespaces.h"
#include "toolkit/chooser/transitions.h"
#include "toolkit/distribution/group_files.h"
#include "toolkit/material/material_assembly.h"
#include "toolkit/state.h"

namespace {

using tiva::state;
namespace fs = std::filesystem;

constexpr const char* kEarlier = "the earlier material\r\n";

class RefusedSend : public kit_test::Classroom {
 protected:
  // The whole topic to computers 0 … 11; what went wrong, empty when the
  // send stopped at computer `stop` as it should, nothing written after.
  std::string send_stopping_at(int stop, const fs::path& stop_dir) {
    state.z0.fill(1);
    state.s0.fill(1);
    state.NumProc = 12;
    tiva::SendSameToAll();
    std::string wrong;
    const auto expect = [&wrong](bool holds, const std::string& what) {
      if (!holds) wrong += what + "\n";
    };
    expect(state.NumProc == 3, "the output-mode menu comes next");
    expect(state.T == stop, "the send stops at computer " + std::to_string(stop));
    for (int n = 0; n < 12; ++n)
      if (n != stop) expect(sent(PC(n)) == (n < stop), PC(n) + " served only before the stop");
    expect(get(stop_dir / "v0.dan") == kEarlier, "the earlier file whole");
    for (const auto& entry : fs::directory_iterator(stop_dir))
      expect(entry.path().filename() == "v0.dan", "left behind: " + entry.path().string());
    return wrong;
  }
};
INSTANTIATE_TEST_SUITE_P(Colour, RefusedSend, ::testing::ValuesIn(kit_test::kColour));

// Runs `body` in a child process of its own, which passes when body
// returns nothing; what it returns is shown.
void InAChild(const std::function<std::string()>& body) {
  const auto run = [&body] {
    const std::string wrong = body();
    std::fputs(wrong.c_str(), stderr);
    std::_Exit(wrong.empty() ? 0 : 1);
  };
  EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

// Computer 5's directory a tiny disk of its own (a tmpfs in a view of the
// file system private to the child) that is full, has no free inode, or
// is read-only, holding the earlier material.
TEST_P(RefusedSend, AFullOrReadOnlyDiskStopsTheSendAndKeepsTheEarlierFile) {
  if (const std::string refused = kit_test::RefusedInAChild(kit_test::EnterOwnMounts);
      !refused.empty())
    GTEST_SKIP() << "no private mounts here: " << refused;
  const struct {
    const char* what;
    const char* options;
    bool read_only;
    tiva::Assembly reason;
  } disks[] = {
      {"no space: two pages, the earlier file in one, the material needs two", "size=8k", false,
       tiva::Assembly::kNoSpace},
      {"no inode: the directory and the earlier file take both", "nr_inodes=2", false,
       tiva::Assembly::kNoSpace},
      {"read-only", "size=64k", true, tiva::Assembly::kReadOnly},
  };
  for (const auto& disk : disks) {
    SCOPED_TRACE(disk.what);
    InAChild([&]() -> std::string {
      const fs::path pc05 = dir() / PC(5);
      if (const std::string failed = kit_test::EnterOwnMounts(); !failed.empty()) return failed;
      if (::mount("tmpfs", pc05.c_str(), "tmpfs", 0, disk.options) != 0)
        return kit_test::Failed("mounting a tmpfs");
      put(fs::path(PC(5)) / "v0.dan", kEarlier);
      if (disk.read_only &&
          ::mount(nullptr, pc05.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        return kit_test::Failed("making it read-only");
      std::string wrong = send_stopping_at(5, pc05);
      // The reason the message gives.
      tiva::MaterialBank bank("1", state.s0, 1);
      if (bank.open() != tiva::Assembly::kWritten ||
          bank.write(state.z0, "PC05\\v0.dan") != disk.reason)
        wrong += "another reason\n";
      return wrong;
    });
  }
}

// The group file that the student table writes back before the send, on
// a disk with no room for it: reported, the earlier file whole.
TEST_P(RefusedSend, AGroupFileOnAFullDiskIsReportedAndTheEarlierOneKept) {
  if (const std::string refused = kit_test::RefusedInAChild(kit_test::EnterOwnMounts);
      !refused.empty())
    GTEST_SKIP() << "no private mounts here: " << refused;
  const std::string earlier = "Ivanov              1 05\r\n";
  fs::create_directory(dir() / "group");
  InAChild([&]() -> std::string {
    if (const std::string failed = kit_test::EnterOwnMounts(); !failed.empty()) return failed;
    // One page, which the earlier file takes.
    if (::mount("tmpfs", (dir() / "group").c_str(), "tmpfs", 0, "size=4k") != 0)
      return kit_test::Failed("mounting a tmpfs");
    put("group/a1.dif", earlier);
    const tiva::Scool_Ch students[] = {{"Petrov              ", 2, " 03"}};
    std::string wrong;
    if (tiva::WriteGroupFile("GROUP\\a1.dif", students) == 0) wrong += "reported as written\n";
    if (get("group/a1.dif") != earlier) wrong += "the earlier file changed\n";
    for (const auto& entry : fs::directory_iterator(dir() / "group"))
      if (entry.path().filename() != "a1.dif") wrong += "left behind: " + entry.path().string();
    return wrong;
  });
}

// A computer's directory, or the classroom's directory above the
// computers', that is a link: followed only when the link and the
// directory it leads to are the sender's or root's.
TEST_P(RefusedSend, ALinkIsFollowedOnlyWhenItsOwnersAreTheSendersOrRoot) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give links and folders other owners";
  constexpr uid_t kRoot = 0, kSender = 4242, kOther = 4343;
  const struct {
    const char* what;
    bool classroom_link;  // CLASS is the link, else PC03
    uid_t link_owner, folder_owner;
    bool followed;
  } cases[] = {
      {"the sender's link to the sender's folder", false, kSender, kSender, true},
      {"root's link to the sender's folder", false, kRoot, kSender, true},
      {"the sender's link to root's folder", false, kSender, kRoot, true},
      {"another user's link", false, kOther, kSender, false},
      {"the sender's link to another user's folder", false, kSender, kOther, false},
      {"the classroom: the sender's link to the sender's folder", true, kSender, kSender, true},
      {"the classroom: another user's link", true, kOther, kSender, false},
      {"the classroom: the sender's link to another user's folder", true, kSender, kOther, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The classroom as the fixture made it.
    fs::remove_all(dir() / "elsewhere");
    fs::remove(dir() / "CLASS");
    fs::remove(dir() / PC(3));
    for (int n = 0; n < 12; ++n) {
      fs::create_directories(dir() / PC(n));
      fs::remove(dir() / PC(n) / "v0.dan");
    }
    InAChild([&]() -> std::string {
      // The link's folder holds the computers' folders, or is computer 3's.
      const fs::path elsewhere = dir() / "elsewhere";
      fs::create_directory(elsewhere);
      if (c.classroom_link) {
        for (int n = 0; n < 12; ++n) fs::create_directory(elsewhere / PC(n));
        fs::create_directory_symlink(elsewhere, dir() / "CLASS");
        state.PathInst = "CLASS\\PC";
      } else {
        fs::remove(dir() / PC(3));
        fs::create_directory_symlink(elsewhere, dir() / PC(3));
      }
      const fs::path computers = c.classroom_link ? elsewhere : dir();
      const fs::path stop_dir = c.classroom_link ? elsewhere / PC(0) : elsewhere;
      put(fs::relative(stop_dir, dir()) / "v0.dan", kEarlier);
      // Everything the sender's to write, then the owners of the case.
      for (const auto& entry : fs::recursive_directory_iterator(dir()))
        if (::lchown(entry.path().c_str(), kSender, kSender) != 0) return "chown";
      if (::chown(dir().c_str(), kSender, kSender) != 0) return "chown";
      const fs::path link = c.classroom_link ? dir() / "CLASS" : dir() / PC(3);
      if (::lchown(link.c_str(), c.link_owner, c.link_owner) != 0 ||
          ::chown(elsewhere.c_str(), c.folder_owner, c.folder_owner) != 0)
        return "chown";
      fs::permissions(elsewhere, fs::perms::all);
      if (::setegid(kSender) != 0 || ::seteuid(kSender) != 0) return "seteuid";
      if (!c.followed) return send_stopping_at(c.classroom_link ? 0 : 3, stop_dir);
      state.z0.fill(1);
      state.NumProc = 12;
      tiva::SendSameToAll();
      std::string wrong;
      if (state.NumProc != 12) wrong += "the send stopped\n";
      for (int n = 0; n < 12; ++n)
        if (!fs::exists(computers / PC(n) / "v0.dan")) wrong += PC(n) + " not served\n";
      if (get(stop_dir / "v0.dan") == kEarlier) wrong += "not written through the link\n";
      return wrong;
    });
  }
}

}  // namespace
