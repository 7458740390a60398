// fleet_count: counts the ships of one to four decks of a battleship
// fleet, drawn in a small graphics editor or read from "pole.txt".

#include "core/cp866.h"
#include "core/short_string.h"
#include "fleet_editor.h"
#include "fleet_field.h"
#include "text/console_io.h"
#include "text/crt.h"

using namespace rtl::literals;

int main() {
  crt::ClrScr();
  crt::WriteLn("Выберите моду чтения поля (\"1\" / \"2\" - графредактор / из pole.txt)"_cp);
  rtl::String read_mode;
  crt::ReadLn(read_mode);

  fleet_count::Field field;
  bool field_valid = true;
  if (read_mode == "2")
    field_valid = fleet_count::ReadFieldFile(field);
  else
    fleet_count::RunEditor(field);

  crt::WriteLn("Подождите наносекунду, идет обработка поля..."_cp);
  crt::WriteLn();
  if (field_valid) {
    const fleet_count::ShipCounts counts = fleet_count::CountShips(field);
    crt::WriteLn("Кол-во кораблей найденно:"_cp);
    crt::WriteLn("Однопалубных: "_cp, counts[0]);
    crt::WriteLn("Двухпалубных: "_cp, counts[1]);
    crt::WriteLn("Трехпалубных: "_cp, counts[2]);
    crt::WriteLn("Четырехпалубных: "_cp, counts[3]);
  } else {
    crt::WriteLn("Ошибка при чтениии файла pole.txt"_cp);
  }
  crt::WriteLn();
  crt::WriteLn("Для выхода нажмите Enter"_cp);
  crt::ReadLn();
  return 0;
}
