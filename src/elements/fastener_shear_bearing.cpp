// Shear, bearing, tension, punching, slip and block tearing of one fastener
// (EN 1993-1-8 3.6 – 3.10, Tables 3.4, 3.6, 3.7).
#include "elements/fastener_shear_bearing.h"

#include "elements/element_services.h"
#include "foundation/code_page.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double Pi = 3.14159265358979323846;

const char* Colon(int detail) { return detail >= 2 ? ": " : ""; }

// Decides which kinds get the long joint, oversize and slot rules; rivets and pins stay outside.
bool Bolt_Like(const Fastener_Rec& f) { return f.kind == Fastener_Bolt || f.kind == Fastener_Injection_Bolt; }

// α_v with the thread in the shear plane (EN 1993-1-8 Table 3.4): 0.6 for 4.6, 5.6 and 8.8.
double Thread_Alpha_V(int effective_class) {
  // The argument is the internal class index, not the class name; every index not listed falls to
  // 0.5.
  return effective_class == 0 || effective_class == 2 || effective_class == 5 ? 0.6 : 0.5;
}

// An oversize hole counts as reduced only if its extra clearance really exceeds the regular
// delta_d; the 0.01 mm absorbs rounding.
bool Oversize_Reduced(const Fastener_Rec& f) {
  return f.hole_kind == Hole_Oversize && f.extra_clearance > f.delta_d + 0.01;
}

// β_p of a packing plate thicker than d/3 (EN 1993-1-8 3.6.1(12)); answers 1 when it applies.
bool Packing_Factor(double d, double t_p, double* beta) {
  *beta = 1.0;
  // For d = 20 the threshold is 6.67 mm. A plate of 10 mm gives 180/(160+30) = 0.947; one of 6 mm
  // leaves beta at 1.0 and answers false.
  if (!(t_p > d / 3.0 + 0.001)) return false;
  *beta = std::min(1.0, 9.0 * d / (8.0 * d + 3.0 * t_p));
  return true;
}

// k_s of EN 1993-1-8 Table 3.6 by hole kind.
double Slip_Hole_Factor(int hole_kind) {
  // The table lists the slots in another order than the hole kinds, so kinds 3 and 4 swap rows.
  // Kinds outside 0 to 5 skip the table and get 1.0.
  static const int row[6] = {0, 1, 2, 4, 3, 5};  // hole kind → row of the table
  return hole_kind >= 0 && hole_kind < 6 ? Slip_Hole_Factor_Table[row[hole_kind]] : 1.0;
}

// Clamping keeps an out-of-range class inside the four entries; it silently takes the nearest end
// of the table.
double Slip_Factor(int slip_class) { return Slip_Factor_Table[std::clamp(slip_class, 0, 3)]; }

}  // namespace

// The member pointer lets one function fetch any of the partial factors. A missing record, missing
// factors and a value that is not positive all become 0.0, which callers treat as an error before
// dividing.
double Get_Lap_Partial_Factor(const Bolted_Connection_Rec* rec, double Partial_Factor_Rec::*factor) {
  if (!rec || !rec->factors) return 0.0;
  const double g = rec->factors->*factor;
  return g > 0.0 ? g : 0.0;
}

// Answers 1 and sets 0.85 for an M12 bolt of a listed class whose clearance is above 1 and up to 2
// mm. The factor is set to 1.0 first, so it is usable after a 0 as well. Bearing passes a null
// factor because it needs just the answer.
int Get_M12_Clearance_Shear_Factor(const Bolted_Connection_Rec* rec, double* factor) {
  if (factor) *factor = 1.0;
  if (!rec) return 0;
  const Fastener_Rec& f = rec->fastener;
  if (f.kind != Fastener_Bolt || f.effective_size != Bolt_Size_M12) return 0;
  const int c = f.effective_class;
  if (c != 1 && c != 3 && c != 4 && c != 5 && c != 6) return 0;
  // Same choice of clearance as in Get_Fastener_Hole_Diameter: oversize holes use extra_clearance,
  // the others delta_d.
  const double x = f.hole_kind == Hole_Oversize ? f.extra_clearance : f.delta_d;
  if (!(x > 1.001 && x < 2.001)) return 0;
  if (factor) *factor = 0.85;
  return 1;
}

// ---- shear ---------------------------------------------------------------------------------------

