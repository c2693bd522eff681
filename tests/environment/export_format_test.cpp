#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "environment/export_objects.h"
#include "environment/export_params.h"
#include "environment/text_blocks.h"
#include "foundation/pointer_array.h"
#include "fixtures/file_bytes.h"

namespace {

using file_bytes::File_With;
using file_bytes::Rest;
using file_bytes::Written;

const std::string O = "\xAE", C = "\xAF";

// The header with type 3, id 7, value 12, name Stab 4, text Hinweis, and the lists 4, 2 /
// 0, 2.5, -1250 / HEA 200, NULL.
const std::string Param_Example = "0x3 7 " + O + "Stab 4" + C + " 12 1\nTXB7\n" + O + "Hinweis" + C +
                                  "\n#EOC\n2 3 2\n 4 2\n 0.000000e+00 2.500000e+00 -1.250000e+03\n" + O +
                                  "HEA 200" + C + "\n" + O + C + "\n";

void Fill_Example_Lists(Export_Value_Lists_Rec* v) {
  Init_Export_Value_Lists(v);
  const int ints[] = {4, 2};
  const double doubles[] = {0, 2.5, -1250};
  const char* strings[] = {"HEA 200", nullptr};
  ASSERT_EQ(Set_Export_Values(v, ints, nullptr, 2, nullptr, doubles, nullptr, 3, nullptr, strings, nullptr, 2, nullptr),
            1);
}

}  // namespace

TEST(ExportParams, HeaderAndListsByteForByteAndBack) {
  Export_Param_Header_Rec h;
  Init_Export_Param_Header(&h);
  ASSERT_EQ(Set_Export_Param_Header(3, 7, 12, "Stab 4", &h), 1);
  Set_Export_Param_Text(Alloc_Text_Copy("Hinweis", 7), &h);
  Export_Value_Lists_Rec v;
  Fill_Example_Lists(&v);
  EXPECT_EQ(Written([&](FILE* f) {
              EXPECT_EQ(Write_Export_Param_Header(f, &h), 1);
              EXPECT_EQ(Write_Export_Value_Lists(f, &v), 1);
            }),
            Param_Example);

  FILE* f = File_With(Param_Example);
  Export_Param_Header_Rec r;
  Export_Value_Lists_Rec rv;
  ASSERT_EQ(Read_Export_Param_Header(f, &r), 1);
  ASSERT_EQ(Read_Export_Value_Lists(f, 0, 0, 0, &rv, 1), 1);
  std::fclose(f);
  EXPECT_EQ(r.type, 3);
  EXPECT_EQ(r.id, 7);
  EXPECT_EQ(r.value, 12);
  EXPECT_STREQ(r.name, "Stab 4");
  EXPECT_STREQ(r.text, "Hinweis");
  EXPECT_EQ(rv.n_int, 2);
  EXPECT_EQ(Get_Export_Int(&rv, 1), 2);
  EXPECT_EQ(Get_Export_Double(&rv, 2), -1250.0);
  EXPECT_STREQ(Get_Export_String(&rv, 0), "HEA 200");
  EXPECT_STREQ(Get_Export_String(&rv, 1), "");  // NULL comes back as ""
  EXPECT_STREQ(Get_Export_String(&rv, -1), "");
  EXPECT_EQ(Get_Export_Double(&rv, 3), 0.0);
  Free_Export_Param_Header(&h);
  Free_Export_Param_Header(&r);
  Free_Export_Value_Lists(&v);
  Free_Export_Value_Lists(&rv);
  EXPECT_EQ(rv.ints, nullptr);

  Export_Value_Lists_Rec empty{};
  EXPECT_EQ(Written([&](FILE* out) { Write_Export_Value_Lists(out, &empty); }), "0 0 0\n");

  // Without doubles no doubles line is written; a NULL string is the empty pair.
  Export_Value_Lists_Rec no_doubles;
  Init_Export_Value_Lists(&no_doubles);
  const int ints[] = {4, 2};
  const char* strings[] = {"HEA 200", nullptr};
  ASSERT_EQ(Set_Export_Values(&no_doubles, ints, nullptr, 2, nullptr, nullptr, nullptr, 0, nullptr, strings, nullptr, 2,
                              nullptr),
            1);
  EXPECT_EQ(Written([&](FILE* out) { Write_Export_Value_Lists(out, &no_doubles); }),
            "2 0 2\n 4 2\n" + O + "HEA 200" + C + "\n" + O + C + "\n");
  Free_Export_Value_Lists(&no_doubles);
}

