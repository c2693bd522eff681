#include "shell/print_list.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>
#include <string>

#include "foundation/atomic_file.h"
#include "platform/native_path.h"

#include "environment/out_of_memory.h"
#include "environment/tool_launch.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "joint/joint_defaults.h"
#include "joint/joint_record.h"
#include "joint/project_file.h"
#include "list/list_file.h"
#include "list/list_support.h"
#include "list/print_options.h"
#include "platform/list_view/list_view.h"
#include "platform/message_box.h"
#include "platform/prop_sheets.h"
#include "platform/window_screen.h"
#include "sheetkit/end_dialogs.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_items.h"
#include "shell/page_flags.h"
#include "shell/project_files.h"
#include "verification/joint_verification.h"

int Print_Warning_Once_Flag = 1;

namespace {

// Opens the list, verifies into it and closes it; 1 when the list could not be opened or
// not be written whole.
// A stop for want of memory while the list is written leaves no half list that looks current.
int Write_List(double reserved) {
  // A list or plot file that the user has write-protected is not replaced (the folder would
  // let a new file take its name): nothing is verified or written.
  if (!Protected_Output_Text().empty()) return 1;
  const Out_Of_Memory_Cleanup_Fct before = Set_Out_Of_Memory_Cleanup(Remove_List_And_Temp_Files);
  Forget_Failed_Saves();
  FILE* list = Open_List_File(Position_Number, Position_Title, 1, reserved, Joint_Master.print_options.numbering_off);
  int failed = 1;
  if (list != nullptr) {
    Run_Joint_Verification(&Joint_Master, list);
    failed = Close_List_File(list) != 0 ? 1 : 0;
  }
  Set_Out_Of_Memory_Cleanup(before);
  return failed;
}

// The list file of the position, or null when its name is too long.
const char* List_Path() { return Get_Component_File_Name(List_File_Name); }

// A list that cannot be written is said so: the list on disk, if any, is not this session's.
void Report_List_Not_Written() {
  Init_Message();
  Fill_Message((Unwritten_File_Text() + ".").c_str());
  Fill_Message("Es wird keine Liste angezeigt.");
  Draw_Message();
}

// While it lives, the list and the plot file go under the preview's names.
class Preview_Names {
 public:
  Preview_Names() {
    std::snprintf(list_, sizeof list_, "%s", List_File_Name);
    std::snprintf(sketch_, sizeof sketch_, "%s", Sketch_File_Name);
    std::snprintf(List_File_Name, sizeof List_File_Name, "%s", Preview_List_Suffix().c_str());
    std::snprintf(Sketch_File_Name, sizeof Sketch_File_Name, "%s", Preview_Sketch_File_Name().c_str());
  }
  ~Preview_Names() {
    std::snprintf(List_File_Name, sizeof List_File_Name, "%s", list_);
    std::snprintf(Sketch_File_Name, sizeof Sketch_File_Name, "%s", sketch_);
  }
  Preview_Names(const Preview_Names&) = delete;
  Preview_Names& operator=(const Preview_Names&) = delete;

 private:
  char list_[sizeof List_File_Name];
  char sketch_[sizeof Sketch_File_Name];
};

constexpr const char* Preview_Mark = "_VS";

}  // namespace

bool Write_Protected(const std::string& native) { return Save_Target_Write_Protected(native.c_str()); }

namespace {

// The name of a file that lies beside the list, as the list is named (with its folder part).
std::string Name_Beside_List(const std::string& native) {
  const char* list = List_Path();
  const std::string list_name = list != nullptr ? list : List_File_Name;
  std::error_code error;
  const std::filesystem::path file(native);
  const std::filesystem::path beside = std::filesystem::absolute(Native_Path(list_name.c_str()), error).parent_path();
  if (!std::filesystem::equivalent(file.parent_path(), beside, error) || error) return native;
  const std::size_t cut = list_name.find_last_of("\\/");
  return (cut == std::string::npos ? std::string() : list_name.substr(0, cut + 1)) + file.filename().string();
}

}  // namespace

std::string Protected_Output_Text() {
  const char* list = List_Path();
  const std::string list_name = list != nullptr ? list : List_File_Name;
  if (Write_Protected(Native_Path(list_name.c_str())))
    return "Die Druckliste " + list_name + " kann nicht geschrieben werden" + Unwritable_Reason(Native_Path(list_name.c_str()));
  const std::string plot = Position_Plot_Path(Sketch_File_Name);
  if (Write_Protected(plot))
    return "Die Zeichnungsdatei " + Name_Beside_List(plot) + " kann nicht geschrieben werden" + Unwritable_Reason(plot);
  return std::string();
}

