// A part placed alone onto existing equipment or a route piece: a pump dropped on a pump takes
// over its three pipe routes (and all fifteen of equipment in fifteen route groups), the old pump
// goes and each rebuilt piece keeps its size note; in-line equipment replaced keeps both pieces'
// far ends; an evenly connected duct gets a marked connection point of its own on the new part;
// equipment dropped on a pipe piece gets connection points where the piece crosses its outline
// and the piece is cut there; an air terminal on a duct only joins the duct's route.
#include "tarvo/equipment/engine/placement_onto.h"

#include "tarvo/annotation/part_picks.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/equipment/engine/tests/piece_note_texts.h"
#include "tarvo/equipment/engine/tests/placement_test_parts.h"
#include "tarvo/duct/tests/duct_route_builder.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/db/block_record.h"
#include "host/db/layer_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tarvo::testing {
namespace {

using equipment::PlacementOntoRequest;
using equipment::PlacePartOntoLocated;
using host::Point3d;


std::vector<Point3d> ConnectPointsOf(host::ObjectId part)
{
    std::vector<Point3d> points;
    host::ObjectId id = part;
    (void)KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

// The members of the part's block marked as connection points added for an even connection.
int MarkedPointsOf(host::ObjectId part)
{
    host::ObjectId definition;
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        definition = reference->BlockRecordId();
    auto block = host::OpenForRead<host::BlockRecord>(definition);
    if (!block)
        return -1;
    int marked = 0;
    for (const host::ObjectId id : block->EntityIds())
        if (hostutil::XDataStrings(id, L"KX_EXTEND_CPOINT") == host::StringList{L"1"})
            ++marked;
    return marked;
}

class PlacementOntoTest : public RouteDrawingTest {
protected:
    // Equipment with n ports on a circle of radius 300 about at, each with a pipe piece running
    // 1000 outwards in a route group of its own with the equipment.
    struct Hub {
        host::ObjectId equipment;
        std::vector<host::ObjectId> pieces, groups;
    };
    static Point3d PortAt(const Point3d& at, int i, int n, double radius)
    {
        const double angle = 2 * std::numbers::pi * i / n;
        return {at.x + radius * std::cos(angle), at.y + radius * std::sin(angle), 0};
    }
    Hub EquipmentWithRoutes(const Point3d& at, int n)
    {
        Hub hub;
        std::vector<Point3d> ports;
        for (int i = 0; i < n; ++i)
            ports.push_back(PortAt(at, i, n, 300));
        hub.equipment = builder->PartAt(L"KK-P01", at, ports, 0, {{L"S401", L"1000"}});
        for (int i = 0; i < n; ++i) {
            const host::ObjectId piece =
                builder->Piece(L"RT-P01", ports[i], PortAt(at, i, n, 1300), kPipeKind,
                               {{L"S401", L"1000"}, {L"S120", L"50"}});
            hub.pieces.push_back(piece);
            hub.groups.push_back(builder->Group(L"*", {hub.equipment, piece}));
        }
        return hub;
    }
    // A new pump at `at` with its n ports on a circle of radius 200.
    host::ObjectId NewPump(const Point3d& at, int n)
    {
        std::vector<Point3d> ports;
        for (int i = 0; i < n; ++i)
            ports.push_back(PortAt(at, i, n, 200));
        return builder->PartAt(L"KK-P02", at, ports, 0, {{L"S401", L"1000"}});
    }
};

TEST_F(PlacementOntoTest, APumpOnAPumpTakesOverEveryRouteOfIt)
{
    for (const int n : {3, 15}) {
        SCOPED_TRACE(n);
        const Point3d at{10000.0 * n, 0, 0};
        const Hub hub = EquipmentWithRoutes(at, n);
        const host::ObjectId pump = NewPump(at, n);

        const host::ObjectIdList changed = PlacePartOntoLocated({hub.equipment, pump});

        EXPECT_TRUE(IsErased(hub.equipment));
        ASSERT_EQ(changed.size(), static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(InGroup(pump, hub.groups[i]));
            EXPECT_TRUE(EndsAt(changed[i], PortAt(at, i, n, 200)));
            EXPECT_TRUE(EndsAt(changed[i], PortAt(at, i, n, 1300)));
            EXPECT_TRUE(InGroup(changed[i], hub.groups[i]));
        }
    }
}

// In-line equipment between two pipe pieces (a two-port part with its outline, the ports on
// its sides, straight across) replaced by a shorter one: each piece keeps its far end where it
// was and is rebuilt to meet the new part's port on its side, whichever way it was drawn.
TEST_F(PlacementOntoTest, InLineEquipmentReplacedKeepsBothPiecesFarEnds)
{
    struct Case {
        const char* what;
        double angleDeg;  // the line the part and pieces stand on
    };
    const Case cases[] = {{"along x", 0}, {"at 30 degrees", 30}, {"upright", 90}};
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Point3d at{0, 5000.0 * row++, 0};
        const double angle = c.angleDeg * std::numbers::pi / 180;
        const host::Vector3d along(std::cos(angle), std::sin(angle), 0);
        const auto inLine = [&](double distance) { return at + along * distance; };
        const auto inLinePart = [&](const wchar_t* name, double half, double depth) {
            kxcomn_test::PartSpec spec;
            spec.name = name;
            spec.at = at;
            spec.rotationDeg = c.angleDeg;
            spec.linkKind = 0;
            spec.connectMarks = {{-half, 0, 0}, {half, 0, 0}};
            spec.hiddenOutline = {{-half, -depth}, {half, -depth}, {half, depth}, {-half, depth}};
            spec.attributes = {{L"S401", L"1000"}};
            return builder->Place(spec);
        };
        const host::ObjectId old = inLinePart(L"KK-V01", 300, 150);
        // One piece drawn towards the part, the other away from it.
        const host::ObjectId before =
            builder->Piece(L"RT-P01", inLine(-1300), inLine(-300), kPipeKind, {{L"S401", L"1000"}});
        const host::ObjectId after =
            builder->Piece(L"RT-P01", inLine(300), inLine(1300), kPipeKind, {{L"S401", L"1000"}});
        const host::ObjectId group = builder->Group(L"*", {before, old, after});
        const host::ObjectId valve = inLinePart(L"KK-V02", 200, 100);

        const host::ObjectIdList changed = PlacePartOntoLocated({old, valve});

        EXPECT_TRUE(IsErased(old));
        EXPECT_TRUE(InGroup(valve, group));
        ASSERT_EQ(changed.size(), 2u);
        for (const double side : {-1.0, 1.0}) {
            const Point3d far = inLine(1300 * side), port = inLine(200 * side);
            int meeting = 0;
            for (const host::ObjectId id : changed)
                meeting += EndsAt(id, far) && EndsAt(id, port) ? 1 : 0;
            EXPECT_EQ(meeting, 1) << side;
        }
    }
}

TEST_F(PlacementOntoTest, AnEvenlyConnectedDuctGetsAMarkedConnectionPointOnTheNewPart)
{
    const Point3d at{0, 0, 0};
    const host::ObjectId old = builder->PartAt(L"KK-F01", at, {{300, 0, 0}}, 0);
    const host::ObjectId duct = builder->Piece(L"RT-D01", {300, 0, 0}, {1300, 0, 0}, kDuctKind,
                                               {{L"S401", L"2500"}});
    ASSERT_EQ(hostutil::WriteXDataStrings(duct, L"KX_EVENCONNECT", {L"1", L"2"}),
              hostutil::XDataWrite::Written);
    (void)builder->Group(L"*", {old, duct});
    // The new unit's own port points elsewhere.
    const host::ObjectId unit = builder->PartAt(L"KK-F02", at, {{0, 300, 0}}, 0);

    const host::ObjectIdList changed = PlacePartOntoLocated({old, unit});

    EXPECT_TRUE(IsErased(old));
    const std::vector<Point3d> points = ConnectPointsOf(unit);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_LT(points[1].DistanceTo({300, 0, 0}), 0.1);
    EXPECT_EQ(MarkedPointsOf(unit), 1);
    // The duct already meets the added point: it stays as it was.
    EXPECT_TRUE(changed.empty());
    EXPECT_FALSE(IsErased(duct));
    EXPECT_TRUE(EndsAt(duct, {300, 0, 0}));
}

TEST_F(PlacementOntoTest, EquipmentOnAPipePieceCutsItWhereThePieceCrossesItsOutline)
{
    struct Case {
        const char* what;
        Point3d port;  // the unit's own connection point
        std::size_t points;
    };
    const Case cases[] = {
        {"a port away from the crossings", {1500, 200, 0}, 3},
        {"a port at one crossing gets no second point there", {1300, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece =
            builder->Piece(L"RT-P01", {0, 0, 0}, {3000, 0, 0}, kPipeKind, {{L"S401", L"1000"}});
        const host::ObjectId group = builder->Group(L"*", {piece});
        kxcomn_test::PartSpec spec;
        spec.name = L"KK-V01";
        spec.at = {1500, 0, 0};
        spec.linkKind = 0;
        spec.connectMarks = {c.port - host::Vector3d(1500, 0, 0)};
        spec.hiddenOutline = {{-200, -200}, {200, -200}, {200, 200}, {-200, 200}};
        spec.attributes = {{L"S401", L"1000"}};
        const host::ObjectId unit = builder->Place(spec);

        const host::ObjectIdList changed = PlacePartOntoLocated({piece, unit});

        const std::vector<Point3d> points = ConnectPointsOf(unit);
        EXPECT_EQ(points.size(), c.points);
        EXPECT_TRUE(IsErased(piece));
        ASSERT_EQ(changed.size(), 2u);
        for (const Point3d& port : {Point3d{1300, 0, 0}, Point3d{1700, 0, 0}}) {
            const int meeting =
                (EndsAt(changed[0], port) ? 1 : 0) + (EndsAt(changed[1], port) ? 1 : 0);
            EXPECT_EQ(meeting, 1) << port.x;
        }
        EXPECT_TRUE(InGroup(unit, group));
        for (const host::ObjectId id : changed)
            EXPECT_TRUE(InGroup(id, group));
        for (const host::ObjectId id : {changed[0], changed[1], unit})
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
}

// The size note of a duct piece cut by equipment stays once and where it was written, on the
// new piece it stands along or on the longer one when the equipment covers it.
TEST_F(PlacementOntoTest, TheSizeNoteOfADuctCutByEquipmentStaysOnceOnThePieceItStoodOn)
{
    ASSERT_TRUE(host::FindOrAddLayer(Db(), KXANNOSIZE_LAYER));
    tarvo_test::DuctRouteBuilder ducts(Db());
    struct Case {
        const char* what;
        double noteX;   // where the note's middle stands along the piece (0 to 3000)
        double unitX;   // the unit's middle; its outline 200 to either side
        Point3d keeper; // an end of the piece that keeps the note
    };
    const Case cases[] = {
        {"before the unit", 600, 1500, {0, 0, 0}},
        {"after the unit", 2400, 1500, {3000, 0, 0}},
        {"under the unit, the longer piece after it", 1000, 1000, {3000, 0, 0}},
        {"under the unit, the longer piece before it", 2000, 2000, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece =
            ducts.DuctPiece(L"RT-D01", {0, 0, 0}, {3000, 0, 0}, 400, 300, 2500);
        (void)builder->Group(L"*", {piece});
        const std::vector<NoteOnPiece> written = WriteSizeNote(piece, c.noteX);
        ASSERT_EQ(written.size(), 3u);
        kxcomn_test::PartSpec spec;
        spec.name = L"KK-F01";
        spec.at = {c.unitX, 0, 0};
        spec.linkKind = 0;
        spec.connectMarks = {{0, 200, 0}};
        spec.hiddenOutline = {{-200, -200}, {200, -200}, {200, 200}, {-200, 200}};
        spec.attributes = {{L"S401", L"2500"}};
        const host::ObjectId unit = builder->Place(spec);

        const host::ObjectIdList changed = PlacePartOntoLocated({piece, unit});

        ASSERT_EQ(changed.size(), 2u);
        ExpectNoteKeptOnceOn(changed, c.keeper, written);
        for (const host::ObjectId id : changed)
            (void)RuleComn_eraseAll(id);
        (void)RuleComn_eraseAll(unit);
    }
}

// Each piece that ended at replaced equipment is rebuilt to meet the new pump and keeps its own
// size note once, where it was written; no other piece holds a copy of it.
TEST_F(PlacementOntoTest, ThePiecesRebuiltToMeetAReplacingPumpKeepTheirSizeNotes)
{
    ASSERT_TRUE(host::FindOrAddLayer(Db(), KXANNOSIZE_LAYER));
    const Point3d at{0, 0, 0};
    const int n = 4;
    const Hub hub = EquipmentWithRoutes(at, n);
    // The pieces running along x (ports 0 and 2) carry notes, each away from the pump.
    struct Noted {
        int port;
        double noteX;
    };
    const Noted noted[] = {{0, 800}, {2, -900}};
    std::vector<std::vector<NoteOnPiece>> written;
    for (const Noted& piece : noted) {
        written.push_back(WriteSizeNote(hub.pieces[piece.port], piece.noteX));
        ASSERT_EQ(written.back().size(), 3u);
    }
    const host::ObjectId pump = NewPump(at, n);

    const host::ObjectIdList changed = PlacePartOntoLocated({hub.equipment, pump});

    EXPECT_TRUE(IsErased(hub.equipment));
    ASSERT_EQ(changed.size(), static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < written.size(); ++i) {
        SCOPED_TRACE(noted[i].port);
        ExpectNoteKeptOnceOn(changed, PortAt(at, noted[i].port, n, 1300), written[i]);
    }
}

// The same for the ducts of a unit replaced by another: each keeps its own size note.
TEST_F(PlacementOntoTest, TheDuctsRebuiltToMeetAReplacingUnitKeepTheirSizeNotes)
{
    ASSERT_TRUE(host::FindOrAddLayer(Db(), KXANNOSIZE_LAYER));
    tarvo_test::DuctRouteBuilder ducts(Db());
    const Point3d at{0, 0, 0};
    const int n = 4;
    std::vector<Point3d> oldPorts, newPorts;
    for (int i = 0; i < n; ++i) {
        oldPorts.push_back(PortAt(at, i, n, 300));
        newPorts.push_back(PortAt(at, i, n, 200));
    }
    const host::ObjectId old = builder->PartAt(L"KK-F01", at, oldPorts, 0);
    host::ObjectIdList pieces;
    for (int i = 0; i < n; ++i) {
        pieces.push_back(
            ducts.DuctPiece(L"RT-D01", oldPorts[i], PortAt(at, i, n, 1300), 400, 300, 2500));
        (void)builder->Group(L"*", {old, pieces.back()});
    }
    struct Noted {
        int port;
        double noteX;
    };
    const Noted noted[] = {{0, 800}, {2, -900}};
    std::vector<std::vector<NoteOnPiece>> written;
    for (const Noted& piece : noted) {
        written.push_back(WriteSizeNote(pieces[piece.port], piece.noteX));
        ASSERT_EQ(written.back().size(), 3u);
    }
    const host::ObjectId unit = builder->PartAt(L"KK-F02", at, newPorts, 0);

    const host::ObjectIdList changed = PlacePartOntoLocated({old, unit});

    EXPECT_TRUE(IsErased(old));
    ASSERT_EQ(changed.size(), static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < written.size(); ++i) {
        SCOPED_TRACE(noted[i].port);
        ExpectNoteKeptOnceOn(changed, PortAt(at, noted[i].port, n, 1300), written[i]);
    }
}

TEST_F(PlacementOntoTest, AnAirTerminalOnADuctJoinsItsRouteWithoutCuttingIt)
{
    const host::ObjectId duct = builder->Piece(L"RT-D01", {0, 0, 0}, {3000, 0, 0}, kDuctKind,
                                               {{L"S401", L"2500"}});
    const host::ObjectId group = builder->Group(L"*", {duct});
    const host::ObjectId terminal =
        builder->PartAt(L"KK-A01", {1500, 0, 0}, {{1500, 0, 0}}, 0, {{L"S401", L"2500"}});
    PlacementOntoRequest request{duct, terminal};
    request.airTerminal = true;

    const host::ObjectIdList changed = PlacePartOntoLocated(request);

    EXPECT_FALSE(IsErased(duct));
    EXPECT_EQ(changed, (host::ObjectIdList{terminal}));
    EXPECT_TRUE(InGroup(terminal, group));
    EXPECT_TRUE(EndsAt(duct, {0, 0, 0}) && EndsAt(duct, {3000, 0, 0}));
}

TEST_F(PlacementOntoTest, OtherLocatedPartsAreLeftAlone)
{
    const host::ObjectId symbol = builder->PartAt(L"RBV-V01", {0, 0, 0}, {{0, 0, 0}}, kPipeKind);
    const host::ObjectId part = builder->PartAt(L"KK-P01", {0, 0, 0}, {{0, 0, 0}}, 0);
    EXPECT_TRUE(PlacePartOntoLocated({symbol, part}).empty());
    EXPECT_FALSE(IsErased(symbol));
}

}  // namespace
}  // namespace tarvo::testing
