/*
 * Puts the allocation wrappers through allocate, resize and release round trips, in which the
 * pointer a reallocation returns replaces the old one and is the one released.
 */
#include "foundation/memory.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(MemoryWrappers, ZeroedBlocksReadZeroAndReallocOfNullAllocates) {
  auto* z = static_cast<unsigned char*>(Alloc_Zeroed_Memory(__FILE__, __LINE__, "null", 64, 8));
  ASSERT_NE(z, nullptr);
  // The check spans the product of the two size arguments, 64 · 8 = 512 bytes.
  for (int i = 0; i < 64 * 8; ++i) ASSERT_EQ(z[i], 0) << i;
  Free_Memory(__FILE__, __LINE__, "null", z);

  auto* r = static_cast<char*>(Realloc_Memory(__FILE__, __LINE__, "null", nullptr, 16));
  ASSERT_NE(r, nullptr);
  // The 16 bytes are 15 letters plus the terminating zero, so the string comparison after the
  // growth to 4096 also proves that the terminator was carried over.
  std::memcpy(r, "abcdefghijklmno", 16);
  r = static_cast<char*>(Realloc_Memory(__FILE__, __LINE__, "null", r, 4096));
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(r, "abcdefghijklmno");
  Free_Memory(__FILE__, __LINE__, "null", r);
  Free_Memory(__FILE__, __LINE__, "null", nullptr);
}

TEST(MemoryWrappers, ReallocToZeroKeepsAValidBlock) {
  // A block resized to nothing must still be a block the caller can give back once.
  void* b = Alloc_Memory(__FILE__, __LINE__, "null", 10);
  void* r = Realloc_Memory(__FILE__, __LINE__, "null", b, 0);
  ASSERT_NE(r, nullptr);
  Free_Memory(__FILE__, __LINE__, "null", r);
}

TEST(MemoryWrappers, DupStringCopiesAndNullGivesNull) {
  char* d = Dup_String_Memory(__FILE__, __LINE__, "null", "Stütze");
  ASSERT_NE(d, nullptr);
  EXPECT_STREQ(d, "Stütze");
  Free_Memory(__FILE__, __LINE__, "null", d);
  EXPECT_EQ(Dup_String_Memory(__FILE__, __LINE__, "null", nullptr), nullptr);
}
