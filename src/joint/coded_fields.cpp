#include "joint/coded_fields.h"

#include <string>

#include "elements/fastener_record.h"
#include "elements/steel_grades.h"
#include "foundation/code_page.h"

namespace {

std::string Refused;
bool Refused_Value = false;

// One coded field: its name as the pages and the list call it, its value and its set
// (low … high, or only the two values low and high), and where the record holds it.
struct Coded {
  const char* name;
  int value;
  int low, high;
  bool pair;  // only low and high, nothing between
  const int* field = nullptr;
};

Coded Flag(const char* name, const int& value) { return {name, value, 0, 1, false, &value}; }
Coded Range(const char* name, const int& value, int low, int high) { return {name, value, low, high, false, &value}; }

bool In_Set(const Coded& c) {
  if (c.pair) return c.value == c.low || c.value == c.high;
  return c.value >= c.low && c.value <= c.high;
}

bool Refuse(const Coded& c) {
  const char* between = c.pair || c.high == c.low + 1 ? " und " : " bis ";
  const std::string allowed = std::to_string(c.low) + between + std::to_string(c.high);
  return Refuse_Coded_Value(c.name, c.value, allowed.c_str());
}

// Where the fields go: checked against their sets (the first outside is refused), or looked
// through for the one at an address (its name is kept).
struct Sink {
  const int* wanted = nullptr;
  std::string found;
  // False to stop the walk.
  bool Take(const Coded& c) {
    if (wanted == nullptr) return In_Set(c) || Refuse(c);
    if (c.field != wanted) return true;
    found = c.name;
    return false;
  }
};

template <int N>
bool All(const Coded (&fields)[N], Sink& sink) {
  for (const Coded& c : fields)
    if (!sink.Take(c)) return false;
  return true;
}

bool Options_In_Set(const Joint_Rec& j, Sink& sink) {
  const Coded fields[] = {
      Flag("Nachweise führen"_cp, j.run_checks),
      Flag("einheitliche Stahlsorte", j.uniform_steel_grade),
      Flag("einheitliche Schrauben", j.uniform_bolts),
      Flag("weitere Einstellungen", j.further_settings),
      Range("Nachweisverfahren", j.plastic_method, 0, 1),
      Range("Lastaufteilung", j.load_distribution, 0, 1),
      Flag("Querschnittstragfähigkeit im Anschnitt"_cp, j.cut_section_resistance),
      Flag("Komponentenmethode nach Eurocode 3", j.use_component_method),
      Flag("Schweißnähte (Nachweis über den Linienquerschnitt)"_cp, j.weld_verification),
      Flag("einschl. Querkraft", j.include_shear),
      Flag("Grundkomponenten mit Teilschnittgrößen"_cp, j.use_partial_forces_method),
      Flag("Rotationssteifigkeit", j.rotational_stiffness),
      Flag("Zusatznachweise", j.check_haunch_beam_connection),
      Flag("Stegsteifen (Rippen)", j.stiffener_check),
      Flag("Beulnachweis", j.plate_buckling),
      Range("Verfahren des Beulnachweises", j.buckling_method, 0, 1),
      Flag("elastischer Schubfeldnachweis", j.elastic_shear_panel_check),
      Flag("Stützenstegfeld"_cp, j.web_panel_check),
      Flag("einschl. Stütze"_cp, j.include_column),
      Range("Verfahren des Schweißnahtnachweises"_cp, j.weld_method, 0, 1),
      Flag("Umlenkkräfte vernachlässigen"_cp, j.neglect_deflection_forces),
      Range("Berechnungsumfang", j.component_scope, 0, 2),
      Flag("Gleichgewicht", j.equilibrium),
      Flag("Gleichgewichtskontrolle", j.equilibrium_check),
      Flag("Bildschirmgrafik im separaten Fenster", j.separate_graphics_window),
  };
  return All(fields, sink);
}

bool Geometry_In_Set(const Joint_Geometry_Rec& g, Sink& sink) {
  // The six choices that the pages show by two switches keep the names they were refused
  // with before.
  const Coded fields[] = {
      Range("Art des Anschlusses", g.kind, Joint_Kind_Beam_To_Column, Joint_Kind_T_Joint),
      Range("Anschlussseite", g.side, Joint_Side_Right, Joint_Side_Both),
      Range("Variante", g.sub_kind, 1, 3),
      Range("Stegbleche der Stütze"_cp, g.n_web_plates, 0, 2),
      Range("Stegsteifen der Stütze"_cp, g.column_stiffeners, 0, 2),
      Flag("Stegsteifen in Höhe aller Flansche"_cp, g.stiffeners_at_all_flanges),
      Flag("Kopfplatte statisch wirksam", g.head_plate_present),
      Flag("Zuglasche", g.tension_plate),
      Flag("Zuglasche: Gewinde in der Scherfuge", g.tension_plate_thread_in_shear_plane),
      Flag("alle Schraubenreihen einzeln betrachten", g.rows_individually),
      Flag("Zug-Schrauben aus elast. Spannungsverteilung", g.elastic_bolt_forces),
      Flag("Schraubengruppen automatisch bilden", g.auto_bolt_groups),
      Flag("Träger mittig bzgl. der Systemlinie"_cp, g.beams_centred),
      Range("Lage der Steglaschen", g.web_splice_position_mode, 0, 2),
      Flag("Druckkraftübertragung über Kontakt"_cp, g.contact_in_compression),
      Range("Schraubenabstände überprüfen"_cp, g.check_bolt_spacings, 0, 2),
      Flag("Schweißnähte überprüfen"_cp, g.check_welds),
      Range("Verfahren für 4 Schrauben je Reihe"_cp, g.four_bolt_method, 0, 2),
      Flag("Schraubentragfähigkeit beschränken"_cp, g.limit_bolt_resistance),
      Flag("Biegung des Winkelschenkels berücksichtigen"_cp, g.cleat_leg_bending),
      Flag("Kontrolle der Abmessungen", g.dimension_check),
      Flag("T-Stummel: Schweißnähte berücksichtigen"_cp, g.t_stub_welds),
      Flag("T-Stummel: alternatives Verfahren", g.t_stub_alternative),
      Flag("T-Stummel: auf korrespondierende Reihe prüfen"_cp, g.corresponding_row_check),
      Range("Schraubengruppen bezogen auf Reihe 1", g.auto_group_method, 0, 2),
      Flag("vereinfachte Berechnung der Querkrafttragfähigkeit"_cp, g.simplified_shear),
      Flag("MNV-Interaktion nach Cerfontaine", g.use_mnv_interaction),
      Flag("Blockversagen nicht untersuchen", g.no_block_tearing),
      Flag("Schubnachweis des Stützenflanschs / Stirnblechs"_cp, g.plate_shear_resistances),
  };
  return All(fields, sink);
}

bool Beam_In_Set(const Beam_Member_Rec& b, bool right, Sink& sink) {
  const Coded fields[] = {
      Range(right ? "Stegsteifen des Trägers rechts"_cp : "Stegsteifen des Trägers links"_cp, b.beam_stiffeners, 0, 2),
      Range(right ? "Stegbleche des Trägers rechts"_cp : "Stegbleche des Trägers links"_cp, b.n_beam_web_plates, 0, 2),
      Flag(right ? "Stirnblech im Träger rechts"_cp : "Stirnblech im Träger links"_cp, b.end_plate_splice),
      Flag(right ? "Voute aus Walzprofil rechts" : "Voute aus Walzprofil links", b.haunch_rolled),
      Flag(right ? "Voute beidseitig am Träger angeschlossen rechts"_cp
                 : "Voute beidseitig am Träger angeschlossen links"_cp,
           b.haunch_both_sides),
  };
  return All(fields, sink);
}

// The side's names end with its place: "Verbindungsart rechts".
struct Side_Names {
  const char* connection;
  const char* thread;
  const char* friction;
  const char* backing;
  const char* layer;
  const char* preload;
  const char* rib;
  const char* butt;
  const char* per_row;
  const char* n_zo;
  const char* n_zu;
  const char* n_qo;
  const char* n_qu;
  const char* n_t;
  const char* intermediate;
  const char* orientation;
  const char* row_flags;
  const char* row_bolts;
};

const Side_Names Right_Names = {
    "Verbindungsart rechts",
    "Gewinde in der Scherfuge rechts",
    "Reibflächenklasse rechts"_cp,
    "Futterblech (Flanschverstärkung) rechts"_cp,
    "thermische Trennschicht rechts",
    "Schraubenkräfte aus Vorspannung rechts"_cp,
    "Dreieckrippe rechts",
    "Stumpfnaht rechts",
    "Schrauben je Reihe rechts",
    "Zugreihen oben rechts",
    "Zugreihen unten rechts",
    "Schubreihen oben rechts",
    "Schubreihen unten rechts",
    "Schraubenreihen am Trägerflansch rechts"_cp,
    "Zwischensteifen rechts",
    "Lage der Stegsteifen rechts",
    "Anordnung der Schrauben der Reihe rechts",
    "Schrauben der Reihe rechts",
};
const Side_Names Left_Names = {
    "Verbindungsart links",
    "Gewinde in der Scherfuge links",
    "Reibflächenklasse links"_cp,
    "Futterblech (Flanschverstärkung) links"_cp,
    "thermische Trennschicht links",
    "Schraubenkräfte aus Vorspannung links"_cp,
    "Dreieckrippe links",
    "Stumpfnaht links",
    "Schrauben je Reihe links",
    "Zugreihen oben links",
    "Zugreihen unten links",
    "Schubreihen oben links",
    "Schubreihen unten links",
    "Schraubenreihen am Trägerflansch links"_cp,
    "Zwischensteifen links",
    "Lage der Stegsteifen links",
    "Anordnung der Schrauben der Reihe links",
    "Schrauben der Reihe links",
};

bool Side_In_Set(const Joint_Side_Rec& s, const Side_Names& n, Sink& sink) {
  const Coded fields[] = {
      Range(n.connection, s.connection_kind, Connection_Welded, Connection_Splice_Plates),
      Flag(n.thread, s.thread_in_shear_plane),
      Range(n.friction, s.friction_class, 0, 3),
      Flag(n.backing, s.backing_plate),
      Range(n.layer, s.n_separation_layers, 0, 2),
      Flag(n.preload, s.preload_bolt_forces),
      Flag(n.rib, s.triangular_rib),
      Range(n.butt, s.full_penetration, 0, 2),
      {n.per_row, s.bolts_per_row, 2, 4, true, &s.bolts_per_row},
      Range(n.n_zo, s.n_zo, 0, Max_Bolt_Rows),
      Range(n.n_zu, s.n_zu, 0, Max_Bolt_Rows),
      Range(n.n_qo, s.n_qo, 0, Max_Bolt_Rows),
      Range(n.n_qu, s.n_qu, 0, Max_Bolt_Rows),
      Range(n.n_t, s.n_t, 0, Max_Bolt_Rows),
      Flag(n.intermediate, s.n_intermediate_stiffeners),
      Range(n.orientation, s.stiffener_orientation, 0, 2),
  };
  if (!All(fields, sink)) return false;
  // The rows' arrangements; the row count itself was checked as it was read.
  const int rows = s.n_bolt_rows >= 1 && s.n_bolt_rows <= Max_Bolt_Rows ? s.n_bolt_rows : 0;
  for (int i = 0; i < rows; ++i) {
    if (!sink.Take(Range(n.row_flags, s.row_flags[i], 0, 2))) return false;
    // With four bolts per row a row holds four or two (files before the counts hold none).
    if (s.row_bolts[i] != 0 && !sink.Take({n.row_bolts, s.row_bolts[i], 2, 4, true, &s.row_bolts[i]})) return false;
  }
  return true;
}

// A bolt's table choices, named after the bolt set they belong to ("Schrauben rechts:
// Lochart"). Rivets and pins have no table size, class or hole kind; a bolt of the user's
// dimensions or strengths leaves size or class unused.
// A material's grade is one of the grade list that the pages offer (structural and stainless
// steel); "Vorgabe" and the buckling class are switches.
bool Material_In_Set(const Material_Rec& m, const std::string& owner, Sink& sink) {
  const std::string grade = owner + ": Stahlsorte", user = owner + ": Werkstoffkennwerte Vorgabe";
  const std::string buckling = owner + ": Knickspannungslinie B";
  const Coded fields[] = {
      Range(grade.c_str(), m.grade, 0, Steel_Grade_List_Count - 1),
      Flag(user.c_str(), m.user_values),
      Flag(buckling.c_str(), m.buckling_class_B),
  };
  return All(fields, sink);
}

bool Plate_In_Set(const Plate_Rec& p, const std::string& owner, Sink& sink) {
  return Material_In_Set(p.material, owner, sink);
}

bool Profile_In_Set(const Steel_Profile_Rec& p, const std::string& owner, Sink& sink) {
  const std::string source = owner + ": Herkunft", kind = owner + ": Profilart", rolled = owner + ": gewalzt";
  const std::string top = owner + ": Stumpfnaht oben", bottom = owner + ": Stumpfnaht unten";
  const std::string hot = owner + ": warmgefertigt";
  // A butt weld between web and flange is any value but 0; the selection stores 2.
  const Coded fields[] = {
      Range(source.c_str(), p.source, Profile_Source_Parametrised, Profile_Source_Imported),
      Range(kind.c_str(), p.profile_class, 0, Profile_Class_Count - 1),
      Flag(rolled.c_str(), p.rolled),
      Range(top.c_str(), p.butt_weld_o, 0, 2),
      Range(bottom.c_str(), p.butt_weld_u, 0, 2),
      Flag(hot.c_str(), p.hot_finished),
  };
  return All(fields, sink) && Material_In_Set(p.material, owner, sink);
}

bool Weld_In_Set(const Weld_Geometry_Rec& w, const std::string& owner, Sink& sink) {
  const std::string kind = owner + ": Nahtart", through = owner + ": durchgeschweißt"_cp;
  const std::string full = owner + ": volle Länge"_cp;
  const Coded fields[] = {
      Range(kind.c_str(), w.kind, Weld_Fillet, Weld_Plug),
      Flag(through.c_str(), w.full_penetration),
      Flag(full.c_str(), w.full_length),
  };
  return All(fields, sink);
}

bool Print_Options_In_Set(const Print_Options_Rec& o, Sink& sink) {
  // The tabular level's detail: 0 none, 1 the governing combination, -n combination n.
  constexpr int Most_Load_Cases = 100000;
  const Coded fields[] = {
      Flag("Druckoptionen: Grafik", o.graphic),
      Flag("Druckoptionen: Zusatzinformationen", o.additional_info),
      Flag("Druckoptionen: Sicherheitsbeiwerte", o.safety_factors),
      Flag("Druckoptionen: Eingabeparameter", o.input_parameters),
      Range("Druckoptionen: Ergebnisumfang", o.results_level, 0, 4),
      Flag("Druckoptionen: Parameter des nationalen Anhangs", o.annex_parameters),
      Flag("Druckoptionen: Regeln", o.rules),
      Flag("Druckoptionen: Bemessungsgrößen"_cp, o.design_values),
      Flag("Druckoptionen: Zwischenergebnisse", o.intermediate_results),
      Flag("Druckoptionen: Skizzen", o.sketches),
      Range("Druckoptionen: Lastkombination detailliert", o.detail_load_case, -Most_Load_Cases, 1),
      Flag("Druckoptionen: ohne Nummerierung", o.numbering_off),
      Flag("Druckoptionen: Anwendungskennung", o.application_flag),
  };
  return All(fields, sink);
}

bool Fastener_In_Set(const Fastener_Rec& f, const std::string& owner, Sink& sink) {
  const std::string kind = owner + ": Verbindungsmittel", hole = owner + ": Lochart";
  const std::string size = owner + ": Schraubengröße"_cp, grade = owner + ": Festigkeitsklasse";
  if (!sink.Take(Range(kind.c_str(), f.kind, Fastener_Bolt, Fastener_Pin))) return false;
  // The switches of every kind: any value but 0 was taken as set.
  const std::string hv = owner + ": HV-Garnitur", fit = owner + ": Passschraube", slip = owner + ": gleitfest";
  const std::string countersunk = owner + ": Senkschraube", blind = owner + ": Sacklochverbindung";
  const std::string strengths = owner + ": Festigkeitswerte Vorgabe", dimensions = owner + ": Abmessungen Vorgabe";
  const std::string replaceable = owner + ": austauschbar", washers = owner + ": Unterlegscheiben";
  const std::string material = owner + ": Werkstoff des Niets oder Bolzens";
  const Coded switches[] = {
      Flag(hv.c_str(), f.hv_set),
      Flag(fit.c_str(), f.fit_bolt),
      Flag(slip.c_str(), f.slip_resistant),
      Flag(countersunk.c_str(), f.countersunk),
      Flag(blind.c_str(), f.blind_hole),
      Flag(strengths.c_str(), f.user_strengths),
      Flag(dimensions.c_str(), f.user_dimensions),
      Flag(replaceable.c_str(), f.replaceable),
      Range(washers.c_str(), f.washers, 0, 2),
      Range(material.c_str(), f.material_index, 0, 2),
  };
  if (!All(switches, sink) || !Material_In_Set(f.material, owner, sink)) return false;
  if (f.kind != Fastener_Bolt && f.kind != Fastener_Injection_Bolt) return true;
  if (!sink.Take(Range(hole.c_str(), f.hole_kind, Hole_Normal, Hole_Long_Slot_Parallel))) return false;
  if (!f.user_dimensions && !sink.Take(Range(size.c_str(), f.size, 0, Bolt_Size_Count - 1))) return false;
  return f.user_strengths || sink.Take(Range(grade.c_str(), f.strength_class, 0, Bolt_Class_Count - 1));
}

// The splice-plate sets' names begin with their place: "Gurtlasche oben: Innenlasche".
constexpr const char* Set_Names[3][7] = {
    {"Gurtlasche oben: Laschen vorhanden", "Gurtlasche oben: Innenlasche", "Gurtlasche oben: Kanten gefast",
     "Gurtlasche oben: Schrauben links hintereinander", "Gurtlasche oben: Schraubenreihen links",
     "Gurtlasche oben: Schrauben rechts hintereinander", "Gurtlasche oben: Schraubenreihen rechts"},
    {"Steglasche: Laschen vorhanden", "Steglasche: Innenlasche", "Steglasche: Kanten gefast",
     "Steglasche: Schrauben links hintereinander", "Steglasche: Schraubenreihen links",
     "Steglasche: Schrauben rechts hintereinander", "Steglasche: Schraubenreihen rechts"},
    {"Gurtlasche unten: Laschen vorhanden", "Gurtlasche unten: Innenlasche", "Gurtlasche unten: Kanten gefast",
     "Gurtlasche unten: Schrauben links hintereinander", "Gurtlasche unten: Schraubenreihen links",
     "Gurtlasche unten: Schrauben rechts hintereinander", "Gurtlasche unten: Schraubenreihen rechts"},
};
constexpr const char* Set_Thread_Names[3][2] = {
    {"Gurtlasche oben: Gewinde in der Scherfuge links", "Gurtlasche oben: Gewinde in der Scherfuge rechts"},
    {"Steglasche: Gewinde in der Scherfuge links", "Steglasche: Gewinde in der Scherfuge rechts"},
    {"Gurtlasche unten: Gewinde in der Scherfuge links", "Gurtlasche unten: Gewinde in der Scherfuge rechts"},
};

constexpr const char* Set_Places[3] = {"Gurtlasche oben", "Steglasche", "Gurtlasche unten"};

// As many bolts in one line as the splice-plate page takes.
constexpr int Max_Splice_Bolts_In_Line = 1000;

}  // namespace

