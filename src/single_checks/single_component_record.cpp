#include "single_checks/single_component_record.h"

#include "elements/fastener_record.h"
#include "elements/weld_geometry.h"
#include "foundation/record_fields.h"
#include "foundation/record_version.h"

void Init_Single_Component_Rec(Single_Component_Rec* rec) {
  if (!rec) return;
  rec->partial_factors.genormt = 1;
  Update_Partial_Factor_Rec_From_NA(&rec->partial_factors);
  rec->common_material = 1;
  Init_Material_Rec(&rec->material);
  rec->spare_selector = 0;
  rec->with_loads = 0;
  rec->bolted_on = 1;
  Init_Bolted_Connection_Rec(&rec->bolted);
  rec->welded_on = 1;
  Init_Weld_Connection_Rec(&rec->welded);
  rec->tstub_tension_on = 1;
  Init_Tstub_Tension(&rec->tstub_tension);
  rec->tstub_compression_on = 1;
  Init_Tstub_Compression(&rec->tstub_compression);
  rec->U_max = 0.0;
  Set_Print_Options_Defaults(&rec->print_options);
}

void Set_Single_Component_Standard(Single_Component_Rec* rec) {
  if (!rec) return;
  Init_Single_Component_Rec(rec);
  rec->with_loads = 1;
  Set_Material_Standard(&rec->material);

  Bolted_Connection_Rec& b = rec->bolted;
  Set_Fastener_Standard(&b.fastener);
  b.plate_1.t = 10;
  b.plate_2.t = 16;
  b.tension_category = b.fastener.hv_set != 0 ? Tension_Category_E : Tension_Category_D;
  b.e1 = 50;
  b.e1_2 = 50;
  b.e2 = 40;
  b.p1 = 70;
  b.p2 = 80;

  Weld_Connection_Rec& w = rec->welded;
  Set_Weld_Geometry_Standard(&w.geometry);
  w.sides = 0;
  w.options = Weld_Opt_Directional | Weld_Opt_Eccentricity;
  w.plate_1.t = 10;
  w.plate_2.t = 16;

  Tstub_Tension_Rec& t = rec->tstub_tension;
  t.rows_individually = 1;
  t.inner_row = 1;
  t.e = 50;
  t.e_1 = 60;
  t.m = 30;
  t.flange.t = 20;
  Set_Fastener_Standard(&t.bolts);

  Tstub_Compression_Rec& c = rec->tstub_compression;
  c.plate.t = 20;
  c.plate.b = 250;
  c.plate.l = 400;
  c.c_1 = 40;
  c.c_2 = 0;
  c.t_s = 10;
  c.b_s = 250;
}

void Set_Single_Component_Example(Single_Component_Rec* rec) {
  if (!rec) return;
  Set_Single_Component_Standard(rec);
  rec->bolted.F_v_Ed = 40e3;
  rec->welded.geometry.l_w = 100;
  rec->welded.N_Ed = 60e3;
  rec->tstub_tension.F_t_Ed[0] = 60e3;
  rec->tstub_compression.F_C_Ed = 200e3;
  rec->print_options.scale = 3;
}

void Free_Single_Component_Rec(Single_Component_Rec* rec) {
  if (rec) Free_Print_Options(&rec->print_options);
}

int Write_Single_Component_Rec(FILE* file, const Single_Component_Rec* rec) {
  if (!file || !rec) return 1;
  if (std::fprintf(file, " %d\n", Single_Component_Rec_Version) < 0) return 1;
  if (std::fprintf(file, " %d %d %d %d %d %d %d\n", rec->bolted_on, rec->welded_on, rec->tstub_tension_on,
                   rec->tstub_compression_on, rec->spare_selector, rec->with_loads, rec->common_material) < 0)
    return 1;
  if (Write_Partial_Factor_Rec(file, &rec->partial_factors)) return 1;
  if (Write_Material_Rec(file, &rec->material)) return 1;
  if (Write_Bolted_Connection_Rec(file, &rec->bolted)) return 1;
  if (Write_Weld_Connection_Rec(file, &rec->welded)) return 1;
  if (Write_Tstub_Tension(file, &rec->tstub_tension)) return 1;
  if (Write_Tstub_Compression(file, &rec->tstub_compression)) return 1;
  if (Write_Print_Options(file, &rec->print_options)) return 1;
  return 0;
}

int Read_Single_Component_Rec(FILE* file, Single_Component_Rec* rec) {
  if (!file || !rec) return 1;
  Init_Single_Component_Rec(rec);
  int version = 0;
  if (!Scan_Values(file, &version)) return 1;
  if (version < 0) {
    Set_Single_Component_Standard(rec);
    return 0;
  }
  if (!Check_Record_Version(version, Single_Component_Rec_Version, 0)) return 1;
  if (!Scan_Values(file, &rec->bolted_on, &rec->welded_on, &rec->tstub_tension_on, &rec->tstub_compression_on,
                   &rec->spare_selector, &rec->with_loads, &rec->common_material))
    return 1;
  if (Read_Partial_Factor_Rec(file, &rec->partial_factors)) return 1;
  if (Read_Material_Rec(file, &rec->material)) return 1;
  if (Read_Bolted_Connection_Rec(file, &rec->bolted, rec->bolted_on)) return 1;
  if (Read_Weld_Connection_Rec(file, &rec->welded)) return 1;
  if (Read_Tstub_Tension(file, &rec->tstub_tension)) return 1;
  if (Read_Tstub_Compression(file, &rec->tstub_compression)) return 1;
  if (Read_Print_Options(file, &rec->print_options)) return 1;
  return 0;
}

Single_Component_Rec* Link_Bolted_Connection_Partial_Factors(Single_Component_Rec* rec) {
  if (!rec) return rec;
  Link_Bolted_Connection_To_Owner(&rec->bolted, &rec->partial_factors, rec->common_material, rec->with_loads);
  return rec;
}

void Link_Weld_Connection_Partial_Factors(Single_Component_Rec* rec) {
  if (!rec) return;
  Weld_Connection_Rec& w = rec->welded;
  w.print_material = rec->common_material;
  w.verify = rec->with_loads;
  w.print_summary = 1;
  w.partial_factors = &rec->partial_factors;
  // The stand-alone weld joins two plates that overlap along the weld: a long weld there
  // carries less (long-joint factor).
  w.lap_joint = 1;
}

void Prepare_Tstub_Tension_In_Document(Single_Component_Rec* rec) {
  if (!rec) return;
  Tstub_Tension_Rec& t = rec->tstub_tension;
  t.partial_factors = &rec->partial_factors;
  t.print_verdict = 1;
  t.doc_selection = rec->common_material;
  t.load_given = rec->with_loads;
  t.fracture_values = 0;
  t.weld_simplified = 1;
}

void Prepare_Tstub_Compression_In_Document(Single_Component_Rec* rec) {
  if (!rec) return;
  Tstub_Compression_Rec& c = rec->tstub_compression;
  c.partial_factors = &rec->partial_factors;
  c.print_verdict = 1;
  c.doc_selection = rec->common_material;
  c.load_given = rec->with_loads;
  if (c.c_2 > 0.1) {
    c.l_eff = c.plate.b;
    c.b_eff = c.c_1 + c.t_s + c.c_2;
  } else {
    c.l_eff = 0;
    c.b_eff = 0;
  }
}
