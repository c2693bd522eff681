// The thin-walled line model of a steel profile: nodes on the centre lines of its plates,
// lines with their thickness and, for rolled profiles, the root and toe radii at the line
// ends; optionally separators with attached profiles, bolt holes cut out of the plates and
// stress points assigned to the lines that carry them. Built in mm, handed to the model in cm.
#pragma once

#include "profiles/steel_profile.h"

inline constexpr int Profile_Max_Separators = 20;
inline constexpr int Profile_Max_Stress_Points = 50;

// Flags of a stress point: the plate it lies on.
inline constexpr int Stress_Point_Top_Flange = 0x20;
inline constexpr int Stress_Point_Bottom_Flange = 0x40;  // also the horizontal leg of an angle
inline constexpr int Stress_Point_Web = 0x80;            // web, plate, vertical leg or ring

// Separators along one strip (0 web or plate, 1 top flange, 2 bottom flange).
struct Profile_Attachment_Block {
  int count = 0;               // separators; negative (or above 20): the strip stays plain
  Steel_Profile_Rec profile;   // attached at every separator; class 0 attaches nothing
  double gap = 0;              // not read by the model builder
  double spacing[Profile_Max_Separators] = {};  // first from the strip origin, then each from the last
  int numbering[Profile_Max_Separators] = {};
  int reserved_a = 0, reserved_b = 0;
};

// Holes of one strip: hole i lies in segment i (≤ 0.001 mm wide: none).
struct Profile_Hole_Row {
  double width[Profile_Max_Separators + 1] = {};
  double position[Profile_Max_Separators + 1] = {};  // centre from the strip's hole origin
};

struct Profile_Stress_Point {
  int id = -1;     // negative: free slot
  int flags = 0;
  int line = 0;    // set by the builder, 0 = none
  double y = 0, z = 0;
  double sigma_x = 0, tau = 0, sigma_v = 0;
};

// Line parameters in mm: thicknesses, sagitta, end cuts and the corner radii (right = side of
// the normal (−Δz, Δy)).
struct Profile_Line_Param_Rec {
  double t_start = 0, t_end = 0, sagitta = 0, cut_start = 0, cut_end = 0;
  double corner_start_right = 0, corner_start_left = 0, corner_end_right = 0, corner_end_left = 0;
};

void Add_Profile_Model_Line(int number, int start_node, int end_node, const Profile_Line_Param_Rec* param);

// Replaces the current thin-walled model by the profile's (an imported section leaves it
// alone). blocks and holes are three each or null; only angles read mirror. At most 50 points.
void Build_Profile_Section_Model(const Steel_Profile_Rec* profile, const Profile_Attachment_Block* blocks,
                                 const Profile_Hole_Row* holes, int mirror, int point_count,
                                 Profile_Stress_Point* points);
