#include "section_analysis/section_check_records.h"

#include <cmath>
#include <cstring>

#include "elements/aluminium_alloys.h"
#include "elements/steel_grades.h"
#include "foundation/code_page.h"
#include "profile_data/profile_table.h"
#include "section_model/dwqb_model.h"

namespace {

int Axis_Mode = SECTION_AXIS_MODE_AUTOMATIC;
double Alu_Constant_C = 1.2;
int DIN_Symbol_Mode = 0;
int Result_Trace = 0;
int Result_Trace_Words[2] = {0, 0};
std::FILE* Check_List = nullptr;

const Check_Symbol_Set EN_Alu_Symbols = {"c/t", "V", "T╬\\t╬r"_cp, "T╬\\w╬r"_cp, "B"};
const Check_Symbol_Set EN_Steel_Symbols = {"c/t", "V", "T╬\\t╬r"_cp, "T╬\\w╬r"_cp, "B"};
const Check_Symbol_Set DIN_EN_Symbols = {"c/t", "V", "T╬\\t╬r"_cp, "T╬\\w╬r"_cp, "B"};
const Check_Symbol_Set DIN_Symbols = {"b/t", "Q", "T╬\\p╬r"_cp, "T╬\\s╬r"_cp, "M╬\\ð╬r"_cp};
const Check_Symbol_Set* Current_Symbols = &DIN_Symbols;

bool Plastic_Kind_Of_TSV(int kind) { return kind == 1 || kind == 2 || kind == 3 || kind == 14 || kind == 15; }

}  // namespace

int Get_Check_Standard(const Check_Code_Rec* code) {
  if (!code) return CHECK_CODE_DIN18800;
  const int s = code->code & 0xFFFF;
  return s == CHECK_CODE_EN1993 || s == CHECK_CODE_EN1999 ? s : CHECK_CODE_DIN18800;
}

Check_Code_Rec Make_Check_Code(int code, int word) {
  Check_Code_Rec r;
  r.code = (word & 0xFFFF) | (code == 1 ? 0x10000 : 0);
  r.word = code == 2 ? 2 : (r.code & 0x10000);
  return r;
}

// ---- options record -------------------------------------------------------------------------

int Pack_Method_Word(int en, int din, float* out) {
  if (!out || en < 0 || en > 0xFFFF || din < 0 || din > 0xFFFF) return 0;
  const float v = static_cast<float>(en * 65536.0 + din + 0.1);
  int e = -1, d = -1;
  if (!Unpack_Method_Word(v, &e, &d) || e != en || d != din) return 0;
  *out = v;
  return 1;
}

int Unpack_Method_Word(float value, int* en, int* din) {
  int e = 0, d = 0, ok = 0;
  if (std::isfinite(value) && value >= 0.0f && value < 4294967296.0f) {
    const unsigned long n = static_cast<unsigned long>(value);
    e = static_cast<int>((n >> 16) & 0xFFFF);
    d = static_cast<int>(n & 0xFFFF);
    ok = 1;
  }
  if (en) *en = e;
  if (din) *din = d;
  return ok;
}

int Get_Method_Word_Half(const Section_Check_Options_Rec* options, int element, int standard) {
  if (!options || element < 0 || element >= Section_Check_Options_Count) return 0;
  int en = 0, din = 0;
  Unpack_Method_Word(options->v[element], &en, &din);
  return standard == CHECK_CODE_EN1993 || standard == CHECK_CODE_EN1999 ? en : din;
}

int Set_Method_Word(Section_Check_Options_Rec* options, int element, int en, int din) {
  if (!options || element < 0 || element >= Section_Check_Options_Count) return 0;
  return Pack_Method_Word(en, din, &options->v[element]);
}

int Get_Options_Word(const Section_Check_Options_Rec* options, int element) {
  if (!options || element < 0 || element >= Section_Check_Options_Count) return 0;
  int w;
  std::memcpy(&w, &options->v[element], sizeof w);
  return w;
}

