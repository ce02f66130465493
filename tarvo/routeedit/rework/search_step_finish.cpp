// The search step's finalization: what the step code it ended with hands to the follow list, the
// end list and the next part.
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/part_symbol_code.h"
#include "tarvo/duct/core/height_filter.h"
#include "tarvo/routeedit/rework/search_step_state.h"

#include <algorithm>

namespace tarvo::routeedit::step {

namespace {

// Ids are added in the order written, so the order inside the braces at each call decides the
// order of new entries in the list.
void Put(host::ObjectIdList& list, std::initializer_list<host::ObjectId> ids)
{
    for (host::ObjectId id : ids)
        IdArray_AddUnique(list, id);
}

// The first of the beyond list becomes the next part, seen from the last neighbour.
void NextFromBeyond(StepState& s)
{
    // With nothing beyond, the next part and its point keep the values the neighbour rules gave
    // them.
    if (s.beyond.empty())
        return;
    *s.next = s.beyond.front();
    NextPointFrom(s, s.lastNeighbour);
}

// Used by the rows that put the first part beyond into the end list, so that the step hands on no
// next part.
void ClearNext(StepState& s)
{
    *s.next = host::ObjectId{};
    *s.nextPoint = host::Point3d{};
}

void AddFirstOfBeyond(StepState& s)
{
    if (!s.beyond.empty())
        IdArray_AddUnique(*s.ends, s.beyond.front());
}

// Moves id to the end of the follow list.
void MoveToEnd(host::ObjectIdList& list, host::ObjectId id)
{
    if (id.IsNull())
        return;
    // Erasing before appending leaves the id in the list once, at the end, and also adds an id
    // that was not there: [a, b, c] with a becomes [b, c, a].
    std::erase(list, id);
    list.push_back(id);
}

// The table rows of the second mode set; false for a code without one.
bool TableRow(StepState& s)
{
    host::ObjectIdList& f = *s.follow;
    host::ObjectIdList& e = *s.ends;
    switch (*s.code) {
    case 104:
    case 105:
        Put(f, {s.anchor});
        IdArray_AppendUnique(f, s.stands);
        Put(f, {s.met});
        NextFromBeyond(s);
        // Without a part beyond, NextFromBeyond changed nothing, and code 105 then reports result
        // 1.
        if (*s.code == 105 && s.beyond.empty())
            s.result = 1;
        // Code 104 returns false although its row was applied, so FinishWithTable runs
        // DefaultWithTable on top of it, which can replace the next part; code 105 ends here.
        return *s.code == 105;
    case 104104:
        Put(f, {s.anchor});
        IdArray_AppendUnique(f, s.stands);
        Put(f, {s.met});
        // Here the whole beyond list is followed, not just its first part, and the false below
        // again lets DefaultWithTable run afterwards.
        IdArray_AppendUnique(f, s.beyond);
        NextPointFrom(s, s.met);
        return false;
    case 106:
    case 106106:
        Put(f, {s.anchor});
        IdArray_AppendUnique(f, s.stands);
        Put(f, {s.met});
        // The two codes differ only in what follows the met part: the far part for 106, the whole
        // chain for 106106.
        if (*s.code == 106)
            Put(f, {s.far});
        else
            IdArray_AppendUnique(f, s.chain);
        NextFromBeyond(s);
        return true;
    case 110:
    case 111:
        // Code 111 starts both lists afresh, so entries from before this row are dropped. The
        // clearing must come before the additions below.
        if (*s.code == 111) {
            f.clear();
            e.clear();
        }
        Put(f, {s.marker});
        if (*s.code == 111)
            Put(f, {s.far});
        IdArray_AppendUnique(e, s.stands);
        Put(e, {s.met});
        IdArray_AppendUnique(e, s.beyond);
        NextPointFrom(s, s.lastNeighbour);
        return true;
    case 113:
    case 113113:
        Put(f, {s.far, s.across, s.acrossEnd});
        // The longer code also hands on what the side walk gathered: the other parts are followed
        // and the side parts end here.
        if (*s.code == 113113) {
            IdArray_AppendUnique(f, s.walkOther);
            IdArray_AppendUnique(e, s.walkSide);
        }
        NextPointFrom(s, s.lastNeighbour);
        return true;
    case 114:
        Put(f, {s.marker});
        IdArray_AppendUnique(e, s.stands);
        return true;
    case 115:
    case 116:
        Put(f, {s.anchor});
        // Only code 116 in state 0 sends the stands to the end list; code 115, or 116 in another
        // state, keeps them in the follow list.
        IdArray_AppendUnique((*s.code == 116 && s.state == 0) ? e : f, s.stands);
        return true;
    case 117:
        Put(f, {s.turn});
        IdArray_AppendUnique(e, s.beyond);
        NextPointFrom(s, s.current);
        return true;
    case 118:
        IdArray_AppendUnique(f, s.stands);
        Put(f, {s.pivot});
        IdArray_AppendUnique(e, s.beyond);
        return true;
    case 120:
        IdArray_AppendUnique(e, s.stands);
        IdArray_AppendUnique(e, s.beyond);
        return true;
    case 150:
        Put(f, {s.pivot, s.far});
        IdArray_AppendUnique(e, s.beyond);
        NextPointFrom(s, s.far);
        return true;
    case 153:
        Put(f, {s.pivot});
        Put(e, {s.far});
        IdArray_AppendUnique(e, s.beyond);
        return true;
    case 1104:
    case 1105:
    case 1106:
        // Only the anchor is followed in these three codes. Stands, the met part, for 1106 the far
        // part, and the first part beyond become ends, and the next part is cleared.
        Put(f, {s.anchor});
        IdArray_AppendUnique(e, s.stands);
        Put(e, {s.met});
        if (*s.code == 1106)
            Put(e, {s.far});
        AddFirstOfBeyond(s);
        ClearNext(s);
        return true;
    case 1110:
    case 1111:
        Put(f, {s.marker});
        IdArray_AppendUnique(e, s.stands);
        Put(e, {s.met});
        IdArray_AppendUnique(e, s.beyond);
        if (*s.code == 1111)
            Put(e, {s.far});
        Put(e, {s.extraEnd});
        // An extra end resets the next point but leaves the next part as it is.
        if (!s.extraEnd.IsNull())
            *s.nextPoint = host::Point3d{};
        return true;
    case 1117:
    case 1150:
        if (*s.code == 1117) {
            Put(f, {s.turn});
        } else {
            Put(f, {s.pivot});
            Put(e, {s.far, s.extraEnd});
        }
        IdArray_AppendUnique(e, s.beyond);
        // The next part itself stays; only its point goes back to the default value.
        if (!s.next->IsNull())
            *s.nextPoint = host::Point3d{};
        return true;
    case 1200:
        Put(f, {s.current, s.pairPart});
        Put(e, {s.extraEnd});
        return true;
    case 1201:
        Put(e, {s.extraEnd});
        return true;
    default:
        return false;
    }
}

void DefaultWithTable(StepState& s)
{
    host::ObjectIdList& f = *s.follow;
    host::ObjectIdList& e = *s.ends;
    // A refused pair turns everything gathered for following into ends. The copy has to come
    // before the clear, and the next part is not touched.
    if (s.pairRefused) {
        IdArray_AppendUnique(e, f);
        f.clear();
        return;
    }
    // The step goes on by itself only when there is exactly one piece and no tee on the run; with
    // none or several, only the turn flag below can change the result.
    if (s.pieces.size() == 1 && !s.TeeOnRun()) {
        *s.next = s.pieces.front();
        // Erased before the neighbours are added, so if the piece is also one of them it takes its
        // place in their order.
        std::erase(f, *s.next);
        if (s.standFlag) {
            host::ObjectIdList ordered;
            OrderStandFirst(*s.neighbours, ordered);
            // The neighbours go in stand first, to the follow list when there is no other piece
            // and otherwise to the end list, without a check for ids already there.
            host::ObjectIdList& target = s.noOtherPiece ? f : e;
            target.insert(target.end(), ordered.begin(), ordered.end());
        } else {
            IdArray_AppendUnique(f, *s.neighbours);
        }
        NextPointFrom(s, s.lastNeighbour);
        s.result = 0;
    } else if (s.turnFlag) {
        s.result = 2;
    }
}

// The table rows of the second mode 0; false for a code without one.
bool SimpleRow(StepState& s)
{
    host::ObjectIdList& f = *s.follow;
    host::ObjectIdList& e = *s.ends;
    switch (*s.code) {
    case 1:
        Put(f, {s.across});
        IdArray_AppendUnique(e, s.beyond);
        return true;
    case 4:
    case 404:
    case 22:
        // Code 22 comes from a marker symbol and codes 4 and 404 from a bend, so the followed part
        // is the marker or the anchor; the rest of the row is shared.
        Put(f, {*s.code == 22 ? s.marker : s.anchor});
        IdArray_AppendUnique(e, s.stands);
        Put(e, {s.met});
        IdArray_AppendUnique(e, s.beyond);
        return true;
    case 5:
        Put(f, {s.anchor});
        IdArray_AppendUnique(f, s.stands);
        Put(f, {s.turn});
        IdArray_AppendUnique(e, s.beyond);
        return true;
    case 7:
    case 707:
        Put(e, {s.met, s.far});
        IdArray_AppendUnique(e, s.beyond);
        return true;
    case 8:
        // The calls set the order of the list's tail: anchor, stand symbols, turn. A follow list
        // [x, turn, anchor] with one stand s ends as [x, anchor, s, turn].
        MoveToEnd(f, s.anchor);
        for (host::ObjectId n : *s.neighbours)
            if (GetPartSymbolCode(n) == kStandSymbolCode)
                MoveToEnd(f, n);
        MoveToEnd(f, s.turn);
        IdArray_AppendUnique(e, s.beyond);
        *s.next = s.turn;
        return true;
    case 9:
    case 10:
    case 11:
        // Code 11 meets both conditions and follows marker and far part; code 10 takes only the
        // marker and code 9 only the far part.
        if (*s.code == 10 || *s.code == 11)
            Put(f, {s.marker});
        if (*s.code == 9 || *s.code == 11)
            Put(f, {s.far});
        IdArray_AppendUnique(e, s.stands);
        Put(e, {s.met});
        IdArray_AppendUnique(e, s.beyond);
        NextPointFrom(s, s.lastNeighbour);
        return true;
    case 13:
    case 1313:
        Put(f, {s.far, s.across, s.acrossEnd});
        // Code 1313 is set when RbrdBeyondRbrd found no route and ran the side walk, so only then
        // are the walk's lists handed on.
        if (*s.code == 1313) {
            IdArray_AppendUnique(f, s.walkOther);
            IdArray_AppendUnique(e, s.walkSide);
        }
        NextPointFrom(s, s.far);
        return true;
    case 14:
    case 15:
        Put(f, {*s.code == 14 ? s.marker : s.anchor});
        IdArray_AppendUnique(e, s.stands);
        return true;
    case 16:
        Put(f, {s.anchor});
        IdArray_AppendUnique(f, s.stands);
        return true;
    case 17:
    case 170:
        Put(f, {s.far, s.teeNeighbour});
        IdArray_AppendUnique(e, s.beyond);
        // The step continues on the tee's side parts when there are some; otherwise the next part
        // stays as the rules left it.
        if (!s.teeSide.empty()) {
            *s.next = s.teeSide.front();
            NextPointFrom(s, s.teeNeighbour);
        }
        return true;
    case 18:
    case 19:
        Put(f, {s.far, s.teeNeighbour});
        if (*s.code == 19)
            Put(e, {s.met});
        // Unlike codes 17 and 170, the tee's side parts become ends here, so none of them is
        // chosen as the next part.
        IdArray_AppendUnique(e, s.beyond);
        IdArray_AppendUnique(e, s.teeSide);
        return true;
    case 21:
        Put(f, {s.marker});
        IdArray_AppendUnique(e, s.stands);
        Put(e, {s.met, s.far});
        IdArray_AppendUnique(e, s.beyond);
        return true;
    case 50:
        Put(f, {s.pivot, s.far});
        IdArray_AppendUnique(e, s.beyond);
        NextPointFrom(s, s.current);
        return true;
    case 52:
    case 53:
        Put(f, {s.pivot});
        Put(e, {s.far});
        IdArray_AppendUnique(e, s.beyond);
        return true;
    default:
        return false;
    }
}

// Finishes codes without a row, such as 51 and 99, from whichever of marker, met part and turn the
// rules have filled in.
void OtherCodeSimple(StepState& s)
{
    host::ObjectIdList& f = *s.follow;
    host::ObjectIdList& e = *s.ends;
    if (s.marker.IsNull() && s.met.IsNull()) {
        if (!s.turn.IsNull()) {
            Put(f, {s.turn});
            IdArray_AppendUnique(e, s.beyond);
            *s.next = s.turn;
        }
    } else if (!s.met.IsNull() && s.state == 1) {
        // In state 1 the met part is passed through: it is followed and the first part beyond
        // becomes the next. In any other state it is an end, as the branch below has it.
        Put(f, {s.met, s.far});
        if (!s.beyond.empty()) {
            *s.next = s.beyond.front();
            NextPointFrom(s, s.met);
        }
    } else if (!s.met.IsNull()) {
        Put(e, {s.met});
        IdArray_AppendUnique(e, s.beyond);
    }
    // This runs in addition to the branches above. Parts already in the end list are not repeated,
    // and the next point seen from the marker replaces one set from the met part.
    if (!s.marker.IsNull()) {
        IdArray_AppendUnique(e, s.stands);
        Put(e, {s.met});
        IdArray_AppendUnique(e, s.beyond);
        NextPointFrom(s, s.marker);
    }
}

}  // namespace

// The default runs whenever TableRow returns false, which includes codes 104 and 104104 after
// their rows.
void FinishWithTable(StepState& s)
{
    if (!TableRow(s))
        DefaultWithTable(s);
}

void FinishSimple(StepState& s)
{
    // Stands gathered over all neighbours go in before the row's own parts: to the follow list in
    // state 1, to the end list in state 2.
    if (s.state != 0 && s.standMet)
        IdArray_AppendUnique(s.state == 1 ? *s.follow : *s.ends, s.stands);
    if (s.state == 0) {
        // State 0 means no neighbour rule settled the state, so a neighbour RbrdSimple only noted
        // becomes the next part. The row below runs later and may still replace it.
        if (!s.rbrdNeighbour.IsNull())
            *s.next = s.rbrdNeighbour;
        if (s.firstMode == 1 && !s.noOtherPiece) {
            host::ObjectIdList ordered;
            OrderStandFirst(*s.neighbours, ordered);
            s.ends->insert(s.ends->end(), ordered.begin(), ordered.end());
        }
    }
    if (!SimpleRow(s))
        OtherCodeSimple(s);
}

}  // namespace tarvo::routeedit::step
