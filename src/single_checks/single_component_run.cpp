#include "single_checks/single_component_run.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/atomic_file.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "foundation/program_globals.h"
#include "list/list_file.h"
#include "single_checks/single_component_file.h"
#include "single_checks/single_component_printout.h"

namespace {

// The path without its extension: a dot in the file name after its first character, so that
// ".EIN" and "d/.EIN" are names without an extension alike.
std::string Base_Of(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const size_t name = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = path.find_last_of('.');
  if (dot != std::string::npos && dot > name) return path.substr(0, dot);
  return path;
}

// A document that cannot be read leaves no old list that looks like its own; a list that
// cannot be written keeps the old one as it was, as every failed save does.
int Fail(const std::string& text, bool remove_list) {
  std::fprintf(stderr, "jxec3-single: %s; keine Liste erstellt.\n", text.c_str());
  if (remove_list) Remove_Regular_Component_File(List_File_Name);
  return 2;
}

}  // namespace

void Remove_Stale_Single_Component_Files(const char* path) {
  if (!path || !path[0]) return;
  Remove_Stale_Temporary_Files(path);
  Remove_Stale_Temporary_Files((Base_Of(path) + "_01.OLI").c_str());
}

int Run_Single_Component_File(const char* path) {
  if (!path || !path[0]) {
    std::fprintf(stderr, "jxec3-single: keine Eingabedatei angegeben\n");
    return 2;
  }
  const std::string base = Base_Of(path);
  if (base.size() > 250) {
    std::fprintf(stderr, "jxec3-single: der Name der Eingabedatei ist zu lang\n");
    return 2;
  }
  Set_Component_Base_Path(base.c_str());
  std::snprintf(List_File_Name, sizeof List_File_Name, "_%02d.OLI", 1);
  Forget_Failed_Saves();
  Single_Component_Rec rec{};
  Init_Single_Component_Rec(&rec);
  if (Load_Single_Component_File(path, &rec) != 0) {
    Free_Single_Component_Rec(&rec);
    return Fail(std::string("Lesefehler: Die Eingabedatei ") + path + " kann nicht gelesen werden" +
                    Cp850_To_Utf8(Unreadable_File_Reason(path)),
                true);
  }
  const Print_Options_Rec& po = rec.print_options;
  FILE* list = Open_List_File("", "", 1, po.graphic ? 16.0 : 6.0, po.numbering_off);
  int failed = 1;
  if (list) {
    Verify_Single_Component(&rec, list);
    failed = Close_List_File(list) != 0 ? 1 : 0;
  }
  Free_Single_Component_Rec(&rec);
  if (failed) {
    const char* name = Get_Component_File_Name(List_File_Name);
    const char* shown = name ? name : List_File_Name;
    return Fail(std::string("Schreibfehler: Die Druckliste ") + shown + " kann nicht geschrieben werden" +
                    Cp850_To_Utf8(Single_Component_Write_Reason(shown)),
                false);
  }
  return 1;
}
