// Section pieces of pipe route pieces and risers.
#include "tarvo/routeedit/section/pipe_segment_section.h"

#include "hostutil/blocks.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/pipe/common/plane_blocks.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/common/routines/material_table.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/routeedit/section/pipe_piece_section.h"
#include "tarvo/pipe/common/pipe_section_state.h"
#include "tarvo/routeedit/section/riser_end_parts.h"
#include "tarvo/routeedit/section/riser_pair_filter.h"
#include "tarvo/routeedit/section/section_connect_points.h"
#include "tarvo/routeedit/section/section_connected_parts.h"
#include "tarvo/routeedit/section/section_drawing_block.h"
#include "tarvo/routeedit/section/section_groups.h"
#include "tarvo/routeedit/section/section_part_filters.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/group.h"
#include "host/editor/command_line.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

using tarvo::section::SectionEngineRun;

// Draws the section pieces of route pieces and risers. DrawSegmentSection turns plan ends into
// section points, draws the fittings at them, snaps the ends to the fittings' section pieces and
// cuts them at the height band. DrawRiserSection divides a riser's height between the connected
// parts and needs their section pieces drawn beforehand. Both get a block from FreePieceName and
// MaterialSectionBlock, shape it with RebuildPipePieceSection and enter it through AddRoutePiece
// into the group and the shared lists. A name that can't be made sets run.stopped and ends the
// whole run; other failures leave out just the piece concerned.
constexpr int kClassSymbols = 2;
constexpr int kClassEquipment = 5;

std::wstring SegmentAttribute(host::ObjectId part, const wchar_t* id)
{
    return CAttributeData().GetValueAttID(part, id);
}

// For plain numbers only: where an empty attribute means something other than 0, as with a riser's
// S401, the text is read instead.
double SegmentNumber(host::ObjectId part, const wchar_t* id)
{
    return host::WtoF(SegmentAttribute(part, id));
}

// The plan's x stays x and the height becomes y; the plan's y is not used. An end at plan
// (300,700) with height 2800 gives (300,2800) before run.transform is applied.
host::Point3d SectionPoint(const SectionEngineRun& run, double x, double height, double z)
{
    host::Point3d point(x, height, z);
    point.TransformBy(run.transform);
    return point;
}

// The segment's height at a point of its length line: exact when S401 has a fractional part,
// else in whole units.
double SegmentHeightAt(host::ObjectId segment, const host::Point3d& point)
{
    const double level = SegmentNumber(segment, L"S401");
    const CPipeRoot root;
    // The two calls differ in the type of the height: 2800.5 goes to the one working in doubles,
    // 2800 to the one in whole numbers. Each starts from S401, which stays the result when the
    // call sets nothing.
    if (level != std::trunc(level)) {
        double height = level;
        (void)root.GetSlopeHeight(segment, point, height, nullptr);
        return height;
    }
    int height = static_cast<int>(level);
    (void)root.GetSlopeHeightAtPoint(segment, point, height, nullptr);
    return height;
}

// A free piece name: the part name (of riser pieces: formatted into pattern) made unique.
std::optional<std::wstring> FreePieceName(const std::wstring& wanted)
{
    std::array<wchar_t, 512> name{};
    // The longest name let through has 503 characters, which leaves 8 characters and the
    // terminator in the buffer for what makes the name unique. The zeroed buffer ends the copied
    // text.
    if (wanted.size() + 8 >= name.size())
        return std::nullopt;
    std::copy(wanted.begin(), wanted.end(), name.begin());
    if (ApiComn_SpaceBlockName(name.data(), 4) != 0)
        return std::nullopt;
    return std::wstring(name.data());
}

// What the plan object's link to a section piece carries: the direction code and, for the free
// direction F, also the angle, since the letter alone doesn't tell it.
host::StringList PlaneExtras()
{
    host::StringList extras = {GetSectionDirectionCode()};
    if (extras.front() == L"F") {
        std::wstring angle;
        DuctCore_GetBaseAngleText(angle);
        extras.push_back(angle);
    }
    return extras;
}

// Linetype and line weight of a piece from the plan object's link record (see the header).
std::pair<std::wstring, int> PieceLineSettings(host::ObjectId plan, bool riserPass)
{
    const auto link = hostutil::XDataStrings(plan, L"KX_LINK");
    const host::StringList fields =
        link && !link->empty() ? host::Split(link->front(), L"|") : host::StringList{};
    if (fields.size() < 10)
        return {L"CONTINUOUS", static_cast<int>(gblComn_lineWeight)};
    const bool mark = CPipeRoot().IsRootSD(plan) != 0;
    std::size_t first = mark ? 7 : 5;
    // A riser's record has the pair one field later unless it has exactly 11 fields. With 10
    // fields, a plain riser reads fields 6 and 7 and a route mark 8 and 9.
    if (riserPass && fields.size() != 11)
        ++first;
    if (first + 1 >= fields.size())
        return {L"CONTINUOUS", static_cast<int>(gblComn_lineWeight)};
    return {fields[first], host::WtoI(fields[first + 1])};
}

