/*
 * Checks the steps that turn the codes of an imported element into layers, link text, elevations,
 * lengths, variants and symbol prefixes. The fixture's tests share an exchange state and the small
 * layer and product tables that SetUp writes as files; those that work on an element fill the
 * current pipe or duct record, call one function and compare what it leaves. The remaining tests
 * need no exchange state, and two of them place parts in a drawing built in memory. A table that
 * runs over one record sets the fields it depends on again in each row.
 */
#include "AddIn/KXCeq/records/import_geometry.h"
#include "AddIn/KXCeq/records/imported_parts.h"
#include "AddIn/KXCeq/records/product_links.h"

#include "AddIn/KXCeq/tests/ceq_test_support.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace kxceq;
using kxceq_test::CeqFixture;
using kxceq_test::WriteCp932;

namespace {

// Coordinates are text here, as they are in the import record, and an empty text stands for a
// coordinate that was not given.
ImportConnectPoint P(const wchar_t* x, const wchar_t* y, const wchar_t* z)
{
    ImportConnectPoint point;
    point.x = x;
    point.y = y;
    point.z = z;
    return point;
}

class ImportCodes : public CeqFixture {
protected:
    void SetUp() override
    {
        CeqFixture::SetUp();
        WriteCp932(root / "System/route.lay",
                   L"経路画層テーブル\n画層|色|赤|緑|青|予備|種別|\n短い|1|0|0|0||x|\n"
                   L"_KX_配管|1|255|0|0||配管\\|\n_KX_配管_給水|4|0|255|255||配管\\給水|\n"
                   L"_KX_配管_給水2|5|0|0|0||配管\\給水|\n_KX_ダクト|5|0|0|255||ダクト|\n");
        // The file sits where the product path leads: 配管\給水\VP\VP names the folders and the .pro
        // file below Parts/経路. Its row supplies the 50 and CONTINUOUS of the link text and, as its
        // last field, the remark y.
        WriteCp932(root / "Parts/経路/配管/給水/VP/VP.pro",
                   L"製品ファイル\n製品|線幅|線種|x|y\nVP|50|CONTINUOUS|x|y\n");
        WriteCp932(root / "Parts/経路/ダクト/給気/角ダクト/一般/亜鉛鉄板/亜鉛鉄板.pro",
                   L"製品ファイル\n製品|線幅|線種\nAD|5|DASHED\n");
    }
};

}  // namespace

TEST_F(ImportCodes, TheLongestFolderPrefixGivesTheLayer)
{
    std::wstring layer, colour;
    EXPECT_EQ(LayerOfRouteProduct(L"配管\\給水\\VP\\VP", layer, colour), 0);
    EXPECT_EQ(layer, L"_KX_配管_給水");  // the first of two equal prefixes
    EXPECT_EQ(colour, L"4");
    EXPECT_EQ(LayerOfRouteProduct(L"配管\\給湯\\SGP", layer, colour), 0);
    EXPECT_EQ(layer, L"_KX_配管");
    // No row fits: the result is -1, and the layer left by the call before is cleared, not kept.
    EXPECT_EQ(LayerOfRouteProduct(L"ﾗｯｸ\\x", layer, colour), -1);
    EXPECT_EQ(layer, L"");
    WriteSettings(L"");  // still there; now without the key
    WriteCp932(root / "main.ini", L"[環境設定]\nｼｽﾃﾑ=x\n");
    // The folder gave a layer above and now gives none, so the lookup depends on the current
    // settings and not on a table kept from the first call.
    EXPECT_EQ(LayerOfRouteProduct(L"配管\\給水", layer, colour), -1);
}

