#include "verification/verification_notes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "elements/plate_record.h"
#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_geometry.h"
#include "joint/reported_bolt_distances.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "platform/kwq_identity.h"
#include "profiles/buckling_hints.h"
#include "verification/result_tables.h"

namespace {

constexpr double Radians = 0.017453292519943295;

enum class Style { Plain, Violet, Warning };

struct Note_Line {
  Style style;
  std::string text;  // without the line prefix; plain and violet lines carry their line feed
  bool unverified;   // says what the verification leaves out: repeated under the verdict
};

struct Notes {
  std::vector<Note_Line> lines;
  bool serious = false;
  void Add(Style style, const char* text) { lines.push_back({style, text, false}); }
  // A line that names a check switched off, a part not verified or a part that does not count.
  void Unverified(Style style, const char* text) { lines.push_back({style, text, true}); }
};

bool Has_Side(const Joint_Geometry_Rec& g, int s) {
  return g.side == Joint_Side_Both || (s == 0 ? g.side == Joint_Side_Right : g.side == Joint_Side_Left);
}

bool Bolted(const Joint_Side_Rec& s) { return s.connection_kind != Connection_Welded; }

// "Either of the haunch values set": a haunch slope other than the beam's, or a length.
bool Haunched(const Joint_Side_Rec& s) { return s.beam.beam_haunched || s.beam.L_v > 0.1; }

// An end plate's row in the extension without a row between the flanges at about the same
// distance from the flange (the T-stub rule of the data check).
bool Extension_Row_Without_Partner(const Joint_Side_Rec& s) {
  if (s.connection_kind != Connection_End_Plate || s.h_po <= s.e_o + 0.01) return false;
  const double m = s.h_po - s.e_o;
  const double d = s.n_bolt_rows >= 2 ? s.e_o + s.pitch[0] - (s.h_po + s.beam.profile.t_fo) : s.end_plate.l;
  return std::fabs(d - m) > m;
}

int Four_Bolt_Rows(const Joint_Side_Rec& s) {
  int n = 0;
  for (int i = 0; i < std::min<int>(s.n_bolt_rows, Max_Bolt_Rows); ++i)
    if (s.row_bolts[i] >= 4) ++n;
  return n;
}

bool Thin(double t) { return Check_Value_In_Open_Range_0_2_5(t) != 0; }

// Whether any connected side meets the condition.
template <class Condition>
bool Any_Side(const Joint_Geometry_Rec& g, Condition condition) {
  for (int s = 0; s < 2; ++s)
    if (Has_Side(g, s) && condition(g.sides[s])) return true;
  return false;
}

// The notes that say the verification may not cover the joint; each sets the notes' serious mark.
void Add_Serious_Notes(const Joint_Rec& j, int application, Notes& n) {
  const Joint_Geometry_Rec& g = j.geometry;
  const bool beam_to_column = g.kind == Joint_Kind_Beam_To_Column;
  const bool corner = g.kind == Joint_Kind_Frame_Corner;
  auto any_side = [&](auto condition) { return Any_Side(g, condition); };
  auto serious = [&](bool applies) {
    if (applies) n.serious = true;
    return applies;
  };
  if (serious(beam_to_column && any_side([](const Joint_Side_Rec& s) { return Bolted(s) && s.e_1_prime > 0.1; }))) {
    n.Add(Style::Plain, "Es wird der Anschluss eines Trägers an eine durchlaufende Stütze nachgewiesen.\n"_cp);
    n.Add(Style::Warning, "  Zur vollständigen Bemessung eines Stützenendes sind ggf. weitere Nachweise erforderlich"_cp);
  }
  if (serious(any_side([](const Joint_Side_Rec& s) {
        return s.connection_kind == Connection_End_Plate && s.bolts_per_row == 4 && Four_Bolt_Rows(s) >= 4;
      }))) {
    n.Unverified(Style::Violet, "Schraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht untersucht,"_cp);
    n.Unverified(Style::Warning, "  die Tragfähigkeit der Verbindung ist ggf. nicht gewährleistet"_cp);
  }
  if (!j.use_partial_forces_method && g.limit_bolt_resistance && any_side([&](const Joint_Side_Rec& s) {
        return s.connection_kind == Connection_End_Plate ||
               (s.connection_kind == Connection_Welded && g.sub_kind == 1 && s.beam.end_plate_splice);
      })) {
    n.Add(Style::Plain,
          "Für die Berechnung der Anschlusstragfähigkeit mit der Komponentenmethode wird bei geschraubten\n"_cp);
    n.Add(Style::Plain, "  Stirnblechverbindungen die Schraubentragfähigkeit begrenzt (nicht EC 3-konform!).\n"_cp);
  }
  if (serious(any_side([](const Joint_Side_Rec& s) {
        const Steel_Profile_Rec& p = s.beam.profile;
        return s.n_separation_layers > 0 && s.separation_layer.b - 2.0 * s.e_e > std::min(p.b_fo, p.b_fu);
      }))) {
    n.Add(Style::Violet,
          "Nachweis der Trennschicht: Kein ausgeprägtes bzw. passendes Doppel-T-Profil vorhanden,"_cp);
    n.Add(Style::Warning, "  das Berechnungsverfahren ist ggf. nicht zulässig"_cp);
  }
  if (serious(j.weld_verification && j.neglect_deflection_forces &&
              (any_side(Haunched) || (corner && g.sub_kind == 3)))) {
    n.Add(Style::Violet, "Flanschneigung bzgl. Anschlussebene: Umlenkkräfte werden nicht berücksichtigt,"_cp);
    n.Add(Style::Warning, "  die Tragfähigkeit der Verbindung ist ggf. nicht gewährleistet"_cp);
  }
  if (serious(Is_Flange_Outstand_Too_Small(&g.column) ||
              any_side([](const Joint_Side_Rec& s) { return Is_Flange_Outstand_Too_Small(&s.beam.profile) != 0; })))
    n.Add(Style::Warning,
          "Es können nur Verbindungen von Doppel-T-Profilen mit 2 ausgeprägten Flanschen berechnet werden"_cp);
  const bool only_layer = application == 161 && !j.use_component_method && !j.use_partial_forces_method;
  if (serious(only_layer))
    n.Unverified(Style::Warning,
          "Es wird nur Grundkomponente 15 nachgewiesen, die Tragfähigkeit der Verbindung ist ggf. nicht gewährleistet"_cp);
  if (serious(!only_layer && j.component_scope == 1))
    n.Unverified(Style::Warning,
          "Es sind einzelne Grundkomponenten ausgewählt, die ggf. die Tragfähigkeit der Verbindung nicht gewährleisten"_cp);
  if (serious(Splice_In_Beam_Unchecked(j)))
    n.Unverified(Style::Warning,
                 "Der geschraubte Stirnblechstoß im Träger wird ohne Zusatznachweise nicht nachgewiesen"_cp);
}

Notes Decide_Notes(const Joint_Rec& j, int application) {
  const Joint_Geometry_Rec& g = j.geometry;
  const bool splice = g.kind == Joint_Kind_Beam_Splice;
  const bool beam_to_column = g.kind == Joint_Kind_Beam_To_Column;
  const bool corner = g.kind == Joint_Kind_Frame_Corner;
  const bool t_joint = g.kind == Joint_Kind_T_Joint;
  auto any_side = [&](auto condition) { return Any_Side(g, condition); };
  Notes n;
  Add_Serious_Notes(j, application, n);
  if (corner && g.side == Joint_Side_Left) {
    n.Add(Style::Plain, "Ein linksseitiger Anschluss wird in einen rechtsseitigen transformiert. Alle Bezeichnungen und\n");
    n.Add(Style::Plain, "  Meldungen beziehen sich auf dieses Berechnungsmodell.\n");
  }
  if ((corner || t_joint) && g.sub_kind == 2) {
    n.Add(Style::Plain,
          "Die Berechnung einer Verbindung mit liegendem Anschluss (Variante 2) erfolgt für das gedrehte Modell,\n"_cp);
    n.Add(Style::Plain, "  d.h. nachfolgend sind Träger und Stütze sowie die Schnittgrößen vertauscht.\n"_cp);
    n.Add(Style::Plain, "  Alle Bezeichnungen und Meldungen beziehen sich auf dieses Berechnungsmodell.\n");
    if (t_joint && j.stiffener_check) {
      for (int s = 0; s < 2; ++s) {
        const Beam_Member_Rec& b = g.sides[s].beam;
        if (!Has_Side(g, s) || std::fabs(b.theta_b) <= 0.1 || !b.beam_stiffeners) continue;
        char text[200];
        std::snprintf(text, sizeof text,
                      "  angebracht, ist die Ausnutzung der Steifen mit dem Faktor 1/cos(║╬\\b╬r) = %.2lf zu vergrößern.\n"_cp,
                      1.0 / std::cos(b.theta_b * Radians));
        n.Add(Style::Plain,
              "Die Stegsteifen sind senkrecht zur Trägerachse angeordnet. Werden sie jedoch parallel zur Stützenachse\n"_cp);
        n.Add(Style::Plain, text);
        break;
      }
    }
  }
  const bool preloadable = any_side([](const Joint_Side_Rec& s) { return Bolted(s) && s.bolts.hv_set; });
  if (preloadable) {
    n.Add(Style::Plain, "Der Nachweis der Verbindung nach EC 3-1-8 erfolgt ohne Berücksichtigung der Vorspannkräfte.\n"_cp);
    if (any_side([](const Joint_Side_Rec& s) {
          return Bolted(s) && s.bolts.hv_set && (s.bolts.preloaded || s.bolts.slip_resistant);
        }))
      n.Add(Style::Plain,
            "  Bei Nachweisen der Schraubenkategorie E (für Zug), C (für Abscheren) sind HV-Schrauben planmäßig "
            "vorzuspannen.\n"_cp);
    else
      n.Add(Style::Plain, "  Verbindungen können jedoch mit vorgespannten HV-Schrauben ausgeführt werden.\n"_cp);
  }
  if (!g.check_bolt_spacings && any_side(Bolted)) n.Unverified(Style::Plain, "Schraubenabstände werden ╬_nicht╬r überprüft.\n"_cp);
  // The turned model of a lying joint (frame variants) may leave the lying beam's haunch out:
  // nothing of it is described or verified then, and the list says so.
  bool dropped_haunch = false;
  for (int s = 0; s < 2; ++s)
    if (Variant_UA_UB_Flag && Has_Side(g, s) && Lying_Joint_Drops_Haunch(&g, s)) dropped_haunch = true;
  auto kept_haunch = [&](const Joint_Side_Rec& s) { return Haunched(s) && !dropped_haunch; };
  const bool rolled_haunch = any_side([&](const Joint_Side_Rec& s) { return kept_haunch(s) && s.beam.profile.rolled; });
  if (rolled_haunch) {
    n.Add(Style::Plain,
          "Bei gevouteten Trägern wird der untere Flansch des Trägerprofils nicht berücksichtigt. Es wird ein fiktives\n"_cp);
    n.Add(Style::Plain, "  Profil aus dem oberen Trägerflansch, dem Trägersteg und dem Voutenflansch gebildet.\n"_cp);
    n.Add(Style::Plain, "  Lediglich bei der Berechnung des Stirnblechs geht der untere Trägerflansch als Zwischensteife ein.\n"_cp);
  }
  if (splice && any_side([](const Joint_Side_Rec& s) { return s.connection_kind == Connection_Welded; }))
    n.Add(Style::Plain,
          "Die Biegetragfähigkeit der Verbindung entspricht der Tragfähigkeit der Schweißnähte in der Verbindung.\n"_cp);
  if (j.use_component_method && g.rows_individually && g.elastic_bolt_forces && any_side(Bolted))
    n.Add(Style::Plain, "Die relevanten Schraubenreihen werden je Lastkombination aus der elastischen Zugzone ermittelt.\n");
  if (!j.cut_section_resistance || (!j.include_column && !splice))
    n.Unverified(Style::Plain, "Die Querschnittsprofile werden nicht nachgewiesen.\n");
  const bool splice_plates =
      any_side([](const Joint_Side_Rec& s) { return s.connection_kind == Connection_Splice_Plates; });
  if (splice_plates) n.Unverified(Style::Plain, "Beulen wird nicht untersucht.\n");
  if (!j.check_haunch_beam_connection && any_side(kept_haunch))
    n.Unverified(Style::Plain, "Der Anschluss der Voute an den Träger wird nicht nachgewiesen.\n"_cp);
  if (dropped_haunch)
    n.Unverified(Style::Plain, "Die Voute des liegenden Anschlusses wird im gedrehten Modell nicht berücksichtigt.\n"_cp);
  if (beam_to_column && !j.web_panel_check) n.Unverified(Style::Plain, "Das Stützenstegfeld wird nicht nachgewiesen.\n"_cp);
  if ((!splice && !g.column.rolled) || any_side([](const Joint_Side_Rec& s) { return !s.beam.profile.rolled; }))
    n.Unverified(Style::Plain, "Die Schweißnähte des geschweißten Profils werden nicht nachgewiesen.\n"_cp);
  if (rolled_haunch) n.Unverified(Style::Plain, "Die Schweißnähte des Voutenprofils werden nicht nachgewiesen.\n"_cp);
  if (!splice && g.n_web_plates > 0 && g.a_web_plate < 0.001)
    n.Unverified(Style::Plain, "Die Schweißnähte der Stegbleche werden nicht nachgewiesen.\n"_cp);
  if (!g.t_stub_welds && any_side([](const Joint_Side_Rec& s) { return s.connection_kind == Connection_End_Plate; }))
    n.Add(Style::Plain, "Die Schweißnähte werden bei Ermittlung der T-Stummel-Tragfähigkeit nicht berücksichtigt.\n"_cp);
  if (!g.cleat_leg_bending &&
      any_side([](const Joint_Side_Rec& s) { return s.connection_kind == Connection_Flange_Cleats; }))
    n.Unverified(Style::Plain, "Der an der Stütze anliegende Winkelschenkel wird nicht auf Biegung nachgewiesen.\n"_cp);
  // The welds that join the beam to what it is connected to run only with the weld check; the
  // stiffener welds belong to the stiffener check and say so themselves.
  if (!j.weld_verification && any_side([](const Joint_Side_Rec& s) {
        return s.connection_kind == Connection_Welded || s.connection_kind == Connection_End_Plate;
      }))
    n.Unverified(Style::Plain, "Die Schweißnähte am Trägerprofil werden nicht nachgewiesen.\n"_cp);
  // A tension plate on the head of a frame corner turns the end-plate side into a welded
  // connection for the combinations it carries, and that connection's welds are not checked.
  else if (corner && g.sub_kind == 1 && g.tension_plate && g.t_k > 0.01 &&
           g.sides[0].connection_kind == Connection_End_Plate)
    n.Unverified(Style::Plain, "Bei wirksamer Zuglasche werden die Schweißnähte am Trägerprofil nicht nachgewiesen.\n"_cp);
  if (!g.check_welds && any_side([](const Joint_Side_Rec& s) { return s.connection_kind == Connection_Welded; }))
    n.Unverified(Style::Plain, "Die Schweißnähte werden nicht überprüft.\n"_cp);
  if (!j.stiffener_check &&
      ((!splice && g.column_stiffeners > 0) ||
       (j.check_haunch_beam_connection &&
        any_side([](const Joint_Side_Rec& s) { return Haunched(s) && s.beam.beam_stiffeners; }))))
    n.Unverified(Style::Plain, "Stegsteifen werden nicht nachgewiesen.\n");
  else if (j.stiffener_check &&
           ((!splice && (Column_Stiffeners_Count(&g) || Diagonal_Stiffeners_Count(&g))) ||
            (j.check_haunch_beam_connection &&
             any_side([](const Joint_Side_Rec& s) { return Haunched(s) && s.beam.beam_stiffeners; })))) {
    // The stiffener checks verify sections and welds; a stiffener in compression is not
    // taken as a column, nor checked for torsional buckling.
    n.Unverified(Style::Plain, "Druckbeanspruchte Stegsteifen werden nicht als Druckstab (EC 3-1-5, 9.4) und nicht\n");
    n.Unverified(Style::Plain, "  auf Drillknicken (EC 3-1-5, 9.2.1(8)) nachgewiesen.\n");
  }
  if (corner && g.sub_kind != 3 && !j.plate_buckling)
    n.Unverified(Style::Plain, "Platten- und Schubbeulen wird nicht untersucht.\n");
  const bool panel_not_covered = (j.component_scope == 0 && !j.web_panel_check) || j.component_scope == 2 ||
                                 (j.component_scope == 1 && !(j.component_flags & 1));
  if ((corner || t_joint) && g.sub_kind != 3 && !j.elastic_shear_panel_check && panel_not_covered)
    n.Unverified(Style::Plain, "Das Schubfeld wird nicht untersucht.\n");
  if ((g.column_stiffeners > 0 && Thin(g.column_stiffener.t)) || any_side([](const Joint_Side_Rec& s) {
        return (s.beam.beam_stiffeners && Thin(s.beam.beam_stiffener.t)) || (s.triangular_rib && Thin(s.rib_plate.t));
      }))
    n.Unverified(Style::Plain, "Stegsteifen mit Blechdicken < 2.5 mm werden ignoriert.\n");
  if (!splice && g.column_stiffeners > 0 && !Thin(g.column_stiffener.t) && !Column_Stiffeners_Count(&g))
    n.Unverified(Style::Plain, "Stegsteifen ohne Schweißnähte an den Flanschen werden ignoriert.\n"_cp);
  if (((beam_to_column && g.side == Joint_Side_Both) || (t_joint && g.sub_kind == 1)) && g.column_stiffeners > 0 &&
      g.stiffeners_at_all_flanges)
    n.Unverified(Style::Plain, "Die zusätzlichen Stegsteifen in Höhe der inneren Trägerflansche werden nicht nachgewiesen.\n"_cp);
  if (!g.dimension_check &&
      (g.n_web_plates > 0 || any_side([](const Joint_Side_Rec& s) { return s.beam.n_beam_web_plates > 0; })))
    n.Unverified(Style::Plain, "Die Stegblechabmessungen werden nicht überprüft.\n"_cp);
  if (!g.t_stub_alternative && any_side(Bolted))
    n.Add(Style::Plain, "Die Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem Standard-Verfahren.\n"_cp);
  if (!g.corresponding_row_check && any_side(Extension_Row_Without_Partner))
    n.Unverified(Style::Plain,
          "Zur Schraubenreihe im Überstand ist eine korrespondierende Reihe zwischen den Trägerflanschen erforderlich.\n"_cp);
  if (t_joint && any_side([](const Joint_Side_Rec& s) {
        return s.beam.profile.profile_class != Profile_Class_Flat_Bar && s.filler_plate.t > 0.1;
      }))
    n.Unverified(Style::Plain, "Die Gurtlaschen werden nicht auf Biegung nachgewiesen.\n");
  if ((corner || t_joint) && (g.sub_kind == 1 || g.sub_kind == 2) && g.t_k > 0.1 && !g.head_plate_present &&
      any_side([](const Joint_Side_Rec& s) { return s.connection_kind == Connection_End_Plate; }))
    n.Unverified(Style::Plain, "Die Kopfplatte ist statisch nicht wirksam.\n");
  if (splice_plates) n.Unverified(Style::Plain, "Blockversagen von Schraubengruppen wird nicht untersucht.\n");
  if (g.tension_plate) n.Unverified(Style::Plain, "Blockversagen der Zuglasche wird nicht untersucht.\n");
  if (j.include_shear && j.use_component_method && g.simplified_shear &&
      any_side([](const Joint_Side_Rec& s) { return s.connection_kind == Connection_End_Plate; }))
    n.Add(Style::Plain, "Die vereinfachte Berechnung der Querkrafttragfähigkeit berücksichtigt alle Schraubenreihen.\n"_cp);
  if (g.tension_plate)
    n.Add(Style::Plain,
          "Die Zuglasche ist nur bei negativem Moment (Zugseite oben) wirksam. Sie übernimmt den Zuganteil aus Moment und "
          "Normalkraft.\n"_cp);
  return n;
}

void Print_Note_Line(FILE* list, const Note_Line& line) {
  switch (line.style) {
    case Style::Warning:
      Print_Warning_Line(list, line.text.c_str());
      break;
    case Style::Violet:
      Print_List_Text(list, "%s%s%s%s\n", Line_Prefix, Get_Violet_Colour_Tag(), line.text.c_str(), Get_Colour_Reset_Tag());
      break;
    case Style::Plain:
      Print_List_Text(list, "%s%s", Line_Prefix, line.text.c_str());
      break;
  }
}

bool Notes_Shown(const Joint_Rec* joint, FILE* list, int application) {
  return joint != nullptr && list != nullptr && application != 155 && application != 167 && application != 168;
}

}  // namespace

