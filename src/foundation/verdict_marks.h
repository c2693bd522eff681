// The verdict marks of the verification list (a blue "ok", a red "nicht ok !!" or "!!", a
// violet warning), the colour tags they are built of and the relation signs of limit
// checks. Each function returns a static buffer of its own that the next call of the same
// function overwrites; texts with an argument must not be used twice in one format call.
#pragma once

// Globals shared by every printout.
extern const char* const Line_Prefix;      // "" — put in front of every verdict line
extern const char* const Mult_Dot_Markup;  // the raised multiplication dot of formulas
extern const char* const Index_Letter_S;
extern const char* const Index_Letter_P;
extern int EC3_1_8_Note_Pending;  // a detailing condition of EN 1993-1-8 is not kept

// Sets EC3_1_8_Note_Pending and keeps the condition's words (printf format, at most 160
// characters) for the note that follows; a cleared flag drops the words kept before it.
void Note_EC3_1_8_Condition(const char* format, ...);
// The words of the conditions noted since the flag was set, "; " between them ("" for none).
const char* Get_EC3_1_8_Condition_Words();
// Clears the flag and the words.
void Clear_EC3_1_8_Note();
// How many conditions were noted since the program started (never goes back).
long Count_EC3_1_8_Conditions();

// When set, the marks that check it return the empty text.
void Set_Mark_Suppression(int on);

const char* Get_Grey_Colour_Tag();
const char* Get_Violet_Colour_Tag();
const char* Get_Blue_Colour_Tag();
const char* Get_Red_Colour_Tag();
const char* Get_Colour_Reset_Tag();

const char* Get_Ok_Mark();
const char* Get_Not_Ok_Mark();
const char* Get_EC3_Condition_Mark();
const char* Get_Failure_Mark();
const char* Get_Warning_Mark();
const char* Get_Verified_Text();
const char* Get_Not_Verified_Text();

// Texts of at most 200 characters; a longer text gives the "nicht ok !!" mark.
const char* Get_Failure_Text(const char* text);
const char* Get_Warning_Text(const char* text);
const char* Get_Grey_Text(const char* text);

// "<", "=" within 0.001, otherwise a red ">" (value a above the limit b).
const char* Get_Relation_Symbol_Max(double a, double b);
// ">", "=" within 0.001, otherwise a red "<" (value a below the limit b).
const char* Get_Relation_Symbol_Min(double a, double b);

void Get_Default_Pair_18_24(int ignored, double* a, double* b);
