// Pointer array: growth rule, insertion, removal, sorting with empty slots and searches.
#include "foundation/pointer_array.h"

#include <gtest/gtest.h>

namespace {

int Compare_Ints(const void* a, const void* b) {
  const int x = *static_cast<const int*>(a), y = *static_cast<const int*>(b);
  // Comparing instead of subtracting keeps the sign right where a difference of two ints would
  // overflow.
  return x < y ? -1 : x > y ? 1 : 0;
}

// The searches hand the compare function the slot's address and the key argument's address.
int Compare_Slot_With_Key(const void* slot, const void* key) {
  const int x = **static_cast<int* const*>(slot), y = **static_cast<int* const*>(key);
  return x < y ? -1 : x > y ? 1 : 0;
}

// Takes the item itself and the key as passed, not their addresses, and answers nonzero for a
// match instead of an order.
int Match_Int(const void* item, const void* key) {
  return *static_cast<const int*>(item) == *static_cast<const int*>(key);
}

class PointerArray : public ::testing::Test {
 protected:
  // Capacity 0 means that the first set in a test already has to grow the array.
  void SetUp() override { ASSERT_EQ(Init_PtrArr(&arr, 0), 1); }
  void TearDown() override { Clear_PtrArr(&arr); }
  PtrArr_Rec arr{};
  // Element i holds 10 · i, so a test can check a slot both by address and by order. The array
  // stores addresses of these elements, which belong to the fixture.
  int v[30] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140,
               150, 160, 170, 180, 190, 200, 210, 220, 230, 240, 250, 260, 270, 280, 290};
};

TEST_F(PointerArray, SetGrowsByTheRule) {
  // Growth takes the larger of index + 1 and capacity + 10: here max(6, 10) = 10. The count
  // becomes index + 1 = 6, and the skipped slots 0 to 4 read as null.
  EXPECT_EQ(Set_PtrArr_Item(&arr, 5, &v[5]), nullptr);
  EXPECT_EQ(Get_PtrArr_Capacity(&arr), 10);
  EXPECT_EQ(Get_PtrArr_Count(&arr), 6);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Get_PtrArr_Item(&arr, i), nullptr);
  EXPECT_EQ(Get_PtrArr_Item(&arr, 5), &v[5]);
  EXPECT_EQ(Set_PtrArr_Item(&arr, 5, &v[6]), &v[5]);  // the previous item comes back
  // A negative index is refused with null and leaves the count alone.
  EXPECT_EQ(Set_PtrArr_Item(&arr, -1, &v[1]), nullptr);
  EXPECT_EQ(Get_PtrArr_Count(&arr), 6);

  Set_PtrArr_Item(&arr, 12, &v[12]);  // capacity 10 -> max(13, 20)
  EXPECT_EQ(Get_PtrArr_Capacity(&arr), 20);
  Set_PtrArr_Item(&arr, 25, &v[25]);  // capacity 20 -> max(26, 30)
  EXPECT_EQ(Get_PtrArr_Capacity(&arr), 30);

  // Starting from capacity 10, index 25 needs more than one step of ten, so the index decides the
  // new capacity instead of the step.
  PtrArr_Rec small{};
  Init_PtrArr(&small, 10);
  Set_PtrArr_Item(&small, 25, &v[25]);  // capacity 10 -> max(26, 20)
  EXPECT_EQ(Get_PtrArr_Capacity(&small), 26);
  EXPECT_EQ(Get_PtrArr_Count(&small), 26);
  EXPECT_EQ(Get_PtrArr_Item(&small, 26), nullptr);
  Clear_PtrArr(&small);
  EXPECT_EQ(Get_PtrArr_Capacity(&small), 0);
}

TEST_F(PointerArray, InsertIntoAFullArrayMovesTheItemsUp) {
  // Ten sets fill this capacity exactly, so the insertion that follows must grow the block to
  // max(11, 20) = 20 before it shifts anything.
  Resize_PtrArr(&arr, 10);
  // Storing v[i + 1] leaves v[0] for the front; after the insertion slot i must hold v[i]
  // throughout.
  for (int i = 0; i < 10; ++i) Set_PtrArr_Item(&arr, i, &v[i + 1]);
  EXPECT_EQ(Insert_PtrArr_Item(&arr, 0, &v[0]), &v[0]);
  EXPECT_EQ(Get_PtrArr_Capacity(&arr), 20);
  EXPECT_EQ(Get_PtrArr_Count(&arr), 11);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(Get_PtrArr_Item(&arr, i), &v[i]);
  // Beyond the count an insertion is a plain set.
  EXPECT_EQ(Insert_PtrArr_Item(&arr, 14, &v[14]), &v[14]);
  // Index 14 lies beyond the count of 11, so the count jumps to 15 and nothing is shifted.
  EXPECT_EQ(Get_PtrArr_Count(&arr), 15);
  EXPECT_EQ(Insert_PtrArr_Item(&arr, -2, &v[1]), nullptr);
}

