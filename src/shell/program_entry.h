// The program's entry: command line, environment, the position's file names, the variant
// flags, then the batch road ("-refresh") or the interactive road.
#pragma once

// main of the jxec3 executable; returns the process exit code.
int Jx_Main(int argc, char** argv);
