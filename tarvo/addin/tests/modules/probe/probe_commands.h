// The probe's script commands, one family of the interface per file.
#pragma once

namespace probe {

// probe_queries.cpp: the frame, settings and annotation queries.
void Queries();
// probe_queries.cpp: the switches, each set, read back and given back.
void Switches();
// probe_search.cpp: the route searches and reworks on the open drawing's routes.
void Search();

}  // namespace probe