int Calc_Bolt_Shear_Resistance(Bolted_Connection_Rec* rec, FILE* list, int detail) {
  if (!rec) return 1;
  // Cleared before the first check that can fail, so an error return does not leave an older
  // resistance in the record.
  rec->F_v_Rd = 0.0;
  const double gamma_M2 = Get_Lap_Partial_Factor(rec, &Partial_Factor_Rec::gamma_M2);
  if (gamma_M2 <= 0.0) return 1;
  const Fastener_Rec& f = rec->fastener;
  // Without a list detail drops to -1, which lets the output below test detail alone and never
  // reach a null list.
  if (!list) detail = -1;
  const char* dot = Mult_Dot_Markup;
  double m12_factor = 1.0;
  const bool m12 = f.kind == Fastener_Bolt && Get_M12_Clearance_Shear_Factor(rec, &m12_factor);
  // The M12 rule is asked first because it covers such clearances with its own factor. Other bolts
  // in enlarged holes end here with F_v_Rd = 0 and return 0: this is no error, but shear has to be
  // verified separately.
  if (!m12 && Bolt_Like(f) && Oversize_Reduced(f)) {
    if (detail >= 1) Print_Warning_Line(list, "Bei Schraubenlöchern mit großem Lochspiel ist Abscheren gesondert nachzuweisen"_cp);
    return 0;
  }
  // A pin flagged as a bolt keeps the pin diameter and material, but takes α_v from its bolt class
  // and takes part in the packing reduction.
  const bool pin_bolt = f.kind == Fastener_Pin && (rec->options & Lap_Pin_Is_Bolt);
  double alpha = 0.6, A = 0.0, strength = 0.0, d = 0.0;
  switch (f.kind) {
    case Fastener_Bolt:
    case Fastener_Injection_Bolt:
      d = f.d;
      strength = f.f_ub;
      // The shear plane position selects area and factor together: A_s with the class-dependent
      // α_v for the thread, or A with the initial 0.6 for the shank.
      if (rec->options & Lap_Thread_In_Shear_Plane) {
        alpha = Thread_Alpha_V(f.effective_class);
        A = f.A_s;
        if (detail >= 2) {
          Print_List_Text(list, "%sGewinde in der Scherfuge: ║╬\\v╬r = %.1lf"_cp, Line_Prefix, alpha);
          if (!f.user_strengths) Print_List_Text(list, " für FK %s"_cp, Get_Bolt_Class_Label(f.effective_class));
          Print_List_Text(list, ",  A = %.2lf cm²\n"_cp, A * 0.01);
        }
      } else {
        A = f.A;
        if (detail >= 2)
          Print_List_Text(list, "%sSchaft in der Scherfuge:  ║╬\\v╬r = %.1lf,  A = %.2lf cm²\n"_cp, Line_Prefix, alpha,
                          A * 0.01);
      }
      break;
    case Fastener_Rivet:
      // From here on d stands for the hole diameter of the rivet, so the packing limit d/3 refers
      // to d0 too.
      d = f.d0;
      A = Pi * f.d0 * f.d0 / 4.0;
      strength = f.material.f_u;
      if (detail >= 2)
        Print_List_Text(list, "%sQuerschnittsfläche des Nietlochs:  A╬\\0╬r = ╔%sd╬\\0╬r²/4 = %.2lf cm²\n"_cp, Line_Prefix,
                        dot, A * 0.01);
      break;
    case Fastener_Pin:
      d = f.pin_d;
      A = Pi * f.pin_d * f.pin_d / 4.0;
      strength = f.material.f_u;
      if (pin_bolt) alpha = Thread_Alpha_V(f.effective_class);
      if (detail >= 2)
        Print_List_Text(list, "%sQuerschnittsfläche %s:  A = ╔%sd²/4 = %.2lf cm²\n"_cp, Line_Prefix,
                        pin_bolt ? "der Schraube" : "des Bolzens", dot, A * 0.01);
      break;
    default:
      // An unknown kind leaves F_v_Rd at 0 without reporting an error.
      return 0;
  }
  // Long joints (EN 1993-1-8 3.8).
  double beta_Lf = 1.0;
  if (Bolt_Like(f) && rec->L_j > 15.0 * d + 0.001) {
    // For d = 20 and L_j = 500 the reduction is 1 - (500-300)/4000 = 0.95. The lower bound 0.75 is
    // reached at L_j = 65*d, here 1300 mm.
    beta_Lf = std::clamp(1.0 - (rec->L_j - 15.0 * d) / (200.0 * d), 0.75, 1.0);
    if (detail >= 2)
      Print_List_Text(list,
                      "%slanger Anschluss:  ╗╬\\Lf╬r = 1 - (L╬\\j╬r-15%sd)/(200%sd) = %.2lf ‗ 0.75,  L╬\\j╬r = %.1lf mm\n"_cp,
                      Line_Prefix, dot, dot, beta_Lf, rec->L_j);
  }
  // Resistance of one shear plane in N. With α_v = 0.6, f_ub = 800, A = 245 and gamma_M2 = 1.25
  // and no long joint it is 94080 N, listed as 94.08 kN.
  double F = beta_Lf * alpha * strength * A / gamma_M2;
  if (detail >= 1) {
    Print_List_Text(list, "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = "_cp, Line_Prefix, Colon(detail));
    if (Bolt_Like(f)) {
      // The long-joint factor appears in the formula from a visible reduction on; F contains it in
      // any case.
      if (beta_Lf < 0.99) Print_List_Text(list, "╗╬\\Lf╬r%s"_cp, dot);
      Print_List_Text(list, "║╬\\v╬r%sf╬\\ub╬r%sA / └╬\\M2╬r = %.2lf kN"_cp, dot, dot, F * 0.001);
      if (detail == 1) {
        Print_List_Text(list, ",  ║╬\\v╬r = %.2lf"_cp, alpha);
        if (beta_Lf < 0.99) Print_List_Text(list, ",  ╗╬\\Lf╬r = %.2lf"_cp, beta_Lf);
      } else {
        Print_List_Text(list, ",  f╬\\ub╬r = %.1lf N/mm²"_cp, strength);
      }
    } else if (f.kind == Fastener_Rivet) {
      Print_List_Text(list, "(0.6%sf╬\\ur╬r%sA╬\\0╬r) / └╬\\M2╬r = %.2lf kN"_cp, dot, dot, F * 0.001);
      if (detail >= 2) Print_List_Text(list, ",  f╬\\ur╬r = %.1lf N/mm²"_cp, strength);
    } else {
      Print_List_Text(list, "(%.1lf%sf╬\\up╬r%sA) / └╬\\M2╬r = %.2lf kN"_cp, alpha, dot, dot, F * 0.001);
      if (detail >= 2) Print_List_Text(list, ",  f╬\\up╬r = %.1lf N/mm²"_cp, strength);
    }
    Print_List_Text(list, "\n");
  }
  // Packing plates (EN 1993-1-8 3.6.1(12)); for a pin that is a bolt the separation layer.
  if ((f.kind != Fastener_Pin || pin_bolt) && rec->filler_plate && rec->t_p > 0.01) {
    const char* label = pin_bolt ? "%sTrennschicht"_cp : "%sFutterblech"_cp;
    double beta_p = 1.0;
    if (Packing_Factor(d, rec->t_p, &beta_p)) {
      // The formula line above is already printed with the unreduced value, so this reduction and
      // the one for M12 each print the new F_v,Rd.
      F *= beta_p;
      if (detail >= 1) {
        Print_List_Text(list, label, Line_Prefix);
        Print_List_Text(list,
                        " mit t╬\\p╬r = %.1lf mm > d/3 = %.1lf mm:  Abminderungsfaktor ╗╬\\p╬r = 9%sd/(8%sd+3%st╬\\p╬r) = %.2lf  ê  F╬\\v,Rd╬r = %.2lf kN\n"_cp,
                        rec->t_p, d / 3.0, dot, dot, dot, beta_p, F * 0.001);
      }
    } else if (detail >= 2) {
      Print_List_Text(list, label, Line_Prefix);
      Print_List_Text(list, " mit t╬\\p╬r ¾ d/3 = %.1lf mm:  Schertragfähigkeit muss nicht abgemindert werden!\n"_cp,
                      d / 3.0);
    }
  }
  if (m12) {
    // Multiplies on top of a packing reduction: 94.08 kN becomes 79.97 kN with 0.85 alone.
    F *= m12_factor;
    if (detail >= 1)
      Print_List_Text(list,
                      "%sM12-Schraube mit vergrößertem Lochspiel von maximal 2 mm:  Abminderungsfaktor %.2lf  ê  F╬\\v,Rd╬r = %.2lf kN\n"_cp,
                      Line_Prefix, m12_factor, F * 0.001);
  }
  rec->F_v_Rd = F;
  return F < -0.001 ? 1 : 0;
}

