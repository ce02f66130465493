// Changes a flexible-duct route makes in the linked drawing of the current one (the plan of a
// section drawing, the first section drawing of a plan): the linked document is locked and made
// current for the call, the route library works in the drawing that was current before, and
// that document is current again afterwards. Without a linked document each changes nothing and
// gives its failure value. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

// id := the route group (kind 2) of the object's counterpart there; null without a counterpart
// or a linked document. Returns id.
host::ObjectId KDuctCore_GetPlanGroupId(host::ObjectId& id, host::ObjectId object);

// Erases the object there with its route-group entry (RuleComn_eraseAll). 0; -1 without a
// linked document.
int KDuctCore_EraseAllInDoc(host::ObjectId object);

// Writes value into the attribute of the object's counterpart there: "%f", with the sign of the
// attribute's current value.
void KDuctCore_SetPlaneAttrValue(host::ObjectId object, double value,
                                 const std::wstring& attributeId);

// Adds the object's counterpart there to the route group, at its front.
void KDuctCore_AddToPlanGroup(host::ObjectId group, host::ObjectId object);

// Adds the part itself to the route group there: RootComn_AddGroupMember's result; -1 without a
// linked document.
int KDuctCore_AddGroupMemberInDoc(host::ObjectId group, host::ObjectId part);

// Writes the object's KX_PLANE record there: the plan object's handle followed by texts
// (KxceComn_SetPlane). Its result; -1 without a linked document.
int KDuctCore_SetPlaneInPlan(host::ObjectId object, host::ObjectId planObject,
                             const host::StringList& texts);
