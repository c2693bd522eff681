// The annexes of earlier versions: the one definition file "NADs-EC2.DEF" of the user folder
// (DRAM) with its "#NAD" blocks, and old projects that stored the parameters themselves (block
// "ACTIV_NAD_EC2") instead of the annex name. The definition file is converted once into
// numbered annex files; an old project's parameters are matched against its sets to find the
// annex by name.
#pragma once

#include <cstdio>
#include <string>

#include "annex/nad_ec2_params.h"
#include "annex/nad_ec3_params.h"
#include "annex/nad_ec5_params.h"

inline constexpr int Legacy_NAD_Name_Size = 32;
inline constexpr int Legacy_NAD_Name_Length = 25;  // a block's name is cut there

// The building part of the EN 1990 factors in the old layout: four groups of seven
// {gamma_F,sup, gamma_F,inf} pairs, then psi0, psi1, psi2 of twelve rows.
struct Legacy_Load_Factors_Rec {
  double pairs[28][2];
  double psi[12][3];
};

inline constexpr int Legacy_Origin_Standard = 0;
inline constexpr int Legacy_Origin_Definition_File = 1;
inline constexpr int Legacy_Origin_Project = 2;

struct Legacy_NAD_Set_Rec {
  int kind;    // 19 standard, the "#NAD" number, 17 a project's set
  int origin;  // Legacy_Origin_*
  char name[Legacy_NAD_Name_Size];
  NAD_EC2_Params_Rec ec2;
  NAD_EC3_Params_Rec ec3;
  NAD_EC5_Params_Rec ec5;
  Legacy_Load_Factors_Rec load_factors;
  Legacy_NAD_Set_Rec* prev;
  Legacy_NAD_Set_Rec* next;
};

struct Legacy_NAD_Sets_Rec {
  Legacy_NAD_Set_Rec* head;
  Legacy_NAD_Set_Rec* tail;
  int count;
  Legacy_NAD_Set_Rec* current;
  int loaded;
};

extern Legacy_NAD_Sets_Rec Legacy_NAD_Sets;

// Converts the old definition file once into "%s\\NADS\\%d.NAD". It runs under the lock of
// the user folder (concurrent runs wait for it), writes each file through the save service and
// is done when the folder "NADS" is there without the marker "NADS.MIG" beside it, which it
// removes last; a migration that did not finish (a killed run) is done again whole. A folder
// "NADS" without the marker is never migrated again. Answers 0 done or nothing to do, else the
// error number it reports once per process on standard output ("Safeguard_Proper_Version:
// ERROR %d"): 1 without DRAM, 2 the lock, the folder or a file cannot be made (the migration
// stays unfinished), 3 the folder is not accessible.
int Safeguard_Proper_Version();
// Why the migration could not have the lock of the user folder in this process (code page 850,
// "Die Sperre /u/DRAM/NADS.LCK des Benutzerordners ist seit 30 s belegt"), "" when it could.
const char* NAD_Migration_Lock_Failure();
// When the lock could not be had and the annex asked for is not the one in force (a user annex
// that only the migration would have brought, now replaced): the words that stop a batch run
// rather than verify with another annex, naming the lock and the annex. "" otherwise.
std::string NAD_Lock_Stop_Text();
// What stops a run rather than verify the project with another annex than it names: the words
// of NAD_Lock_Stop_Text, or, when the annex asked for is not in the list (no such file, or not
// a file under its number), "Der nationale Anhang "Nord" der Position kann nicht gefunden
// werden, und mit einem anderen wird nicht nachgewiesen". "" when the run may go on.
std::string NAD_Project_Stop_Text();
// Builds the list once: the standard set, then the sets of the definition file. Answers the
// current set (the first of kind 18, else the first).
Legacy_NAD_Set_Rec* Load_Legacy_NAD_Sets();
// Appends a set with kind 19, origin 1, "EC-Standardparameter" and the defaults; it becomes the
// current set. Null when memory runs out.
Legacy_NAD_Set_Rec* New_Legacy_NAD_Set();
// Reads the old parameter blocks into set from the current position: EC2, EC3, EC5 and the
// load factors. 1 when the EC2, EC3 and EC5 parts were read whole, and the load factors too
// where the block has them.
int Read_Legacy_NAD_Block(FILE* file, Legacy_NAD_Set_Rec* set);
// The "Lastfaktoren" block; anything else leaves factors as they are. 1 when read whole.
int Read_Legacy_Load_Factors(FILE* file, Legacy_Load_Factors_Rec* factors);
// The defaults of the old layout (those of the EN 1990 record).
void Init_Legacy_Load_Factors(Legacy_Load_Factors_Rec* factors);

// Non-zero when the project holds an old "ACTIV_NAD_EC2" block; its parameters select the set
// they equal (Get_Project_Legacy_NAD_Name), or "lokale Definitionen".
int Read_Project_Legacy_NAD(FILE* file);
// The current set's name, "*** unbekannt ***" without one.
const char* Get_Project_Legacy_NAD_Name();

// After the project's annex has been selected: what the active set holds otherwise than the old
// project stored ("gM2 = 1.25 (im Projekt 1.40)", "weitere Beiwerte" for the values not named),
// "" when it holds the same or no old project was read.
std::string Project_Legacy_NAD_Differences();
// The user is told of those differences in one warning.
void Warn_If_Project_Legacy_NAD_Differs();

// Forgets the list and the once-per-process report (the state at program start).
void Reset_Legacy_NAD_Sets();
