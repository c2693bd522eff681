#include "pages/further_settings_hint.h"

#include "foundation/code_page.h"

namespace {
const char* Hint = "Für weitere Einstellungen Button (s. Register 1) aktivieren"_cp;
}

void Set_Further_Settings_Hint(const char* text) { Hint = text; }
const char* Get_Further_Settings_Hint() { return Hint; }