bool Splice_Set_In_Set(const Splice_Plate_Set_Rec& set, int index, Sink& sink) {
  if (index < 0 || index > 2) return true;
  const char* const* n = Set_Names[index];
  const Coded fields[] = {
      Flag(n[0], set.has_plates),
      Flag(n[1], set.has_inner_plates),
      Flag(n[2], set.edges_chamfered),
      Range(n[3], set.bolts_left.n_r1, 0, Max_Splice_Bolts_In_Line),
      Range(n[4], set.bolts_left.n_r2, 0, Max_Splice_Bolts_In_Line),
      Flag(Set_Thread_Names[index][0], set.bolts_left.thread_in_shear_plane),
      Range(n[5], set.bolts_right.n_r1, 0, Max_Splice_Bolts_In_Line),
      Range(n[6], set.bolts_right.n_r2, 0, Max_Splice_Bolts_In_Line),
      Flag(Set_Thread_Names[index][1], set.bolts_right.thread_in_shear_plane),
  };
  const std::string place = Set_Places[index];
  return All(fields, sink) && Plate_In_Set(set.outer_plate, place + ": Außenlasche"_cp, sink) &&
         Plate_In_Set(set.inner_plate, place + ": Innenlasche", sink) &&
         Fastener_In_Set(set.bolts_left.fastener, place + ": Schrauben links", sink) &&
         Fastener_In_Set(set.bolts_right.fastener, place + ": Schrauben rechts", sink);
}

