// Small readers and writers the route piece makers, the part symbol switches and the
// flexible-duct line switch share.
#pragma once

#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/part_classification.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarvo::duct {

bool SameTextNoCase(std::wstring_view a, std::wstring_view b);
// The name of the block the reference shows; empty when unreadable.
std::wstring BlockNameOf(host::ObjectId part);
// With a record of at least 10 fields: the part's linetype from fields[first] and its line weight
// from fields[first + 1]; anything else leaves the part as it is.
void ApplyLinkLineStyle(host::ObjectId part, const host::StringList& fields, std::size_t first);
// A block name not yet used made from prefix, "-" and a number; empty when none is free.
std::wstring FreshPartName(const std::wstring& prefix);
// Gives the part's block the new part name (nothing for an empty name).
void RenamePart(host::ObjectId part, const std::wstring& newName);

}  // namespace tarvo::duct
