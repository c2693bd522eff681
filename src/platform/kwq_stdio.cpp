#include "platform/kwq_stdio.h"

Stdio_Fct_Table* KWQ_STDIO_FCT = nullptr;

void KWQSetStdioFctPtr(Stdio_Fct_Table* table) { KWQ_STDIO_FCT = table; }
