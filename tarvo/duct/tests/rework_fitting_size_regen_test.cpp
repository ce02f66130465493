// The fitting regeneration of a size change on drawn fittings: the leg items each kind of
// fitting takes, the elbow radius, the leg offsets measured from the adjoining pieces, what is
// stored in list and per-part mode, and the parameter list the redraw is handed.
#include "duct_run_fixture.h"
#include "fitting_rebuild_recorder.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/rework/fitting_size_regen.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace duct = tarvo::duct;

using tarvo_test::FittingRebuildCalls;
using tarvo_test::RebuildHow;

std::wstring ValueIn(const host::StringList& list, const std::wstring& key)
{
    return duct::rework::ParaText(list, key);
}

class ReworkFittingSizeRegen : public tarvo::testing::RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        duct::DuctOptions().realDecimals = 0;
        builder = std::make_unique<tarvo_test::DuctRouteBuilder>(Db());
        tarvo_test::RecordFittingRebuilds();
    }
    void TearDown() override
    {
        builder.reset();
        FittingRebuildCalls().clear();
        RouteDrawingTest::TearDown();
    }

    host::ObjectId Piece(host::Point3d a, host::Point3d b, int width, int height, int level)
    {
        return builder->DuctPiece(L"RT-D", a, b, width, height, level);
    }
    // A fitting whose KX_ATTR carries the attributes given besides its size and level.
    host::ObjectId Fitting(const std::wstring& name, host::Point3d at,
                           const std::vector<host::Point3d>& ports, const host::StringList& para,
                           std::vector<std::pair<std::wstring, std::wstring>> extra = {})
    {
        std::vector<std::pair<std::wstring, std::wstring>> attributes{
            {L"S121", L"300"}, {L"S122", L"200"}, {L"S401", L"2500"}};
        for (auto& item : extra)
            attributes.push_back(std::move(item));
        const host::ObjectId id = builder->PartAt(name, at, ports, 2, attributes);
        builder->SetLink(id, tarvo_test::RectangularDuctLink());
        builder->SetDuctPara(id, para);
        return id;
    }
    static std::wstring Attr(host::ObjectId id, const wchar_t* attributeId)
    {
        return CAttributeData().GetValueAttID(id, attributeId);
    }
    static std::wstring Stored(host::ObjectId id, const std::wstring& key)
    {
        std::wstring value;
        (void)DuctCore_GetPartParaValue(id, key, value);
        return value;
    }

    std::unique_ptr<tarvo_test::DuctRouteBuilder> builder;
};

// An elbow at (1200,0): leg 1 towards (1000,0) along its angle 0, leg 2 up to (1200,200).
host::StringList ElbowPara(const std::wstring& shape)
{
    return {L"角ｴﾙﾎﾞｰ", L"単線倍率:1.5", L"複線PG:" + shape, L"VsNo:1", L"複線角度:0",
            L"W1:300",  L"H1:200",       L"W2:300",          L"H2:200", L"R2:150.000000",
            L"Z2:0"};
}

