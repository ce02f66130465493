// Route family, view number, square section, product field, arm gap, rack pieces across the view,
// the mirror-repair marker and the fitting classes that turn with an edit.
#include "tarvo/duct/core/route_kind_lookups.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "hostutil/xdata_core.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

class RouteKindLookupsTest : public tarvo::testing::RouteDrawingTest {
protected:
    host::ObjectId Part(const std::wstring& name, const std::wstring& record,
                        Attributes attributes = {}, const host::StringList& ductPara = {})
    {
        // Each part is set 100 further along x, so that parts made in one test never share a
        // position.
        kxcomn_test::PartSpec spec{.name = name, .at = {m_next += 100.0, 0, 0}};
        spec.linkRecord = record;
        spec.attributes = std::move(attributes);
        const host::ObjectId part = builder->Place(spec);
        // An empty list writes no duct data at all, which is how the cases for a part without
        // KX_DUCTPARA are made.
        if (!ductPara.empty())
            EXPECT_EQ(hostutil::WriteXDataStrings(part, L"KX_DUCTPARA", ductPara),
                      hostutil::XDataWrite::Written);
        return part;
    }
    // A straight rack piece drawn from the origin towards angleDeg.
    host::ObjectId RackPiece(double angleDeg)
    {
        const double rad = angleDeg * std::numbers::pi / 180.0;
        // Each piece starts 1000 further along x and is 100 long, so the pieces stay apart; only
        // the direction matters to the check. Kind 4 makes it a rack.
        const host::Point3d start{m_next += 1000.0, 0, 0};
        return builder->Piece(L"RT-RACK", start,
                              {start.x + 100 * std::cos(rad), 100 * std::sin(rad), 0}, 4);
    }
    double m_next = 0.0;
};

