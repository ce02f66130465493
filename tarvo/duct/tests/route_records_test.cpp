// The record set of a route part: which records it carries, copied onto another part and
// emptied.
#include "tarvo/duct/core/route_records.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/para_record.h"

#include "hostutil/xdata_core.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Checks the calls that read, copy and clear the link, attribute and duct parameter records of a
// part, each kept as xdata under its own application name. The parts come from the fixture's
// builder, gain records through WriteXDataStrings and lose them through RemoveXData, and are then
// read back through the mask and as raw strings. Record turns a missing record into an empty list,
// so two missing records compare equal; the copy tests therefore also look at the mask or at a
// source that is not empty.
class RouteRecordsTest : public RouteDrawingTest {
protected:
    static host::StringList Record(host::ObjectId id, const wchar_t* app)
    {
        return hostutil::XDataStrings(id, app).value_or(host::StringList{});
    }
};

TEST_F(RouteRecordsTest, TheThreeRecordsAreCopiedAndEmptiedTogether)
{
    const host::ObjectId source = builder->PartAt(L"RBL-001", {0, 0, 0}, {}, 2, {{L"S401", L"5"}});
    // The builder gives the source its link and attribute records; only the parameter record has
    // to be written by hand to make up the three.
    ASSERT_EQ(hostutil::WriteXDataStrings(source, duct::kDuctParaRecordApp, {L"角ｴﾙﾎﾞｰ", L"VsNo:1"}),
              hostutil::XDataWrite::Written);
    const host::ObjectId target = builder->PartAt(L"RBL-002", {500, 0, 0}, {}, std::nullopt);
    // Removed so that the target starts with none of the three, which the check before the copy
    // needs.
    ASSERT_EQ(hostutil::RemoveXData(target, kxcomn::kAttributeApp), hostutil::XDataWrite::Written);
    // A fourth record under another name shows that clearing goes by application name and does not
    // strip all xdata from the part.
    ASSERT_EQ(hostutil::WriteXDataStrings(target, L"KX_OTHER", {L"kept"}),
              hostutil::XDataWrite::Written);
    EXPECT_FALSE(DuctCore_HasRouteRecords(target));

    EXPECT_EQ(DuctCore_CopyRouteRecords(source, target), 0);
    EXPECT_TRUE(DuctCore_HasRouteRecords(target));
    for (const wchar_t* app : {kxcomn::kLinkApp, kxcomn::kAttributeApp, duct::kDuctParaRecordApp}) {
        SCOPED_TRACE(host::ToUtf8(app));
        // Without this, two empty lists would compare equal and a copy of nothing would pass.
        EXPECT_FALSE(Record(source, app).empty());
        EXPECT_EQ(Record(target, app), Record(source, app));
    }

    EXPECT_EQ(DuctCore_ClearRouteRecords(target), 0);
    EXPECT_FALSE(DuctCore_HasRouteRecords(target));
    EXPECT_EQ(Record(target, L"KX_OTHER"), host::StringList{L"kept"}) << "other records stay";
    EXPECT_TRUE(DuctCore_HasRouteRecords(source));
    // A null id answers -1, where a clear that went through answers 0.
    EXPECT_EQ(DuctCore_ClearRouteRecords(host::ObjectId()), -1) << "nothing to write";
}

