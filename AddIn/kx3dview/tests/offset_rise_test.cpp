// The rectangular S-offset fitted between the runs it joins: its rise from their section
// centres (its own Z2 where a run is missing), its height on its inlet's centre, collars that
// leave no room for the bend dropped, other parts left alone.
#include "AddIn/kx3dview/convert/offset_rise.h"

#include "AddIn/kx3dview/settings/env3d.h"
#include "AddIn/kx3dview/tests/part_fixture.h"

#include "host/base/numbers.h"

namespace kx3d {
namespace {

using testing_parts::PartFixture;
using testing_parts::PartSpec;

class OffsetRiseTest : public PartFixture {
public:
    // A rectangular piece or fitting of the route at bottom, H high.
    PartSpec Rectangular(double bottom, double height, host::StringList para = {})
    {
        const Cenv3d& env = Env();
        PartSpec spec;
        spec.link = {L"2", L"a", L"1"};
        spec.attributes = {{env.ductKakuMaru, L"KAKU"},
                           {env.ductHeight, std::to_wstring(static_cast<int>(height))},
                           {env.z, std::to_wstring(static_cast<int>(bottom))}};
        spec.ductPara = std::move(para);
        spec.connections = {{-450, 0, 0}, {450, 0, 0}};
        return spec;
    }
    Ckx2dparts Offset(double bottom, host::StringList extra = {})
    {
        host::StringList para = {L"複線PG:LJD11E", L"W1:400",  L"H1:300", L"W2:400",
                                 L"H2:300",        L"LL2:900", L"SL1:25", L"SL2:25"};
        para.insert(para.end(), extra.begin(), extra.end());
        return Loaded(AddPart(Rectangular(bottom, 300, para)));
    }
    static double Shape(const Ckx2dparts& part, const wchar_t* key)
    {
        const auto found = part.shapeParameters.find(key);
        return found == part.shapeParameters.end() ? -1 : host::WtoF(found->second);
    }
};

TEST_F(OffsetRiseTest, TheRiseIsTheDifferenceOfTheRunsItJoins)
{
    // Inlet (block -x) and outlet runs, the other way round too: the rise keeps its sign.
    struct Case {
        const char* what;
        double inletBottom, outletBottom, inletHeight, outletHeight;
        double rise, centre;
    };
    const Case cases[] = {
        {"rising 500", 2700, 3200, 300, 300, 500, 2850},
        {"falling 500", 3200, 2700, 300, 300, -500, 3350},
        {"onto a lower section on the same bottom", 2700, 2700, 300, 250, -25, 2850},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ckx2dparts part = Offset(c.inletBottom);
        part.connections[0].connectedHandle = AddPart(Rectangular(c.inletBottom, c.inletHeight));
        part.connections[1].connectedHandle = AddPart(Rectangular(c.outletBottom, c.outletHeight));
        ASSERT_TRUE(FitOffsetRise(part));
        EXPECT_EQ(part.shapeName, L"duct_offset.kxx");
        EXPECT_DOUBLE_EQ(Shape(part, L"RISE"), c.rise);
        EXPECT_DOUBLE_EQ(part.position.z, c.centre);
        EXPECT_TRUE(part.sectionCentred);
    }
}

TEST_F(OffsetRiseTest, WithoutItsRunsItKeepsItsOwnOffsetOnItsOwnHeight)
{
    Ckx2dparts part = Offset(2700, {L"Z2:120"});
    ASSERT_TRUE(FitOffsetRise(part));
    EXPECT_DOUBLE_EQ(Shape(part, L"RISE"), 120);
    EXPECT_DOUBLE_EQ(part.position.z, 2850);
}

TEST_F(OffsetRiseTest, CollarsThatLeaveNoRoomForTheBendAreDropped)
{
    Ckx2dparts part = Loaded(AddPart(Rectangular(
        2700, 300, {L"複線PG:LJD11E", L"W1:400", L"H1:300", L"LL2:40", L"SL1:25", L"SL2:25"})));
    ASSERT_TRUE(FitOffsetRise(part));
    EXPECT_DOUBLE_EQ(Shape(part, L"SL1"), 0);
    EXPECT_DOUBLE_EQ(Shape(part, L"SL2"), 0);
}

TEST_F(OffsetRiseTest, OtherPartsAndOffsetsWithoutSizesAreLeftAlone)
{
    for (const host::StringList& para :
         {host::StringList{L"複線PG:LJD120", L"W1:400", L"H1:300", L"LL2:900"},
          host::StringList{L"複線PG:LJD11E", L"W1:400", L"LL2:900"},
          host::StringList{L"複線PG:LJD11E", L"W1:400", L"H1:300"}}) {
        Ckx2dparts part = Loaded(AddPart(Rectangular(2700, 300, para)));
        const double z = part.position.z;
        EXPECT_FALSE(FitOffsetRise(part));
        EXPECT_TRUE(part.shapeName.empty());
        EXPECT_EQ(part.position.z, z);
        EXPECT_FALSE(part.sectionCentred);
    }
}

}  // namespace
}  // namespace kx3d
