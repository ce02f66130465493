// What a linked section draws of a plan object: its route kind (flexible ducts counted apart),
// the route kinds connected to an equipment item, and the sorting of picked or listed objects
// into the four lists the section makers take. Also the look-ups of section records the making,
// rebuilding and clearing share.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>

namespace host {
class BlockReference;
}

namespace tarvo {

// Route kinds as the linked sections count them.
namespace section_kind {
inline constexpr int kEquipment = 0;
inline constexpr int kPipe = 1;
inline constexpr int kDuct = 2;
inline constexpr int kRack = 4;
inline constexpr int kFlexDuct = 5;
}  // namespace section_kind

// The objects of one run, by the maker that draws them.
struct SectionLists {
    host::ObjectIdList pipes, ducts, flexDucts, racks;

    bool IsEmpty() const;
    // Pipes, ducts, cable racks and flexible ducts, in that order.
    host::ObjectIdList Joined() const;
};

// Field 0 of the object's KX_LINK record (LinkKindOf), with a duct whose $P0K is "1" counted as 5; -1 without
// a record (or when the object cannot be read).
int SectionKindOf(host::ObjectId object);
// Whether the entity is a 3D solid or an AEC member (kept by the host as an opaque entity of
// class "AecsDbMember").
bool IsSolidOrAecMember(const host::DbObject& object);
bool IsSolidOrAecMember(host::ObjectId object);
// Sorts the object into the lists: pipes, ducts, flexible ducts and cable racks by their kind;
// equipment by what is connected to it (into each list of a connected kind), or, with nothing
// connected, as the command's own kind (nowhere for the flexible-duct command). Objects without
// KX_LINK are passed over.
void ClassifySectionObject(host::ObjectId object, int commandKind, SectionLists& lists);

}  // namespace tarvo

// What is connected to the object at its connection points, among the members of its route
// groups: bit 1 a pipe, 2 a duct, 4 a flexible duct, 8 a cable rack. 0 when nothing is, the
// object has no connection points or it belongs to no group.
int KxceComn_GetConnectedRouteKinds(host::ObjectId object);
// Whether the reference's block comes from an external reference the host found and read.
bool KxceComn_IsResolvedXref(const host::BlockReference& reference);
// The same by id; false when it is no readable block reference.
bool KxceComn_IsResolvedXrefById(host::ObjectId object);
// Whether the object is a block reference whose block definition carries KX_SDETAIL data.
bool KxceComn_IsSectionDetail(host::ObjectId object);
// The value of the attribute ID in the strings of a KX_ATTR record: the second "|" field of the
// first string that, leading blanks removed, begins with the ID; empty when none does.
std::wstring KxceComn_FindAttrValue(const host::StringList& attributes, const std::wstring& id);