// Adds a route or riser piece with its records (the plan object's link and attributes, the
// links both ways, the report flag, the plan object's display); its id, null when it could not
// be added.
host::ObjectId AddRoutePiece(SectionEngineRun& run, host::ObjectId plan,
                             std::unique_ptr<host::BlockReference> reference, bool riserPass)
{
    host::ObjectId piece;
    // Ownership passes to the drawing only when the call succeeds; on failure the reference is
    // deleted here and the caller gets a null id.
    host::BlockReference* raw = reference.release();
    if (RuleComn_addEntity(raw, &piece) != 0) {
        delete raw;
        return {};
    }
    PipeComn_RemoveXData(piece, L"T_ATT");
    // The piece carries copies of the plan object's records, so ReplaceSectionPieceCallback can
    // later find the link record on a section piece just as on a plan piece.
    for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR"})
        if (const auto record = hostutil::XDataStrings(plan, app))
            (void)hostutil::WriteXDataStrings(piece, app, *record);
    // The link from the plan object to the piece carries the direction; the one back, set further
    // down, carries no extras.
    const host::StringList extras = PlaneExtras();
    (void)KxceComn_SetPlane(plan, piece, &extras, tarvo::kPlaneLinkApp);
    (void)hostutil::WriteXDataStrings(piece, L"KX_REPORT", {L"0"});
    tarvo::section::JoinSectionRun(run, piece);
    std::wstring layer, linetype;
    int lineWeight = 0, colour = 0;
    (void)RootComn_GetRootLineInfo(plan, nullptr, layer, linetype, lineWeight, colour);
    // Two sources are used: layer and colour come from RootComn_GetRootLineInfo, while linetype
    // and weight come from the link record, whose fields depend on riserPass.
    const auto [pieceLinetype, pieceWeight] = PieceLineSettings(plan, riserPass);
    KxComn_ExChangeProperties(piece, layer.c_str(), pieceLinetype.c_str(), pieceWeight, colour, 0,
                              0);
    (void)KxceComn_SetPlane(piece, plan, nullptr, tarvo::kPlaneLinkApp);
    tarvo::section::PipeSections().runPieces.push_back(piece);
    return piece;
}

// The section block of the plan object's material and size under name (an empty one, which the
// fitting fills with a plain piece, when the size has no section drawing); null when the table
// has no row.
std::unique_ptr<host::BlockReference> MaterialSectionBlock(host::ObjectId plan,
                                                           const std::wstring& name)
{
    std::wstring drawing;
    double size = 0.0;
    // S040 and S120 together choose the table row. Without a row there is no fallback, and the
    // caller leaves the piece out.
    if (PipeComn_ReadMaterialTable(drawing, size, SegmentAttribute(plan, L"S040"),
                                   SegmentAttribute(plan, L"S120"), nullptr, nullptr) != 0)
        return nullptr;
    std::unique_ptr<host::BlockReference> reference;
    if (InsertSectionDrawingBlock(reference, drawing, size, name) == 0 && reference)
        return reference;
    // No section drawing of the size: a plain piece, as the plan draws it.
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return nullptr;
    auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
    if (!table)
        return nullptr;
    // A block already in the table under this name is used as it is; only otherwise is an empty
    // one added.
    auto block = table->GetId(name);
    if (!block)
        block = table->Add(std::make_unique<host::BlockRecord>(name));
    if (!block)
        return nullptr;
    return std::make_unique<host::BlockReference>(host::Point3d(), *block);
}

// Where the line through a and b crosses the horizontal line through level.
host::Point3d AtLevel(const host::Point3d& a, const host::Point3d& b, const host::Point3d& level)
{
    // A level line doesn't cross another level, so a's x is kept at the wanted height, which also
    // avoids a division by zero.
    if (b.y == a.y)
        return {a.x, level.y, a.z};
    // t is the share of the way from a to b: a = (0,0), b = (100,50) and level 20 give t = 0.4 and
    // the point (40,20).
    const double t = (level.y - a.y) / (b.y - a.y);
    return a + (b - a) * t;
}

// The piece's ends cut at the band's edges (with their reference points).
void CutAtBand(const SectionEngineRun& run, std::array<host::Point3d, 4>& outline)
{
    if (!run.HasBand())
        return;
    // The band's edges go through run.transform as the ends did, so the y values compared below
    // are in the same frame.
    const host::Point3d lowLevel = SectionPoint(run, 0, run.lower, 0);
    const host::Point3d highLevel = SectionPoint(run, 0, run.upper, 0);
    for (int end : {0, 1}) {
        host::Point3d& point = outline[end];
        if (point.y < lowLevel.y)
            point = AtLevel(outline[0], outline[1], lowLevel);
        else if (point.y > highLevel.y)
            point = AtLevel(outline[0], outline[1], highLevel);
        // Done for an end inside the band too: with a band, the section-line ends become the axis
        // ends, and the fittings' positions put there before are dropped.
        outline[end + 2] = point;
    }
}

// The turn back of the plan to its own frame for KX_PORIGIN.
host::Point3d TurnedBack(const SectionEngineRun& run, host::Point3d point)
{
    // While the pieces are drawn the plan stands turned. Without this, KX_PORIGIN would hold
    // turned coordinates that no longer fit the plan after the engine has turned it back.
    if (run.code == L"B" || run.code == L"C" || run.code == L"D")
        point.TransformBy(host::Matrix3d::Rotation(-host::DegToRad(run.angleDeg),
                                                   host::Vector3d(0, 0, 1), run.centre));
    return point;
}