// The records a side holds, named as the refusal of a file names them ("Stirnblech rechts").
bool Side_Records_In_Set(const Joint_Side_Rec& s, const char* side, Sink& sink) {
  const std::string at = side;
  const Beam_Member_Rec& b = s.beam;
  return Profile_In_Set(b.profile, "Trägerprofil"_cp + at, sink) &&
         Plate_In_Set(b.beam_stiffener, "Stegsteifen des Trägers"_cp + at, sink) &&
         Plate_In_Set(b.splice_end_plate, "Stirnblech im Träger"_cp + at, sink) &&
         Plate_In_Set(b.beam_web_plate, "Stegblech des Trägers"_cp + at, sink) &&
         Plate_In_Set(b.beam_plate_v40, "Blech des Trägers"_cp + at, sink) &&
         Plate_In_Set(s.end_plate, "Stirnblech" + at, sink) && Profile_In_Set(s.flange_cleat, "Flanschwinkel" + at, sink) &&
         Plate_In_Set(s.filler_plate, "Futterblech" + at, sink) &&
         Weld_In_Set(s.welds[0], "Schweißnaht am oberen Flansch"_cp + at, sink) &&
         Weld_In_Set(s.welds[1], "Schweißnaht am Steg"_cp + at, sink) &&
         Weld_In_Set(s.welds[2], "Schweißnaht am unteren Flansch"_cp + at, sink) &&
         Plate_In_Set(s.separation_layer, "Trennschicht" + at, sink) && Plate_In_Set(s.rib_plate, "Dreieckrippe" + at, sink);
}

