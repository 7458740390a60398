// The pictures of a graphics page made one after another: again only where
// the page, the palette or the pointer changed, and always the same as a
// picture made whole.

#include "gfx/picture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "gfx/mode_table.h"
#include "gfx/mouse_driver.h"
#include "gfx/painter.h"
#include "text/text_screen.h"

namespace {

using Ranges = std::vector<std::pair<int, int>>;

class PictureMaking : public ::testing::Test {
 protected:
  void TearDown() override { gfx::Mouse().uninstall(); }

  // The rows the next picture makes again; that picture is checked against
  // one made whole.
  Ranges make() {
    const gfx::Picture& picture = maker_.make(&screen_, crt::Screen(), false);
    gfx::Picture whole;
    gfx::ComposePicture(&screen_, crt::Screen(), false, whole);
    EXPECT_TRUE(picture.pixels == whole.pixels) << "the picture differs from one made whole";
    Ranges rows;
    for (const gfx::RowRange& range : maker_.changed()) rows.emplace_back(range.first, range.last);
    return rows;
  }
  void draw(int page, int x, int y1, int y2) {
    gfx::Painter(screen_.fb, page, 15).line(x, y1, x, y2, 14);
  }

  gfx::Screen screen_{*gfx::FindMode(3, 1)};  // 640×350
  gfx::PictureMaker maker_;
};

TEST_F(PictureMaking, RowsOfThePageAreMadeAgainWhereTheyChanged) {
  EXPECT_EQ(make(), (Ranges{{0, 349}}));
  EXPECT_TRUE(make().empty());
  draw(0, 5, 7, 7);
  draw(0, 600, 100, 102);
  EXPECT_EQ(make(), (Ranges{{7, 7}, {100, 102}}));
  // Another page shown: the rows in which the two pages differ.
  draw(1, 30, 20, 20);
  screen_.visual_page = 1;
  EXPECT_EQ(make(), (Ranges{{7, 7}, {20, 20}, {100, 102}}));
  screen_.palette.entries[0] = gfx::kStandardColors[1];
  EXPECT_EQ(make(), (Ranges{{0, 349}}));
}

TEST_F(PictureMaking, ThePointerIsMadeAgainWhereItWasAndWhereItIs) {
  make();
  gfx::MouseDriver& mouse = gfx::Mouse();
  mouse.reset(640, 350);
  mouse.show_count = 0;
  mouse.place(10, 30);
  EXPECT_EQ(make(), (Ranges{{30, 46}}));
  mouse.place(10, 40);
  EXPECT_EQ(make(), (Ranges{{30, 56}}));
  mouse.show_count = -1;
  EXPECT_EQ(make(), (Ranges{{40, 56}}));
  EXPECT_TRUE(make().empty());
}

}  // namespace
