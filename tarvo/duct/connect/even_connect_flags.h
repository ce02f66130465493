// The process-wide switches of the even connection of wiring routes, each cleared by
// ResetEvenConnectFlags (the process reset runs it through ResetEvenConnectJobs). Main thread only.
#pragma once

namespace tarvo::wiring {

// 1 while the route-edit command takes its route and point from the preset pick instead of
// asking (set before each KX_REJOB1 the even connection sends).
int& RouteEditAutoFlag();
// 1 when the current even connection divides the side equally (its pitch was 0 or less).
int& EqualDivisionFlag();
// Whether the even connection itself set OSMODE bit 0x4000 and has to clear it again.
bool& OsmodeRaisedFlag();
// 1 after a successful even connection; the duct drawing command reads and resets it.
int& EvenConnectDoneFlag();

void ResetEvenConnectFlags();

}  // namespace tarvo::wiring