bool Records_In_Set(const Joint_Rec& j, Sink& sink) {
  const Joint_Geometry_Rec& g = j.geometry;
  // The components are numbered 1 to 20, one bit each.
  constexpr int All_Components = (1 << 20) - 1;
  const Coded fields[] = {
      Range("Auswahl der Grundkomponenten", j.component_flags, 0, All_Components),
      Flag("Teilsicherheitsbeiwerte: genormt", j.partial_factors.genormt),
  };
  return All(fields, sink) && Material_In_Set(j.material, "Werkstoff", sink) &&
         Profile_In_Set(g.column, "Stützenprofil"_cp, sink) && Plate_In_Set(g.web_plate, "Stegblech der Stütze"_cp, sink) &&
         Plate_In_Set(g.column_stiffener, "Stegsteifen der Stütze"_cp, sink) &&
         Plate_In_Set(g.diagonal_stiffener, "Diagonalsteife", sink) && Plate_In_Set(g.head_plate, "Kopfplatte", sink) &&
         Plate_In_Set(g.intermediate_plate, "Zwischenblech", sink) && Side_Records_In_Set(g.sides[0], " rechts", sink) &&
         Side_Records_In_Set(g.sides[1], " links", sink) && Print_Options_In_Set(j.print_options, sink);
}

