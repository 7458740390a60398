// The dialog boxes: the exit confirmation, the transfer notice, the
// message box and the start-up report.
#include "toolkit/dialogs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/cp866.h"
#include "gfx/graph.h"
#include "gfx/mouse.h"
#include "graphics_fixture.h"
#include "text/crt.h"
#include "toolkit/design_space.h"
#include "toolkit/panel.h"

namespace {

using kit_test::GraphicsTest;

class DialogsTest : public GraphicsTest {
 protected:
  // A screen for the boxes to cover: the frame and a panel across the
  // middle.
  void SetUp() override {
    GraphicsTest::SetUp();
    tiva::DrawIndicator(0, 0, graph::GetMaxX(), graph::GetMaxY(), 5);
    tiva::DrawPanel(tiva::ScaleX(100), tiva::ScaleY(120), tiva::ScaleX(540), tiva::ScaleY(220), 4,
                    tiva::OutBold, true, 9);
  }
  // A pixel of the box's face, clear of its lines and bolts.
  int BoxFace() const { return graph::GetPixel(tiva::ScaleX(200), tiva::ScaleY(176)); }
  int face_colour() const { return two_colour() ? 1 : 12; }
  // The width of what is drawn on the box's line at design y.
  int LineWidth(int design_y) const {
    const int y = tiva::ScaleY(design_y);
    int first = -1, last = -1;
    for (int x = tiva::ScaleX(215); x <= tiva::ScaleX(425); ++x)
      if (graph::GetPixel(x, y) != face_colour() || graph::GetPixel(x, y - 1) != face_colour()) {
        if (first < 0) first = x;
        last = x;
      }
    return first < 0 ? 0 : last - first + 1;
  }
};

INSTANTIATE_TEST_SUITE_P(Adapters, DialogsTest, ::testing::Values("EGA", "CGA"));

TEST_P(DialogsTest, DeclinedExitPutsTheScreenBack) {
  const auto before = Snapshot();
  for (const unsigned char answer :
       std::initializer_list<unsigned char>{'n', 'N', crt::key::kEsc}) {
    SCOPED_TRACE(::testing::Message() << "answer " << int{answer});
    int box_face = -1;
    keys.on_pump = [&] { box_face = BoxFace(); };
    keys.type(dos::NowMs() + 100, 'x');  // other keys are ignored
    keys.extended(dos::NowMs() + 200, crt::key::kF10);
    keys.extended(dos::NowMs() + 250, 'Y');  // an extended key whose code reads as "Y"
    keys.type(dos::NowMs() + 300, answer);
    tiva::Exit_on_F10();
    keys.on_pump = nullptr;
    EXPECT_EQ(box_face, face_colour());
    EXPECT_EQ(Snapshot(), before);
  }
}

TEST_P(DialogsTest, ConfirmedExitEndsWithCode0) {
  for (const unsigned char answer :
       std::initializer_list<unsigned char>{'y', 'Y', crt::key::kEnter}) {
    SCOPED_TRACE(::testing::Message() << "answer " << int{answer});
    EXPECT_EXIT(
        {
          keys.type(dos::NowMs() + 100, answer);
          tiva::Exit_on_F10();
        },
        ::testing::ExitedWithCode(0), "");
  }
}

TEST_P(DialogsTest, ExitQuestionNamesTheProgramOfTheEdition) {
  int tiva_line = 0, tiva_m_line = 0;
  keys.on_pump = [&] { tiva_line = LineWidth(168); };
  keys.type(dos::NowMs() + 100, 'n');
  tiva::Exit_on_F10();
  tiva::SelectEdition(tiva::kTivaM);
  keys.on_pump = [&] { tiva_m_line = LineWidth(168); };
  keys.type(dos::NowMs() + 100, 'n');
  tiva::Exit_on_F10();
  // "выйти из ТИВА ?" has 15 characters, "выйти из программы ?" 20.
  EXPECT_GT(tiva_line, 14 * 8);
  EXPECT_LE(tiva_line, 15 * 8);
  EXPECT_GT(tiva_m_line, 19 * 8);
  EXPECT_LE(tiva_m_line, 20 * 8);
}

TEST_P(DialogsTest, ExitBoxPutsThePointerBack) {
  tiva::SelectEdition(tiva::kTivaM);
  mouse::MoveTo(100, 60);
  keys.type(dos::NowMs() + 100, 'n');
  tiva::Exit_on_F10();
  int x = 0, y = 0, buttons = 0;
  mouse::Read(x, y, buttons);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 60);
}