// The use code is a row index written as text: 2 takes PipeOptions[2], and for a duct of kind 3
// the code 0 takes RectDuctOptions[0]. The words of that row lead to the product file, whose own
// row gives width and linetype. The link text starts with a 1000 line, the group code of an
// extended data string.
TEST_F(ImportCodes, ChosenProductsGiveThePathAndTheLinkText)
{
    state.PipeOptions[2] = {L"給水", L"VP", L"鋼管"};
    auto& pipe = CurrentImport(kPipeElement);
    pipe.useCode = L"2";
    LinkFromChosenProduct(state);
    EXPECT_EQ(pipe.productPath, L"配管\\給水\\VP\\VP");
    EXPECT_EQ(pipe.linkText, L"1000\n1|給水|VP|VP|鋼管|CONTINUOUS|50|CONTINUOUS|25|1|\n");
    EXPECT_EQ(pipe.materialWord, L"鋼管");
    EXPECT_EQ(pipe.productRemark, L"y");

    state.RectDuctOptions[0] = {L"給気", L"角ダクト", L"一般", L"亜鉛鉄板"};
    auto& duct = CurrentImport(kDuctElement);
    duct.kindCode = L"3";
    duct.useCode = L"0";
    LinkFromChosenProduct(state);
    EXPECT_EQ(duct.linkText, L"1000\n2|給気|角ダクト|AD||1|DASHED|5|Dashed|2|1|\n");

    // A use code that is no row, and a product file that is missing, leave the link text.
    for (const wchar_t* use : {L"-1", L"30", L"5"}) {
        auto& other = CurrentImport(kPipeElement);
        other.useCode = use;
        // Set anew for each code, so finding it unchanged proves that this very call wrote
        // nothing, not even the start of a link.
        other.linkText = L"kept";
        LinkFromChosenProduct(state);
        EXPECT_EQ(other.linkText, L"kept");
    }
}

TEST_F(ImportCodes, ADuctIsLoweredByHalfItsHeight)
{
    struct Case {
        const wchar_t* parameters;
        const wchar_t* elevation;
        const wchar_t* expected;
    };
    // 2800 less half of 200 gives 2700. Without a usable HA nothing is taken off, and WA plays no
    // part.
    const Case cases[] = {
        {L"WA=400;HA=200;", L"2800", L"2700"},
        {L"WA=400;HA=;", L"2800", L"2800"},  // an empty height
        {L"WA=400;", L"2800", L"2800"},
        {L"HA=201;", L"100.5", L"0"},  // 100.5 - 100.5: no sign, no point
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.parameters));
        auto& duct = CurrentImport(kDuctElement);
        duct.parameterList = c.parameters;
        duct.elevationText = c.elevation;
        LowerDuctElevation(state);
        EXPECT_EQ(duct.elevationText, c.expected);
    }
}

