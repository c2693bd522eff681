// list_writer_demo LIST [PNG]: writes a list that shows every writer of the list-writer library
// once (the PNG, when given, as an embedded picture), for rendering with jxec3-list2pdf.
#include <cstdio>
#include <cstdlib>

#include "foundation/code_page.h"
#include "foundation/tool_messages.h"
#include "list/cell_rows.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "list/load_combinations.h"
#include "list/picture_blocks.h"
#include "list/symbol_legend.h"
#include "list/table_writer.h"
#include "list/text_columns.h"
#include "sheetkit/message_channels.h"

namespace {

void Table_Section(FILE* list) {
  Print_List_Heading(list, 1, "Tabelle mit Einheiten, Extremwerten und Summe");
  Oli_Table_Column_Rec* columns = Allocate_Table_Columns(4, nullptr);
  static const double n[] = {10, -20, 5, 2e100, 1e100};
  static const double m[] = {12.5, 3.25, -7.0, 0.5, -1e100};
  static const int32_t keys[] = {0, 7, 0, 0, 0};
  Register_Table_Footnote(7, "1)", "Wert aus der Nachbarverbindung");
  auto number_column = [&](int k, const char* group, const char* title, const char* unit, const double* v) {
    std::snprintf(columns[k].group_title, sizeof columns[k].group_title, "%s", group);
    std::snprintf(columns[k].title, sizeof columns[k].title, "%s", title);
    std::snprintf(columns[k].kind, sizeof columns[k].kind, "%s", unit);
    columns[k].width = 9;
    columns[k].decimals = 2;
    columns[k].values = v;
  };
  number_column(1, "Schnittgrößen"_cp, "N", "kN", n);
  columns[1].first_mark = 2;
  columns[1].sum = 1;
  columns[1].footnote_keys = keys;
  number_column(2, "=", "M", "kNm", m);
  columns[2].first_mark = 1;
  static char texts[5][12];
  const char* const names[5] = {"Stütze"_cp, "Riegel", "Stoß"_cp, "Kopf", "Fuß"_cp};
  for (int i = 0; i < 5; ++i) std::snprintf(texts[i], sizeof texts[i], "%s", names[i]);
  std::snprintf(columns[3].title, sizeof columns[3].title, "Bauteil");
  std::snprintf(columns[3].kind, sizeof columns[3].kind, "TXT");
  columns[3].width = 10;
  columns[3].decimals = 12;
  columns[3].values = texts;
  static const char* const trailer[] = {"n.e. = nicht ermittelt"};
  OliTabelle(list, 4, 5, columns, nullptr, nullptr, 0, 0, nullptr, nullptr, 1, trailer);
  std::free(columns);
  Clear_Table_Footnotes();

  Print_List_Heading(list, 1, "Zeilentabelle");
  static const double values[] = {1.0, 1.1, 1.25};
  Oli_Row_Table_Rec rows[1];
  std::snprintf(rows[0].label, sizeof rows[0].label, "%s", "Teilsicherheitsbeiwerte");
  std::snprintf(rows[0].kind, sizeof rows[0].kind, "-");
  rows[0].values = values;
  Print_Oli_Row_Table(list, 1, 3, rows);
}

void Column_Section(FILE* list) {
  Print_List_Heading(list, 1, "Textspalten");
  Open_Oli_Text_Column(0);
  Add_Oli_Text_Column_Line(0, "Schrauben M%d, Festigkeitsklasse %s", 20, "10.9");
  Add_Oli_Text_Column_Line(0, "+vorgespannt nach EN 1090-2");
  Add_Oli_Text_Column_Line(0, "Lochspiel %d mm", 2);
  Print_Oli_Text_Column_Lines(0, 2, list);
  Open_Oli_Text_Column_Pairs(1, 0, 5);
  for (const char* t : {"Stahl", "S355", "Blechdicke", "20 mm"}) Add_Oli_Text_Column_Line(1, "%s", t);
  Print_Oli_Text_Column_Lines(1, 0, list);
  Open_Oli_Text_Column(2);
  Add_Oli_Text_Column_Line(2, "Umrahmter Hinweis zur Ausführung"_cp);
  Add_Oli_Text_Column_Line(2, "mit zwei Zeilen");
  Write_Oli_Text_Column(list, 2, -1);

  const int channel = Open_Message_Channel();
  Set_Tool_Message_Mode(2);
  Show_Tool_Hint(-1, "Kanal in die Liste geschrieben");
  Show_Tool_Warning("Randabstand knapp");
  Set_Tool_Message_Mode(0);
  Write_Current_Channel_To_List(list);
  Close_Message_Channel(channel);
}

void Cell_Section(FILE* list) {
  Print_List_Heading(list, 1, "Vergleichszeilen");
  Begin_Three_Cells(0.0, 5.0, 9.0);
  Print_Cell_Comparison(list, "Zug", "Ft,Ed / Ft,Rd =", "%.1f", 141.3, '<', "%.1f", 203.3);
  Print_Cell_Comparison_Marked(list, "Abscheren", "Fv,Ed / Fv,Rd =", "%.1f", 190.2, '>', "%.1f", 188.2, 0,
                               "nicht erfüllt"_cp);
  End_Cells(list);
  Move_Cell_Lines(list, 1);
}

void Legend_Section(FILE* list) {
  Print_List_Heading(list, 1, "Legende und Literatur");
  Reset_Legend();
  Reset_Literature();
  Add_Legend_Symbol("N╬\\Ed╬r"_cp, "Normalkraft, Bemessungswert");
  Add_Legend_Symbol("M╬\\Ed╬r"_cp, "Biegemoment, Bemessungswert");
  Add_Legend_Symbol_Source("F╬\\t,Rd╬r"_cp, "Zugtragfähigkeit einer Schraube [%d]"_cp, "EN 1993-1-8, Tabelle 3.4");
  Add_Legend_Symbol("100 %", "Ausnutzung");
  Print_Legend_Table(list);
  Print_Legend_Flowing(list);
  Add_Literature("EN 1993-1-1: Bemessung und Konstruktion von Stahlbauten");
  Print_Literature(list);
}

void Combination_Section(FILE* list) {
  Print_List_Heading(list, 1, "Lastkombinationen");
  Load_Combination_Set_Rec set;
  Init_Load_Combination_Set(3, 2, &set);
  set.combinations[0].first_factors[0] = set.combinations[0].first_factors[1] = 1.35;
  set.combinations[0].first_factors[2] = 1.5;
  set.combinations[0].second_factors[2] = 0.9;
  Print_Load_Combination_Table(list, &set);
  Free_Load_Combination_Set(&set);
}

void Picture_Section(FILE* list, const char* png_path) {
  Print_List_Heading(list, 1, "Eingebettetes Bild");
  End_List_Paragraph(list);
  if (png_path == nullptr) return;
  List_Picture_Header_Rec header;
  header.x2 = 4;
  header.y2 = 2;
  Write_List_Picture_Header(list, &header);
  List_File_Record_Options options;
  options.flags = 0x1010;
  Write_List_File_Record(list, 0.5, 1.5, png_path, &options);
  Write_List_Picture_Zero(list);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s LIST [PNG]\n", argv[0]);
    return 2;
  }
  const char* png_path = argc == 3 ? argv[2] : nullptr;
  FILE* list = std::fopen(argv[1], "wb");
  if (list == nullptr) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  Init_List_Headings(3, 0, 0);
  Table_Section(list);
  Column_Section(list);
  Cell_Section(list);
  Legend_Section(list);
  Combination_Section(list);
  Picture_Section(list, png_path);
  End_List_Paragraph(list);
  return std::fclose(list) == 0 ? 0 : 1;
}