TEST_P(DialogsTest, StopShowsItsMessageForTheEditionsTime) {
  for (const tiva::Edition* edition : {&tiva::kTiva, &tiva::kTivaM}) {
    SCOPED_TRACE(edition->program);
    tiva::SelectEdition(*edition);
    const auto before = Snapshot();
    int box_face = -1, message = 0;
    keys.on_idle = [&] {
      box_face = BoxFace();
      message = LineWidth(168);
    };
    const std::int64_t start = dos::NowMs();
    tiva::Stop("No file");
    keys.on_idle = nullptr;
    EXPECT_EQ(dos::NowMs() - start, edition->stop_ms);
    EXPECT_EQ(box_face, face_colour());
    EXPECT_GT(message, 6 * 8);
    EXPECT_EQ(Snapshot(), before);
  }
}

TEST_P(DialogsTest, SendInfoStaysAndStopRestoresIt) {
  tiva::Send_Info();
  EXPECT_EQ(BoxFace(), face_colour());
  EXPECT_GT(LineWidth(150), 0);
  const auto notice = Snapshot();
  tiva::Stop("Send failed");
  EXPECT_EQ(Snapshot(), notice);
}

// A screen may leave Num_Reg at 1 (a mark just set, a number entry's
// field): the boxes' lines show on their face all the same, in two-colour
// rendering too, where the face is white and letters follow Num_Reg.
TEST_P(DialogsTest, LinesShowWhateverNumRegTheScreenLeft) {
  tiva::state.Num_Reg = 1;
  int question = 0, message = 0;
  keys.on_pump = [&] { question = LineWidth(150); };
  keys.type(dos::NowMs() + 100, 'n');
  tiva::Exit_on_F10();
  keys.on_pump = nullptr;
  keys.on_idle = [&] { message = LineWidth(168); };
  tiva::Stop("No file");
  keys.on_idle = nullptr;
  tiva::Send_Info();
  EXPECT_GT(question, 20 * 8) << "Вы действительно хотите";
  EXPECT_GT(message, 6 * 8);
  EXPECT_GT(LineWidth(150), 10 * 8) << "Внимание!!!";
  EXPECT_EQ(tiva::state.Num_Reg, 1);
}

// The student table writes its lines from their left end and leaves the
// justification so; a message box opened there is drawn as anywhere else,
// inside the box, and the table gets its justification back.
TEST_P(DialogsTest, LinesAreCentredInTheBoxWhateverJustificationTheScreenLeft) {
  using namespace rtl::literals;
  const auto before = Snapshot();
  for (const std::string_view message :
       {"Нет файла сложностей задач"_cp, "a6.sl, стр.2: неверный уровень"_cp}) {
    SCOPED_TRACE(rtl::to_utf8(message));
    std::vector<std::uint8_t> centred, left_justified;
    keys.on_idle = [&] { centred = Snapshot(); };
    tiva::Stop(message);
    graph::SetTextJustify(graph::LeftText, graph::CenterText);
    keys.on_idle = [&] { left_justified = Snapshot(); };
    tiva::Stop(message);
    keys.on_idle = nullptr;
    EXPECT_TRUE(left_justified == centred);

    // Nothing of the box lies outside it and its margin.
    const int width = graph::GetMaxX() + 1;
    const int margin = two_colour() ? tiva::kTwoColourBoxMargin : 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
      const int x = static_cast<int>(i) % width, y = static_cast<int>(i) / width;
      const bool in_box = x >= tiva::state.KoorVx1 - margin && x <= tiva::state.KoorVx2 + margin &&
                          y >= tiva::state.KoorVy1 - margin && y <= tiva::state.KoorVy2 + margin;
      if (!in_box) {
        ASSERT_EQ(centred[i], before[i]) << x << ", " << y;
      }
    }
    graph::TextSettingsType settings;
    graph::GetTextSettings(settings);
    EXPECT_EQ(std::pair(settings.horiz, settings.vert),
              std::pair(int{graph::LeftText}, int{graph::CenterText}));
    graph::SetTextJustify(graph::CenterText, graph::CenterText);
  }
}