TEST_F(ReworkFittingSizeRegen, ElbowMetOnItsFirstLegTakesTheSizeRadiusAndOffset)
{
    struct Case {
        const wchar_t* shape;
        const wchar_t* radius;
    };
    const Case cases[] = {{L"LJD120", L"200.000000"}, {L"LJD121K", L"0.000000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        FittingRebuildCalls().clear();
        const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, 400, 250, 2500);
        const host::ObjectId elbow =
            Fitting(L"RBL-E", {1200, 0, 0}, {{1000, 0, 0}, {1200, 200, 0}}, ElbowPara(c.shape));
        const host::ObjectId other = Piece({1200, 200, 0}, {1200, 1500, 0}, 300, 200, 2600);

        DuctCore_RegenFittingForSize(piece, elbow, {1000, 0, 0}, {piece}, {other}, L"300", L"200",
                                     L"400", L"250", 2500.0, 0);

        EXPECT_EQ(Attr(elbow, L"S121"), L"400");
        EXPECT_EQ(Attr(elbow, L"S122"), L"250");
        // The other leg's centre 2700 lies 75 above the new centre 2625 of the piece; the offset
        // writer stores the list, so even list mode keeps the new leg items.
        EXPECT_EQ(Stored(elbow, L"W1:"), L"400");
        EXPECT_EQ(Stored(elbow, L"H1:"), L"250");
        EXPECT_EQ(Stored(elbow, L"R2:"), c.radius);
        EXPECT_EQ(Stored(elbow, L"Z2:"), L"75");
        EXPECT_EQ(Stored(elbow, L"W2:"), L"300");
        ASSERT_EQ(FittingRebuildCalls().size(), 1u);
        EXPECT_EQ(FittingRebuildCalls()[0].how, RebuildHow::RebuildByKind)
            << "a single-line fitting is rebuilt by kind";
        EXPECT_EQ(FittingRebuildCalls()[0].fitting, elbow);
        EXPECT_DOUBLE_EQ(FittingRebuildCalls()[0].scale, 1.5);
        EXPECT_EQ(ValueIn(FittingRebuildCalls()[0].para, L"W1:"), L"400");
    }
}

// Whether the whole selection is passed or the call is made per part, the record the elbow keeps
// is the list it was redrawn from, even where no offset writer found a piece to store it.
TEST_F(ReworkFittingSizeRegen, BothModesStoreTheListTheFittingIsRedrawnFrom)
{
    for (const int perPart : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "per-part mode " << perPart);
        FittingRebuildCalls().clear();
        const host::ObjectId piece = Piece({1200, 1500, 0}, {1200, 200, 0}, 400, 250, 2500);
        const host::ObjectId elbow =
            Fitting(L"RBL-E", {1200, 0, 0}, {{1000, 0, 0}, {1200, 200, 0}}, ElbowPara(L"LJD120"));
        builder->SetLink(elbow, L"2|角ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|1|");

        // The piece meets the second leg (angle 90, not along 0); no piece lies on leg 1.
        DuctCore_RegenFittingForSize(piece, elbow, {1200, 200, 0}, {piece}, {}, L"300", L"200",
                                     L"400", L"250", 2500.0, perPart);
        EXPECT_EQ(Attr(elbow, L"S121"), L"300") << "the second leg leaves the attributes alone";
        ASSERT_EQ(FittingRebuildCalls().size(), 1u);
        EXPECT_EQ(FittingRebuildCalls()[0].how, RebuildHow::Redraw)
            << "a double-line fitting is redrawn";
        const host::StringList& drawn = FittingRebuildCalls()[0].para;
        EXPECT_EQ(ValueIn(drawn, L"W2:"), L"400");
        EXPECT_EQ(ValueIn(drawn, L"H2:"), L"250");
        EXPECT_EQ(ValueIn(drawn, L"R2:"), L"200.000000");  // half of 300, at least 200
        EXPECT_EQ(ValueIn(drawn, L"W1:"), L"300");
        for (const wchar_t* key : {L"W1:", L"W2:", L"H2:", L"R2:"}) {
            EXPECT_EQ(Stored(elbow, key), ValueIn(drawn, key)) << host::ToUtf8(key);
        }
    }
}

