// jxec3: verification of one steel joint position; see shell/program_entry.h.
#include "shell/program_entry.h"

int main(int argc, char** argv) { return Jx_Main(argc, argv); }
