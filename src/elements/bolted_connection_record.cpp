// Defaults, copy, file block and link of the bolted-connection record.
#include "elements/bolted_connection_record.h"

#include "elements/block_reader.h"
#include "elements/element_services.h"
#include "foundation/code_page.h"
#include "foundation/refresh_mode.h"

#include <cmath>

int Init_Bolted_Connection_Rec(Bolted_Connection_Rec* rec) {
  if (!rec) return 0;
  *rec = Bolted_Connection_Rec{};
  Init_Fastener_Rec(&rec->fastener);
  Init_Plate_Rec(&rec->plate_1);
  Init_Plate_Rec(&rec->plate_2);
  rec->shear_category = Shear_Category_A;
  rec->tension_category = Tension_Category_D;
  rec->shear_planes = 1;
  rec->check_punching = 1;
  rec->check_shear = 1;
  rec->check_bearing = 1;
  rec->check_slip = 1;
  rec->check_net_section = 1;
  rec->check_tension = 1;
  rec->factors = nullptr;
  return 0;
}

void Copy_Bolted_Connection_Rec(const Bolted_Connection_Rec* src, Bolted_Connection_Rec* dst) {
  if (!dst) return;
  Init_Bolted_Connection_Rec(dst);
  if (!src) return;
  Copy_Fastener_Rec(&src->fastener, &dst->fastener);
  Copy_Plate_Rec(&src->plate_1, &dst->plate_1);
  Copy_Plate_Rec(&src->plate_2, &dst->plate_2);
  dst->filler_plate = src->filler_plate;
  dst->t_p = src->t_p;
  dst->shear_category = src->shear_category;
  dst->tension_category = src->tension_category;
  dst->options = src->options;
  dst->e1 = src->e1;
  dst->e1_2 = src->e1_2;
  dst->e2 = src->e2;
  dst->p1 = src->p1;
  dst->p2 = src->p2;
  dst->distances_unchecked = src->distances_unchecked;
  dst->A_net = src->A_net;
  dst->shear_planes = src->shear_planes;
  dst->slip_class = src->slip_class;
  dst->delta_t = src->delta_t;
  dst->eye_bar_geometry = src->eye_bar_geometry;
  dst->check_punching = src->check_punching;
  dst->check_shear = src->check_shear;
  dst->check_bearing = src->check_bearing;
  dst->check_slip = src->check_slip;
  dst->check_net_section = src->check_net_section;
  dst->check_tension = src->check_tension;
  dst->block_tearing = src->block_tearing;
  dst->A_nt = src->A_nt;
  dst->A_nv = src->A_nv;
  dst->angle = src->angle;
  dst->bolts_per_row = src->bolts_per_row;
  dst->A_net_L = src->A_net_L;
  dst->L_j = src->L_j;
  dst->slot_bearing_share = src->slot_bearing_share;
  dst->F_v_Ed = src->F_v_Ed;
  dst->F_v_Ed_ser = src->F_v_Ed_ser;
  dst->sum_F_v_Ed = src->sum_F_v_Ed;
  dst->F_t_Ed = src->F_t_Ed;
  dst->F_t_Ed_ser = src->F_t_Ed_ser;
  dst->V_eff_Ed = src->V_eff_Ed;
  dst->N_Ed = src->N_Ed;
}

int Write_Bolted_Connection_Rec(FILE* file, const Bolted_Connection_Rec* rec) {
  if (!file || !rec) return 1;
  if (fprintf(file, " %d\n", Bolted_Connection_Rec_Version) < 0) return 1;
  if (Write_Fastener_Rec(file, &rec->fastener)) return 1;
  if (Write_Plate_Rec(file, &rec->plate_1)) return 1;
  if (Write_Plate_Rec(file, &rec->plate_2)) return 1;
  Plate_Rec packing;
  Init_Plate_Rec(&packing);
  packing.t = rec->t_p;
  if (Write_Plate_Rec(file, &packing)) return 1;
  if (fprintf(file,
              " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf %lf\n %d %lf %d %d %d %lf %lf %d %d %lf %lf %lf %d %d",
              rec->shear_category, rec->tension_category, rec->F_v_Ed, rec->F_v_Ed_ser, rec->sum_F_v_Ed, rec->F_t_Ed,
              rec->F_t_Ed_ser, rec->V_eff_Ed, rec->options, rec->e1, rec->e2, rec->p1, rec->p2, 0, rec->A_net,
              rec->shear_planes, rec->slip_class, rec->block_tearing, rec->A_nt, rec->A_nv, rec->angle,
              rec->bolts_per_row, rec->N_Ed, rec->A_net_L, rec->delta_t, rec->eye_bar_geometry,
              rec->check_punching) < 0)
    return 1;
  if (fprintf(file, " %d\n", rec->distances_unchecked) < 0) return 1;
  if (fprintf(file, " %d %d %d %d %d %d", rec->check_shear, rec->check_bearing, rec->check_slip,
              rec->check_net_section, rec->check_tension, rec->filler_plate) < 0)
    return 1;
  if (fprintf(file, " %lf %lf", rec->e1_2, rec->L_j) < 0) return 1;
  return 0;
}

