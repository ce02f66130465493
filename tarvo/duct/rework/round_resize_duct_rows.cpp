// The duct's rows of the shared round size change.
#include "tarvo/duct/rework/round_resize_rows.h"

#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/rework/pending_color.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/duct/rework/piece_texts.h"
#include "tarvo/duct/rework/reducer_rework.h"
#include "tarvo/duct/rework/round_size_change.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <string>
#include <vector>

namespace {

// Reads the slots that a capture fills in the engine state, so the answer concerns the latest
// capture.
bool DuctCapturedAnyText()
{
    for (const tarvo::duct::CapturedPieceText& slot :
         tarvo::duct::DuctEngine().capturedPieceTexts.slots) {
        if (slot.present)
            return true;
    }
    return false;
}

// Fits DuctCore_RebuildPiece to the row's signature, leaving out its optional arguments and its
// result.
void DuctRebuildRoundPiece(host::ObjectId piece, const std::vector<host::Point3d>& points,
                           const std::wstring& size)
{
    (void)DuctCore_RebuildPiece(piece, points, size.c_str(), nullptr, nullptr);
}

void DuctRedrawRoundFitting(host::ObjectId fitting, double scale, const host::StringList& items)
{
    // Link kind 0 means a single-line fitting, which is rebuilt by its kind; other values are
    // redrawn from the same list and scale.
    if (DuctCore_GetLinkKind(fitting) == 0)
        (void)DuctParts_RebuildFittingByKind(fitting, scale, items);
    else
        (void)DuctParts_RedrawFitting(fitting, scale, items);
}

void DuctSetRoundLegSizes(int first, int second)
{
    tarvo::duct::FittingSizeSet& sizes = tarvo::duct::DuctEngine().fittingSizeSet;
    // Widths and heights are cleared so that no rectangular size from earlier work stays beside
    // the round diameters.
    sizes.widthA = sizes.heightA = sizes.widthB = sizes.heightB = 0.0;
    sizes.diameterA = first;
    sizes.diameterB = second;
}

tarvo::duct::RoundResizeRows MakeDuctRoundRows()
{
    // The braces start each pointer as null. The shared steps call the rows without testing them,
    // so a row added to the struct must be filled in here too.
    tarvo::duct::RoundResizeRows rows{};
    rows.captureTexts = DuctCore_CapturePieceTexts;
    rows.restoreTexts = DuctCore_RestorePieceTexts;
    rows.capturedAny = DuctCapturedAnyText;
    rows.rebuildPiece = DuctRebuildRoundPiece;
    rows.touched = DuctCore_ApplyPendingColor;
    rows.redrawFitting = DuctRedrawRoundFitting;
    rows.refitPiece = DuctCore_RefitPieceToFitting;
    rows.refitAdjoining = DuctCore_RefitAdjoiningPieces;
    rows.setLegSizes = DuctSetRoundLegSizes;
    rows.insertReducer = DuctCore_InsertReducer;
    rows.bendRadiusFollowsSize = true;
    return rows;
}

}  // namespace

namespace tarvo::duct {

const RoundResizeRows& DuctRoundRows()
{
    // Built on the first call and kept until the program ends, so the pointer that FittingPara
    // stores stays valid.
    static const RoundResizeRows rows = MakeDuctRoundRows();
    return rows;
}

}  // namespace tarvo::duct
