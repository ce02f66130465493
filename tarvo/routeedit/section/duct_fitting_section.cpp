// Duct fitting section pieces.
#include "tarvo/routeedit/section/duct_fitting_section.h"

#include "tarvo/common/routines/explode_hatches.h"
#include "tarvo/duct/core/duct_core.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/core/view_numbers.h"
#include "tarvo/duct/linked/section_mirror_view_block.h"
#include "tarvo/routeedit/section/duct_fitting_height.h"
#include "tarvo/routeedit/section/duct_piece_fittings.h"
#include "tarvo/routeedit/section/duct_section_geometry.h"
#include "tarvo/routeedit/section/duct_section_pieces.h"
#include "tarvo/routeedit/section/duct_view_table.h"
#include "tarvo/routeedit/section/section_run_common.h"

#include "hostutil/blocks_core.h"
#include "hostutil/entities.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/common/routines/part_reads.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/base/numbers.h"
#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Redraws one plan fitting as a section piece and gives it the records and look of its source.
// DrawFittingSection reads the parameter list once into FittingValues, settles direction, size and
// view, has the duct engine draw a block, inserts it at the computed place and then writes the
// changed records. The engine is shared global state: its bus duct flag and slope context are set
// for the drawing and put back by destructors, so early returns need no clean-up of their own. The
// values read at the start keep describing the source even after the parameter list is edited for
// the piece.
constexpr double kFittingPi = 3.141592653589793;

// Replaces the first item that starts with the key and appends one if there is none; later items
// with the same key stay as they are. The key includes its colon, which keeps it from matching a
// longer key.
void SetParaItem(host::StringList& para, const std::wstring& key, const std::wstring& value)
{
    for (std::wstring& item : para)
        if (item.starts_with(key)) {
            item = key + value;
            return;
        }
    para.push_back(key + value);
}

// Rounding to thousandths comes first so that noise round a full turn collapses: 359.9996 becomes
// 360 and then 0, and -0.0001 becomes 0 instead of 359.9999.
double NormalisedFittingAngle(double deg)
{
    double a = std::fmod(std::round(deg * 1000.0) / 1000.0, 360.0);
    return a < 0.0 ? a + 360.0 : a;
}

// The values the placement rules read.
tarvo::section::duct::FittingValues FittingValuesOf(host::ObjectId part, const host::StringList& para)
{
    using tarvo::section::FittingParaNumber;
    using tarvo::section::FittingParaText;
    CAttributeData attributes;
    tarvo::section::duct::FittingValues f;
    f.code = FittingParaText(para, L"複線PG:");
    f.type = tarvo::section::duct::GetDuctFittingType(f.code);
    f.vsNo = host::WtoI(FittingParaText(para, L"VsNo:"));
    // Any S016 value other than MARU, an empty one included, counts as rectangular.
    f.rectangular = attributes.GetValueAttID(part, L"S016") != L"MARU";
    f.s401 = host::WtoF(attributes.GetValueAttID(part, L"S401"));
    f.a2 = FittingParaNumber(para, L"A2:");
    f.as = FittingParaNumber(para, L"AS:");
    f.z2 = FittingParaNumber(para, L"Z2:");
    // The reversal sits under a different key by code; the other codes keep 0, which the placement
    // rules read as not reversed.
    if (f.code == L"LJD110" || f.code == L"LJD410")
        f.rev = FittingParaNumber(para, L"REVE:");
    else if (f.code == L"LMDP001" || f.code == L"LMDP001SS")
        f.rev = FittingParaNumber(para, L"RV:");
    f.w1 = FittingParaNumber(para, L"W1:");
    f.h1 = FittingParaNumber(para, L"H1:");
    f.w2 = FittingParaNumber(para, L"W2:");
    f.h2 = FittingParaNumber(para, L"H2:");
    f.d1 = FittingParaNumber(para, L"D1:");
    f.d2 = FittingParaNumber(para, L"D2:");
    f.l2 = FittingParaNumber(para, L"L2:");
    f.s4 = FittingParaNumber(para, L"S4:");
    return f;
}