void Set_Options_Word(Section_Check_Options_Rec* options, int element, int word) {
  if (!options || element < 0 || element >= Section_Check_Options_Count) return;
  std::memcpy(&options->v[element], &word, sizeof word);
}

int Set_TSV_Mode(Section_Check_Options_Rec* options, int word) {
  Set_Options_Word(options, OPT_MODE_WORD, word);
  return word;
}
int Get_TSV_Mode(const Section_Check_Options_Rec* options) { return Get_Options_Word(options, OPT_MODE_WORD); }
float* Get_TSV_Plate_Block(Section_Check_Options_Rec* options) { return options ? &options->v[OPT_METHOD_BLOCK] : nullptr; }
int Set_Check_PLO_Mode(Section_Check_Options_Rec* options, int word) { return Set_TSV_Mode(options, word); }
int Get_Check_PLO_Mode(const Section_Check_Options_Rec* options) { return Get_TSV_Mode(options); }
float* Get_Check_PLO_Factors(Section_Check_Options_Rec* options) { return Get_TSV_Plate_Block(options); }
int Set_TSV_Ex_Mode(Section_Check_Options_Rec* options, int word) { return Set_TSV_Mode(options, word); }
int Get_TSV_Ex_Mode(const Section_Check_Options_Rec* options) { return Get_TSV_Mode(options); }
float* Get_TSV_Ex_Factors(Section_Check_Options_Rec* options) { return Get_TSV_Plate_Block(options); }

// ---- names ----------------------------------------------------------------------------------

