// The screen of the headless window library: graphics mode, frame title, close function
// and the screen size.
#pragma once

// Screen size in pixels.
extern int NPIXEL_X;  // 1280
extern int NPIXEL_Y;  // 1024

// The close function: called when the window's close button is used; it returns 0 to stay
// or 32768 when the program has cleaned up and the session ends.
using KWQ_Close_Fct = int (*)();

void Init_Grafik_Mode();
void Exit_Grafik_Mode();
// 1 after Init_Grafik_Mode and before Exit_Grafik_Mode.
int Grafik_Mode_Active();
// The frame title (code page 850); written to the transcript ("frame-title: …").
void KWQSetFrameTitle(const char* title);
const char* KWQGetFrameTitle();
void KWQSetCloseFct(KWQ_Close_Fct fct);
KWQ_Close_Fct KWQGetCloseFct();
// Mouse-wheel handling on (1) or off (0).
void Set_MouseWheel_Activity(int on);
int Get_MouseWheel_Activity();
