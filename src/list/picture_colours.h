// Picture colours: the program's table of 30 RGB plot colours with its named indices, the
// RGB records 50 and 51 with their lightness change, the pattern-colour markers, and the
// coloured symbols that combine palette colours and RGB colours.
#pragma once

extern int Plot_Colour_Table[30][3];  // an entry with a negative component is undefined

extern int Plot_Colour_Black, Plot_Colour_White, Plot_Colour_Grey, Plot_Colour_Light_Red,
    Plot_Colour_Red, Plot_Colour_Light_Blue, Plot_Colour_Blue, Plot_Colour_Dark_Blue,
    Plot_Colour_Light_Green, Plot_Colour_Dark_Green, Plot_Colour_Green, Plot_Colour_Light_Yellow,
    Plot_Colour_Yellow, Plot_Colour_Brown, Plot_Colour_Olive, Plot_Colour_Grey_224,
    Plot_Colour_Slate, Plot_Colour_Grey_233, Plot_Colour_Grey_250, Plot_Colour_Violet,
    Plot_Colour_Dark_Red, Plot_Colour_Brown_2, List_Colour_34, List_Colour_26, List_Colour_43,
    List_Colour_59, Plot_Background_Index, Plot_Foreground_Index;

void Init_Plot_Colour_Table();
int Get_Plot_Colour_RGB(int index, int* r, int* g, int* b);
void Set_Picture_Colour_By_Index(int index);
void Set_Plot_Background_Foreground(int background, int foreground);

void Set_Picture_RGB(int r, int g, int b);
void Set_Picture_RGB_Packed(int packed);
void Set_Picture_RGB_Lightness(double percent);
void Set_Picture_Second_RGB(int r, int g, int b);
void Set_Picture_Second_RGB_Packed(int packed);
void Use_Second_RGB(double percent);
int Pack_RGB(int r, int g, int b);
void Unpack_RGB(int packed, int* r, int* g, int* b);
// The colour with its lightness changed by percent (HSL lightness times 1 + percent/100).
void Change_RGB_Lightness(int r, int g, int b, double percent, int* out_r, int* out_g,
                          int* out_b);
// The packed colour (red in the lowest byte) made lighter or darker, as a screen colour index.
int Lighter_Colour_Index(int packed, double percent);
int Darker_Colour_Index(int packed, double percent);

void Write_Picture_Mark_59();
void Write_Picture_Mark_60();
void Write_Picture_Mark_61();
void Set_Picture_Pattern_Colour(int pattern, int colour);

void Draw_Picture_Coloured_Line(double x1, double y1, double x2, double y2, int index, int weight);
void Draw_Picture_Circle_Symbol(double x, double y, double r, int fill_index, int fill_colour,
                                int weight, int outline_index);
void Draw_Picture_Regular_Polygon(double x0, double y0, double outer_r, double inner_r, int n,
                                  int fill_index, int fill_colour, int weight, int outline_index);
void Draw_Picture_Wide_Line(double x1, double y1, double x2, double y2, double width, int mode);
void Draw_Picture_Circle_Segment(double x0, double y0, double r, double start, double sweep,
                                 int fill_index, int fill_colour, int outline_index, double width,
                                 int mode);
// n bars of diameter 10·d (d in cm, shown in mm) at spacing s.
void Draw_Picture_Bar_Label(double x, double y, int n, double d, double s);

// Activity cells of view items, handed out in a ring of 1000.
void Reset_View_Item_Cells();
int* Next_View_Item_Cell(int start_value);
