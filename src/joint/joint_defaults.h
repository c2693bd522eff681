// The defaults of a new joint, the restriction of a joint to what the running application
// offers, the standard values of the advanced options, the copies of members, sides and
// geometry, and the steel grades by thickness. Null records: nothing happens (result 0).
#pragma once

#include "joint/joint_record.h"

// Component selection of a new joint: components 1–8, 10–12, 19 and 20.
inline constexpr int Default_Component_Flags = 790271;

// Defaults of the record head, the options and the geometry for the running application.
void Init_New_Joint_Record(Joint_Rec* joint);
// Init_New_Joint_Record, then the standard joint of a new position.
void Reset_Joint_Record(Joint_Rec* joint);
// Zero defaults of the geometry, then the variant restrictions.
void Init_Joint_Geometry_Rec(Joint_Geometry_Rec* geometry);
void Init_Joint_Side_Rec(Joint_Side_Rec* side);
void Init_Beam_Member_Rec(Beam_Member_Rec* member);
// The column profile and the column fields that follow it cleared.
void Clear_Column_Data(Joint_Geometry_Rec* geometry);
// The standard joint of a new position, normalised and checked; the data check's result.
int Set_New_Joint_Geometry(Joint_Geometry_Rec* geometry);
// Joint kind, side and connection allowed by the running application.
void Restrict_Joint_To_Variant(Joint_Geometry_Rec* geometry);
// With further settings off, the advanced options at their standard values; then the grades.
void Set_Joint_Option_Defaults(Joint_Rec* joint);
// Partial factors from the annex, grade strengths by thickness, uniform bolts; returns the
// uniform-bolts flag.
int Update_Steel_Grade_Thickness(Joint_Rec* joint);
// Target cleared, then the source's fields (a null source only clears).
void Copy_Beam_Member_Record(const Beam_Member_Rec* source, Beam_Member_Rec* target);
void Copy_Joint_Side_Data(const Joint_Side_Rec* source, Joint_Side_Rec* target);
void Copy_Joint_Geometry(const Joint_Geometry_Rec* source, Joint_Geometry_Rec* target);
// A switch that is always on.
int Query_Feature_Switch();

// The sides a joint uses: right only, left only or both.
inline bool Is_Joint_Side_In_Use(const Joint_Geometry_Rec* geometry, int side) {
  return geometry->side == Joint_Side_Both || geometry->side == side;
}
// Joint kind 1 with splice plates on side 0.
inline bool Is_Splice_Plate_Joint(const Joint_Geometry_Rec* geometry) {
  return geometry->kind == Joint_Kind_Beam_Splice && geometry->sides[0].connection_kind == Connection_Splice_Plates;
}

// The application whose joints a joint is (153, 154, 161 or 165): a splice-plate joint 165, a
// frame corner or T-joint 154, an end-plate beam splice with a separation layer of the later
// kind (2 and above) 161, every other joint 153.
int Joint_Application(const Joint_Geometry_Rec* geometry);
// The applications this program serves: 153 beam-to-column joints and beam splices, 154 frame
// corners and T-joints, 161 end-plate splices with a thermal separation layer, 165 and 167
// splice-plate joints, and 155, 166 and 168, which have no frame functions (no left side, none
// of the frame programs' options).
inline constexpr int Known_Applications[] = {153, 154, 155, 161, 165, 166, 167, 168};
bool Is_Known_Application(int application);
// Whether application verifies the joint as it is, rather than as a joint of another kind:
// 165 and 167 splice-plate joints only; 154 frame corners and T-joints; 161 end-plate beam
// splices with a separation layer; 153 beam-to-column joints and beam splices other than
// those of 165 and of the later separation layers of 161; 155, 166 and 168 the joints of 153
// that are right-sided and were saved without the frame functions (feature_level 0, the level
// the file was written with). An unknown application verifies nothing.
bool Joint_Belongs_To_Application(const Joint_Geometry_Rec* geometry, int application, int feature_level);
