// The heights of route parts as the rework compares them and the connection searches that drop
// the parts at another height: crossing pieces, a sloped piece, plain and offset fittings and
// stacked stand symbols, built in the test drawing.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/routeedit/rework/connected_at_height.h"
#include "tarvo/duct/core/height_filter.h"
#include "tarvo/duct/core/part_symbol_code.h"
#include "tarvo/duct/core/part_heights.h"
#include "tarvo/duct/core/search_part_record.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

class ConnectedHeightFilterTest : public tarvo::testing::RouteDrawingTest {
protected:
    static Attributes At(const std::wstring& height, Attributes more = {})
    {
        more.emplace_back(L"S401", height);
        return more;
    }
    host::ObjectId Piece(host::Point3d a, host::Point3d b, const std::wstring& height,
                         Attributes more = {})
    {
        return builder->Piece(L"RT-" + std::to_wstring(++m_serial), a, b, 2,
                              At(height, std::move(more)));
    }
    host::ObjectId Symbol(const std::wstring& prefix, host::Point3d at,
                          const std::vector<host::Point3d>& marks, const std::wstring& height,
                          Attributes more = {}, const host::StringList& para = {})
    {
        const host::ObjectId part = builder->PartAt(prefix + std::to_wstring(++m_serial), at, marks,
                                                    2, At(height, std::move(more)));
        if (!para.empty())
            EXPECT_EQ(hostutil::WriteXDataStrings(part, L"KX_DUCTPARA", para),
                      hostutil::XDataWrite::Written);
        return part;
    }
    void UseDecimals(const char* decimals)
    {
        UseSettingsText("");
        KxComn_SetIniFile(tarvo::Settings().settingsFile.c_str());
        tarvo::testing::WriteBytes(SystemDir() / "KxConfig.ini",
                                   std::string("[環境設定]\n実数精度桁数=") + decimals + "\n");
    }
    static host::ObjectIdList Found(const host::ObjectIdList& candidates, host::ObjectId part,
                                    int partClass)
    {
        host::ObjectIdList out;
        (void)RouteEdit_GetAllConnectBlocks(candidates, part, out, partClass, 0);
        return out;
    }

    void TearDown() override
    {
        KxComn_SetIniFile(L"");
        RouteDrawingTest::TearDown();
    }

private:
    int m_serial = 0;
};

TEST_F(ConnectedHeightFilterTest, EndHeightsAreCutWithoutDecimalsAndRoundedWithThem)
{
    const host::ObjectId elbow = Symbol(L"RBL-", {0, 0, 0}, {}, L"1234.96");
    double first = 0, second = 0;
    UseDecimals("0");
    ASSERT_EQ(RealPrecisionDecimals(), 0);
    EXPECT_EQ(GetPartEndHeights(elbow, first, second), 3);
    EXPECT_EQ(first, 1234.0);
    EXPECT_EQ(second, 1234.0);
    UseDecimals("1");
    (void)GetPartEndHeights(elbow, first, second);
    EXPECT_DOUBLE_EQ(first, 1235.0);
    UseDecimals("2");
    (void)GetPartEndHeights(elbow, first, second);
    EXPECT_DOUBLE_EQ(second, 1234.96);

    const host::ObjectId stand = Symbol(L"RBS-", {0, 0, 0}, {}, L"1200.4", {{L"S304", L"800"}});
    UseDecimals("0");
    EXPECT_EQ(GetPartEndHeights(stand, first, second), 4);
    EXPECT_EQ(first, 1200.0);
    EXPECT_EQ(second, 2000.0);

    double height = 0;
    GetPartHeightValue(elbow, height);
    EXPECT_DOUBLE_EQ(height, 1234.96) << "the plain height is not rounded";
    int whole = 0;
    GetPartHeightInt(elbow, whole);
    EXPECT_EQ(whole, 1234);
}

TEST_F(ConnectedHeightFilterTest, CrossingPiecesAtTwoHeightsAreBothKept)
{
    const host::ObjectId low = Piece({0, 0, 0}, {100, 0, 0}, L"1000");
    const host::ObjectId high = Piece({100, 0, 0}, {100, 100, 0}, L"3000");
    const host::ObjectIdList all{low, high};
    EXPECT_FALSE(RouteEdit_IsAtOtherHeight(low, high, nullptr, nullptr));
    EXPECT_EQ(Found(all, low, 0), (host::ObjectIdList{high}));
    EXPECT_EQ(Found(all, high, 1), (host::ObjectIdList{low}));
}

