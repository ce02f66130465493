// Duct piece section pieces.
#include "tarvo/routeedit/section/duct_piece_section.h"

#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/duct_core.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/plan_symbol_makers.h"
#include "tarvo/routeedit/section/duct_band_block.h"
#include "tarvo/routeedit/section/duct_piece_fittings.h"
#include "tarvo/routeedit/section/duct_section_geometry.h"
#include "tarvo/routeedit/section/duct_section_state.h"
#include "tarvo/routeedit/section/kduct_band_block.h"
#include "tarvo/routeedit/section/kduct_section_state.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/kduct/kduct_rise_states.h"
#include "tarvo/routeedit/section/route_line_rebuild.h"

#include "hostutil/blocks_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/section/plan_links.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

using tarvo::section::duct::DuctRunParts;
using tarvo::section::duct::SectionFrame;

constexpr double kDuctPiecePi = 3.141592653589793;
constexpr int kPieceDuctRoute = 2;
constexpr int kTeeSymbolKind = 3;
constexpr int kFortyFiveSymbolKind = 8;
constexpr double kBandSameEnd = 0.5;  // ends closer than this are one

// Cut is a piece seen end-on and drawn as a symbol, Rising one that runs between two fittings at
// different heights, and Band everything else. A sloped piece running into the view with fewer
// than two fittings also stays a Band.
enum class PieceClass { Cut, Rising, Band };

// The duct engine's bus-duct flag set from the part while it is handled, restored on every way out.
class BusDuctFromPart {
public:
    explicit BusDuctFromPart(host::ObjectId part)
        : m_saved(tarvo::duct::DuctEngine().busDuctRoute)
    {
        tarvo::duct::DuctEngine().busDuctRoute = DuctCore_GetBD1(part) != 0 ? 1 : 0;
    }
    ~BusDuctFromPart() { tarvo::duct::DuctEngine().busDuctRoute = m_saved; }
    // A copy would write the saved flag back a second time when it is destroyed, so copying is
    // ruled out and the one owner lives for the whole drawing call.
    BusDuctFromPart(const BusDuctFromPart&) = delete;
    BusDuctFromPart& operator=(const BusDuctFromPart&) = delete;

private:
    int m_saved;
};

double PieceReal(host::ObjectId part, const wchar_t* id)
{
    CAttributeData attributes;
    return host::WtoF(attributes.GetValueAttID(part, id));
}

int PieceMaterial(const host::StringList& para)
{
    std::wstring value;
    (void)DuctCore_GetParaValue(para, L"材質:", value);
    return host::WtoI(value);
}

// Turns a plan point about the plan base, then shifts x so that the plan base falls on the section
// base: a turned x of 1500 with plan base 1000 and section base 200 gives 700. The y returned is
// still the turned plan y, not a height; the drawing code uses it only as a run when both ends
// share one x.
host::Point3d PieceInSection(const host::Point3d& p, const SectionFrame& frame)
{
    const host::Point3d turned =
        tarvo::section::duct::RotatePointAboutBase(p, frame.planBase, frame.angleDeg);
    return {turned.x - frame.planBase.x + frame.sectionBase.x, turned.y, 0.0};
}

host::Point3d PiecePositionOf(host::ObjectId part)
{
    return RuleComn_getInsertPos(part);
}

bool IsAxisView(int angleDeg)
{
    return angleDeg == 0 || angleDeg == 90 || angleDeg == 180 || angleDeg == 270 || angleDeg == 360;
}

bool IsSlopeSymbolPiece(host::ObjectId piece)
{
    // A null piece gets kind -1 and so counts as no slope symbol, which lets MeetFittingPieces ask
    // about the other fitting's piece when there is only one.
    const int kind = piece.IsNull() ? -1 : DuctCore_GetPartKindDetail(piece);
    return kind == 10 || kind == 11;
}

