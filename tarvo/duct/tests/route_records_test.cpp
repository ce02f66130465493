// The record set of a route part: copied onto another part and emptied.
#include "tarvo/duct/core/route_records.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/para_record.h"

#include "hostutil/xdata_core.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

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
    ASSERT_EQ(hostutil::WriteXDataStrings(source, duct::kDuctParaRecordApp, {L"角ｴﾙﾎﾞｰ", L"VsNo:1"}),
              hostutil::XDataWrite::Written);
    const host::ObjectId target = builder->PartAt(L"RBL-002", {500, 0, 0}, {}, std::nullopt);
    ASSERT_EQ(hostutil::RemoveXData(target, kxcomn::kAttributeApp), hostutil::XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(target, L"KX_OTHER", {L"kept"}),
              hostutil::XDataWrite::Written);
    EXPECT_FALSE(DuctCore_HasRouteRecords(target));

    EXPECT_EQ(DuctCore_CopyRouteRecords(source, target), 0);
    EXPECT_TRUE(DuctCore_HasRouteRecords(target));
    for (const wchar_t* app : {kxcomn::kLinkApp, kxcomn::kAttributeApp, duct::kDuctParaRecordApp}) {
        SCOPED_TRACE(host::ToUtf8(app));
        EXPECT_FALSE(Record(source, app).empty());
        EXPECT_EQ(Record(target, app), Record(source, app));
    }

    EXPECT_EQ(DuctCore_ClearRouteRecords(target), 0);
    EXPECT_FALSE(DuctCore_HasRouteRecords(target));
    EXPECT_EQ(Record(target, L"KX_OTHER"), host::StringList{L"kept"}) << "other records stay";
    EXPECT_TRUE(DuctCore_HasRouteRecords(source));
    EXPECT_EQ(DuctCore_ClearRouteRecords(host::ObjectId()), -1) << "nothing to write";
}

}  // namespace
}  // namespace tarvo::testing
