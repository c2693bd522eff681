// Import of design load combinations from a plain text file: the "#S" block of the file, the
// values of each combination in the order of the table's cells (kN, kNm), the name behind
// them. A file is taken whole or not at all.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Values per combination of the table built last, with the value index (0 … 11 of the
// load case's block) each of them goes to. Tests in the order frame corner, splice, T-joint,
// both sides, left side, right side with and without the frame variants.
struct Load_Text_Columns_Rec {
  int count = 0;
  int value[12] = {};
};
struct Load_Table_Params_Rec;
void Get_Load_Text_Columns(const Load_Table_Params_Rec* params, Load_Text_Columns_Rec* columns);

struct Load_Text_Combination_Rec {
  double values[12];  // in the file's order, count of them
  char name[41];
};

// Reads the "#S" block of a whole file's text. Returns 0 with the combinations read (none
// when the file holds no "#S" block or the block no number), or 1 with a message naming the
// line when the block cannot be read whole: a token that is no number, a tab inside a token,
// a value that is not finite or beyond single precision, an incomplete last combination, a
// line over 255 characters, more than maximum combinations. LF and CRLF read alike.
int Read_Load_Text_Block(const char* text, std::size_t length, int per_combination, int maximum,
                         std::vector<Load_Text_Combination_Rec>* out, std::string* message);

// The import on the active load table: the confirmation dialog, the file choice, the reading
// and one appended row per combination; nothing is appended when the file is refused.
void Import_Load_Text_File();

// Data of the confirmation dialog.
struct Load_Text_Import_Info_Rec {
  int flag = 1;
  int per_combination = 0;
  int limit = 10000;
};
// Body of the confirmation dialog (a Query_Body_Fct).
void Show_Load_Text_Import_Info(int area, int* x, int* y, void* info);
