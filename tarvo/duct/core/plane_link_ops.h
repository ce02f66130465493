// Operations on what a route piece's plane link (its KX_PLANE record) points to in the plan
// document: its route group, its attributes and its 3D view; joining route groups, adding to and
// erasing out of them, and writing a piece's link. Each runs in the document frame of
// plane_document_frame.h on the current document when it is a plan (locked, and current for the
// call); in a section drawing or a document outside any link none of them changes anything.
// Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

namespace host {
class Document;
}

// The operations below in a given document, locked and made current for the call (the route
// library then works in the drawing of the document that was current before); a null document,
// or one the host will not lock, changes nothing and gives the empty value.
namespace tarvo::duct {

// The route group (kind 2) of the entity's link target there; null without one.
host::ObjectId RouteGroupOfLinkTargetIn(host::Document* document, host::ObjectId entity);
// RuleComn_eraseAll of the entity there. 0; -1 without the document.
int EraseAllIn(host::Document* document, host::ObjectId id);
// Writes value into the attribute of the entity's link target there: with decimals not 0 with
// that many, else "%f" with the current value's sign unless flag points at 1.
void SetLinkTargetAttrIn(host::Document* document, host::ObjectId entity, double value,
                         const std::wstring& attributeId, int decimals, const int* flag);
// Adds the entity's link target there to the route group, at its front.
void AddLinkTargetToGroupIn(host::Document* document, host::ObjectId group, host::ObjectId entity);
// Adds the entity itself to the route group: RootComn_AddGroupMember's result; -1 without the
// document.
int AddGroupMemberIn(host::Document* document, host::ObjectId group, host::ObjectId entity);

}  // namespace tarvo::duct

// The route group (kind 2) of the entity's plane-link target into groupId; null without a plan
// document or a link.
void DuctCore_GetPlanGroupId(host::ObjectId& groupId, host::ObjectId entity);

// Joins the route group of the second entity's link target into that of the first's
// (DuctCore_MergeRouteGroups). 0 (also when a target is missing); -1 without a plan document.
int DuctCore_MergePlanRouteGroups(host::ObjectId first, host::ObjectId second);

// Takes the entity itself out of its route group and erases it (RuleComn_eraseAll, which also
// erases a block definition no longer referenced). 0; -1 without a plan document.
int DuctCore_EraseAllInDoc(host::ObjectId id);

// Writes value into the attribute of the entity's link target, replacing the value of an item
// the target's KX_ATTR record has (nothing is added). With the real-precision setting not 0 the
// value is written with that many decimals; with 0 as "%f", given the sign of the current value
// ("-250.000000" for 250 over -300) unless flag points at 1.
void DuctCore_SetPlaneAttrValue(host::ObjectId entity, double value,
                                const std::wstring& attributeId, const int* flag);

// Adds the entity's link target to the route group, at its front (RootComn_AddGroupMember).
void DuctCore_AddToPlanGroup(host::ObjectId group, host::ObjectId entity);
// Adds the entity itself to the route group: RootComn_AddGroupMember's result; -1 without a plan
// document.
int DuctCore_AddGroupMemberInDoc(host::ObjectId group, host::ObjectId entity);

// Reports the entity's link target to the 3D view (DuctCore_Draw3DInPlan).
void DuctCore_Draw3DOfPlanLink(host::ObjectId entity, int kind, int refresh);

// Writes the entity's KX_PLANE record naming planeId, followed by items (KxceComn_SetPlane), with
// the plan document locked but not made current. Items of exactly two with the first "F" (an
// arbitrary section) get the reference angle text as a third. Always -1, as its callers expect.
int DuctCore_SetPlaneInDoc(host::ObjectId entity, host::ObjectId planeId, host::StringList items);