TEST_F(ReworkFittingSizeRegen, VerticalElbowLegsStandOnTheirSide)
{
    struct Case {
        int view;
        const wchar_t *w1, *h1, *w2, *h2, *s121;
    };
    const Case cases[] = {
        {5, L"200", L"400", L"300", L"200", L"400"},
        {3, L"300", L"200", L"200", L"400", L"400"},
        {7, L"300", L"200", L"300", L"200", L"300"},  // nothing stored, still redrawn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.view);
        FittingRebuildCalls().clear();
        const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, 400, 200, 2500);
        const host::ObjectId elbow =
            Fitting(L"RB90L-1", {1000, 0, 0}, {{1000, 0, 0}},
                    {L"角立ｴﾙﾎﾞｰ", L"複線PG:LJD120", L"VsNo:" + std::to_wstring(c.view),
                     L"複線角度:0", L"W1:300", L"H1:200", L"W2:300", L"H2:200"});
        DuctCore_RegenFittingForSize(piece, elbow, {1000, 0, 0}, {piece}, {}, L"300", L"200",
                                     L"400", L"200", 2500.0, 0);
        EXPECT_EQ(Stored(elbow, L"W1:"), c.w1);
        EXPECT_EQ(Stored(elbow, L"H1:"), c.h1);
        EXPECT_EQ(Stored(elbow, L"W2:"), c.w2);
        EXPECT_EQ(Stored(elbow, L"H2:"), c.h2);
        EXPECT_EQ(Attr(elbow, L"S121"), c.s121);
        EXPECT_EQ(FittingRebuildCalls().size(), 1u);
    }
}

TEST_F(ReworkFittingSizeRegen, ShapesOutsideTheTablesAreLeftUntouched)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* shape;
    };
    const Case cases[] = {{L"RBT-T", L"LJD150"}, {L"RB90L-2", L"LJD999"}, {L"RBRD-1", L"LJD120"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        FittingRebuildCalls().clear();
        const host::StringList para{L"角ﾁｰｽﾞ", std::wstring(L"複線PG:") + c.shape,
                                    L"VsNo:1", L"複線角度:0",
                                    L"W1:300", L"H1:200",
                                    L"W2:300", L"H2:200",
                                    L"W3:300", L"H3:200"};
        const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, 400, 250, 2500);
        const host::ObjectId fitting =
            Fitting(c.name, {1200, 0, 0}, {{1000, 0, 0}, {1400, 0, 0}, {1200, 200, 0}}, para);
        DuctCore_RegenFittingForSize(piece, fitting, {1000, 0, 0}, {piece}, {}, L"300", L"200",
                                     L"400", L"250", 2500.0, 1);
        EXPECT_TRUE(FittingRebuildCalls().empty()) << "not redrawn";
        host::StringList stored;
        ASSERT_TRUE(duct::ReadDuctParaRecord(fitting, stored));
        EXPECT_EQ(stored, para);
        EXPECT_EQ(Attr(fitting, L"S121"), L"300");
    }
}

TEST_F(ReworkFittingSizeRegen, StraightDuctPartTakesTheSizeTextsByView)
{
    struct Case {
        int view;
        const wchar_t *width, *height;
    };
    const Case cases[] = {{6, L"200", L"400"}, {1, L"400", L"200"}, {3, L"300", L"200"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.view);
        const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, 400, 200, 2500);
        const host::ObjectId part =
            Fitting(L"RBRD-1", {1200, 0, 0}, {{1000, 0, 0}, {1400, 0, 0}},
                    {L"角直管", L"複線PG:LMDP001", L"VsNo:" + std::to_wstring(c.view), L"W1:300",
                     L"H1:200", L"W2:300", L"H2:200"},
                    {{L"SSP1", L"300x200"}});
        DuctCore_RegenFittingForSize(piece, part, {1000, 0, 0}, {piece}, {}, L"300", L"200", L"400",
                                     L"200", 2500.0, 0);
        EXPECT_EQ(Stored(part, L"W1:"), c.width);
        EXPECT_EQ(Stored(part, L"W2:"), c.width);
        EXPECT_EQ(Stored(part, L"H1:"), c.height);
        EXPECT_EQ(Stored(part, L"H2:"), c.height);
        EXPECT_EQ(Attr(part, L"SSP1"), L"400x200");
        EXPECT_EQ(Attr(part, L"S121"), L"400");
    }
}