// ---- bearing -------------------------------------------------------------------------------------

int Calc_Bolt_Bearing_Resistance(Bolted_Connection_Rec* rec, FILE* list, int detail, int plate) {
  if (!rec) return 1;
  // The reference binds the result to the field of the chosen plate; any plate value other than 2
  // means plate 1. Since it is cleared at once and set at the end, an early error leaves 0.
  double& result = plate == 2 ? rec->F_b_Rd_2 : rec->F_b_Rd_1;
  result = 0.0;
  const Fastener_Rec& f = rec->fastener;
  const Plate_Rec& p = plate == 2 ? rec->plate_2 : rec->plate_1;
  if (!list) detail = -1;
  const char* dot = Mult_Dot_Markup;
  // A working copy: blind holes and countersinks change t below without touching the plate record.
  double t = p.t;
  // Pins follow a rule of their own with gamma_M0 and the lower yield strength of plate and pin;
  // edge distances, hole kinds and packing plates do not enter. Example: 1.5*20*30*235/1.0 =
  // 211500 N.
  if (f.kind == Fastener_Pin) {
    const double gamma_M0 = Get_Lap_Partial_Factor(rec, &Partial_Factor_Rec::gamma_M0);
    if (gamma_M0 <= 0.0) return 1;
    const double f_y_min = std::min(p.material.f_y, f.material.f_y);
    result = 1.5 * t * f.pin_d * f_y_min / gamma_M0;
    if (detail >= 1) {
      Print_List_Text(list, "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (1.5%sf╬\\y,min╬r%sd%st) / └╬\\M0╬r = %.2lf kN"_cp,
                      Line_Prefix, Colon(detail), dot, dot, dot, result * 0.001);
      if (detail >= 2) Print_List_Text(list, ",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm"_cp, f_y_min, t);
      Print_List_Text(list, "\n");
    }
    return result < -0.001 ? 1 : 0;
  }
  const double gamma_M2 = Get_Lap_Partial_Factor(rec, &Partial_Factor_Rec::gamma_M2);
  if (gamma_M2 <= 0.0) return 1;
  const bool rivet = f.kind == Fastener_Rivet;
  double f_u = p.material.f_u;
  double d, f_ub, d0;
  if (rivet) {
    // Rivets use d0 both as diameter and as hole diameter, whereas bolts need the hole diameter
    // derived from their clearance.
    d = d0 = f.d0;
    f_ub = f.material.f_u;
  } else {
    d = f.d;
    f_ub = f.f_ub;
    d0 = Get_Fastener_Hole_Diameter(&f);
  }
  // Must precede the countersink deduction, which would otherwise be overwritten by delta_e.
  if (plate == 2 && f.kind == Fastener_Bolt && f.blind_hole) t = f.delta_e;
  const bool stainless = f.kind == Fastener_Bolt && f.effective_class > 6;
  // The reduced strength replaces f_u for everything that follows, including the ratio f_ub/f_u.
  // With f_y = 220 and f_u = 520 it is 110 + 312 = 422 N/mm².
  if (stainless) f_u = std::min(f_u, 0.5 * p.material.f_y + 0.6 * p.material.f_u);
  bool countersink_reduced = false;
  if (f.kind == Fastener_Bolt && f.countersunk) {
    // With one shear plane each plate loses half the countersink depth of its own side. With more
    // planes only plate 2 is reduced, by half of the larger depth; t = 20 and depths of 8 and 6
    // leave 16 mm.
    if (rec->shear_planes <= 1) {
      t -= (plate == 2 ? f.t_ms : f.t_ks) / 2.0;
      countersink_reduced = true;
    } else if (plate == 2) {
      t -= std::max(f.t_ks, f.t_ms) / 2.0;
      countersink_reduced = true;
    }
  }
  const char* who = rivet ? "r Niet" : " Schraube";
  // α_b in the direction of load transfer.
  const double e1 = plate == 2 ? rec->e1_2 : rec->e1;
  const bool has_e1 = e1 > 0.1, has_p1 = rec->p1 > 0.1;
  double alpha_b = 1.0;
  // The fallback 1.0 avoids a division by zero when the plate has no strength entered.
  const double ratio = f_u > 0.0 ? f_ub / f_u : 1.0;
  if (has_e1 || has_p1) {
    const double a_a = e1 / (3.0 * d0);
    const double a_i = rec->p1 / (3.0 * d0) - 0.25;
    // Distances that are not given must not take part, since a zero p1 would make a_i negative.
    // With d0 = 22, e1 = 40 and p1 = 60 the values are 0.606 and 0.659, so α_b = 0.606 as long as
    // f_ub/f_u is larger.
    alpha_b = std::min(ratio, 1.0);
    if (has_e1) alpha_b = std::min(alpha_b, a_a);
    if (has_p1) alpha_b = std::min(alpha_b, a_i);
    if (detail >= 2) {
      if (has_p1)
        Print_List_Text(list, "%sin Kraftrichtung wirkend:  ║╬\\d,i╬r = p╬\\1╬r/(3%sd╬\\0╬r)-1/4 = %.2lf  (innen liegende%s)\n"_cp,
                        Line_Prefix, dot, a_i, who);
      if (has_e1)
        Print_List_Text(list, "%sin Kraftrichtung wirkend:  ║╬\\d,a╬r = e╬\\1╬r/(3%sd╬\\0╬r) = %.2lf  (am Rand liegende%s)\n"_cp,
                        Line_Prefix, dot, a_a, who);
      Print_List_Text(list,
                      "%s  ê  ║╬\\b╬r = %.2lf  (der kleinste Wert von  ║╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = %.2lf  oder  1.0)\n"_cp,
                      Line_Prefix, alpha_b, ratio);
    }
  } else if (detail >= 2) {
    Print_List_Text(list, "%sin Kraftrichtung wirkend:  ║╬\\b╬r = %.2lf\n"_cp, Line_Prefix, 1.0);
  }
  if (stainless && detail >= 2)
    Print_List_Text(list, "%s  mit f╬\\u╬r = 0.5%sf╬\\y╬r + 0.6%sf╬\\u╬r = %.1lf N/mm² ¾ f╬\\u╬r  (Edelstahl)\n"_cp,
                    Line_Prefix, dot, dot, f_u);
  // k1 at right angles to the load.
  double k1 = 2.5;
  if (rec->e2 > 0.1 || rec->p2 > 0.1) {
    const bool has_e2 = rec->e2 > 0.001, has_p2 = rec->p2 > 0.001;
    const double k_a = 2.8 * rec->e2 / d0 - 1.7;
    const double k_i = 1.4 * rec->p2 / d0 - 1.7;
    // The smaller of edge and inner bolt governs, capped by the initial 2.5: for d0 = 22, e2 = 33
    // gives 2.5 and p2 = 55 gives 1.8, hence k1 = 1.8.
    if (has_e2) k1 = std::min(k1, k_a);
    if (has_p2) k1 = std::min(k1, k_i);
    if (detail >= 2) {
      if (has_p2)
        Print_List_Text(list, "%squer zur Kraftrichtung wirkend:  k╬\\1,i╬r = 1.4%sp╬\\2╬r/d╬\\0╬r-1.7 = %.2lf  (innen liegende%s)\n"_cp,
                        Line_Prefix, dot, k_i, who);
      if (has_e2) {
        char terms[96];
        std::snprintf(terms, sizeof terms, "2.8%se╬\\2╬r/d╬\\0╬r-1.7"_cp, dot);
        if (has_p2) {
          // Appends the second term behind the first; the reduced size keeps the text inside the
          // buffer.
          const std::size_t n = std::strlen(terms);
          std::snprintf(terms + n, sizeof terms - n, ", 1.4%sp╬\\2╬r/d╬\\0╬r-1.7"_cp, dot);
        }
        // A bolt at the edge also has neighbours at p2, so its printed k1 is the minimum of both
        // terms when p2 is given.
        Print_List_Text(list, "%squer zur Kraftrichtung wirkend:  k╬\\1,a╬r = min(%s) = %.2lf  (am Rand liegende%s)\n"_cp,
                        Line_Prefix, terms, has_p2 ? std::min(k_a, k_i) : k_a, who);
      }
      Print_List_Text(list, "%s  ê  k╬\\1╬r = %.2lf  (der kleinste Wert von  k╬\\1╬r  oder  2.5)\n"_cp, Line_Prefix, k1);
    }
  } else if (detail >= 2) {
    Print_List_Text(list, "%squer zur Kraftrichtung wirkend:  k╬\\1╬r = %.2lf\n"_cp, Line_Prefix, 2.5);
  }
  double product = k1 * alpha_b;
  // The option alone is not enough: there must also be one shear plane and no p1, because a given
  // p1 means further bolts in the direction of the load.
  const bool one_row =
      Bolt_Like(f) && rec->shear_planes == 1 && rec->p1 < 0.001 && (rec->options & Lap_Single_Lap_One_Row);
  if (one_row) {
    // The limit acts on the product, not on k1 or α_b, which keep their values: 2.5*0.8 = 2.0 is
    // cut to 1.5.
    const bool limited = product > 1.5;
    if (detail >= 2) {
      Print_List_Text(list, "%s1-schnittiger Anschluss mit nur einer Schraubenreihe:  k╬\\1╬r%s║╬\\b╬r = %.2lf %s 1.5"_cp,
                      Line_Prefix, dot, product, Relation_Symbol_Le(product, 1.5));
      if (limited) Print_List_Text(list, "  ê  k╬\\1╬r%s║╬\\b╬r = %.2lf"_cp, dot, 1.5);
      Print_List_Text(list, "\n");
    }
    if (limited) product = 1.5;
  }
  // With the product 1.5, f_u = 360, d = 20, t = 10 and gamma_M2 = 1.25 this is 86400 N. Hole kind
  // and packing reductions follow as factors on F.
  double F = product * f_u * d * t / gamma_M2;
  if (detail >= 1) {
    Print_List_Text(list, "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (k╬\\1╬r%s║╬\\b╬r%sf╬\\u╬r%sd%st) / └╬\\M2╬r = %.2lf kN"_cp,
                    Line_Prefix, Colon(detail), dot, dot, dot, dot, F * 0.001);
    if (detail == 1) {
      if (one_row)
        Print_List_Text(list, ",  k╬\\1╬r%s║╬\\b╬r = %.2lf"_cp, dot, product);
      else
        Print_List_Text(list, ",  k╬\\1╬r = %.2lf,  ║╬\\b╬r = %.2lf"_cp, k1, alpha_b);
    } else {
      Print_List_Text(list, ",  f╬\\u╬r = %.1lf N/mm²%s,  t = %.1lf mm"_cp, f_u, stainless ? " (s.o.)" : "", t);
      if (countersink_reduced)
        Print_List_Text(list, " (Senkschraube)");
      else
        Print_List_Text(list, ",  d = %.1lf mm", d);
    }
    Print_List_Text(list, "\n");
  }
  // Hole kinds (EN 1993-1-8 Table 3.4, notes).
  if (Bolt_Like(f)) {
    // The branches exclude each other, so one hole rule applies at most. An M12 bolt that gets
    // 0.85 in shear is exempt from the 0.8 here.
    if (Oversize_Reduced(f) && !Get_M12_Clearance_Shear_Factor(rec, nullptr)) {
      F *= 0.8;
      if (detail >= 1)
        Print_List_Text(list, "%sGroßes Lochspiel  ê  Lochleibungstragfähigkeit wird mit 0.8 abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n"_cp,
                        Line_Prefix, F * 0.001);
    } else if (f.hole_kind == Hole_Short_Slot_Perpendicular || f.hole_kind == Hole_Long_Slot_Perpendicular) {
      F *= 0.6;
      if (detail >= 1)
        Print_List_Text(list,
                        "%sLangloch quer zur Kraftrichtung  ê  Lochleibungstragfähigkeit wird mit 0.6 abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n"_cp,
                        Line_Prefix, F * 0.001);
    } else if (f.hole_kind == Hole_Short_Slot_Parallel || f.hole_kind == Hole_Long_Slot_Parallel) {
      // A percentage: above 99.9 the bearing resistance stays whole, below 0.1 it is zero, and 50
      // halves it. The negated comparison also sends an undefined value to the zero branch.
      const double s = rec->slot_bearing_share;
      if (s > 99.9) {
        if (detail >= 1)
          Print_List_Text(list, "%sLangloch in Kraftrichtung  ê  Lochleibungstragfähigkeit wird voll angesetzt\n"_cp,
                          Line_Prefix);
      } else if (!(s >= 0.1)) {
        F = 0.0;
        if (detail >= 1)
          Print_List_Text(list, "%sLangloch in Kraftrichtung  ê  keine Lochleibungstragfähigkeit (F╬\\b,Rd╬r = 0)\n"_cp,
                          Line_Prefix);
      } else {
        F *= s / 100.0;
        if (detail >= 1)
          Print_List_Text(list,
                          "%sLangloch in Kraftrichtung  ê  Lochleibungstragfähigkeit wird mit %.1lf abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n"_cp,
                          Line_Prefix, s / 100.0, F * 0.001);
      }
    }
  }
  if (f.kind != Fastener_Pin && rec->filler_plate) {
    double beta_p = 1.0;
    // Same β_p as in the shear calculation, based on the d chosen above, so for rivets on d0.
    if (Packing_Factor(d, rec->t_p, &beta_p)) {
      F *= beta_p;
      if (detail >= 1)
        Print_List_Text(list,
                        "%sFutterblech mit t╬\\p╬r = %.1lf mm > d/3 = %.1lf mm:  Abminderungsfaktor ╗╬\\p╬r = 9%sd/(8%sd+3%st╬\\p╬r) = %.2lf  ê  F╬\\b,Rd╬r = %.2lf kN\n"_cp,
                        Line_Prefix, rec->t_p, d / 3.0, dot, dot, dot, beta_p, F * 0.001);
    } else if (detail >= 2) {
      Print_List_Text(list, "%sFutterblech mit t╬\\p╬r ¾ d/3 = %.1lf mm:  Schertragfähigkeit muss nicht abgemindert werden!\n"_cp,
                      Line_Prefix, d / 3.0);
    }
  }
  // Stored after all reductions; the field of the other plate is not touched and needs a call of
  // its own.
  result = F;
  return F < -0.001 ? 1 : 0;
}

