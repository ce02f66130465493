// Reads of part attributes (the KX_ATTR record) the engines share, and the elevation text that
// follows the part's base and height. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

// ETAT as a whole number; 0 for a null id or a missing attribute.
int KxceComn_GetETAT(host::ObjectId part);
// With items: the value field of the first item whose first field is the ID (given with or
// without its "|"), empty when none; without (null): the part's attribute value, empty when it
// has none.
void KxceComn_GetAttValue(std::wstring& out, const std::wstring& attributeId,
                          const host::StringList* items, host::ObjectId part);
// True when the part's attribute value equals text exactly.
bool KxceComn_PartAttributeEquals(host::ObjectId part, const std::wstring& attributeId,
                                  const std::wstring& text);
// Reads the part table file ("|"-separated rows of attribute ID and value): true when the
// attribute's value equals text exactly; false when the table cannot be read or lacks the ID.
bool KxceComn_TableAttributeEquals(const std::wstring& tableFile, const std::wstring& attributeId,
                                   const std::wstring& text);
// With option EL_ROUTE "ON" and elevations noted as "EL": out gets SELV; when SELD is set and
// SELV differs from SELD + S401 by more than 1, SELV is rewritten as "%.0f" of that sum first.
// True when out was given a value.
bool KxceComn_UpdateElevationText(host::ObjectId part, std::wstring& out);
// Option REIBAI_SIZE begins "ON".
bool KxceComn_IsReibaiSize();
// The check used when no note text is given: always 1.
int KxceComn_DefaultNoteCheck(host::ObjectId part);
// The strings of the object's extended data of application "KX_PLANE" followed by suffix. 0;
// non-zero (out emptied) when the object has none or does not open.
int KxceComn_ReadPlaneRecord(host::ObjectId object, const std::wstring& suffix,
                             host::StringList& out);
