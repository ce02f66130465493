// The three records every part committed by the flexible-duct route commit receives (KX_LINK,
// KX_ATTR from the part's template, KX_DUCTPARA) and the route memories the commit keeps for the
// riser connection between equipment at the route's ends. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

class CKDuctView;
struct dragdata;
struct KDuctPreviewCensus;

// What one commit pass knows while it writes a part's records; the commit owns it for the
// duration of one call and the record writers change the census entries and flags they consume.
struct KDuctCommitPass {
    KDuctPreviewCensus* census = nullptr;  // the commit's census (entries consumed so far)
    int initialOtherRisers = 0;            // the census's other risers before the loop
    bool ljd461End = false;                // an "RBSTD"/"RBSTU" with "複線PG:LJD461" was met
    bool hopperWithRiser = false;          // RBHP state 1 and RBSTH count not 0 before the loop
    int slopeSign = 0;                     // 0 at the start of each commit
    // Kept by the record writers for the rest of the pass (the commit leaves them as they are).
    int riserSymbolRecords = 0;  // "RBS" symbol records stored in the riser memories
    int riserSymbolLists = 0;    // "RBS" symbol parameter lists stored there
    // The located part the route joins (the drag state's target, or the part the join appended
    // to the route part list before it cleared the target), found at the pass's first part.
    host::ObjectId joinTarget;
};

// One committed part: its id, the index of its preview in the drag, its template name (empty:
// no attribute record), whether it is a straight route piece, and the piece's length text.
struct KDuctCommittedPart {
    host::ObjectId id;
    int previewIndex = 0;
    std::wstring templateName;
    bool isPiece = false;
    std::wstring lengthText;
};

// Writes the link, attribute and parameter records of the part, in that order, and updates the
// route memories. routeParts is the route part list before the part is appended.
void KDuctCore_WriteCommittedPartRecords(dragdata* drag, const host::ObjectIdList& routeParts,
                                         CKDuctView& palette, const KDuctCommittedPart& part,
                                         KDuctCommitPass& pass);

// Whether this commit is a riser commit: the initial count of other risers above 1, or 1 with
// the drag state's riser flag set.
bool KDuctCore_IsRiserCommit(const KDuctCommitPass& pass);