// A tee at (1200,0) of angle 0 and level 2500 (H1 200): inlet towards (1000,0), outlet towards
// (1400,0), a branch piece 250 x 150 at 2700 up from (1200,200) in the candidate list. The
// resized piece (400 x 250, list A) counts at the tee's level, the branch at its own.
TEST_F(ReworkFittingSizeRegen, TeeLegsTakeTheSizeAndOffsetsFromTheInletPiece)
{
    struct Case {
        const char* what;
        host::Point3d pieceFar, point;
        int view;
        std::vector<std::pair<std::wstring, std::wstring>> items;
        const wchar_t* s121;
    };
    const std::vector<Case> cases = {
        // No piece on the inlet: reference 2500 + 100, the tee's own centre; H1 keeps 200.
        {"outlet, no inlet piece",
         {2400, 0, 0},
         {1400, 0, 0},
         1,
         {{L"W3:", L"400"}, {L"H3:", L"250"}, {L"H1:", L"200"}, {L"Z2:", L"175"}, {L"Z3:", L"25"}},
         L"300"},
        // The piece on the inlet: reference 2500 + 125; branch 2775 - 2625, reversed in view 2;
        // the inlet leg gets no offset item.
        {"inlet",
         {0, 0, 0},
         {1000, 0, 0},
         2,
         {{L"W1:", L"400"}, {L"H1:", L"250"}, {L"Z2:", L"-150"}, {L"Z3:", L"0"}, {L"W3:", L"300"}},
         L"400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FittingRebuildCalls().clear();
        const host::ObjectId piece = Piece(c.pieceFar, c.point, 400, 250, 2500);
        const host::ObjectId branch = Piece({1200, 200, 0}, {1200, 1000, 0}, 250, 150, 2700);
        const host::ObjectId tee = Fitting(
            L"RBT-T", {1200, 0, 0}, {{1000, 0, 0}, {1400, 0, 0}, {1200, 200, 0}},
            {L"角ﾁｰｽﾞ", L"複線PG:LJD140", L"VsNo:" + std::to_wstring(c.view), L"複線角度:0",
             L"W1:300", L"H1:200", L"W2:250", L"H2:150", L"W3:300", L"H3:200", L"Z2:0", L"Z3:0"});
        DuctCore_RegenFittingForSize(piece, tee, c.point, {piece}, {branch}, L"300", L"200", L"400",
                                     L"250", 2500.0, 1);
        for (const auto& [key, value] : c.items) {
            EXPECT_EQ(Stored(tee, key), value) << std::string(key.begin(), key.end());
        }
        EXPECT_EQ(Attr(tee, L"S121"), c.s121) << "only the inlet changes the attributes";
        EXPECT_EQ(FittingRebuildCalls().size(), 1u);
    }
}

// Fittings met at (1000,0) by a piece from (0,0) resized from 300 x 200 to 400 x 250 at 2500, in
// per-part mode; a piece 300 x 200 at 2600 lies from (1400,0) to (2400,0) in the candidate list.
TEST_F(ReworkFittingSizeRegen, EachKindWritesItsOwnLegItems)
{
    struct Case {
        const wchar_t* name;
        std::vector<host::Point3d> ports;
        host::StringList para;
        std::vector<std::pair<std::wstring, std::wstring>> items;
    };
    const std::vector<Case> cases = {
        // 45-degree elbow: the piece's second end is nearer the first port, so leg 1 turns.
        {L"RB45L-1",
         {{1000, 0, 0}, {1200, 100, 0}},
         {L"角ｴﾙﾎﾞｰ", L"複線PG:LJD125", L"W1:300", L"H1:200", L"W2:500", L"H2:200", L"R2:0"},
         {{L"W1:", L"250"}, {L"H1:", L"400"}, {L"R2:", L"200.000000"}, {L"W2:", L"500"}}},
        // Hopper met on its first port: leg 1, the far piece's centre 2700 above 2625.
        {L"RBHP-1",
         {{1000, 0, 0}, {1400, 0, 0}},
         {L"角ﾎｯﾊﾟｰ", L"複線PG:LJD110", L"VsNo:1", L"W1:300", L"H1:200", L"W2:300", L"H2:200",
          L"Z2:0"},
         {{L"W1:", L"400"}, {L"H1:", L"250"}, {L"Z2:", L"75"}, {L"W2:", L"300"}}},
        // Junction met at its second port: W4 grows by the width change, Z2 = 2625 - 2600.
        {L"RBTH-1",
         {{1200, 200, 0}, {1000, 0, 0}, {1400, 0, 0}},
         {L"角分岐", L"複線PG:LJD141", L"VsNo:1", L"W1:300", L"H1:200", L"W2:300", L"H2:200",
          L"W4:700", L"H4:200", L"Z2:0", L"Z4:0"},
         {{L"W2:", L"400"},
          {L"H2:", L"250"},
          {L"W4:", L"800"},
          {L"H4:", L"250"},
          {L"Z2:", L"25"},
          {L"Z4:", L"0"},
          {L"W1:", L"300"}}},
        // Riser tee LJD461 in view 5: both run legs stand on their side.
        {L"RBTD-1",
         {{1000, 0, 0}},
         {L"角立ﾁｰｽﾞ", L"複線PG:LJD461", L"VsNo:5", L"W1:300", L"H1:200", L"W3:300", L"H3:200",
          L"W2:300"},
         {{L"W1:", L"250"},
          {L"H1:", L"400"},
          {L"W3:", L"250"},
          {L"H3:", L"400"},
          {L"W2:", L"300"}}},
        // Stand junction LJD141 in view 3: S4 keeps its sign, (W4 - new height) / 2.
        {L"RBSTH-1",
         {{1000, 0, 0}},
         {L"角立ﾁｰｽﾞ", L"複線PG:LJD141", L"VsNo:3", L"W2:300", L"H2:200", L"W4:650", L"S4:-50"},
         {{L"W2:", L"250"}, {L"H2:", L"400"}, {L"S4:", L"-200.0"}}},
        // In view 4 the old W2 takes the place of the new height.
        {L"RBSTH-2",
         {{1000, 0, 0}},
         {L"角立ﾁｰｽﾞ", L"複線PG:LJD141", L"VsNo:4", L"W2:300", L"H2:200", L"W4:650", L"S4:50"},
         {{L"W2:", L"250"}, {L"H2:", L"400"}, {L"S4:", L"175.0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases.data()));
        FittingRebuildCalls().clear();
        const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, 400, 250, 2500);
        const host::ObjectId far = Piece({1400, 0, 0}, {2400, 0, 0}, 300, 200, 2600);
        const host::ObjectId fitting = Fitting(c.name, {1200, 0, 0}, c.ports, c.para);
        DuctCore_RegenFittingForSize(piece, fitting, {1000, 0, 0}, {piece}, {far}, L"300", L"200",
                                     L"400", L"250", 2500.0, 1);
        for (const auto& [key, value] : c.items) {
            EXPECT_EQ(Stored(fitting, key), value) << std::string(key.begin(), key.end());
        }
        EXPECT_EQ(FittingRebuildCalls().size(), 1u);
    }
}

TEST_F(ReworkFittingSizeRegen, LevelsFollowTheRealPrecision)
{
    struct Case {
        int decimals;
        const wchar_t* text;
        double read;
        const wchar_t* written;
    };
    const Case cases[] = {{0, L"2750.4", 2750.0, L"2750"},
                          {2, L"2750.4", 2750.4, L"2750.4"},
                          {0, L"-75.9", -75.0, L"-75"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.decimals << " " << c.read);
        duct::DuctOptions().realDecimals = c.decimals;
        EXPECT_DOUBLE_EQ(duct::rework::ReadLevelNumber(c.text), c.read);
        EXPECT_EQ(duct::rework::LevelText(std::wcstod(c.text, nullptr)), c.written);
    }
}

}  // namespace
