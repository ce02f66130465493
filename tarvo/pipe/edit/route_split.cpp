// A route piece split at a part lying on it.
#include "tarvo/pipe/edit/route_split.h"

#include "tarvo/pipe/common/piece_notes.h"
#include "tarvo/pipe/common/piece_replace.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/common/routines/part_reads.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_replacement.h"
#include "hostutil/xdata_core.h"

#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <optional>

namespace {

constexpr const wchar_t* kPlaneOriginApp = L"KX_PORIGIN";

// Handed to the route replacement as a function pointer, so its parameters must keep matching what
// RuleComn_rootReplace expects. The line supplies the old ends; a and b are the ends of the piece
// to be built.
int RebuildPieceAlong(host::ObjectId oldLine, host::Line* line, host::Point3d a, host::Point3d b,
                      host::ObjectId* newId, double* length)
{
    if (line == nullptr)
        return -1;
    return PipeComn_rootReplaceBlockEx(oldLine, line->Start(), line->End(), a, b, newId, length);
}

// Every split in this file passes through here, which keeps the rebuild function and the route
// kind the same for all of them.
int Split(host::ObjectId piece, host::ObjectId part, host::ObjectIdList& made, bool split,
          bool skipAttachCheck)
{
    return RuleComn_rootReplace(&RebuildPieceAlong, piece, part, made, nullptr,
                                kxcomn::route::kPipeRouteKind, split, skipAttachCheck, false);
}

void CopyRecord(host::ObjectId to, const wchar_t* app,
                const std::optional<host::StringList>& record)
{
    // A record the old piece did not have is not written to the new one either.
    if (record)
        (void)hostutil::WriteXDataStrings(to, app, *record);
}

// Split as a centre piece, the reference given back to every new piece.
int SplitReferencedPiece(host::ObjectId piece, host::ObjectId part, host::ObjectIdList& made,
                         const std::wstring& reference)
{
    // The reference has to be blank before the split runs, since that is what makes the piece
    // count as a centre piece.
    tarvo::pipe::WritePartAttribute(piece, L"$TCB", L"");
    const int result = Split(piece, part, made, false, false);
    if (result != 0) {
        // After a failure the old piece is still in use, so it must get its reference back;
        // otherwise it would stay a centre piece for good.
        tarvo::pipe::WritePartAttribute(piece, L"$TCB", reference);
        return result;
    }
    for (host::ObjectId id : made)
        tarvo::pipe::WritePartAttribute(id, L"$TCB", reference);
    return result;
}

// Split in a section drawing: heights are the drawn y of each new piece.
int SplitSectionPiece(host::ObjectId piece, host::ObjectId part, host::ObjectIdList& made)
{
    // Both records are read before the split, because the piece that carries them is replaced by
    // it.
    const auto plane = hostutil::XDataStrings(piece, tarvo::kPlaneLinkApp);
    const auto origin = hostutil::XDataStrings(piece, kPlaneOriginApp);
    const int result = Split(piece, part, made, false, false);
    if (result != 0)
        return result;
    for (host::ObjectId id : made) {
        const auto lengths = tarvo::MarksOn(id, KXLENGTH_LAYER);
        // A new piece without a length point keeps the S401 it came out of the split with, but
        // still gets the records.
        if (!lengths.empty())
            tarvo::pipe::WritePartAttribute(id, L"S401", KxceComn_FormatReal(lengths.front().y, 2));
        CopyRecord(id, tarvo::kPlaneLinkApp, plane);
        CopyRecord(id, kPlaneOriginApp, origin);
    }
    return result;
}

}  // namespace

int PipeComn_ReplaceRouteAtPart(host::ObjectId piece, host::ObjectId part,
                                host::ObjectIdList* newIds, int mode, bool split,
                                bool skipAttachCheck)
{
    // A top or bottom reference in mode 0 is tested first and so wins over the section drawing.
    // The caller's split and skipAttachCheck reach the replacement only in the last branch; the
    // other two pass false for both.
    host::ObjectIdList made;
    const std::wstring reference = tarvo::pipe::PartAttribute(piece, L"$TCB");
    int result = 0;
    if (mode == 0 && !reference.empty() && reference != L"COP")
        result = SplitReferencedPiece(piece, part, made, reference);
    else if (tarvo::pipe::InSectionDrawing())
        result = SplitSectionPiece(piece, part, made);
    else
        result = Split(piece, part, made, split, skipAttachCheck);
    // The pieces are appended, so ids already in the caller's list stay there.
    if (newIds != nullptr)
        newIds->insert(newIds->end(), made.begin(), made.end());
    return result;
}

namespace tarvo::pipe {

namespace {

// Puts the new pieces where the piece stood in the list; false when the list does not hold it.
bool TakePlace(host::ObjectIdList* list, host::ObjectId piece, const host::ObjectIdList& made)
{
    if (list == nullptr)
        return false;
    const auto at = std::find(list->begin(), list->end(), piece);
    if (at == list->end())
        return false;
    *at = made.front();
    // With the list A, P, B and new pieces P1 and P2 for P, the result is A, P1, B, P2. The other
    // entries keep their positions. The new pieces must not be empty, which the caller checks
    // first.
    list->insert(list->end(), made.begin() + 1, made.end());
    return true;
}

}  // namespace

int SplitPieceAtPart(const CPipeRoot& root, host::ObjectId piece, host::ObjectId part,
                     host::ObjectIdList* listA, host::ObjectIdList* listB)
{
    // This only tests that the piece can be opened for write; the opened entity is a temporary
    // that is released before the split begins.
    if (!host::OpenForWrite<host::Entity>(piece))
        return -1;
    if (PipeComn_PgetPartsType(piece) != 1)
        return -1;
    host::ObjectIdList made;
    (void)PipeComn_ReplaceRouteAtPart(piece, part, &made, root.mode, false, false);
    // The outcome is judged by the pieces made, not by the replacement's result. The check also
    // has to come before TakePlace, which reads the first new piece.
    if (made.empty())
        return -1;
    // listB is tried only when listA is null or does not hold the piece. When neither list holds
    // it, the split still stands and the new pieces are still queued below.
    if (!TakePlace(listA, piece, made))
        (void)TakePlace(listB, piece, made);
    for (host::ObjectId id : made)
        KxceComn_Draw3D(id, 0, 0);
    return 0;
}

}  // namespace tarvo::pipe
