// Highlighting route parts with their 3D blocks, as the rework shows the runs it has gathered.
// Main thread only.
#pragma once

#include "host/db/ids.h"

// Highlights the part; when [ｵﾌﾟｼｮﾝ] ROUTE3D begins with "ON" and the part's drawing has a block
// "_KX_3D" followed by the part's handle with exactly one reference, that reference too.
void RouteEdit_HighlightPart(host::ObjectId part);
// The same with unhighlighting.
void RouteEdit_UnhighlightPart(host::ObjectId part);

// RouteEdit_HighlightPart or RouteEdit_UnhighlightPart on every id in order.
void RouteEdit_HighlightParts(const host::ObjectIdList& parts);
void RouteEdit_UnhighlightParts(const host::ObjectIdList& parts);
