// The records of the parts the duct palette makes itself from its current values (the writers
// are members of CDuctView, duct_view.h), the shared fitting parameter table that the fitting
// parts dialog and the fitting regeneration read, and the engine values the writers take.
// Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>
#include <vector>

// The shared fitting parameter table: heap records of two entries (key, value), owned here and
// freed with DuctView_FreeFittingParaTable.
std::vector<host::StringList*>& DuctView_FittingParaTable();
void DuctView_FreeFittingParaTable();

// Fills the shared table from the fitting's KX_DUCTPARA: first ("複線PG:", code), then the items
// of an LJD110 reducer (W1 H1 W2 H2 S2 L2 SL1 SL2 Z2 F1 F2) or an LJD120 elbow (W1 H1 W2 H2 l1
// l2 R2 A2 Z2, the marker ("-9", "-99999"), F1 F2), their keys without the colon. A key the
// record lacks gets an empty value. Any other code adds nothing. list is emptied. The number of
// records in the table.
int DuctView_LoadFittingParaTable(host::ObjectId fitting, host::StringList& list);

// The engine's held link text: the KX_LINK text of the route piece the current route continues
// from; empty when none.
std::wstring DuctCore_GetHeldLinkText();
void DuctCore_SetHeldLinkText(const std::wstring& text);
// The engine's start-at-riser flag (0 or 1).
int DuctCore_GetStartAtRiserFlag();
void DuctCore_SetStartAtRiserFlag(int flag);
