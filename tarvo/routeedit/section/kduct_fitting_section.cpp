// Flexible-duct fitting section pieces.
#include "tarvo/routeedit/section/kduct_fitting_section.h"

#include "tarvo/common/routines/explode_hatches.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/linked/section_mirror_view_block.h"
#include "tarvo/duct/parts/part_style.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/kduct/flex_fitting_redraw.h"
#include "tarvo/flexduct/rework/flex_piece_texts.h"
#include "tarvo/routeedit/section/duct_piece_fittings.h"
#include "tarvo/routeedit/section/duct_section_geometry.h"
#include "tarvo/routeedit/section/duct_section_pieces.h"
#include "tarvo/routeedit/section/kduct_section_state.h"
#include "tarvo/routeedit/section/section_run_common.h"

#include "hostutil/blocks_core.h"
#include "hostutil/entities.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace tarvo::section::kduct {

// Draws a flexible-duct fitting again as a section piece: the view table picks the representation,
// the engine builds a block from the parameter list, and the block is inserted at a point combined
// from plan and level. The horizontal position comes from the turned plan point, while the height
// comes from S401 and the sizes chosen here. The size rules run from the most special code to the
// general case and the first match wins, so their order matters. Checks that can refuse a fitting
// come before the block is built, and later failures remove the block again.
KDuctFittingSizes KDuctFittingSize(const host::StringList& para, bool rectangular, int directionDeg,
                                   const double* depth)
{
    const std::wstring code = FittingParaText(para, L"複線PG:");
    const int vsNo = host::WtoI(FittingParaText(para, L"VsNo:"));
    // Without a depth, an LJD120 of VsNo 3 or more falls through to H1 and W1, or to D1 when
    // round.
    if (code == L"LJD120" && vsNo >= 3 && depth != nullptr)
        return {*depth, 0.0};
    const bool offAxis = directionDeg % 90 != 0;
    if ((code == L"LJD120" || code == L"LJD121" || code == L"LJD127") &&
        (vsNo == 1 || vsNo == 2) && offAxis && FittingParaNumber(para, L"A2:") == 45.0)
        return {FittingParaNumber(para, L"H2:"), 0.0};
    if (code == L"LJD141" && vsNo >= 3)
        return {FittingParaNumber(para, L"W2:"), 0.0};
    if (code == L"LJD140" && vsNo >= 3 && vsNo <= 6) {
        // The remainder turns 360 into 0, so both choose W2; 90 and 270 choose H2.
        const int d = static_cast<int>(KxComn_C4O5I(static_cast<double>(directionDeg))) % 360;
        return {d == 0 || d == 180 ? FittingParaNumber(para, L"W2:")
                                   : FittingParaNumber(para, L"H2:"),
                0.0};
    }
    if (rectangular)
        return {FittingParaNumber(para, L"H1:"), FittingParaNumber(para, L"W1:")};
    return {FittingParaNumber(para, L"D1:"), 0.0};
}

// With s401 2500, baseY 100, h 300 and w 400, a rectangular fitting lies at 2600 + 150 = 2750. An
// LMDP001 of VsNo 3 loses the 150 again and lies at 2600; one of VsNo 5 then gains 200 and lies at
// 2800.
double KDuctFittingY(const std::wstring& code, int vsNo, bool rectangular, double s401,
                     double baseY, const KDuctFittingSizes& sizes)
{
    const double b = s401 + baseY;
    double y = rectangular ? b + sizes.h / 2.0 : b;
    if (code == L"LMDP001" && vsNo != 1 && vsNo != 2)
        y -= sizes.h / 2.0;
    if (code == L"LJD110" && (vsNo == 3 || vsNo == 4))
        y -= sizes.h / 2.0;
    if (code == L"LMDP001" && (vsNo == 5 || vsNo == 6))
        y += sizes.w / 2.0;
    return y;
}

int BuildKDuctFittingSectionBlock(host::ObjectId /*part*/, const host::StringList& para,
                                  double directionDeg, int view, const std::wstring& name)
{
    // The flexible-duct engine's dispatch draws the block while the scope lives.
    const tarvo::duct::FlexibleViewBlocks flexible;
    // The fitting maker's result is turned into 1 or 0 while the scope object above still lives;
    // it must stay a named local, as a temporary would end before this call.
    return tarvo::duct::MakeFittingViewBlock(name, para, directionDeg, view, false) ? 1 : 0;
}

