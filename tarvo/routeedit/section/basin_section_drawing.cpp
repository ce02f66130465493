// Drawing a placed catch-basin section from its layout.
#include "tarvo/routeedit/section/basin_section_drawing.h"

#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/routines/entity_style.h"
#include "tarvo/common/routines/material_table.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/route_rule_append.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/routeedit/section/basin_section_dimension.h"
#include "tarvo/routeedit/section/box_section_state.h"

#include "hostutil/blocks_core.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/angles.h"

#include <cmath>
#include <utility>

namespace {

namespace basin = tarvo::section::basin;

// Turns the computed layout of a catch-basin section into drawing entities: the header, the basins
// with their texts and marks, and the pipes with their breaks and dimensions. The layout comes
// from the shared BoxSections() state, and the draw methods add the caller's offset to its points
// without changing them. Basin outlines and route-mark pipes are first built as blocks around
// their own origin and then referenced at their place. The new ids go back into the state, where
// DrawSectionPipe pairs basins and pipes by position, so basins have to be drawn first and both in
// layout order.
constexpr wchar_t kMasuSectionApp[] = L"KX_MASUSECTION";
constexpr wchar_t kSectionReportApp[] = L"KX_REPORT";
constexpr wchar_t kSectionLinetype[] = L"CONTINUOUS";
constexpr int kSectionColour = 7;
constexpr int kByBlockColour = 0;
constexpr int kByLayerColour = 256;
constexpr int kOutlineNameWidth = 4;

// A section entity's look: colour 7, CONTINUOUS, the weight, on the catch-basin section layer.
void StyleSectionEntity(host::Entity& entity, host::LineWeight weight)
{
    (void)entity.SetLayer(KXMSECTION_LAYER);
    (void)entity.SetColorIndex(kSectionColour);
    (void)entity.SetLinetype(kSectionLinetype);
    (void)entity.SetLineWeight(weight);
}

// Takes points that already include the section offset; the id is that of the append.
host::ObjectId AddSectionLine(const host::Point3d& from, const host::Point3d& to)
{
    auto line = std::make_unique<host::Line>(from, to);
    StyleSectionEntity(*line, host::LineWeight::W000);
    return tarvo::AppendThroughRouteRules(std::move(line));
}

void AddSectionText(const host::Point3d& at, const std::wstring& text, bool centred)
{
    const basin::BoxSectionState& state = basin::BoxSections();
    auto entity = std::make_unique<host::Text>(at, text, state.textHeight, 0.0);
    // Centred text has its middle on the point, which the basin name needs to sit inside its mark.
    // Other text keeps the default alignment.
    if (centred) {
        (void)entity->SetHorizontalMode(host::TextHorzMode::Center);
        (void)entity->SetVerticalMode(host::TextVertMode::Middle);
    }
    (void)entity->SetAlignmentPoint(at);
    (void)entity->SetWidthFactor(state.widthFactor);
    // The shared style sets CONTINUOUS, so the ByLayer linetype has to follow it; in the other
    // order the text would end up CONTINUOUS.
    StyleSectionEntity(*entity, host::LineWeight::W000);
    (void)entity->SetLinetype(L"ByLayer");
    (void)tarvo::AppendThroughRouteRules(std::move(entity));
}

// The four lines of a closed outline, relative to origin, drawn as the block's own (ByBlock) and
// again as its hidden-line outline (ByLayer on the hidden-line layer).
void AppendOutlineTwice(host::BlockRecord& block, const std::vector<host::Point3d>& corners)
{
    for (const bool hidden : {false, true}) {
        // The remainder closes the outline: with four corners, i = 3 joins corner 3 to corner 0.
        // Both passes together add eight lines.
        for (std::size_t i = 0; i < corners.size(); ++i) {
            auto line =
                std::make_unique<host::Line>(corners[i], corners[(i + 1) % corners.size()]);
            // The ByBlock lines take colour, weight and linetype from the block reference, so the
            // plan style that CarryPlanRecords puts on the reference shows on them. The
            // hidden-line copy follows its own layer and is not affected.
            if (hidden) {
                (void)line->SetLayer(KXHIDE_LAYER);
                (void)line->SetLineWeight(host::LineWeight::ByLayer);
                (void)line->SetColorIndex(kByLayerColour);
                (void)line->SetLinetype(L"ByLayer");
            } else {
                (void)line->SetLineWeight(host::LineWeight::ByBlock);
                (void)line->SetColorIndex(kByBlockColour);
                (void)line->SetLinetype(L"ByBlock");
            }
            (void)block.AppendEntity(std::move(line));
        }
    }
}

// A new block of the working drawing under a free name of the prefix, holding what fill puts in;
// null when no name or block table is available.
template <typename Fill>
host::ObjectId MakeSectionBlock(const wchar_t* prefix, Fill fill)
{
    host::Database* db = host::WorkingDatabase();
    const std::optional<std::wstring> name = hostutil::FreeBlockName(prefix, kOutlineNameWidth);
    // Checked before fill runs, so no geometry is built when the block could not be stored.
    if (db == nullptr || !name)
        return {};
    // The record is filled in memory before the table is opened. If the table cannot be opened,
    // the record is still owned here and is freed on return.
    auto record = std::make_unique<host::BlockRecord>(*name);
    fill(*record);
    auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
    if (!table)
        return {};
    // The table takes over the record; a failed add gives a null id, which callers treat as no
    // block.
    auto added = table->Add(std::move(record));
    return added ? *added : host::ObjectId{};
}

// The piece takes the plan part's style and records, and the section marks.
void CarryPlanRecords(host::ObjectId piece, host::ObjectId plan, const wchar_t* kind)
{
    std::wstring layer, linetype;
    int weight = 0, colour = 0;
    // When the plan part's style cannot be read, the piece keeps the style it has.
    if (GetEntityStyle(plan, layer, linetype, weight, colour) == 0)
        (void)SetEntityStyle(piece, layer, linetype, weight, colour);
    // A record the plan part lacks is skipped, not written empty. The two section marks below are
    // written in either case; kind is "0" for a basin and "1" for a pipe.
    for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR"})
        if (const auto record = hostutil::XDataStrings(plan, app))
            (void)hostutil::WriteXDataStrings(piece, app, *record);
    (void)hostutil::WriteXDataStrings(piece, kSectionReportApp, host::StringList{L"0"});
    (void)hostutil::WriteXDataStrings(piece, kMasuSectionApp, host::StringList{kind});
}

host::ObjectId BlockOf(const host::BlockReference& reference)
{
    return reference.BlockRecordId();
}

}  // namespace

