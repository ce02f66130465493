// The length counted for a riser: an ETAT-marked vertical route or a riser stand symbol.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace kxreport {

// The floor height of the run as a number (the floor dialog's text).
double FloorHeight();

// |floor height| for an ETAT 2 entity; a riser stand's own S304 when above 0; 0 for any other
// entity. Stand-in: a riser stand without its own length counts the floor height until the
// riser lengths from the connected parts' heights (owner: the duct size keys and riser
// lengths of the take-off) are built.
double RiserLength(host::ObjectId entity);

// A riser stand symbol: a part name beginning "RBS" whose fourth character is neither "L" nor
// "T".
bool IsRiserStandName(const std::wstring& partName);

}  // namespace kxreport
