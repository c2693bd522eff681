// The process-wide flags of the component method, set by the side driver while it chooses
// the basic components of a side and read by the resistance assembly, the interaction and
// the local checks.
#pragma once

// Set when a basic component was chosen for the side; the moment of a side in tension is
// verified only then.
extern int Any_Basic_Component_Chosen;
// Set when a chosen component was not a tension component dropped (or tested) for a bolted
// side in axial compression; the moment of a side in compression is verified only then.
extern int Tension_Components_Chosen;

inline int& Tension_State_Flag = Any_Basic_Component_Chosen;
inline int& Compression_State_Flag = Tension_Components_Chosen;