// Caps the row forces F in place when shear is below the largest bearing resistance of some row.
// Answers the governing resistance per bolt, or 0.0 when nothing was changed. Example: F_v = 94,
// two rows of 2 bolts with minima 80 and 100 and maxima 90 and 110. The second row triggers the
// rule, F_min is 80, and each row may carry 160 at most.
double Apply_Bolt_Group_Rule(int rows, const int* count, double F_v, const double* F_b_min, const double* F_b_max,
                             double* F) {
  if (!count || !F_b_min || !F_b_max || !F) return 0.0;
  bool shear_below_bearing = false;
  double F_min = 0.0;
  int n = 0;
  for (int r = 0; r < rows; ++r) {
    // Rows without bolts or without resistance must not lower the minimum for the others; the loop
    // that applies the cap uses the same condition.
    if (count[r] < 1 || F[r] <= 0.001) continue;
    if (F_v < F_b_max[r] - 0.001) shear_below_bearing = true;
    const double weakest = std::min(F_v, F_b_min[r]);
    // n is still 0 at the first row that counts, which starts the minimum there instead of at the
    // initial 0.0.
    F_min = n == 0 ? weakest : std::min(F_min, weakest);
    n += count[r];
  }
  // The minimum is collected over all rows before any is changed, because a single row is enough
  // to trigger the cap for the whole group.
  if (!shear_below_bearing || n == 0) return 0.0;
  for (int r = 0; r < rows; ++r)
    if (count[r] >= 1 && F[r] > 0.001) F[r] = std::min(F[r], count[r] * F_min);
  return F_min;
}

