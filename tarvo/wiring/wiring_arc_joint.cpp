// The arc joint of two wiring pieces.
#include "tarvo/wiring/wiring_arc_joint.h"

#include "tarvo/wiring/wiring_fillet.h"
#include "tarvo/wiring/wiring_piece_rebuild.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/esg_geometry.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route_block_display.h"

#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/object.h"
#include "host/db/open.h"

#include <array>
#include <numbers>
#include <optional>
#include <vector>

namespace {

namespace esg = kxcomn::esg;

constexpr int kJointRouteKind = 3;

// Takes the first two connection points on the length layer as the piece's centre line and drops
// their z, so the whole joint is worked out in plan. A failed query or fewer than two points gives
// no line.
std::optional<esg::Line> LengthLine(host::ObjectId piece)
{
    std::vector<host::Point3d> points;
    host::ObjectId id = piece;
    if (KxComn_GetConnectPoint(id, points, KXLENGTH_LAYER.c_str(), nullptr) != 0 ||
        points.size() < 2)
        return std::nullopt;
    return esg::Line{{points[0].x, points[0].y}, {points[1].x, points[1].y}};
}

esg::Line Reversed(const esg::Line& line)
{
    return {line.end, line.start};
}

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// The first of the four orientations that gives a fillet, tried in the fixed order.
struct Fillet {
    // The arc's angles are in degrees and are converted when the drawing's arc is made.
    esg::Arcs arc{};
    double radius = 0.0;
};
// The pieces may have been drawn in either direction, while the fillet expects a to run into the
// corner and b out of it. Each combination is therefore tried, and the first that succeeds wins,
// so the order of the table matters.
std::optional<Fillet> FirstFillet(const esg::Line& first, const esg::Line& second, double radius)
{
    const std::array<std::pair<esg::Line, esg::Line>, 4> tries{{
        {first, second},
        {first, Reversed(second)},
        {Reversed(first), second},
        {Reversed(first), Reversed(second)},
    }};
    for (const auto& [a, b] : tries) {
        // A point on the inner side of the corner, halfway between the far ends. For a from (0,0)
        // to (100,0) and b from (100,0) to (100,100) it is (50,50).
        const esg::Point side{(a.start.x + b.end.x) / 2.0, (a.start.y + b.end.y) / 2.0};
        Fillet found;
        // Set anew for each try, because the call may shrink it and a failed try must not make the
        // next one start smaller.
        found.radius = radius;
        esg::Line trimmedA{}, trimmedB{};
        // The trimmed lines are not used further; the pieces are later rebuilt against the bend
        // itself.
        if (FilletWithShrinkingRadius(side, a, b, found.radius, found.arc, trimmedA, trimmedB) ==
            0)
            return found;
    }
    return std::nullopt;
}

// Every application's extended data of from onto to, undo recording off for the write.
void CopyAllExtendedData(host::ObjectId from, host::ObjectId to)
{
    host::CodedList data;
    // The source is opened in its own scope, so it is released before the target is opened for
    // writing.
    if (auto source = host::OpenForRead<host::DbObject>(from))
        data = source->XData();
    if (data.empty())
        return;
    auto target = host::OpenForWrite<host::DbObject>(to);
    if (!target)
        return;
    // Recording is switched back on right after the one write, so later changes to the bend are
    // recorded again.
    target->DisableUndoRecording(true);
    (void)target->SetXData(data);
    target->DisableUndoRecording(false);
}

// The bend takes the first piece's display and all its extended data, its length "-".
void TakeOverFirstPiece(host::ObjectId bend, host::ObjectId first)
{
    host::StringList record;
    // Without a KX_ATTR record on the first piece the bend keeps its own display and data.
    if (ApiComn_extractAttributesArrayID(first, L"KX_ATTR", &record, false) != 0)
        return;
    std::wstring layer, linetype;
    int lineWeight = 0, colour = 0;
    if (RootComn_GetRootLineInfo(first, L"RT", layer, linetype, lineWeight, colour) == 0)
        KxComn_ExChangeProperties(bend, layer.c_str(), linetype.c_str(), lineWeight, colour, 0, 0);
    // The full copy comes before the changed record is written. The other way round it would put
    // the first piece's own S304 back over the "-".
    CopyAllExtendedData(first, bend);
    CAttributeData attributes;
    // A record that has no S304 entry to change gets one added.
    if (attributes.SetAtAtt(&record, L"S304", L"-") != 0)
        record.push_back(L"S304|-|");
    (void)ApiComn_appendAttributesArray(bend, L"KX_ATTR", &record, false);
}

}  // namespace

namespace tarvo::wiring {

// Everything that can rule the joint out is checked before the bend is created, so a refused pair
// leaves the drawing unchanged and returns a null bend.
ArcJoint JoinPiecesWithArc(host::ObjectId first, host::ObjectId second, double radius)
{
    ArcJoint joint;
    const std::optional<esg::Line> a = LengthLine(first);
    const std::optional<esg::Line> b = LengthLine(second);
    if (!a || !b)
        return joint;
    // Copies, because the crossing routine takes pointers it could write through, and the fillet
    // needs the lines as they were read.
    esg::Line crossA = *a, crossB = *b;
    esg::Point crossing{};
    if (Esg_inter_l2l(&crossA, &crossB, &crossing) != 1)
        return joint;
    const std::optional<Fillet> fillet = FirstFillet(*a, *b, radius);
    if (!fillet)
        return joint;
    host::Arc arc({fillet->arc.center.x, fillet->arc.center.y, 0.0}, host::Vector3d::kZAxis,
                  fillet->radius, Radians(fillet->arc.startAngle), Radians(fillet->arc.endAngle));
    host::ObjectId bend;
    // The block is placed at the crossing of the extended lines, not at the arc's centre.
    if (RuleComn_createArcBlock(&arc, {crossing.x, crossing.y, 0.0}, &bend) != 0 || bend.IsNull())
        return joint;
    KxComn_ExChangeProperties(bend, 0);
    TakeOverFirstPiece(bend, first);
    joint.bend = bend;
    // The radius really used: with 150 asked for, a tight corner can return less.
    joint.radius = fillet->radius;
    for (const host::ObjectId piece : {first, second}) {
        host::ObjectIdList made;
        // The pieces are rebuilt one by one. If one fails, the bend and the other piece stay, and
        // rebuilt simply lacks its new ids.
        if (RuleComn_rootReplace(&RebuildWiringPiece, piece, bend, made, nullptr,
                                 kJointRouteKind, false, false, false) == 0)
            joint.rebuilt.insert(joint.rebuilt.end(), made.begin(), made.end());
    }
    return joint;
}

}  // namespace tarvo::wiring

void JoinWiringPiecesWithArc(host::ObjectId first, host::ObjectId second, double radius)
{
    (void)tarvo::wiring::JoinPiecesWithArc(first, second, radius);
}

void Wiring_JoinWithBend(host::ObjectId first, host::ObjectId second, double radius)
{
    JoinWiringPiecesWithArc(first, second, radius);
}
