// The duct height change's entries: the frame, the one-piece case and the two passes.
#include "tarvo/duct/rework/height_change.h"

#include "hostutil/commands.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/level_texts.h"
#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/rework/fitting_height_loop.h"
#include "tarvo/duct/rework/height_change_fittings.h"
#include "tarvo/duct/rework/height_change_run.h"
#include "tarvo/duct/rework/height_change_segments.h"
#include "tarvo/duct/rework/height_continued.h"
#include "tarvo/duct/rework/piece_attr_pairs.h"
#include "tarvo/duct/rework/piece_texts.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/rework/rework_session.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using host::ObjectId;
using host::ObjectIdList;
using tarvo::duct::kHeightPrecision;
using tarvo::duct::kNothingDone;

// Returned before anything is changed, when the session refuses.
constexpr int kRefused = -1;

std::wstring HeightText(double height)
{
    return tarvo::duct::RouteHeightText(height);
}

// A length below 1.0 counts as not set and is reset, while a length already set is kept. It has to
// run before any fitting is redrawn.
void KeepSymbolLength()
{
    if (DuctCore_GetSymbolLength() < 1.0)
        (void)DuctCore_ResetSymbolLength();
}

// Marks the engine while one picked piece moves by itself: a junction on its run follows it.
class PieceChangeMark {
public:
    // The old value is saved and 1 is set in one step, so a mark made inside another puts back 1
    // and not 0.
    PieceChangeMark() : m_saved(std::exchange(tarvo::duct::DuctEngine().pieceHeightChangeRunning, 1))
    {
    }
    // Restoring in the destructor covers every way out of the block, an exception included.
    ~PieceChangeMark() { tarvo::duct::DuctEngine().pieceHeightChangeRunning = m_saved; }
    // A copy would restore the saved value a second time, perhaps after another mark has been set.
    PieceChangeMark(const PieceChangeMark&) = delete;
    PieceChangeMark& operator=(const PieceChangeMark&) = delete;

private:
    int m_saved;
};

bool ReconstructionWanted()
{
    // The palette is tested first; without one the section mode is not looked at and no
    // reconstruction is asked for.
    return tarvo::duct::CurrentDuctPalette() != nullptr &&
           tarvo::duct::DuctPaletteGlobals().sectionMode == 0;
}

}  // namespace

namespace tarvo::duct {

std::wstring RouteHeightText(double height)
{
    // With %g the precision counts significant digits, not decimals, and trailing zeros are
    // dropped: at a precision of 6, 2500.50 gives "2500.5".
    return host::Format(L"%.*g", kHeightPrecision, height);
}

// The order of the steps is fixed here, while rows supplies what varies: the attribute pairs, the
// move of a single piece and whether levels are published. All steps share run, so each one works
// on what the earlier ones left in it.
int ReworkRouteHeight(const HeightReworkRows& rows, double newHeight, host::ObjectIdList picked,
                      host::ObjectIdList& listA, host::ObjectIdList& listB, bool& reconstruct)
{
    if (picked.empty())
        return kNothingDone;
    HeightChangeRun run;
    // run holds addresses of rows and of the caller's lists, so it must not be kept beyond this
    // call.
    run.rows = &rows;
    run.heightText = RouteHeightText(newHeight);
    run.newHeight = newHeight;
    // The id is copied out because picked is moved into run further down and must not be read
    // after that.
    const ObjectId first = picked.front();
    // The old height has to be read before any step writes a new S401; otherwise the difference
    // would come out as 0.
    const double oldHeight = DuctCore_GetAttrReal(first, L"S401");
    // The heights are published only for rows with a level search. Being held in this scope, they
    // last through all the steps below and end on each way out.
    std::optional<PublishedHeights> heights;
    if (rows.levelSearch)
        heights.emplace(oldHeight, newHeight);
    // Signed: from 2500 to 2800 gives 300, and lowering a route gives a negative value.
    run.difference = newHeight - oldHeight;
    run.picked = std::move(picked);
    run.listA = &listA;
    run.listB = &listB;
    const host::StringList pairs = rows.heightPairs(first, run.heightText);

    // A stretch of one piece needs none of the passes below. The row's own result goes back to the
    // caller, and reconstruct keeps the value it came with.
    if (listA.size() == 1)
        return rows.moveOnePiece(listA.front(), pairs);
    ShiftStretchSegments(run, false);
    HandOverKeptLastSegment(run);
    if (rows.levelSearch)
        PublishStretchMoved(run);
    ReworkStretchFittings(run);
    // Copied only after the last step, since any of them may have been given cause to set it in
    // run.
    reconstruct = run.reconstruct;
    return 0;
}

}  // namespace tarvo::duct