bool Joint_In_Set(const Joint_Rec& joint, Sink& sink) {
  const Joint_Geometry_Rec& g = joint.geometry;
  return Options_In_Set(joint, sink) && Geometry_In_Set(g, sink) && Beam_In_Set(g.sides[0].beam, true, sink) &&
         Beam_In_Set(g.sides[1].beam, false, sink) && Side_In_Set(g.sides[0], Right_Names, sink) &&
         Side_In_Set(g.sides[1], Left_Names, sink) && Fastener_In_Set(joint.bolts, "Schrauben", sink) &&
         Fastener_In_Set(g.sides[0].bolts, "Schrauben rechts", sink) &&
         Fastener_In_Set(g.sides[1].bolts, "Schrauben links", sink) &&
         Fastener_In_Set(g.tension_plate_bolts, "Zuglasche: Schrauben", sink) && Records_In_Set(joint, sink);
}

bool Refuse_Coded_Value(const char* name, int value, const char* allowed) {
  if (Refused.empty()) {
    Refused = std::string(name) + " = " + std::to_string(value) + ", zulässig sind "_cp + allowed;
    Refused_Value = true;
  }
  return false;
}

void Refuse_Read(const std::string& reason, bool replace) {
  if (!Refused.empty() && !replace) return;
  Refused = reason;
  Refused_Value = false;
}

