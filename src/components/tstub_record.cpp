#include "components/tstub_record.h"

#include <cmath>
#include <string>

#include "components/component_support.h"
#include "components/component_table.h"
#include "components/tstub_lengths.h"
#include "components/tstub_text.h"
#include "foundation/code_page.h"
#include "foundation/record_fields.h"
#include "foundation/record_version.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "platform/message_box.h"

namespace {

const char* const P = Line_Prefix;

// Raises the list indent by 0.3 cm for the life of the object.

}  // namespace

const char* Get_Tstub_Method_Source(int method) {
  switch (method) {
    case Tstub_Method_Research_Report: return "dem Schlussbericht des AIF-Projekts 15059";
    case Tstub_Method_Dissertation: return "dem Verfahren mit gewichteten Flansch- und Stegteilen (Dissertation)";
    default: return "dem Verfahren mit erweiterten Fließlinienmustern (Handbuch)";
  }
}

void Print_Tstub_Method_Literature(FILE* list, int method) {
  if (!list) return;
  switch (method) {
    case Tstub_Method_Research_Report:
      Print_List_Text(list,
                      "%sSchlussbericht: Entwicklung eines Bemessungsmodells für geschraubte, momententragfähige "
                      "Kopfplattenverbindungen\n"_cp,
                      P);
      Print_List_Text(list,
                      "%s  mit 4 Schrauben in einer Schraubenreihe auf Grundlage der prEN 1993-1-8:2003, "
                      "Forschungsprojekt, AIF-Nr. 15059\n",
                      P);
      break;
    case Tstub_Method_Dissertation:
      Print_List_Text(list, "%sDissertation (2008): Geschraubte momententragfähige Kopfplattenverbindungen\n"_cp, P);
      Print_List_Text(list, "%s  mit vier Schrauben in jeder Schraubenreihe\n", P);
      break;
    default:
      Print_List_Text(list, "%sHandbuch für den Stahlbau nach Eurocode 3, Band 3 (2014)\n"_cp, P);
      break;
  }
}

void Init_Tstub_Tension(Tstub_Tension_Rec* rec) {
  if (!rec) return;
  *rec = Tstub_Tension_Rec{};
  Init_Plate_Rec(&rec->flange);
  Init_Plate_Rec(&rec->stiffener);
  Init_Fastener_Rec(&rec->bolts);
}

void Clear_Tstub_Tension_Geometry(Tstub_Tension_Rec* rec) {
  if (!rec) return;
  const Tstub_Tension_Rec d{};
  rec->n_sr = d.n_sr;
  rec->n_b = d.n_b;
  rec->rows_individually = d.rows_individually;
  rec->inner_row = d.inner_row;
  rec->next_to_stiffener = d.next_to_stiffener;
  rec->extension_stiffened = d.extension_stiffened;
  rec->e = rec->p = rec->m = rec->m_2 = rec->e_1 = rec->m_1 = rec->w_x = rec->b_p = rec->w = rec->b_st = rec->a_st = 0;
  rec->A_flange = 0;
  rec->n_bolts_group = 0;
  rec->method = d.method;
  rec->l_eff_given = d.l_eff_given;
  rec->spacing_check = d.spacing_check;
  rec->l_eff_1 = rec->l_eff_2 = 0;
}

int Is_Tstub_L_Stub(const Tstub_Tension_Rec* rec) {
  if (!rec) return 0;
  return rec->l_stub && (rec->l_eff_given || rec->part == Tstub_Extension) ? 1 : 0;
}

