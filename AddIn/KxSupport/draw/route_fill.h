// What a support definition learns from its picked route before its members are drawn: the
// route's size into W and H (and the parameters of those names), its bottom and top elevations
// and its plan direction, and the member record every builder starts from.
#pragma once

#include "AddIn/KxSupport/defs/support_definition.h"
#include "AddIn/KxSupport/route/member_record.h"

#include "host/db/ids.h"

namespace kxsupport {

// Slot 0 the symbol's handle (empty without a symbol, as for a non-standard support), slot 1 the
// route's, and the route's centre heights from its S401 and its SELV.
MemberRecord MemberRecordTemplate(host::ObjectId symbol, host::ObjectId route);

// The route's size into the definition's W and H (H = W for a round duct or a pipe), and into
// the value texts ("%g") of the parameters named W and H without regard to case. The size's kind
// (1 rectangular, 2 round), or -1 when the size cannot be had (the definition is then unchanged).
int FillRouteSize(host::ObjectId route, SupportDefinition& definition);

// The route's S401 and SELV (an empty one reads as 0) as its elevation and top elevation, less
// W/2 for a round duct or pipe (kind 2), and the plan angle from its first end to its second.
void FillRouteLevels(host::ObjectId route, int kind, SupportDefinition& definition);

}  // namespace kxsupport