// The fittings and equipment of the list at the segment's ends (see DrawSegmentSection).
host::ObjectIdList SegmentFittings(const SectionEngineRun& run, host::ObjectId segment,
                                   const std::vector<host::Point3d>& ends)
{
    host::ObjectIdList fittings, equipment;
    CollectConnectedSectionParts(run.ids, segment, fittings, kClassSymbols, 0, nullptr, false);
    CollectConnectedSectionParts(run.ids, segment, equipment, kClassEquipment, 0, nullptr, false);
    // Equipment goes behind the symbols, so fittings[0] is equipment only when no symbol was
    // found.
    fittings.insert(fittings.end(), equipment.begin(), equipment.end());
    if (SegmentNumber(segment, L"S402") != 0.0) {
        std::vector<int> heights;
        // Heights are cut to whole units, as the parts' levels are below, before they are
        // compared.
        for (const host::Point3d& end : ends)
            heights.push_back(static_cast<int>(SegmentHeightAt(segment, end)));
        std::erase_if(fittings, [&](host::ObjectId part) {
            const int level = static_cast<int>(SegmentNumber(part, L"S401"));
            // On a sloped segment a part must lie within 2 of the height of one end: with ends at
            // 2800 and 2850, a part at 2852 stays and one at 2810 goes.
            return std::none_of(heights.begin(), heights.end(),
                                [&](int h) { return std::abs(level - h) <= 2; });
        });
        if (!SegmentAttribute(segment, L"S401").empty())
            DropPartsOutsideHeights(SegmentHeightAt(segment, ends[0]),
                                    SegmentHeightAt(segment, ends[1]), fittings);
    }
    // DrawSegmentSection handles one or two fittings and ignores a longer list. With ",RCC" in the
    // option SEC, the list is cut down to the first part found at each end, in the order of the
    // ends.
    if (fittings.size() > 2 && tarvo::ReadOption(L"SEC").find(L",RCC") != std::wstring::npos) {
        host::ObjectIdList atEnds;
        for (const host::Point3d& end : ends) {
            host::ObjectIdList touching;
            CollectConnectedSectionParts(fittings, segment, touching, 0, 0, &end, false);
            if (!touching.empty())
                atEnds.push_back(touching.front());
        }
        fittings = atEnds;
    }
    return fittings;
}

std::optional<host::Point3d> PositionOf(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return std::nullopt;
    return reference->Position();
}

// The connection point of the piece nearest to toward; the point itself when it has none.
host::Point3d SnappedToPiece(host::ObjectId piece, const host::Point3d& point,
                             const host::Point3d& toward)
{
    host::ObjectId id = piece;
    host::Point3d from = toward;
    host::Point3d nearest;
    return KxComn_GetNearConnectPoint(id, from, nearest, nullptr) == 0 ? nearest : point;
}

// A fitting's height at its position, as a section point.
host::Point3d FittingSectionPoint(const SectionEngineRun& run, host::ObjectId fitting,
                                  const host::Point3d& fallback)
{
    // Equipment doesn't set the height of the segment's end, so the end calculated from the
    // segment itself is kept.
    if (PipeComn_PgetPartsType(fitting) == 0)
        return fallback;
    const auto at = PositionOf(fitting);
    if (!at)
        return fallback;
    // The end moves to the fitting's own x and S401 level, which can differ from the segment's
    // mark and height.
    return SectionPoint(run, at->x, SegmentNumber(fitting, L"S401"), at->z);
}

// Where a piece whose first fitting failed ends on its second fitting's section piece: the
// connection point the section line from s reaches first, the piece's branch when the piece
// meets the plan fitting at the fitting's tee branch; e when the piece has no such point.
host::Point3d SecondFittingEnd(host::ObjectId fitting, host::ObjectId piece,
                               host::ObjectId segment, const host::Point3d& s,
                               const host::Point3d& e)
{
    // The point shared by fitting and segment in the plan tells whether the segment leaves by the
    // tee branch; that answer then guides the choice on the section piece.
    const host::Point3d common = GetCommonConnectPoint(fitting, segment);
    const bool branch = GetTeeBranchPoint(fitting, &common, nullptr);
    host::Point3d chosen;
    return GetSectionConnectPoint({s, e}, piece, chosen, branch, segment) == 0 ? chosen : e;
}

// Draws the fitting on the segment's behalf and enters it in the run. A refusal is reported to the
// user, and false tells the caller to fall back on the ends it has; it doesn't stop the run.
bool DrawFitting(SectionEngineRun& run, host::ObjectId fitting, host::ObjectId segment,
                 host::ObjectId& piece)
{
    std::wstring why;
    if (DrawRoutePartSection(fitting, L"", run.scaleFactor, run.transform, run.parts, piece,
                             run.upper, run.lower, run.code, run.centre, segment, &why) == 0) {
        tarvo::section::JoinSectionRun(run, piece);
        return true;
    }
    tarvo::section::SayPartSectionRefused(fitting, why);
    return false;
}

