// List lines and component calls that the splice-plate checks share: the verdict line of a
// check, the heading lines of a ply, the inline sketch of a component.
#pragma once

#include <cstdio>

struct Basic_Component_Operations;

// "╬t<lhs> = <value> <unit>  ≤  <rhs> = <resistance> <unit>  ê  U = <U>  ≤  1  ok", after the
// tab stop at 9.0 and "Nachweis: " unless continued (then the line starts with a tab only).
void Print_Splice_Check_Line(FILE* list, const char* lhs, double value, const char* rhs, double resistance,
                             const char* unit, double U, bool continued = false);
// The one-line verdict of detail level 0: "Nachweis: ╬tGesamt: max U = …".
void Print_Splice_Total_Line(FILE* list, double U);
// "%s" "╬H" name "\n", with a paragraph space first at detail 2 and more.
void Print_Splice_Ply_Heading(FILE* list, int detail, const char* name);
// The underlined load line ("Zug", "Druck und Schub" …).
void Print_Splice_Load_Line(FILE* list, const char* text);
// The inline sketch of a basic component: right width taken as 0, margins 0.6, drawn at half
// the left width.
void Draw_Splice_Component_Sketch(const Basic_Component_Operations* ops, int component, const void* rec, FILE* list);

struct Fastener_Rec;
struct Gk12_Rec;
struct Splice_Bolt_Pattern_Rec;

// Bolts in shear of one pattern through basic component 11 (one bolt, partial factors of the
// joint): its check, sketch and computation. One bolt's F_v,Rd (N), or −1 when the input check
// or the computation failed.
double Calc_Splice_Bolt_Shear_Resistance(const Splice_Bolt_Pattern_Rec& pattern, int shear_planes, double L_j,
                                         double t_p, double gamma_M2, double gamma_M3, FILE* list, int detail,
                                         int sketches, int additional_info);
// The bearing record of one bolt in each direction, with the pattern's bolt and the filler t_p.
void Init_Splice_Bearing(Gk12_Rec* rec, const Fastener_Rec& fastener, double gamma_M2, double t_p);
// "F╬\Ed╬r" or, numbered, "F╬\Ed╬r = T╬\k╬r" with the index text ("%d", "y,%d" …) of bolt k.
void Format_Splice_Bolt_Force(char* out, int size, const char* index, int k, bool numbered);
