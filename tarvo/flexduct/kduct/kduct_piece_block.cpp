// The flexible-duct piece block: its state, its creation, its fixed content, the offset of its
// side lines, the hatch writer and the fine-line colour, and the layout's documented entry.
#include "tarvo/flexduct/kduct/kduct_piece_block.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/duct/piece/piece_block.h"
#include "tarvo/duct/symbols/hatch_writer.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <cmath>
#include <memory>
#include <string>

namespace tarvo::duct::flex {

// One instance, made at the first call, serves the whole module. Callers get a reference, so a
// switch set through it is seen by every later reader.
KDuctPieceSwitches& KDuctPieceState()
{
    static KDuctPieceSwitches state;  // main thread only
    return state;
}

void ResetKDuctPieceState()
{
    // The object is overwritten in place and not replaced, so references handed out earlier stay
    // valid and then read 0 in all four switches.
    KDuctPieceState() = KDuctPieceSwitches{};
}

}  // namespace tarvo::duct::flex

// The flexible-duct piece block has the duct piece block's name and fixed content, so the duct
// engine's maker serves both.
int KDuctCore_CreatePieceBlock(std::unique_ptr<host::BlockReference>& out)
{
    return DuctCore_CreatePieceBlock(out);
}

int KDuctCore_AddPieceMarks(host::Entity* entity)
{
    return DuctCore_AddPieceMarks(entity);
}

int KDuctCore_DrawPieceBlock(const host::Line* line, host::Point3d& lengthA, host::Point3d& lengthB,
                             host::Entity* reference, double size, bool preview, bool rectangular,
                             int material, bool ownLayer, const wchar_t* layer, int /*colour*/,
                             double sideOffset, const wchar_t* diameterText,
                             const wchar_t* widthText, const wchar_t* depthText,
                             const wchar_t* heightText, const wchar_t* useText,
                             const wchar_t* /*materialText*/, const void* /*unusedPitch*/,
                             int /*unusedFlag*/, const wchar_t* hatchPattern,
                             const double* secondHeight)
{
    auto* piece = host::Cast<host::BlockReference>(reference);
    if (line == nullptr || piece == nullptr)
        return -1;
    // The layout's centreLineOnly has no matching argument and keeps its default of false, so a
    // piece drawn through this entry is laid out with its size.
    tarvo::duct::flex::KDuctPieceLayout layout;
    layout.start = line->Start();
    layout.end = line->End();
    layout.lengthA = lengthA;
    layout.lengthB = lengthB;
    layout.size = size;
    layout.preview = preview;
    layout.rectangular = rectangular;
    layout.material = material;
    layout.ownLayer = ownLayer;
    // A wstring cannot be built from a null pointer, so null becomes an empty text here and for
    // the hatch pattern. A null pattern therefore replaces the layout's default ANSI31 with an
    // empty name.
    layout.layer = layer != nullptr ? layer : L"";
    layout.sideOffset = sideOffset;
    // The five size and use texts and the second height are kept as bare pointers, not copied; the
    // caller's buffers must stay alive until LayoutPieceBlock returns.
    layout.diameterText = diameterText;
    layout.widthText = widthText;
    layout.depthText = depthText;
    layout.heightText = heightText;
    layout.useText = useText;
    layout.hatchPattern = hatchPattern != nullptr ? hatchPattern : L"";
    layout.secondHeight = secondHeight;
    const int result = tarvo::duct::flex::LayoutPieceBlock(*piece, layout);
    // The length points go back to the caller only after a successful layout; on failure the
    // caller's points are as they were.
    if (result == 0) {
        lengthA = layout.lengthA;
        lengthB = layout.lengthB;
    }
    return result;
}

// For p (0,0), q (100,0), distance 50 and side angle 90 the shift is (0,50), giving (0,50) and
// (100,50). Drawn the other way, the direction 180 folds to 0 and the shift is again (0,50), so
// the line stays on the same side; only the second point changes, to p's place relative to q,
// (-100,50).
void KDuctCore_OffsetSegment(const host::Point3d& p, const host::Point3d& q, double distance,
                             double sideAngleDeg, host::Point3d& out1, host::Point3d& out2,
                             const host::Point3d* reference)
{
    const double vx = q.x - p.x;
    const double vy = q.y - p.y;
    // The whole-degree direction folded below 180, so that the side does not depend on which
    // way the segment was drawn.
    int folded = RuleComn_getIntAngle(p, q);
    if (folded >= 180)
        folded -= 180;
    const double sideRad = (sideAngleDeg + folded) * host::kPi / 180.0;
    double shiftX = distance * std::cos(sideRad);
    double shiftY = distance * std::sin(sideRad);
    double baseX = 0.0;
    double baseY = 0.0;
    // Without a reference the results are relative to p. With p at (1000,500) and a reference at
    // (900,500) both points move by a further (100,0), which makes them relative to the reference.
    if (reference != nullptr) {
        baseX = p.x - reference->x;
        baseY = p.y - reference->y;
    }
    // Everything taken from p, q and the reference has been computed by now, so an output may be
    // the same object as an input.
    out1.x = shiftX + baseX;
    out1.y = shiftY + baseY;
    out2.x = vx + shiftX + baseX;
    out2.y = vy + shiftY + baseY;
}

int KDuctCore_AddHatchToBlock(host::BlockRecord& block, const std::vector<host::Point2d>& loop1,
                              const std::vector<double>& bulges1,
                              const std::vector<host::Point2d>& loop2,
                              const std::vector<double>& bulges2, const std::wstring& pattern,
                              double scale, double angleRad)
{
    auto hatch =
        tarvo::duct::MakeDuctHatch({loop1, bulges1}, {loop2, bulges2}, pattern, scale, angleRad);
    if (hatch == nullptr)
        return -1;
    (void)hatch->SetLineWeight(host::LineWeight::W000);
    // The hatch is moved into the block and must not be used afterwards. A refused append also
    // answers -1, like a pattern that gives no hatch.
    return block.AppendEntity(std::move(hatch)) ? 0 : -1;
}

void KDuctCore_ColourFineLines(host::ObjectId referenceId)
{
    if (KDuctCore_WhiskerFlag() == 0)
        return;
    // The setting is a comma-separated list of which only the first field counts here: "3,0" gives
    // colour 3.
    const host::StringList fields = host::Split(tarvo::ReadOption(L"HIGE_LAYER"), L",");
    // A blank first field is turned away before it is read as a number, so a setting without a
    // value is not mistaken for a colour.
    if (fields.empty() || host::Trim(fields[0]).empty())
        return;
    const int colour = host::WtoI(fields[0]);
    // Negative numbers change nothing, while 0 is passed on as a colour index.
    if (colour < 0)
        return;
    auto reference = host::OpenForRead<host::BlockReference>(referenceId);
    if (!reference)
        return;
    // The reference is opened for read only, because the colours belong to the entities inside its
    // block. Any other reference to the same block shows the new colour too.
    auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return;
    for (const host::ObjectId id : block->EntityIds()) {
        // Each entity is opened separately, so one that cannot be opened for write is passed over
        // and the others are still coloured. Layer names are compared without regard to case.
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (entity && host::EqualCaseless(entity->Layer(), KXSLENDER_LAYER))
            (void)entity->SetColorIndex(colour);
    }
}
