// Records of the section resistance checks: the standard of a check with its option bits, the
// options record of single-precision values (kN and m) that carries the method choices and the
// values the checks need, the result records the caller reads, the selection of the checks
// that run, the status bits of the driver, the material accessors and the module settings.
#pragma once

#include <cstdio>

#include "section_model/section_builder.h"

// ---- standard of a check --------------------------------------------------------------------

// Code word: low 16 bits the standard, bits 16–18 switches; second word: low 16 bits an
// exceptional combination, bit 16 the fire case allowed.
struct Check_Code_Rec {
  int code = 0;
  int word = 0;
};

inline constexpr int CHECK_CODE_DIN18800 = 0;
inline constexpr int CHECK_CODE_EN1993 = 1;
inline constexpr int CHECK_CODE_EN1999 = 2;
inline constexpr int CHECK_CODE_NO_IN_PLANE_BUCKLING = 0x10000;
inline constexpr int CHECK_CODE_NO_SECTION_CHECKS = 0x20000;
inline constexpr int CHECK_CODE_NO_BUCKLING = 0x40000;
inline constexpr int CHECK_WORD_FIRE_ALLOWED = 0x10000;

// The standard of the code words: 1 EN 1993-1-1, 2 EN 1999-1-1, 0 DIN 18800 for all others
// and for none.
int Get_Check_Standard(const Check_Code_Rec* code);
Check_Code_Rec Make_Check_Code(int code, int word);

// ---- options record -------------------------------------------------------------------------

inline constexpr int Section_Check_Options_Count = 80;

// Elements (0-based).
inline constexpr int OPT_INTERACTION_VALUES = 0;   // 0–5
inline constexpr int OPT_METHOD = 16;
inline constexpr int OPT_CT_CHECK = 17;
inline constexpr int OPT_ELASTIC = 18;
inline constexpr int OPT_OPTIONS = 19;
inline constexpr int OPT_AREA = 20;                // values-only section: A (m²)
inline constexpr int OPT_W_TOP = 22;               // W_o (m³)
inline constexpr int OPT_W_BOTTOM = 23;            // W_u (m³)
inline constexpr int OPT_MODE_WORD = 41;           // a 32-bit word
inline constexpr int OPT_METHOD_BLOCK = 42;        // 42–57
inline constexpr int OPT_ALPHA_PL_Y = 56;
inline constexpr int OPT_ALPHA_PL_Z = 57;
inline constexpr int OPT_BETA_IN_PLANE = 61;
inline constexpr int OPT_LENGTH_IN_PLANE = 62;
inline constexpr int OPT_BETA_OUT_OF_PLANE = 63;
inline constexpr int OPT_LENGTH_OUT_OF_PLANE = 64;
inline constexpr int OPT_FIRE_K_Y = 71;
inline constexpr int OPT_FIRE_K_E = 72;
inline constexpr int OPT_FIRE_TEMPERATURE = 73;
inline constexpr int Method_Block_Count = 16;
inline constexpr int TSV_Plate_Count = 14;

// Method-word numbers (the two halves of elements 16–19).
inline constexpr int METHOD_INTERACTION = 1;
inline constexpr int METHOD_ELASTIC = 2;
inline constexpr int METHOD_PARTIAL_FORCES = 3;
inline constexpr int METHOD_STRAIN_ITERATION = 4;
inline constexpr int METHOD_EXTENDED_PARTIAL_FORCES = 5;
// Option bits (element 19).
inline constexpr int OPTION_EL747 = 0x1;
inline constexpr int OPTION_EL749 = 0x2;
inline constexpr int OPTION_EL750 = 0x4;
inline constexpr int OPTION_BUCKLING_IN_PLANE = 0x100;
inline constexpr int OPTION_BUCKLING_OUT_OF_PLANE = 0x200;
inline constexpr int OPTION_BUCKLING_THIRD = 0x400;
inline constexpr int OPTION_NO_EL755 = 0x1000;
inline constexpr int OPTION_FIRE = 0x2000;

// The dimension block of the section builder begins at element 20 (A, I, W_o, W_u of a
// values-only section; h, b, s, t and four more values of a parametrised one).
static_assert(OPT_AREA == Section_Options_Dimensions_Offset, "dimension block of the builder");

struct Section_Check_Options_Rec {
  float v[Section_Check_Options_Count] = {};
};

// Method words hold the EN number in the high and the DIN number in the low half of one
// single-precision value, EN·65536 + DIN + 0.1, read back by truncation. The pack answers 1 when
// the float holds the pair exactly, else 0 and leaves *out unchanged (never cut silently).
int Pack_Method_Word(int en, int din, float* out);
// 1 when the value is a valid word (0 … 2³² − 1 after truncation), else 0 with both halves 0.
int Unpack_Method_Word(float value, int* en, int* din);
// The half of the standard: EN for code 1 and 2, DIN otherwise.
int Get_Method_Word_Half(const Section_Check_Options_Rec* options, int element, int standard);
int Set_Method_Word(Section_Check_Options_Rec* options, int element, int en, int din);