// The live-section mode of a level change through a 45-degree symbol while the route engine
// keeps the linked section current (range exactly (0, 0)); the run flags step as it goes, by the
// duct drag's rise/drop state or, for flexible pieces, the flexible-duct drag's. madeRising turns
// a cut piece into a rising one.
int LiveSectionMode(const SectionFrame& frame, const host::ObjectIdList& fittings,
                    PieceClass pieceClass, bool flexible,
                    tarvo::section::duct::LiveSectionRun& state, bool& madeRising)
{
    if (frame.upper != 0.0 || frame.lower != 0.0 || fittings.empty())
        return 0;
    // The first fitting alone decides whether the piece belongs to a level change, so the order
    // the caller has put the fittings in matters here.
    const int symbolKind = flexible ? KDuctCore_GetPartKindDetail(fittings.front())
                                    : DuctCore_GetPartKindDetail(fittings.front());
    if (symbolKind != kFortyFiveSymbolKind)
        return 0;
    int m1 = 0;
    int m2 = 0;
    if (flexible) {
        KDuctCore_GetRiseDropMode(m1, m2);
    } else {
        const tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
        m1 = engine.levelChangeSelection;
        m2 = engine.levelChangeDirection;
    }
    const bool cut = pieceClass == PieceClass::Cut;
    // Here the rising leg is the second cut piece. The first cut piece sets state.first to 1 and
    // stays a symbol; the next finds 1, becomes rising and sets 2, which DrawDuctPieceSection
    // clears when the following piece starts. A piece that is not cut puts the count back to 0.
    if (m1 == 2 && (m2 == 1 || m2 == 2)) {
        if (cut && state.first == 1) {
            madeRising = true;
            state.first = 2;
        } else if (cut && state.first != 1) {
            state.first = 1;
        } else {
            state.first = 0;
        }
        state.second = 0;
        return 1;
    }
    // The opposite order: the first cut piece becomes rising and sets state.second to 1, the next
    // stays a symbol and sets 2. state.first is held at 0 here, and the drawing code relies on
    // that to tell this mode from mode 1.
    if (m1 == 1 && (m2 == 1 || m2 == 2)) {
        state.first = 0;
        if (!cut) {
            state.second = 0;
        } else if (state.second == 1) {
            state.second = 2;
        } else {
            madeRising = true;
            state.second = 1;
        }
        return 2;
    }
    // Any other rise/drop selection ends the sequence, so a half-finished count is not carried
    // into the next level change.
    state.first = 0;
    state.second = 0;
    return 0;
}

// Which end of the piece (true: the first, at s) a fitting sits at in the plan.
bool AtFirstEnd(host::ObjectId fitting, const host::Point3d& s, const host::Point3d& e)
{
    // Compares plan positions, so s and e must be the plan ends and not the section ends. A
    // fitting equally far from both counts as being at the first.
    const host::Point3d at = PiecePositionOf(fitting);
    return at.DistanceTo(s) <= at.DistanceTo(e);
}

// a and b are where the band is drawn and may be clipped to the height range; first and last are
// kept apart so that the measure stays on the fittings when the drawn ends move.
struct BandEnds {
    host::Point3d a;
    host::Point3d b;
    host::Point3d first;  // the measure points the band is drawn from and to
    host::Point3d last;
};

