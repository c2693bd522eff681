#include "verification/turned_corner.h"

#include <utility>

#include "joint/joint_defaults.h"

int Is_Turned_Beam_Only(const Joint_Geometry_Rec* g, const Joint_Side_Result_Rec* b) {
  return g != nullptr && b != nullptr && b->mirrored_forces != 0 && g->kind == Joint_Kind_Frame_Corner &&
                 g->sub_kind == 1
             ? 1
             : 0;
}

void Turn_Side_Beam_Back(const Joint_Geometry_Rec* g, int side, Joint_Side_Result_Rec* r) {
  if (g == nullptr || r == nullptr) return;
  for (double* v : {&r->connection_forces[1], &r->connection_forces[2], &r->connection_forces_2[1],
                    &r->connection_forces_2[2], &r->beam_forces_2[1], &r->beam_forces_2[2]})
    *v = -*v;
  r->beam_angle = -r->beam_angle;
  if (g->side == Joint_Side_Both) {
    std::swap(r->other_beam_t_fo, r->other_beam_t_fu);
    r->other_beam_face_depth = r->other_beam_h - r->other_beam_face_depth;
  }
  const int stiffeners = r->beam_member.beam_stiffeners;
  Copy_Beam_Member_Record(&g->sides[side == 1 ? 1 : 0].beam, &r->beam_member);
  r->beam_member.beam_stiffeners = stiffeners;
  r->mirrored_forces = 0;
}