// The boxes on every adapter, with the messages the kit adds besides the
// usual ones: the group file's, which name a file and a line.
class MessageBoxTest : public DialogsTest {};

INSTANTIATE_TEST_SUITE_P(Adapters, MessageBoxTest, ::testing::ValuesIn(kit_test::kEveryAdapter));

// On two colours the white box would run into the white panel behind it:
// it stands in a black margin, which goes with the box.
TEST_P(MessageBoxTest, TwoColourBoxStandsInABlackMargin) {
  const auto before = Snapshot();
  int margin_pixels = 0, black = 0;
  keys.on_idle = [&] {
    const int x1 = tiva::state.KoorVx1, y1 = tiva::state.KoorVy1, x2 = tiva::state.KoorVx2,
              y2 = tiva::state.KoorVy2;
    for (int d = 1; d <= tiva::kTwoColourBoxMargin; ++d)
      for (int x = x1 - d; x <= x2 + d; ++x)
        for (const int y : {y1 - d, y2 + d}) {
          ++margin_pixels;
          black += graph::GetPixel(x, y) == 0 ? 1 : 0;
        }
  };
  tiva::Stop("No file");
  keys.on_idle = nullptr;
  EXPECT_EQ(Snapshot(), before);
  if (two_colour())
    EXPECT_EQ(black, margin_pixels);
  else  // the panel behind shows round the colour box
    EXPECT_LT(black, margin_pixels);
}

// A message wider than the box's middle line is broken after words into
// lines that stand whole on the face, clear of the bevel and the bolts;
// one line that fits keeps its place in the middle. A line with no blank
// to break at widens the box, within the screen.
TEST_P(MessageBoxTest, MessagesFitTheirBox) {
  using namespace rtl::literals;
  struct Case {
    std::string_view message;
    std::vector<std::string_view> lines;
  };
  const std::string no_blank(60, 'x');
  const Case cases[] = {
      {"Нет файла группы учащихся"_cp, {"Нет файла группы учащихся"_cp}},
      {"a10.dif: больше 24 учащихся с ПЭВМ"_cp, {"a10.dif: больше 24"_cp, "учащихся с ПЭВМ"_cp}},
      {"a-32768.dif: больше 24 учащихся с ПЭВМ"_cp,
       {"a-32768.dif: больше"_cp, "24 учащихся с ПЭВМ"_cp}},
      {"a-32768.dif, стр.65535: неверная ПЭВМ"_cp,
       {"a-32768.dif, стр.65535:"_cp, "неверная ПЭВМ"_cp}},
      {no_blank, {no_blank}},
  };
  const int letters = two_colour() ? 0 : graph::Yellow;
  const int face = two_colour() ? 1 : graph::LightRed;
  for (const Case& c : cases) {
    SCOPED_TRACE(rtl::to_utf8(c.message));
    const auto before = Snapshot();
    std::vector<bool> whole;
    keys.on_idle = [&] {
      // Each line whole, at least two pixels inside the bevel.
      for (const std::string_view line : c.lines) {
        const int width = graph::TextWidth(line);
        whole.push_back(ShowsWholeText(line, letters, face, tiva::state.KoorVx1 + 6,
                                       tiva::ScaleY(140), tiva::state.KoorVx2 - 6 - width + 1,
                                       tiva::ScaleY(190)));
      }
    };
    tiva::Stop(c.message);
    keys.on_idle = nullptr;
    EXPECT_EQ(whole, std::vector<bool>(c.lines.size(), true));
    EXPECT_GE(tiva::state.KoorVx1, 0);
    EXPECT_LE(tiva::state.KoorVx2, graph::GetMaxX());
    EXPECT_EQ(Snapshot(), before);
  }
}

TEST(Abort, ReportsTheDriverAndEndsWithCode1) {
  EXPECT_EXIT(
      {
        ::dup2(2, 1);  // the report goes to standard output
        tiva::Abort("EGA/VGA");
      },
      ::testing::ExitedWithCode(1), "^EGA/VGA: .+\n$");
}

}  // namespace
