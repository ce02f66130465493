// The KX_PLANE link between a plan object and its element in a linked section drawing: handle
// texts, writing a link (with the per-section-document records "KX_PLANE<code>" when plan and
// sections are separate documents, [ｵﾌﾟｼｮﾝ] 断面連動 = "MDI"), following a link to the linked
// object and the free end of a linked route piece, and moving a link to a new section element.
// Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {
class Document;
}

namespace tarvo {

// The application of the link record; the per-document records append a section code to it.
inline constexpr wchar_t kPlaneLinkApp[] = L"KX_PLANE";

// Whether plan and sections live in separate documents: [ｵﾌﾟｼｮﾝ] 断面連動 is exactly "MDI".
bool SeparateSectionDocuments();

// The object the handle text names in the database; null when it names none (erased objects
// included: callers that need a live one check).
host::ObjectId IdOfHandleText(const host::Database& db, std::wstring_view handle);
// The first element of the object's KX_PLANE record; empty without one.
std::wstring PlaneHandleOf(host::ObjectId object);
std::wstring PlaneHandleOf(const host::DbObject& object);

}  // namespace tarvo

// The object's handle as the host's hexadecimal handle text.
std::wstring KxceComn_GetHandleString(const host::DbObject& object);
// The same by id; empty when the object cannot be opened for reading (erased objects included).
std::wstring KxceComn_GetHandleStringById(host::ObjectId id);

// Writes on target the record of application: the source's handle text followed by extras
// (replacing an earlier record of that application); for "KX_PLANE" in any case also the
// per-document record (KxceComn_WriteDocPlaneLink, no code). 0; -1 when the source has no
// handle text or the target cannot be written (nothing is written then).
int KxceComn_SetPlane(host::ObjectId source, host::ObjectId target, const host::StringList* extras,
                      const std::wstring& application);

// Writes strings on target as "KX_PLANE" followed by code, or without a code by the section code
// of the current (else the MDI-active) section document. Only with separate section documents,
// a current document that has a partner, and a target that lies in a plan document; 0 when there
// is nothing to do, -1 when the target cannot be opened, lies in no plan document or no section
// document is found; else the writer's result (hostutil::XDataWrite, 0 written).
int KxceComn_WriteDocPlaneLink(host::ObjectId target, const std::wstring* code,
                               const host::StringList& strings);

// Follows the object's link into document: the block reference its KX_PLANE (with separate
// section documents and document being a section, "KX_PLANE<code of that section>") names in
// document's drawing, stored in linked. point gets the linked object's insertion point or, for a
// route piece, its free end; ends gets three integers appended: the end flag (1 the end point,
// 0 the start point), the number of parts connected at the start and at the end. nearPoint
// chooses the end of a piece free at both ends. document is locked for the call when it is not
// locked yet. 0 found; -1 no record, a handle that does not resolve (a stale link), an object
// that cannot be opened or no block reference.
int KxceComn_GetPlaneLink(host::ObjectId id, host::Document& document,
                          host::Point3d* point = nullptr, host::ObjectId* linked = nullptr,
                          const host::Point3d* nearPoint = nullptr,
                          std::vector<int>* ends = nullptr);

// Element 0 of the entity's KX_PLANE into text; false, text unchanged, when it has none.
bool KxceComn_GetPlaneHandle(const host::Entity& entity, std::wstring& text);

// Moves the link of the plan object that the old section element names to the new element: in
// the partner of the current document (locked for the call), the object found through the old
// element's link gets the new element's handle. With switchDocument the partner is current for
// the write and the previous document current again afterwards. Nothing without a partner or a
// link.
void KxceComn_RelinkPlanToSection(host::ObjectId oldElement, host::ObjectId newElement,
                                  bool switchDocument);
