// jxec3: verification of one steel joint position; see shell/program_entry.h.
#include <malloc.h>

#include "shell/program_entry.h"

int main(int argc, char** argv) {
  // A batch run makes and frees the same blocks for every load combination (the M-N-V models
  // above all): the heap keeps its top instead of giving it back to the kernel after each,
  // which otherwise costs a system call per block and most of the run's time.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
  mallopt(M_TOP_PAD, 4 << 20);
  return Jx_Main(argc, argv);
}
