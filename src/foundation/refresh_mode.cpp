#include "foundation/refresh_mode.h"

int Refresh_Mode = 0;