TEST_F(ImportCodes, PieceLengthsFollowTheTwoConnectionPoints)
{
    struct Case {
        const char* what;
        ImportConnectPoint first, second;
        const wchar_t* rise;
        int count;
        const wchar_t* expected;
    };
    // Equal x and y make the pipe vertical, and its length then carries a sign: 200 - 500 gives
    // -300. A level pipe along one axis gives the plain distance, 250.5 for a y of -250.5, and a
    // sloping one the root of 9 + 16 + 144 = 169, which is 13. With a single point the text is
    // just +.
    const Case cases[] = {
        {"a vertical pipe gives its rise text", P(L"0", L"0", L"0"), P(L"0", L"0", L"300"), L"+300", 2,
         L"+300"},
        {"a vertical pipe without one its rise", P(L"0", L"0", L"500"), P(L"0", L"0", L"200"), L"", 2,
         L"-300"},
        {"along y", P(L"5", L"0", L"0"), P(L"5", L"-250.5", L"0"), L"", 2, L"250.5"},
        {"along x", P(L"0", L"7", L"0"), P(L"1200", L"7", L"0"), L"", 2, L"1200"},
        {"sloping: the distance in space", P(L"0", L"0", L"0"), P(L"3", L"4", L"12"), L"", 2, L"13"},
        {"one point", P(L"0", L"0", L"0"), P(L"", L"", L""), L"", 1, L"+"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& pipe = CurrentImport(kPipeElement);
        pipe.points[0] = c.first;
        pipe.points[1] = c.second;
        pipe.riseText = c.rise;
        pipe.pointCount = c.count;
        EXPECT_EQ(PieceLengthText(state), c.expected);
    }
}

TEST_F(ImportCodes, APipeFittingsVariantFollowsItsPoints)
{
    constexpr double pi = std::numbers::pi;
    struct Case {
        const char* what;
        ImportConnectPoint first, second;
        int variant;
        double rotationRad;
    };
    // The placement point is 0,0,0 in every case.
    const Case cases[] = {
        {"level, turning left", P(L"-100", L"0", L"0"), P(L"0", L"100", L"0"), 2, 0.0},
        {"level, turning right", P(L"-100", L"0", L"0"), P(L"0", L"-100", L"0"), 1, 0.0},
        {"level in, rising out", P(L"-100", L"0", L"0"), P(L"0", L"0", L"100"), 5, 0.0},
        {"level in, falling out", P(L"-100", L"0", L"0"), P(L"0", L"0", L"-100"), 6, pi},
        {"from below on the same x", P(L"0", L"0", L"-100"), P(L"100", L"0", L"0"), 3, pi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& pipe = CurrentImport(kPipeElement);
        // With the placement at the origin the points are offsets already. Coming in from -100,0,0
        // means running along +x, so an outlet at 0,100,0 lies to the left and gives variant 2,
        // and one at 0,-100,0 gives variant 1.
        pipe.placementX = pipe.placementY = pipe.placementZ = L"0";
        pipe.points[0] = c.first;
        pipe.points[1] = c.second;
        pipe.pointCount = 2;
        PipeVariantFromPoints(state);
        EXPECT_EQ(pipe.variant, c.variant);
        EXPECT_NEAR(pipe.insertRotation, c.rotationRad, 1e-9);
    }
}

TEST(FittingPrefixOfName, GivesThePlanSymbolPrefixOfEveryListedName)
{
    struct Case {
        int kind;
        const wchar_t* name;
        const wchar_t* prefix;
    };
    const Case cases[] = {
        {1, L"L", L"RBL9"},  {1, L"l", L"RBL9"},    {1, L"45L", L"RBL4"},  {1, L"45ll", L"RBL4"},
        {1, L"T", L"RBT9"},  {1, L"Y", L"RBT4"},    {1, L"S", L"RBRD"},    {1, L"x", L"RBC"},
        {1, L"弁", L"RB"},
        {2, L"角ダクト片側分岐", L"RBT"},           {2, L"角ダクト両側分岐", L"RBT"},
        {2, L"角ダクトt管（内r付）", L"RBT"},       {2, L"丸ダクトT字管", L"RBT"},
        {2, L"角ダクトヒョトコ", L"RBTH"},          {2, L"丸ダクト", L"RBTD"},
        {2, L"角ダクト３方分岐", L"RBC"},           {2, L"角ダクト角丸変形", L"RBV"},
        {2, L"丸ダクト丸角変形", L"RBV"},           {2, L"角ダクトエルボ", L"RBL"},
        {2, L"丸ダクトエルボ", L"RBL"},             {2, L"フレキシブルダクトエルボ", L"RBL"},
        {2, L"角ダクト角エルボ", L"RBL"},           {2, L"ベーン付エルボ", L"RBL"},
        {2, L"角ダクト内直エルボ", L"RBL"},         {2, L"角ダクト消音エルボ", L"RBL"},
        {2, L"丸ダクト消音エルボ", L"RBL"},         {2, L"分割エルボ", L"RBL"},
        {2, L"角ダクトＳ形（水平）", L"RBMS"},      {2, L"角ダクトＳ形（垂直）", L"RBMS"},
        {2, L"角ダクトホッパー", L"RBHP"},          {2, L"丸ダクトホッパー", L"RBHP"},
        {2, L"ダンパー", L"RB"},                    {2, L"L", L"RB"},
        {3, L"L", L"unchanged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        // A marker that no rule produces: kind 3 must leave the argument untouched, whereas an
        // unlisted name of kind 1 or 2 overwrites it with the bare RB. Letter case makes no
        // difference to a pipe's L, and the same L is an unlisted name for a duct.
        std::wstring prefix = L"unchanged";
        SymbolCodeForPartName(c.kind, c.name, prefix);
        EXPECT_EQ(prefix, c.prefix);
    }
}

TEST(PointOnSegment, HoldsOnTheSegmentAtWholeUnits)
{
    struct Case {
        const char* what;
        host::Point2d point;
        bool on;
    };
    // 50.3 and 49.8 both round to 50 and so lie on the diagonal. 101,101 is on the same line but
    // past the end, so the limits of the segment count too.
    const host::Point2d start{0, 0}, end{100, 100};
    const Case cases[] = {
        {"in the middle", {50, 50}, true},
        {"within half a unit", {50.3, 49.8}, true},
        {"beside it", {50, 52}, false},
        {"beyond its end", {101, 101}, false},
        {"before its start", {-1, -1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PointOnSegmentPlan(c.point, start, end), c.on);
    }
}

TEST(ClassifyImportedPart, ReadsTheRouteKindAndThePartTypeOfTheElementCode)
{
    kxcomn_test::RouteDrawingBuilder builder;
    struct Case {
        const wchar_t* code;
        int linkKind;
        int routeKind;
        int partType;
    };
    // The route kind comes from the link and the part type from the characters before the hyphen.
    // RBLX has no known type and gives -1 although the read returns true, so a caller has to look
    // at the type as well as the result.
    const Case cases[] = {
        {L"RBL9-3", 1, 1, 2}, {L"RBL4-3", 1, 1, 99}, {L"RBTH-0", 2, 2, 7},
        {L"KK-12", 2, 2, 0},  {L"RT-1", 1, 1, 1},    {L"RBSL-1", 1, 1, 5},
        {L"RB9-1", 1, 1, 14}, {L"RBLX-1", 1, 1, -1}, {L"KK-1", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        kxcomn_test::PartSpec spec;
        spec.name = c.code;
        spec.linkKind = c.linkKind;
        const host::ObjectId part = builder.Place(spec);
        int routeKind = -1, partType = -1;
        EXPECT_TRUE(ReadPieceKinds(part, routeKind, partType));
        EXPECT_EQ(routeKind, c.routeKind);
        EXPECT_EQ(partType, c.partType);
    }
    int routeKind = -1, partType = -1;
    EXPECT_FALSE(ClassifyImportedPart(host::ObjectId{}, routeKind, partType));
}

TEST(CollectLinkedEntities, FindsLinkedPartsAndTheirGroups)
{
    kxcomn_test::RouteDrawingBuilder builder;
    kxcomn_test::PartSpec linked;
    linked.name = L"RT-1";
    linked.linkKind = 1;
    const host::ObjectId first = builder.Place(linked);
    kxcomn_test::PartSpec bare;
    bare.name = L"KK-1";
    // Placed between the two linked parts, it must be skipped while the others keep the order in
    // which they were placed.
    builder.Place(bare);
    const host::ObjectId second = builder.Place(linked);
    host::ObjectIdList ids;
    CollectLinkedModelSpaceIds(builder.Db(), ids);
    EXPECT_EQ(ids, (host::ObjectIdList{first, second}));

    host::ObjectIdList groups;
    EXPECT_FALSE(IsGroupMember(first, groups));
    const host::ObjectId group = builder.Group(L"*", {first});
    EXPECT_TRUE(CollectOwningGroups(first, groups));
    EXPECT_EQ(groups, host::ObjectIdList{group});
    EXPECT_FALSE(CollectOwningGroups(host::ObjectId{}, groups));
}