int Check_Tstub_Tension(Tstub_Tension_Rec* rec, FILE* list, int popup, int standalone_prefix) {
  if (!rec) return 1;
  static const std::string standalone_list = Tstub_Text("Äquivalenter T-Stummel (Zug): ");
  static const std::string standalone_popup = Tstub_Text("Äquivalenter T-Stummel (Zug)\n");
  static const std::string none;
  const std::string& list_prefix = standalone_prefix ? standalone_list : none;
  const std::string& popup_prefix = standalone_prefix ? standalone_popup : none;
  int invalid = 0;
  auto fail = [&](const std::string& list_text, const std::string& popup_text) {
    if (list) Print_List_Text(list, "%s%s%s\n", P, list_prefix.c_str(), list_text.c_str());
    if (popup) PrintMessage("%s%s", popup_prefix.c_str(), popup_text.c_str());
    Note_Component_Refusal(popup_prefix + popup_text);
    invalid = 1;
  };
  static const std::string dimensions = Tstub_Text("Fehler in den Abmessungen des T-Stummelflanschs");

  rec->flange.b = 0;
  rec->stiffener.b = 0;
  rec->bolts.kind = Fastener_Bolt;
  rec->bolts.hole_kind = Hole_Normal;
  rec->bolts.countersunk = 0;
  const bool four = rec->n_sr == 4;
  if (four) {
    if (rec->stiffener.l > 0.1) rec->b_st = rec->stiffener.l;
    if (rec->method == Tstub_Method_Handbook) rec->procedure = 0;
    if (rec->method == Tstub_Method_Research_Report) rec->procedure = 1;
    if (rec->l_eff_given)
      rec->part = Tstub_End_Plate;
    else if (rec->part == Tstub_Column_Flange)
      Copy_Material_Rec(&rec->flange.material, &rec->stiffener.material);
  } else if (rec->l_eff_given) {
    rec->part = Tstub_Column_Flange;
  }
  const double d_p = rec->bolts.d_p;
  if (Check_Tstub_Spacing(rec, rec->part, d_p, list, popup)) invalid = 1;

  if (four && rec->method == Tstub_Method_Dissertation && rec->part == Tstub_Extension &&
      (rec->stiffener.l < 0.1 || rec->a_st < 0.1))
    fail(dimensions, dimensions);
  if (rec->flange.t < 0.001) fail(dimensions, dimensions);
  if (rec->part == Tstub_Extension) {
    const double l_f = rec->flange.l;
    char buf[200];
    if (l_f < 0.001) {
      fail(dimensions, dimensions);
    } else if (!four && 2.0 * rec->e + d_p > l_f + 0.001) {
      snprintf(buf, sizeof buf, "Abstand 2*e+d_{p} = %.1lf mm ≥ Flanschlänge l_{f} = %.1lf mm", 2.0 * rec->e + d_p, l_f);
      std::string line = Tstub_Text(buf);
      snprintf(buf, sizeof buf, "Abstand 2*e+dp = %.1lf mm ≥ Flanschlänge lf = %.1lf mm", 2.0 * rec->e + d_p, l_f);
      fail(line, Tstub_Text(buf));
    } else if (four && 2.0 * (rec->e + rec->w) + d_p > l_f + 0.001) {
      const double v = 2.0 * (rec->e + rec->w) + d_p;
      snprintf(buf, sizeof buf, "Abstand 2*(e+w)+d_{p} = %.1lf mm ≥ Flanschlänge l_{f} = %.1lf mm", v, l_f);
      std::string line = Tstub_Text(buf);
      snprintf(buf, sizeof buf, "Abstand 2*(e+w)+dp = %.1lf mm ≥ Flanschlänge lf = %.1lf mm", v, l_f);
      fail(line, Tstub_Text(buf));
    }
  }
  if (Check_Plate_Rec(&rec->flange, list, popup, Plate_Mask_Thickness | Plate_Mask_Material, "")) invalid = 1;
  if (four && rec->stiffener.t > 0.1 &&
      Check_Plate_Rec(&rec->stiffener, list, popup, Plate_Mask_Thickness | Plate_Mask_Material, ""))
    invalid = 1;
  if (Check_Fastener_Rec(&rec->bolts, list, popup)) invalid = 1;
  if (invalid && list && !standalone_prefix)
    Print_List_Text(list, "%s%sFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n"_cp, P,
                    Gk_Markup::Emphasis, Get_Failure_Mark());
  return invalid;
}

