// The clipping dialog's command, the pick loop and the hand-over between them.
#include "tarvo/routeedit/edit/clip/clip_commands.h"

#include "tarvo/annotation/anno_geometry.h"
#include "tarvo/annotation/part_picks.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/routeedit/edit/clip/clip_cuts.h"
#include "tarvo/routeedit/edit/clip/clip_dialog.h"
#include "tarvo/routeedit/edit/clip/clip_settings.h"

#include "hostutil/commands_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/redraw.h"
#include "host/geom/matrix.h"
#include "host/ui/dialogs.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace tarvo::routeedit::clip {
namespace {

// Turns picks into clipping actions and keeps the dialog and the pick loop alternating through
// sent command lines. RootClipCommand clears the mode before the dialog opens, so a cancelled
// dialog leaves none set; RootClipLocCommand then runs RunClipPickLoop, which passes each picked
// entity to HandleClipPick. The list of picks lives in the loop, and its order matters because the
// first piece has a special part in a crossing cut. A loop result of 0 leads back to the dialog, 1
// ends the chain.
constexpr int kClipPicked = 5100;
constexpr int kClipEmptyAnswer = 5000;
constexpr int kClipCancelled = -5002;

void ClipUnhighlight(host::ObjectId id)
{
    if (!id.IsNull())
        (void)host::Redraw(id, static_cast<int>(host::RedrawMode::Unhighlight));
}

void UnhighlightClipPicks(const std::vector<ClipPick>& picks)
{
    for (const ClipPick& pick : picks)
        ClipUnhighlight(pick.piece);
}

// Whether the part name rules the entity out: readable and not beginning "RT", or beginning "RTM".
bool IsRuledOutByName(host::ObjectId id)
{
    std::array<wchar_t, 1024> buffer{};
    // A name that cannot be read does not rule the entity out; the kind check in HandleClipPick
    // still decides.
    if (KxComn_GetIDByBlockName(id, buffer.data()) != 0)
        return false;
    const std::wstring name = host::ToUpperAscii(buffer.data());
    // "RTA1" passes, "RTM1" and "AB1" are ruled out; the upper-casing makes "rta1" pass as well.
    return !name.starts_with(L"RT") || name.starts_with(L"RTM");
}

host::Point3d FootOnClipAxis(host::ObjectId piece, const host::Point3d& point)
{
    // foot starts as the picked point, so that point comes back unchanged when the end points
    // cannot be read.
    host::Point3d first, second, foot = point;
    if (GetPartEndPoints(piece, first, second) == 0)
        (void)PerpendicularFoot(first, second, point, foot);
    return foot;
}

// The first line member of the piece's block (any layer) that q lies on.
std::optional<host::ObjectId> ClipLineUnder(host::ObjectId piece, const host::Point3d& q)
{
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return std::nullopt;
    const host::Matrix3d toWorld = reference->BlockTransform();
    auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!record)
        return std::nullopt;
    // Member lines are stored in block coordinates and q is a drawing point, so both ends are
    // transformed before the test.
    for (const host::ObjectId id : record->EntityIds())
        if (auto line = host::OpenForRead<host::Line>(id);
            line && LiesOnClipLine(toWorld * line->Start(), toWorld * line->End(), q))
            return id;
    return std::nullopt;
}

double ClipDrawingScale()
{
    double scale = 1.0;
    // A scale of 0 would shrink every gap to nothing, so it is replaced by 1, as is a failed read.
    if (KxComn_GetScale(&scale) != 0 || scale == 0.0)
        scale = 1.0;
    return scale;
}

}  // namespace

ClipPickOutcome HandleClipPick(std::vector<ClipPick>& picks, host::ObjectId entity,
                               const host::Point3d& point, double scale)
{
    if (IsRuledOutByName(entity)) {
        ClipUnhighlight(entity);
        return ClipPickOutcome::AskAgain;
    }
    const auto recorded = std::find_if(picks.begin(), picks.end(),
                                       [&](const ClipPick& pick) { return pick.piece == entity; });
    // Must come before the deselecting test below: with {A} recorded, picking A again asks for a
    // two-point cut, while with {A, B} recorded it removes A and leaves {B}.
    if (picks.size() == 1 && recorded != picks.end()) {
        const std::optional<host::ObjectId> first = ClipLineUnder(entity, picks[0].foot);
        const std::optional<host::ObjectId> second =
            ClipLineUnder(entity, FootOnClipAxis(entity, point));
        // When either point is on no line, for instance inside an earlier gap, the list stays as
        // it is and the next pick is measured against the same first foot.
        if (!first || !second)
            return ClipPickOutcome::AskAgain;
        ClipUnhighlight(entity);
        // Picks on two different lines of the piece, say on either side of an earlier gap, cut
        // nothing and just empty the list.
        if (*first == *second) {
            (void)CutBetween(entity, picks[0].foot, point, scale, Settings());
            picks.clear();
            return ClipPickOutcome::CutDone;
        }
        picks.clear();
        return ClipPickOutcome::AskAgain;
    }
    if (recorded != picks.end()) {
        ClipUnhighlight(entity);
        picks.erase(recorded);
        return ClipPickOutcome::AskAgain;
    }
    int kind = -1;
    // A piece recorded here is not unhighlighted; that happens when it is deselected, cut, or the
    // loop ends.
    if (RootComn_GetBlockRootKind(entity, kind) == 0 && kind >= 1 && kind <= 3) {
        picks.push_back({FootOnClipAxis(entity, point), entity});
        return ClipPickOutcome::AskAgain;
    }
    ClipUnhighlight(entity);
    return ClipPickOutcome::AskAgain;
}

int RunClipPickLoop()
{
    const double scale = ClipDrawingScale();
    std::vector<ClipPick> picks;
    for (;;) {
        host::ObjectId entity;
        host::Point3d point;
        const int result = PickEntityWithPrompt(entity, point, L"\n経路を選択:");
        if (result == kClipCancelled || (result == kClipEmptyAnswer && picks.empty())) {
            UnhighlightClipPicks(picks);
            return 1;
        }
        if (result == kClipEmptyAnswer) {
            UnhighlightClipPicks(picks);
            // The pieces keep the order of picking, which CutCrossings relies on to tell the first
            // from the later ones.
            std::vector<host::ObjectId> pieces;
            for (const ClipPick& pick : picks)
                pieces.push_back(pick.piece);
            // The mode is consulted on Enter; the two-point cut in HandleClipPick runs without
            // looking at it.
            if (Settings().mode == ClipMode::Cut)
                CutCrossings(pieces, scale, Settings());
            else if (Settings().mode == ClipMode::Restore)
                for (const host::ObjectId piece : pieces)
                    (void)RestorePiece(piece);
            return 0;
        }
        if (result != kClipPicked)
            continue;
        // No unhighlighting is needed on this way out, since the cut has already unhighlighted its
        // piece and emptied the list.
        if (HandleClipPick(picks, entity, point, scale) == ClipPickOutcome::CutDone)
            return 0;
    }
}

void RootClipCommand()
{
    Settings().mode = ClipMode::None;
    RootClipping dialog;
    if (dialog.DoModal() == host::kIdOk)
        (void)hostutil::SendCommandLine(L"KX_ROOT_CLIPLOC", false, false, false);
}

void RootClipLocCommand()
{
    tarvo::PostActivateToDocument();
    if (RunClipPickLoop() == 0)
        (void)hostutil::SendCommandLine(L"KX_ROOT_CLIP", false, false, false);
}

}  // namespace tarvo::routeedit::clip
