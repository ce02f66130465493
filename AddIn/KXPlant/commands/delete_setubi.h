// The work behind the delete-equipment dialog: which equipment numbers the database links to a
// drawing that the drawing no longer holds, and their deletion (row, link, components and the
// component list) in one transaction. The drawing is never changed.
#pragma once

#include "host/base/text.h"

class CAdoDatabase;

namespace kxplant {

// linked in its order, without the numbers in drawn (exact text comparison).
host::StringList OrphanNumbers(const host::StringList& linked, const host::StringList& drawn);

// Every FM_SETUBI_NO text of the drawing's equipment blocks (KX_LINK beginning "0"), in
// selection order; empty when the drawing has none or cannot be read.
host::StringList DrawnEquipmentNumbers();

enum class Deletion { NotRun, RolledBack, Committed };

// Deletes each equipment of numbers with its link, its component rows and its component list,
// with the status-bar meter running and the result in a box; any failing step rolls the whole
// list back. NotRun when the transaction cannot begin (said on the command line).
Deletion DeleteEquipment(CAdoDatabase& db, const host::StringList& numbers);

}  // namespace kxplant
