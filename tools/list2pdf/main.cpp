// jxec3-list2pdf LIST [PDF]: renders a verification list to PDF (beside the list when no PDF
// is named). Warnings name the lines of the list that could not be read; exit code 0 when the
// PDF was written, 1 when not, 2 on a wrong command line.
#include <cstdio>
#include <string>

#include "platform/list_view/list_view.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s LIST [PDF]\n", argv[0]);
    return 2;
  }
  const std::string list = argv[1];
  const std::string pdf = argc == 3 ? argv[2] : List_Pdf_Path(list);
  List_View_Result_Rec result;
  const int rc = Render_List_File_To_Pdf(list, pdf, &result);
  for (const auto& line : List_Warning_Lines(list, result.warnings)) std::fprintf(stderr, "warning: %s\n", line.c_str());
  if (rc != 0) {
    std::fprintf(stderr, "%s: %s\n", argv[0], result.error.c_str());
    return 1;
  }
  std::printf("%s: %d %s\n", pdf.c_str(), result.pages, result.pages == 1 ? "page" : "pages");
  return 0;
}