// ---- tension and punching ------------------------------------------------------------------------

int Calc_Bolt_Tension_Resistance(Bolted_Connection_Rec* rec, FILE* list, int detail) {
  if (!rec) return 1;
  const Fastener_Rec& f = rec->fastener;
  // Injection bolts leave before the reset, so F_t_Rd keeps whatever it held.
  if (f.kind == Fastener_Injection_Bolt) return 0;
  rec->F_t_Rd = 0.0;
  const double gamma_M2 = Get_Lap_Partial_Factor(rec, &Partial_Factor_Rec::gamma_M2);
  if (gamma_M2 <= 0.0) return 1;
  // Reading factors directly is possible here because a positive gamma_M2 proves that the pointer
  // is set. A gamma_M7 of zero merely switches off the preload limit in
  // Calc_Fastener_Tension_Resistance.
  const double gamma_M7 = rec->factors->gamma_M7;
  if (list) {
    // Prefix and line end are written here, since the called function prints its formula without
    // either.
    Print_List_Text(list, "%s", Line_Prefix);
    if (detail >= 1)
      Print_List_Text(list, f.kind == Fastener_Rivet ? "Zugtragfähigkeit eines Niets%s "_cp : "Zugtragfähigkeit einer Schraube%s "_cp,
                      Colon(detail));
  }
  rec->F_t_Rd = Calc_Fastener_Tension_Resistance(&f, rec->fracture, gamma_M2, gamma_M7, list, detail);
  if (list) Print_List_Text(list, "\n");
  return rec->F_t_Rd < -0.001 ? 1 : 0;
}