std::string Unkept_Outputs_Text() {
  const std::string failed = Failed_Save_Target();
  const std::string plot = Position_Plot_Path(Sketch_File_Name);
  const bool of_plot = !plot.empty() && failed.rfind(plot, 0) == 0;
  const char* list = List_Path();
  const std::string shown = of_plot ? Name_Beside_List(plot) : std::string(list != nullptr ? list : List_File_Name);
  return std::string(of_plot ? "Die Zeichnungsdatei " : "Die Druckliste ") + shown + " kann nicht gesichert werden" +
         (failed.empty() ? std::string() : Unwritable_Reason(failed));
}

std::string Unwritten_File_Text() {
  if (const std::string refused = Protected_Output_Text(); !refused.empty()) return refused;
  const char* list = List_Path();
  const std::string list_name = list != nullptr ? list : List_File_Name;
  const std::string list_native = Native_Path(list_name.c_str());
  // The list, unless only a file published with it (its plot file) failed.
  const std::string failed = Failed_Save_Target();
  const bool companion = !failed.empty() && failed != list_native && Failed_Save_Error(list_native.c_str()) == 0;
  // The plot file lies beside the list: it is named as the list is.
  std::string shown = companion ? failed : list_name;
  if (companion) {
    std::error_code error;
    const std::filesystem::path plot(failed);
    const std::filesystem::path beside = std::filesystem::absolute(list_native, error).parent_path();
    if (std::filesystem::equivalent(plot.parent_path(), beside, error) && !error) {
      const std::size_t cut = list_name.find_last_of("\\/");
      shown = (cut == std::string::npos ? std::string() : list_name.substr(0, cut + 1)) + plot.filename().string();
    }
  }
  const std::string native = companion ? failed : list_native;
  return std::string(companion ? "Die Zeichnungsdatei " : "Die Druckliste ") + shown +
         " kann nicht geschrieben werden" + Unwritable_Reason(native);
}