// Does nothing while a reference to the block remains, so it can be called after a failed append
// without harming a block in use. The members are erased first, then the record that lists them.
void EraseUnusedSectionBlock(host::ObjectId block)
{
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    if (!record || !record->BlockReferenceIds().empty())
        return;
    for (const host::ObjectId member : record->EntityIds())
        if (auto entity = host::OpenForWrite<host::Entity>(member))
            (void)entity->Erase();
    (void)record->Erase();
}

void SetInsertPosition(host::ObjectId id, const host::Point3d& point)
{
    if (auto reference = host::OpenForWrite<host::BlockReference>(id))
        (void)reference->SetPosition(point);
}

// The corners are stored relative to position, and the reference at position puts them back. With
// position (1000, 500), a corner at (900, 300) is stored as (-100, -200). Moving the reference
// later therefore moves the whole outline. On -1 the reference is left as it was passed in.
int MakeBasinOutlineBlock(std::unique_ptr<host::BlockReference>& reference,
                          const host::Point3d& position, const host::Point3d& bottomLeft,
                          const host::Point3d& topLeft, const host::Point3d& topRight,
                          const host::Point3d& bottomRight)
{
    const host::Vector3d toOrigin = host::Point3d() - position;
    const host::ObjectId block = MakeSectionBlock(L"KK", [&](host::BlockRecord& record) {
        AppendOutlineTwice(record, {bottomLeft + toOrigin, topLeft + toOrigin,
                                    topRight + toOrigin, bottomRight + toOrigin});
    });
    if (block.IsNull())
        return -1;
    reference = std::make_unique<host::BlockReference>(position, block);
    return 0;
}