// Stands in for the piece of a segment that runs along the view and so shrinks to a point. The
// symbol gets the segment's S401 as both of its levels.
void DrawEndOnSegment(SectionEngineRun& run, host::ObjectId segment, const host::Point3d& at,
                      bool hadFittings)
{
    const double level = SegmentNumber(segment, L"S401");
    host::ObjectId symbol;
    // The symbol's block is named "RBSSEC…", as a section piece.
    if (KxceComn_MakePipePlane(GetSectionDirectionCode(), at, segment, level, level, &symbol,
                               L"RBSSEC") != 0)
        return;
    tarvo::section::JoinSectionRun(run, symbol);
    if (tarvo::section::PipeSections().addinSectionFlag != 0)
        run.addinPieces.push_back(symbol);
    // Without fittings, the symbol's members on STANDPIPE_LAYER move to the segment's layer. They
    // are members of the block, so the change is made in the block record, not on the reference.
    if (!hadFittings) {
        std::wstring layer, linetype;
        int lineWeight = 0, colour = 0;
        (void)RootComn_GetRootLineInfo(segment, nullptr, layer, linetype, lineWeight, colour);
        host::ObjectId block;
        if (auto reference = host::OpenForRead<host::BlockReference>(symbol))
            block = reference->BlockRecordId();
        if (auto record = host::OpenForRead<host::BlockRecord>(block))
            for (host::ObjectId member : record->EntityIds())
                if (auto entity = host::OpenForWrite<host::Entity>(member))
                    if (host::EqualCaseless(entity->Layer(), STANDPIPE_LAYER))
                        (void)entity->SetLayer(layer);
    }
    tarvo::section::PipeSections().sectionWithPieces.push_back(symbol);
}

}  // namespace

namespace tarvo::section {

// Widens the section extents by the piece as it stands at this moment, so it should be in place
// before the call. The test of the group keeps a second call from entering it twice.
void JoinSectionRun(SectionEngineRun& run, host::ObjectId piece)
{
    if (run.sectionExtents != nullptr)
        (void)KxComn_getBlockRefGeomExtents(piece, *run.sectionExtents, host::Matrix3d::Identity(),
                                            0);
    if (auto group = host::OpenForWrite<host::Group>(run.group))
        if (!group->Has(piece))
            (void)group->Append(piece);
}

void SayPartSectionRefused(host::ObjectId part, const std::wstring& why)
{
    const std::wstring refused =
        tarvo::PartNameOf(part) + LoadText(tarvo::res::kSectionPartRefused);
    // Without a reason the message goes to the command line at each refusal; with one it goes
    // through WarnDataOnce.
    if (why.empty())
        host::Print(L"\n" + refused);
    else
        kxcomn::WarnDataOnce(refused + L" " + why);
}

std::optional<RiserSpan> SingleRiserSpan(const std::wstring& s401, const std::wstring& s304,
                                         bool hasBand, double upper, double lower)
{
    const double bottom = host::WtoF(s401);
    const double rise = host::WtoF(s304);
    // band gives the limits for a side the riser leaves open: the height band if there is one,
    // else -1200 to 4000 for no rise, else the riser's own span widened by 1000 at both ends.
    RiserSpan band;
    if (hasBand) {
        band = {lower, upper};
    } else if (rise == 0.0) {
        band = {-1200.0, 4000.0};
    } else {
        band = {std::min(bottom, bottom + rise) - 1000.0, std::max(bottom, bottom + rise) + 1000.0};
    }
    // Without a starting height the riser can't be placed, so it fills the whole band whatever
    // S304 says.
    if (s401.empty())
        return band;
    // A sign alone leaves that side open. With S401 at 1000 and a band from 0 to 3500, "+" gives
    // 1000 to 3500 and "-" gives 0 to 1000.
    if (s304 == L"+")
        return RiserSpan{bottom, band.top};
    if (s304 == L"-")
        return RiserSpan{band.bottom, bottom};
    // With a rise of 0, S401 alone doesn't limit the span.
    if (rise == 0.0)
        return band;
    // A negative rise runs downwards: S401 2000 with S304 -500 gives 1500 to 2000.
    double low = std::min(bottom, bottom + rise);
    double high = std::max(bottom, bottom + rise);
    if (hasBand) {
        // A riser wholly below or above the band has no section; one that only reaches its edge is
        // kept. Otherwise the span is cut, so 1000 to 3000 in a band from 1200 to 2500 becomes
        // 1200 to 2500.
        if ((low < lower && high < lower) || (low > upper && high > upper))
            return std::nullopt;
        low = std::max(low, lower);
        high = std::min(high, upper);
    }
    return RiserSpan{low, high};
}

}  // namespace tarvo::section

