// Showing and printing a finished verification list on Linux: the list is rendered to a PDF
// beside it, which a PDF viewer shows or a print command prints.
#pragma once

#include <string>
#include <vector>

#include "platform/list_view/list_document.h"

struct List_View_Result_Rec {
  int pages = 0;
  std::string pdf_path;
  std::vector<List_Warning_Rec> warnings;
  std::string error;   // set when the PDF could not be written
};

// The PDF beside a list: the list's name with the extension ".pdf" in place of its own.
std::string List_Pdf_Path(const std::string& list_path);

// Reads the list (never changing it) and writes the PDF atomically: a temporary file in the
// target folder renamed over the old PDF. Returns 0 on success, 1 on failure (error set).
int Render_List_File_To_Pdf(const std::string& list_path, const std::string& pdf_path,
                            List_View_Result_Rec* result);

// "file:line: text" lines of the warnings, in UTF-8.
std::vector<std::string> List_Warning_Lines(const std::string& list_path,
                                            const std::vector<List_Warning_Rec>& warnings);

// Splits a command line from the environment into an argument vector: blanks separate the
// arguments, '…' and "…" keep blanks inside one. No shell is involved.
std::vector<std::string> Split_Command_Line(const std::string& command);

// The window library's list calls: render the list named by the file name (a built path,
// '\\' allowed) to its PDF, name the PDF in the transcript, then open it with xdg-open when
// a display exists (view) or hand it to the command of JX_PRINT_COMMAND (print).
// 0 when the PDF was written (and, for print, printed), 1 otherwise.
int Quick_OLI_View(const char* component_id, const char* list_file_name);
int Quick_OLI_Print(const char* component_id, const char* list_file_name);