// Reports failure only by leaving reference untouched, so callers pass an empty pointer and test
// it afterwards. At least four points are required, but only the first two, the ends of the centre
// line, are read.
void MakePipeOutlineBlock(const std::vector<host::Point3d>& points,
                          std::unique_ptr<host::BlockReference>& reference, double diameter)
{
    if (points.size() < 4)
        return;
    const host::Point3d origin;
    const host::Point3d far(points[1].x - points[0].x, points[1].y - points[0].y, 0);
    // The sides lie half a diameter to either side of the centre line. For ends (100, 50) and
    // (400, 50) and diameter 100, far is (300, 0), the direction 0 and the radius 50, which gives
    // left corners (0, 50) and (300, 50) and right corners (0, -50) and (300, -50).
    const double directionDeg = host::RadToDeg(std::atan2(far.y, far.x));
    const double radius = diameter / 2;
    host::Point3d left0, left1, right0, right1;
    RootComn_PointRotation2(origin, radius, directionDeg + 90, left0);
    RootComn_PointRotation2(far, radius, directionDeg + 90, left1);
    RootComn_PointRotation2(origin, radius, directionDeg - 90, right0);
    RootComn_PointRotation2(far, radius, directionDeg - 90, right1);
    const host::ObjectId block = MakeSectionBlock(L"RTM", [&](host::BlockRecord& record) {
        auto centre = std::make_unique<host::Line>(origin, far);
        (void)centre->SetLayer(KXCENTERLINE_LAYER);
        (void)centre->SetLineWeight(host::LineWeight::ByLayer);
        (void)centre->SetColorIndex(kByLayerColour);
        (void)centre->SetLinetype(L"ByLayer");
        (void)record.AppendEntity(std::move(centre));
        // The corners go round the rectangle: out along the left side, back along the right.
        // Listing right0 before right1 would draw the diagonals instead of the ends.
        AppendOutlineTwice(record, {left0, left1, right1, right0});
        // Each end gets one point on each of the two layers, four points in all.
        for (const std::wstring* layer : {&KXCONECT_LAYER, &KXLENGTH_LAYER})
            for (const host::Point3d& at : {origin, far}) {
                auto point = std::make_unique<host::PointEntity>(at);
                (void)point->SetLayer(*layer);
                (void)point->SetColorIndex(kByLayerColour);
                (void)record.AppendEntity(std::move(point));
            }
    });
    if (block.IsNull())
        return;
    // The pipe's direction is already in the block's geometry, so the reference needs only a
    // position and no rotation.
    reference = std::make_unique<host::BlockReference>(points[0], block);
}

// Belongs before the basins and pipes, because StyleSectionEntity ignores the result of setting
// the layer and does not create it.
void DrawSectionHeader(const host::Vector3d& offset)
{
    const basin::BoxSectionState& state = basin::BoxSections();
    auto line = std::make_unique<host::Line>(state.lineStart + offset, state.lineEnd + offset);
    (void)line->SetColorIndex(kSectionColour);
    (void)line->SetLinetype(kSectionLinetype);
    (void)line->SetLineWeight(host::LineWeight::W030);
    // The first entity makes the section layer when the drawing lacks it.
    hostutil::SetEntityLayer(*line, KXMSECTION_LAYER);
    (void)tarvo::AppendThroughRouteRules(std::move(line));
    AddSectionText(state.headerPosition + offset, state.headerText, false);
}

// The index must be valid for state.basins; it is not checked. Ascending calls keep drawnBasins in
// layout order.
void DrawSectionBasin(int index, const host::Vector3d& offset)
{
    basin::BoxSectionState& state = basin::BoxSections();
    basin::BasinSectionItem& item = state.basins[static_cast<std::size_t>(index)];
    std::unique_ptr<host::BlockReference> reference;
    if (MakeBasinOutlineBlock(reference, item.position, item.bottomLeft, item.topLeft,
                              item.topRight, item.bottomRight) != 0)
        return;  // no outline: the basin has nothing to add
    // Read now because the append takes the reference over; the id is still needed to remove the
    // block if the append fails.
    const host::ObjectId block = BlockOf(*reference);
    const host::ObjectId outline = tarvo::AppendThroughRouteRules(std::move(reference));
    if (outline.IsNull()) {
        EraseUnusedSectionBlock(block);  // no reference uses it
        return;
    }
    state.drawnBasins.push_back(outline);
    // The first basin has no left neighbour. Each later one draws the line from the previous
    // basin's top right to its own top left, so three drawn basins get two lines.
    if (index > 0) {
        const basin::BasinSectionItem& before = state.basins[static_cast<std::size_t>(index - 1)];
        (void)AddSectionLine(before.topRight + offset, item.topLeft + offset);  // the ground
    }
    // The reference was made at the layout position without the offset; this moves it to the
    // placed section.
    SetInsertPosition(outline, item.position + offset);
    item.outline = outline;
    CarryPlanRecords(outline, item.part, L"0");
    DrawBasinTexts(index, offset);
}