// The ends pass through up to three stages: the segment's own heights, the heights of the fittings
// drawn at them, and the connection points of those fittings' section pieces. reference1 and
// reference2 become the section-line ends that RebuildPipePieceSection gets beside the axis ends s
// and e.
void DrawSegmentSection(SectionEngineRun& run, host::ObjectId segment)
{
    const double level = SegmentNumber(segment, L"S401");
    // Only S401 is tested here, and a level on the band's edge stays in. A sloped segment that
    // passes and leaves the band further along is cut by CutAtBand.
    if (run.HasBand() && (level > run.upper || level < run.lower))
        return;
    // Two length points are needed to place the segment; further ones are ignored.
    const std::vector<host::Point3d> marks = tarvo::MarksOn(segment, KXLENGTH_LAYER);
    if (marks.size() < 2)
        return;
    const std::vector<host::Point3d> ends(marks.begin(), marks.begin() + 2);
    host::Point3d s = SectionPoint(run, ends[0].x, SegmentHeightAt(segment, ends[0]), ends[0].z);
    host::Point3d e = SectionPoint(run, ends[1].x, SegmentHeightAt(segment, ends[1]), ends[1].z);
    host::Point3d reference1 = s, reference2 = e;

    const host::ObjectIdList fittings = SegmentFittings(run, segment, ends);
    // With no fitting, or with more than two, the ends stay at the segment's own heights and no
    // fitting is drawn from here.
    if (fittings.size() == 1 || fittings.size() == 2) {
        // Kept for the case that a fitting can't be drawn, when its height must not shape the
        // segment's end.
        const host::Point3d ownS = s, ownE = e;
        // From here on s goes with fittings[0] and e with fittings[1], not with the order of the
        // plan marks.
        s = FittingSectionPoint(run, fittings[0], s);
        host::ObjectId first, second;
        if (!DrawFitting(run, fittings[0], segment, first)) {
            if (fittings.size() == 2) {
                e = FittingSectionPoint(run, fittings[1], e);
                if (DrawFitting(run, fittings[1], segment, second)) {
                    // Only the second fitting was drawn. The segment ends on that piece, while s
                    // stays at the position and level of the first fitting.
                    e = SecondFittingEnd(fittings[1], second, segment, s, e);
                } else {
                    // Neither fitting could be drawn, so the segment goes back to its own two
                    // ends.
                    s = ownS;
                    e = ownE;
                }
            } else {
                s = ownS;
            }
            reference1 = s;
            reference2 = e;
        } else {
            // Equipment leaves the section line's start at s; another fitting moves it to the
            // position of its section piece.
            reference1 = PipeComn_PgetPartsType(first) == 0 ? s : PositionOf(first).value_or(s);
            if (fittings.size() == 2) {
                e = FittingSectionPoint(run, fittings[1], e);
                if (!DrawFitting(run, fittings[1], segment, second)) {
                    // The second fitting failed: e stays at that fitting's level and the first end
                    // is snapped towards it.
                    s = SnappedToPiece(first, s, e);
                    reference2 = e;
                } else {
                    reference2 = PositionOf(second).value_or(e);
                    const host::Point3d towardSecond = reference2;
                    const host::Point3d towardFirst = reference1;
                    // Each end is snapped towards the position of the other fitting's piece, not
                    // towards an end already snapped, so the order of these two steps doesn't
                    // change the result.
                    s = SnappedToPiece(first, s, towardSecond);
                    e = SnappedToPiece(second, e, towardFirst);
                }
            } else {
                // The free end: the plan end nothing of the list touches.
                host::Point3d start, end;
                if (RuleComn_rootPoint(segment, start, end, false) == 0) {
                    host::ObjectIdList touching;
                    CollectConnectedSectionParts(run.ids, segment, touching, 0, 0, &start, false);
                    const host::Point3d free = touching.empty() ? start : end;
                    // s may belong to either mark, so the free end is looked up by distance: the
                    // nearer mark supplies the point and height for e. Taking ends[1] outright
                    // could set both ends of the piece at the same place.
                    const host::Point3d mark =
                        free.DistanceTo(ends[0]) <= free.DistanceTo(ends[1]) ? ends[0] : ends[1];
                    e = SectionPoint(run, mark.x, SegmentHeightAt(segment, mark), mark.z);
                }
                reference2 = e;
                s = SnappedToPiece(first, s, e);
            }
        }
    }

    const std::optional<std::wstring> name = FreePieceName(tarvo::PartNameOf(segment) + L"SEC");
    if (!name) {
        // DrawRouteSection tests this flag before each further element, so one name that can't be
        // made ends the whole run.
        run.stopped = true;
        return;
    }
    // The segment is seen end on. One from plan (300,0) to (300,5000) at height 2800 has both ends
    // at (300,2800), a distance of 0, so a symbol is drawn instead of a piece.
    if (s.DistanceTo(e) <= 1.0) {
        DrawEndOnSegment(run, segment, s, !fittings.empty());
        return;
    }
    // When there is no table row, only the segment is left out; the fittings drawn above stay in
    // the section.
    std::unique_ptr<host::BlockReference> block = MaterialSectionBlock(segment, *name);
    if (!block)
        return;
    // The order is the one RebuildPipePieceSection expects. The cut comes before the rebuild
    // because the block's content is made from these points.
    std::array<host::Point3d, 4> outline = {s, e, reference1, reference2};
    CutAtBand(run, outline);
    RebuildPipePieceSection(outline, *block, segment);
    const host::ObjectId piece = AddRoutePiece(run, segment, std::move(block), false);
    if (piece.IsNull())
        return;
    // KX_PORIGIN records the segment's two ends as plan x and y. When the ends can't be read, the
    // piece stays without that record.
    host::Point3d start, end;
    if (RuleComn_rootPoint(segment, start, end, false) == 0) {
        start = TurnedBack(run, start);
        end = TurnedBack(run, end);
        (void)hostutil::WriteXDataStrings(
            piece, L"KX_PORIGIN",
            {host::Format(L"%lf", start.x), host::Format(L"%lf", start.y),
             host::Format(L"%lf", end.x), host::Format(L"%lf", end.y)});
    }
    if (host::Database* db = host::WorkingDatabase())
        (void)KxceComn_HideUnderPart(piece, run.code.c_str(), *db);
}

