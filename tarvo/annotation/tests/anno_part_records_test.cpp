// Field 3 of the link record, the duct sizes of KX_DUCTPARA and the route-block test.
#include "tarvo/annotation/part_records.h"
#include "tarvo/annotation/route_symbols.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace {

// Places small parts with chosen extended data, calls the record functions on them and compares
// return codes, output arguments and the stored strings. PartWithLink makes the input and Strings
// reads the raw result, so a write is checked without the matching getter. Fields are separated by
// bars and counted from 0, so field 3 is the fourth.
class AnnotationPartRecordsTest : public tarvo::testing::RouteDrawingTest {
protected:
    // Each part stands 100 further along x than the last, the first at 100. An empty record leaves
    // the part without KX_LINK data.
    host::ObjectId PartWithLink(const std::wstring& name, const std::wstring& record)
    {
        kxcomn_test::PartSpec spec{.name = name, .at = {m_next += 100.0, 0, 0}};
        spec.linkRecord = record;
        return builder->Place(spec);
    }
    // The read status is dropped on purpose of the checks: missing data simply comes back as an
    // empty list.
    host::StringList Strings(host::ObjectId part, const wchar_t* app)
    {
        host::StringList strings;
        (void)hostutil::ReadXDataStrings(part, app, strings);
        return strings;
    }
    double m_next = 0.0;
};

