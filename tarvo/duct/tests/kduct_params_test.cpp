// Readers of flexible-duct fitting records and the derived values: size texts, line-weight texts,
// the turned-elbow test and the offset-piece length.
#include "tarvo/flexduct/kduct/kduct_params.h"

#include "kduct_fixture.h"

#include "tarvo/flexduct/kduct/kduct_state.h"

#include "hostutil/xdata_core.h"
#include "tarvo/duct/core/para_record.h"

#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using KDuctParamsTest = KDuctTest;

TEST_F(KDuctParamsTest, SizeTextsOfRoundFittings)
{
    struct Case {
        const char* what;
        host::StringList list;
        const wchar_t* text;  // "unchanged" stays when the fitting has no size text
    };
    // A size text joins the record's values with x in a fixed order. Both elbow rows carry the
    // same D1 and D2, so the name in the first text decides between 300x250 and no text. The
    // LJD461 row keeps the rectangular name and still gets D1, W1 and H1 as 300x400x250: the code
    // outranks the name. REVE:1 swaps a hopper's ends, so D1 300 and D2 200 become 200x300.
    const Case cases[] = {
        {"round elbow", {L"丸ｴﾙﾎﾞｰ", L"D1:300", L"D2:250"}, L"300x250"},
        {"rectangular elbow", {L"角ｴﾙﾎﾞｰ", L"D1:300", L"D2:250"}, L"unchanged"},
        {"LJD461 whatever its name",
         {L"角ｴﾙﾎﾞｰ", L"複線PG:LJD461", L"D1:300", L"W1:400", L"H1:250"},
         L"300x400x250"},
        {"reversed round hopper", {L"丸ﾎｯﾊﾟｰ", L"D1:300", L"D2:200", L"REVE:1"}, L"200x300"},
        {"round hopper", {L"丸ﾎｯﾊﾟｰ", L"D1:300", L"D2:200", L"REVE:0"}, L"300x200"},
        {"round cross", {L"丸ｸﾛｽ", L"D1:300", L"D2:250", L"D3:200", L"D4:150"},
         L"300x250x200x150"},
        {"rectangular to round transition", {L"角丸変換", L"D1:300"}, L"unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The call returns 0 with or without a size text, so this preset word is what tells the
        // two outcomes apart.
        std::wstring text = L"unchanged";
        EXPECT_EQ(KDuctCore_GetFittingSizeText(c.list, text), 0);
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(KDuctParamsTest, LineWeightTexts)
{
    // Weights are padded to three digits, 5 to 005. The 7 row gives 000 and not 007, so a number
    // is not simply formatted; the negative values turn into names.
    const struct {
        int weight;
        const wchar_t* text;
    } rows[] = {{5, L"005"},        {211, L"211"},          {7, L"000"},
                {-1, L"ByLayer"},  {-2, L"ByBlock"},       {-3, L"ByLwDefault"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.weight);
        EXPECT_EQ(KDuctCore_GetLineWeightText(row.weight), row.text);
    }
}

// Two conditions must hold together: the code equals a listed one, letter case aside, and the
// sizes are swapped between the ends. With W1 300 equal to H2, and H1 equal to W2 at 200, the
// elbow is turned; with W1 250 the first pair differs and LJD120 gives 0.
TEST_F(KDuctParamsTest, TurnedElbowsByTheirExactCode)
{
    struct Case {
        const wchar_t* code;
        const wchar_t* w1;
        int turned;
    };
    // W2 = H1 = 200 throughout; H2 is 300, so W1 300 makes the sizes turned.
    const Case cases[] = {
        {L"LJD120", L"300", 1},  {L"ljd121", L"300", 1}, {L"LJD126", L"300", 1},
        {L"LJD127", L"300", 1},  {L"LJD12B", L"300", 1}, {L"LMJD12A", L"300", 1},
        {L"LJD120T", L"300", 0},  // must equal a listed code
        {L"LJD122", L"300", 0},   {L"LJD120", L"250", 0},  // sizes not turned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code) + " W1 " + host::ToUtf8(c.w1));
        const host::ObjectId id =
            FittingWithList({L"角ｴﾙﾎﾞｰ", std::wstring(L"複線PG:") + c.code,
                             std::wstring(L"W1:") + c.w1, L"H1:200", L"W2:200", L"H2:300"});
        EXPECT_EQ(KDuctCore_IsTurnedElbow(id), c.turned);
    }
    // A block placed without a fitting record gives the same 0 as an elbow that is not turned, not
    // an error code.
    EXPECT_EQ(KDuctCore_IsTurnedElbow(builder->Place({.name = L"BARE", .at = {0, 0, 0}})), 0);
}

TEST_F(KDuctParamsTest, RecordReadersOfAFitting)
{
    const host::ObjectId id = FittingWithList({L"丸ｴﾙﾎﾞｰ", L"材質:3", L"単独配置:1"});
    EXPECT_EQ(KDuctCore_GetMaterialNo(id), 3);
    EXPECT_EQ(KDuctCore_IsSinglePlaced(id), 1);
    // With just a name in the record, the numbers read as 0 and the handle text as empty, so a
    // missing key raises no error.
    const host::ObjectId bare = FittingWithList({L"丸ｴﾙﾎﾞｰ"});
    EXPECT_EQ(KDuctCore_GetMaterialNo(bare), 0);
    EXPECT_EQ(KDuctCore_IsSinglePlaced(bare), 0);
    EXPECT_EQ(KDuctCore_GetPlaneHandleText(bare), L"");
}

// Offset types other than 0 and 3 have no piece to measure: they take the fallback length, as
// do equal round diameters.
TEST_F(KDuctParamsTest, OffsetPiecesWithoutAShapeTakeTheFallbackLength)
{
    // The engine state is shared and reached by reference. The length calculation takes its sizes
    // and the display factor from here, not from its arguments, so they must be set before the
    // call.
    duct::flex::KDuctEngineState& state = duct::flex::KDuctEngine();
    state.displayFactor = 2.0;
    const double fallback = 2.0 * 138.564064606;
    const struct {
        const char* what;
        int rectangular, type;
        int shownD, currentD;
    } rows[] = {
        {"rectangular, type 1", 1, 1, 0, 0},
        {"rectangular, type 2", 1, 2, 0, 0},
        {"round, type 1", 0, 1, 250, 200},
        {"round, type 2", 0, 2, 250, 200},
        {"round, equal diameters", 0, 0, 200, 200},
        {"round, equal diameters, type 3", 0, 3, 200, 200},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The first two sizes differ between shown and current, so a rectangular row reaches the
        // fallback through its type alone. Round types 1 and 2 get unlike diameters for the same
        // reason; types 0 and 3 get 200 twice.
        state.shown = {400, 300, row.shownD};
        state.current = {300, 250, row.currentD};
        double length = -5.0;
        EXPECT_EQ(KDuctCore_CalcOffsetLength(row.rectangular, row.type, length), 0);
        EXPECT_DOUBLE_EQ(length, fallback);
    }
}

TEST_F(KDuctParamsTest, TheConnectPointOffsetFromALine)
{
    const host::ObjectId part =
        builder->PartAt(L"RBL-001", {0, 0, 0}, {{100, 50, 0}, {300, 80, 0}}, 2);
    // The offset runs at right angles from the line to the connection point lying farther off. At
    // 45 degrees that is (300, 80): its foot on the line is (190, 190), which leaves (110, -110).
    // Seen from x = 400, the point (100, 50) is 300 away and the other 100, so the choice flips
    // and x becomes -300.
    const struct {
        const char* what;
        host::Point3d p, q;
        double x, y;
    } rows[] = {
        {"along X: the farther point straight across", {0, 0, 0}, {1000, 0, 0}, 0, 80},
        {"at 45 degrees", {0, 0, 0}, {100, 100, 0}, 110, -110},
        {"from the other side the nearer mark is farther", {400, 50, 0}, {400, 0, 0}, -300, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        host::Vector3d offset(7, 7, 7);
        EXPECT_EQ(KDuctCore_GetConnectPointOffset(part, row.p, row.q, offset), 0);
        EXPECT_NEAR(offset.x, row.x, 1e-6);
        EXPECT_NEAR(offset.y, row.y, 1e-6);
    }
    const host::ObjectId single = builder->PartAt(L"RBL-002", {0, 0, 0}, {{100, 50, 0}}, 2);
    host::Vector3d offset(7, 7, 7);
    // One connection point is too few to choose from: the call fails and must leave the preset 7s
    // alone.
    EXPECT_EQ(KDuctCore_GetConnectPointOffset(single, {0, 0, 0}, {10, 0, 0}, offset), -1);
    EXPECT_EQ(offset.x, 7.0) << "unchanged";
}

TEST_F(KDuctParamsTest, TheSectionShowsTheWidthAcrossALevelSymbol)
{
    palette.m_strSizeW = L"400";
    palette.m_strSizeH = L"250";
    auto symbol = [&](double rotationDeg, bool alone) {
        const host::ObjectId id =
            builder->Place({.name = L"RBS-01", .at = {0, 0, 0}, .rotationDeg = rotationDeg});
        EXPECT_EQ(hostutil::WriteXDataStrings(
                      id, tarvo::duct::kDuctParaRecordApp,
                      {L"丸立ｴﾙﾎﾞｰ", alone ? L"単独配置:1" : L"単独配置:0"}),
                  hostutil::XDataWrite::Written);
        return id;
    };
    const host::ObjectId elbow = FittingWithList({L"丸ｴﾙﾎﾞｰ"}, L"RBL-01");
    const host::Line alongY(host::Point3d(0, 0, 0), host::Point3d(0, 100, 0));
    const int one = 1;
    struct Case {
        const char* what;
        host::ObjectIdList pieces;
        const host::Line* line;
        const int* count;
        double size;
    };
    // The last piece counted decides, and 250 is the answer unless it is a level symbol lying
    // across. In a route, rotation 90 lies along and 180 across. A symbol placed alone is across
    // when no line is given, while a line along Y makes both 90 and 270 lie along it. A null count
    // takes the whole list; a count of 1 stops at the elbow, so the symbol behind it is ignored.
    const Case cases[] = {
        {"no pieces", {}, nullptr, nullptr, 250},
        {"no level symbol last", {symbol(180, false), elbow}, nullptr, nullptr, 250},
        {"a symbol along the route", {elbow, symbol(90, false)}, nullptr, nullptr, 250},
        {"a symbol across the route", {elbow, symbol(180, false)}, nullptr, nullptr, 400},
        {"a symbol placed alone", {symbol(90, true)}, nullptr, nullptr, 400},
        {"a symbol placed alone along the line", {symbol(90, true)}, &alongY, nullptr, 250},
        {"a symbol back along the line", {symbol(270, true)}, &alongY, nullptr, 250},
        {"only the first piece counts", {elbow, symbol(180, false)}, nullptr, &one, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(KDuctCore_GetSectionDuctWidth(palette, c.line, c.pieces, c.count), c.size);
    }
}

}  // namespace
}  // namespace tarvo::testing
