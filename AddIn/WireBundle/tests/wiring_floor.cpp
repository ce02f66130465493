/*
 * Builds a connected wiring drawing through the route builder and returns the ids of its parts.
 * Pieces are laid from point to point, and each part is placed with connection points equal to the
 * ends of its neighbouring runs, which is what lets a trace pass from one to the next. Coordinates
 * on both sides of a joint must therefore change together. The group is made last, since it needs
 * the ids of all parts.
 */
#include "AddIn/WireBundle/tests/wiring_floor.h"

#include "AddIn/WireBundle/tests/wirebundle_fixture.h"

#include "host/db/entities/hatch.h"

namespace wirebundle_test {

namespace {

using Point = host::Point3d;

// Pieces from each point to the next, with the trunk numbers in turn.
host::ObjectIdList Run(kxcomn_test::RouteDrawingBuilder& builder, const std::vector<Point>& points,
                       const std::vector<std::optional<std::wstring>>& trunks)
{
    // N points give N - 1 pieces, and fewer than two give none. The trunk numbers repeat when
    // there are fewer than pieces, so the list must not be empty. Piece names start again at RT-W1
    // in each run.
    host::ObjectIdList pieces;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        pieces.push_back(builder.Piece(L"RT-W" + std::to_wstring(i + 1), points[i], points[i + 1],
                                       3, WiringItems(trunks[i % trunks.size()])));
    return pieces;
}

host::ObjectId Panel(kxcomn_test::RouteDrawingBuilder& builder, Point at, Point mark,
                     const wchar_t* names)
{
    // A panel has neither S004 nor ETAT, so the trunk number check passes it by.
    Attributes items = WiringItems(std::nullopt);
    items.emplace_back(L"S001", names);
    return builder.PartAt(L"KK-PANEL", at, {mark}, 0, items);
}

void AddHatch(host::ObjectId reference)
{
    // The hatch goes into the block definition, not model space, so it belongs to the symbol and
    // is drawn about its origin.
    auto part = host::OpenForRead<host::BlockReference>(reference);
    auto block = host::OpenForWrite<host::BlockRecord>(part->ReferencedBlockId());
    auto hatch = std::make_unique<host::Hatch>();
    (void)hatch->AppendLoop(0, {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}}, {});
    (void)block->AppendEntity(std::move(hatch));
}

}  // namespace

// The runs stand 100 above y 0, where the drawing frame's border lies, so that a pick on a run
// in a job finds the run and not the frame.
WiringFloor BuildWiringFloor(kxcomn_test::RouteDrawingBuilder& builder)
{
    WiringFloor floor;
    floor.panel1 = Panel(builder, {0, 100, 0}, {50, 100, 0}, L"P-1");
    floor.runToBox = Run(builder, {{50, 100, 0}, {250, 100, 0}, {450, 100, 0}}, {L"-", L""});
    Attributes box = WiringItems(L"-");
    // ETAT 3 makes the general build's trunk check treat the box as wiring and mark its "-".
    box.emplace_back(L"ETAT", L"3");
    floor.pullBox =
        builder.PartAt(L"KK-BOX", {500, 100, 0}, {{450, 100, 0}, {550, 100, 0}}, 0, box);
    floor.runToTee = Run(builder, {{550, 100, 0}, {750, 100, 0}}, {L"3"});
    floor.tee1 =
        builder.PartAt(L"RB-TEE", {800, 100, 0}, {{750, 100, 0}, {850, 100, 0}, {800, 150, 0}}, 3,
                       WiringItems(L"3"));
    // No S004 item at all, unlike the empty one in runToBox: the check marks the empty one but not
    // this.
    floor.runToJunction = Run(builder, {{850, 100, 0}, {1050, 100, 0}}, {std::nullopt});
    // Only the end at (1050, 100) meets a run; the other two stay free.
    floor.junction =
        builder.PartAt(L"RBT-J01", {1100, 100, 0}, {{1050, 100, 0}, {1150, 100, 0}, {1100, 150, 0}},
                       3, WiringItems(L"-"));
    AddHatch(floor.junction);
    floor.branchUp = Run(builder, {{800, 150, 0}, {800, 350, 0}}, {L"12"});
    floor.tee2 =
        builder.PartAt(L"RB-TEE", {800, 400, 0}, {{800, 350, 0}, {750, 400, 0}, {850, 400, 0}}, 3,
                       WiringItems(L"12"));
    floor.runToPanel2 = Run(builder, {{850, 400, 0}, {950, 400, 0}, {1050, 400, 0}}, {L"-", L"3"});
    floor.panel2 = Panel(builder, {1100, 400, 0}, {1050, 400, 0}, L"P-2,P-3");
    floor.runOfFive = Run(
        builder,
        {{750, 400, 0}, {650, 400, 0}, {550, 400, 0}, {450, 400, 0}, {350, 400, 0}, {250, 400, 0}},
        {L"3"});
    floor.tee3 =
        builder.PartAt(L"RB-TEE", {200, 400, 0}, {{250, 400, 0}, {150, 400, 0}, {200, 450, 0}}, 3,
                       WiringItems(L"3"));
    floor.beyondTee3 = Run(builder, {{150, 400, 0}, {50, 400, 0}}, {L"3"});
    host::ObjectIdList members = {floor.panel1};
    for (const host::ObjectIdList* run :
         {&floor.runToBox, &floor.runToTee, &floor.runToJunction, &floor.branchUp,
          &floor.runToPanel2, &floor.runOfFive, &floor.beyondTee3})
        members.insert(members.end(), run->begin(), run->end());
    // Seven parts and thirteen run pieces make 20 members. A new part must be added here too, or
    // it stays outside the group.
    members.insert(members.end(), {floor.pullBox, floor.tee1, floor.junction, floor.tee2,
                                   floor.panel2, floor.tee3});
    floor.group = builder.Group(L"*", members);
    return floor;
}

}  // namespace wirebundle_test
