// The environment component (a frame-analysis position) whose results are imported, chosen
// in the environment's component selection and read from its answer file "TEMP\Morbanx.tmp".
#pragma once

struct Component_Selection_Rec {
  int first_number = 0;
  int second_number = 0;
  int in_archive = 0;
  char name[40] = {};
  char second_text[40] = {};
  char last_action[40] = {};
  char exchange_base[260] = {};  // the exchange file without ".EX2"
  char fifth_text[40] = {};
  char sixth_text[40] = {};
  char archive_path[256] = {};
};

// Runs the component selection for the kind and reads its answer (deleting the answer
// file); the one record of the process, or null when the tool was refused, TEMP is unset or
// no answer was written.
Component_Selection_Rec* Select_Component_with_Morbanx(int kind);
// Takes the member out of the archive into the target folder with the 7-Zip program "7za" of
// the EXEC folder (command "e": without stored folders, so nothing lands outside the target),
// its output in "TEMP\7zprot.txt". 0 on success; 1 archive not readable, 2 target folder
// not writable, 3 EXEC unset, 4 TEMP unset, 5 the program cannot be started or fails.
int Extract_From_Archive(const char* archive, const char* member, const char* target_folder);
// 1 when the name may be used as a file name, 0 when not (with show set the refusal is shown).
int Check_File_Name(const char* name, int show);
// A copy of at most 511 bytes of the text with every apostrophe as the byte 0xB4, in a static
// buffer that the next call overwrites.
const char* Replace_Apostrophes_Static(const char* text);
