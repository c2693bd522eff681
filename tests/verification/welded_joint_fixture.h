// A welded IPE 300 beam on the right of an HE 300 B column, S235, with the partial factors
// γM0 = γM1 = 1.0 and γM2 = 1.25 and a result block for one load combination that holds the
// side's model as the side models would fill it (beam member, welds). Local checks of the
// side are called on it directly with the forces a test sets.
#pragma once

#include "batch_run.h"
#include "example_joints.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "results/result_records.h"

struct Welded_Joint {
  Batch_Run run;
  Joint_Rec joint{};
  Load_Case_Result_Rec result{};

  // Flange welds a_f, web welds a_w; stiffener pairs of thickness t_st at both beam flanges
  // (welds 5 to the column flanges, 4 to the web) when t_st > 0.
  explicit Welded_Joint(double a_f = 7.0, double a_w = 4.0, double t_st = 0.0) {
    Reset_Joint_Record(&joint);
    joint.checks_active = 1;
    joint.partial_factors.genormt = 0;
    joint.partial_factors.gamma_M0 = joint.partial_factors.gamma_M1 = 1.0;
    joint.partial_factors.gamma_M2 = 1.25;
    Joint_Geometry_Rec& g = joint.geometry;
    g.kind = Joint_Kind_Beam_To_Column;
    g.side = Joint_Side_Right;
    g.check_welds = 0;
    Set_Library_Profile(&g.column, Profile_Class_H, "HE300B");
    if (t_st > 0.0) {
      g.column_stiffeners = 1;
      g.column_stiffener.t = t_st;
      g.a_st_f_c = 5.0;
      g.a_st_w_c = 4.0;
    }
    for (Joint_Side_Rec& s : g.sides) {
      Set_Library_Profile(&s.beam.profile, Profile_Class_I, "IPE300");
      s.connection_kind = Connection_Welded;
      s.welds[0].a = s.welds[2].a = a_f;
      s.welds[1].a = a_w;
    }
    Update_Steel_Grade_Thickness(&joint);
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    Refresh_Block();
  }
  ~Welded_Joint() { Free_Joint_Record(&joint); }
  Welded_Joint(const Welded_Joint&) = delete;
  Welded_Joint& operator=(const Welded_Joint&) = delete;

  // The side's model from the joint as it stands now.
  void Refresh_Block() {
    Joint_Side_Result_Rec& b = result.side[0];
    const Joint_Side_Rec& s = joint.geometry.sides[0];
    Copy_Beam_Member_Record(&s.beam, &b.beam_member);
    for (int i = 0; i < 3; ++i) b.model_welds[i] = s.welds[i];
  }
  // N (compression positive), M, V of the connection in kN and kNm.
  void Forces(double N_kN, double M_kNm, double V_kN) {
    Joint_Side_Result_Rec& b = result.side[0];
    b.connection_forces[0] = N_kN * 1e3;
    b.connection_forces[1] = M_kNm * 1e6;
    b.connection_forces[2] = V_kN * 1e3;
  }
  Joint_Side_Result_Rec& Block() { return result.side[0]; }
};