TEST_F(ConnectedHeightFilterTest, ALevelPieceDropsSymbolsElsewhereASlopedOneKeepsThem)
{
    const host::ObjectId level = Piece({0, 0, 0}, {100, 0, 0}, L"1000");
    const host::ObjectId sloped = Piece({0, 50, 0}, {100, 50, 0}, L"1000", {{L"S402", L"1"}});
    const host::ObjectId atLevel = Symbol(L"RBL-", {0, 0, 0}, {{0, 0, 0}}, L"1000");
    const host::ObjectId above = Symbol(L"RBL-", {100, 0, 0}, {{100, 0, 0}}, L"5000");
    const host::ObjectId onSlopeLow = Symbol(L"RBL-", {0, 50, 0}, {{0, 50, 0}}, L"200");
    const host::ObjectId onSlopeHigh = Symbol(L"RBL-", {100, 50, 0}, {{100, 50, 0}}, L"5000");
    const host::ObjectIdList all{level, sloped, atLevel, above, onSlopeLow, onSlopeHigh};
    EXPECT_EQ(Found(all, level, 2), (host::ObjectIdList{atLevel}));
    EXPECT_EQ(Found(all, sloped, 2), (host::ObjectIdList{onSlopeLow, onSlopeHigh}));
    // The piece's end at the point decides; the symbol is read either way round.
    const host::Point3d atEnd{100, 0, 0};
    EXPECT_TRUE(RouteEdit_IsAtOtherHeight(above, level, &atEnd, nullptr));
    const double reference = 5000;
    EXPECT_FALSE(RouteEdit_IsAtOtherHeight(level, above, &atEnd, &reference));
}

TEST_F(ConnectedHeightFilterTest, APlainFittingKeepsPiecesLessThanOneAway)
{
    const host::ObjectId elbow = Symbol(L"RBL-", {0, 0, 0}, {{-100, 0, 0}, {0, 100, 0}}, L"1000");
    struct Case {
        const wchar_t* pieceHeight;
        bool dropped;
    };
    const Case cases[] = {{L"1000", false}, {L"1000.5", false}, {L"999.5", false},
                          {L"1001", true},  {L"999", true},     {L"1500", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pieceHeight, c.pieceHeight + std::wcslen(c.pieceHeight)));
        const host::ObjectId piece = Piece({-300, 0, 0}, {-100, 0, 0}, c.pieceHeight);
        EXPECT_EQ(RouteEdit_IsAtOtherHeight(elbow, piece, nullptr, nullptr), c.dropped);
        EXPECT_EQ(Found({elbow, piece}, elbow, 1).empty(), c.dropped);
    }
}

TEST_F(ConnectedHeightFilterTest, AnOffsetFittingReachesAsFarAsItsOffsetAndSize)
{
    // Rectangular, view 1: 300 + max(1, 200) + 1 = 501 either way.
    const host::ObjectId offset = Symbol(L"RBL-", {0, 0, 0}, {{-100, 0, 0}, {0, 100, 0}}, L"1000",
                                         {{L"S016", L"KAKU"}}, {L"VsNo:1", L"Z2:300", L"H1:200"});
    struct Case {
        const wchar_t* pieceHeight;
        bool dropped;
    };
    const Case cases[] = {
        {L"1499", false}, {L"1500.5", false}, {L"500.5", false}, {L"1501", true}, {L"499", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pieceHeight, c.pieceHeight + std::wcslen(c.pieceHeight)));
        const host::ObjectId piece = Piece({-300, 0, 0}, {-100, 0, 0}, c.pieceHeight);
        EXPECT_EQ(RouteEdit_IsAtOtherHeight(piece, offset, nullptr, nullptr), c.dropped);
    }
    // A round one of the same items is a plain fitting.
    const host::ObjectId round =
        Symbol(L"RBL-", {0, 0, 0}, {{-100, 0, 0}}, L"1000", {}, {L"VsNo:1", L"Z2:300", L"H1:200"});
    const host::ObjectId near = Piece({-300, 0, 0}, {-100, 0, 0}, L"1400");
    EXPECT_TRUE(RouteEdit_IsAtOtherHeight(near, round, nullptr, nullptr));
}

