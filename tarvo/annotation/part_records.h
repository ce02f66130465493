// Small readers and writers of the records route parts carry for their annotations: field 3 of
// KX_LINK (the route-sign code or text), the sizes in KX_DUCTPARA and whether a part is a route
// block. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// Field 3 (the fourth) of the part's KX_LINK record into text; 0, with an empty text when the
// record holds no string. -1 (text emptied) when the part cannot be opened, has no KX_LINK data,
// or its record has fewer than four fields.
int GetLinkField3(host::ObjectId part, std::wstring& text);

// Rewrites the part's KX_LINK record with field 3 replaced by text, each field followed by "|";
// the empty field after the record's closing "|" is not repeated. A record of fewer than four
// fields is written back unchanged. 0; -1 when the part cannot be opened or has no (or an empty)
// KX_LINK record.
int SetLinkField3(host::ObjectId part, const std::wstring& text);

// Gives the W1, H1, W2 and H2 strings of the part's KX_DUCTPARA record new sizes ("%lf"):
// rectangular W = first and H = second size; round W1, H1, W2 = first size and H2 = 0. Written
// back only when the record has strings. Always 0.
int SetDuctParaSizes(host::ObjectId part, bool rectangular, double firstSize, double secondSize);

// 0 when the part is a route block (part name beginning "RT", any case), with rtm set to whether
// it begins "RTM"; 1, rtm untouched, for anything else or a part that cannot be opened.
int IsRouteBlock(host::ObjectId part, bool& rtm);

// -1 for a null id, 0 for any other.
int ProbeLinkData(host::ObjectId part);