std::string Unwritable_Reason(const std::string& native) {
  struct stat st {};
  const bool there = lstat(native.c_str(), &st) == 0;
  const int error = Failed_Save_Error(native.c_str());
  if (there && S_ISDIR(st.st_mode)) return " (an ihrer Stelle steht ein Ordner)";
  if (there && S_ISFIFO(st.st_mode)) return " (an ihrer Stelle steht eine FIFO-Datei)";
  if (there && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
    return " (an ihrer Stelle steht keine gewöhnliche Datei)"_cp;
  if (there && S_ISREG(st.st_mode) && Write_Protected(native)) return " (die Datei ist schreibgeschützt)"_cp;
  if (error == ENOSPC || error == EDQUOT) return " (der Datenträger ist voll)"_cp;
  if (error == EFBIG) return " (die Dateigröße ist begrenzt)"_cp;
  if (error == EROFS) return " (der Datenträger ist schreibgeschützt)"_cp;
  if (error == EACCES || error == EPERM) return " (keine Schreibberechtigung für den Ordner)"_cp;
  if (error != 0) return " (Systemfehler Nr. " + std::to_string(error) + ")";
  return std::string();
}

std::string Unwritten_Input_Text() {
  const char* input = Get_Component_File_Name(Project_File_Name);
  const std::string name = input != nullptr ? input : Project_File_Name;
  return "Die Eingabedatei " + name + " kann nicht geschrieben werden" + Unwritable_Reason(Native_Path(name.c_str()));
}

void Report_Nothing_Saved(const std::string& unwritten) {
  Init_Message();
  Fill_Message("Schreibfehler !!!");
  Fill_Message((unwritten + ".").c_str());
  Fill_Message("Es wurde nichts gespeichert: die Eingabedatei und die Druckliste");
  Fill_Message("bleiben auf dem zuletzt gespeicherten Stand.");
  Draw_Message();
}

void Say_Position_Outputs_Not_Kept() {
  Init_Message();
  Fill_Message((Unkept_Outputs_Text() + ".").c_str());
  Fill_Message("Die Planbearbeitung wird nicht gestartet.");
  Draw_Message();
}

void Run_Plan_Road() {
  // The plan tool reads the position's own list and plot file: they are kept first, to be put
  // back when the session ends without saving.
  Forget_Failed_Saves();
  if (Keep_Position_Outputs() != 0) {
    Say_Position_Outputs_Not_Kept();
    return;
  }
  // A list that cannot be written would leave the tool the old one, which is not the joint's.
  if (Build_Print_List() != 0) {
    Init_Message();
    Fill_Message((Unwritten_File_Text() + ".").c_str());
    Fill_Message("Die Planbearbeitung wird nicht gestartet.");
    Draw_Message();
    return;
  }
  Edit_Plan_with_Drevlin(Component_Id);
}

std::string Preview_List_Suffix() {
  const std::string list = List_File_Name;
  const std::size_t dot = list.rfind('.');
  const std::string preview =
      dot == std::string::npos ? list + Preview_Mark : list.substr(0, dot) + Preview_Mark + list.substr(dot);
  return preview.size() < sizeof List_File_Name ? preview : std::string();
}

std::string Preview_Sketch_File_Name() {
  const std::string sketch = Sketch_File_Name;
  const std::size_t dot = sketch.rfind('.');
  if (sketch.empty() || dot == std::string::npos) return std::string();
  const std::string preview = sketch.substr(0, dot) + Preview_Mark + sketch.substr(dot);
  return preview.size() < sizeof Sketch_File_Name ? preview : std::string();
}

void Remove_List_And_Temp_Files() {
  Discard_Open_Lists();
  Remove_Regular_Component_File(List_File_Name);
  Delete_Temp_Files();
}

int Build_Print_List() {
  const double reserved = Joint_Master.print_options.graphic ? 16.0 : 6.0;
  if (!Refresh_Mode) Pack_Page_Flags(&Joint_Master);
  const int failed = Write_List(reserved);
  if (!Refresh_Mode) Unpack_Page_Flags(&Joint_Master);
  return failed;
}

int Read_Back_As_Saved(Joint_Rec* copy) {
  char* text = nullptr;
  std::size_t size = 0;
  FILE* out = open_memstream(&text, &size);
  if (out == nullptr) return 1;
  const int unwritten = Write_Joint_File(out, &Joint_Master);
  std::fclose(out);
  int failed = 1;
  if (unwritten == 0 && text != nullptr) {
    if (FILE* in = fmemopen(text, size, "r"); in != nullptr) {
      const int mode = Refresh_Mode;
      Refresh_Mode = 1;
      Init_New_Joint_Record(copy);
      failed = Read_Own_Joint_File(in, copy) != 0 ? 1 : 0;
      Refresh_Mode = mode;
      std::fclose(in);
    }
  }
  std::free(text);
  return failed;
}

namespace {

// The list a save writes is the list of the input it saves, as -refresh of that input writes
// it: the joint takes what the verification sets (the values the save writes), and the list
// is verified from the joint read back from its input text, not from the window's values of
// full precision that the input holds rounded.
int Build_Saved_Input_List() {
  Pack_Page_Flags(&Joint_Master);
  Run_Joint_Verification(&Joint_Master, nullptr);
  Joint_Rec copy{};
  if (Read_Back_As_Saved(&copy) != 0) {
    Free_Joint_Record(&copy);
    Unpack_Page_Flags(&Joint_Master);
    return Build_Print_List();
  }
  std::swap(Joint_Master, copy);
  const int mode = Refresh_Mode;
  Refresh_Mode = 1;
  const int failed = Build_Print_List();
  Refresh_Mode = mode;
  std::swap(Joint_Master, copy);
  Free_Joint_Record(&copy);
  Unpack_Page_Flags(&Joint_Master);
  return failed;
}

}  // namespace

int End_Editing(int outcome, int view_area) {
  if (outcome == 0) {
    Restore_Force_Import_Info();
    Put_Back_Position_Outputs();
    if (view_area >= 0) Delete_Scrollable_View_Area(view_area);
    Undefine_Prop_Sheet();
    Delete_Temp_Files();
    return 0;
  }
  if (outcome != 1 && outcome != 2) return -1;
  Forget_Failed_Saves();
  // A write-protected input, list or plot file is refused before anything is touched.
  if (const char* input = Get_Component_File_Name(Project_File_Name); input != nullptr && Write_Protected(Native_Path(input))) {
    Report_Nothing_Saved(Unwritten_Input_Text());
    return -1;
  }
  if (outcome == 1) {
    if (const std::string refused = Protected_Output_Text(); !refused.empty()) {
      Report_Nothing_Saved(refused);
      return -1;
    }
    // The list and plot file are written before the input: the old ones stay aside until the
    // input is saved too, so that a save that fails, or a stop in between, leaves the old pair.
    if (Keep_Position_Outputs() != 0) {
      Report_Nothing_Saved(Unkept_Outputs_Text());
      return -1;
    }
    if (Build_Saved_Input_List() != 0) {
      const std::string unwritten = Unwritten_File_Text();
      Put_Back_Position_Outputs();
      Report_Nothing_Saved(unwritten);
      return -1;
    }
  }
  Forget_Failed_Saves();
  Pack_Page_Flags(&Joint_Master);
  const int failed = Save_Project_File();
  Unpack_Page_Flags(&Joint_Master);
  if (failed != 0) {
    // The input file is as it was, and so are the list and plot file again; the user may save
    // again or leave without saving.
    Put_Back_Position_Outputs();
    Report_Nothing_Saved(Unwritten_Input_Text());
    return -1;
  }
  if (view_area >= 0) Delete_Scrollable_View_Area(view_area);
  Undefine_Prop_Sheet();
  Delete_Temp_Files();
  return 1;
}

int Confirm_Window_Close() {
  Init_Message();
  Fill_Message("Aktuelle Bearbeitung abbrechen?");
  if (!Answer_is_Yes(1)) return 0;
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  Restore_Force_Import_Info();
  Put_Back_Position_Outputs();
  Delete_Temp_Files();
  return 32768;
}

void Draw_Many_Load_Combinations_Warning(int area, int* x, int* y, void*) {
  Add_View_Text(area, *x, *y, "Es sind mehr als 10 Lastkollektive zu berechnen.", UI_Font_Text, UI_Brown, 0);
  Add_View_Text(area, *x, *y + 22, "Sollen wirklich alle Lastkollektive ausgedruckt werden ?", UI_Font_Heading,
                UI_Brown, 0);
  Add_View_Text(area, *x, *y + 44, "Wenn nicht, brechen Sie hier bitte ab und aktivieren in der", UI_Font_Text,
                UI_Brown, 0);
  Add_View_Text(area, *x, *y + 62, "'Ausdrucksteuerung' den Button für die tabellarische Ausgabe."_cp,
                UI_Font_Text, UI_Brown, 0);
  Add_View_Text(area, *x, *y + 84, "Der Hinweis wird in dieser Sitzung nicht noch einmal angezeigt.", UI_Font_Note,
                UI_Grey130, 0);
  *y += 84;
}

int Confirm_Many_Load_Combinations() {
  Pack_Page_Flags(&Joint_Master);
  int answer = 1;
  const int level = Joint_Master.print_options.results_level;
  if ((level < 3 || level > 5) && Joint_Master.load_set.count > 10) {
    answer = Show_Query_Dialog(1, 390, 115, nullptr, nullptr, Draw_Many_Load_Combinations_Warning);
    Print_Warning_Once_Flag = 0;
  }
  Unpack_Page_Flags(&Joint_Master);
  return answer;
}

void Quick_View_Minimal_List() {
  if (Preview_List_Suffix().empty()) {
    Report_List_Not_Written();
    return;
  }
  Print_Options_Rec kept;
  Copy_Print_Options(&Joint_Master.print_options, &kept);
  Print_Options_Rec& p = Joint_Master.print_options;
  p.graphic = p.additional_info = p.safety_factors = p.input_parameters = p.annex_parameters = p.rules = 0;
  p.design_values = p.intermediate_results = 1;
  p.sketches = Is_Splice_Plate_Joint(&Joint_Master.geometry) ? 0 : 1;
  p.results_level = 4;
  const Preview_Names preview;
  if (!Refresh_Mode) Pack_Page_Flags(&Joint_Master);
  const int failed = Write_List(6.0);
  if (!Refresh_Mode) Unpack_Page_Flags(&Joint_Master);
  Copy_Print_Options(&kept, &Joint_Master.print_options);
  Free_Print_Options(&kept);
  const char* path = List_Path();
  if (failed || path == nullptr) {
    Report_List_Not_Written();
    return;
  }
  Quick_OLI_View(Component_Id, path);
}

void Show_Or_Print_List(int print) {
  if (Print_Warning_Once_Flag && Confirm_Many_Load_Combinations() == 0) return;
  if (Preview_List_Suffix().empty()) {
    Report_List_Not_Written();
    return;
  }
  const Preview_Names preview;
  const char* path = List_Path();
  if (Build_Print_List() != 0 || path == nullptr) {
    Report_List_Not_Written();
    return;
  }
  if (print)
    Quick_OLI_Print(Component_Id, path);
  else
    Quick_OLI_View(Component_Id, path);
}
