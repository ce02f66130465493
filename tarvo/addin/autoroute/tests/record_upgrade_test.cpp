// The record upgrades of the attribute-set command.
#include "tarvo/addin/autoroute/record_upgrade.h"

#include <gtest/gtest.h>

namespace tarvo::addin::autoroute {
namespace {

// Runs the upgrades on bar-separated records held in memory and checks both the new text and the
// flags that report a change. The upgrade has to be repeatable: run on its own result, it must
// leave every record as it is and raise no flag. The later tests cover the shape entry chosen by
// material and the scale entry on route pieces.
TEST(RecordUpgrade, SegmentNamedRtmGetsSevenLinkFieldsScaleAndMaterial)
{
    // ductPara is left unset, so the upgrade has to create that record. The link's four fields
    // grow to seven, counting the leading 2, and the seventh becomes 1.
    SegmentRecords records{.link = host::StringList{L"2|a|b|c"},
                           .attr = host::StringList{L"1|RTM01|1|"}};
    UpgradeSegmentRecords(L"RTM01", records);
    EXPECT_EQ(*records.link, host::StringList{L"2|a|b|c|||1|"});
    EXPECT_EQ(*records.attr, (host::StringList{L"1|RTM01|1|", kScaleAttrEntry}));
    EXPECT_EQ(*records.ductPara, host::StringList{L"材質:0"});
    EXPECT_TRUE(records.linkChanged && records.attrChanged && records.ductParaChanged);

    SegmentRecords again = records;
    // The copy carries the first run's flags, so they are cleared to let only the second run raise
    // them.
    again.linkChanged = again.attrChanged = again.ductParaChanged = false;
    UpgradeSegmentRecords(L"RTM01", again);
    EXPECT_EQ(*again.link, *records.link);
    EXPECT_EQ(*again.attr, *records.attr);
    EXPECT_EQ(*again.ductPara, *records.ductPara);
    EXPECT_FALSE(again.linkChanged || again.attrChanged || again.ductParaChanged);
}

TEST(RecordUpgrade, MaterialDecidesTheShapeAtTheElementsPosition)
{
    struct Case {
        const wchar_t* material;
        const wchar_t* shape;
    } const cases[] = {{L"GWS", L"S016|KAKU|9|1|3|1|"}, {L"vus", L"S016|MARU|9|1|3|1|"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        SegmentRecords records{.link = host::StringList{L"2|角ダクト|b|c|x|1|0|extra"},
                               .attr = host::StringList{L"1|RT01|1|",
                                                        std::wstring(L"S041|") + c.material +
                                                            L"|1|1|1|1|",
                                                        kScaleAttrEntry},
                               .ductPara = host::StringList{L"材質:3"}};
        // The shape entry goes last, after the scale entry already present, and the head of the
        // first entry turns from 1 to 3, matching the three entries that now follow it. The
        // existing 材質:3 is kept.
        UpgradeSegmentRecords(L"RT01", records);
        ASSERT_EQ(records.attr->size(), 4u);
        EXPECT_EQ((*records.attr)[3], c.shape);
        EXPECT_EQ((*records.attr)[0], L"3|RT01|1|");
        EXPECT_EQ(*records.link, host::StringList{L"2|角ダクト|b|c||1|0|"}) << "field 7 dropped";
        EXPECT_FALSE(records.ductParaChanged);
    }
}

TEST(RecordUpgrade, ScaleOnlyOnRoutePiecesWithout)
{
    // The name matches in lower case too. The second call finds the scale entry and returns false,
    // so no duplicate is added.
    host::StringList piece{L"1|RT01|1|"};
    EXPECT_TRUE(AddScaleAttr(L"rt01", piece));
    EXPECT_EQ(piece, (host::StringList{L"1|RT01|1|", kScaleAttrEntry}));
    EXPECT_FALSE(AddScaleAttr(L"rt01", piece));
    host::StringList fitting{L"1|RB01|1|"};
    EXPECT_FALSE(AddScaleAttr(L"RB01", fitting));
    EXPECT_EQ(fitting.size(), 1u);
}

}  // namespace
}  // namespace tarvo::addin::autoroute