bool DrawKDuctFittingSection(const tarvo::section::duct::NearCandidates& runParts,
                             host::ObjectId part, const SectionFrame& frame, host::ObjectId& piece)
{
    piece = {};
    tarvo::section::duct::PieceRecords records = tarvo::section::duct::SourceRecords(part);
    // A reference into records: the VsNo and angle set near the end reach the new piece through
    // it.
    host::StringList& para = records.para;
    const int vsNo = host::WtoI(FittingParaText(para, L"VsNo:"));
    if (vsNo == 0 || para.empty())
        return false;
    const std::wstring code = FittingParaText(para, L"複線PG:");
    const double planDirection = FittingParaNumber(para, L"複線角度:") + frame.angleDeg;
    // Plan and section angles add up: 270 in plan seen at 180 gives 450, which ends as 90.
    const int direction =
        static_cast<int>(KxComn_C4O5I(NormalisedSectionAngle(planDirection))) % 360;
    // Off the axes only a fitting whose A2 is 45 or 90 goes on; its direction stays as it is.
    if (direction % 90 != 0) {
        // This check alone does not admit a direction. At 30 degrees a fitting with A2 45 passes
        // here, but finds no column in the view table below and gets no piece; at 45 it can go on.
        const double a2 = FittingParaNumber(para, L"A2:");
        if (!HasFittingParaItem(para, L"A2:") || (a2 != 45.0 && a2 != 90.0))
            return false;
    }
    // The points themselves are not used later; a fitting without at least one gets no piece.
    host::ObjectId probe = part;
    std::vector<host::Point3d> connects;
    if (KxComn_GetConnectPoint(probe, connects, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        connects.empty())
        return false;
    CAttributeData attributes;
    const bool rectangular = attributes.GetValueAttID(part, L"S016") != L"MARU";
    const double s401 = host::WtoF(attributes.GetValueAttID(part, L"S401"));
    const std::optional<double> depth =
        code == L"LJD120" && vsNo >= 3
            ? ConnectedRunDepth(runParts, part, &KDuctCore_GetPartKindDetail)
            : std::nullopt;
    const KDuctFittingSizes sizes =
        KDuctFittingSize(para, rectangular, direction, depth ? &*depth : nullptr);
    const auto name = tarvo::section::duct::UniqueSectionBlockName(tarvo::PartNameOf(part) + L"SEC");
    if (!name)
        return false;
    // The view is looked up before the block is built, so a refusal here leaves no definition to
    // clean up.
    int view = 0;
    int viewAngle = 0;
    if (!GetKDuctViewNo(vsNo, direction, view, viewAngle))
        return false;
    if (BuildKDuctFittingSectionBlock(part, para, direction, view, *name) == 0)
        return false;
    double theta = viewAngle;
    // These two cases are drawn half a turn round, kept below 360: a table angle of 270 becomes
    // 450 and then 90.
    if ((code == L"LJD11E" && direction == 180) || (code == L"LJD111" && view == 4)) {
        theta += 180.0;
        if (theta >= 360.0)
            theta -= 360.0;
    }
    const host::Point3d p = RuleComn_getInsertPos(part);
    const double turnAngle = std::round(NormalisedSectionAngle(frame.angleDeg));
    const host::Point3d turned =
        tarvo::section::duct::RotatePointAboutBase(p, frame.planBase, turnAngle);
    // Only x comes from the plan. A turned x of 1500 with plan base 1000 and section base 200
    // gives 700.
    const host::Point3d at(turned.x - frame.planBase.x + frame.sectionBase.x,
                           KDuctFittingY(code, vsNo, rectangular, s401, frame.sectionBase.y, sizes),
                           0.0);
    host::BlockReference* inserted = nullptr;
    (void)ApiComn_CreateInsert(&inserted, name->c_str(), at, ApiComn_ConvToRadian(theta), 1, 1, 1);
    // Takes ownership of the raw pointer at once, so each later way out releases the reference
    // unless it has been moved on.
    std::unique_ptr<host::BlockReference> made(inserted);
    // Must happen before the insertion below, which moves the reference away.
    if (made && code == L"LJD420")
        (void)KDuctCore_SetBlockSideLayers(made.get());
    if (!tarvo::section::duct::AddToModelSpace(std::move(made), piece)) {
        (void)hostutil::EraseBlockIfUnused(*name);
        return false;
    }
    (void)ExplodeHatchesInBlock(piece);
    std::wstring layer;
    int colour = 256;
    if (auto source = host::OpenForRead<host::Entity>(part)) {
        layer = source->Layer();
        colour = source->ColorIndex();
    }
    // A fitting outside the height range is still made, but on the shelter layer instead of its
    // source's.
    if (!frame.InRange(s401))
        layer = KXSHELTER_LAYER;
    (void)KDuctParts_SetPartLayerColor(piece, colour, layer);
    // The records now describe the piece as drawn: its VsNo is the section representation and its
    // angle the inserted one. Reading the plan values back would draw it wrongly.
    records.link = FittingLinkWithView(records.link, view);
    (void)KDuctCore_SetParaValue(para, L"VsNo:", host::Format(L"%d", view));
    (void)KDuctCore_SetParaValue(para, L"複線角度:", host::Format(L"%.6f", theta));
    // Keeps the insertion point of the plan fitting, not the point in the section.
    records.origin = {host::Format(L"%lf", p.x), host::Format(L"%lf", p.y)};
    tarvo::section::duct::WritePieceRecords(part, piece, records);
    return true;
}

}  // namespace tarvo::section::kduct
