// The change of a set of wiring route pieces to another wiring kind: layer, colour, linetype and
// line weight of the kind, attribute records from the kind's attribute table with a mounting
// height, and a route key in their KX_LINK data. Used when a conduit is spliced into wiring, when
// two wirings are unified and after host commands on wiring. Main thread only.
//
// Kind path F: the path of a wiring kind's files without extension, a construction folder below
// the standard parts folder ("...\経路\配線\<system>\<kind>\<construction>\<construction>").
// F + ".pro", the product file: two header lines, then "product|line weight|linetype|".
// F + ".csv", the attribute table read as a part's attribute file.
#pragma once

#include "host/base/status.h"
#include "host/db/color.h"
#include "host/db/ids.h"

#include <string>

// Gives the candidates of the reference piece's wiring run (same system, kind and construction in
// fields 1-3 of KX_LINK) the wiring kind of kindPath with the mounting height heightText.
// Candidates that are no program block or equipment are skipped; those without KX_LINK or KX_ATTR
// only take the colour, layer and line weight. The candidate list is released (emptied).
// InvalidInput, before any candidate is changed, for a product file that cannot be read or holds
// fewer than three fields, or a reference piece without KX_LINK data; InvalidInput at a candidate
// whose KX_LINK record has fewer than four fields (those before it stay changed). Ok otherwise.
[[nodiscard]] host::Status ApplyWiringKind(host::ObjectId reference, host::ObjectIdList& candidates,
                                           const std::wstring& kindPath,
                                           const std::wstring& heightText);

// Gives the pieces of the reference piece's wire kind (KX_LINK fields 1-3 equal, exactly) the
// kind of the wire table wireTable with the height heightText written exactly as typed, and the
// drawing's current layer, colour, linetype and line weight. Carried over from each piece: S304,
// S002, S225, S3B9 and S004 when not empty, and its multi-wiring items MW02, MW03, ... up to the
// first missing number. S390 becomes the rise to the equipment the piece wires. Skipped: pieces
// on locked layers, equipment and blocks that are no program part; a piece without KX_LINK or
// KX_ATTR only takes the layer, colour and line weight. The hidden-line switch is off while the
// pieces change. With RSIZE_MODIFY "ON" the re-typed bends and tees take bendRadius (none when
// it is negative; their joined pieces are rebuilt and replace their old ids in the list) and the
// hidden lines of the pieces are worked out once at the end. The list is emptied; nothing
// happens for a reference without a four-field KX_LINK.
void RetypeWiringPieces(host::ObjectId reference, host::ObjectIdList& pieces,
                        const std::wstring& wireTable, const std::wstring& heightText,
                        double bendRadius);
