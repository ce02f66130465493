// Straight pipe pieces rebuilt in section.
#include "tarvo/routeedit/section/pipe_piece_section.h"

#include "hostutil/blocks.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/material_table.h"
#include "tarvo/pipe/common/piece_refit.h"
#include "tarvo/pipe/common/piece_replace.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/routeedit/section/section_drawing_block.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Turns four points, the ends of an axis and of its section line, into the block content of a
// section piece. RebuildPipePieceSection first corrects the points, then takes one of three ways:
// it stretches a route-mark piece, takes over a piece inserted from the SDWG drawing, or draws a
// plain line with marker points. ReplaceSectionPieceCallback serves route replacement: it inserts
// the material's section drawing, sends it through the same rebuild and only then adds the
// reference to the drawing. The plain way erases and refills the block record itself, so a
// reference must come in with a block of its own.
std::wstring PieceSectionAttribute(host::ObjectId part, const wchar_t* id)
{
    return CAttributeData().GetValueAttID(part, id);
}

// The foot of the perpendicular from p on the line through a and b.
host::Point3d FootOnAxis(const host::Point3d& a, const host::Point3d& b, const host::Point3d& p)
{
    const host::Vector3d axis = b - a;
    const double length2 = axis.x * axis.x + axis.y * axis.y + axis.z * axis.z;
    // Coinciding ends give no line to project on; returning a avoids a division by zero below.
    if (length2 == 0.0)
        return a;
    const host::Vector3d to = p - a;
    // t is the share of the axis at which the foot lies: a = (0,0,0), b = (10,0,0) and p = (4,3,0)
    // give 40 / 100 = 0.4 and the foot (4,0,0). It isn't limited to 0..1, so the foot may lie
    // beyond either end.
    const double t = (to.x * axis.x + to.y * axis.y + to.z * axis.z) / length2;
    return a + axis * t;
}

// Whether p lies on the segment a-b within the tolerance.
bool OnAxisSegment(const host::Point3d& a, const host::Point3d& b, const host::Point3d& p)
{
    constexpr double kTolerance = 0.5;
    const host::Point3d foot = FootOnAxis(a, b, p);
    if (foot.DistanceTo(p) > kTolerance)
        return false;
    // For a foot between the ends the two distances add up to the length. Beyond an end the sum
    // grows by twice the overshoot, so the tolerance of 0.5 lets the foot pass an end by 0.25.
    const double along = a.DistanceTo(foot) + foot.DistanceTo(b);
    return along <= a.DistanceTo(b) + kTolerance;
}

// Coinciding points give the x direction, so the result has length 1 even then and can be
// multiplied by a reach.
host::Vector3d UnitBetween(const host::Point3d& a, const host::Point3d& b)
{
    const host::Vector3d v = b - a;
    const double length = a.DistanceTo(b);
    return length > 0.0 ? v * (1.0 / length) : host::Vector3d(1, 0, 0);
}

// The point belongs to no drawing yet; the caller appends it to a block record and hands over
// ownership with it. Its layer is what tells a connection point from a length point.
std::unique_ptr<host::Entity> PointOn(const host::Point3d& at, const std::wstring& layer)
{
    auto point = std::make_unique<host::PointEntity>(at);
    (void)point->SetLayer(layer);
    return point;
}

// The piece made from the material drawing takes the reference's place: the reference takes its
// block and moves to the axis start, the made piece goes with the old block, and the new block
// takes the old block's name.
void TakeMaterialPiece(host::BlockReference& reference, host::ObjectId made,
                       const host::Point3d& start)
{
    // The old block's id and name are read before the exchange, because the block may be gone once
    // the made piece is erased.
    const host::ObjectId oldBlock = reference.BlockRecordId();
    std::wstring oldName;
    if (auto block = host::OpenForRead<host::BlockRecord>(oldBlock))
        oldName = block->Name();
    host::ObjectId newBlock;
    {
        // The inner scope ends the write access to the made piece before RuleComn_eraseAll gets
        // its id.
        auto piece = host::OpenForWrite<host::BlockReference>(made);
        if (!piece)
            return;
        newBlock = piece->BlockRecordId();
        (void)piece->SetBlockRecordId(oldBlock);
    }
    (void)reference.SetBlockRecordId(newBlock);
    (void)reference.SetPosition(start);
    (void)RuleComn_eraseAll(made);
    std::wstring newName;
    if (auto block = host::OpenForRead<host::BlockRecord>(newBlock))
        newName = block->Name();
    // Block names are unique in a drawing, so the new block can take the old name only once the
    // old block can't be opened any more. Otherwise it keeps the name it was made with.
    if (!oldName.empty() && !newName.empty() && !host::OpenForRead<host::BlockRecord>(oldBlock))
        (void)ApiComn_RenBlockName(newName.c_str(), oldName.c_str());
}

}  // namespace