void Copy_Tstub_Tension(const Tstub_Tension_Rec* src, Tstub_Tension_Rec* dst) {
  if (!dst) return;
  const int status = dst->status;
  const double F = dst->F_T_Rd, l = dst->l_eff_1_used, psi = dst->psi_F, res = dst->reserved, U = dst->U_max;
  Init_Tstub_Tension(dst);
  dst->status = status;
  dst->F_T_Rd = F;
  dst->l_eff_1_used = l;
  dst->psi_F = psi;
  dst->reserved = res;
  dst->U_max = U;
  if (!src) return;
  dst->n_sr = src->n_sr;
  dst->n_b = src->n_b;
  dst->rows_individually = src->rows_individually;
  dst->inner_row = src->inner_row;
  dst->next_to_stiffener = src->next_to_stiffener;
  dst->extension_stiffened = src->extension_stiffened;
  dst->e = src->e;
  dst->p = src->p;
  dst->m = src->m;
  dst->m_2 = src->m_2;
  dst->e_1 = src->e_1;
  dst->m_1 = src->m_1;
  dst->w_x = src->w_x;
  dst->b_p = src->b_p;
  dst->w = src->w;
  dst->b_st = src->b_st;
  dst->a_st = src->a_st;
  dst->A_flange = src->A_flange;
  dst->n_bolts_group = src->n_bolts_group;
  dst->method = src->method;
  dst->l_eff_given = src->l_eff_given;
  dst->spacing_check = src->spacing_check;
  // Given lengths are inputs; computed ones are not carried.
  if (src->l_eff_given) {
    dst->l_eff_1 = src->l_eff_1;
    dst->l_eff_2 = src->l_eff_2;
  }
  Copy_Plate_Rec(&src->flange, &dst->flange);
  Copy_Plate_Rec(&src->stiffener, &dst->stiffener);
  dst->backing_plate = src->backing_plate;
  dst->t_bp = src->t_bp;
  Copy_Fastener_Rec(&src->bolts, &dst->bolts);
  dst->part = src->part;
  dst->procedure = src->procedure;
  dst->t_2 = src->t_2;
  dst->t_w = src->t_w;
  dst->ih2_type = src->ih2_type;
  dst->no_weld_check = src->no_weld_check;
  dst->l_stub = src->l_stub;
  dst->one_bolt_extension = src->one_bolt_extension;
  for (int i = 0; i < Tstub_Max_Rows; ++i) dst->F_t_Ed[i] = src->F_t_Ed[i];
}

int Write_Tstub_Tension(FILE* f, const Tstub_Tension_Rec* r) {
  if (!f || !r) return 1;
  const int n_b = r->n_b < 1 ? 1 : (r->n_b > Tstub_Max_Rows ? Tstub_Max_Rows : r->n_b);
  if (fprintf(f, " %d\n", Tstub_Tension_Version) < 0) return 1;
  if (fprintf(f, " %d\n", Tstub_Tension_Block_Version) < 0) return 1;
  if (fprintf(f, " %d %d %d\n", r->l_eff_given, r->inner_row, r->next_to_stiffener) < 0) return 1;
  if (fprintf(f, " %lf %lf", r->l_eff_1, r->l_eff_2) < 0) return 1;
  if (fprintf(f, " %lf %lf %d %lf %lf %lf %lf %lf\n", r->e, r->e_1, r->n_b, r->p, r->m, r->b_p, r->m_2, r->m_1) < 0)
    return 1;
  if (fprintf(f, " %d", r->rows_individually) < 0) return 1;
  if (fprintf(f, " %d %lf %lf %lf", r->n_sr, r->w, r->b_st, r->a_st) < 0) return 1;
  if (fprintf(f, " %d", r->method) < 0) return 1;
  if (fprintf(f, " %lf", r->w_x) < 0) return 1;
  if (fprintf(f, " %d\n", r->extension_stiffened) < 0) return 1;
  if (Write_Plate_Rec(f, &r->flange)) return 1;
  Plate_Rec backing;
  Init_Plate_Rec(&backing);
  backing.t = r->t_bp;
  if (Write_Plate_Rec(f, &backing)) return 1;
  if (Write_Fastener_Rec(f, &r->bolts)) return 1;
  if (fprintf(f, " %d %d %lf", r->part, r->procedure, r->F_t_Ed[0]) < 0) return 1;
  for (int i = 1; i < n_b; ++i)
    if (fprintf(f, " %lf", r->F_t_Ed[i]) < 0) return 1;
  if (fprintf(f, "\n") < 0) return 1;
  if (fprintf(f, " %d", r->backing_plate) < 0) return 1;
  if (fprintf(f, " %lf\n", r->t_2) < 0) return 1;
  if (Write_Plate_Rec(f, &r->stiffener)) return 1;
  if (fprintf(f, " %lf %d %d %d %d\n", r->t_w, r->ih2_type, r->no_weld_check, r->l_stub, r->one_bolt_extension) < 0)
    return 1;
  return 0;
}

