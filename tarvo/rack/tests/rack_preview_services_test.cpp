// The rack drag's preview services: equipment port records as route starts and the symbol count
// of the preview.
#include "tarvo/rack/rack_preview_services.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/tarvo_fixture.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

namespace tarvo::rack {
namespace {

using RackPreviewServicesTest = tarvo::testing::TarvoTest;

host::ObjectId Equipment(kxcomn_test::RouteDrawingBuilder& builder, const std::wstring& port)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-PANEL";
    spec.connectMarks = {{100, 0, 0}, {0, 100, 0}};
    spec.attributes = {{L"S401", L"2000"}, {L"S122", L"100"}, {L"SPP1", port}};
    return builder.Place(spec);
}

TEST_F(RackPreviewServicesTest, PortRecords)
{
    struct Case {
        const char* name;
        std::wstring record;
        host::Point3d point;
        bool read;
        double level;
        int endFlag;
    } cases[] = {
        {"offset from an attribute", L"R,電灯,一般,W,H,$S122", {100, 0, 0}, true, 2100, 0},
        {"offset and end mark", L"R,電灯,一般,W,H,50,E", {100, 0, 0}, true, 2050, 1},
        {"no offset", L"r,電灯,一般,W,H", {100, 0, 0}, true, 2000, 0},
        {"not a rack port", L"P,電灯,一般,W,H", {100, 0, 0}, false, 2000, -1},
        {"0.05 off counts as the point", L"R,a,b,c,d", {100.05, 0, 0}, true, 2000, 0},
        {"0.2 off does not", L"R,a,b,c,d", {100.2, 0, 0}, false, 2000, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kxcomn_test::RouteDrawingBuilder builder;
        const host::ObjectId part = Equipment(builder, c.record);
        std::array<std::wstring, 4> texts;
        double level = 0;
        int endFlag = 9;
        EXPECT_EQ(GetRackPortRecord(part, c.point, texts, level, endFlag), c.read);
        EXPECT_DOUBLE_EQ(level, c.level);
        EXPECT_EQ(endFlag, c.endFlag);
        if (c.read && c.record.find(L"電灯") != std::wstring::npos) {
            EXPECT_EQ(texts[0], L"電灯");
            EXPECT_EQ(texts[3], L"H");
        }
    }
}

TEST_F(RackPreviewServicesTest, SymbolCountsByPartName)
{
    kxcomn_test::RouteDrawingBuilder builder;
    CDrag drag;
    for (const wchar_t* name : {L"RB45L-1", L"RBSLU-1", L"RBTH-1", L"RT-1"}) {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.connectMarks = {{0, 0, 0}};
        const host::ObjectId placed = builder.Place(spec);
        const host::ObjectId block =
            host::OpenForRead<host::BlockReference>(placed)->BlockRecordId();
        drag.Append(new host::BlockReference({0, 0, 0}, block), name);
    }
    RackPreviewSymbolCounts counts;
    counts.crosses = 5;
    EXPECT_EQ(CountRackPreviewSymbols(drag, counts), 4);
    EXPECT_EQ(counts.elbows, 1);
    EXPECT_EQ(counts.slopes, 1);
    EXPECT_EQ(counts.tees, 1);
    EXPECT_EQ(counts.crosses, 0);
    EXPECT_EQ(counts.stands, 0);
    EXPECT_EQ(counts.sizeChanges, 0);
    drag.RemoveAll(0);
}

}  // namespace
}  // namespace tarvo::rack