TEST_F(RouteRecordsTest, TheMaskHasTheBitOfEachReadableRecord)
{
    struct Case {
        const char* what;
        bool link;
        bool attr;
        bool para;
        int mask;
    };
    // The bits are link 1, attributes 2 and parameters 4. The last two rows spell them as plain
    // numbers, 1 + 4 = 5 and 1 + 2 + 4 = 7, so a changed constant would show.
    const Case cases[] = {
        {"none", false, false, false, 0},
        {"link only", true, false, false, kRouteRecordLink},
        {"attributes only", false, true, false, kRouteRecordAttr},
        {"parameters only", false, false, true, kRouteRecordDuctPara},
        {"link and parameters", true, false, true, 1 + 4},
        {"all three", true, true, true, 1 + 2 + 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass builds its own part, so records written in the pass before cannot add bits
        // here.
        const host::ObjectId part = builder->PartAt(L"RBL-001", {0, 0, 0}, {}, std::nullopt);
        ASSERT_EQ(hostutil::RemoveXData(part, kxcomn::kAttributeApp), hostutil::XDataWrite::Written);
        if (c.link) {
            ASSERT_EQ(hostutil::WriteXDataStrings(part, kxcomn::kLinkApp, {L"2|RT|"}),
                      hostutil::XDataWrite::Written);
        }
        if (c.attr) {
            ASSERT_EQ(hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, {L"0|RT|100|"}),
                      hostutil::XDataWrite::Written);
        }
        if (c.para) {
            ASSERT_EQ(hostutil::WriteXDataStrings(part, duct::kDuctParaRecordApp, {L"材質:0"}),
                      hostutil::XDataWrite::Written);
        }
        EXPECT_EQ(DuctCore_GetRouteRecordMask(part), c.mask);
        // One record is enough for true: link only gives mask 1 and already counts as having route
        // records.
        EXPECT_EQ(DuctCore_HasRouteRecords(part), c.mask != 0);
    }
    EXPECT_EQ(DuctCore_GetRouteRecordMask(host::ObjectId()), 0) << "no object, no bits";
}

TEST_F(RouteRecordsTest, ACopyLeavesTheTargetWithExactlyTheSourcesRecords)
{
    // The source has KX_LINK and KX_ATTR but no KX_DUCTPARA; the target has all three.
    const host::ObjectId source =
        builder->PartAt(L"RT-001", {0, 0, 0}, {}, 2, {{L"S016", L"KAKU"}, {L"S121", L"400"}});
    const host::ObjectId target = builder->PartAt(L"RT-002", {500, 0, 0}, {}, 2, {{L"S121", L"300"}});
    ASSERT_EQ(hostutil::WriteXDataStrings(target, duct::kDuctParaRecordApp,
                                          {L"材質:0", L"Hatch:ANSI31", L"複線角度:0"}),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(DuctCore_GetRouteRecordMask(target), 7);

    EXPECT_EQ(DuctCore_CopyRouteRecords(source, target), 0);
    EXPECT_EQ(DuctCore_GetRouteRecordMask(target), kRouteRecordLink | kRouteRecordAttr)
        << "the source's missing KX_DUCTPARA removes the target's";
    // The whole record has to match, so the target's own S121 of 300 is gone and the two lists are
    // not merged.
    EXPECT_EQ(Record(target, kxcomn::kAttributeApp), Record(source, kxcomn::kAttributeApp));
    EXPECT_EQ(Record(target, kxcomn::kLinkApp), Record(source, kxcomn::kLinkApp));
}

TEST_F(RouteRecordsTest, ACopyFromAnObjectThatCannotBeOpenedWritesNothing)
{
    const host::ObjectId target = builder->PartAt(L"RT-002", {500, 0, 0}, {}, 2, {{L"S121", L"300"}});
    const host::StringList before = Record(target, kxcomn::kAttributeApp);
    // An empty list that stays empty would prove nothing, so the target must have attributes
    // before the call.
    ASSERT_FALSE(before.empty());
    // The copy fails with -1 while the target keeps its records. A copy that emptied the target
    // before reading the source would lose the S121 of 300 here.
    EXPECT_EQ(DuctCore_CopyRouteRecords(host::ObjectId(), target), -1);
    EXPECT_EQ(Record(target, kxcomn::kAttributeApp), before);
    EXPECT_EQ(DuctCore_GetRouteRecordMask(target), kRouteRecordLink | kRouteRecordAttr);
}

}  // namespace
}  // namespace tarvo::testing
