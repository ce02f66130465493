// The route memories the flexible-duct route commit keeps between the parts it writes records
// for: the link texts, the riser parts at the route's ends, the riser piece and riser symbols
// with their records, and the shape of the last piece. The riser connection at the end of a
// commit and the route core read them. Module-wide, main thread only; reset with the plug-in's
// process state.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

class CKDuctView;
struct KDuctCommitPass;

namespace tarvo::duct::flex {

struct KDuctCommitMemories {
    std::wstring heldLinkText;     // the link text of the last part written (empty: none)
    std::wstring pieceLinkRecord;  // of the last straight piece
    // The riser parts at the route's ends: the start equipment or the first "RBS"/"KK" part of a
    // riser commit, and the second such part unless the route rises into end equipment.
    host::ObjectId startRiserPart;
    std::wstring startRiserLink;
    host::ObjectId endRiserPart;
    std::wstring endRiserLink;
    int riserEndsSeen = 0;
    bool doubleLine = false;       // box 11021 when a riser end was stored
    int riserConnectionState = 0;  // 0 once a riser end was stored
    host::ObjectId lastPiece;
    host::ObjectId riserPiece;
    host::StringList riserPieceRecord;  // its KX_ATTR
    std::wstring riserS120;
    std::wstring riserS121;
    std::wstring riserS122;
    host::StringList riserPieceParams;  // its KX_DUCTPARA
    // The first two "RBS" symbols of a riser commit.
    host::StringList firstRiserSymbolRecord;
    std::wstring firstRiserSymbolS401;
    host::StringList firstRiserSymbolParams;
    host::StringList secondRiserSymbolRecord;
    std::wstring secondRiserSymbolS401;
    host::StringList secondRiserSymbolParams;
    std::wstring shapeMemory;  // S041 of the last piece, or the one a symbol took from the next
};

KDuctCommitMemories& KDuctCommitMemoryState();
void ResetKDuctCommitMemories();

}  // namespace tarvo::duct::flex

// The commit found equipment at the route's start (isEnd false) or at its end with the end-riser
// flag set (isEnd true): it becomes that riser end, the link memories are emptied and the double-
// line state of box 11021 is remembered.
void KDuctCore_RememberRouteEquipment(host::ObjectId equipment, bool isEnd,
                                      const CKDuctView& palette);

// Before the riser connection of a riser commit: empty remembered S120, S121, S122 texts taken
// from items D1:, W1:, W2: of the riser piece parameters; with one other riser and the riser flag
// set, or where still empty, from the palette's D, W and H texts.
void KDuctCore_CompleteRiserSizes(const KDuctCommitPass& pass, const CKDuctView& palette);
// After the riser connection: the remembered sizes are the last piece's S120, S121, S122 again.
void KDuctCore_ResetRiserSizesFromLastPiece();