void MakeStraightPieceBlock(host::BlockReference& reference, const host::Line& axis,
                            const host::Point3d& sectionStart, const host::Point3d& sectionEnd)
{
    const host::Point3d start = axis.StartPoint().ValueOr(host::Point3d());
    const host::Point3d end = axis.EndPoint().ValueOr(host::Point3d());
    (void)reference.SetPosition(start);
    // The reference has already moved to the axis start by now; when the record can't be opened,
    // only its content stays as it was.
    auto record = host::OpenForWrite<host::BlockRecord>(reference.BlockRecordId());
    if (!record)
        return;
    for (host::ObjectId member : record->EntityIds())
        if (auto entity = host::OpenForWrite<host::Entity>(member))
            (void)entity->Erase();
    const host::Point3d origin;
    // Everything in the block is an offset from the axis start. An axis from (100,50) to (400,50)
    // gives a line from the origin to (300,0), and a section start at (120,50) a length point at
    // (20,0).
    const host::Point3d far = origin + (end - start);
    auto line = std::make_unique<host::Line>(origin, far);
    (void)line->SetLayer(axis.Layer());
    (void)record->AppendEntity(std::move(line));
    (void)record->AppendEntity(PointOn(origin, KXCONECT_LAYER));
    (void)record->AppendEntity(PointOn(far, KXCONECT_LAYER));
    (void)record->AppendEntity(PointOn(origin + (sectionStart - start), KXLENGTH_LAYER));
    (void)record->AppendEntity(PointOn(origin + (sectionEnd - start), KXLENGTH_LAYER));
}

void RebuildPipePieceSection(const std::array<host::Point3d, 4>& points,
                             host::BlockReference& reference, host::ObjectId planPiece)
{
    std::array<host::Point3d, 4> p = points;
    const host::Vector3d direction = UnitBetween(p[0], p[1]);
    // The axis is lengthened at both ends by the section line's length for the test below: an axis
    // from 0 to 100 with a section line of 30 is tested from -30 to 130. A point 0.3 beside it
    // stays, one 3 beside it moves to its foot.
    const double reach = p[2].DistanceTo(p[3]);
    const host::Point3d axisStart = p[0] - direction * reach;
    const host::Point3d axisEnd = p[1] + direction * reach;
    for (int i : {2, 3})
        if (!OnAxisSegment(axisStart, axisEnd, p[i]))
            p[i] = FootOnAxis(p[0], p[1], p[i]);

    // Only a route piece (kind 1) is turned to match the plan; a riser keeps the order its caller
    // chose.
    if (PipeComn_PgetPartsType(planPiece) == 1) {
        const std::vector<host::Point3d> marks = tarvo::MarksOn(planPiece, KXLENGTH_LAYER);
        if (marks.size() >= 2) {
            const host::Point3d q0 = marks[0];
            host::Point3d q1 = marks[1];
            const double slope = host::WtoF(PieceSectionAttribute(planPiece, L"S402"));
            if (slope != 0.0) {
                const double angle = std::atan(slope);
                // S402 is a tangent. The second mark is set at the same distance from q0, at the
                // slope's angle to the x axis: slope 1 and distance 100 give an offset of about
                // (70.7, 70.7).
                q1 = q0 + host::Vector3d(std::cos(angle), std::sin(angle), 0) * q0.DistanceTo(q1);
            }
            if (!RuleComn_isDirection(q0, q1, p[2], p[3], false)) {
                // Both pairs are swapped together, so p[2] still belongs to the end p[0].
                std::swap(p[0], p[1]);
                std::swap(p[2], p[3]);
            }
        }
    }

    // A route-mark piece is stretched; one whose block cannot be (no drawing) becomes plain.
    if (CPipeRoot().IsRootSD(planPiece) != 0 &&
        PipeComn_UpdateSizeHeightNotes({p[0], p[1], p[2], p[3]}, reference, 1, nullptr, nullptr,
                                       nullptr, -1, nullptr) == 0)
        return;
    const std::wstring drawing = PieceSectionAttribute(planPiece, L"SDWG");
    if (drawing.empty() || drawing == L"-") {
        MakeStraightPieceBlock(reference, host::Line(p[0], p[1]), p[2], p[3]);
        return;
    }
    host::ObjectId made;
    // When the insertion fails or gives no id, the method ends without telling the caller, and the
    // reference isn't given a new block or position.
    if (PipeComn_InsertMaterialDwgPiece(p[0], p[1], p[2], p[3], &made, nullptr,
                                        PieceSectionAttribute(planPiece, L"S120"),
                                        PieceSectionAttribute(planPiece, L"S401"),
                                        PieceSectionAttribute(planPiece, L"S040"), -1, drawing,
                                        nullptr) != 0 ||
        made.IsNull())
        return;
    TakeMaterialPiece(reference, made, p[0]);
}

