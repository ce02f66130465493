// The part readers and attribute writers of flexible-duct rework: options from the shape, use and
// parameter items, the sizes by shape, the shared attribute texts stored into other parts, the
// nearest connection point, the route angle and the straight-piece updates.
#include "tarvo/flexduct/rework/flex_part_records.h"
#include "tarvo/flexduct/rework/flex_piece_updates.h"

#include "hostutil/xdata_core.h"
#include "kduct_fixture.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

class FlexPartRecords : public KDuctTest {
protected:
    // Puts a part at the origin and writes its attribute record: a header item first, then items
    // led by their id. It uses EXPECT because the fatal ASSERT macros cannot be used in a function
    // that returns a value.
    host::ObjectId Part(const std::wstring& name, const host::StringList& record)
    {
        const host::ObjectId part = builder->Place({.name = name, .at = {0, 0, 0}});
        EXPECT_EQ(hostutil::WriteXDataStrings(part, L"KX_ATTR", record),
                  hostutil::XDataWrite::Written);
        return part;
    }
    // Reads back through the attribute class from the stored part, so the tests see what was
    // really written and not a text held in memory.
    static std::wstring Value(host::ObjectId part, const wchar_t* id)
    {
        CAttributeData attributes;
        return attributes.GetValueAttID(part, id);
    }
};

TEST_F(FlexPartRecords, OptionsComeFromTheShapeAndTheItemsPresent)
{
    const host::ObjectId part =
        Part(L"RBL-1", {L"2|RBL-1|1.00|", L"S041|kaku|1|1|99|1|", L"S303|XX|1|1|99|1|"});
    // 9 marks an option that was not written. The whisker still shows 9 after the first call
    // because its item is missing from the list.
    int rectangular = 9, stand = 9, direct = 9, whisker = 9, material = 9;
    KDuctCore_ReadPartOptions(part, {L"直付二又:二又", L"材質:3", L"VsNo:2"}, rectangular, stand,
                              direct, whisker, material);
    EXPECT_EQ(std::vector<int>({rectangular, stand, direct, whisker, material}),
              std::vector<int>({1, 0, 1, 9, 3}))
        << "S041 read when S016 is missing; the whisker item is absent";
    // The second call reuses the same variables. 直付 sets direct to 0 where 二又 had set it to 1, and
    // the absent material item leaves the 3 read before.
    KDuctCore_ReadPartOptions(part, {L"直付二又:直付", L"髭有無:有"}, rectangular, stand, direct,
                              whisker, material);
    EXPECT_EQ(std::vector<int>({direct, whisker, material}), std::vector<int>({0, 1, 3}));
}

TEST_F(FlexPartRecords, SizesAreReadByShape)
{
    const host::ObjectId part = Part(L"RT-1", {L"2|RT-1|1.00|", L"S120|150.8|", L"S121|400|",
                                               L"S122|250|"});
    int width = -1, height = -1, diameter = -1;
    // Shape 1 reads S121 and S122 and leaves the diameter at -1; shape 0 reads S120, where 150.8
    // becomes 150.
    KDuctCore_GetPartSize(part, 1, width, height, diameter);
    EXPECT_EQ(std::vector<int>({width, height, diameter}), std::vector<int>({400, 250, -1}));
    KDuctCore_GetPartSize(part, 0, width, height, diameter);
    EXPECT_EQ(diameter, 150) << "a fraction is dropped";
}

TEST_F(FlexPartRecords, StoredTextsLeaveThePipeValueOfEquipmentAndStraightPieces)
{
    const host::ObjectId source =
        Part(L"RBL-1", {L"2|RBL-1|1.00|", L"STYP|フレキシブルダクト|1|1|99|1|",
                        L"SZAI|アルミ|1|1|99|1|", L"$P01||6|0|99|0|"});
    // The texts taken here are shared state that the later KDuctCore_StoreAttr calls write out, so
    // the load has to come first.
    KDuctCore_LoadAttrDefaults(source);
    struct Case {
        const wchar_t* name;
        const wchar_t* p01;
    };
    // KK-1 and RT-1 keep their own $P01 of 7. RBT-1 gets "1.0", although the source's value is
    // empty, so an empty pipe value is not copied as it stands.
    for (const Case& c : {Case{L"KK-1", L"7"}, Case{L"RT-1", L"7"}, Case{L"RBT-1", L"1.0"}}) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        const host::ObjectId part =
            Part(c.name, {L"2|X|1.00|", L"STYP|old|1|1|99|1|", L"$P01|7|6|0|99|0|"});
        KDuctCore_StoreAttr(part);
        EXPECT_EQ(Value(part, L"STYP"), L"フレキシブルダクト");
        EXPECT_EQ(Value(part, L"SZAI"), L"アルミ");
        EXPECT_EQ(Value(part, L"$P01"), c.p01);
        // Neither record has a $P0K item, so the store itself must add it, also to the parts whose
        // $P01 is left alone.
        EXPECT_EQ(Value(part, L"$P0K"), L"1");
    }
    KDuctCore_StoreAttr(host::ObjectId{});  // nothing for a null id
}