// The band's ends moved onto the section pieces of the fittings at them.
void MeetFittingPieces(BandEnds& ends, const host::ObjectIdList& fittings,
                       const std::vector<host::ObjectId>& fittingPieces, const host::Point3d& s,
                       const host::Point3d& e, double slope, int liveMode, int angleDeg)
{
    // fittings and fittingPieces are read by the same index. The caller builds the second list
    // from at most the first two fittings and keeps null entries, so both cover this count.
    const std::size_t count = std::min<std::size_t>(fittings.size(), 2);
    // Taken once before the loop, because moving the first end can change its x and the test would
    // then answer differently for the second fitting.
    const bool vertical = ends.a.x == ends.b.x;
    for (std::size_t i = 0; i < count; ++i) {
        const host::ObjectId fittingPiece = fittingPieces[i];
        if (fittingPiece.IsNull())
            continue;
        const bool first = AtFirstEnd(fittings[i], s, e);
        // A reference into ends: what the first pass moves is what the second pass sees as the
        // other end, so the result depends on the order of the fittings.
        host::Point3d& end = first ? ends.a : ends.b;
        const host::Point3d& other = first ? ends.b : ends.a;
        const host::ObjectId otherPiece = count > 1 ? fittingPieces[1 - i] : host::ObjectId();
        std::optional<host::Point3d> moved;
        // The sloped line is followed only when neither section piece is a slope symbol. The first
        // fitting of a vertical band is also left out and takes the connection point nearest the
        // far end instead.
        if (slope != 0.0 && !IsSlopeSymbolPiece(fittingPiece) && !IsSlopeSymbolPiece(otherPiece) &&
            !(i == 0 && vertical)) {
            moved = tarvo::section::duct::SnapToFittingConnectPoint(fittingPiece, slope, ends.a,
                                                                    ends.b);
        } else {
            // On a level piece in an axis view a tee takes the connection point nearest the band's
            // own end; the other fittings take the one facing the far end. The tee kind is read
            // from the plan fitting, while the slope symbol test above reads the section piece.
            const bool atTee = slope == 0.0 &&
                               DuctCore_GetPartKindDetail(fittings[i]) == kTeeSymbolKind &&
                               IsAxisView(angleDeg);
            moved = tarvo::section::duct::NearestConnectPoint(fittingPiece, atTee ? end : other);
        }
        // Without a connection point the end stays where the heights put it. The z is dropped
        // because the section is drawn flat.
        if (moved)
            end = host::Point3d(moved->x, moved->y, 0.0);
    }
    // Left out in a live mode, where JoinLiveBand sets the height of the far end afterwards.
    if (count == 1 && slope != 0.0 && liveMode == 0 && !fittingPieces[0].IsNull()) {
        // The far end climbs from the fitting piece by the slope over the longer run.
        const host::Point3d at = PiecePositionOf(fittingPieces[0]);
        const bool first = AtFirstEnd(fittings[0], s, e);
        host::Point3d& far = first ? ends.b : ends.a;
        // The run is a size without sign, so the sign of the slope alone decides whether the far
        // end lies higher or lower. With the fitting at x 1000, y 2500, ends at 1100 and 5000 and
        // slope 0.01, the run is 4000 and the far end gets y 2540.
        const double run = std::max(std::fabs(ends.a.x - at.x), std::fabs(ends.b.x - at.x));
        far.y = at.y + slope * run;
    }
}

// The flexible-duct form: the band's end nearer each fitting's section piece moved onto the
// piece's connection point nearest the other end.
void MeetKDuctFittingPieces(BandEnds& ends, const std::vector<host::ObjectId>& fittingPieces)
{
    for (const host::ObjectId fittingPiece : fittingPieces) {
        if (fittingPiece.IsNull())
            continue;
        const host::Point3d at = PiecePositionOf(fittingPiece);
        // The end is chosen by distance in the section drawing, not in the plan as AtFirstEnd
        // does, and is measured on the ends as the previous pass left them.
        const bool first = ends.a.DistanceTo(at) <= ends.b.DistanceTo(at);
        host::Point3d& end = first ? ends.a : ends.b;
        const host::Point3d& other = first ? ends.b : ends.a;
        if (const auto moved = tarvo::section::duct::NearestConnectPoint(fittingPiece, other))
            end = host::Point3d(moved->x, moved->y, 0.0);
    }
}