TEST_F(PointerArray, RemoveShiftsDownAndClearsTheLastSlot) {
  for (int i = 0; i < 4; ++i) Set_PtrArr_Item(&arr, i, &v[i]);
  EXPECT_EQ(Remove_PtrArr_Item(&arr, 4), nullptr);  // at count: nothing changes
  EXPECT_EQ(Get_PtrArr_Count(&arr), 4);
  EXPECT_EQ(Remove_PtrArr_Item(&arr, 1), &v[1]);
  EXPECT_EQ(Get_PtrArr_Count(&arr), 3);
  EXPECT_EQ(Get_PtrArr_Item(&arr, 1), &v[2]);
  EXPECT_EQ(Get_PtrArr_Item(&arr, 2), &v[3]);
  // Read straight from the item block because slot 3 now lies beyond the count of 3; a stale
  // pointer there would be a second copy of v[3].
  EXPECT_EQ(arr.items[3], nullptr);
}

TEST_F(PointerArray, ResizeCutsTheCountAndZeroesNewSlots) {
  for (int i = 0; i < 8; ++i) Set_PtrArr_Item(&arr, i, &v[i]);
  // Cutting to 3 drops the pointers in slots 3 to 7. The later growth to 12 must show null there
  // and not bring them back.
  EXPECT_EQ(Resize_PtrArr(&arr, 3), 1);
  EXPECT_EQ(Get_PtrArr_Count(&arr), 3);
  EXPECT_EQ(Resize_PtrArr(&arr, 12), 1);
  for (int i = 3; i < 12; ++i) EXPECT_EQ(arr.items[i], nullptr);
  EXPECT_EQ(Resize_PtrArr(&arr, 0), 1);
  EXPECT_EQ(arr.items, nullptr);
  EXPECT_EQ(Get_PtrArr_Count(&arr), 0);
}

TEST_F(PointerArray, SortPutsEmptySlotsLast) {
  Set_PtrArr_Item(&arr, 0, &v[2]);
  Set_PtrArr_Item(&arr, 2, &v[1]);  // slot 1 stays empty
  // Compare_Ints dereferences both arguments unchecked, so the sort has to keep the empty slot
  // away from it.
  Sort_PtrArr(&arr, Compare_Ints);
  EXPECT_EQ(Get_PtrArr_Item(&arr, 0), &v[1]);
  EXPECT_EQ(Get_PtrArr_Item(&arr, 1), &v[2]);
  EXPECT_EQ(Get_PtrArr_Item(&arr, 2), nullptr);
}

TEST_F(PointerArray, LinearAndBinarySearch) {
  int index = -5;
  const int* key_20 = &v[2];
  EXPECT_EQ(Find_PtrArr_Item(&arr, key_20, Compare_Slot_With_Key, &index), nullptr);
  EXPECT_EQ(index, 0);  // empty array
  EXPECT_EQ(Search_PtrArr_Sorted(&arr, key_20, Compare_Slot_With_Key, &index), nullptr);
  EXPECT_EQ(index, 0);

  // Five sorted items 10, 20, 30, 40, 50.
  for (int i = 0; i < 5; ++i) Set_PtrArr_Item(&arr, i, &v[i + 1]);
  EXPECT_EQ(Find_PtrArr_Item(&arr, &v[3], Compare_Slot_With_Key, &index), &v[3]);
  EXPECT_EQ(index, 2);
  // A linear search that misses reports the count as its index, here 5.
  EXPECT_EQ(Find_PtrArr_Item(&arr, &v[9], Compare_Slot_With_Key, &index), nullptr);
  EXPECT_EQ(index, 5);
  const int forty = 40;
  // The match goes by value: the address of the local 40 is not in the array, yet the item v[4] in
  // slot 3 is returned.
  EXPECT_EQ(Find_PtrArr_Match(&arr, &forty, Match_Int, &index), &v[4]);
  EXPECT_EQ(index, 3);

  // A found_at of -1 marks a missing key; index is then the number of smaller items, such as 2 for
  // key 25, so inserting there keeps the order.
  struct Case { int key; int found_at; int index; };
  const Case cases[] = {
      {10, 0, 0}, {50, 4, 4}, {30, 2, 2}, {20, 1, 1}, {40, 3, 3},
      {25, -1, 2},  // between the second and the third: where it would be inserted
      {5, -1, 0},   {55, -1, 5}, {45, -1, 4}, {15, -1, 1},
  };
  for (const auto& c : cases) {
    const int key = c.key;
    void* got = Search_PtrArr_Sorted(&arr, &key, Compare_Slot_With_Key, &index);
    if (c.found_at < 0)
      EXPECT_EQ(got, nullptr) << c.key;
    else
      EXPECT_EQ(got, &v[c.found_at + 1]) << c.key;
    // The slots were filled with v[i + 1], hence the shift by one above: key 30 is found in slot
    // 2, which holds v[3].
    EXPECT_EQ(index, c.index) << c.key;
  }
}

TEST(PointerArrayRecord, NewAndFree) {
  PtrArr_Rec* arr = New_PtrArr(4);
  ASSERT_NE(arr, nullptr);
  EXPECT_EQ(Get_PtrArr_Capacity(arr), 4);
  EXPECT_EQ(Get_PtrArr_Count(arr), 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(arr->items[i], nullptr);
  Free_PtrArr(arr);
  // With capacity 0 there is a record but no item block, and Free_PtrArr has to cope with that
  // null block.
  PtrArr_Rec* empty = New_PtrArr(0);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->items, nullptr);
  Free_PtrArr(empty);
}

}  // namespace