int Calc_Punching_Shear_Resistance(Bolted_Connection_Rec* rec, FILE* list, int detail) {
  if (!rec) return 1;
  const Fastener_Rec& f = rec->fastener;
  // Rivets and bolts in blind holes have no punching check; B_p_Rd is left as it was.
  if (f.kind == Fastener_Rivet || (f.kind == Fastener_Bolt && f.blind_hole)) return 0;
  rec->B_p_Rd = 0.0;
  const double gamma_M2 = Get_Lap_Partial_Factor(rec, &Partial_Factor_Rec::gamma_M2);
  if (gamma_M2 <= 0.0) return 1;
  const Plate_Rec* p = &rec->plate_2;
  // With one shear plane the plate with the smaller product of t and f_u governs: 10*360 = 3600 is
  // below 8*510 = 4080, so plate 1 is taken although it is thicker. Equal products, and
  // connections with more planes, use plate 2.
  if (rec->shear_planes < 2 && rec->plate_1.t * rec->plate_1.material.f_u < rec->plate_2.t * rec->plate_2.material.f_u)
    p = &rec->plate_1;
  double d_m = (f.s + f.e) / 2.0;
  // A countersink diameter lowers d_m only if it is given and smaller than the mean of s and e.
  if (f.countersunk && f.countersink_d > 0.0) d_m = std::min(d_m, f.countersink_d);
  const double F = 0.6 * Pi * d_m * p->t * p->material.f_u / gamma_M2;
  rec->B_p_Rd = F;
  if (list && detail >= 1) {
    const char* dot = Mult_Dot_Markup;
    Print_List_Text(list,
                    "%sDurchstanztragfähigkeit%s B╬\\p,Rd╬r = (0.6%s╔%sd╬\\m╬r%st╬\\p╬r%sf╬\\u╬r)) / └╬\\M2╬r = %.2lf kN"_cp,
                    Line_Prefix, Colon(detail), dot, dot, dot, dot, F * 0.001);
    if (detail == 1) {
      Print_List_Text(list, ",  t╬\\p╬r = %.1lf mm"_cp, p->t);
    } else {
      Print_List_Text(list, ",  d╬\\m╬r = %.1lf mm"_cp, d_m);
      Print_List_Text(list, ",  t╬\\p╬r = %.1lf mm"_cp, p->t);
      Print_List_Text(list, ",  f╬\\u╬r = %.1lf N/mm²"_cp, p->material.f_u);
    }
    Print_List_Text(list, "\n");
  }
  return F < -0.001 ? 1 : 0;
}

