// A growable array of pointers: the record owns its slot array, the items belong to the
// caller and are never freed here. Grows in steps of at least ten slots.
#pragma once

struct PtrArr_Rec {
  void** items;    // owned slot array, null while capacity is 0
  int count;       // used slots (a used slot may hold null)
  int capacity;    // allocated slots; every slot from count on is null
};

// Compare functions of Sort_PtrArr receive the two items; those of the searches receive a
// pointer to the item's slot and a pointer to the key argument (both one indirection away,
// as with bsearch). Match functions receive the item and the key.
using PtrArr_Compare = int (*)(const void*, const void*);
using PtrArr_Match = int (*)(const void* item, const void* key);

PtrArr_Rec* New_PtrArr(int capacity);
int Init_PtrArr(PtrArr_Rec* arr, int capacity);
void Clear_PtrArr(PtrArr_Rec* arr);
void Free_PtrArr(PtrArr_Rec* arr);
int Resize_PtrArr(PtrArr_Rec* arr, int capacity);
int Get_PtrArr_Count(const PtrArr_Rec* arr);
int Get_PtrArr_Capacity(const PtrArr_Rec* arr);
void* Get_PtrArr_Item(const PtrArr_Rec* arr, int i);
void* Set_PtrArr_Item(PtrArr_Rec* arr, int i, void* item);
void* Insert_PtrArr_Item(PtrArr_Rec* arr, int i, void* item);
void* Remove_PtrArr_Item(PtrArr_Rec* arr, int i);
void Sort_PtrArr(PtrArr_Rec* arr, PtrArr_Compare compare);
void* Find_PtrArr_Item(const PtrArr_Rec* arr, const void* key, PtrArr_Compare compare,
                       int* index);
void* Find_PtrArr_Match(const PtrArr_Rec* arr, const void* key, PtrArr_Match match, int* index);
void* Search_PtrArr_Sorted(const PtrArr_Rec* arr, const void* key, PtrArr_Compare compare,
                           int* index);