TEST(ExportParams, HeaderLinesRead) {
  struct Case {
    const char* what;
    std::string bytes;
    int ok, type, id, value;
    const char* name;
    bool text;
    std::string rest;  // what follows the header
  } cases[] = {
      {"hexadecimal type", "0x1f 2 " + O + C + " -1 0\nz", 1, 31, 2, -1, "", false, "z"},
      {"decimal type", "31 2 " + O + C + " -1 0\n", 1, 31, 2, -1, "", false, ""},
      {"octal type", "037 2 " + O + C + " -1 0\n", 1, 31, 2, -1, "", false, ""},
      {"line ends behind the name", "0x3 4 " + O + "a" + C + "\nz", 1, 3, 4, 0, "a", false, "z"},
      {"text flag, block missing: skipped to #EOC", "0x3 4 " + O + "a" + C + " 1 1\nxx\n#EOC\nz", 1, 3, 4, 1, "a",
       false, "z"},
      {"name of 250 bytes keeps 199, in step", "0x3 4 " + O + std::string(250, 'n') + C + " 5 0\nz", 1, 3, 4, 5,
       nullptr, false, "z"},
      {"no id", "0x3 " + O, 0, 0, 0, 0, nullptr, false, ""},
      {"id beyond int", "0x3 99999999999 " + O + C + " 0 0\n", 0, 0, 0, 0, nullptr, false, ""},
      {"empty", "", 0, 0, 0, 0, nullptr, false, ""},
  };
  for (const Case& c : cases) {
    FILE* f = File_With(c.bytes);
    Export_Param_Header_Rec h;
    EXPECT_EQ(Read_Export_Param_Header(f, &h), c.ok) << c.what;
    if (c.ok) {
      EXPECT_EQ(h.type, c.type) << c.what;
      EXPECT_EQ(h.id, c.id) << c.what;
      EXPECT_EQ(h.value, c.value) << c.what;
      if (c.name)
        EXPECT_STREQ(h.name, c.name) << c.what;
      else
        EXPECT_EQ(std::strlen(h.name), 199u) << c.what;
      EXPECT_EQ(h.text != nullptr, c.text) << c.what;
      EXPECT_EQ(Rest(f), c.rest) << c.what;
    }
    Free_Export_Param_Header(&h);
    std::fclose(f);
  }
}

