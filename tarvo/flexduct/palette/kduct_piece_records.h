// The records the flexible-duct palette writes on a part it places itself: its KX_LINK from the
// palette's choice and the drawing's current line style, and the single-line scale item of its
// KX_DUCTPARA. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

class CKDuctView;

namespace tarvo::flexduct {

// The KX_LINK text of a part: for route kind 2 the long form
// "2|kind|name|code||flag|single linetype|single weight|double linetype|double weight|double|",
// whose flag is 1 when rectangular or second is set, else 1 only for the kind "角ダクト"; with the
// double flag the single pair is the palette's and the double pair the current one, else the
// single pair is the current one and the double pair the palette's. Any other route kind: the
// short form "2|kind|name|code|double|". With rectangular or second set, a continuation link (the
// route continued from) is taken unchanged.
std::wstring FlexLinkText(const CKDuctView& palette, int routeKind, bool rectangular, bool second,
                          bool doubleLine, const std::wstring& continuationLink,
                          const std::wstring& currentLinetype, const std::wstring& currentWeight);
// Writes FlexLinkText with the drawing's current line style and the engine's remembered link as
// the part's KX_LINK. 0; -1 when it cannot be written.
int WriteFlexLink(host::ObjectId part, const CKDuctView& palette, int routeKind, bool rectangular,
                  bool second, bool doubleLine);

// The single-line scale item "単線倍率:" of the part's KX_DUCTPARA set to scale (0 becomes 1),
// written with "%f" less its trailing zeros. 0; -1 when the part has no such item.
int SetFlexSingleLineScale(double scale, host::ObjectId part);

// Replaces candidates by the candidates connected to start (start included), depth first: a part
// without a route kind in its KX_LINK ends the branch, and a straight piece does not lead on to
// another straight piece.
void CollectFlexConnectedParts(host::ObjectId start, host::ObjectIdList& candidates);

}  // namespace tarvo::flexduct
