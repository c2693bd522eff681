// Formatted reads of the joint's text files: every read must deliver all its items, and a
// number that is not finite ("nan", "inf") counts as unreadable, so that no such value gets
// into a record.
#pragma once

#include <cstdio>

// 1 when n integers, each within the range of int, were read into values, else 0.
int Read_Joint_Ints(FILE* file, int* values, int n);
// 1 when n finite doubles were read into values, else 0.
int Read_Joint_Doubles(FILE* file, double* values, int n);