TEST(ExportParams, ValueListsRead) {
  struct Case {
    const char* what;
    std::string bytes;
    int ok, n_int, n_double, n_string;
  } cases[] = {
      {"empty lists", "0 0 0\n", 1, 0, 0, 0},
      {"fewer doubles than counted", "0 3 0\n 1.0 2.0\n", 0, 0, 3, 0},
      {"a string without guillemets is empty", "0 0 2\nabc\n" + O + "x" + C + "\n", 1, 0, 0, 2},
      {"negative count", "-1 0 0\n", 0, 0, 0, 0},
      {"a count beyond the largest list", "0 0 99999999\n", 0, 0, 0, 0},
      {"a count beyond int", "0 99999999999999 0\n", 0, 0, 0, 0},
      {"not a number", "0 1 0\n nan\n", 0, 0, 1, 0},
      {"infinite", "0 1 0\n inf\n", 0, 0, 1, 0},
      {"counts cut", "1 2", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    FILE* f = File_With(c.bytes);
    Export_Value_Lists_Rec v;
    EXPECT_EQ(Read_Export_Value_Lists(f, 0, 0, 0, &v, 1), c.ok) << c.what;
    if (c.ok) {
      EXPECT_EQ(v.n_int, c.n_int) << c.what;
      EXPECT_EQ(v.n_double, c.n_double) << c.what;
      EXPECT_EQ(v.n_string, c.n_string) << c.what;
    }
    Free_Export_Value_Lists(&v);
    std::fclose(f);
  }
  // Strings: one of 99 bytes survives, one of 150 keeps 99 and the next string stays in step.
  const std::string s99(99, 'a'), s150(150, 'b');
  FILE* f = File_With("0 0 3\n" + O + s99 + C + "\n" + O + s150 + C + "\n" + O + "c" + C + "\n");
  Export_Value_Lists_Rec v;
  ASSERT_EQ(Read_Export_Value_Lists(f, 0, 0, 0, &v, 1), 1);
  EXPECT_EQ(Get_Export_String(&v, 0), s99);
  EXPECT_EQ(Get_Export_String(&v, 1), std::string(99, 'b'));
  EXPECT_STREQ(Get_Export_String(&v, 2), "c");
  Free_Export_Value_Lists(&v);
  std::fclose(f);
}

TEST(ExportParams, SizingStoringAndCopying) {
  Export_Value_Lists_Rec v{};
  const char* three[] = {"a", "b", "c"};
  Set_Export_Values(&v, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, three, nullptr, 3, nullptr);
  ASSERT_EQ(Size_Export_Value_Lists(&v, 2, 0, 1), 1);  // strings 2 and 3 released
  EXPECT_EQ(v.n_string, 1);
  EXPECT_STREQ(Get_Export_String(&v, 0), "a");
  ASSERT_EQ(Size_Export_Value_Lists(&v, -5, 0, 1), 1);
  EXPECT_EQ(v.n_int, 0);
  EXPECT_EQ(v.ints, nullptr);
  EXPECT_EQ(Size_Export_Value_Lists(&v, Export_List_Max_Count + 1, 0, 1), 0);
  EXPECT_EQ(v.n_int, 0);

  // Destination map 4 for one integer grows a list of 2 to 5; 2 and 3 stay 0.
  const int two[] = {7, 8}, nine[] = {9}, to4[] = {4};
  Set_Export_Values(&v, two, nullptr, 2, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr);
  Set_Export_Values(&v, nine, nullptr, 1, to4, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr);
  EXPECT_EQ(v.n_int, 5);
  const int expected[] = {7, 8, 0, 0, 9};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Get_Export_Int(&v, i), expected[i]) << i;
  // Destination 0 with source -1: a string slot is cleared, an integer left alone.
  const int to0[] = {0}, from_none[] = {-1};
  Set_Export_Values(&v, nine, from_none, 1, to0, nullptr, nullptr, 0, nullptr, three, from_none, 1, to0);
  EXPECT_EQ(Get_Export_Int(&v, 0), 7);
  EXPECT_EQ(Get_Export_String(&v, 0), nullptr);  // a null slot inside the range

  Export_Value_Lists_Rec copy{}, example;
  Fill_Example_Lists(&example);
  EXPECT_EQ(Has_Export_Values(&copy), 0);
  ASSERT_EQ(Copy_Export_Value_Lists(&copy, &example), 1);
  EXPECT_EQ(Has_Export_Values(&copy), 1);
  EXPECT_STREQ(Get_Export_String(&copy, 0), "HEA 200");
  EXPECT_NE(Get_Export_String(&copy, 0), Get_Export_String(&example, 0));  // a copy, not shared
  EXPECT_EQ(Get_Export_String(&copy, 1), nullptr);
  int ints[4];
  const int defaults[4] = {0, 0, 5, 6};
  const char* strings[3];
  Get_Export_Values(&copy, ints, defaults, 4, nullptr, nullptr, 0, strings, nullptr, 3);
  EXPECT_EQ(ints[1], 2);
  EXPECT_EQ(ints[2], 5);
  EXPECT_STREQ(strings[2], "");
  Clear_Export_Value_Lists(&copy);
  EXPECT_EQ(Has_Export_Values(&copy), 0);
  EXPECT_EQ(copy.n_double, 3);
  ASSERT_EQ(Copy_Export_Value_Lists(&copy, nullptr), 1);
  EXPECT_EQ(copy.n_double, 0);
  Free_Export_Value_Lists(&v);
  Free_Export_Value_Lists(&copy);
  Free_Export_Value_Lists(&example);
}

