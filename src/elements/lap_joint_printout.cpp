// The input block of a lap-joint verification: the fastener, the plates or eye bars, and
// what is verified with which design forces and distances.
#include "elements/lap_joint_verification.h"

#include "elements/element_services.h"
#include "foundation/code_page.h"

#include <string>

namespace {

// Writes the input of a lap joint to the list as the reader needs it before the checks: fastener,
// plates, then the verifications with their forces and distances. Print_Bolted_Connection_Input
// leads through these sections and returns early for pins, injection bolts and rivets once the
// parts that apply to them are done. The left indent is state shared by the whole list; an
// Indented object remembers it and puts it back on every way out, so the early returns need no
// clean-up. The record is only read; forces are converted from N to kN while printing.
struct Indented {
  double base;
  Indented() : base(Get_List_Left_Indent()) {}
  ~Indented() { Set_List_Left_Indent(base); }
};

// Changes the indent relative to the current one. Inside a block each growth of 0.3 needs its
// −0.3, or the lines that follow stay shifted; the main sections go back to the remembered base
// instead.
void Grow(double delta) { Set_List_Left_Indent(Get_List_Left_Indent() + delta); }

void Plates(const Bolted_Connection_Rec* rec, FILE* list, int detail) {
  const bool pin = rec->fastener.kind == Fastener_Pin;
  // The two masks differ only in the lowest bit, which is left out when the material gets its own
  // line below. The same mask is also passed to that material print.
  const int mask = rec->print_material ? 0x44 : 0x45;
  const char* names[2] = {pin ? "Augenstab 1" : "Blech 1", pin ? "Augenstab 2" : "Blech 2"};
  const int unchecked[2] = {Lap_Plate_1_Unchecked, Lap_Plate_2_Unchecked};
  const Plate_Rec* plates[2] = {&rec->plate_1, &rec->plate_2};
  for (int i = 0; i < 2; ++i) {
    Print_List_Text(list, "%s%s", Line_Prefix, names[i]);
    if (rec->options & unchecked[i]) Print_List_Text(list, " (ohne Nachweis)");
    Print_List_Text(list, " mit ");
    Print_Plate_Rec(plates[i], list, mask, detail, i == 0 ? "1" : "2");
  }
  // A filler plate is mentioned only for joints that are not pin joints; for a pin the gap Δt
  // between the bars is printed instead.
  if (!pin && rec->filler_plate) {
    Print_List_Text(list, "%sFutterblech mit ", Line_Prefix);
    Print_List_Text(list, "Dicke t╬\\p╬r = %.1lf mm\n"_cp, rec->t_p);
  }
  if (rec->print_material)
    Print_Material_Rec_All_Thicknesses(&rec->plate_1.material, list, mask, detail,
                                       pin ? "p" : rec->fastener.kind == Fastener_Rivet ? "r" : "");
  if (pin) {
    Print_List_Text(list, "%sBiegung:  Lochspiel zwischen den Augenstäben út = %.1lf mm\n"_cp, Line_Prefix, rec->delta_t);
    if (rec->eye_bar_geometry) {
      Print_List_Text(list, "%sGeometrie:  Abstand der Bolzenachse zum Zugrand e╬\\1╬r = %.1lf mm\n"_cp, Line_Prefix, rec->e1);
      Print_List_Text(list, "%sGeometrie:  Abstand der Bolzenachse zum seitl. Rand e╬\\2╬r = %.1lf mm\n"_cp, Line_Prefix,
                      rec->e2);
    }
  }
}

void Shear_Block(const Bolted_Connection_Rec* rec, FILE* list, const char* kind) {
  const int category = rec->shear_category;
  // The caller lets only categories A to C through, and the comparisons of the category below rely
  // on that range.
  Print_List_Text(list, "%sScherverbindung Kategorie %c", Line_Prefix, Get_Lap_Category_Letter(category));
  std::string names;
  // Puts the comma before each name but the first, so no separator is left over. Shear and bearing
  // together give "Abscheren, Lochleibungsversagen"; with no check selected the brackets are left
  // out entirely.
  auto add = [&names](const char* name) {
    if (!names.empty()) names += ", ";
    names += name;
  };
  if (rec->check_shear) add("Abscheren");
  if (rec->check_bearing) add("Lochleibungsversagen");
  // Slip plays no part in category A and the net section matters only in category C, so a flag set
  // for another category is not printed.
  if (rec->check_slip && category >= Shear_Category_B) add("Gleiten");
  if (rec->check_net_section && category == Shear_Category_C) add("Querschnittsversagen");
  if (!names.empty()) Print_List_Text(list, " (%s)", names.c_str());
  Print_List_Text(list, ":\n");
  Grow(0.3);
  if (rec->forces_given) {
    Print_List_Text(list, "%sBemessungswert der einwirkenden Scherkraft je %s F╬\\v,Ed╬r = %.1lf kN\n"_cp, Line_Prefix, kind,
                    rec->F_v_Ed * 0.001);
    // Category B must resist slip under serviceability loads, hence the second force. Category C
    // is also checked in the net section, which carries the sum of the bolt forces.
    if (category == Shear_Category_B)
      Print_List_Text(list, "%sBemessungswert der einwirkenden Scherkraft (GZG) je %s F╬\\v,Ed,ser╬r = %.1lf kN\n"_cp,
                      Line_Prefix, kind, rec->F_v_Ed_ser * 0.001);
    if (category == Shear_Category_C)
      Print_List_Text(list, "%sSumme der einwirkenden Scherkräfte je %s ▓F╬\\v,Ed╬r = %.1lf kN\n"_cp, Line_Prefix, kind,
                      rec->sum_F_v_Ed * 0.001);
  }
  // The position of the thread decides which cross-section resists shear. It is stated for
  // ordinary bolts only; other fasteners get no such line.
  if (rec->fastener.kind == Fastener_Bolt)
    Print_List_Text(list, (rec->options & Lap_Thread_In_Shear_Plane) ? "%sAbscheren:  Gewinde der Schraube liegt in der Scherfuge\n"
                                                                     : "%sAbscheren:  Schaft der Schraube liegt in der Scherfuge\n",
                    Line_Prefix);
  // Lengths and distances of up to 0.001 mm count as not given here and in the lines below, so 0
  // in the record suppresses the entry.
  if (rec->L_j > 0.001)
    Print_List_Text(list, "%sAbscheren:  Langer Anschluss mit L╬\\j╬r = %.1lf mm\n"_cp, Line_Prefix, rec->L_j);
  if (rec->e1 > 0.001 || rec->e1_2 > 0.001 || rec->p1 > 0.001) {
    Print_List_Text(list, "%sLochleibung in Kraftrichtung", Line_Prefix);
    Print_List_Text(list, ":\n");
    Grow(0.3);
    Print_List_Text(list, "%s", Line_Prefix);
    // One line is put together from up to three values, and this flag tells whether the hole
    // spacing needs a separator in front. With e1 = 40, e1_2 = 0 and p1 = 70 mm the line shows
    // 40.0 mm, a comma and 70.0 mm.
    const bool ends = rec->e1 > 0.001 || rec->e1_2 > 0.001;
    if (ends) {
      Print_List_Text(list, "Randabstand ");
      if (rec->e1 > 0.001) Print_List_Text(list, "e╬\\1,1╬r = %.1lf mm"_cp, rec->e1);
      if (rec->e1 > 0.001 && rec->e1_2 > 0.001) Print_List_Text(list, ", ");
      if (rec->e1_2 > 0.001) Print_List_Text(list, "e╬\\1,2╬r = %.1lf mm"_cp, rec->e1_2);
    }
    if (rec->p1 > 0.001) {
      if (ends) Print_List_Text(list, ",  ");
      Print_List_Text(list, "Lochabstand p╬\\1╬r = %.1lf mm"_cp, rec->p1);
    }
    Print_List_Text(list, "\n");
    Grow(-0.3);
  }
  if (rec->e2 > 0.001 || rec->p2 > 0.001) {
    Print_List_Text(list, "%sLochleibung quer zur Kraftrichtung", Line_Prefix);
    Print_List_Text(list, ":\n");
    Grow(0.3);
    Print_List_Text(list, "%s", Line_Prefix);
    if (rec->e2 > 0.001) Print_List_Text(list, "Randabstand e╬\\2╬r = %.1lf mm"_cp, rec->e2);
    if (rec->e2 > 0.001 && rec->p2 > 0.001) Print_List_Text(list, ",  ");
    if (rec->p2 > 0.001) Print_List_Text(list, "Lochabstand p╬\\2╬r = %.1lf mm"_cp, rec->p2);
    Print_List_Text(list, "\n");
    Grow(-0.3);
  }
  // A spacing p2 of practically 0 stands for a single row of bolts. In single shear EN 1993-1-8
  // limits the bearing resistance of such a joint separately, so the reader is told.
  if (rec->shear_planes == 1 && rec->p2 < 0.001)
    Print_List_Text(list, "%sLochleibung:  einschnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung\n",
                    Line_Prefix);
  if (category == Shear_Category_B || category == Shear_Category_C) {
    // A class outside 0 to 3 falls back to 0, which keeps the table index in range and prints as
    // class A; class 2 prints as C.
    const int slip = rec->slip_class >= 0 && rec->slip_class <= 3 ? rec->slip_class : 0;
    const char letter[2] = {static_cast<char>('A' + slip), 0};
    Print_List_Text(list, "%sGleiten:  Gleitflächenklasse %s (Reibungszahl ã = %.2lf)\n"_cp, Line_Prefix, letter,
                    Slip_Factor_Table[slip]);
    // The area is held in mm² and shown in cm², so 1250 mm² appears as 12.500 cm². An area of 0.1
    // mm² or less counts as not given.
    if (category == Shear_Category_C && rec->A_net > 0.1)
      Print_List_Text(list, "%sGleiten:  Nettofläche längs der kritischen Risslinie durch die Löcher A╬\\net╬r = %.3lf cm²\n"_cp,
                      Line_Prefix, rec->A_net * 0.01);
  }
  if (rec->distances_unchecked) Print_List_Text(list, "Rand-/Lochabstände werden ╬_nicht╬r überprüft !\n"_cp);
  Grow(-0.3);
}

}  // namespace