void Print_Verification_Notes(const Joint_Rec* joint, FILE* list, int short_form) {
  const int application = CurOb_Application_Number() & 0xFFFF;
  if (!Notes_Shown(joint, list, application)) return;
  const Notes notes = Decide_Notes(*joint, application);
  if (short_form != 0) {
    if (notes.serious)
      Print_Warning_Line(list, "Die Gesamttragfähigkeit der Verbindung ist ggf. nicht gewährleistet (s. Hinweise)"_cp);
    return;
  }
  if (notes.lines.empty()) return;
  Print_List_Text(list, "%s╬_Hinweis%s\n"_cp, Line_Prefix, notes.lines.size() > 1 ? "e" : "");
  for (const Note_Line& line : notes.lines) Print_Note_Line(list, line);
}

int Print_Unverified_Items(const Joint_Rec* joint, FILE* list, const char* not_computed) {
  const int application = CurOb_Application_Number() & 0xFFFF;
  if (!Notes_Shown(joint, list, application)) return 0;
  const Notes notes = Decide_Notes(*joint, application);
  int count = 0;
  auto heading = [&] {
    if (count++ == 0) Print_List_Text(list, "%sVom Nachweis nicht erfasst:\n", Line_Prefix);
  };
  for (const Note_Line& line : notes.lines) {
    if (!line.unverified) continue;
    heading();
    Print_Note_Line(list, line);
  }
  // A web panel that component 1 left to the shear panel check, which is off.
  if (Web_Panel_Left_Unverified(*joint)) {
    heading();
    Print_Warning_Line(list, "Das Stützenstegfeld ist gesondert zu untersuchen (Schubfeldnachweis)"_cp);
  }
  // A stiffener that carries a force with its welds or itself left unchecked.
  if (Stiffener_Left_Unverified(*joint)) {
    heading();
    Print_Warning_Line(list, "Stegsteifen mit Kraft, die nicht vollständig nachgewiesen werden (s. Nachweis der Stegsteifen)"_cp);
  }
  // What the data check only reported is not verified either.
  const int reported = Count_Reported_Bolt_Distances();
  if (reported > 0) {
    heading();
    Print_List_Text(list, "%sNur gemeldet (unter dem Mindestmaß):\n"_cp, Line_Prefix);
    for (int i = 0; i < reported; ++i) Print_List_Text(list, "%s  %s\n", Line_Prefix, Get_Reported_Bolt_Distance(i));
  }
  if (not_computed != nullptr && not_computed[0] != '\0') {
    heading();
    Print_List_Text(list, "%sNicht alle Nachweise konnten geführt werden, s.%s\n"_cp, Line_Prefix, not_computed);
  }
  return count;
}