namespace {

// The kind-1 object: type 3, id 7, value 12, name Stab 4, integers 4 and 2, doubles 0 and
// 2.5, string HEA 200, text "Zeile 1\nZeile 2", body flags 1 with the integers 1, 0, 0, 0, 0.
const std::string Object_Example = "\n0x3 7 " + O + "Stab 4" + C + " 12 0\n268435457\n2 2 1\n 4 2\n" +
                                   " 0.000000e+00 2.500000e+00\n" + O + "HEA 200" + C + "\nTXB15\n" + O +
                                   "Zeile 1\x01Zeile 2" + C + "\n#WMB_OBJECT_EOC\n1\n5 0 0\n 1 0 0 0 0\n" +
                                   "\n#WMB_OBJECT_EOD\n";

Export_Object_Rec* Example_Object() {
  Export_Object_Rec* o = Create_Export_Object(3, 7, 12, "Stab 4", 1, nullptr);
  const int ints[] = {4, 2};
  const double doubles[] = {0, 2.5};
  const char* strings[] = {"HEA 200"};
  Set_Export_Values(&o->values, ints, nullptr, 2, nullptr, doubles, nullptr, 2, nullptr, strings, nullptr, 1, nullptr);
  Set_Export_Object_Text(o, "Zeile 1\nZeile 2");
  auto* body = static_cast<Export_Body_1_Rec*>(o->body);
  body->flags = 1;
  const int extra[] = {1, 0, 0, 0, 0};
  Set_Export_Values(&body->extra, extra, nullptr, 5, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr);
  return o;
}

}  // namespace

TEST(ExportObjects, ObjectByteForByteAndBack) {
  Export_Object_Rec* o = Example_Object();
  EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(Write_Export_Object(f, o), 1); }), Object_Example);
  FILE* f = File_With(Object_Example + "\n0x1 1 " + O + "End_Of_KWQExportBlock" + C + " -1 0\n0\n0 0 0\n");
  Export_Object_Rec* r = Read_Export_Object(f);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->ops, &Export_Kind_1_Ops);
  EXPECT_STREQ(r->header.name, "Stab 4");
  EXPECT_EQ(r->header.value, 12);
  EXPECT_STREQ(Get_Export_Object_Text(r), "Zeile 1\nZeile 2");
  EXPECT_EQ(Get_Export_Object_Double(r, 3, 1), 2.5);
  EXPECT_EQ(Get_Export_Object_Double(r, 4, 1), 0.0);  // another type
  EXPECT_STREQ(Get_Export_Object_String(r, 3, 0), "HEA 200");
  Export_Member_Extra_Rec extra;
  ASSERT_EQ(Get_Export_Member_Extra(r, &extra), 1);
  EXPECT_EQ(extra.items[0], 1);
  EXPECT_STREQ(extra.text, "");
  EXPECT_EQ(Written([&](FILE* out) { Write_Export_Object(out, r); }), Object_Example);
  Export_Object_Rec* end = Read_Export_Object(f);  // the next object is read in step
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->header.type, 1);
  EXPECT_EQ(end->ops, nullptr);
  Free_Export_Object(end);
  Free_Export_Object(r);
  Free_Export_Object(o);
  std::fclose(f);
  ASSERT_EQ(Set_Export_Member_Extra(nullptr, nullptr), 0);
}