TEST_F(RouteKindLookupsTest, RouteFamilyAndViewNumber)
{
    struct Case {
        const char* what;
        const wchar_t* record;
        Attributes attributes;
        host::StringList ductPara;
        int family;
        int view;
    };
    // Fields count from 0. A pipe's view is field 5, so "1|a|b|c|d|4|" gives 4 and a record one
    // field shorter gives 0. A duct's view comes from its VsNo item, not from the record. A rack's
    // view is field 2, but only when the record has exactly three fields. Wiring gives 0 although
    // its third field holds 9.
    const Case cases[] = {
        {"pipe: field 5", L"1|a|b|c|d|4|", {}, {}, 1, 4},
        {"pipe with five fields", L"1|a|b|c|d|", {}, {}, 1, 0},
        {"duct: VsNo item", L"2|a|", {}, {L"角ダクト", L"VsNo:3"}, 2, 3},
        {"flexible duct", L"2|a|", {{L"$P0K", L"1"}}, {L"VsNo:6"}, 5, 6},
        {"duct without duct data", L"2|a|", {}, {}, 2, 0},
        {"wiring", L"3|a|9|", {}, {}, 3, 0},
        {"rack: three fields", L"4|a|7|", {}, {}, 4, 7},
        {"rack: four fields", L"4|a|7|8|", {}, {}, 4, 0},
        {"unknown kind", L"9|a|", {}, {}, 0, 0},
        {"no record", L"", {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId part = Part(L"RT-1", c.record, c.attributes, c.ductPara);
        EXPECT_EQ(GetLinkRouteKind(part), c.family);
        EXPECT_EQ(GetPartViewNumber(part), c.view);
    }
    EXPECT_EQ(GetLinkRouteKind(host::ObjectId()), 0);
}

TEST_F(RouteKindLookupsTest, SquareSectionProductFieldAndArmGap)
{
    // S016 decides whenever it is filled; only when it is empty does S041 count, and letter case
    // is ignored. So MARU in S016 wins over KAKU in S041. The part must also be a duct with a
    // route name: KK-1 and the pipe record both fail.
    EXPECT_TRUE(IsSquareDuctPart(Part(L"RT-1", L"2|a|", {{L"S016", L""}, {L"S041", L"kaku"}})));
    EXPECT_TRUE(IsSquareDuctPart(Part(L"RBL9", L"2|a|", {{L"S016", L"KAKU"}})));
    EXPECT_FALSE(IsSquareDuctPart(Part(L"RT-1", L"2|a|", {{L"S016", L"MARU"}, {L"S041", L"KAKU"}})));
    EXPECT_FALSE(IsSquareDuctPart(Part(L"KK-1", L"2|a|", {{L"S016", L"KAKU"}})));
    EXPECT_FALSE(IsSquareDuctPart(Part(L"RT-1", L"1|a|", {{L"S016", L"KAKU"}})));

    // The product is field 3 of the record and is given only for names starting with RT-, in
    // either letter case. RTM-1 and RB-1 give an empty text, as does a record that ends before
    // that field.
    EXPECT_EQ(GetRoutePieceProductField(Part(L"rt-1", L"1|a|b|PRODUCT|")), L"PRODUCT");
    EXPECT_EQ(GetRoutePieceProductField(Part(L"RTM-1", L"1|a|b|PRODUCT|")), L"");
    EXPECT_EQ(GetRoutePieceProductField(Part(L"RB-1", L"1|a|b|PRODUCT|")), L"");
    EXPECT_EQ(GetRoutePieceProductField(Part(L"RT-1", L"1|a|b|")), L"");

    // 200 and 30 are 170 degrees apart, 10 short of a half turn, hence 10. With ARM1 absent, 45
    // alone gives 45, and with no arms at all the gap is 0.
    EXPECT_DOUBLE_EQ(GetArmAngleGap(Part(L"RBT", L"2|", {}, {L"ARM1:200", L"ARM2:30"})), 10.0);
    EXPECT_DOUBLE_EQ(GetArmAngleGap(Part(L"RBT", L"2|", {}, {L"ARM2:45"})), 45.0);
    EXPECT_EQ(GetArmAngleGap(Part(L"RBT", L"2|")), 0.0);
}

TEST_F(RouteKindLookupsTest, RackPieceAcrossTheViewOfEachPlane)
{
    struct Case {
        double pieceDeg;
        wchar_t plane;
        double planeDeg;
        bool across;
    };
    // In planes A and C an upright line runs along the view, in B and D a level one. Plane F
    // depends on its own angle: at 300 the lines at right angles to it, 30 and 210, run along the
    // view, while 120, parallel to it, is across.
    const Case cases[] = {
        {90, L'A', 0, false}, {270, L'A', 0, false}, {0, L'A', 0, true},  {45, L'C', 0, true},
        {0, L'B', 0, false},  {180, L'D', 0, false}, {90, L'B', 0, true},
        // Plane F: along the view whichever way the line runs.
        {90, L'F', 0, false}, {270, L'F', 0, false}, {0, L'F', 0, true},
        {30, L'F', 300, false}, {210, L'F', 300, false}, {120, L'F', 300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pieceDeg << " in " << static_cast<char>(c.plane));
        EXPECT_EQ(IsRackPieceAcrossView(RackPiece(c.pieceDeg), c.plane, c.planeDeg), c.across);
    }
    EXPECT_FALSE(IsRackPieceAcrossView(Part(L"RT-1", L"1|a|"), L'A', 0)) << "no rack piece";
}

TEST_F(RouteKindLookupsTest, DownwardPartsAtThePartsPositionAndHeight)
{
    const auto at = [this](host::Point3d where, const wchar_t* height, const wchar_t* direction) {
        kxcomn_test::PartSpec spec{.name = L"RBS-1", .at = where};
        spec.attributes = {{L"S401", height}, {L"S304", direction}};
        return builder->Place(spec);
    };
    const host::ObjectId part = at({500, 500, 0}, L"2500", L"");
    // Off by 0.005 in y and 0.00005 in height, and still taken as the same place; 1 in x or 100 in
    // height is too much. The blank before the minus sign in the direction text is ignored.
    const host::ObjectId down = at({500, 500.005, 0}, L"2500.00005", L" -1");
    const host::ObjectId up = at({500, 500, 0}, L"2500", L"+");
    const host::ObjectId higher = at({500, 500, 0}, L"2600", L"-");
    const host::ObjectId aside = at({501, 500, 0}, L"2500", L"-");
    const host::ObjectId blank = at({500, 500, 0}, L"2500", L"  ");
    const host::ObjectId alsoDown = at({500, 500, 0}, L"2500", L"-");
    // Starts with an entry in it to show that the result replaces what the list held. The matches
    // keep the order of the candidates, and an empty candidate list leaves the result empty.
    host::ObjectIdList out{part};
    CollectDownwardPartsAt(part, {down, up, higher, aside, blank, alsoDown}, out);
    EXPECT_EQ(out, (host::ObjectIdList{down, alsoDown}));
    CollectDownwardPartsAt(part, {}, out);
    EXPECT_TRUE(out.empty());
}

TEST_F(RouteKindLookupsTest, MirrorRepairIsOffWhileTheMarkerExists)
{
    const std::filesystem::path marker = Root() / "drive-c" / "kx_nomirror";
    // The marker is looked up at each call and not remembered, so the answer follows the file as
    // it comes and goes within the test.
    EXPECT_TRUE(IsMirrorRepairEnabled());
    std::filesystem::create_directories(marker.parent_path());
    tarvo::testing::WriteBytes(marker, "");
    EXPECT_FALSE(IsMirrorRepairEnabled()) << "a marker file";
    // The file has to go first, because a folder cannot be created under a name that a file still
    // holds.
    std::filesystem::remove(marker);
    EXPECT_TRUE(IsMirrorRepairEnabled());
    std::filesystem::create_directory(marker);
    EXPECT_FALSE(IsMirrorRepairEnabled()) << "a folder of that name";
}

TEST(ReorientedSymbolKind, TheFittingClassesThatTurn)
{
    // The range runs past the listed classes on both sides, so a negative or unknown class is also
    // checked to stay unturned.
    for (int kind = -1; kind <= 100; ++kind) {
        const bool turns =
            kind == 2 || kind == 3 || kind == 5 || kind == 6 || kind == 13 || kind == 14;
        EXPECT_EQ(IsReorientedSymbolKind(kind), turns) << kind;
    }
}

}  // namespace