int Read_Tstub_Tension(FILE* f, Tstub_Tension_Rec* rec) {
  if (!f || !rec) return 1;
  Tstub_Tension_Rec r = *rec;
  int version = 0, block = 0;
  if (!Scan_Values(f, &version) || !Check_Record_Version(version, Tstub_Tension_Version, 0)) return 1;
  if (!Scan_Values(f, &block) || !Check_Record_Version(block, Tstub_Tension_Block_Version, 0)) return 1;
  if (!Scan_Values(f, &r.l_eff_given, &r.inner_row, &r.next_to_stiffener)) return 1;
  if (!Scan_Values(f, &r.l_eff_1, &r.l_eff_2)) return 1;
  if (!Scan_Values(f, &r.e, &r.e_1, &r.n_b, &r.p, &r.m, &r.b_p, &r.m_2, &r.m_1)) return 1;
  // The row count sizes the row forces below.
  if (r.n_b < 0 || r.n_b > Tstub_Max_Rows) return 1;
  if (block >= 1 && !Scan_Values(f, &r.rows_individually)) return 1;
  if (block >= 2 && (!Scan_Values(f, &r.n_sr, &r.w) || !Scan_Values(f, &r.b_st, &r.a_st))) return 1;
  if (block >= 3 && !Scan_Values(f, &r.method)) return 1;
  if (block >= 4 && !Scan_Values(f, &r.w_x)) return 1;
  if (block >= 5 && !Scan_Values(f, &r.extension_stiffened)) return 1;
  if (Read_Plate_Rec(f, &r.flange)) return 1;
  Plate_Rec backing;
  Init_Plate_Rec(&backing);
  if (Read_Plate_Rec(f, &backing)) return 1;
  r.t_bp = backing.t;
  if (Read_Fastener_Rec(f, &r.bolts)) return 1;
  if (!Scan_Values(f, &r.part, &r.procedure, &r.F_t_Ed[0])) return 1;
  if (version >= 1)
    for (int i = 1; i < r.n_b; ++i)
      if (!Scan_Values(f, &r.F_t_Ed[i])) return 1;
  if (version <= 1) {
    r.flange.l = r.flange.b;
    r.flange.b = 0;
  }
  if (version <= 2) {
    r.backing_plate = r.t_bp > 0.1 ? 1 : 0;
    r.t_2 = 0;
  } else if (version == 3) {
    if (!Scan_Values(f, &r.backing_plate)) return 1;
    r.t_2 = 0;
  } else {
    if (!Scan_Values(f, &r.backing_plate) || !Scan_Values(f, &r.t_2)) return 1;
  }
  if (version <= 4) {
    Init_Plate_Rec(&r.stiffener);
    r.ih2_type = 0;
    r.stiffener.l = r.b_st;
  } else {
    if (Read_Plate_Rec(f, &r.stiffener)) return 1;
    if (!Scan_Values(f, &r.t_w, &r.ih2_type)) return 1;
  }
  if (version >= 6 && !Scan_Values(f, &r.no_weld_check)) return 1;
  if (version >= 7 && !Scan_Values(f, &r.l_stub)) return 1;
  if (version >= 8 && !Scan_Values(f, &r.one_bolt_extension)) return 1;
  // Files written before the switch existed never checked the welds.
  if (version < 6) r.no_weld_check = 1;
  *rec = r;
  return 0;
}

