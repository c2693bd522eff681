#include "components/component_table.h"

#include <array>

#include "components/beam_flange_compression.h"
#include "components/beam_web_tension.h"
#include "components/bolts_shear_component.h"
#include "components/bolts_tension_component.h"
#include "components/column_flange_bending.h"
#include "components/column_web_compression.h"
#include "components/column_web_tension.h"
#include "components/end_plate_bending.h"
#include "components/flange_cleat_bending.h"
#include "components/haunch_compression.h"
#include "components/plate_bearing_component.h"
#include "components/plate_component.h"
#include "components/separation_layer_component.h"
#include "components/web_panel_shear.h"
#include "components/weld_component.h"
#include "foundation/code_page.h"

namespace {

constexpr std::array<Basic_Component_Info, Basic_Component_Count> Component_Table = {{
    {1, "Stützenstegfeld mit Schubbeanspruchung"_cp, "Stützenstegfeld mit Schub"_cp, 3},
    {2, "Stützensteg mit Querdruckbeanspruchung"_cp, "Stützensteg mit Querdruck"_cp, 6},
    {3, "Stützensteg mit Querzugbeanspruchung"_cp, "Stützensteg mit Querzug"_cp, 5},
    {4, "Stützenflansch mit Biegung"_cp, "Stützenflansch mit Biegung"_cp, 17},
    {5, "Stirnblech mit Biegung", "Stirnblech mit Biegung", 16},
    {6, "Flanschwinkel mit Biegung", "Flanschwinkel mit Biegung", 6},
    {7, "Trägerflansch und -steg mit Druckbeanspruchung"_cp, "Trägerflansch und -steg mit Druck"_cp, 4},
    {8, "Trägersteg mit Zugbeanspruchung"_cp, "Trägersteg mit Zug"_cp, 3},
    {9, "Blech mit Zug-, Druck- oder Schubbeanspruchung", "Blech mit Zug, Druck oder Schub", 4},
    {10, "Schrauben mit Zugbeanspruchung", "Schrauben mit Zug", 5},
    {11, "Schrauben mit Abscherbeanspruchung", "Schrauben mit Abscheren", 8},
    {12, "Blech mit Lochleibungsbeanspruchung", "Blech mit Lochleibung", 7},
    {15, "Stirnblech mit thermischer Trennschicht", "Stirnblech mit Trennschicht", 2},
    {19, "Schweißnaht"_cp, "Schweißnaht"_cp, 3},
    {20, "Gevouteter Träger mit Druckbeanspruchung"_cp, "Gevouteter Träger mit Druck"_cp, 6},
}};

constexpr std::array<const char*, 4> Section_Class_Texts = {
    "plastische Momententragfähigkeit, plastische Rotationskapazität"_cp,
    "plastische Momententragfähigkeit, begrenzte Rotationskapazität"_cp,
    "elastische Spannungsverteilung mit Erreichen der Streckgrenze",
    "örtliches Beulen vor Erreichen der Streckgrenze"_cp,
};

int Table_Index(int n) {
  for (int i = 0; i < Basic_Component_Count; ++i)
    if (Component_Table[i].number == n) return i;
  return -1;
}

// Operations of every component of the table, in the table's order.
std::array<const Basic_Component_Operations*, Basic_Component_Count> Operations = {
    &Gk1_Operations, &Gk2_Operations, &Gk3_Operations, &Gk4_Operations, &Gk5_Operations, &Gk6_Operations,
    &Gk7_Operations, &Gk8_Operations, &Gk9_Operations, &Gk10_Operations, &Gk11_Operations,
    &Gk12_Operations, &Gk15_Operations, &Gk19_Operations, &Gk20_Operations};

}  // namespace

const Basic_Component_Info* Get_Basic_Component_Info(int n) {
  const int i = Table_Index(n);
  return i < 0 ? nullptr : &Component_Table[i];
}

const char* Get_Basic_Component_Name(int n, int short_name) {
  // The longest name has 46 characters.
  static char buffer[64];
  const Basic_Component_Info* info = Get_Basic_Component_Info(n);
  if (info)
    snprintf(buffer, sizeof buffer, "%s", short_name ? info->short_name : info->long_name);
  else
    snprintf(buffer, sizeof buffer, "Grundkomponente %d", n);
  return buffer;
}

const char* Get_Section_Class_Text(int section_class) {
  if (section_class < 1 || section_class > 4) return "";
  return Section_Class_Texts[section_class - 1];
}

const Basic_Component_Operations* Get_Basic_Component_Operations(int n) {
  const int i = Table_Index(n);
  return i < 0 ? nullptr : Operations[i];
}

const Basic_Component_Operations* Set_Basic_Component_Operations(int n, const Basic_Component_Operations* ops) {
  const int i = Table_Index(n);
  if (i < 0) return nullptr;
  const Basic_Component_Operations* before = Operations[i];
  Operations[i] = ops;
  return before;
}