TEST_F(FlexPartRecords, TheNearestConnectionPointIsTheFirstOfEquals)
{
    const host::ObjectId tee = builder->PartAt(
        L"RBT-1", {0, 0, 0}, {{-100, 0, 0}, {100, 0, 0}, {0, 100, 0}}, 2);
    struct Case {
        host::Point3d point;
        host::Point3d nearest;
    };
    // The origin is 100 from all three points, so the first in order, (-100, 0, 0), wins. (50, 80)
    // is about 54 from (0, 100) and 94 from (100, 0).
    const Case cases[] = {{{-90, 5, 0}, {-100, 0, 0}}, {{0, 0, 0}, {-100, 0, 0}},
                          {{50, 80, 0}, {0, 100, 0}}};
    for (const Case& c : cases) {
        host::Point3d nearest{7, 7, 7};
        EXPECT_EQ(KDuctCore_GetNearestConnectPoint(tee, c.point, nearest), 0);
        EXPECT_TRUE(nearest.IsEqualTo(c.nearest)) << nearest.x << "," << nearest.y;
    }
    // A part with no connection points still returns 0 and leaves the output alone, so a caller
    // cannot tell from the result that a point was found. Only the null id gives -1.
    host::Point3d untouched{7, 7, 7};
    EXPECT_EQ(KDuctCore_GetNearestConnectPoint(builder->Place({.name = L"RB-2"}), {}, untouched),
              0)
        << "no connection points";
    EXPECT_TRUE(untouched.IsEqualTo({7, 7, 7}));
    EXPECT_EQ(KDuctCore_GetNearestConnectPoint(host::ObjectId{}, {}, untouched), -1);
}

TEST_F(FlexPartRecords, TheRouteAngleRunsFromTheSecondEndToTheFirst)
{
    // From the second end at x 1000 back to the first at 0 is 180 degrees; measured the other way
    // it would be 0. A part with no ends gives 0 as well.
    EXPECT_DOUBLE_EQ(KDuctCore_GetRouteAngle(builder->Piece(L"RT-1", {0, 0, 0}, {1000, 0, 0}, 2)),
                     180.0);
    EXPECT_DOUBLE_EQ(KDuctCore_GetRouteAngle(builder->Piece(L"RT-2", {0, 1000, 0}, {0, 0, 0}, 2)),
                     90.0);
    EXPECT_DOUBLE_EQ(KDuctCore_GetRouteAngle(builder->Place({.name = L"RB-3"})), 0.0);
}

TEST_F(FlexPartRecords, APieceUpdateWritesItsSizeWhereItsFormKeepsIt)
{
    using Items = std::vector<std::pair<std::wstring, std::wstring>>;
    // S016 or S041 carries the shape. The size the other shape would use starts at "0", so a value
    // written to the wrong item stands out.
    const Items square{{L"S016", L"KAKU"}, {L"S120", L"0"}, {L"S121", L"400"}, {L"S401", L"2500"}};
    const Items round{{L"S041", L"MARU"}, {L"S120", L"150"}, {L"S121", L"0"}, {L"S401", L"2500"}};
    struct Case {
        const char* why;
        const wchar_t* name;
        Items items;
        const wchar_t* size;
        const wchar_t* height;
        const wchar_t* s120;
        const wchar_t* s121;
        const wchar_t* s401;
    };
    // A null size or height means no new value. A rectangular route mark keeps its size in S121,
    // while a plain rectangular piece takes it in S120 and leaves S121 at 400. Without a size, the
    // plain piece still copies that 400 over the 0 in S120.
    const Case cases[] = {
        {"route mark, rectangular", L"RTM-1", square, L"500", L"2300", L"0", L"500", L"2300"},
        {"route mark, round", L"RTM-2", round, L"200", nullptr, L"200", L"0", L"2500"},
        {"plain, rectangular: S120", L"RT-3", square, L"500", L"2300", L"500", L"400", L"2300"},
        {"plain, rectangular, no size: S121 copied", L"RT-4", square, nullptr, nullptr, L"400",
         L"400", L"2500"},
        {"plain, round", L"RT-5", round, nullptr, L"2400", L"150", L"0", L"2400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case builds its own piece, so an update made in one case cannot reach the values
        // checked in the next.
        const host::ObjectId piece = builder->Piece(c.name, {0, 0, 0}, {1000, 0, 0}, 2, c.items);
        EXPECT_EQ(KDuctCore_UpdatePiece(piece, {}, c.size, c.height), 0);
        EXPECT_EQ(Value(piece, L"S120"), c.s120);
        EXPECT_EQ(Value(piece, L"S121"), c.s121);
        EXPECT_EQ(Value(piece, L"S401"), c.s401);
    }
}

}  // namespace
}  // namespace tarvo::testing