TEST(ExportObjects, KindsTextsAndDamagedBodies) {
  const std::string head = "\n0x3 1 " + O + "a" + C + " 2 0\n";
  struct Case {
    const char* what;
    std::string bytes;
    bool object, ops, body, text;
  } cases[] = {
      {"kind 7 skipped through its end line", head + "7\n0 0 0\nanything\n0 0 0\n#WMB_OBJECT_EOD\n", true, false, false,
       false},
      {"text bit alone: kind 0 with a text", head + "268435456\n0 0 0\nTXB1\n" + O + "t" + C + "\n#WMB_OBJECT_EOC\n",
       true, false, false, true},
      {"damaged body of kind 1", head + "1\n0 0 0\nx\n\n#WMB_OBJECT_EOD\n", true, true, false, false},
      {"kind 1 without its end line", head + "1\n0 0 0\n0\n", true, true, true, false},
      {"no kind word", head + "\n", false, false, false, false},
      {"lists cut", head + "1\n2 0", false, false, false, false},
  };
  for (const Case& c : cases) {
    FILE* f = File_With(c.bytes + "\n0x1 9 " + O + C + " -1 0\n0\n0 0 0\n");
    Export_Object_Rec* o = Read_Export_Object(f);
    EXPECT_EQ(o != nullptr, c.object) << c.what;
    if (o != nullptr) {
      EXPECT_EQ(o->ops != nullptr, c.ops) << c.what;
      EXPECT_EQ(o->body != nullptr, c.body) << c.what;
      EXPECT_EQ(o->text != nullptr, c.text) << c.what;
      // The next object is read in step (a body read whole has swallowed what follows).
      Export_Object_Rec* next = c.body ? nullptr : Read_Export_Object(f);
      EXPECT_TRUE(c.body || (next != nullptr && next->header.id == 9)) << c.what;
      Free_Export_Object(next);
    }
    Free_Export_Object(o);
    std::fclose(f);
  }
  // Kind 2 keeps the body pointer, written as kind 0, not released with the object.
  int mine = 5;
  Export_Object_Rec* k2 = Create_Export_Object(5, 1, 0, nullptr, 2, &mine);
  EXPECT_EQ(k2->body, &mine);
  EXPECT_EQ(Written([&](FILE* f) { Write_Export_Object(f, k2); }), "\n0x5 1 " + O + C + " 0 0\n0\n0 0 0\n");
  Free_Export_Object(k2);
  EXPECT_EQ(Read_Export_Object(nullptr), nullptr);
}