// The live-section bands of the two legs of a level change meet at the remembered ends.
void JoinLiveBand(BandEnds& ends, int liveMode, host::ObjectId symbolPiece, double s401, double u)
{
    if (liveMode == 0 || symbolPiece.IsNull() || ends.a.y == ends.b.y)
        return;
    tarvo::section::duct::LiveSectionRun& state = tarvo::section::duct::DuctSections().live;
    host::Point3d& startPoint = tarvo::duct::DuctEngine().route.SectionStartPoint;
    const host::Point3d at = PiecePositionOf(symbolPiece);
    const bool aNearer = ends.a.DistanceTo(at) <= ends.b.DistanceTo(at);
    if (liveMode == 1) {
        host::Point3d& far = aNearer ? ends.b : ends.a;
        // S401 is the height at the middle of a sloped piece, so twice its difference from the
        // fitting's height is the whole rise: S401 2650 and u 2500 put the far end 300 above the
        // symbol's piece.
        far.y = at.y + 2.0 * (s401 - u);
        // The near end goes to the route engine's start point and the far end to the live state.
        // Mode 2 only reads the two, so the mode 1 leg has to be drawn before it.
        startPoint = aNearer ? ends.a : ends.b;
        state.farEnd = far;
    } else if (at.DistanceTo(startPoint) < at.DistanceTo(state.farEnd)) {
        // When the symbol's piece lies nearer the remembered start, b takes the remembered far
        // end; otherwise a takes the start point. Only one end is replaced, the other keeps what
        // the fittings gave it.
        ends.b = state.farEnd;
    } else {
        ends.a = startPoint;
    }
}

// The flexible-duct form: in mode 1 the far end climbs from the end at the symbol's piece by
// 2 x (S401 - u) and that end becomes the builder's remembered start point; in mode 2 the far end
// is put at that point. Nothing else is remembered.
void JoinKDuctLiveBand(BandEnds& ends, int liveMode, host::ObjectId symbolPiece, double s401,
                       double u)
{
    if (liveMode == 0 || symbolPiece.IsNull() || ends.a.y == ends.b.y)
        return;
    host::Point3d& startPoint = tarvo::section::kduct::KDuctSections().routeStartPoint;
    const host::Point3d at = PiecePositionOf(symbolPiece);
    const bool aNearer = ends.a.DistanceTo(at) <= ends.b.DistanceTo(at);
    // Both names refer into ends, and the rise below is counted from the near end as already moved
    // onto its connection point, not from the position of the symbol's piece.
    host::Point3d& near = aNearer ? ends.a : ends.b;
    host::Point3d& far = aNearer ? ends.b : ends.a;
    if (liveMode == 1) {
        far.y = near.y + 2.0 * (s401 - u);
        startPoint = near;
    } else {
        far = startPoint;
    }
}

// Whether an end of the band already lies on a connection point of the fitting piece: then no
// part of it lies inside the piece and the trim would only draw it again.
bool EndsOnPiece(host::ObjectId band, host::ObjectId fittingPiece)
{
    host::Point3d a;
    host::Point3d b;
    // When the band's ends cannot be read the answer is false, so the caller goes on to try the
    // trim.
    if (RuleComn_rootPoint(band, a, b, false) != 0)
        return false;
    for (const host::Point3d& end : {a, b})
        if (const auto point = tarvo::section::duct::NearestConnectPoint(fittingPiece, end);
            point && host::Point3d(point->x, point->y, 0.0).DistanceTo(end) <= kBandSameEnd)
            return true;
    return false;
}

// The piece's cut symbol: the duct engine's stand symbol at the duct's size.
bool MakeCutSymbol(const host::Point3d& at, bool rectangular, double width, double depth,
                   int material, const tarvo::section::duct::PieceLook& look,
                   host::ObjectId& piece)
{
    // The size texts belong to the shared engine and are only lent to the symbol maker for this
    // one call.
    tarvo::duct::DuctSizeTexts& sizes = tarvo::duct::DuctEngine().sizeTexts;
    const tarvo::duct::DuctSizeTexts saved = sizes;
    // Sizes are cut, not rounded: 250.9 becomes the text 250.
    const auto whole = [](double value) { return host::Format(L"%d", static_cast<int>(value)); };
    // The stand symbol reads its width from the first text and its depth from the second.
    sizes = tarvo::duct::DuctSizeTexts{whole(width), whole(depth), whole(width)};
    std::unique_ptr<host::BlockReference> symbol;
    SetSectionOutlineFlag(1);
    const int made = DuctCore_MakeStandSymbol(symbol, 1, rectangular ? 1 : 0, 0, material, 0.0,
                                              90.0, 90.0, at);
    // The outline flag and the size texts are put back before the result is looked at, so a failed
    // symbol leaves the engine as it was for the next part.
    SetSectionOutlineFlag(0);
    sizes = saved;
    if (made != 0 || !symbol)
        return false;
    // Read now because the reference is moved away below, and the name is still needed to remove
    // the block definition if adding the reference fails.
    const std::wstring block = symbol->BlockName();
    if (!look.layer.empty())
        (void)symbol->SetLayer(look.layer);
    (void)symbol->SetColorIndex(look.colour);
    (void)symbol->SetLineWeight(look.weight);
    if (!tarvo::section::duct::AddToModelSpace(std::move(symbol), piece)) {
        (void)hostutil::EraseBlockIfUnused(block);
        return false;
    }
    return true;
}

}  // namespace

