// Writes a support's member list: KX_STEEL on its 2D symbol, KX_MIRROR on each member and, for a
// non-standard support, KX_MEMBER_EL with the route's rise and the creation level.
#pragma once

#include "AddIn/KxSupport/route/member_record.h"

#include "host/db/ids.h"

#include <string>

namespace kxsupport {

// One KX_STEEL element per record on the symbol (nothing when the symbol id is null); every member
// whose handle still resolves gets its KX_MIRROR. A vanished member is skipped.
void WriteMemberList(host::ObjectId symbol, const MemberList& members);

// For a non-standard support only: the route's rise and the creation level text (when not
// empty) as KX_MEMBER_EL on the member. -1 when the route handle no longer resolves, else 0.
int WriteMemberLevel(const MemberRecord& record, host::ObjectId member, bool nonStandard,
                     const std::wstring& creationLevel);

// The object's handle text; empty when it cannot be opened.
std::wstring HandleText(host::ObjectId id);

}  // namespace kxsupport