TEST(ExportObjects, HeaderAndEndObjectsAndSections) {
  setenv("JX_APPLICATION_NUMBER", "153", 1);
  setenv("JX_OBJECT_ID", "12", 1);
  setenv("JX_FILE_NAME", "pos.dat", 1);
  unsetenv("JX_BASIC_NAME");
  setenv("JX_SUFFIX_NAME", "_01", 1);
  setenv("JX_PROGRAM_NAME", "jxec3", 1);
  setenv("JX_PROGRAM_TEXT", "Stahlanschl\x81sse", 1);
  setenv("JX_VERSION_TEXT", "1.0", 1);
  const std::string header = "\n0x2 1 " + O + "KWQExportObject_Header" + C + " 0 0\n0\n3 0 6\n 1 153 12\n" + O +
                             "pos.dat" + C + "\n" + O + C + "\n" + O + "_01" + C + "\n" + O + "jxec3" + C + "\n" + O +
                             "Stahlanschl\x81sse" + C + "\n" + O + "1.0" + C + "\n";
  EXPECT_EQ(Written([](FILE* f) { EXPECT_EQ(Write_Export_Object_Or_Header(f, nullptr), 1); }), header);
  for (const char* name : {"JX_OBJECT_ID", "JX_FILE_NAME", "JX_SUFFIX_NAME", "JX_PROGRAM_NAME", "JX_PROGRAM_TEXT",
                           "JX_VERSION_TEXT"})
    unsetenv(name);

  // A header object with four integers keeps three; an object of type 3 is no header.
  FILE* f = File_With("\n0x2 1 " + O + "h" + C + " 0 0\n0\n4 0 0\n 1 2 3 4\n\n0x3 1 " + O + C + " 0 0\n0\n0 0 0\n");
  Export_Object_Rec* h = Read_Export_Header_Object(f);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->values.n_int, 3);
  EXPECT_EQ(h->values.n_string, 6);
  EXPECT_EQ(Read_Export_Header_Object(f), nullptr);
  Free_Export_Object(h);
  std::fclose(f);

  EXPECT_EQ(Written([](FILE* out) {
              Write_Export_End_Object(out, 1);
              Write_Export_End_Object(out, 2);
            }),
            "\n0x1 1 " + O + "End_Of_KWQExportBlock" + C + " -1 0\n0\n0 0 0\n" + "\n0x1 2 " + O +
                "End_Of_KWQExportBlock" + C + " -1 0\n0\n0 0 0\n");
  EXPECT_EQ(Write_Export_End_Object(nullptr, 3), 0);

  const char* keywords[] = {"#WMB_??????", "#WMB_HEADER", "#WMB_EINWNCHW", "#WMB_OBJECTS", "#WMB_PARAM", "#WMB_??????"};
  for (int i = 0; i < 6; ++i) EXPECT_STREQ(Export_Section_Keyword(i), keywords[i]) << i;
  EXPECT_STREQ(Export_Section_Keyword(-1), "#WMB_??????");
  const std::string sections = Written([](FILE* out) {
    Write_Export_Section_Keyword(out, 1);
    std::fprintf(out, "a\n");
    Write_Export_Section_Keyword(out, 3);
    std::fprintf(out, "b\n");
  });
  EXPECT_EQ(sections, "\n#WMB_HEADER\na\n\n#WMB_OBJECTS\nb\n");
  FILE* s = File_With(sections);
  ASSERT_EQ(Seek_Export_Section(s, 3, 1), 1);
  EXPECT_EQ(Rest(s), "b\n");
  EXPECT_EQ(Seek_Export_Section(s, 4, 1), 0);
  std::fclose(s);
}

