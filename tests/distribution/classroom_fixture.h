#pragma once
// A classroom in a temporary directory for the distribution's screens and
// sending, with graphics on the headless screen and keys at set times:
// topic 1 of a small bank with problems "P1" … "P24", student computers
// "PC00" … "PC11" (PathInst "PC", User_Kol 12) and the state as the
// dialogue leaves it when sending starts.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_dir.h"
#include "text/keyboard.h"
#include "toolkit/graphics_fixture.h"
#include "toolkit/state.h"

namespace kit_test {

class Classroom : public TempDirOf<GraphicsTest> {
 protected:
  void SetUp() override {
    TempDirOf::SetUp();

    std::string catalogue, names;
    for (int j = 1; j <= 24; ++j) {
      catalogue += "1 1 1 1 1 1 1 1\r\n";
      names += "P" + std::to_string(j) + "\r\n";
    }
    put("a1.kat", catalogue);
    put("a1.naz", names);
    put("a1.txt", "text\r\n");
    for (int n = 0; n < 12; ++n) std::filesystem::create_directory(dir() / PC(n));

    using tiva::state;
    state.t0 = "1";
    state.NumOfTema = 1;
    state.FNumTema = "a1";
    state.File_Name = "a1.naz";
    state.PathInst = "PC";
    state.User_Kol = 12;
    state.Arrow.assign(state.Size = graph::ImageSize(0, 0, 20, 20), 0);
    for (int k = 1; k <= 24; ++k) state.Number_PC[k] = "  ";
  }
  static std::string PC(int n) { return (n < 10 ? "PC0" : "PC") + std::to_string(n); }

  bool sent(const std::string& computer_dir) const {
    return std::filesystem::exists(dir() / computer_dir / "v0.dan");
  }
  // The problems in the material file sent to a directory, in order; the
  // material holds their title lines only.
  std::vector<int> problems(const std::string& computer_dir) const {
    std::vector<int> found;
    const std::string material = get(std::filesystem::path(computer_dir) / "v0.dan");
    const std::string title = "\r\n" + std::string(18, ' ');
    for (std::size_t at = material.find(title); at != std::string::npos;
         at = material.find(title, at + 1))
      found.push_back(std::stoi(material.substr(at + title.size())));
    return found;
  }

  // Keys typed one after another from now on.
  void type(std::string_view chars) {
    for (const char c : chars) keys.type(dos::NowMs(), static_cast<unsigned char>(c));
  }
  void press(unsigned char extended_code, int times = 1) {
    for (int i = 0; i < times; ++i) keys.extended(dos::NowMs(), extended_code);
  }
};

}  // namespace kit_test
