// The probe's script commands, one family of the interface per file.
#pragma once

namespace probe {

// probe_queries.cpp: the frame, settings and annotation queries.
void Queries();
// probe_queries.cpp: the switches, each set, read back and given back.
void Switches();
// probe_equipment.cpp: the sample box item placed and a text added to the drawing.
void Equipment();

}  // namespace probe