TEST(ExportObjects, SearchMatchesTheValueNotTheId) {
  Export_Object_Rec* by_value = Create_Export_Object(3, 1, 5, "by value", 0, nullptr);
  Export_Object_Rec* by_id = Create_Export_Object(3, 5, 0, "by id", 0, nullptr);
  PtrArr_Rec params{};
  Insert_PtrArr_Item(&params, 0, by_id);
  Insert_PtrArr_Item(&params, 1, by_value);
  Export_Container_Rec container{&params};
  const int key[2] = {5, 3};  // identifier, type
  testing::internal::CaptureStdout();
  EXPECT_EQ(Find_KWQExportParam_Obj(key, &container), by_value);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  const int missing[2] = {6, 3};
  testing::internal::CaptureStdout();
  EXPECT_EQ(Find_KWQExportParam_Obj(missing, &container), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Find_KWQExportParam_Obj: (type=3, ID=6) nicht gefunden\n");
  EXPECT_EQ(Find_Export_Param_Object_Quiet(3, 0, &container), by_id);
  EXPECT_EQ(Find_KWQExportParam_Obj(nullptr, &container), nullptr);
  Clear_PtrArr(&params);
  Free_Export_Object(by_value);
  Free_Export_Object(by_id);
}

TEST(ExportObjects, AxesOfMembersAndAxisObjects) {
  const double pi = std::acos(-1.0);
  struct Case {
    const char* what;
    int type, mode, transpose;
    double phi;
    double stored[12];  // the origin and matrix as stored (type 3 from index 1, type 4 from 0)
    double expected[12];
  } cases[] = {
      // φ = π/2 turns the local y and z axes about x: c2' = -c3, c3' = c2.
      {"type 3, mode 2, φ = π/2", 3, 2, 0, pi / 2, {1, 2, 3, 9, 9, 9, 9, 9, 9, 9, 9, 9},
       {1, 2, 3, 1, 0, 0, 0, 0, 1, 0, -1, 0}},
      {"type 3, mode 2, φ = 0", 3, 2, 0, 0, {1, 2, 3, 9, 9, 9, 9, 9, 9, 9, 9, 9}, {1, 2, 3, 1, 0, 0, 0, 1, 0, 0, 0, 1}},
      {"type 3, mode 0: stored matrix", 3, 0, 0, pi / 2, {0, 0, 0, 0, 0, 1, 0, 1, 0, -1, 0, 0},
       {0, 0, 0, 0, 0, 1, 0, 1, 0, -1, 0, 0}},
      {"type 3, mode 1: stored matrix turned", 3, 1, 0, pi / 2, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1},
       {0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0}},
      {"type 4 transposed", 4, 0, 1, 0, {5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {5, 6, 7, 1, 4, 7, 2, 5, 8, 3, 6, 9}},
      {"type 5: defaults", 5, 0, 0, 0, {5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    Export_Object_Rec* o = Create_Export_Object(c.type, 1, 1, "m", 1, nullptr);
    double doubles[16] = {};
    const int at = c.type == 3 ? 1 : 0;
    for (int i = 0; i < 12; ++i) doubles[at + i] = c.stored[i];
    if (c.type == 3) doubles[13] = c.phi;
    Set_Export_Values(&o->values, nullptr, nullptr, 0, nullptr, doubles, nullptr, 16, nullptr, nullptr, nullptr, 0,
                      nullptr);
    double axes[12];
    EXPECT_EQ(Get_Export_Object_Axes(o, axes, c.mode, c.transpose), 1) << c.what;
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(axes[i], c.expected[i], 1e-12) << c.what << " " << i;
    Free_Export_Object(o);
  }
  double axes[12];
  EXPECT_EQ(Get_Export_Object_Axes(nullptr, axes, 0, 0), 0);
  EXPECT_EQ(axes[3], 1.0);
  // A member read without a body (kind 0) gives no values and is no member.
  FILE* f = File_With("\n0x3 1 " + O + C + " 1 0\n0\n0 16 0\n 0 0 0 0 0 0 0 0 0 0 0 0 0 0 7 8\n");
  Export_Object_Rec* bare = Read_Export_Object(f);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(Get_Export_Object_Double(bare, 3, 14), 0.0);
  EXPECT_EQ(Is_Member_Export_Object(bare), 0);
  Free_Export_Object(bare);
  std::fclose(f);
  // Member extra data cleared: flag bit 0 clear, integers and doubles zero.
  Export_Object_Rec* m = Create_Export_Object(3, 1, 1, "m", 1, nullptr);
  EXPECT_EQ(Is_Member_Export_Object(m), 1);
  Export_Member_Extra_Rec e{{1, 2, 3, 4, 5}, {1, 1, 1, 1, 1, 1, 1, 1}, "x"};
  ASSERT_EQ(Set_Export_Member_Extra(m, &e), 1);
  Export_Member_Extra_Rec got;
  Get_Export_Member_Extra(m, &got);
  EXPECT_EQ(got.items[4], 5);
  EXPECT_STREQ(got.text, "x");
  ASSERT_EQ(Set_Export_Member_Extra(m, nullptr), 1);
  const auto* body = static_cast<const Export_Body_1_Rec*>(m->body);
  EXPECT_EQ(body->flags & 1, 0);
  EXPECT_EQ(Has_Export_Values(&body->extra), 0);
  Free_Export_Object(m);
}
