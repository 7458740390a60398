/*
 * Holds the settings of both editions as constant tables and a pointer to the one in force.
 * Screens reach the settings through edition(), which follows that pointer at each call, so a
 * program has to call SelectEdition before the first screen or key wait that depends on them.
 */
#include "toolkit/edition.h"

#include "core/cp866.h"

namespace tiva {

using namespace rtl::literals;

namespace {

// The editions keep only spans over these arrays, which therefore need static lifetime.
constexpr std::array<std::string_view, 3> kTivaAuthors = {
    "Лазарева О.М."_cp,
    "Крылов Д.А."_cp,
    "Сидоренко Н.П."_cp,
};

constexpr std::array<std::string_view, 5> kTivaMAuthors = {
    "Лазарева О.М."_cp, "Крылов Д.А."_cp, "Сидоренко Н.П."_cp, "Гусева Т.И."_cp, "Орлов В.С."_cp,
};

const Edition* running_edition = &kTiva;

}  // namespace

// The configured author line comes 12 below the last name: three names stand at design y 220, 232
// and 244, so splash_autor_y is 256.
const Edition kTiva = {
    .program = "tiva",
    .driver_path = "C:\\TIVA\\DRIVERS",
    .config_missing_in_box = false,
    .screen_saver = true,
    .mouse = false,
    .help_on_f1 = false,
    .stop_ms = 1000,
    .exit_question_line2 = "выйти из ТИВА ?"_cp,
    .splash_upper_face = 12,
    .splash_title_letters = 14,
    .splash_lower_y2 = 290,
    .splash_authors = kTivaAuthors,
    .splash_autor_y = 256,
    .splash_prompt_letters = 2,
    .topics_from_file = false,
    .t0_chars = 255,
    .fnumtema_chars = 2,
    .file_name_chars = 6,
    .menu_title_letters = 12,
    .balanced_columns = false,
    .enter_marks_item = false,
    .arrow_colour = {{{0, 0}, {14, 5}, {11, 8}, {20, 17}, {17, 20}, {7, 10}, {4, 13}}},
    .arrow_two_colour = {{{0, 0}, {12, 2}, {10, 4}, {20, 8}, {16, 10}, {4, 5}, {2, 6}}},
    .arrow_fill_as_asked = true,
    .drawn_number_entry = false,
    .viewer_line_scroll = false,
};

// Five names reach down to design y 268, which puts splash_autor_y at 280; a changed author list
// needs this value changed too.
const Edition kTivaM = {
    .program = "tiva_m",
    .driver_path = "",
    .config_missing_in_box = true,
    .screen_saver = false,
    .mouse = true,
    .help_on_f1 = true,
    .stop_ms = 4000,
    .exit_question_line2 = "выйти из программы ?"_cp,
    .splash_upper_face = 4,
    .splash_title_letters = 15,
    .splash_lower_y2 = 295,
    .splash_authors = kTivaMAuthors,
    .splash_autor_y = 280,
    .splash_prompt_letters = 0,
    .topics_from_file = true,
    .t0_chars = 3,
    .fnumtema_chars = 3,
    .file_name_chars = 8,
    .menu_title_letters = 14,
    .balanced_columns = true,
    .enter_marks_item = true,
    .arrow_colour = {{{1, 1}, {11, 11}, {7, 11}, {8, 15}, {6, 15}, {4, 12}, {1, 13}}},
    .arrow_two_colour = {{{0, 0}, {10, 2}, {8, 4}, {20, 8}, {16, 10}, {4, 5}, {2, 6}}},
    .arrow_fill_as_asked = false,
    .drawn_number_entry = true,
    .viewer_line_scroll = true,
};

const Edition& edition() {
  return *running_edition;
}

// Only the address is kept, so the argument must outlive every later edition() call; a temporary
// would leave the pointer dangling.
void SelectEdition(const Edition& running) {
  running_edition = &running;
}

}  // namespace tiva