// Three ways lead through here. Mode 0 reworks the route; any other mode runs the continued change
// if the option is set, or else moves the picked piece by itself. Only the first passes on the
// result of its work; the other two return 0 whatever their call reports.
int DuctCore_ChangeDuctHeight(int mode, double newHeight, host::ObjectIdList picked,
                              std::vector<host::Point3d> points, host::ObjectIdList& listA,
                              host::ObjectIdList& listB)
{
    bool reconstruct = false;
    int result = 0;
    {
        // The session takes picked before it is moved away below. The inner block ends it before
        // the reconstruction command is sent, so that command never runs inside the session.
        const tarvo::duct::ReworkSession session(picked);
        if (session.Refused())
            return kRefused;
        KeepSymbolLength();
        if (mode != 0 && tarvo::duct::DuctOptions().rectangularHeightContinue) {
            // The continued change always has the route reconstructed.
            (void)DuctCore_ChangeHeightContinued(newHeight, std::move(picked), std::move(points),
                                                 listA, listB);
            reconstruct = true;
        } else if (mode != 0) {
            // Zero heights are published for as long as the one-piece change runs; the object must
            // stay a named local, as a temporary would be gone before the call.
            const tarvo::duct::PublishedHeights noHeights(0.0, 0.0);
            (void)DuctCore_ChangePieceHeight(newHeight, std::move(picked), std::move(points),
                                             listA, listB);
            // This way leaves without reaching the reconstruction check.
            return 0;
        } else {
            // The old height is the first picked piece's: without one there is nothing to move
            // from.
            if (picked.empty())
                return kNothingDone;
            result = tarvo::duct::ReworkRouteHeight(tarvo::duct::DuctHeightRows(), newHeight,
                                                    std::move(picked), listA, listB,
                                                    reconstruct);
        }
    }
    // Both conditions are needed: the change must have asked for it and the palette must allow it.
    if (reconstruct && ReconstructionWanted())
        (void)ApiComn_sendCommand(L"KX_DUCT_RECONST", true, true, false);
    return result;
}

// Writes the new level to the piece first, then regenerates the fittings around it, and records
// the 3D changes last. The section itself is not changed, so its width and height are handed on as
// read.
int DuctCore_ChangePieceHeight(double newHeight, host::ObjectIdList picked,
                               std::vector<host::Point3d> /*points*/, host::ObjectIdList& listA,
                               host::ObjectIdList& listB)
{
    using namespace tarvo::duct;
    KeepSymbolLength();
    if (picked.empty())
        return kNothingDone;
    const ObjectId piece = picked.front();
    const int decimals = RealPrecision();
    const std::wstring heightText =
        decimals != 0 ? KxComn_RealFormat(newHeight, decimals, 1) : HeightText(newHeight);
    // Must be read before the record is rewritten below, as the fittings need the old and the new
    // height side by side.
    const std::wstring oldHeightText = PartAttr(piece, L"S401");
    const int width = host::WtoI(PartAttr(piece, L"S121"));
    const int sectionHeight = host::WtoI(PartAttr(piece, L"S122"));

    // A piece without this record skips the write, but its fittings are still regenerated.
    if (auto record = hostutil::XDataStrings(piece, kxcomn::kAttributeApp)) {
        host::StringList list = *record;
        CAttributeData data;
        (void)data.SetAtAtt(&list, L"S401", heightText);
        // The elevation text depends on the level, so when such items are kept it is derived from
        // the new height and written in the same pass as S401.
        if (ElevationItemsKept()) {
            std::wstring elevation;
            (void)DuctCore_GetFloorLevelText(0, piece, heightText, elevation);
            DuctCore_SetAttrSELV(list, elevation);
        }
        (void)hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, list);
    }
    {
        // The mark covers the regeneration alone; the block clears it before the 3D changes are
        // recorded.
        const PieceChangeMark mark;
        DuctCore_RegenFittingsForHeight(piece, listA, listB, oldHeightText, heightText, width,
                                        sectionHeight);
    }
    RecordChangeIn3D(piece);
    // The 3D calls get copies, so the caller's lists stay as the regeneration left them.
    ObjectIdList changedA = listA;
    ObjectIdList changedB = listB;
    KxceComn_Draw3DList(changedA, kChangedIn3D, 1);
    KxceComn_Draw3DList(changedB, kChangedIn3D, 1);
    return 0;
}