bool Refused_A_Value() { return !Refused.empty() && Refused_Value; }

bool Coded_Value_In_Range(const char* name, int value, int low, int high) {
  const Coded c = Range(name, value, low, high);
  return In_Set(c) || Refuse(c);
}

const std::string& Refused_Coded_Value() { return Refused; }

void Forget_Refused_Coded_Value() {
  Refused.clear();
  Refused_Value = false;
}

bool Splice_Set_Coded_Fields_In_Set(const Splice_Plate_Set_Rec& set, int index) {
  Sink check;
  return Splice_Set_In_Set(set, index, check);
}

bool Joint_Coded_Fields_In_Set(const Joint_Rec& joint) {
  Sink check;
  return Joint_In_Set(joint, check);
}

const char* Joint_Int_Field_Name(const int* field, const void* joint) {
  if (field == nullptr || joint == nullptr) return nullptr;
  const Joint_Rec& j = *static_cast<const Joint_Rec*>(joint);
  static std::string name;
  Sink look;
  look.wanted = field;
  if (Joint_In_Set(j, look))
    for (int i = 0; i < 3 && look.found.empty(); ++i) Splice_Set_In_Set(j.geometry.splice_sets[i], i, look);
  if (look.found.empty()) return nullptr;
  name = look.found;
  return name.c_str();
}
