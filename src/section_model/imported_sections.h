// The store of sections drawn in the sibling cross-section modeller JX-VANT: one process-wide
// list of records, each holding the whole text of its section's exchange file with its type,
// 24-character name and use count; the launch of the modeller for a new or an existing section;
// the tests whether the modeller is installed; and the switch of the section-library mode.
#pragma once

struct Imported_Section_Rec {
  int type = 0;        // 1 thin-walled, 2 thick-walled, 0 none
  int length = 0;      // characters of the text plus one; 0 without text
  int use_count = 0;
  int print_mark = 0;
  char name[28] = {};  // 24 characters, terminated
  char* text = nullptr;
  Imported_Section_Rec* prev = nullptr;
  Imported_Section_Rec* next = nullptr;
};

// Largest text an imported section may hold (bytes); longer exchange texts are refused.
inline constexpr int Imported_Section_Max_Text = 4 * 1024 * 1024;

void Set_Section_Library_Mode();
int Test_Extended_Modeller_Installed();
int Is_Extended_Modeller_Available();
const char* Set_Modeller_Caller_Name(const char* name);
Imported_Section_Rec* Run_Section_Modeller(int type_mask, Imported_Section_Rec* record);

Imported_Section_Rec* New_Imported_Section();
Imported_Section_Rec* Copy_Imported_Section(const Imported_Section_Rec* record);
void Delete_Imported_Section(Imported_Section_Rec* record);
void Delete_All_Imported_Sections();
void Purge_Idle_Imported_Sections();
Imported_Section_Rec* Add_Imported_Section_Use(Imported_Section_Rec* record, int delta);
int Compare_Imported_Sections(const Imported_Section_Rec* a, const Imported_Section_Rec* b);
Imported_Section_Rec* Merge_Imported_Section_Duplicate(Imported_Section_Rec* record);
int Get_Imported_Section_Type(const Imported_Section_Rec* record);
const char* Get_Imported_Section_Name(const Imported_Section_Rec* record);
int Get_Imported_Section_Index(const Imported_Section_Rec* record);
Imported_Section_Rec* Get_Imported_Section_By_Index(int position);
int Count_Imported_Sections();
void Clear_Imported_Section_Marks();
Imported_Section_Rec* Mark_Imported_Section(Imported_Section_Rec* record);
int Rename_Imported_Section(Imported_Section_Rec* record, const char* name);
// Takes over text (allocated with new[], length characters plus terminator) as the record's
// text; the old text is released. Used by the exchange readers.
void Set_Imported_Section_Text(Imported_Section_Rec* record, char* text, int length);
// Copies a name into the record's 24-character field: blank padded or cut, control
// characters as blanks.
void Set_Imported_Section_Name(Imported_Section_Rec* record, const char* name);