// Element 41 as the 32-bit word it holds.
int Get_Options_Word(const Section_Check_Options_Rec* options, int element);
void Set_Options_Word(Section_Check_Options_Rec* options, int element, int word);

// Mode word: bits 0–3 the section kind, 4–23 the option bits, bit 24 prepared.
inline constexpr int MODE_KIND_MASK = 0xF;
inline constexpr int MODE_OPTION_SHIFT = 4;
inline constexpr int MODE_OPTION_MASK = 0xFFFFF;
inline constexpr int MODE_PREPARED = 0x1000000;

int Set_TSV_Mode(Section_Check_Options_Rec* options, int word);
int Get_TSV_Mode(const Section_Check_Options_Rec* options);
float* Get_TSV_Plate_Block(Section_Check_Options_Rec* options);
int Set_Check_PLO_Mode(Section_Check_Options_Rec* options, int word);
int Get_Check_PLO_Mode(const Section_Check_Options_Rec* options);
float* Get_Check_PLO_Factors(Section_Check_Options_Rec* options);
int Set_TSV_Ex_Mode(Section_Check_Options_Rec* options, int word);
int Get_TSV_Ex_Mode(const Section_Check_Options_Rec* options);
float* Get_TSV_Ex_Factors(Section_Check_Options_Rec* options);

// ---- selection and status -------------------------------------------------------------------

inline constexpr int SEL_INTERACTION = 0x1;
inline constexpr int SEL_SIGMA = 0x4;
inline constexpr int SEL_TAU = 0x8;
inline constexpr int SEL_SIGMA_V = 0x10;
inline constexpr int SEL_EL747 = 0x20;
inline constexpr int SEL_EL749 = 0x40;
inline constexpr int SEL_EL750 = 0x80;
inline constexpr int SEL_SIGMA_COMPRESSION = 0x100;
inline constexpr int SEL_SIGMA_TENSION = 0x200;
inline constexpr int SEL_ELASTIC_ALL = 0x3FC;
inline constexpr int SEL_ELASTIC_RULES = 0x31C;
inline constexpr int SEL_FIRE = 0x400;
inline constexpr int SEL_CT = 0x1000;
inline constexpr int SEL_BUCKLING_IN_PLANE = 0x10000;
inline constexpr int SEL_BUCKLING_OUT_OF_PLANE = 0x20000;
inline constexpr int SEL_BUCKLING_THIRD = 0x40000;
inline constexpr int SEL_BUCKLING_ALL = 0x70000;
inline constexpr int SEL_PARTIAL_FORCES = 0x100000;
inline constexpr int SEL_NO_EL755 = 0x200000;
inline constexpr int SEL_STRAIN_ITERATION = 0x400000;
inline constexpr int SEL_EXTENDED_PARTIAL_FORCES = 0x1000000;
// The default elastic sets.
inline constexpr int SEL_DEFAULT_EN = SEL_SIGMA_V;
inline constexpr int SEL_DEFAULT_DIN = 0x3FC;

inline constexpr int STATUS_DONE = 0x100;
inline constexpr int STATUS_ELASTIC_START = 0x700;
inline constexpr int STATUS_VALUES_ONLY = 0x2900;
inline constexpr int STATUS_UTILISATIONS = 0x800;
inline constexpr int STATUS_CT = 0x1000;
inline constexpr int STATUS_DESIGN_STRESS = 0x2000;
inline constexpr int STATUS_PLASTIC = 0x4800;
inline constexpr int STATUS_INTERACTION = 0x4F00;
inline constexpr int STATUS_PLASTIC_FAILED = 0x11008000;
inline constexpr int STATUS_INTERACTION_FAILED = 0x11008700;
inline constexpr int STATUS_NOT_BUILT = 0x1F008000;
inline constexpr int STATUS_BUCKLING_IN_PLANE = 0x10000;
inline constexpr int STATUS_BUCKLING_OUT_OF_PLANE = 0x20000;

// Imported user sections taken over from the modeller.
inline constexpr int SECTION_TYPE_IMPORTED = 99;

int Select_Section_Checks(const Check_Code_Rec* code, const Section_Input_Rec* input, const Section_Name_Rec* name,
                          const Section_Check_Options_Rec* options, int spatial);

// ---- result records -------------------------------------------------------------------------

// Partial internal forces method.
inline constexpr int TSV_SHEAR = 0x1;
inline constexpr int TSV_FLANGE_BENDING = 0x2;
inline constexpr int TSV_NORMAL_FORCE = 0x4;
inline constexpr int TSV_Y_MOMENT = 0x8;
inline constexpr int TSV_STARTED = 0x10;
inline constexpr int TSV_TOP_FLANGE = 0x100000;
inline constexpr int TSV_BOTTOM_FLANGE = 0x200000;
inline constexpr int TSV_WEB = 0x400000;
inline constexpr int TSV_TUBE_LAYOUT = 0x800000;
inline constexpr int TSV_FLAT_BAR_LAYOUT = 0x80000;
inline constexpr int TSV_DONE = 0x1000000;