// ---- slip ----------------------------------------------------------------------------------------

int Calc_Slip_Resistance(Bolted_Connection_Rec* rec, FILE* list, int detail) {
  if (!rec) return 1;
  const Fastener_Rec& f = rec->fastener;
  if (f.kind == Fastener_Rivet) return 0;
  rec->F_s_Rd = 0.0;
  // The result is already 0 at this point, so a fastener that is not slip-resistant is reported as
  // an error and has no slip resistance.
  if (!f.slip_resistant) {
    Print_Failure_Line(list, "Schraube nicht gleitfest (kontrolliert voll) vorgespannt");
    return 1;
  }
  const double gamma_M3 = Get_Lap_Partial_Factor(rec, &Partial_Factor_Rec::gamma_M3);
  if (gamma_M3 <= 0.0) return 1;
  const double k_s = Slip_Hole_Factor(f.hole_kind);
  const int n = rec->shear_planes;
  const double mu = Slip_Factor(rec->slip_class);
  // The 0.0 asks for the undivided preload; safety enters once, through gamma_M3 below.
  const double F_pC_standard = Calc_Bolt_Preload(f.f_ub, f.A_s, 0.0, nullptr, 0);
  // A user preload is accepted up to the standard value, with 0.1 N of tolerance. A larger or
  // missing one falls back to the standard value without a message.
  const bool user = f.F_pC_user > 0.001 && f.F_pC_user < F_pC_standard + 0.1;
  const double F_pC = user ? f.F_pC_user : F_pC_standard;
  // The preload actually used is handed back in the record beside the resistance.
  rec->F_p_C = F_pC;
  // Tension reduces the clamping force only for bolts with given forces and a chosen tension
  // category; otherwise the whole preload counts.
  const bool with_tension = f.kind == Fastener_Bolt && rec->forces_given && rec->F_t_Ed > 0.001 &&
                            rec->tension_category != Tension_Category_None;
  // With k_s = 1, n = 1, μ = 0.5, F_pC = 137200, F_t_Ed = 50000 and gamma_M3 = 1.25 the result is
  // 0.5*(137200-40000)/1.25 = 38880 N. A tension above F_pC/0.8 makes it negative, which the
  // return value reports as 1.
  const double F = k_s * n * mu * (with_tension ? F_pC - 0.8 * rec->F_t_Ed : F_pC) / gamma_M3;
  rec->F_s_Rd = F;
  if (list) {
    const char* dot = Mult_Dot_Markup;
    if (detail >= 2) {
      // The order follows the hole kinds, not the rows of the k_s table.
      static const char* const labels[6] = {
          "Normales Lochspiel", "Übergroßes Loch"_cp, "Kurzes Langloch s zur Kraftrichtung",
          "Kurzes Langloch p zur Kraftrichtung", "Großes Langloch s zur Kraftrichtung"_cp,
          "Großes Langloch p zur Kraftrichtung"_cp};
      const int h = std::clamp(f.hole_kind, 0, 5);
      Print_List_Text(list, "%sBemessungswert des Gleitwiderstands:\n", Line_Prefix);
      Print_List_Text(list, "%s%s", Line_Prefix, labels[h]);
      Print_List_Text(list, "  ê  Beiwert k╬\\s╬r = %.2lf\n"_cp, k_s);
      Print_List_Text(list, "%sAnzahl Reibflächen n = %d\n"_cp, Line_Prefix, n);
    }
    if (detail >= 1) Print_List_Text(list, "%sVorspannkraft ", Line_Prefix);
    // The user value is printed plainly because no formula stands behind it; the standard value
    // comes with its formula from Calc_Bolt_Preload.
    if (user)
      Print_List_Text(list, "F╬\\p,C╬r = %.1lf kN"_cp, F_pC * 0.001);
    else
      Calc_Bolt_Preload(f.f_ub, f.A_s, 0.0, list, detail);
    if (detail >= 1) {
      Print_List_Text(list, "\n");
      if (with_tension) {
        Print_List_Text(list, "%sGleitwiderstand im GZT (kombinierte Scher- und Zugbeanspr.)%s\n"_cp, Line_Prefix,
                        Colon(detail));
        Print_List_Text(list, "%s  F╬\\s,Rd╬r = (k╬\\s╬r%sn%sã%s(F╬\\p,C╬r-0.8%sF╬\\t,Ed╬r)) / └╬\\M3╬r = %.2lf kN"_cp,
                        Line_Prefix, dot, dot, dot, dot, F * 0.001);
      } else {
        Print_List_Text(list, "%sGleitwiderstand im GZT%s F╬\\s,Rd╬r = (k╬\\s╬r%sn%sã%sF╬\\p,C╬r) / └╬\\M3╬r = %.2lf kN"_cp,
                        Line_Prefix, Colon(detail), dot, dot, dot, F * 0.001);
      }
      if (detail == 1) Print_List_Text(list, ",  k╬\\s╬r = %.2lf,  n = %d"_cp, k_s, n);
      Print_List_Text(list, "\n");
    }
  }
  return F < -0.001 ? 1 : 0;
}

// ---- block tearing -------------------------------------------------------------------------------

double Calc_Block_Tearing_Resistance(int centric, double t, double l_nt, double l_nv, double f_y, double f_u,
                                     double gamma_M0, double gamma_M2, FILE* list, int detail) {
  // Both partial factors must be usable; otherwise the answer is 0.0 and nothing is printed.
  if (gamma_M0 < 0.001 || gamma_M2 < 0.001) return 0.0;
  // The parameter order differs from this function: list and detail come directly after centric,
  // before the dimensions.
  return Calc_Block_Tearing_From_Areas(centric, list, detail, t, l_nt, l_nv, f_y, f_u, gamma_M0, gamma_M2);
}