namespace {

}  // namespace

int Read_Bolted_Connection_Rec(FILE* file, Bolted_Connection_Rec* rec, int show_notices) {
  if (!file || !rec) return 1;
  int version = 0;
  if (fscanf(file, "%d", &version) != 1) return 1;
  if (!Check_Record_Version(version, Bolted_Connection_Rec_Version, 0)) return 1;
  Init_Bolted_Connection_Rec(rec);
  if (Read_Fastener_Rec(file, &rec->fastener)) return 1;
  if (Read_Plate_Rec(file, &rec->plate_1)) return 1;
  if (Read_Plate_Rec(file, &rec->plate_2)) return 1;
  Plate_Rec packing;
  Init_Plate_Rec(&packing);
  if (Read_Plate_Rec(file, &packing)) return 1;
  if (!std::isfinite(packing.t)) return 1;
  rec->t_p = packing.t;

  // Item by item into a working copy: a block that breaks off leaves the defaults for the rest.
  Bolted_Connection_Rec r = *rec;
  Block_Reader in{file};
  int spare = 0;
  in.Int(&r.shear_category);
  in.Int(&r.tension_category);
  in.Double(&r.F_v_Ed);
  in.Double(&r.F_v_Ed_ser);
  in.Double(&r.sum_F_v_Ed);
  in.Double(&r.F_t_Ed);
  in.Double(&r.F_t_Ed_ser);
  in.Double(&r.V_eff_Ed);
  in.Int(&r.options);
  in.Double(&r.e1);
  in.Double(&r.e2);
  in.Double(&r.p1);
  in.Double(&r.p2);
  in.Int(&spare);
  in.Double(&r.A_net);
  in.Int(&r.shear_planes);
  in.Int(&r.slip_class);
  in.Int(&r.block_tearing);
  in.Double(&r.A_nt);
  in.Double(&r.A_nv);
  in.Int(&r.angle);
  in.Int(&r.bolts_per_row);
  in.Double(&r.N_Ed);
  in.Double(&r.A_net_L);
  in.Double(&r.delta_t);
  in.Int(&r.eye_bar_geometry);
  in.Int(&r.check_punching);
  if (!in.ok) return 1;  // all 27 values or none

  if (version >= 1) {
    in.Int(&r.distances_unchecked);
  } else {
    r.distances_unchecked = 0;
    // The oldest blocks held both outer plates of a pin or a double-shear joint in t2.
    const bool pin = r.fastener.kind == Fastener_Pin;
    if (pin || r.shear_planes == 2) {
      r.plate_2.t *= 0.5;
      if (show_notices && !Refresh_Mode)
        PrintMessage("%s",
                     pin ? "*** Bolzenverbindung ***\nÄnderung in der Eingabe der Dicke von Blech 2:\nDie Blechdicke im Anschlussschnitt ist maßgebend,\nd.h. das bisherige t2 wird halbiert"_cp
                         : "*** Schrauben-, Nietverbindung mit zweischnittigem Anschluss ***\nÄnderung in der Eingabe der Dicke von Blech 2:\nIm Anschlussschnitt sind zwei Bleche der Dicke t2,\nd.h. das bisherige t2 wird halbiert"_cp);
    }
  }
  if (version >= 2) {
    in.Int(&r.check_shear);
    in.Int(&r.check_bearing);
    in.Int(&r.check_slip);
    in.Int(&r.check_net_section);
    in.Int(&r.check_tension);
  } else {
    r.check_shear = r.check_bearing = r.check_slip = r.check_net_section = r.check_tension = 1;
  }
  if (version >= 3)
    in.Int(&r.filler_plate);
  else
    r.filler_plate = r.t_p > 0.1 ? 1 : 0;
  if (version >= 4)
    in.Double(&r.e1_2);
  else
    r.e1_2 = r.e1;
  if (version >= 5) in.Double(&r.L_j);
  *rec = r;
  return in.ok ? 0 : 1;
}

void Link_Bolted_Connection_To_Owner(Bolted_Connection_Rec* rec, const Partial_Factor_Rec* factors,
                                     int print_material, int forces_given) {
  if (!rec) return;
  rec->factors = factors;
  rec->print_material = print_material;
  rec->forces_given = forces_given;
  rec->checks_wanted = 1;
  rec->fracture = 0;
}

char Get_Lap_Category_Letter(int category) {
  return category >= Shear_Category_A && category <= Tension_Category_E ? static_cast<char>(64 + category) : ' ';
}

const char* Get_Fastener_Kind_Name(int kind) {
  switch (kind) {
    case Fastener_Bolt: return "Schraube";
    case Fastener_Rivet: return "Niet";
    case Fastener_Injection_Bolt: return "Injektionsschraube";
    case Fastener_Pin: return "Bolzen";
    default: return "";
  }
}
