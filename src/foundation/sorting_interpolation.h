// Sorting and interpolation of the general tools library. Tolerant comparisons treat two
// doubles closer than 0.00001 as equal. Interpolations give ±1e100 where two points share one
// x but differ in y. The index sorts share one process-wide array pointer (not re-entrant).
#pragma once

int Compare_Index_By_Value_Ascending(const void* a, const void* b);
int Compare_Index_By_Value_Descending(const void* a, const void* b);
int Compare_Index_By_Int_Ascending(const void* a, const void* b);
int Compare_Index_By_Int_Descending(const void* a, const void* b);
int Compare_Doubles_Ascending(const void* a, const void* b);
int Compare_Doubles_Descending(const void* a, const void* b);
// qsort comparisons of doubles without tolerance, and of pairs of doubles by their second.
int Compare_Values_Descending(const void* a, const void* b);
int Compare_Values_Ascending(const void* a, const void* b);
int Compare_Second_Descending(const void* a, const void* b);
int Compare_Second_Ascending(const void* a, const void* b);

void Sort_Index_Ascending(const double* values, int* index, int n);
void Sort_Index_By_Values(int n, const double* values, int* index, int ascending);
void Sort_Index_By_Int_Values(int n, const int* values, int* index, int ascending);
void Sort_Doubles(int n, double* values, int ascending);
// Sorts and removes duplicates (neighbours equal at the given decimals); the number kept.
int Sort_Unique_Doubles(int n, double* values, int ascending, int decimals);
// Sorts the pairs (key, second) by key; with by_second > 0 equal keys by their seconds.
void Sort_Value_Pairs(int n, double* keys, int ascending, double* seconds, int by_second,
                      int decimals);
void Swap_Doubles(double* a, double* b);

double Interpolate_Unsorted_Table(int n, const double* xs, const double* ys, double x);
// Row r has its x at x_col + r·stride and its y at y_col + r·stride.
double Interpolate_Table_Column(const double* table, int rows, int stride, double x, int x_col,
                                int y_col, int extrapolate);
// Rows of cols + 1 doubles: row 0 a corner and the column keys, then per row its key and
// values; rows counts the value rows.
double Interpolate_Table_2D(const double* table, int rows, int cols, double row_key,
                            double column_key, int extrapolate);

double Find_Max_Value(int n, const double* values);
double Find_Min_Value(int n, const double* values);
int Find_Max_Index(int n, const double* values);
int Find_Min_Index(int n, const double* values);
int Count_Decimal_Digits(int number);
double Power_Of_Positive(double a, double b);
double Find_Root_Bisection(double (*f)(double), double a, double b, double tolerance);
