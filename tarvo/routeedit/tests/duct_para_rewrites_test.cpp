// The KX_DUCTPARA rewrites of an edited fitting and the quantity attribute of an edited part.
#include "tarvo/routeedit/edit/duct_para_rewrites.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "kxcomn/data/attribute_data.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace {

// Builds KX_DUCTPARA item lists and attributed parts by hand, runs one rewrite on them and
// compares the stored text. The list tests call the DuctPara_ functions directly on a StringList,
// and successive calls work on the same list, so later expectations depend on what earlier calls
// left there. The quantity tests go through a drawing instead: settings text first, then a fresh
// part, then RouteEdit_SetQuantity, then the attribute read back.
TEST(DuctParaRewrites, OffsetsArmsAndConversionInPlace)
{
    host::StringList list{L"角エルボ", L"odix:1", L"ODIY:2", L"ARM1:5", L"ARM2:6", L"HFLG:0",
                          L"HLE1:1", L"HLE3:3", L"CONV:0"};
    // The lower-case "odix" item is matched and comes back as "ODIX", while the z value 3 is
    // dropped because the list has no ODIZ item.
    DuctPara_SetOffset(list, {1.5, -2, 3});
    // The factor 2.0 leaves ARM1, ARM2, HLE1 and HLE3 at the passed values; 40 is meant for HLE2,
    // which this list lacks.
    DuctPara_SetArms(0, 2.0, list, 10, 20, 1, 30, 40, 50);
    const host::StringList armed{L"角エルボ",         L"ODIX:1.500000",  L"ODIY:-2.000000",
                                 L"ARM1:10.000000",   L"ARM2:20.000000", L"HFLG:1",
                                 L"HLE1:30.000000",   L"HLE3:50.000000", L"CONV:0"};
    EXPECT_EQ(list, armed) << "no HLE2 and no ODIZ item is added";

    host::StringList hopper{L"HLE2:1"};
    DuctPara_SetArms(0, 0.0, hopper, 0, 0, 0, 0, 7.5, 0);
    EXPECT_EQ(hopper.front(), L"HLE2:7.500000") << "factor 0 leaves HLE2 unscaled";
    DuctPara_SetArms(0, 2.0, hopper, 0, 0, 0, 0, 7.5, 0);
    EXPECT_EQ(hopper.front(), L"HLE2:15.000000");

    DuctPara_SetArm1Conv(nullptr, 0.0, list, 12.25, 0.0, 3);
    EXPECT_EQ(list[3], L"ARM1:12.250000");
    EXPECT_EQ(list[8], L"CONV:3");
}

TEST(DuctParaRewrites, AnEmptyFittingCodeEndsTheScan)
{
    host::StringList coded{L"複線PG:LJD110", L"ARM1:1"};
    DuctPara_SetArm1Conv(nullptr, 0.0, coded, 2, 0, 0);
    EXPECT_EQ(coded[1], L"ARM1:2.000000") << "a code after the colon is scanned past";
    // The scan goes front to back, so ARM1 before the bare "複線PG:" is rewritten, while CONV after
    // it stays 1 although 0 was passed.
    host::StringList empty{L"ARM1:1", L"複線PG:", L"ARM2:1", L"CONV:1"};
    DuctPara_SetArm1Conv(nullptr, 0.0, empty, 2, 0, 0);
    EXPECT_EQ(empty, (host::StringList{L"ARM1:2.000000", L"複線PG:", L"ARM2:1", L"CONV:1"}));
}

class EditQuantityTest : public tarvo::testing::RouteDrawingTest {
protected:
    std::wstring QuantityAfter(double length)
    {
        kxcomn_test::PartSpec spec{.name = L"RB-1"};
        spec.attributes = {{L"S304", L"0"}};
        // A new part for each call starts with S304 at "0", so a quantity left by the previous
        // case can't satisfy the check.
        const host::ObjectId part = builder->Place(spec);
        EXPECT_EQ(RouteEdit_SetQuantity(part, length, L"S304"), 0);
        CAttributeData attributes;
        return attributes.GetValueAttID(part, L"S304");
    }
};

TEST_F(EditQuantityTest, CutWithTheOptionOffRoundedOtherwise)
{
    struct Case {
        const char* what;
        const char* options;
        double length;
        const wchar_t* quantity;
    };
    const Case cases[] = {
        {"option off", "ROOTEDITSUURYOU45=OFF", 12.7, L"12"},
        {"option off, other case", "ROOTEDITSUURYOU45=off", 12.2, L"12"},
        {"option unset", "", 12.7, L"13"},
        {"option on", "ROOTEDITSUURYOU45=ON", 12.4, L"12"},
        {"option on, a half", "ROOTEDITSUURYOU45=ON", 12.5, L"13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseSettingsText("", c.options);
        EXPECT_EQ(QuantityAfter(c.length), c.quantity);
    }
    host::ObjectId line;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        line = space
                   ->AppendEntity(std::make_unique<host::Line>(host::Point3d{0, 0, 0},
                                                               host::Point3d{1, 0, 0}))
                   .value();
    }
    EXPECT_EQ(RouteEdit_SetQuantity(line, 5.0, L"S304"), -1) << "no KX_ATTR";
    EXPECT_EQ(RouteEdit_SetQuantity(host::ObjectId(), 5.0, L"S304"), -1);
}

}  // namespace