TEST_F(AnnotationPartRecordsTest, Field3IsReadOnlyFromRecordsThatHaveIt)
{
    struct Case {
        const char* name;
        const wchar_t* record;  // empty: no KX_LINK data
        int result;
        const wchar_t* text;
    };
    // The third bar decides: "1|配管|給水|" has a fourth field that is empty and gives 0, while the
    // same text without the last bar has three fields and gives -1.
    const Case cases[] = {
        {"a full record gives its sign", L"1|配管|給水|%2||ByLayer|13|", 0, L"%2"},
        {"an empty fourth field gives an empty text", L"1|配管|給水|", 0, L""},
        {"three fields are too few", L"1|配管|給水", -1, L""},
        {"two fields are too few", L"1|a|", -1, L""},
        {"no record", L"", -1, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId part = PartWithLink(L"RT-1", c.record);
        // Starts with other text to show that the output is overwritten on failure too, and not
        // left as it was.
        std::wstring text = L"stale";
        EXPECT_EQ(GetLinkField3(part, text), c.result);
        EXPECT_EQ(text, c.text);
        std::wstring alias = L"stale";
        // The second function must agree with the first in every case, in its result as well as in
        // its text.
        EXPECT_EQ(GetRouteSymbolText(part, alias), c.result);
        EXPECT_EQ(alias, c.text);
    }
    std::wstring text = L"stale";
    EXPECT_EQ(GetLinkField3(host::ObjectId{}, text), -1);
    EXPECT_TRUE(text.empty());
}

TEST_F(AnnotationPartRecordsTest, Field3IsReplacedWithoutAnExtraEmptyField)
{
    // The result is 0 even when the record is too short and nothing is replaced; -1 is expected
    // only for a part without a record or a null id.
    struct Case {
        const char* name;
        const wchar_t* before;
        int result;
        const wchar_t* after;  // empty: no data
    };
    // The bar at the end closes the last field and opens no new one: "1|a|b|c||x|" keeps its empty
    // fifth field and gets no seventh. A record without that bar gains it when written back.
    const Case cases[] = {
        {"six fields with an empty fifth", L"1|a|b|c||x|", 0, L"1|a|b|%3||x|"},
        {"a record without the closing bar", L"1|a|b|c|d", 0, L"1|a|b|%3|d|"},
        {"four fields", L"2|a|b|c|", 0, L"2|a|b|%3|"},
        {"too few fields are written back unchanged", L"1|a|", 0, L"1|a|"},
        {"no record", L"", -1, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId part = PartWithLink(L"RT-1", c.before);
        EXPECT_EQ(SetLinkField3(part, L"%3"), c.result);
        const host::StringList after = Strings(part, L"KX_LINK");
        // For a part without a record, the failed call must not have created one.
        if (*c.after == L'\0') {
            EXPECT_TRUE(after.empty());
        } else {
            EXPECT_EQ(after, host::StringList{c.after});
        }
    }
    EXPECT_EQ(SetLinkField3(host::ObjectId{}, L"%3"), -1);
}

TEST_F(AnnotationPartRecordsTest, DuctParaSizesAreRewrittenByShape)
{
    // h1 is in lower case to show that the label is found regardless of case and written back as
    // H1. The L entry must pass through unchanged.
    const host::StringList before = {L"W1:400", L"h1:300", L"L:1000", L"W2:400", L"H2:300"};
    struct Case {
        const char* name;
        bool rectangular;
        host::StringList after;
    };
    // Called with 500 and 250. The rectangular shape uses both numbers; the round one writes 500
    // to W1, H1 and W2, sets H2 to 0 and ignores the 250.
    const Case cases[] = {
        {"rectangular: widths and heights",
         true,
         {L"W1:500.000000", L"H1:250.000000", L"L:1000", L"W2:500.000000", L"H2:250.000000"}},
        {"round: the diameter, and H2 0",
         false,
         {L"W1:500.000000", L"H1:500.000000", L"L:1000", L"W2:500.000000", L"H2:0.000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId part = PartWithLink(L"RT-1", L"2|a|b|");
        ASSERT_EQ(hostutil::WriteXDataStrings(part, L"KX_DUCTPARA", before),
                  hostutil::XDataWrite::Written);
        EXPECT_EQ(SetDuctParaSizes(part, c.rectangular, 500.0, 250.0), 0);
        EXPECT_EQ(Strings(part, L"KX_DUCTPARA"), c.after);
    }
    // A part without KX_DUCTPARA still gives 0, but no data may be added to it.
    const host::ObjectId bare = PartWithLink(L"RT-2", L"2|a|b|");
    EXPECT_EQ(SetDuctParaSizes(bare, true, 500.0, 250.0), 0);
    EXPECT_TRUE(Strings(bare, L"KX_DUCTPARA").empty());
}

TEST_F(AnnotationPartRecordsTest, RouteBlocksAreThoseNamedRTAndRTMIsTold)
{
    // Here 0 means a route block and 1 means any other, so the result must not be read as a truth
    // value.
    struct Case {
        const wchar_t* name;
        int result;
        bool rtm;  // after starting false
    };
    // RT is matched in either case but RTM only in capitals: rtm-duct is a route block, yet its
    // flag stays false. A name shorter than the prefix, such as R, is refused.
    const Case cases[] = {{L"RTM-DUCT", 0, true}, {L"RT-PIPE", 0, false}, {L"rt-pipe", 0, false},
                          {L"rtm-duct", 0, false}, {L"KK-UNIT", 1, false}, {L"R", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        bool rtm = false;
        EXPECT_EQ(IsRouteBlock(PartWithLink(c.name, L"1|a|"), rtm), c.result);
        EXPECT_EQ(rtm, c.rtm);
    }
    host::ObjectId line;
    {
        // The inner scope closes model space again before the line is tested.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        line = space
                   ->AppendEntity(std::make_unique<host::Line>(host::Point3d{0, 0, 0},
                                                               host::Point3d{1, 0, 0}))
                   .value();
    }
    // Starts true, the opposite of the loop above, to show that an entity that is no block, or a
    // null id, leaves the flag unwritten.
    bool untouched = true;
    EXPECT_EQ(IsRouteBlock(line, untouched), 1);
    EXPECT_EQ(IsRouteBlock(host::ObjectId{}, untouched), 1);
    EXPECT_TRUE(untouched);
}

TEST_F(AnnotationPartRecordsTest, ProbingLinkDataRefusesOnlyANullId)
{
    EXPECT_EQ(ProbeLinkData(host::ObjectId{}), -1);
    // 0 comes back even though this part carries no link data, so the result does not prove that a
    // record exists.
    EXPECT_EQ(ProbeLinkData(PartWithLink(L"RT-1", L"")), 0);
}

}  // namespace
