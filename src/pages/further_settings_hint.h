// The hint that the column and connection pages show about the further-settings switch.
#pragma once

// Null switches the hint off (the variants without that switch).
void Set_Further_Settings_Hint(const char* text);
// The hint in force, or null when it is off.
const char* Get_Further_Settings_Hint();
