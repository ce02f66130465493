// The placement values of the common set: the base point that measures a piece's route points,
// the connection points read after it, the model's directions and the leg lengths.
#include "value_exports.h"
#include "value_fixture.h"

#include "host/db/entities/line.h"
#include "host/solid/region_entity.h"

#include <numbers>

namespace {

using IfcPlacementValues = kxifc_test::ValueFixture;

// The disc lies about the origin with radius 10 and direction (1,0,0), the main direction the
// tests expect from an unrotated model. A new list is built on each call because Model takes over
// the entities.
std::vector<std::unique_ptr<host::Entity>> OneDisc()
{
    std::vector<std::unique_ptr<host::Entity>> list;
    list.push_back(
        std::make_unique<host::Region>(*host::SolidRegion::FromCircle({0, 0, 0}, {1, 0, 0}, 10)));
    return list;
}

// The getters share state: reading the base point measures the route points, and the connection
// point getters then hand them out. The order of the calls is therefore part of what is checked.
TEST_F(IfcPlacementValues, BasePointAndConnectionPoints)
{
    const host::ObjectId duct =
        Piece(L"RT-001", 2, {{L"S016", L"KAKU"}, {L"S401", L"1000"}, {L"S122", L"400"}}, {},
              {{100, 200, 0}, {1100, 200, 0}});
    EXPECT_STREQ(Common_connecting_point_1(duct), L"") << "before the base point";
    // The height is S401 plus half of S122: 1000 + 400 / 2 = 1200. The plan position is that of
    // the first route point.
    EXPECT_STREQ(Common_setting_basis_point(duct), L"100.000000,200.000000,1200.000000");
    // A connection point carries the measured height of 1200 too, and ends in a fourth field that
    // the base point does not have.
    EXPECT_STREQ(Common_connecting_point_1(duct), L"100.000000,200.000000,1200.000000,0");
    EXPECT_STREQ(Common_connecting_point_2(duct), L"1100.000000,200.000000,1200.000000,0");
    kxifc::ResetExportPieceState();
    // The piece is the same as before, so the empty text shows that the reset dropped the measured
    // points and not that the piece has none.
    EXPECT_STREQ(Common_connecting_point_2(duct), L"") << "the next piece starts empty";

    const host::ObjectId unported =
        Piece(L"RT-001", 2, {{L"S016", L"MARU"}}, {}, {{7, 7, 0}, {90, 7, 0}});
    // A lone line gives the piece a model without a disc, so no port can be found. The base point
    // is then the origin, not the route point (7,7,0).
    std::vector<std::unique_ptr<host::Entity>> edge;
    edge.push_back(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    Model(unported, std::move(edge));
    struct Case {
        const char* what;
        host::ObjectId piece;
        const wchar_t* base;
        const wchar_t* first = L"";  // its first connection point
    };
    // The second argument of Piece tells the kinds apart: 0 equipment, 1 pipe, 2 duct, and -1 for
    // no link record. These heights are S401 as it stands, with no half height added. Only the
    // pipe part yields a connection point as well: its plan point (0,0) raised to 150.
    const Case cases[] = {
        {"equipment: its insertion point at S401",
         Piece(L"KK-001", 0, {{L"S401", L"2500"}}, {}, {{0, 0, 0}}, {300, 400, 0}),
         L"300.000000,400.000000,2500.000000"},
        {"a duct fitting that cannot be measured: its insertion point",
         Piece(L"RBL-01", 2, {{L"S016", L"KAKU"}, {L"S401", L"800"}}, {}, {{0, 0, 0}}, {50, 60, 0}),
         L"50.000000,60.000000,800.000000"},
        {"a round straight duct whose model has no ports", unported, L"0.000000,0.000000,0.000000"},
        {"a pipe part: its insertion point, its plan point at its height",
         Piece(L"RBT-01", 1, {{L"S401", L"150"}}, {}, {{0, 0, 0}}, {1, 2, 0}),
         L"1.000000,2.000000,150.000000", L"0.000000,0.000000,150.000000,0"},
        {"no link record", Piece(L"KK-001", -1, {{L"S401", L"5"}}), L"0.000000,0.000000,0.000000"},
    };
    for (const Case& c : cases) {
        // Without the reset, a piece that measures nothing could show the connection points of the
        // case before it.
        kxifc::ResetExportPieceState();
        EXPECT_STREQ(Common_setting_basis_point(c.piece), c.base) << c.what;
        EXPECT_STREQ(Common_connecting_point_1(c.piece), c.first) << c.what;
    }
}

TEST_F(IfcPlacementValues, DirectionsOfTheModel)
{
    // Directions of a pipe depend on its material. S016 "C" meets the first row and gives CU,
    // while a pipe without S016 falls to the "*" row and gives SGP.
    WriteFile(root / "System" / "IFC" / "PipeComnMaterial.csv",
              L"-|S016|C|CU|CU|CU\n*|||SGP|SGP|SGP\n");
    const host::ObjectId duct = Piece(L"RT-001", 2, {});
    const host::ObjectId copper = Piece(L"RT-001", 1, {{L"S016", L"C"}});
    const host::ObjectId steel = Piece(L"RT-001", 1, {});
    const host::ObjectId bare = Piece(L"RT-001", 2, {});
    // The offset must leave no trace in the directions, which are expected to be the plain axes.
    Model(duct, OneDisc(), {5000, -300, 700});
    // A quarter turn takes the main direction from (1,0,0) to (0,1,0). The sub direction is not
    // the duct's turned likewise, which would be (1,0,0): for the pipe it is (0,0,1).
    Model(copper, OneDisc(), {0, 0, 0}, std::numbers::pi / 2);
    // The steel pipe gets the same disc as the others, so its "0" comes from the material and not
    // from an empty model.
    Model(steel, OneDisc());
    struct Case {
        const char* what;
        host::ObjectId piece;
        const wchar_t* main;
        const wchar_t* sub;
    };
    const Case cases[] = {
        {"an unrotated duct model wherever it stands", duct, L"1.000000,0.000000,0.000000",
         L"0.000000,-1.000000,0.000000"},
        {"a copper pipe turned a quarter", copper, L"0.000000,1.000000,0.000000",
         L"0.000000,0.000000,1.000000"},
        {"a pipe of another material", steel, L"0", L"0"},
        {"no model", bare, L"0", L"0"},
    };
    for (const Case& c : cases) {
        kxifc::ResetExportPieceState();
        EXPECT_STREQ(Common_main_vecter(c.piece), c.main) << c.what;
        EXPECT_STREQ(Common_sub_vecter(c.piece), c.sub) << c.what;
    }
}

TEST_F(IfcPlacementValues, LegLengths)
{
    // The legs are 300 along x and 400 along y from the insertion point at the origin. Being
    // unequal, they show which one a view picks.
    const host::ObjectId elbow = Piece(L"RBL-01", 2, {{L"S016", L"MARU"}}, {L"VsNo:1"},
                                       {{300, 0, 0}, {0, 400, 0}}, {0, 0, 0});
    const host::ObjectId upward = Piece(L"RBL-01", 2, {{L"S016", L"MARU"}}, {L"VsNo:3"},
                                        {{300, 0, 0}, {0, 400, 0}}, {0, 0, 0});
    const host::ObjectId rectangular = Piece(L"RBL-01", 2, {{L"S016", L"KAKU"}}, {L"VsNo:4"},
                                             {{300, 0, 0}, {0, 400, 0}}, {0, 0, 0});
    const host::ObjectId branch = Piece(L"RBT-01", 2, {}, {}, {{300, 0, 0}}, {0, 0, 0});
    struct Case {
        const char* what;
        PropertyValueFn member;
        host::ObjectId piece;
        const wchar_t* value;
    };
    // View 1 takes the distance to the first point, 300, and view 3 takes the larger of 300 and
    // 400. The branch getter goes by the points and not by the part: asked about the elbow, it
    // gives the 400 of the second point. With a single point it answers "-1", while the unmeasured
    // view 4 gives an empty text.
    const Case cases[] = {
        {"view 1: the first connection point", CircularDuctElbow_la, elbow, L"300"},
        {"view 3: the longer leg", CircularDuctElbow_la, upward, L"400"},
        {"view 4, unmeasured", RectangularDuctElbow_la, rectangular, L""},
        {"view 1 rectangular", RectangularDuctElbow_la,
         Piece(L"RBL-01", 2, {{L"S016", L"KAKU"}}, {L"VsNo:1"}, {{0, 250, 0}}, {0, 0, 0}), L"250"},
        {"a branch's second point", RectangularDuctTwoWayJunction_ly, elbow, L"400"},
        {"a branch without one", RectangularDuctTwoWayJunction_ly, branch, L"-1"},
    };
    for (const Case& c : cases) {
        kxifc::ResetExportPieceState();
        // The getter runs straight after the reset with no base point read first, so leg lengths
        // do not depend on that order.
        EXPECT_STREQ(c.member(c.piece), c.value) << c.what;
    }
}

}  // namespace