// Selects the fittings whose second arm is not square to the first, for which the engine's view
// number is asked for after the table's. For LJD420 and LJD421 both limits are exclusive, so an A2
// of exactly 45 stays with the table.
bool TakesEngineViewNumber(const tarvo::section::duct::FittingValues& f)
{
    const bool elbow = f.code == L"LJD120" || f.code == L"LJD121" || f.code == L"LJD127" ||
                       f.code == L"LJD121K" || f.code == L"LJD127K" || f.code == L"LJD120T";
    const bool angledTee =
        (f.code == L"LJD420" || f.code == L"LJD421") && f.vsNo == 2 && f.a2 > 45.0 && f.a2 < 90.0;
    return (elbow || angledTee) && (f.vsNo == 1 || f.vsNo == 2) && f.a2 != 90.0;
}

// The duct engine's section slope context, set while a sloped tee's block is drawn.
class SectionSlopeContext {
public:
    // The field named sloped receives the view number, with 0 meaning no slope.
    SectionSlopeContext(int view, double slope)
    {
        tarvo::duct::DuctEngine().sectionSlope.sloped = view;
        tarvo::duct::DuctEngine().sectionSlope.angleDeg = slope;
    }
    ~SectionSlopeContext()
    {
        tarvo::duct::DuctEngine().sectionSlope.sloped = 0;
        tarvo::duct::DuctEngine().sectionSlope.angleDeg = 0.0;
    }
    SectionSlopeContext(const SectionSlopeContext&) = delete;
    SectionSlopeContext& operator=(const SectionSlopeContext&) = delete;
};

}  // namespace

