// Factor column tables of an input sheet: each column has a symbol with an optional index, a
// grey second heading, a description for the legend and a pixel width. The table is kept
// (create with defaults, add columns, measure, clear) and drawn as a two-line column head
// with its rule and as a legend that explains each symbol, through the field layout.
#pragma once

struct Factor_Column_Rec {
  char description[101];  // at most 99 characters kept
  char symbol[51];        // at most 49
  char symbol_index[11];  // at most 9
  char second_heading[21];  // at most 19
  int x;      // left edge relative to the table's origin
  int extra;  // kept and copied only
  int width;
  int gap;    // pixels to the next column
};

struct Factor_Table_Rec {
  int first_word;
  int left_offset;
  int reserved[5];  // 0, 1, 1, 0, 0 after the initialisers; not read here
  int count;
  Factor_Column_Rec* columns;  // owned: resized by Init_Factor_Columns, freed by Clear_Factor_Columns
  int min_right;  // smallest right end of the head rule; -1 none
  // Columns the initialiser reserved: Add_Factor_Column adds nothing beyond them.
  int capacity;
};

// Room for n default columns ("Welcher Faktor ?", "???", no index, "???", x = 68 per column,
// extra 6, width 63, gap 5); the count stays 0.
void Init_Factor_Columns(Factor_Table_Rec* table, int n);
// The same for an array held by the caller: the table keeps no columns of its own.
void Init_Factor_Columns_Apart(Factor_Table_Rec* table, int n, Factor_Column_Rec** columns);
void Clear_Factor_Columns(Factor_Table_Rec* table);
// left offset + 8 + the sum of width + gap over the counted columns.
int Get_Factor_Table_Width(const Factor_Table_Rec* table);
// The column at the table's current width; 1 (nothing added) when the reserved room is full.
int Add_Factor_Column(Factor_Table_Rec* table, const char* description, const char* symbol, const char* index,
                      const char* second_heading, int extra, int width, int gap);

// The two head lines (y - 31 and y - 15) of n columns at x and the rule at y - 9 to the end of
// the last column; nothing for no column. Leaves the field flags 4096 and the text black.
void Draw_Factor_Column_Heads(int x, int y, int unused, int n, const Factor_Column_Rec* columns);
// The head of the table (columns centred from x - 4; the symbol line at y - 16 when no column
// has a second heading) and its rule at y - 9, at least to the minimum right end. Keeps the
// field flags and the text colour.
void Draw_Factor_Table_Head(int x, int y, const Factor_Table_Rec* table);
// One row (18 pixels apart from y) for each column with a description: the symbol at x, the
// description behind the symbol column. Leaves the flags 4096 and the text grey; returns the
// number of rows.
int Draw_Factor_Column_Legend(int x, int y, int n, const Factor_Column_Rec* columns);