TEST_F(ConnectedHeightFilterTest, TwoSymbolsCompareTheirHeights)
{
    const host::ObjectId a = Symbol(L"RBL-", {0, 0, 0}, {}, L"1000");
    const host::ObjectId same = Symbol(L"RBL-", {0, 0, 0}, {}, L"1000.9");
    const host::ObjectId off = Symbol(L"RBL-", {0, 0, 0}, {}, L"1001");
    const host::ObjectId stand = Symbol(L"RBS-", {0, 0, 0}, {}, L"200", {{L"S304", L"800"}});
    EXPECT_FALSE(RouteEdit_IsAtOtherHeight(a, same, nullptr, nullptr));
    EXPECT_TRUE(RouteEdit_IsAtOtherHeight(a, off, nullptr, nullptr));
    const double reference = 1001;
    EXPECT_FALSE(RouteEdit_IsAtOtherHeight(a, off, nullptr, &reference));
    // A stand from 200 to 1000 is not level: its top end is within 1 of the fitting's heights.
    EXPECT_FALSE(RouteEdit_IsAtOtherHeight(a, stand, nullptr, nullptr));
    EXPECT_TRUE(RouteEdit_IsAtOtherHeight(off, stand, nullptr, nullptr));
    const double low = 200.5;
    EXPECT_FALSE(RouteEdit_IsAtOtherHeight(off, stand, nullptr, &low));
}

TEST_F(ConnectedHeightFilterTest, DroppingSymbolsRemovesStandsAndKeepsEquipment)
{
    const host::ObjectId part = Symbol(L"RBL-", {0, 0, 0}, {}, L"1000");
    const host::ObjectId fan = Symbol(L"KK-", {0, 0, 0}, {}, L"9000");
    const host::ObjectId stand = Symbol(L"RBs-", {0, 0, 0}, {}, L"1000", {{L"S304", L"500"}});
    const host::ObjectId high = Symbol(L"RBT-", {0, 0, 0}, {}, L"3000");
    const host::ObjectId level = Symbol(L"RBT-", {0, 0, 0}, {}, L"1000");
    const host::ObjectId piece = Piece({0, 0, 0}, {100, 0, 0}, L"2000");
    const host::ObjectId unreadable = Symbol(L"rbl-", {0, 0, 0}, {}, L"5000");
    host::ObjectIdList ids{fan, stand, high, level, piece, unreadable};
    EXPECT_EQ(RouteEdit_DropSymbolsAtOtherHeight(part, ids), 3);
    EXPECT_EQ(ids, (host::ObjectIdList{fan, level, unreadable}));
}

TEST_F(ConnectedHeightFilterTest, StandsAtThePartsHeightTakeOverTheResult)
{
    const std::vector<host::Point3d> here{{0, 0, 0}};
    // View 3 sends a symbol search through the stands.
    const host::ObjectId part = Symbol(L"RBL-", {0, 0, 0}, here, L"1000", {}, {L"VsNo:3"});
    const host::ObjectId up = Symbol(L"RBS-", {0, 0, 0}, here, L"1000", {{L"S304", L"500"}});
    const host::ObjectId down = Symbol(L"RBS-", {0, 0, 0}, here, L"400", {{L"S304", L"600"}});
    const host::ObjectId away = Symbol(L"RBS-", {0, 0, 0}, here, L"3000", {{L"S304", L"10"}});
    const host::ObjectId besideAtOwn = Symbol(L"RBT-", {0, 0, 0}, here, L"1000");
    const host::ObjectId atTop = Symbol(L"RBT-", {0, 0, 0}, here, L"1500.5");
    const host::ObjectId atFoot = Symbol(L"RBT-", {0, 0, 0}, here, L"400");
    const host::ObjectIdList all{part, up, down, away, besideAtOwn, atTop, atFoot};

    host::ObjectIdList stands{part}, others{part};
    std::vector<double> farHeights{7};
    EXPECT_EQ(RouteEdit_SplitStandsAtHeight(part, {up, down, away, besideAtOwn, atTop}, stands,
                                            farHeights, others),
              2);
    EXPECT_EQ(stands, (host::ObjectIdList{up, down}));
    EXPECT_EQ(farHeights, (std::vector<double>{1500, 400}));
    EXPECT_EQ(others, (host::ObjectIdList{besideAtOwn, atTop}));

    EXPECT_EQ(Found(all, part, 2), (host::ObjectIdList{up, down, atTop, atFoot}));

    // Without stands at its height the symbols elsewhere and every stand are dropped.
    const host::ObjectId lone =
        Symbol(L"RBL-", {500, 0, 0}, {{500, 0, 0}}, L"1000", {}, {L"VsNo:3"});
    const host::ObjectId loneAway =
        Symbol(L"RBS-", {500, 0, 0}, {{500, 0, 0}}, L"3000", {{L"S304", L"10"}});
    const host::ObjectId loneLevel = Symbol(L"RBT-", {500, 0, 0}, {{500, 0, 0}}, L"1000");
    const host::ObjectId loneHigh = Symbol(L"RBT-", {500, 0, 0}, {{500, 0, 0}}, L"1300");
    EXPECT_EQ(Found({lone, loneAway, loneLevel, loneHigh}, lone, 2),
              (host::ObjectIdList{loneLevel}));
}