void Get_Section_Name_Text(const Section_Name_Rec* name, char* text, int size) {
  if (!text || size <= 0) return;
  text[0] = '\0';
  if (!name) return;
  // The record holds 40 characters: the name is characters 4 … 39, stopped by a zero.
  const char* s = name->text + 4;
  int n = 0;
  while (n < 36 && s[n] != '\0') ++n;
  int a = 0, e = n;
  while (a < e && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (e > a && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  int len = e - a;
  if (len > 35) len = 35;
  if (len > size - 1) len = size - 1;
  std::memcpy(text, s + a, static_cast<size_t>(len));
  text[len] = '\0';
}

int Is_Section_Turned(const Section_Name_Rec* name) { return name && name->text[0] == '-' ? 1 : 0; }

int Get_Section_Shape_Type(const Section_Input_Rec* input, const Section_Name_Rec* name) {
  if (!input || input->library_row <= 0) return 0;
  char text[40];
  Get_Section_Name_Text(name, text, sizeof text);
  return Get_Profile_Shape_Type(text);
}

// ---- selection ------------------------------------------------------------------------------

int Select_Section_Checks(const Check_Code_Rec* code, const Section_Input_Rec* input, const Section_Name_Rec* name,
                          const Section_Check_Options_Rec* options, int spatial) {
  static const Section_Input_Rec no_input{};
  static const Section_Check_Options_Rec no_options{};
  if (!input) input = &no_input;
  if (!options) options = &no_options;
  const int standard = Get_Check_Standard(code);
  const int code_word = code ? code->code : 0;
  const int second_word = code ? code->word : 0;
  const bool en = standard != CHECK_CODE_DIN18800;
  const int method = Get_Method_Word_Half(options, OPT_METHOD, standard);
  const int ct = Get_Method_Word_Half(options, OPT_CT_CHECK, standard);
  const int elastic = Get_Method_Word_Half(options, OPT_ELASTIC, standard);
  const int option = Get_Method_Word_Half(options, OPT_OPTIONS, standard);
  const int m = en ? SEL_DEFAULT_EN : SEL_DEFAULT_DIN;
  int sel = 0;
  bool cross_section = true;
  if (input->section_type < 0) {
    if (!(code_word & CHECK_CODE_NO_SECTION_CHECKS) && (elastic & 0x5)) sel = SEL_SIGMA;
    if (!spatial) return sel;
    cross_section = false;
  } else if (code_word & CHECK_CODE_NO_SECTION_CHECKS) {
    cross_section = false;
  }
  if (cross_section) {
    switch (method) {
      case METHOD_INTERACTION: sel |= SEL_INTERACTION; break;
      case METHOD_PARTIAL_FORCES: sel |= SEL_PARTIAL_FORCES; break;
      case METHOD_STRAIN_ITERATION: sel |= SEL_STRAIN_ITERATION; break;
      case METHOD_EXTENDED_PARTIAL_FORCES: sel |= SEL_EXTENDED_PARTIAL_FORCES; break;
      default: break;
    }
    if (ct) sel |= SEL_CT;
    if (elastic & 0x1) sel |= SEL_SIGMA;
    if (elastic & 0x2) sel |= SEL_TAU;
    if (elastic & 0x4) sel |= SEL_SIGMA_V;
    if (option & OPTION_EL747) sel |= SEL_EL747;
    if (option & OPTION_EL749) sel |= SEL_EL749;
    if (option & OPTION_EL750) sel |= SEL_EL750;
    if ((second_word & CHECK_WORD_FIRE_ALLOWED) && (option & OPTION_FIRE)) sel |= SEL_FIRE;
    const int mode = Get_TSV_Mode(options);
    const bool prepared = (mode & MODE_PREPARED) != 0;
    auto keep_or_drop = [&](int bit, bool keep) {
      if (!(sel & bit)) return;
      if (keep) {
        sel &= ~m;
        if (option & OPTION_NO_EL755) sel |= SEL_NO_EL755;
      } else {
        sel &= ~bit;
        sel |= m;
      }
    };
    if (sel & SEL_INTERACTION) {
      if (!spatial && input->reserved >= 1 && input->reserved <= 5) {
        sel &= ~(m | SEL_PARTIAL_FORCES);
        if (option & OPTION_NO_EL755) sel |= SEL_NO_EL755;
      } else {
        sel &= ~SEL_INTERACTION;
        sel |= m;
      }
    }
    keep_or_drop(SEL_PARTIAL_FORCES, prepared && Plastic_Kind_Of_TSV(mode & MODE_KIND_MASK));
    keep_or_drop(SEL_STRAIN_ITERATION, prepared);
    keep_or_drop(SEL_EXTENDED_PARTIAL_FORCES, prepared);
    const int shape = Get_Section_Shape_Type(input, name);
    if (sel & (SEL_EL747 | SEL_EL749 | SEL_EL750)) {
      sel |= SEL_ELASTIC_RULES;
      if (!(input->library_row > 0 && shape == 1)) sel &= ~SEL_EL750;
    }
    const int bar = input->library_row > 0 ? shape : input->section_type;
    if (bar == 11 || bar == 12) sel &= ~SEL_CT;
  }
  if ((code_word & 0xFFFF) == CHECK_CODE_EN1993 && !(code_word & CHECK_CODE_NO_BUCKLING)) {
    if (!spatial || !(code_word & CHECK_CODE_NO_IN_PLANE_BUCKLING)) {
      if (option & OPTION_BUCKLING_OUT_OF_PLANE) sel |= SEL_BUCKLING_OUT_OF_PLANE;
      if ((option & OPTION_BUCKLING_IN_PLANE) && !(code_word & CHECK_CODE_NO_IN_PLANE_BUCKLING))
        sel |= SEL_BUCKLING_IN_PLANE;
    }
    if (option & OPTION_BUCKLING_THIRD) sel |= SEL_BUCKLING_THIRD;
  }
  return sel;
}

// ---- results --------------------------------------------------------------------------------

void Default_TSV_Result(TSV_Result_Rec* result) {
  if (result) *result = TSV_Result_Rec{};
}

void Default_Section_Check_Result(Section_Check_Result_Rec* result) {
  if (!result) return;
  std::memset(static_cast<void*>(result), 0, sizeof *result);
  result->class_word = -1;
}

// ---- material -------------------------------------------------------------------------------

int Make_Check_Grade_Word(const Check_Code_Rec* code, int grade) {
  const int id = grade & 0xFFFF;
  if (!code) return id | 0x10000;
  const int standard = Get_Check_Standard(code);
  if (standard == CHECK_CODE_EN1993) return id | 0x10000;
  return id;
}

double Get_Check_Material_Strength(const Check_Code_Rec* code, int grade, double t) {
  if (!code) return 235.0;
  if (Get_Check_Standard(code) == CHECK_CODE_EN1999) return Get_Alu_Alloy_Proof_Strength(grade & 0xFFFF);
  return Get_Steel_Grade_Fy(Make_Check_Grade_Word(code, grade), t);
}

double Get_Check_Material_Moduli(const Check_Code_Rec* code, int grade, double* G) {
  if (G) *G = 81000.0;
  if (!code) return 210000.0;
  if (Get_Check_Standard(code) == CHECK_CODE_EN1999) return Get_Alu_Alloy_Elastic_Moduli(grade & 0xFFFF, G);
  return Get_Steel_Grade_Elastic_Moduli(Make_Check_Grade_Word(code, grade), G);
}

const char* Get_Check_Material_Name(const Check_Code_Rec* code, int grade) {
  if (!code) return "?????";
  if (Get_Check_Standard(code) == CHECK_CODE_EN1999) return Get_Alu_Alloy_Name(grade & 0xFFFF);
  return Get_Steel_Grade_Name(Make_Check_Grade_Word(code, grade));
}

double* Scale_Section_Forces(double* forces, double factor) {
  if (!forces) return nullptr;
  for (int i = 0; i < 8; ++i) forces[i] *= factor;
  return forces;
}

// ---- settings -------------------------------------------------------------------------------

int Set_Section_Axis_Mode(int mode) {
  const int old = Axis_Mode;
  if (mode != old) Invalidate_Section_Build_Cache();
  Axis_Mode = mode;
  return old;
}
int Get_Section_Axis_Mode() { return Axis_Mode; }
int Resolve_Section_Axis_Mode(int section_type, int spatial) {
  if (Axis_Mode != SECTION_AXIS_MODE_AUTOMATIC) return Axis_Mode;
  if (!spatial) return 4;
  return section_type == 12 ? 7 : 1;
}

double Get_Alu_Check_Constant_C() { return Alu_Constant_C; }
double Set_Alu_Check_Constant_C(double c) {
  const double old = Alu_Constant_C;
  Alu_Constant_C = c <= 0.0 ? 1.2 : c;
  return old;
}

int Set_DIN_Symbol_Mode(int mode) {
  const int old = DIN_Symbol_Mode;
  DIN_Symbol_Mode = mode;
  return old;
}
int Get_DIN_Symbol_Mode() { return DIN_Symbol_Mode; }

int Set_Check_Result_Trace(int flag) {
  const int old = Result_Trace;
  Result_Trace = flag ? 1 : 0;
  return old;
}
int Get_Check_Result_Trace() { return Result_Trace; }
int* Get_Check_Result_Trace_Words() { return Result_Trace ? Result_Trace_Words : nullptr; }

std::FILE* Set_Section_Check_List(std::FILE* stream) {
  std::FILE* old = Check_List;
  Check_List = stream;
  return old;
}
std::FILE* Get_Section_Check_List() { return Check_List; }

const Check_Symbol_Set* Select_Check_Symbols(int standard) {
  if (standard == CHECK_CODE_EN1999) Current_Symbols = &EN_Alu_Symbols;
  else if (standard == CHECK_CODE_EN1993) Current_Symbols = &EN_Steel_Symbols;
  else if (DIN_Symbol_Mode & 1) Current_Symbols = &DIN_EN_Symbols;
  else Current_Symbols = &DIN_Symbols;
  return Current_Symbols;
}
const Check_Symbol_Set* Get_Check_Symbols() { return Current_Symbols; }