int ReplaceSectionPieceCallback(host::ObjectId piece, host::Line* line, host::Point3d sectionStart,
                                host::Point3d sectionEnd, host::ObjectId* newId, double* length)
{
    // Cleared before the first return, so a caller doesn't take an old id for a new piece after
    // -1.
    if (newId != nullptr)
        *newId = {};
    if (line == nullptr)
        return -1;
    const host::Point3d start = line->StartPoint().ValueOr(host::Point3d());
    const host::Point3d end = line->EndPoint().ValueOr(host::Point3d());
    if (start.DistanceTo(end) < 1.0)
        return -1;

    const bool routeMark = CPipeRoot().IsRootSD(piece) != 0;
    const auto link = hostutil::XDataStrings(piece, L"KX_LINK");
    std::wstring layer, linetype;
    int lineWeight = 0, colour = 0;
    (void)RootComn_GetRootLineInfo(piece, nullptr, layer, linetype, lineWeight, colour);
    std::array<wchar_t, 512> name{};
    if (KxComn_GetIDByBlockName(piece, name.data()) != 0)
        return -1;

    std::wstring drawing;
    double factor = 0.0;
    if (PipeComn_ReadMaterialTable(drawing, factor, PieceSectionAttribute(piece, L"S040"),
                                   PieceSectionAttribute(piece, L"S120"), nullptr, nullptr) != 0)
        return -1;
    std::unique_ptr<host::BlockReference> reference;
    // A failed insertion ends the callback; unlike MaterialSectionBlock, it doesn't fall back to
    // an empty block.
    if (InsertSectionDrawingBlock(reference, drawing, factor, name.data()) != 0 || !reference)
        return -1;
    RebuildPipePieceSection({start, end, sectionStart, sectionEnd}, *reference, piece);
    host::ObjectId added;
    // RuleComn_addEntity takes over the pointer only on success, so the reference is deleted here
    // when it fails.
    host::BlockReference* raw = reference.release();
    if (RuleComn_addEntity(raw, &added) != 0) {
        delete raw;
        return -1;
    }
    PipeComn_RemoveXData(added, L"T_ATT");
    // Rounds to the nearest whole number: 249.4 gives 249 and 249.5 gives 250.
    if (length != nullptr)
        *length = std::trunc(sectionStart.DistanceTo(sectionEnd) + 0.5);

    const host::StringList fields =
        link && !link->empty() ? host::Split(link->front(), L"|") : host::StringList{};
    std::wstring pieceLinetype = L"CONTINUOUS";
    int pieceWeight = static_cast<int>(gblComn_lineWeight);
    // The linetype and weight stand in fields 5 and 6, for a route mark in 7 and 8. Ten fields
    // keep both pairs in range; a shorter or missing record leaves CONTINUOUS and the current
    // weight.
    if (fields.size() >= 10) {
        const std::size_t first = routeMark ? 7 : 5;
        pieceLinetype = fields[first];
        pieceWeight = host::WtoI(fields[first + 1]);
    }
    KxComn_ExChangeProperties(added, layer.c_str(), pieceLinetype.c_str(), pieceWeight, colour, 0,
                              0);
    // Set after KxComn_ExChangeProperties, so that the plan piece's own line weight and linetype
    // are the last ones given to the reference.
    if (auto entity = host::OpenForWrite<host::Entity>(added)) {
        (void)entity->SetLineWeight(static_cast<host::LineWeight>(lineWeight));
        (void)entity->SetLinetype(linetype);
    }
    if (newId != nullptr)
        *newId = added;
    return 0;
}