void Print_Tstub_Tension_Input(const Tstub_Tension_Rec* rec, FILE* list, int detail) {
  if (!rec || !list) return;
  const bool four = rec->n_sr == 4;
  const char* H = Gk_Markup::Emphasis;
  const int flange_mask = Plate_Mask_Thickness | Plate_Mask_Material |
                          ((rec->part == Tstub_Extension || (four && rec->method == Tstub_Method_Dissertation))
                               ? Plate_Mask_Length
                               : 0);
  Print_Tstub_Text(list, "%s%sT-Stummelflansch%s mit ", P, H, Gk_Markup::Reset);
  // The material's design values only with the additional information.
  Print_Plate_Rec(&rec->flange, list, flange_mask, detail, "f");
  if (!four && rec->part == Tstub_Column_Flange && rec->backing_plate) {
    List_Indent_Scope in;
    Print_Tstub_Text(list, "%sVerstärkungsblech mit t_{p} = %.1lf mm\n", P, rec->t_bp);
  }
  if (four) {
    Print_Tstub_Text(list, "%s%sZugsteife%s mit ", P, H, Gk_Markup::Reset);
    Print_Plate_Rec(&rec->stiffener, list, Plate_Mask_Thickness | Plate_Mask_Material | Plate_Mask_Length, detail, "st");
  }
  Print_Tstub_Text(list, "%s%sVerbindungsmittel\n", P, H);
  {
    List_Indent_Scope in;
    Print_Fastener_Rec(&rec->bolts, 0, 0, list, detail);
    if (rec->t_2 > 0.1) Print_Tstub_Text(list, "%sDicke des Anschlussblechs t_{2} = %.1lf mm\n", P, rec->t_2);
  }
  if (rec->load_given) {
    Print_Tstub_Text(list, "%s%sBelastung\n", P, H);
    List_Indent_Scope in;
    const int n = rec->n_b < 1 ? 1 : (rec->n_b > Tstub_Max_Rows ? Tstub_Max_Rows : rec->n_b);
    for (int i = 0; i < n; ++i) {
      Print_Tstub_Text(list, "%sBemessungswert der Zugkraft je Schraube ", P);
      if (rec->n_b > 1) Print_Tstub_Text(list, "in Reihe %d ", i + 1);
      Print_Tstub_Text(list, "F_{t,Ed} = %.2lf kN\n", rec->F_t_Ed[i] * 0.001);
    }
  }
  Print_Tstub_Text(list, "%s%sNachweisparameter\n", P, H);
  List_Indent_Scope in;
  if (!rec->l_eff_given) {
    static const char* const Parts[3] = {
        "%sNachweis des Stützenflanschs\n", "%sNachweis des Anschlussblechs (Stirnblech) zwischen den Trägerflanschen\n",
        "%sNachweis des überstehenden Teils des Anschlussblechs (Stirnblech)\n"};
    Print_Tstub_Text(list, Parts[(rec->part >= 0 && rec->part <= 2) ? rec->part : 0], P);
  }
  if (four) {
    Print_Tstub_Text(list, "%sAnzahl Schrauben je Schraubenreihe n_{sr} = 4", P);
    if (rec->inner_row && rec->next_to_stiffener) Print_Tstub_Text(list, " (%s-Anschluss)", rec->ih2_type ? "IH2" : "IH4");
    Print_Tstub_Text(list, "\n%sBerechnungsmethode nach %s\n", P, Tstub_Text(Get_Tstub_Method_Source(rec->method)).c_str());
  } else {
    Print_Tstub_Text(list, "%sAnzahl Schrauben je Schraubenreihe n_{sr} = 2\n", P);
  }
  if (!four || rec->method == Tstub_Method_Dissertation)
    Print_Tstub_Text(list, "%sAnwendung von Verfahren %d\n", P, rec->procedure + 1);
  if (rec->l_eff_given) {
    Print_Tstub_Text(list, "%sAbstand e = %.1lf mm,  m = %.1lf mm", P, rec->e, rec->m);
    if (four) Print_Tstub_Text(list, ",  w = %.1lf mm,  m_{2} = %.1lf mm", rec->w, rec->m_2);
    Print_Tstub_Text(list, "\n%sWirksame Länge des T-Stummels für Modus 1 Σl_{eff,1} = %.1lf mm\n", P, rec->l_eff_1);
    Print_Tstub_Text(list, "%sWirksame Länge des T-Stummels für Modus 2 Σl_{eff,2} = %.1lf mm\n", P, rec->l_eff_2);
  } else if (rec->part == Tstub_Extension) {
    Print_Tstub_Text(list, "%sAbstand der Schraubenachse zum seitlichen Rand des Anschlussblechs e = %.1lf mm\n", P, rec->e);
    Print_Tstub_Text(list, "%sAbstand der Schraubenachse zum Zugrand e_{1} = %.1lf mm\n", P, rec->e_1);
    Print_Tstub_Text(list, "%sAbstand der Schraubenachse zum Anschnitt des Trägerzugflanschs m_{1} = %.1lf mm\n", P, rec->m_1);
    if (four) Print_Tstub_Text(list, "%sSchweißnahtdicke a_{st} = %.1lf mm\n", P, rec->a_st);
  } else {
    const bool plate = rec->part == Tstub_End_Plate;
    if (plate)
      Print_Tstub_Text(list, "%sAbstand der Schraubenachse zum Rand des Anschlussblechs e = %.1lf mm\n", P, rec->e);
    else
      Print_Tstub_Text(list, "%sAbstand der Schraubenachse zum Flanschrand der Stütze e = %.1lf mm\n", P, rec->e);
    if (rec->e_1 > 0.1)
      Print_Tstub_Text(list, plate ? "%sAbstand der Schraubenachse zum freien Ende e_{1} = %.1lf mm\n"
                                   : "%sAbstand der Schraubenachse zum freien Ende des Stützenflanschs e_{1} = %.1lf mm\n",
                       P, rec->e_1);
    Print_Tstub_Text(list, plate ? "%sAbstand der Schraubenachse zum Steganschnitt des Trägers m = %.1lf mm\n"
                                 : "%sAbstand der Schraubenachse zum Steganschnitt der Stütze m = %.1lf mm\n",
                     P, rec->m);
    if (rec->next_to_stiffener)
      Print_Tstub_Text(list, plate ? "%sAbstand der Schraubenachse zum Flanschanschnitt m_{2} = %.1lf mm\n"
                                   : "%sAbstand der Schraubenachse zur nächsten Stegsteife m_{2} = %.1lf mm\n",
                       P, rec->m_2);
    if (four) Print_Tstub_Text(list, "%sStegdicke t_{w} = %.1lf mm\n", P, rec->t_w);
    const char* neighbour = plate ? " neben dem Trägerzugflansch" : " neben einer Steife";
    if (rec->n_b <= 1) {
      Print_Tstub_Text(list, "%sSchraubenreihe (2 Schrauben je Reihe) einzeln betrachtet (n_{b} = 1)\n", P);
      Print_Tstub_Text(list, rec->inner_row ? "%sinnere Schraubenreihe%s\n" : "%säußere Schraubenreihe%s\n", P,
                       rec->next_to_stiffener ? Tstub_Text(neighbour).c_str() : "");
    } else {
      Print_Tstub_Text(list, "%sAnzahl Schraubenreihen n_{b} = %d\n", P, rec->n_b);
      Print_Tstub_Text(list, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n", P, rec->p);
      Print_Tstub_Text(list, rec->rows_individually ? "%sSchraubenreihe einzeln betrachtet\n"
                                                    : "%sSchraubenreihe als Teil einer Gruppe von Schraubenreihen betrachtet\n",
                       P);
      if (rec->inner_row && !rec->next_to_stiffener)
        Print_Tstub_Text(list, "%sGruppe innerer Schraubenreihen (als innere Schraubenreihe gekennzeichnet)\n", P);
      if (rec->next_to_stiffener)
        Print_Tstub_Text(list, plate ? "%sEine (innere) Schraubenreihe befindet sich neben dem Trägerzugflansch\n"
                                     : "%sEine (innere) Schraubenreihe befindet sich neben einer Steife\n",
                         P);
    }
  }
  if (four) Print_Tstub_Text(list, "%sAbstand der Schraubenachsen voneinander w = %.1lf mm\n", P, rec->w);
  if (Is_Tstub_L_Stub(rec)) Print_Tstub_Text(list, "%sBerechnung als L-Stummelflansch (reduzierter T-Stummelflansch)\n", P);
  if (!four && rec->part == Tstub_Extension && rec->one_bolt_extension && rec->load_given)
    Print_Tstub_Text(list, "%sNachweis für nur eine Schraube im Überstand\n", P);
  Print_List_Text(list, "\n");
}