namespace {

// The riser's connected parts kept one per end (bottom first), judged by the connection points
// of the section pieces the run has drawn for them so far.
host::ObjectIdList KeptRiserEndParts(const SectionEngineRun& run, const host::Point3d& at,
                                     const host::ObjectIdList& connected, double bottom,
                                     double top)
{
    std::vector<tarvo::section::RiserEndCandidate> candidates;
    // A part without a section piece still gets a candidate, only without heights. The filter
    // returns indices, so candidates and connected must stay in step.
    for (host::ObjectId part : connected) {
        tarvo::section::RiserEndCandidate candidate;
        candidate.level = SegmentNumber(part, L"S401");
        host::ObjectId piece = GetSectionOfPlanObject(part);
        std::vector<host::Point3d> points;
        if (!piece.IsNull() &&
            KxComn_GetConnectPoint(piece, points, KXCONECT_LAYER.c_str(), nullptr) == 0)
            for (const host::Point3d& point : points)
                candidate.pieceConnectHeights.push_back(point.y);
        candidates.push_back(std::move(candidate));
    }
    // Two kinds of height are handed over: bottom and top to compare with the parts' S401, and
    // bottomY and topY, moved by run.transform, to compare with points of section pieces.
    const double bottomY = SectionPoint(run, at.x, bottom, at.z).y;
    const double topY = SectionPoint(run, at.x, top, at.z).y;
    host::ObjectIdList kept;
    for (std::size_t index :
         tarvo::section::RiserPartsOnePerEnd(candidates, bottom, top, bottomY, topY))
        kept.push_back(connected[index]);
    return kept;
}

// An end-mark part left out of the riser's piece filter: the option TCB asks for it (",ES") and
// its section drawing is a plain end drawing ("SE-", "SEB-", "SET-" after a folder separator).
bool EndMarkLeftOutOfRiserFilter(host::ObjectId part)
{
    if (tarvo::ReadOption(L"TCB").find(L",ES") == std::wstring::npos)
        return false;
    std::wstring drawing = SegmentAttribute(part, L"SDNM");
    // Both kinds of separator are made alike, so each mark needs one spelling only.
    std::replace(drawing.begin(), drawing.end(), L'\\', L'/');
    for (const wchar_t* mark : {L"/SE-", L"/SEB-", L"/SET-"})
        if (drawing.find(mark, 1) != std::wstring::npos)
            return true;
    return false;
}

// The riser's connected parts whose section pieces (in the run's group) stand at its ends; the
// ends are taken from the riser reference point when the run has one.
host::ObjectIdList RiserPartsTouchingPieces(const SectionEngineRun& run, const host::Point3d& at,
                                            const host::ObjectIdList& connected, double bottom,
                                            double top)
{
    std::vector<tarvo::section::RiserPairCandidate> candidates;
    for (host::ObjectId part : connected) {
        tarvo::section::RiserPairCandidate candidate;
        const int kind = PipeComn_PgetPartsType(part);
        candidate.equipment = kind == 0;
        host::ObjectId piece;
        // Only parts of kind 0 or 8 look for their piece, which is found in the run's group by the
        // part name with "SEC" behind it. The others stay unpaired but keep their place in the
        // list, as the filter answers with indices.
        if ((kind == 0 || (kind == 8 && !EndMarkLeftOutOfRiserFilter(part))) &&
            FindGroupMemberByBlockName(run.group, tarvo::PartNameOf(part) + L"SEC", piece) == 0) {
            candidate.paired = true;
            candidate.piecePosition = PositionOf(piece);
            (void)KxComn_GetConnectPoint(piece, candidate.pieceConnects, KXCONECT_LAYER.c_str(),
                                         nullptr);
        }
        candidates.push_back(std::move(candidate));
    }
    host::Point3d from = at;
    double lift = 0.0;
    if (run.riserReference) {
        const host::Point3d& e = *run.riserReference;
        // The riser is moved by the reference point's x distance from the centre and raised by its
        // y. With at.x 500, centre.x 400 and a reference at (1000,200), x becomes 1100 and a
        // bottom of 0 becomes 200.
        from = {at.x + e.x - run.centre.x, e.y, e.z};
        lift = e.y;
    }
    const host::Point3d bottomPoint = SectionPoint(run, from.x, bottom + lift, from.z);
    const host::Point3d topPoint = SectionPoint(run, from.x, top + lift, from.z);
    host::ObjectIdList kept;
    for (std::size_t index :
         tarvo::section::RiserPartsAtEnds(candidates, bottomPoint, topPoint))
        kept.push_back(connected[index]);
    return kept;
}

// Equipment ("KK" parts) by the part name.
bool IsEquipmentPart(host::ObjectId part)
{
    return KxComn_GetRootType(part, nullptr) == 0;
}

// The ends of a riser piece between the connected parts lower and upper snapped to their section
// pieces: onto a fitting's nearest connection point; against equipment the ends are first
// swapped when the second lies nearer the piece, and the snap kept only when it stays within 0.2
// of the end's x.
void SnapRiserEnds(host::ObjectId firstPart, host::ObjectId secondPart, host::Point3d& firstEnd,
                   host::Point3d& secondEnd, host::Point3d& snappedFirst,
                   host::Point3d& snappedSecond)
{
    const host::ObjectId firstPiece = GetSectionOfPlanObject(firstPart);
    if (!firstPiece.IsNull()) {
        if (!IsEquipmentPart(firstPart)) {
            snappedFirst = SnappedToPiece(firstPiece, firstEnd, firstEnd);
        } else {
            // The ends and their snapped copies are swapped together, so they stay matched. The
            // swap also reaches the caller, which later works out the drawing order from the new
            // heights, and the second part is then snapped from the swapped end.
            if (const auto position = PositionOf(firstPiece);
                position && secondEnd.DistanceTo(*position) < firstEnd.DistanceTo(*position)) {
                std::swap(firstEnd, secondEnd);
                std::swap(snappedFirst, snappedSecond);
            }
            const host::Point3d snapped = SnappedToPiece(firstPiece, firstEnd, firstEnd);
            // A connection point at the side of the equipment would tilt the riser: for an end at
            // x 500, one at 500.1 is taken and one at 512 is not.
            if (std::fabs(snapped.x - firstEnd.x) <= 0.2)
                snappedFirst = snapped;
        }
    }
    const host::ObjectId secondPiece = GetSectionOfPlanObject(secondPart);
    // Equipment as the second part leaves its end where the span put it.
    if (!secondPiece.IsNull() && !IsEquipmentPart(secondPart))
        snappedSecond = SnappedToPiece(secondPiece, secondEnd, secondEnd);
}

// The end of a lone riser piece nearer the height of its one connected part's section piece,
// snapped to that piece.
void SnapSingleRiserEnd(host::ObjectId part, const host::Point3d& firstEnd,
                        const host::Point3d& secondEnd, host::Point3d& snappedFirst,
                        host::Point3d& snappedSecond)
{
    const host::ObjectId piece = GetSectionOfPlanObject(part);
    const auto position = piece.IsNull() ? std::nullopt : PositionOf(piece);
    if (!position)
        return;
    // Equal distances go to the first end. With ends at 0 and 3000 and the piece at 2900, the
    // second end is snapped.
    if (std::fabs(firstEnd.y - position->y) <= std::fabs(secondEnd.y - position->y))
        snappedFirst = SnappedToPiece(piece, firstEnd, firstEnd);
    else
        snappedSecond = SnappedToPiece(piece, secondEnd, secondEnd);
}

// A lone riser piece through a tee (kind 6) whose section piece is drawn is rebuilt at that
// piece by the route replacement, one piece on each side of it; the new pieces take the old
// one's place in the group and lists, link to the riser and the riser to all of them.
void RebuildRiserPieceAtTee(SectionEngineRun& run, host::ObjectId riser, host::ObjectId piece,
                            host::ObjectId tee)
{
    const host::ObjectId teePiece = GetSectionOfPlanObject(tee);
    // Without a drawn tee the riser stays the single piece already added, as it also does when the
    // replacement fails or gives back only that piece.
    if (teePiece.IsNull())
        return;
    host::ObjectIdList made;
    if (RuleComn_rootReplace(&ReplaceSectionPieceCallback, piece, teePiece, made, nullptr,
                             kxcomn::route::kPipeRouteKind, true, false, false) != 0 ||
        made.empty() || (made.size() == 1 && made.front() == piece))
        return;
    auto& shared = tarvo::section::PipeSections();
    // The old piece leaves both lists before its successors enter, or later steps would work with
    // a piece that has been replaced.
    std::erase(shared.runPieces, piece);
    std::erase(run.addinPieces, piece);
    const host::StringList extras = PlaneExtras();
    host::StringList others;
    // ReplaceSectionPieceCallback only makes and adds a piece; group, extents, lists and links are
    // supplied here for each new one.
    for (host::ObjectId rebuilt : made) {
        (void)KxceComn_SetPlane(riser, rebuilt, &extras, tarvo::kPlaneLinkApp);
        tarvo::section::JoinSectionRun(run, rebuilt);
        shared.runPieces.push_back(rebuilt);
        if (shared.addinSectionFlag != 0)
            run.addinPieces.push_back(rebuilt);
        // The first new piece's link back to the riser also names the handles of the others.
        if (rebuilt != made.front())
            others.push_back(KxceComn_GetHandleStringById(rebuilt));
    }
    (void)KxceComn_SetPlane(made.front(), riser, &others, tarvo::kPlaneLinkApp);
}

}  // namespace