namespace tarvo::section::duct {

bool DrawFittingSection(const NearCandidates& runParts, host::ObjectId part,
                        const SectionFrame& frame, host::ObjectId& piece)
{
    // Cleared first so that a false return before the insertion leaves the caller with a null
    // reference.
    piece = {};
    PieceRecords records = SourceRecords(part);
    // A reference into records: the items set near the end change what WritePieceRecords stores.
    host::StringList& para = records.para;
    const FittingValues fitting = FittingValuesOf(part, para);
    if (fitting.vsNo == 0 || para.empty())
        return false;
    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    const int savedBusDuct = engine.busDuctRoute;
    engine.busDuctRoute = DuctCore_GetBD1(part) != 0 ? 1 : 0;
    // Puts the flag back on every return path below, since the engine state outlives this call.
    struct Restore {
        int& flag;
        int saved;
        ~Restore() { flag = saved; }
    } restore{engine.busDuctRoute, savedBusDuct};

    // The direction; one off the axes is brought onto the axis its arm falls on.
    const double planDirection = FittingParaNumber(para, L"複線角度:") + frame.angleDeg;
    // Kept for the LJD140 rule of FittingVerticalSize, which needs the direction from before the
    // adjustment. The remainder turns a value of 360 into 0.
    const int firstDirection = static_cast<int>(KxComn_C4O5I(NormalisedFittingAngle(planDirection))) % 360;
    int direction = firstDirection;
    if (direction % 90 != 0) {
        // Without an A2 item the direction is not checked for permission, and the adjustment works
        // with an angle of 0.
        const bool hasA2 = HasFittingParaItem(para, L"A2:");
        if (hasA2 && !FittingDirectionAllowed(fitting.code, fitting.vsNo, true, fitting.a2))
            return false;
        direction = static_cast<int>(KxComn_C4O5I(NormalisedFittingAngle(AdjustFittingDirection(
                        fitting.type, fitting.vsNo, hasA2 ? fitting.a2 : 0.0, direction)))) %
                    360;
    }

    // The points are not used further on; a fitting that has none simply gets no piece.
    host::ObjectId probe = part;
    std::vector<host::Point3d> connects;
    if (KxComn_GetConnectPoint(probe, connects, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        connects.empty())
        return false;
    // The depth is looked up just for representations from 3 up, because FittingVerticalSize reads
    // it for no others. With no depth found, the size comes from the fitting's own widths.
    const std::optional<double> depth =
        fitting.vsNo >= 3 ? ConnectedRunDepth(runParts, part, &DuctCore_GetPartKindDetail)
                          : std::nullopt;
    const double h = FittingVerticalSize(fitting, depth ? &*depth : nullptr, direction, firstDirection);

    // The name is settled before anything is drawn, so running out of names leaves nothing to
    // remove.
    const auto name = UniqueSectionBlockName(tarvo::PartNameOf(part) + L"SEC");
    if (!name)
        return false;
    int view = 0;
    int viewAngle = 0;
    if (!GetDuctViewNo(fitting.vsNo, direction, view, viewAngle))
        return false;
    double theta = viewAngle;
    if (TakesEngineViewNumber(fitting)) {
        int engineView = 0;
        double engineAngle = 0.0;
        double slope = fitting.a2;
        // The table's view and angle stand unless the engine answers 1.
        if (DuctCore_GetPartViewNo(fitting.vsNo, direction, 0, engineView, engineAngle, &slope) == 1) {
            view = engineView;
            theta = engineAngle;
        }
    }
    const bool slopedTee = fitting.vsNo == 1 && fitting.as != 0.0 &&
                           (fitting.code == L"LJD110" || fitting.code == L"LJD111" ||
                            fitting.code == L"LJD410" || fitting.code == L"LJD411");
    {
        // Built before SlopedTeeRepresentation runs, so the engine holds the view number as the
        // table or the engine gave it. The braces end the context as soon as the block is drawn,
        // before the insertion.
        const SectionSlopeContext context(slopedTee ? view : 0, slopedTee ? fitting.as : 0.0);
        if (slopedTee)
            SlopedTeeRepresentation(fitting.code, fitting.as, fitting.rev, view, theta);
        if (!tarvo::duct::MakeFittingViewBlock(*name, para, direction, view, false))
            return false;
    }
    // This code takes a half turn more at direction 180; the subtraction keeps theta below 360, so
    // 270 becomes 90.
    if (fitting.code == L"LJD11E" && direction == 180) {
        theta += 180.0;
        if (theta >= 360.0)
            theta -= 360.0;
    }

    const host::Point3d p = RuleComn_getInsertPos(part);
    // Turning the plan about the base makes x the distance along the section: base x 1000, turned
    // x 1250 and section base x 5000 give 5250. The turned y is dropped, because height comes from
    // S401.
    const host::Point3d turned = RotatePointAboutBase(p, frame.planBase, frame.angleDeg);
    // Uses the new view for the slope corrections but the source's own vsNo, through fitting, for
    // the height rules.
    const FittingPlacement place = PlaceFittingPiece(
        fitting, h, view, frame.angleDeg, turned.x - frame.planBase.x + frame.sectionBase.x, theta,
        frame.sectionBase.y, tarvo::duct::DuctOptions().rvmVariant);
    theta = place.theta;
    const host::Point3d at(place.x, place.y, 0.0);
    const double s401 = fitting.s401;
    host::BlockReference* inserted = nullptr;
    (void)ApiComn_CreateInsert(&inserted, name->c_str(), at,
                               NormalisedFittingAngle(theta) * kFittingPi / 180.0, 1, 1, 1);
    // Owns the reference until AddToModelSpace takes it over.
    std::unique_ptr<host::BlockReference> made(inserted);
    if (!AddToModelSpace(std::move(made), piece)) {
        // The definition made for the piece must not stay behind unreferenced.
        (void)hostutil::EraseBlockIfUnused(*name);
        return false;
    }
    (void)ExplodeHatchesInBlock(piece);
    {
        // The inner braces let both opened objects go before WritePieceRecords works on the same
        // two parts.
        auto source = host::OpenForRead<host::Entity>(part);
        auto written = host::OpenForWrite<host::Entity>(piece);
        if (source && written) {
            std::wstring layer = source->Layer();
            // The test is on the source's S401 level, not on the piece's y. With a range of 2000
            // to 4000, a fitting at 4500 is still drawn but goes to the shelter layer, which is
            // created if the drawing has none.
            if (!frame.InRange(s401)) {
                layer = KXSHELTER_LAYER;
                if (host::Database* db = written->GetDatabase())
                    (void)host::FindOrAddLayer(*db, layer);
            }
            (void)written->SetLayer(layer);
            (void)written->SetColorIndex(source->ColorIndex());
            (void)written->SetLineWeight(source->GetLineWeight());
        }
    }
    records.link = FittingLinkWithView(records.link, view);
    // From here on the list describes the piece: its view number and its turn after the slope
    // correction replace those of the source.
    SetParaItem(para, L"VsNo:", host::Format(L"%d", view));
    SetParaItem(para, L"複線角度:", host::Format(L"%.6f", theta));
    // The origin stays the plan position of the source fitting, not the place in the section.
    records.origin = {host::Format(L"%lf", p.x), host::Format(L"%lf", p.y)};
    WritePieceRecords(part, piece, records);
    return true;
}

}  // namespace tarvo::section::duct