TEST_F(ConnectedHeightFilterTest, PartsNearHeightsCountEachMatchOnce)
{
    const host::ObjectId base = Symbol(L"RBS-", {0, 0, 0}, {}, L"0");
    const host::ObjectId a = Symbol(L"RBT-", {0, 0, 0}, {}, L"100.5");
    const host::ObjectId b = Symbol(L"RBT-", {0, 0, 0}, {}, L"200");
    const host::ObjectId c = Symbol(L"RBT-", {0, 0, 0}, {}, L"300");
    host::ObjectIdList found, out{c};
    EXPECT_EQ(RouteEdit_KeepPartsNearHeights({100, 200, 100.2}, {base}, found, {a, b, c}, out), 3);
    EXPECT_EQ(found, (host::ObjectIdList{a, b, a}));
    EXPECT_EQ(out, (host::ObjectIdList{base, a, b}));
}

TEST_F(ConnectedHeightFilterTest, StandSymbolsComeFirst)
{
    const host::ObjectId elbow = Symbol(L"RBL-", {0, 0, 0}, {}, L"0");
    const host::ObjectId stand1 = Symbol(L"RBS-", {0, 0, 0}, {}, L"0");
    const host::ObjectId riser = Symbol(L"RBSTU-", {0, 0, 0}, {}, L"0");
    const host::ObjectId stand2 = Symbol(L"RBS-", {0, 0, 0}, {}, L"0");
    host::ObjectIdList out{elbow};
    OrderStandFirst({elbow, stand1, riser, stand2}, out);
    EXPECT_EQ(out, (host::ObjectIdList{elbow, stand1, stand2, elbow, riser}));
}

TEST_F(ConnectedHeightFilterTest, TheOtherPieceAtAPartAndTheSymbolsAtItsOrigin)
{
    const host::ObjectId elbow = Symbol(L"RBL-", {0, 0, 0}, {{-100, 0, 0}, {0, 100, 0}}, L"1000");
    const host::ObjectId left = Piece({-300, 0, 0}, {-100, 0, 0}, L"1000");
    const host::ObjectId up = Piece({0, 100, 0}, {0, 300, 0}, L"1000");
    const host::ObjectId elsewhere = Piece({0, 100, 0}, {0, 300, 0}, L"4000");
    host::ObjectId piece;
    EXPECT_EQ(RouteEdit_GetOtherConnectedPiece(0, elbow, left, {elbow, left, up}, piece), 0);
    EXPECT_EQ(piece, up);
    EXPECT_EQ(RouteEdit_GetOtherConnectedPiece(0, elbow, up, {elbow, left, up}, piece), 0);
    EXPECT_EQ(piece, left);
    EXPECT_EQ(RouteEdit_GetOtherConnectedPiece(0, elbow, left, {elbow, left, elsewhere}, piece), 0);
    EXPECT_TRUE(piece.IsNull()) << "only the excluded piece is at the elbow's height";
    piece = left;
    EXPECT_EQ(RouteEdit_GetOtherConnectedPiece(0, elbow, left, {elbow, elsewhere}, piece), -1);
    EXPECT_TRUE(piece.IsNull());

    const host::ObjectId onPiece = Symbol(L"RBV-", {-200, 0, 0}, {{-200, 0, 0}}, L"1000");
    const host::ObjectId aside = Symbol(L"RBV-", {-250, 0, 0}, {{-250, 0, 0}}, L"1000");
    const host::ObjectId marker = Symbol(L"RBE-", {-200, 0, 0}, {{-200, 0, 0}}, L"1000");
    host::ObjectIdList symbols;
    EXPECT_EQ(RouteEdit_GetSymbolsAtOrigin({onPiece, aside, marker, left}, onPiece, symbols), 1);
    EXPECT_EQ(symbols, (host::ObjectIdList{marker}));
}

