// The list writers of welds: the one-line description of a weld (kind, sides, throat, slot or
// hole, length, opening angle) with the throat at the contact point of a fillet weld with
// penetration, its filtered entry for the input printouts, and the input of a whole welded
// connection (weld, plates, method, design loads).
#include "elements/element_services.h"
#include "elements/weld_connection.h"
#include "foundation/code_page.h"

#include <cmath>

namespace {

// Multiplying an angle in degrees by this gives half of it in radians, so std::cos(theta *
// Half_Deg) is the cosine of the half angle: 60° gives cos 30° = 0.866.
constexpr double Half_Deg = 0.008726646259971648;  // π/360

// Shifts the list's left indent by 0.3 for the lifetime of a scope. The destructor writes back the
// absolute value saved on entry, so every way out of the scope restores it, and nested instances
// work as long as they end in reverse order. Copying is deleted because a copy would restore the
// indent a second time, at the wrong moment.
class Indent {
 public:
  Indent() : before_(Get_List_Left_Indent()) { Set_List_Left_Indent(before_ + 0.3); }
  ~Indent() { Set_List_Left_Indent(before_); }
  Indent(const Indent&) = delete;
  Indent& operator=(const Indent&) = delete;

 private:
  double before_;
};

// Modes 0, 2 and 3 print the full line with the weld's kind; every other value gets the short line
// that starts at the throat.
bool Full_Mode(int mode) { return mode == 0 || mode == 2 || mode == 3; }
// Mode 3 is a full mode but leaves the sides out. A negative sides value suppresses the text as
// well, since Print_Sides would print it as one-sided.
bool Side_Text(int mode, int sides) { return (mode == 0 || mode == 2) && sides >= 0; }

void Print_Sides(FILE* list, int sides) { Print_List_Text(list, sides == 0 ? ", beidseitig" : ", einseitig"); }

// Finishes the line that Print_Weld_Description began: length if above 0.1 mm, then the angle,
// then the line end. Callers therefore must not write their own newline after it.
void Print_Length_And_Angle(const Weld_Geometry_Rec* w, int sides, FILE* list, int mode) {
  const bool full_length_fillet = w->kind == Weld_Fillet && w->l_w > 0.1 && w->full_length;
  if (w->l_w > 0.1) {
    Print_List_Text(list, ", Nahtlänge l╬\\w╬r = %.1lf mm"_cp, w->l_w);
    if (w->kind == Weld_Fillet && w->full_length) Print_List_Text(list, " (voll ausgeführt)"_cp);
  }
  // An angle near 0 is printed as a butt joint, and one within 0.1° of 90° prints nothing, being
  // the ordinary case. Only other angles are written out.
  if (w->theta < 0.1) {
    Print_List_Text(list, ", Stoß"_cp);
  } else if (std::fabs(w->theta - 90.0) > 0.1) {
    // These two cases have already put extra text on the line (the throat and "nicht", or the
    // full-length remark), so the angle moves to a continuation line with its own prefix.
    const bool partial_butt = w->kind == Weld_Butt && !w->full_penetration;
    if (partial_butt || full_length_fillet)
      Print_List_Text(list, ",\n%s", Line_Prefix);
    else
      Print_List_Text(list, ", ");
    Print_List_Text(list, "Öffnungswinkel ┌ = %.0lf°"_cp, w->theta);
    // With welds on both sides the second one sees the supplementary angle: 60° prints as "60° /
    // 120°".
    if ((mode == 0 || mode == 2) && sides == 0) Print_List_Text(list, " / %.0lf°"_cp, 180.0 - w->theta);
  }
  Print_List_Text(list, "\n");
}

void Print_Throat(FILE* list, const Weld_Geometry_Rec* w) { Print_List_Text(list, "Nahtdicke a = %.1lf mm", w->a); }

// Prints the throat left at the contact point, the throat less the penetration projected onto the
// bisector of the angle. With a = 5, e = 2 and 60°, a' = 5 - 2·cos 30° = 3.3 mm, and the weld in
// the 120° corner has a'' = 5 - 2·cos 60° = 4.0 mm.
void Print_Penetration(const Weld_Geometry_Rec* w, int sides, FILE* list) {
  Print_List_Text(list, "%sEinbrandtiefe e = %.1lf mm  ê  Nahtdicke im Kontaktpunkt"_cp, Line_Prefix, w->e);
  const double a_1 = w->a - w->e * std::cos(w->theta * Half_Deg);
  const double a_2 = w->a - w->e * std::cos((180.0 - w->theta) * Half_Deg);
  // At 90° both half angles are 45°, so a' and a'' are equal and one value stands for either side.
  // Otherwise sides picks the value: 0 prints both, 1 the left, 2 the right. A negative sides
  // value prints no number, only the line end.
  if (std::fabs(w->theta - 90.0) <= 0.1) {
    Print_List_Text(list, " a' = %.1lf mm", a_1);
  } else if (sides == 0) {
    Print_List_Text(list, " a' = %.1lf mm", a_1);
    Print_List_Text(list, " (links), ");
    Print_List_Text(list, " a'' = %.1lf mm", a_2);
    Print_List_Text(list, " (rechts)");
  } else if (sides == 1) {
    Print_List_Text(list, " a' = %.1lf mm", a_1);
  } else if (sides == 2) {
    Print_List_Text(list, " a'' = %.1lf mm", a_2);
  }
  Print_List_Text(list, "\n");
}

// The effective length of a fillet or butt weld for the total forces of the printout.
double Printed_Length(const Weld_Geometry_Rec* w) {
  // A fillet weld not carried out in full loses one throat thickness at each end: l_w = 200 and a
  // = 5 leave 190 mm. Butt welds and full-length fillets keep l_w.
  return w->kind == Weld_Fillet && !w->full_length ? w->l_w - 2.0 * w->a : w->l_w;
}

// Lists the design loads in the form they were given, chosen by load_kind. Components of no more
// than 0.001 are left out, so a load case without values may print just its heading. The stored
// forces are in N and N/m and are scaled to kN and kN/m here.
void Print_Loads(const Weld_Connection_Rec* rec, FILE* list) {
  const Weld_Geometry_Rec* w = &rec->geometry;
  const bool directional = (rec->options & Weld_Opt_Directional) != 0;
  const char* S = Index_Letter_S;
  const char* P = Index_Letter_P;
  // Weld forces are stored per length. They are turned into total forces only for fillet and butt
  // welds with a known length; slot and plug welds stay in kN/m.
  const bool total = (w->kind == Weld_Fillet || w->kind == Weld_Butt) && w->l_w > 0.1;
  // Takes N/m times mm to kN: the factor 1e-6 covers mm to m and N to kN. 500000 N/m on a printed
  // length of 190 mm gives 500000 · 190e-6 = 95 kN.
  const double to_total = Printed_Length(w) * 1e-6;
  switch (rec->load_kind) {
    case Weld_Load_Forces:
      Print_List_Text(list, "%sBemessungsschnittgrößen im Anschlussblech 2"_cp, Line_Prefix);
      Print_List_Text(list, "\n");
      if (std::fabs(rec->N_Ed) > 0.001)
        Print_List_Text(list, "%sNormalkraft  N╬\\Ed╬r = %.2lf kN\n"_cp, Line_Prefix, rec->N_Ed * 0.001);
      if (std::fabs(rec->M_p_Ed) > 0.001)
        Print_List_Text(list, "%sBiegemoment parallel zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n"_cp, Line_Prefix, P,
                        rec->M_p_Ed * 0.001);
      if (std::fabs(rec->M_s_Ed) > 0.001)
        Print_List_Text(list, "%sBiegemoment senkrecht zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n"_cp, Line_Prefix, S,
                        rec->M_s_Ed * 0.001);
      if (std::fabs(rec->V_p_Ed) > 0.001)
        Print_List_Text(list, "%sQuerkraft parallel zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n"_cp, Line_Prefix, P,
                        rec->V_p_Ed * 0.001);
      if (std::fabs(rec->V_s_Ed) > 0.001)
        Print_List_Text(list, "%sQuerkraft senkrecht zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n"_cp, Line_Prefix, S,
                        rec->V_s_Ed * 0.001);
      // The note concerns one-sided welds only (sides 1 or 2), and only when a normal force or a
      // moment parallel to the weld axis is there to act eccentrically.
      if (rec->sides > 0 && (std::fabs(rec->N_Ed) > 0.001 || std::fabs(rec->M_p_Ed) > 0.001)) {
        if (rec->options & Weld_Opt_Eccentricity)
          Print_List_Text(list,
                          "%seinseitige Schweißnaht (%s), Zusatzspannungen aus exzentrischer Belastung werden berücksichtigt\n"_cp,
                          Line_Prefix, rec->sides == 1 ? "links" : "rechts");
        else
          Print_List_Text(list, "%sbeidseitige Schweißnaht, Nachweisführung nur für die %s Seite\n"_cp, Line_Prefix,
                          rec->sides == 1 ? "linke" : "rechte");
      }
      break;
    case Weld_Load_Weld_Forces:
      // Without the directional method there is a single resultant F_w_Ed; with it there are three
      // components, each printed with its own direction.
      if (!directional) {
        Print_List_Text(list, "%sBemessungskraft in der Schweißnaht"_cp, Line_Prefix);
        if (rec->sides == 0) Print_List_Text(list, " (je Naht)");
        if (std::fabs(rec->F_w_Ed) > 0.001) {
          if (total)
            Print_List_Text(list, "  F╬\\w,Ed╬r = %.2lf kN"_cp, rec->F_w_Ed * to_total);
          else
            Print_List_Text(list, "  F╬\\w,Ed╬r = %.2lf kN/m"_cp, rec->F_w_Ed * 0.001);
        }
        Print_List_Text(list, "\n");
      } else {
        Print_List_Text(list, "%sBemessungskräfte in der Schweißnaht"_cp, Line_Prefix);
        if (rec->sides == 0) Print_List_Text(list, " (je Naht)");
        Print_List_Text(list, "\n");
        // One factor serves all three components and has to match the unit chosen by the same
        // total flag in the formats below: kN with to_total, kN/m with 0.001.
        const double scale = total ? to_total : 0.001;
        if (std::fabs(rec->F_sigma_s) > 0.001)
          Print_List_Text(list, total ? "%ssenkrecht zur Schweißnahtebene  F╬\\Ed╬r(╠╬\\%s╬r) = %.2lf kN\n"_cp
                                      : "%ssenkrecht zur Schweißnahtebene  F╬\\Ed╬r(╠╬\\%s╬r) = %.2lf kN/m\n"_cp,
                          Line_Prefix, S, rec->F_sigma_s * scale);
        if (std::fabs(rec->F_tau_s) > 0.001)
          Print_List_Text(list,
                          total ? "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN\n"_cp
                                : "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/m\n"_cp,
                          Line_Prefix, S, rec->F_tau_s * scale);
        if (std::fabs(rec->F_tau_p) > 0.001)
          Print_List_Text(list,
                          total ? "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN\n"_cp
                                : "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/m\n"_cp,
                          Line_Prefix, P, rec->F_tau_p * scale);
      }
      break;
    case Weld_Load_Weld_Stresses:
      if (!directional) {
        if (rec->sigma_w_Ed > 0.001) {
          Print_List_Text(list, "%sBemessungsspannung in der Schweißnaht"_cp, Line_Prefix);
          Print_List_Text(list, "  ╠╬\\w,Ed╬r = %.2lf N/mm²\n"_cp, rec->sigma_w_Ed);
        }
      } else {
        Print_List_Text(list, "%sBemessungsspannungen in der Schweißnaht"_cp, Line_Prefix);
        Print_List_Text(list, "\n");
        if (rec->sigma_s > 0.001)
          Print_List_Text(list, "%ssenkrecht zur Schweißnahtebene  ╠╬\\%s,Ed╬r = %.2lf N/mm²\n"_cp, Line_Prefix, S,
                          rec->sigma_s);
        if (rec->tau_s > 0.001)
          Print_List_Text(list, "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  Í╬\\%s,Ed╬r = %.2lf N/mm²\n"_cp,
                          Line_Prefix, S, rec->tau_s);
        if (rec->tau_p > 0.001)
          Print_List_Text(list, "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  Í╬\\%s,Ed╬r = %.2lf N/mm²\n"_cp,
                          Line_Prefix, P, rec->tau_p);
      }
      break;
    default:
      break;
  }
}

}  // namespace

