// One attribute or record operation of the duct route core run on the linked document of the
// current one (the plan of a linked section drawing, or the first section drawing of a plan),
// with that document locked for writing; the operations that change data also make it current
// for the call and give the previous current document back. Without a linked document each
// returns its empty value at once and changes nothing. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace host {
class Document;
}

namespace tarvo::duct {

// The linked document of the current one (CSecCtrl::GetPlanRecord); null without one.
host::Document* LinkedDocumentOfCurrent();

}  // namespace tarvo::duct

// Records every object of ids as changed for the 3D view (change kind 2) with the 3D updates
// suspended around the reports. ids comes back empty in every case.
void DuctCore_Redraw3DInDoc(host::ObjectIdList& ids);

// DuctCore_GetPartParaValue of the object into value; value stays empty when the key is not
// found or without a linked document.
void DuctCore_GetPartParaValueInDoc(host::ObjectId id, const std::wstring& key,
                                    std::wstring& value);

// DuctCore_SetAttrValue of the object.
void DuctCore_SetAttrValueInDoc(host::ObjectId id, const std::wstring& attributeId,
                                const std::wstring& value);

// Erases the route group (RuleComn_eraseAll) of the object that the object's KX_PLANE link names
// in the linked document; nothing when the link does not resolve there. Always -1.
int DuctCore_EraseLinkedRouteInDoc(host::ObjectId id);

// DuctCore_GetPartKind of the object; -1 without a linked document.
int DuctCore_GetPartKindInDoc(host::ObjectId id);
