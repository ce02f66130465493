// The probe's script commands, one family of the interface per file.
#pragma once

namespace probe {

// probe_queries.cpp: the frame, settings and annotation queries.
void Queries();
// probe_queries.cpp: the switches, each set, read back and given back.
void Switches();
// probe_pipe.cpp: a level pipe, a riser and a single-line pipe made and reported.
void Pipes();

// probe_switch_effects.cpp: the switches a script then sees at work in the plug-in's commands,
// each value asked for at the prompt.
void DwgLoad();
void AutoCommParam();
void SetSpec();
void SetHideState();
// probe_search.cpp: the route searches and reworks on the open drawing's routes.
void Search();
// probe_duct.cpp: a duct piece, a riser and an elbow drawn into the current drawing.
void Duct();
// probe_equipment.cpp: the sample box item placed and a text added to the drawing.
void Equipment();
// probe_equipment.cpp: the sample pump, fan and damper placed double-line.
void EquipmentDoubleLine();
// probe_reducer.cpp: a grouped duct piece drawn from the point asked for, a reducer put on it.
void Reducer();
// probe_create.cpp: a part of every creation family made around the point asked for.
void Create();

}  // namespace probe