// Writes the weld's description, one line per weld and a second one for the penetration of a
// fillet weld. The kind selects which measures appear; sides is 0 for both, 1 for left, 2 for
// right, and negative when it shall not be mentioned. A null weld or list prints nothing.
void Print_Weld_Description(const Weld_Geometry_Rec* weld, int sides, int no_penetration, FILE* list, int mode) {
  if (!weld || !list) return;
  const Weld_Geometry_Rec* w = weld;
  const bool partial_butt = w->kind == Weld_Butt && !w->full_penetration;
  if (Full_Mode(mode)) {
    switch (w->kind) {
      case Weld_Fillet:
        Print_List_Text(list, "%sKehlnaht", Line_Prefix);
        if (Side_Text(mode, sides)) Print_Sides(list, sides);
        Print_List_Text(list, ", ");
        // With penetration the throat is announced as the effective one, matching the a that
        // Print_Penetration starts from.
        if (w->e > 0.1) Print_List_Text(list, "wirks. ");
        Print_Throat(list, w);
        Print_Length_And_Angle(w, sides, list, mode);
        break;
      case Weld_Slot:
        Print_List_Text(list, "%sSchlitznaht", Line_Prefix);
        Print_List_Text(list, ", Schlitzdurchmesser d = %.1lf mm", w->d);
        // A length near zero means a round hole, described by its diameter alone; the plug weld
        // below does the same.
        if (w->l > 0.001) Print_List_Text(list, ", Schlitzlänge l = %.1lf mm"_cp, w->l);
        Print_List_Text(list, ", ");
        Print_Throat(list, w);
        Print_List_Text(list, "\n");
        break;
      case Weld_Butt:
        Print_List_Text(list, "%sStumpfnaht (", Line_Prefix);
        if (partial_butt) Print_List_Text(list, "nicht ");
        Print_List_Text(list, "durchgeschweißt"_cp);
        if (partial_butt && Side_Text(mode, sides)) Print_Sides(list, sides);
        Print_List_Text(list, ")");
        // The throat is printed for partial penetration only, where it is a value of its own
        // rather than the plate thickness.
        if (partial_butt) {
          Print_List_Text(list, ", ");
          Print_Throat(list, w);
        }
        Print_Length_And_Angle(w, sides, list, mode);
        break;
      case Weld_Plug:
        Print_List_Text(list, "%sLochschweißung"_cp, Line_Prefix);
        Print_List_Text(list, ", Lochdurchmesser d = %.1lf mm", w->d);
        if (w->l > 0.001) Print_List_Text(list, ", Lochlänge l = %.1lf mm"_cp, w->l);
        Print_List_Text(list, ", ");
        Print_List_Text(list, "Dicke der Lochschweißung a = %.1lf mm"_cp, w->a);
        Print_List_Text(list, "\n");
        break;
      default:
        break;
    }
  } else {
    // The prefix is written before the kind is known, so each case below, the default included,
    // has to end the line.
    Print_List_Text(list, "%s", Line_Prefix);
    switch (w->kind) {
      case Weld_Plug:
        Print_List_Text(list, "Dicke der Lochschweißung a = %.1lf mm"_cp, w->a);
        Print_List_Text(list, "\n");
        break;
      case Weld_Butt:
        if (partial_butt) Print_Throat(list, w);
        Print_Length_And_Angle(w, sides, list, mode);
        break;
      case Weld_Fillet:
        if (w->e > 0.1) Print_List_Text(list, "wirks. ");
        Print_Throat(list, w);
        Print_Length_And_Angle(w, sides, list, mode);
        break;
      case Weld_Slot:
        Print_Throat(list, w);
        Print_List_Text(list, "\n");
        break;
      default:
        Print_List_Text(list, "\n");
        break;
    }
  }
  // Applies in every mode, after the description line is closed. no_penetration lets a caller drop
  // the contact-point line.
  if (w->kind == Weld_Fillet && w->e > 0.1 && !no_penetration) Print_Penetration(w, sides, list);
}

