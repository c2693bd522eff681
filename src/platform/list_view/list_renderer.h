// Lays out a read list on A4 pages and renders it to PDF with cairo and Pango.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/list_view/list_document.h"

struct List_Render_Result_Rec {
  int pages = 0;
  std::vector<List_Warning_Rec> warnings;   // problems met while laying out
  std::string error;                        // set when no PDF could be written
};

// Writes the PDF into an open file. Returns 0 on success, 1 when cairo failed (error set).
int Render_List_Document_To_Pdf(const List_Document_Rec& doc, std::FILE* out,
                                List_Render_Result_Rec* result);
