// The drawing's member styles: the dictionary "AEC_MEMBER_STYLES" of the named objects, one
// record per style name a structural member names.
#pragma once

#include "host/base/result.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/export.h"

#include <string_view>

namespace host {

inline constexpr wchar_t kAecMemberStylesKey[] = L"AEC_MEMBER_STYLES";

// The style's record, added with the dictionary when missing. InvalidInput for an empty name;
// WrongKind when the key of the named objects holds something other than a dictionary.
HOST_API Result<ObjectId> EnsureAecMemberStyle(Database& db, std::wstring_view name);
// The style's record; KeyNotFound when the drawing has no such style.
HOST_API Result<ObjectId> FindAecMemberStyle(const Database& db, std::wstring_view name);

}  // namespace host