void Print_Weld_Type_Description(const Weld_Geometry_Rec* weld, int sides, int no_penetration, FILE* list, int mode) {
  if (!weld || !list) return;
  // Mode 1 lists fillet welds only, modes 2 and 3 fillet and butt welds; any other mode passes all
  // kinds on. Filtered welds leave no trace in the list, not even an empty line.
  if (mode == 1 && weld->kind != Weld_Fillet) return;
  if ((mode == 2 || mode == 3) && weld->kind != Weld_Fillet && weld->kind != Weld_Butt) return;
  Print_Weld_Description(weld, sides, no_penetration, list, mode);
}

// Prints the input in a fixed order: weld, plates, material, then method and loads. The inner
// braces end each Indent before the next heading, which has to stand at the outer indent.
void Print_Weld_Connection_Input(const Weld_Connection_Rec* rec, FILE* list, int detail) {
  if (!rec || !list) return;
  const Weld_Geometry_Rec* w = &rec->geometry;
  Print_List_Text(list, "%s╬HVerbindungsmittel\n"_cp, Line_Prefix);
  {
    Indent indent;
    // The filler plate flag is passed as no_penetration, so a weld with a filler plate is listed
    // without its contact-point throat.
    Print_Weld_Description(w, rec->sides, rec->filler_plate, list, 0);
  }
  // When the material gets its own block further down, the plate lines carry the thickness alone,
  // so that strength and β_w are not listed twice.
  const int mask = rec->print_material ? Plate_Mask_Thickness : Plate_Mask_Thickness | Plate_Mask_Material | Plate_Mask_Beta_W;
  // Slot and plug welds are described by plate 1 alone, without an index; the other kinds list
  // both plates as 1 and 2.
  if (w->kind == Weld_Slot || w->kind == Weld_Plug) {
    Print_List_Text(list, "%s╬HAnschlussblech\n"_cp, Line_Prefix);
    Indent indent;
    Print_List_Text(list, "%sBlech 1 mit ", Line_Prefix);
    Print_Plate_Rec(&rec->plate_1, list, mask, detail, "");
  } else {
    Print_List_Text(list, "%s╬HAnschlussbleche\n"_cp, Line_Prefix);
    Indent indent;
    Print_List_Text(list, "%sBlech 1 mit ", Line_Prefix);
    Print_Plate_Rec(&rec->plate_1, list, mask, detail, "1");
    Print_List_Text(list, "%sBlech 2 mit ", Line_Prefix);
    Print_Plate_Rec(&rec->plate_2, list, mask, detail, "2");
    if (w->kind == Weld_Fillet && rec->filler_plate) {
      Print_List_Text(list, "%sFutterblech mit ", Line_Prefix);
      Print_List_Text(list, "Dicke t╬\\p╬r = %.1lf mm\n"_cp, rec->t_p);
    }
  }
  if (rec->print_material) {
    Indent indent;
    Print_Material_Rec_All_Thicknesses(&rec->plate_1.material, list, Plate_Mask_Beta_W, detail, "");
  }
  // Without a verification neither the method nor the loads matter, so the printout ends with the
  // plates and the material.
  if (!rec->verify) return;
  Print_List_Text(list, "%s╬HNachweise\n"_cp, Line_Prefix);
  Indent indent;
  // The choice between the directional and the simplified method is not printed for plug welds,
  // which Verify_Plug_Weld checks by their area whatever the option says.
  if (w->kind != Weld_Plug)
    Print_List_Text(list, (rec->options & Weld_Opt_Directional) ? "%srichtungsbezogenes Verfahren\n"
                                                                : "%svereinfachtes Verfahren\n",
                    Line_Prefix);
  Print_Loads(rec, list);
}