// Draws one piece between each pair of neighbouring connected parts or, with fewer than two parts
// left after filtering, a single piece over the span from SingleRiserSpan. The parts' section
// pieces must exist already, because both the filters and the snapping read their points.
void DrawRiserSection(SectionEngineRun& run, host::ObjectId riser)
{
    const auto at = PositionOf(riser);
    if (!at)
        return;
    host::ObjectIdList connected;
    (void)RuleComn_getGroupRootIDs(riser, connected, 0, 0);
    // Route pieces are dropped, so only the other connected parts can divide or end the riser.
    std::erase_if(connected, [](host::ObjectId part) { return PipeComn_PgetPartsType(part) == 1; });

    const std::wstring s401 = SegmentAttribute(riser, L"S401");
    const std::wstring s304 = SegmentAttribute(riser, L"S304");
    const std::wstring pattern = CPipeRoot().IsRootSD(riser) != 0 ? L"RTM%sSEC" : L"RT%sSEC";
    // Choosing one part per end needs a numeric rise other than 0, since only that gives the riser
    // two ends of its own.
    if (connected.size() >= 2 && host::WtoF(s304) != 0.0)
        connected = KeptRiserEndParts(run, *at, connected, host::WtoF(s401),
                                      host::WtoF(s401) + host::WtoF(s304));
    // This can bring the list below two parts, which then leads to the single span.
    if (!connected.empty())
        connected = RiserPartsTouchingPieces(run, *at, connected, host::WtoF(s401),
                                             host::WtoF(s401) + host::WtoF(s304));

    // Pieces between pairs of connected parts, by height.
    std::vector<std::pair<double, host::ObjectId>> spans;
    std::optional<tarvo::section::RiserSpan> single;
    if (connected.size() < 2) {
        single = tarvo::section::SingleRiserSpan(s401, s304, run.HasBand(), run.upper, run.lower);
        // A lone part other than a tee closes one side of a riser that has no extent of its own. A
        // tee (kind 6) doesn't; it divides the finished piece further down.
        if (connected.size() == 1 && PipeComn_PgetPartsType(connected[0]) != 6 && single &&
            !(!s401.empty() && (s304 == L"+" || s304 == L"-" || host::WtoF(s304) != 0.0))) {
            const double partLevel = SegmentNumber(connected[0], L"S401");
            const auto link = hostutil::XDataStrings(connected[0], L"KX_LINK");
            const host::StringList fields =
                link && !link->empty() ? host::Split(link->front(), L"|") : host::StringList{};
            // With "04" the part is the lower end, otherwise the upper one. For a span from 0 to
            // 3000 and a part at 2800, the first gives 2800 to 3000 and the second 0 to 2800. A
            // part beyond the opposite end leaves nothing to draw.
            if (fields.size() > 5 && fields[5] == L"04") {
                if (partLevel > single->top)
                    return;
                single->bottom = std::max(partLevel, single->bottom);
            } else {
                if (partLevel < single->bottom)
                    return;
                single->top = std::min(partLevel, single->top);
            }
        }
        if (!single)
            return;
        // The single span is listed bottom first and has no parts, whereas the parts below are
        // sorted from the highest down. So the first end isn't the upper one in both cases, and
        // the order is settled later by comparing heights.
        spans = {{single->bottom, {}}, {single->top, {}}};
    } else {
        for (host::ObjectId part : connected)
            spans.emplace_back(SegmentNumber(part, L"S401"), part);
        std::sort(spans.begin(), spans.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
    }

    // Neighbouring entries form a piece: parts at 3000, 1500 and 0 give one from 3000 to 1500 and
    // one from 1500 to 0.
    for (std::size_t i = 0; i + 1 < spans.size(); ++i) {
        double first = spans[i].first, second = spans[i + 1].first;
        if (connected.size() >= 2) {
            // The riser's own heights go before the levels of the parts: S401 1000 and S304 2000
            // give 3000 down to 1000.
            if (!s401.empty() && s401 != L"-" && host::WtoF(s304) != 0.0) {
                const double bottom = host::WtoF(s401), top = bottom + host::WtoF(s304);
                first = std::max(bottom, top);
                second = std::min(bottom, top);
            }
            // Needed for pieces between parts only, as SingleRiserSpan has already taken the band
            // into account. A pair wholly outside is skipped and the next one is still tried.
            if (run.HasBand()) {
                if ((first < run.lower && second < run.lower) ||
                    (first > run.upper && second > run.upper))
                    continue;
                second = std::max(second, run.lower);
                first = std::min(first, run.upper);
            }
        }
        // Asked for anew for each piece, since each needs a block of its own to be rebuilt.
        const std::optional<std::wstring> name =
            FreePieceName(host::Format(pattern, tarvo::PartNameOf(riser).c_str()));
        if (!name) {
            run.stopped = true;
            return;
        }
        std::unique_ptr<host::BlockReference> block = MaterialSectionBlock(riser, *name);
        if (!block)
            continue;
        host::Point3d firstEnd = SectionPoint(run, at->x, first, at->z);
        host::Point3d secondEnd = SectionPoint(run, at->x, second, at->z);
        // Two sets of ends are kept: the snapped ones become the axis, the others stay as the ends
        // of the section line.
        host::Point3d snappedFirst = firstEnd, snappedSecond = secondEnd;
        if (connected.size() >= 2)
            SnapRiserEnds(spans[i].second, spans[i + 1].second, firstEnd, secondEnd, snappedFirst,
                          snappedSecond);
        else if (connected.size() == 1 && PipeComn_PgetPartsType(connected[0]) != 6)
            SnapSingleRiserEnd(connected[0], firstEnd, secondEnd, snappedFirst, snappedSecond);
        // The piece starts at its lower end when the riser has no S401, runs down by "-" or has no
        // rise, or when that end lies within 1 of S401. S401 3000 with S304 -2000 has its lower
        // end at 1000, so it starts at the top.
        const bool lowerFirst = s401.empty() || s304 == L"-" || host::WtoF(s304) == 0.0 ||
                                std::fabs(std::min(first, second) - host::WtoF(s401)) <= 1.0;
        const bool firstIsLower = firstEnd.y <= secondEnd.y;
        // True when the first end is the one to start with: it is the lower and the lower is
        // wanted, or the upper and the upper is wanted. The heights are compared after snapping,
        // which may have swapped the ends.
        const bool firstLeads = lowerFirst == firstIsLower;
        using Outline = std::array<host::Point3d, 4>;
        const Outline outline = firstLeads
                                    ? Outline{snappedFirst, snappedSecond, firstEnd, secondEnd}
                                    : Outline{snappedSecond, snappedFirst, secondEnd, firstEnd};
        // For a riser the rebuild doesn't compare the direction with the plan, so the order chosen
        // above is the one that counts.
        RebuildPipePieceSection(outline, *block, riser);
        const host::ObjectId piece = AddRoutePiece(run, riser, std::move(block), true);
        if (!piece.IsNull() && tarvo::section::PipeSections().addinSectionFlag != 0)
            run.addinPieces.push_back(piece);
        // The division at the tee comes after AddRoutePiece, because the route replacement works
        // on a piece that is already in the drawing and has an id.
        if (!piece.IsNull() && connected.size() == 1 &&
            PipeComn_PgetPartsType(connected[0]) == 6)
            RebuildRiserPieceAtTee(run, riser, piece, connected[0]);
        if (connected.size() < 2)
            break;
    }
}
