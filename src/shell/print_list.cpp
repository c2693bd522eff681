#include "shell/print_list.h"

#include "foundation/refresh_mode.h"
#include "joint/joint_record.h"
#include "list/list_file.h"
#include "list/list_support.h"
#include "platform/message_box.h"
#include "platform/window_screen.h"
#include "platform/prop_sheets.h"
#include "shell/project_files.h"
#include "verification/joint_verification.h"

void Build_Print_List() {
  const double reserved = Joint_Master.print_options.graphic ? 16.0 : 6.0;
  FILE* list = Open_List_File(Position_Number, Position_Title, 1, reserved, Joint_Master.print_options.numbering_off);
  if (list == nullptr) return;
  Run_Joint_Verification(&Joint_Master, list);
  Close_List_File(list);
}

int End_Editing(int outcome) {
  if (outcome == 0) {
    Restore_Force_Import_Info();
    Undefine_Prop_Sheet();
    Delete_Temp_Files();
    return 0;
  }
  if (outcome == 1) Build_Print_List();
  if (Save_Project_File() != 0) Show_Write_Error();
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
  Delete_Temp_Files();
  return 32768;
}