namespace tarvo::section::duct {

// Finds and orders the fittings, classes the piece by its course in the view, works out its
// section ends, draws a symbol or a band, then writes group and records, trims and names. Each
// false return comes before the group and records are written, but a return after LiveSectionMode
// has already stepped the live run. Fittings should be drawn first, since the ends are taken from
// their section pieces.
bool DrawDuctPieceSection(host::ObjectId part, const DuctRunParts& run, const SectionFrame& frame,
                          host::ObjectId& piece)
{
    piece = {};
    const bool flexible = run.flexiblePieces;
    LiveSectionRun& live = flexible ? tarvo::section::kduct::KDuctSections().live : DuctSections().live;
    // The value 2 marks the piece that finished a step and holds only until the next piece starts.
    // Without this reset the count could not begin again at the next level change.
    if (live.first == 2)
        live.first = 0;
    if (live.second == 2)
        live.second = 0;
    // Held in an optional at function level so that the flag lasts until the return; for a
    // flexible piece it stays empty and the flag is not touched.
    std::optional<BusDuctFromPart> busDuct;
    if (!flexible)
        busDuct.emplace(part);

    // The piece's line, its length points and what it is.
    host::Point3d s;
    host::Point3d e;
    // A piece without length has no direction to class it by.
    if (RuleComn_rootPoint(part, s, e, false) != 0 || s.DistanceTo(e) <= 0.0)
        return false;
    std::vector<host::Point3d> lengthPoints;
    if (!flexible) {
        host::ObjectId probe = part;
        if (KxComn_GetConnectPoint(probe, lengthPoints, KXLENGTH_LAYER.c_str(), nullptr) != 0)
            lengthPoints.clear();
    }
    // Copied before PlanEndsAtFittings may move s and e, so l0 and l1 keep the piece's own length.
    // With fewer than two length points the plan ends stand in for them.
    const host::Point3d l0 = lengthPoints.size() >= 2 ? lengthPoints[0] : s;
    const host::Point3d l1 = lengthPoints.size() >= 2 ? lengthPoints[1] : e;
    CAttributeData attributes;
    const bool rectangular = attributes.GetValueAttID(part, L"S016") != L"MARU";
    const double s401 = PieceReal(part, L"S401");
    const double slope = PieceReal(part, L"S402");

    // The fittings at its ends, each at the length point whose height it has.
    host::ObjectIdList fittings;
    if (flexible) {
        fittings = OrderKDuctFittingsByConnectPoints(
            part, ConnectedFittingsOfPiece(part, run.sourcesNear));
    } else {
        fittings = FittingsOfPiece(part, run.result.Sources(), run.sourcesNear);
        // Must come before the ordering and everything below: the direction, the section ends,
        // AtFirstEnd and the recorded origin all use s and e as moved here.
        PlanEndsAtFittings(fittings, slope, l0, l1, s, e);
        fittings = OrderFittingsByLengthPoints(part, fittings);
    }
    int heightKind = 0;
    double firstHeight = 0.0;
    double secondHeight = 0.0;
    RootComn_GetOBlockHeight(part, heightKind, firstHeight, secondHeight);
    // Drops fittings of height kind 3 whose S401 is not exactly the piece's own. The rest keep
    // their order, so when the first is dropped the second becomes fittings[0] and supplies u.
    if (heightKind == 1)
        std::erase_if(fittings, [&](host::ObjectId fitting) {
            int kind = 0;
            double a = 0.0;
            double b = 0.0;
            RootComn_GetOBlockHeight(fitting, kind, a, b);
            return kind == 3 && PieceReal(fitting, L"S401") != s401;
        });
    // A missing fitting gives 0, which is no real height; u and t are therefore compared only
    // where at least two fittings are known to be there.
    const double u = fittings.size() > 0 ? PieceReal(fittings[0], L"S401") : 0.0;
    const double t = fittings.size() > 1 ? PieceReal(fittings[1], L"S401") : 0.0;

    // Its course in the view and its class.
    const double planDirection = std::atan2(e.y - s.y, e.x - s.x) * 180.0 / kDuctPiecePi;
    PieceCourse course = CourseInView(frame.angleDeg, planDirection);
    PieceClass pieceClass = PieceClass::Band;
    if (course == PieceCourse::Into) {
        if (fittings.size() >= 2 && u != t) {
            // The call gives false when the higher fitting covers the rise by itself; a
            // rectangular piece then has nothing left to show and is not drawn. Round pieces are
            // not tested.
            if (rectangular && !IsRiseBridgedByFitting(fittings, u, t))
                return false;
            pieceClass = PieceClass::Rising;
        } else if (fittings.size() >= 2 || slope == 0.0) {
            // Reached with two fittings at one height, or with fewer than two on a level piece.
            pieceClass = PieceClass::Cut;
        }
    } else if (course == PieceCourse::Along && !rectangular && fittings.size() >= 2 && u != t) {
        // A round piece between two heights is treated as oblique, which also takes it past the
        // height test below and reaches the trim through the oblique flag.
        course = PieceCourse::Oblique;
    }
    // Only a piece running along the view is judged by its single S401; bands and rising pieces on
    // other courses are cut to the range later by ClipToHeights.
    if (frame.HasRange() && course == PieceCourse::Along && !frame.InRange(s401))
        return false;
    bool madeRising = false;
    // Called after the returns above because it steps the run flags: a piece that is not shown
    // must not count as a leg of the level change.
    const int liveMode = LiveSectionMode(frame, fittings, pieceClass, flexible, live, madeRising);

    // The name, the records and the sizes.
    const bool cutSymbol = pieceClass == PieceClass::Cut && !madeRising;
    // The name is settled before anything is drawn, so failing to get one leaves nothing behind in
    // the drawing.
    std::optional<std::wstring> name;
    if (!cutSymbol)
        name = UniqueSectionBlockName(tarvo::PartNameOf(part) + L"SEC");
    else if (const auto cutName = UniqueSectionBlockName(L"RBS"))
        name = UniqueSectionBlockName(*cutName + L"SEC");
    if (!name)
        return false;
    PieceRecords records = SourceRecords(part);
    const PieceLook look = LookOf(part);
    const int material = PieceMaterial(records.para);
    const double s122 = PieceReal(part, L"S122");
    const double width = rectangular ? PieceReal(part, course == PieceCourse::Into ? L"S121" : L"S122")
                                     : PieceReal(part, L"S120");
    // Null entries are kept so that each index still matches its fitting. Flexible pieces look
    // only in the result, the others also follow the plan link.
    std::vector<host::ObjectId> fittingPieces;
    for (std::size_t i = 0; i < std::min<std::size_t>(fittings.size(), 2); ++i)
        fittingPieces.push_back(flexible ? run.result.Find(fittings[i])
                                         : SectionPieceOf(fittings[i], run.result));
    bool oblique = course == PieceCourse::Oblique;
    double connectAngle = 0.0;
    if (GetPartAngleFromConnectPoints(part, connectAngle) == 0) {
        const double seen = flexible ? connectAngle : connectAngle + frame.angleDeg;
        // Folds the angle into 0 to 359 before the test: -90 becomes 270 and is square to the
        // view, -30 becomes 330 and leaves 60, so it is oblique.
        const int d = ((static_cast<int>(KxComn_C4O5I(seen)) % 360) + 360) % 360;
        oblique = oblique || d % 90 != 0;
    }

    // The section ends.
    const host::Point3d sa = PieceInSection(s, frame);
    const host::Point3d sb = PieceInSection(e, frame);
    double run2d = sb.x - sa.x;
    // With both ends at one x there is no run across the view, so the heights need another length:
    // the turned y difference for rectangular and flexible pieces, the distance between the length
    // points for round ones.
    if (sa.x == sb.x)
        run2d = rectangular || flexible ? sb.y - sa.y : l1.DistanceTo(l0);
    const BandHeights heights = DuctBandHeights(s401, s122, rectangular, slope, run2d, frame.sectionBase.y);
    // The measure points are left empty here and every band branch below has to fill them; a cut
    // symbol uses only a.
    BandEnds ends{{sa.x, heights.first, 0.0}, {sb.x, heights.second, 0.0}, {}, {}};
    if (cutSymbol) {
        const double cutWidth = PieceReal(part, rectangular ? L"S121" : L"S120");
        const double cutDepth = rectangular ? s122 : PieceReal(part, L"S120");
        const bool made = flexible ? tarvo::section::kduct::MakeKDuctCutSymbol(
                                         ends.a, rectangular, cutWidth, cutDepth, material, look, piece)
                                   : MakeCutSymbol(ends.a, rectangular, cutWidth, cutDepth, material,
                                                   look, piece);
        if (!made)
            return false;
        records.para.push_back(L"断面:奥行ﾀﾞｸﾄ");
    } else {
        if (pieceClass == PieceClass::Rising) {
            // Both section pieces must already be in this run's result; the plan link is not
            // followed here, and without either of them the piece is not drawn.
            const host::ObjectId p0 = fittings.size() >= 2 ? run.result.Find(fittings[0]) : host::ObjectId();
            const host::ObjectId p1 = fittings.size() >= 2 ? run.result.Find(fittings[1]) : host::ObjectId();
            if (p0.IsNull() || p1.IsNull())
                return false;
            const host::Point3d at0 = PiecePositionOf(p0);
            const host::Point3d at1 = PiecePositionOf(p1);
            // The point halfway between the fittings picks the connection points that face each
            // other: heights 2500 and 3100 give 2800, so the lower piece offers its upper point
            // and the upper piece its lower one.
            const host::Point3d middle(at0.x, (at0.y + at1.y) / 2.0, 0.0);
            const auto a = NearestConnectPoint(p0, middle);
            const auto b = NearestConnectPoint(p1, middle);
            if (!a || !b)
                return false;
            ends = {*a, *b, at0, at1};
        } else if (madeRising) {
            // A cut piece of a live level change shown as the leg between the two levels.
            const double b = u + s122 / 2.0;
            if (rectangular) {
                ends.a.y = b;
                ends.b.y = b + (s401 - u) / 2.0;
            } else if (live.first != 0) {
                ends.a.y = u;
                ends.b.y = u + 2.0 * (s401 - u);
            } else {
                ends.a.y = u + 2.0 * (s401 - u);
                ends.b.y = u;
            }
            // Taken before the ends move to the connection points, so the measure runs over the
            // whole leg.
            ends.first = ends.a;
            ends.last = ends.b;
            const host::ObjectId symbolPiece = fittingPieces.empty() ? host::ObjectId() : fittingPieces[0];
            // After LiveSectionMode has made the piece rising, live.first is 2 in mode 1 and 0 in
            // mode 2.
            if (live.first != 0) {
                live.cutStart = ends.a;
                // Preset to the plain end, so that a symbol piece without a connection point still
                // leaves a usable join for the mode 2 leg.
                live.cutJoin = ends.a;
                if (const auto join = symbolPiece.IsNull() ? std::nullopt
                                                           : NearestConnectPoint(symbolPiece, ends.b)) {
                    ends.a = *join;
                    live.cutJoin = *join;
                }
            } else {
                // Start and join come from the leg drawn in mode 1, which is why the live state
                // must outlast the single call.
                ends.first = live.cutStart;
                if (const auto join = symbolPiece.IsNull() ? std::nullopt
                                                           : NearestConnectPoint(symbolPiece, ends.a)) {
                    ends.b = *join;
                    ends.a = live.cutJoin;
                }
            }
        } else {
            if (flexible)
                MeetKDuctFittingPieces(ends, fittingPieces);
            else
                MeetFittingPieces(ends, fittings, fittingPieces, s, e, slope, liveMode,
                                  frame.angleDeg);
            const host::ObjectId symbolPiece =
                fittingPieces.empty() ? host::ObjectId() : fittingPieces[0];
            if (flexible)
                JoinKDuctLiveBand(ends, liveMode, symbolPiece, s401, u);
            else
                JoinLiveBand(ends, liveMode, symbolPiece, s401, u);
            ends.first = ends.a;
            ends.last = ends.b;
            // The band is measured from the positions of the fitting pieces within the range.
            for (std::size_t i = 0; i < fittingPieces.size(); ++i) {
                // A fitting outside the range, or one without a section piece, leaves the measure
                // point on the band's own end.
                if (fittingPieces[i].IsNull() || !frame.InRange(i == 0 ? u : t))
                    continue;
                (AtFirstEnd(fittings[i], s, e) ? ends.first : ends.last) = PiecePositionOf(fittingPieces[i]);
            }
        }
        // Only the drawn ends are clipped; first and last keep their places. The bounds are
        // offsets from the section base: base y 100 with lower 2000 gives a low line at 2100.
        if (frame.HasRange()) {
            const double low = frame.sectionBase.y + frame.lower;
            const double high = frame.sectionBase.y + frame.upper;
            if (!ClipToHeights(ends.a, ends.b, low, high))
                return false;
        }
        const bool made =
            flexible ? tarvo::section::kduct::MakeKDuctBandPiece(ends.a, ends.b, ends.first, ends.last,
                                                                 width, rectangular, material, look,
                                                                 piece)
                     : MakeBandPiece(ends.a, ends.b, ends.first, ends.last, width, rectangular,
                                     material, look, piece);
        if (!made)
            return false;
    }

    // Group, records and the links both ways.
    if (!run.group.IsNull()) {
        std::wstring groupName;
        (void)RootComn_AddGroupMember(run.group, piece, groupName);
    }
    // These are the plan ends after the fittings have set them, not the ends drawn in the section.
    records.origin = {host::Format(L"%lf", s.x), host::Format(L"%lf", s.y),
                      host::Format(L"%lf", e.x), host::Format(L"%lf", e.y)};
    WritePieceRecords(part, piece, records);

    // Bands and rising pieces are trimmed at the fitting pieces they run into.
    if (!cutSymbol) {
        for (std::size_t i = 0; i < fittingPieces.size(); ++i) {
            // Looked up in the result again, so a section piece known only through its plan link
            // can move the band's end but is not used for trimming.
            const host::ObjectId fittingPiece = run.result.Find(fittings[i]);
            if (fittingPiece.IsNull() || !frame.InRange(i == 0 ? u : t) ||
                DuctCore_GetPartKindDetail(fittings[i]) == 0 || EndsOnPiece(piece, fittingPiece))
                continue;
            host::ObjectIdList made;
            if (RebuildRouteLineAtFitting(piece, fittingPiece, made, nullptr, kPieceDuctRoute, 0, width,
                                          oblique) != 0 || made.empty())
                continue;
            // The trim gives a new object in place of the band, so the next fitting must work on
            // this one, and group and records are written again for it. When a trim fails the
            // present piece is kept.
            piece = made.front();
            if (!run.group.IsNull()) {
                std::wstring groupName;
                (void)RootComn_AddGroupMember(run.group, piece, groupName);
            }
            WritePieceRecords(part, piece, records);
        }
    }
    // Named last because the trims can replace the piece, and the name has to go to the one that
    // remains.
    NameSectionBlock(piece, *name);
    return true;
}

}  // namespace tarvo::section::duct