void Print_Bolted_Connection_Input(const Bolted_Connection_Rec* rec, FILE* list, int detail) {
  // Without a record or a list there is nothing to print, and the indent is not touched either.
  if (!rec || !list) return;
  const Indented keep;
  const Fastener_Rec& f = rec->fastener;
  const bool pin = f.kind == Fastener_Pin;
  const char* kind = Get_Fastener_Kind_Name(f.kind);

  Print_List_Text(list, "%s╬HVerbindungsmittel\n"_cp, Line_Prefix);
  Grow(0.3);
  Print_Fastener_Rec(&f, -1, 0, list, detail);
  Set_List_Left_Indent(keep.base);

  Print_List_Text(list, "%s╬HAnschlussbleche\n"_cp, Line_Prefix);
  Grow(0.3);
  Plates(rec, list, detail);
  Set_List_Left_Indent(keep.base);

  if (pin) {
    // The verification section of a pin consists of its forces and the geometry option, so without
    // forces even the heading is dropped.
    if (!rec->forces_given) return;
    Print_List_Text(list, "%s╬HNachweise\n"_cp, Line_Prefix);
    Grow(0.3);
    Print_List_Text(list, "%sBemessungswert der einwirkenden Zugkraft im Blech je %s F╬\\Ed╬r = %.1lf kN\n"_cp, Line_Prefix,
                    kind, rec->F_v_Ed * 0.001);
    // The serviceability force is used only by the extra checks of a replaceable pin.
    if (f.replaceable)
      Print_List_Text(list, "%sBemessungswert der einwirkenden Zugkraft im Blech (GZG) je %s F╬\\Ed,ser╬r = %.1lf kN\n"_cp,
                      Line_Prefix, kind, rec->F_v_Ed_ser * 0.001);
    if (rec->eye_bar_geometry == 1 || rec->eye_bar_geometry == 2)
      Print_List_Text(list, "%sGeometrische Anforderungen an Augenstäbe mit %s\n"_cp, Line_Prefix,
                      rec->eye_bar_geometry == 1 ? "Möglichkeit A: Dicke und Lochdurchmesser sind vorgegeben"_cp
                                                 : "Möglichkeit B: Geometrie ist vorgegeben"_cp);
    // Pins have neither shear or tension categories nor block tearing or angle input, so their
    // printout ends here.
    return;
  }

  Print_List_Text(list, "%s╬HNachweise\n"_cp, Line_Prefix);
  Grow(0.3);
  // Every number of shear planes other than 2 is described as single shear.
  Print_List_Text(list, rec->shear_planes == 2 ? "%szweischnittiger Anschluss\n" : "%seinschnittiger Anschluss\n",
                  Line_Prefix);
  if (rec->shear_category >= Shear_Category_A && rec->shear_category <= Shear_Category_C) Shear_Block(rec, list, kind);
  // For injection bolts the tension, block tearing and angle sections are left out, even if the
  // record holds values for them.
  if (f.kind == Fastener_Injection_Bolt) return;
  if (rec->tension_category == Tension_Category_D || rec->tension_category == Tension_Category_E) {
    Print_List_Text(list, "%sZugverbindung Kategorie %c", Line_Prefix, Get_Lap_Category_Letter(rec->tension_category));
    // The line of the category is still open at this point. Both branches have to end it, with a
    // colon when forces follow and with a bare line break otherwise.
    if (rec->forces_given) {
      if (rec->check_punching) Print_List_Text(list, " (Zug, Durchstanzen)");
      Print_List_Text(list, ":\n");
      Grow(0.3);
      Print_List_Text(list, "%sBemessungswert der einwirkenden Zugkraft je %s F╬\\t,Ed╬r = %.1lf kN\n"_cp, Line_Prefix, kind,
                      rec->F_t_Ed * 0.001);
      // In category B slip is checked at serviceability level, where tension reduces the clamping
      // force, so the matching tension is shown as well.
      if (rec->shear_category == Shear_Category_B)
        Print_List_Text(list, "%sBemessungswert der einwirkenden Zugkraft (GZG) je %s F╬\\t,Ed,ser╬r = %.1lf kN\n"_cp,
                        Line_Prefix, kind, rec->F_t_Ed_ser * 0.001);
      Grow(-0.3);
    } else {
      Print_List_Text(list, "\n");
    }
  }
  // Rivets stop after the tension category; the two blocks below are printed for the remaining
  // fasteners.
  if (f.kind == Fastener_Rivet) return;
  if (rec->block_tearing) {
    Print_List_Text(list, "%sBlockversagen von Schraubengruppen:\n", Line_Prefix);
    Grow(0.3);
    if (rec->forces_given)
      Print_List_Text(list, "%sBemessungswert der einwirkenden Schubkraft je %s V╬\\eff,Ed╬r = %.1lf kN\n"_cp, Line_Prefix,
                      kind, rec->V_eff_Ed * 0.001);
    Print_List_Text(list, "%szugbeanspruchte Nettofläche des Blechs A╬\\nt╬r = %.1lf mm²\n"_cp, Line_Prefix, rec->A_nt);
    Print_List_Text(list, "%sschubbeanspruchte Nettofläche des Blechs A╬\\nv╬r = %.1lf mm²\n"_cp, Line_Prefix, rec->A_nv);
    // The loading decides between the two formulas for block tearing: under eccentric load only
    // half of the tension area's share counts.
    Print_List_Text(list, (rec->options & Lap_Centric_Block) ? "%ssymmetrisch angeordnete Schraubengruppe unter zentrischer Belastung\n"
                                                             : "%sSchraubengruppe unter exzentrischer Belastung\n",
                    Line_Prefix);
    Grow(-0.3);
  }
  if (rec->angle) {
    Print_List_Text(list, "%sEinseitig angeschlossene Winkel unter Zugbelastung:\n", Line_Prefix);
    Grow(0.3);
    if (rec->forces_given)
      Print_List_Text(list, "%sBemessungswert der einwirkenden Normalkraft je %s N╬\\Ed╬r = %.1lf kN\n"_cp, Line_Prefix, kind,
                      rec->N_Ed * 0.001);
    // The bolts per row are listed because the resistance of an angle connected by one leg follows
    // different formulas for one, two, and three or more bolts.
    Print_List_Text(list, "%sAnzahl Schrauben je Schraubenreihe n = %d\n", Line_Prefix, rec->bolts_per_row);
    Print_List_Text(list, "%sNettofläche des Winkels A╬\\net,L╬r = %.1lf mm²\n"_cp, Line_Prefix, rec->A_net_L);
    Grow(-0.3);
  }
}