void DrawBasinTexts(int index, const host::Vector3d& offset)
{
    const basin::BoxSectionState& state = basin::BoxSections();
    const basin::BasinSectionItem& item = state.basins[static_cast<std::size_t>(index)];
    AddSectionText(item.groundPoint + offset, item.groundText, false);
    AddSectionText(item.invertPoint + offset, item.invertText, false);
    AddSectionText(item.namePoint + offset, item.nameText, true);
    // The mark is 100 units larger than the text height: a height of 300 gives a radius of 200, so
    // the mark reaches 50 beyond the text above and below.
    const double radius = (state.textHeight + 100) / 2;
    const host::Point3d centre = item.namePoint + offset;
    // Shape 1 is a circle and 2 a diamond with corners left, top, right and bottom; with any other
    // value the name stands without a mark.
    if (item.markShape == 1) {
        auto circle = std::make_unique<host::Circle>(centre, host::Vector3d::kZAxis, radius);
        StyleSectionEntity(*circle, host::LineWeight::W000);
        (void)tarvo::AppendThroughRouteRules(std::move(circle));
    } else if (item.markShape == 2) {
        const host::Point3d corners[] = {{centre.x - radius, centre.y, 0},
                                         {centre.x, centre.y + radius, 0},
                                         {centre.x + radius, centre.y, 0},
                                         {centre.x, centre.y - radius, 0}};
        for (int i = 0; i < 4; ++i)
            (void)AddSectionLine(corners[i], corners[(i + 1) % 4]);
    }
}

// Returns 0 once the piece is in the drawing, and -1 when none could be made; item.piece and
// drawnPipes are then unchanged.
int DrawSectionPipe(int index, const host::Vector3d& offset)
{
    basin::BoxSectionState& state = basin::BoxSections();
    basin::PipeSectionItem& item = state.pipes[static_cast<std::size_t>(index)];
    // The layout points are raised by half the diameter to get the centre line. A level pipe with
    // start.y 1000 and diameter 200 has its centre at 1100 and its outline from 1000 to 1200,
    // before the offset.
    const host::Point3d a =
        host::Point3d(item.start.x, item.start.y + item.diameter / 2, 0) + offset;
    const host::Point3d b = host::Point3d(item.end.x, item.end.y + item.diameter / 2, 0) + offset;
    host::ObjectId piece;
    if (host::StartsWithCaseless(tarvo::PartNameOf(item.part), L"RTM")) {
        // A route mark is drawn only when its material drawing can be had.
        std::wstring drawing;
        double outer = 0.0;
        std::unique_ptr<host::BlockReference> mark;
        // The order matters: the insert needs the drawing name that the table read fills in, and
        // is not tried when that read fails.
        if (PipeComn_ReadMaterialTable(drawing, outer, item.materialText, item.sizeText, nullptr,
                                       nullptr) != 0 ||
            PipeComn_InsertRouteMarkFromDwg(mark, drawing, item.diameter) != 0)
            return -1;
        // The route mark only proves the drawing can be had; the section piece is drawn below,
        // and the mark's block, which nothing references, does not stay in the drawing.
        if (mark != nullptr) {
            // The id has to be taken before the reset destroys the reference that holds it.
            const host::ObjectId markBlock = BlockOf(*mark);
            mark.reset();
            EraseUnusedSectionBlock(markBlock);
        }
        std::unique_ptr<host::BlockReference> reference;
        // The two ends are repeated only to reach the four points MakePipeOutlineBlock asks for.
        MakePipeOutlineBlock({a, b, a, b}, reference, item.diameter);
        if (reference == nullptr)
            return -1;
        const host::ObjectId block = BlockOf(*reference);
        piece = tarvo::AppendThroughRouteRules(std::move(reference));
        if (piece.IsNull()) {
            EraseUnusedSectionBlock(block);
            return -1;
        }
    } else {
        // This line only passes the pipe's course to the rule call; it is a local object and is
        // not itself appended here.
        host::Line line(a, b);
        if (RuleComn_rootBlock(&line, a, b, &piece, nullptr) != 0 || piece.IsNull())
            return -1;
    }
    CarryPlanRecords(piece, item.part, L"1");
    item.piece = piece;
    state.drawnPipes.push_back(piece);
    // After every pipe the breaks are made over all pipes drawn so far, earlier ones again.
    for (std::size_t k = 0; k < state.drawnBasins.size() && k < state.drawnPipes.size(); ++k) {
        (void)KxceComn_HideUnderObject(state.drawnBasins[k], state.drawnPipes[k], nullptr, false);
        // Pipe k runs between basins k and k + 1. With three basins and two pipes, pipe 0 is
        // paired with basins 0 and 1, and pipe 1 with basins 1 and 2. The check covers a last pipe
        // with no basin after it.
        if (k + 1 < state.drawnBasins.size())
            (void)KxceComn_HideUnderObject(state.drawnBasins[k + 1], state.drawnPipes[k], nullptr,
                                           false);
    }
    // The id is not kept, and a dimension that could not be made does not fail the pipe.
    host::ObjectId dimension;
    MakePipeDimension(dimension, item.dimensionA + offset, item.dimensionB + offset,
                      item.dimensionC + offset);
    return 0;
}
