#include "component_method/component_state.h"

int Any_Basic_Component_Chosen = 0;
int Tension_Components_Chosen = 0;
