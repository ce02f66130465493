// The pending colour a reworked part keeps in its KX_ATTR record ($PCI) until its block is
// redrawn, and the display properties of a block reference read and written as one set.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace host {
enum class LineWeight : int;
}

// Copies the layer name, colour index (0-256), linetype name and lineweight of a block reference.
// 0; -1 when id cannot be opened or is no block reference (outputs then untouched).
int DuctCore_GetBlockProps(host::ObjectId id, std::wstring& layer, int& colorIndex,
                           std::wstring& linetype, host::LineWeight& lineWeight);
// Sets the four properties on a block reference and its attributes; other objects are left alone.
void DuctCore_SetBlockProps(host::ObjectId id, const std::wstring& layer, int colorIndex,
                            const std::wstring& linetype, host::LineWeight lineWeight);

// Applies the part's $PCI colour to its block reference, keeping layer, linetype and
// lineweight, then drops every KX_ATTR entry beginning "$PCI|". A part without $PCI, or that is
// no block reference, is left unchanged (its record is not rewritten).
void DuctCore_ApplyPendingColor(host::ObjectId id);
void DuctCore_ApplyPendingColorAll(const host::ObjectIdList& ids);
// The pending colour of every id of list that also stands in reference.
void DuctCore_ApplyPendingColorIfListed(const host::ObjectIdList& reference,
                                        const host::ObjectIdList& list);
