// Import of design load combinations from the environment's frame programs: the component is
// chosen in the component selection, the cuts and combinations in the internal-forces
// selection; the cut forces are turned from the frame's system into the plane of the joint
// and written into the active load table (node table, or face table of mode 4).
#pragma once

// Cut plan of the table built last: cuts, the member of each cut (0 b, 1 b2, 2 c1, 3 c2),
// its label and its transform flag, the values a combination shows. Tests in the order frame
// corner, T-joint, splice (one cut, read without transformation), both sides, left side,
// right side with and without the frame variants.
struct Load_Cut_Plan_Rec {
  int cuts = 0;
  int single = 0;  // 1: the single-cut import
  int member[4] = {};
  int flag[4] = {};
  char label[4][20] = {};
  int values_shown = 0;
};
struct Load_Table_Params_Rec;
void Get_Load_Cut_Plan(const Load_Table_Params_Rec* params, int wide, Load_Cut_Plan_Rec* plan);

// The geometry check over n member transforms: check[0] axes not twisted (third angle),
// check[1] axes parallel (first angle), each within 5° of 0° or 180° for every member;
// check[2] the members in one plane (deviation at most 0.1). 1 = kept.
struct Member_Transform_Set_Rec;
void Check_Import_Geometry(const Member_Transform_Set_Rec* transforms, int n, double deviation, int* check);

// The import on the active table with the parameters of the table built last.
void Import_Load_From_Environment();

// Data of the confirmation dialog.
struct Environment_Import_Info_Rec {
  int cuts = 0;
  int values_shown = 0;
  int limit = 10000;
  int single = 0;
  int wide = 0;
  int both_sides = 0;
  int frame_corner = 0;
  int t_joint = 0;
};
// Bodies of the confirmation dialog, the geometry warning (check: not twisted, parallel, in
// one plane, 1 = kept) and the note on spatial forces (Query_Body_Fct).
void Show_Environment_Import_Info(int area, int* x, int* y, void* info);
void Show_Import_Geometry_Warning(int area, int* x, int* y, void* check);
void Show_Spatial_Import_Info(int area, int* x, int* y, void* data);