struct TSV_Result_Rec {
  int flags = 0;
  int spare = 0;
  double V_o = 0, V_u = 0, V_s = 0;            // kN
  double Mxp_o = 0, Mxp_u = 0, Mxp_s = 0;      // kNcm
  double MSa_o = 0, MSa_u = 0;                 // kNcm
  double N = 0, My_model = 0, My_s = 0;        // kN, kNcm
  // top min, max; bottom min, max; web min, max; section min, max (kN)
  double N_lim[8] = {};
  // plate model min, max; about the centroid min, max (kNcm)
  double My_lim[4] = {};
  double f_yd = 0, tau_Rd = 0;                 // kN/cm²
  double rho_o = 0, rho_u = 0, rho_s = -1;
  double U_tau = -1, U_tau_o = -1, U_tau_u = -1, U_tau_s = -1;
  double U_MS = -1, U_MS_o = -1, U_MS_u = -1;
  double U_N = -1, U_My = -1, U = 0;
};

// Extended method.
struct TSV_Ex_Result_Rec {
  int flags = 0;
  int spare = 0;
  double f_pl = 0;
  double U = -1;
  double values[9] = {};
  double M_limit = 0;       // kNcm
  double B_reached = 0;     // kNcm²
  double V_y = 0, V_z = 0;  // kN
  double M_y = 0, M_z = 0;  // kNcm
};
inline constexpr int TSV_EX_STARTED = 0x10;
inline constexpr int TSV_EX_DONE = 0x1000000;
inline constexpr int TSV_EX_WARPING_MISSED = 0x10000;

inline constexpr int PLO_Result_Words = 40;

// Stress-point blocks: y − y_s, z − z_s (cm), σ, τ, σ_v (kN/cm²), for the points of minimum σ,
// maximum σ, largest |σ|, minimum τ, maximum τ, largest |τ| and largest σ_v.
struct Section_Check_Result_Rec {
  int selected = 0;
  int checks_run = 0;
  int status = 0;
  int class_word = -1;       // −1 not determined, 0 class 1, 1 class 2, 2 class 3
  int code = 0, word = 0;
  TSV_Result_Rec tsv{};
  TSV_Ex_Result_Rec tsv_ex{};
  double points[7][5] = {};
  // f_y,d, τ_R,d, σ_v limit (kN/cm²), U_σ, U_τ, U_σv, U
  double elastic[7] = {};
  int plo[PLO_Result_Words] = {};
  double ct_internal = 0, ct_outstand = 0;
  double U = 0;
  double ct_max = 0;
  double U_buckling = 0;
  double U_max = 0;
};

// The default of the driver: every word 0, the class word −1 (also the sub-records' words).
void Default_Section_Check_Result(Section_Check_Result_Rec* result);
void Default_TSV_Result(TSV_Result_Rec* result);

// ---- material -------------------------------------------------------------------------------

int Make_Check_Grade_Word(const Check_Code_Rec* code, int grade);
// N/mm².
double Get_Check_Material_Strength(const Check_Code_Rec* code, int grade, double t);
double Get_Check_Material_Moduli(const Check_Code_Rec* code, int grade, double* G);
const char* Get_Check_Material_Name(const Check_Code_Rec* code, int grade);

// ---- forces ---------------------------------------------------------------------------------

// Eight forces N, V_y, V_z, T_t, M_y, M_z, T_ω, B times the factor, in place; null gives null.
double* Scale_Section_Forces(double* forces, double factor);

// ---- module settings ------------------------------------------------------------------------

inline constexpr int SECTION_AXIS_MODE_AUTOMATIC = 4096;
int Set_Section_Axis_Mode(int mode);
int Get_Section_Axis_Mode();
int Resolve_Section_Axis_Mode(int section_type, int spatial);
double Get_Alu_Check_Constant_C();
double Set_Alu_Check_Constant_C(double c);
int Set_DIN_Symbol_Mode(int mode);
int Get_DIN_Symbol_Mode();
int Set_Check_Result_Trace(int flag);
int Get_Check_Result_Trace();
int* Get_Check_Result_Trace_Words();
// The list streams of the driver and of the section printouts: none unless set.
std::FILE* Set_Section_Check_List(std::FILE* stream);
std::FILE* Get_Section_Check_List();

// The five symbols of the printouts: ratio, shear force, primary and secondary torsion,
// bimoment; chosen by the standard (and the DIN symbol mode).
struct Check_Symbol_Set {
  const char* ratio;
  const char* shear;
  const char* torsion_primary;
  const char* torsion_secondary;
  const char* bimoment;
};
const Check_Symbol_Set* Select_Check_Symbols(int standard);
const Check_Symbol_Set* Get_Check_Symbols();

// The name of a section: from its fifth character, blanks trimmed, at most 35 characters.
void Get_Section_Name_Text(const Section_Name_Rec* name, char* text, int size);
int Is_Section_Turned(const Section_Name_Rec* name);
// Shape type of the profile name (0 when the section is not a library profile).
int Get_Section_Shape_Type(const Section_Input_Rec* input, const Section_Name_Rec* name);
