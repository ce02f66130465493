// The probe's script commands, one family of the interface per file.
#pragma once

namespace probe {

// probe_queries.cpp: the frame, settings and annotation queries.
void Queries();
// probe_queries.cpp: the switches, each set, read back and given back.
void Switches();
// probe_duct.cpp: a duct piece, a riser and an elbow drawn into the current drawing.
void Duct();

}  // namespace probe
