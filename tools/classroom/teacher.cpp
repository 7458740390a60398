// tiva-classroom teacher DIR --computers N: the classroom folder on the
// teacher's computer. It holds the console's tiva.cfg, the bank, the topic
// list and help pages of tiva_m, and the computers' folders, one for each
// student computer, where the console puts the material. Run again, it
// sets in tiva.cfg only the settings given, refreshes the kit's files that
// nobody has changed, and keeps the computers' folders with what was sent.

#include <algorithm>
#include <cstdio>
#include <map>
#include <system_error>

#include "arguments.h"
#include "commands.h"
#include "console_account.h"
#include "core/cp866.h"
#include "core/strings.h"
#include "dos/drive_settings.h"
#include "dos/settings_file.h"
#include "dos_text.h"
#include "failure.h"
#include "kit_folders.h"
#include "laid_out_files.h"
#include "machine_settings.h"
#include "report.h"
#include "set_up_folder.h"
#include "setting_lines.h"
#include "share_stanzas.h"
#include "text_lines.h"

namespace classroom {
namespace fs = std::filesystem;
namespace {

constexpr OptionSpec kOptions[] = {
    {"computers", true}, {"subject", true},        {"author", true},     {"time", true},
    {"drive", true},     {"example-group", false}, {"share-name", true}, {"network", true},
    {"system", false},   {"no-settings", false},   {"teacher", true},
};

constexpr char kDefaultDrive = 'F';
// The example group's difficulty file: the suggested levels of topic 3.
constexpr const char* kExampleGroupLevels = "levels/a3.sl";
// A line of tiva.cfg is read up to 255 characters.
constexpr std::size_t kLineLength = 255;

struct KitFile {
  std::string name;
  std::string content;
};

// The files the kit owns in a classroom: the bank as built, with its
// topics' suggested levels in levels/, the topic list and help pages, and
// with --example-group a group of students with the suggested levels of
// topic 3, where each of them finds a problem of the student's level.
std::vector<KitFile> KitFiles(const fs::path& data, bool example_group) {
  std::vector<KitFile> files;
  const fs::path bank = data / "bank";
  std::error_code ec;
  std::vector<fs::path> bank_files;
  for (fs::recursive_directory_iterator it(bank, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) bank_files.push_back(it->path().lexically_relative(bank));
  if (bank_files.empty()) throw Failure(Say("the kit's bank is missing in %s", bank));
  std::sort(bank_files.begin(), bank_files.end());
  for (const fs::path& file : bank_files) files.push_back({file, ReadWholeFile(bank / file)});
  const fs::path sources = data / "classroom";
  for (const char* name : {"tema.lst", "tiva.hlp"})
    files.push_back({name, DosText(ReadWholeFile(sources / name), (sources / name).string())});
  if (example_group) {
    files.push_back({"a1.dif", DosText(ReadWholeFile(sources / "a1.dif"), "a1.dif")});
    files.push_back({"a1.sl", ReadWholeFile(bank / kExampleGroupLevels)});
  }
  return files;
}

// Where tiva.cfg's PATH puts the computers' folders: "F:\CLASS\PC00" is
// drive F:, the folder CLASS, and names PC followed by the number.
struct ComputersPath {
  char drive;
  fs::path folder;     // in the classroom folder; empty for the classroom folder itself
  std::string prefix;  // the names before the number, as on the host
};

std::optional<ComputersPath> ParsePath(std::string value) {
  value = rtl::UpCaseLatin(value);
  if (value.size() < 5 || value[1] != ':' || value[2] != '\\' || value[0] < 'A' || value[0] > 'Z')
    return std::nullopt;
  std::string rest = value.substr(3, value.size() - 5);
  ComputersPath path{value[0], {}, {}};
  const auto last = rest.rfind('\\');
  path.prefix = rtl::to_utf8(last == std::string::npos ? rest : rest.substr(last + 1));
  if (last != std::string::npos) {
    std::string folder = rest.substr(0, last);
    std::replace(folder.begin(), folder.end(), '\\', '/');
    path.folder = rtl::to_utf8(folder);
    // Only folders inside the classroom: none from the root, none upwards.
    if (path.folder.has_root_path()) return std::nullopt;
    for (const auto& part : path.folder)
      if (part == "." || part == ".." || part.empty()) return std::nullopt;
  }
  return path;
}

// The numbers of the computers' folders present past the classroom's own.
std::vector<std::string> FoldersBeyond(const fs::path& folder, const std::string& prefix,
                                       int computers) {
  std::vector<std::string> beyond;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename();
    if (!it->is_directory(ec) || !name.starts_with(prefix)) continue;
    const std::string number = name.substr(prefix.size());
    if (number.size() >= 2 && number.size() <= 4 &&
        number.find_first_not_of("0123456789") == std::string::npos &&
        std::stoi(number) >= computers)
      beyond.push_back(name);
  }
  std::sort(beyond.begin(), beyond.end());
  return beyond;
}

std::string ShareName(const Arguments& arguments) {
  const std::string name = arguments.value("share-name").value_or("classroom");
  const bool plain = !name.empty() && name.size() <= 80 &&
                     name.find_first_not_of(
                         "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                         "0123456789_-") == std::string::npos;
  if (!plain)
    throw BadArguments(
        Say("--share-name expects letters, digits, \"_\" and \"-\", not \"%s\"", name));
  return name;
}

// The hosts a share is for, as Samba and NFS both write them.
std::optional<std::string> Clients(const Arguments& arguments) {
  const auto clients = arguments.value("network");
  if (clients && (clients->empty() ||
                  clients->find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                             "0123456789.:/*-_") != std::string::npos))
    throw BadArguments(
        Say("--network expects a host or network such as 192.168.5.0/24, not \"%s\"", *clients));
  return clients;
}

// The settings of tiva.cfg that the command line gives, in CP866, in the
// order of the file.
std::vector<std::pair<std::string, std::string>> GivenSettings(const Arguments& arguments) {
  if (!arguments.has("computers"))
    throw BadArguments(tr("--computers is missing: how many student computers the classroom has"));
  std::vector<std::pair<std::string, std::string>> given;
  given.emplace_back("USERKOL", std::to_string(*arguments.number("computers", 1, 99)));
  for (const auto& [option, key] : {std::pair{"subject", "SUBJECT"}, {"author", "AUTHOR"}}) {
    if (!arguments.has(option)) continue;
    std::string value = LineOption(arguments, option);
    if (value.size() + std::string_view(key).size() + 1 > kLineLength)
      throw BadArguments(Say("--%s is longer than the console reads", option));
    given.emplace_back(key, value);
  }
  if (auto time = arguments.number("time", 0, 32767))
    given.emplace_back("TIME", std::to_string(*time));
  return given;
}

// Gives the console's account the classroom folder, what the set-up laid
// out in it, the folders of the computers' folders and each computer's
// folder with the files in it (the material sent before, which the
// console replaces); then the folders the console could not write in
// still, by their names in the classroom.
std::vector<std::string> GiveToTheConsole(const ConsoleAccount& account, const fs::path& room,
                                          const fs::path& in_room,
                                          const std::vector<KitFile>& kit_files,
                                          const std::string& prefix, int computers) {
  std::error_code ec;
  account.Give(room);
  for (const char* name : {"tiva.cfg", ".tiva-classroom"})
    if (fs::exists(room / name, ec)) account.Give(room / name);
  for (const KitFile& file : kit_files)
    if (fs::exists(room / file.name, ec)) account.Give(room / file.name);
  fs::path folders = room;
  for (const auto& part : in_room) account.Give(folders /= part);
  std::vector<std::string> unwritable;
  if (!account.CanWriteIn(room)) unwritable.push_back(room.string());
  for (int n = 0; n < computers; ++n) {
    const fs::path folder = folders / (prefix + ComputerNumber(n));
    account.Give(folder);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
      if (it->is_regular_file(ec) && !it->is_symlink(ec)) account.Give(it->path());
    if (!account.CanWriteIn(folder)) unwritable.push_back((in_room / folder.filename()).string());
  }
  return unwritable;
}

}  // namespace

int RunTeacher(const Args& args) {
  const Arguments arguments(args, kOptions, 1);
  const auto given = GivenSettings(arguments);
  const int computers = *arguments.number("computers", 1, 99);
  const std::optional<char> drive = DriveOption(arguments);
  const SettingsPlace place = SettingsPlaceOf(arguments);
  const ConsoleAccount account(arguments, place == SettingsPlace::kMachine);
  const std::string share_name = ShareName(arguments);
  const auto clients = Clients(arguments);
  const fs::path room = SetUpFolder(arguments.folder(), "tiva.cfg", true);
  const KitFolders kit = FindKitFolders();
  const std::vector<KitFile> kit_files = KitFiles(kit.data, arguments.has("example-group"));

  // tiva.cfg as it is to be: the kit's own at first, later the teacher's
  // with the settings given.
  std::error_code ec;
  const fs::path config = room / "tiva.cfg";
  const bool config_exists = fs::exists(config, ec);
  const EditedFile read =
      config_exists
          ? ReadEditedFile(config)
          : EditedFile{DosText(ReadWholeFile(kit.data / "classroom/tiva.cfg"), "tiva.cfg")};
  std::vector<std::string> lines = bank::split_dos_lines(read.cp866);
  std::vector<std::string> changed;
  auto set = [&](const std::string& key, const std::string& value) {
    const auto old = SetSetting(lines, key, value);
    if (config_exists && old != value)
      changed.push_back(
          old ? Say("%s (was %s)", rtl::to_utf8(key + "=" + value), dos::Quoted(rtl::to_utf8(*old)))
              : rtl::to_utf8(key + "=" + value));
  };
  for (const auto& [key, value] : given) set(key, value);
  if (drive || !config_exists || !SettingValue(lines, "PATH"))
    set("PATH", std::string(1, drive.value_or(kDefaultDrive)) + ":\\CLASS\\PC00");
  const auto path = ParsePath(*SettingValue(lines, "PATH"));
  if (!path)
    throw BadArguments(
        Say("%s: PATH=%s is not a drive and computer 00's folder, as "
            "F:\\CLASS\\PC00; correct it, or give --drive to set it anew",
            config, dos::Quoted(rtl::to_utf8(*SettingValue(lines, "PATH")))));
  const fs::path folders = room / path->folder;
  if (const std::string fault = SambaPathFault(folders); !fault.empty())
    throw BadArguments(
        Say("the computers' folders %s cannot be shared with Samba: the path holds "
            "%s; choose a folder without it",
            folders, fault));

  LaidOutFiles record(room);
  const auto settings = CheckedSettingsFiles(place);

  // Everything is checked: from here on the classroom is laid out.
  const std::string counted =
      Fill(tr_n("%s computer", "%s computers", computers), std::to_string(computers));
  Report report(Say("Classroom %s for %s:", room, counted));
  fs::create_directories(room, ec);
  if (ec) throw Failure(Say("%s cannot be made: %s", room, ec.message()));
  if (!config_exists) {
    WriteEditedFile(config, {JoinLines(lines, "\r\n"), read.encoding});
    report.Add(tr("laid out"), "tiva.cfg");
  } else if (!changed.empty()) {
    WriteEditedFile(config, {JoinLines(lines, "\r\n"), read.encoding});
    for (const auto& setting : changed) report.Add(tr("set in tiva.cfg"), setting);
  } else {
    report.Add(tr("kept as it is"), "tiva.cfg");
  }
  // What the report says of a kit file, by its outcome; nothing when it
  // was up to date.
  const char* const kSaid[] = {tr("laid out"), tr("refreshed"), "",
                               tr("kept, changed since the kit laid it out")};
  std::vector<std::pair<std::string, std::string>> done;
  try {
    for (const KitFile& file : kit_files)
      done.emplace_back(kSaid[static_cast<int>(record.LayOut(file.name, file.content))], file.name);
  } catch (const Failure&) {
    record.Save();
    throw;
  }
  record.Save();

  const std::string where = path->folder.empty() ? "" : path->folder.string() + "/";
  for (int n = 0; n < computers; ++n) {
    const std::string name = path->prefix + ComputerNumber(n);
    if (fs::is_directory(folders / name, ec)) {
      done.emplace_back(tr("kept with what was sent there"), where + name);
      continue;
    }
    fs::create_directories(folders / name, ec);
    if (ec) throw Failure(Say("%s cannot be made: %s", folders / name, ec.message()));
    done.emplace_back(tr("laid out"), where + name);
  }
  report.AddRuns(done);
  for (const std::string& name : FoldersBeyond(folders, path->prefix, computers))
    report.Add(Say("kept, beyond the %s", counted), where + name);
  const std::vector<std::string> unwritable =
      GiveToTheConsole(account, room, path->folder, kit_files, path->prefix, computers);

  if (!settings) {
    report.Add(tr("no settings written; the programs need"),
               dos::DriveVariable(path->drive) + "=" + room.string());
  } else {
    report.Add(tr("set"),
               SetInSettingsFile(settings->drives, std::string(1, path->drive), room.string()));
    report.Add(tr("set"), SetInSettingsFile(settings->classroom, "teacher", room.string()));
  }
  report.Print();
  if (!unwritable.empty()) {
    std::string names;
    for (const auto& name : unwritable) names += (names.empty() ? "" : ", ") + name;
    std::fprintf(stderr, "%s\n",
                 Say("Warning: the console, run as %1$s, could not write in %2$s, and nothing it "
                     "sends would arrive there. Run the set-up as root with --teacher %1$s, or "
                     "give those folders to %1$s (chown).",
                     account.name(), names)
                     .c_str());
  }

  if (settings)
    std::printf("%s\n",
                tr("The console starts in the classroom with: tiva-classroom start tiva (or "
                   "tiva_m)"));
  std::fputs(Say("\nShare %s with the student computers, read-only.\n"
                 "With Samba, add to /etc/samba/smb.conf and reload smbd:\n\n%s\n"
                 "With NFS, add to /etc/exports and run exportfs -ra:\n\n%s",
                 folders, SambaStanza(share_name, folders, account.name(), clients),
                 NfsExport(folders, clients))
                 .c_str(),
             stdout);
  return 0;
}

}  // namespace classroom
