// Drop-down lists of the choice items (view item types 16 and 17): modal, below or above the
// field, with a scroll bar for long lists. Both return 1 when an entry was chosen (the item's
// index int then holds it), else 0.
#pragma once

struct View_Item_Rec;

int Pick_From_Text_Choice_List(int x, int y, View_Item_Rec* item);
int Pick_From_Picture_Choice_List(int Y0, int Y1, int x, int y, View_Item_Rec* item);

// The geometry a list takes (for drawing and tests): box, visible rows, first row.
struct Choice_List_Geometry {
  int left, top, right, bottom;
  int rows;     // visible rows v
  int count;    // entries n
  int pitch;    // row pitch r
};
Choice_List_Geometry Text_Choice_List_Geometry(int x, int y, const View_Item_Rec* item);
Choice_List_Geometry Picture_Choice_List_Geometry(int Y0, int Y1, int x, int y, const View_Item_Rec* item);

void Draw_Text_Choice_List(const Choice_List_Geometry& g, const View_Item_Rec* item, int first, int highlight,
                           int thumb_offset, int thumb_length);
void Draw_Picture_Choice_List(const Choice_List_Geometry& g, const View_Item_Rec* item, int first, int highlight,
                              int thumb_offset, int thumb_length);