TEST_F(ConnectedHeightFilterTest, ASearchsRecordAnswersAsTheDrawingAndIsDroppedAtItsEnd)
{
    UseDecimals("1");
    const host::ObjectId level = Piece({0, 0, 0}, {100, 0, 0}, L"1000.26");
    const host::ObjectId sloped = Piece({0, 50, 0}, {100, 50, 0}, L"1000", {{L"S402", L"1"}});
    const host::ObjectId elbow = Symbol(L"RBL-", {0, 0, 0}, {{0, 0, 0}}, L"1234.96");
    const host::ObjectId stand = Symbol(L"RBS-", {0, 0, 0}, {}, L"1200.4", {{L"S304", L"800"}});
    const host::ObjectId offset = Symbol(L"RBL-", {0, 0, 0}, {{-100, 0, 0}, {0, 100, 0}}, L"1000",
                                         {{L"S016", L"KAKU"}},
                                         {L"複線PG:LJD120", L"VsNo:2", L"Z2:300", L"H1:200"});
    struct Read {
        int kind = 0;
        double first = 0;
        double second = 0;
        int code = 0;
    };
    const auto read = [](host::ObjectId part, double passedFirst, double passedSecond) {
        Read r;
        r.first = passedFirst;
        r.second = passedSecond;
        r.kind = GetPartEndHeights(part, r.first, r.second);
        r.code = GetPartSymbolCode(part);
        return r;
    };
    // The passed heights matter for a sloped piece only; each is asked twice inside the search
    // so that the second answer comes from the record.
    const std::pair<double, double> passed[] = {{0, 0}, {700.04, 1900.66}, {-5, 12.5}};
    for (const host::ObjectId part : {level, sloped, elbow, stand, offset}) {
        for (const auto& [passedFirst, passedSecond] : passed) {
            const Read plain = read(part, passedFirst, passedSecond);
            const SearchPartRecordScope record;
            for (int round = 0; round < 2; ++round) {
                SCOPED_TRACE(round);
                const Read kept = read(part, passedFirst, passedSecond);
                EXPECT_EQ(kept.kind, plain.kind);
                EXPECT_EQ(kept.first, plain.first);
                EXPECT_EQ(kept.second, plain.second);
                EXPECT_EQ(kept.code, plain.code);
            }
        }
    }
    double first = 0, second = 0;
    (void)GetPartEndHeights(offset, first, second);
    EXPECT_DOUBLE_EQ(second, 700.0) << "the offset fitting's far end is moved by its offset";

    // Within a search the setting is read once; after it a changed setting is read again.
    {
        const SearchPartRecordScope record;
        ASSERT_EQ(RealPrecisionDecimals(), 1);
        ASSERT_TRUE(search_part_record::IsOpen());
        UseDecimals("0");
        EXPECT_EQ(RealPrecisionDecimals(), 1);
        {
            const SearchPartRecordScope inner;
            EXPECT_EQ(RealPrecisionDecimals(), 1) << "an inner search keeps the outer record";
        }
        EXPECT_TRUE(search_part_record::IsOpen());
    }
    EXPECT_FALSE(search_part_record::IsOpen());
    EXPECT_EQ(search_part_record::SymbolCode(elbow), std::nullopt);
    EXPECT_EQ(RealPrecisionDecimals(), 0);
    (void)GetPartEndHeights(elbow, first, second);
    EXPECT_EQ(first, 1234.0);
}

}  // namespace
