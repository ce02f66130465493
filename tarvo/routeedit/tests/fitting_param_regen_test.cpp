// A fitting's parameter list handed to the regeneration the shape flag chooses and written back
// for a drawing part.
#include "tarvo/routeedit/edit/fitting_param_regen.h"

#include "hostutil/xdata_core.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::routeedit {
namespace {

// What the last regeneration was given.
struct Seen {
    int calls = 0;
    host::StringList parameters;
    double value = 0.0;
};
Seen& LastSeen()
{
    static Seen seen;
    return seen;
}

void Regenerate(const FittingRegeneration& regeneration, host::StringList& parameters,
                const wchar_t* added)
{
    LastSeen().calls++;
    LastSeen().parameters = parameters;
    LastSeen().value = regeneration.value;
    parameters.push_back(added);
}
void NewShape(const FittingRegeneration& r, host::StringList& p)
{
    Regenerate(r, p, L"shape");
}
void InPlace(const FittingRegeneration& r, host::StringList& p)
{
    Regenerate(r, p, L"in place");
}

class FittingParamRegenTest : public tarvo::testing::RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        LastSeen() = {};
        fitting = builder->PartAt(L"RBHP-001", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}}, 2);
        ASSERT_EQ(hostutil::WriteXDataStrings(fitting, L"KX_DUCTPARA", {L"W1:300", L"W2:200"}),
                  hostutil::XDataWrite::Written);
    }
    void TearDown() override
    {
        SetFittingShapeRegenerator(nullptr);
        SetFittingInPlaceUpdater(nullptr);
        RouteDrawingTest::TearDown();
    }
    host::StringList Parameters() const
    {
        return hostutil::XDataStrings(fitting, L"KX_DUCTPARA").value_or(host::StringList());
    }
    host::ObjectId fitting;
};

TEST_F(FittingParamRegenTest, TheShapeFlagChoosesTheRegenerationAndADrawingPartGetsTheList)
{
    SetFittingShapeRegenerator(NewShape);
    SetFittingInPlaceUpdater(InPlace);
    struct Case {
        const char* says;
        bool shapeFlag;
        int mode;
        host::StringList stored;
    };
    const Case cases[] = {
        {"a new shape, written back",
         true,
         kRegenerateDrawingPart,
         {L"W1:300", L"W2:200", L"shape"}},
        {"in place, written back",
         false,
         kRegenerateDrawingPart,
         {L"W1:300", L"W2:200", L"in place"}},
        {"an open entity: the drawing's list stays",
         true,
         kRegenerateOpenEntity,
         {L"W1:300", L"W2:200"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        ASSERT_EQ(hostutil::WriteXDataStrings(fitting, L"KX_DUCTPARA", {L"W1:300", L"W2:200"}),
                  hostutil::XDataWrite::Written);
        FittingRegeneration regeneration;
        regeneration.mode = c.mode;
        regeneration.fitting = fitting;
        regeneration.value = 12.5;
        const int before = LastSeen().calls;
        RegenerateFittingParams(regeneration, c.shapeFlag);
        EXPECT_EQ(LastSeen().calls, before + 1);
        EXPECT_EQ(LastSeen().parameters, (host::StringList{L"W1:300", L"W2:200"}));
        EXPECT_EQ(LastSeen().value, 12.5);
        EXPECT_EQ(Parameters(), c.stored);
    }
}

TEST_F(FittingParamRegenTest, WithoutARegenerationTheFittingKeepsItsParameters)
{
    FittingRegeneration regeneration;
    regeneration.fitting = fitting;
    RegenerateFittingParams(regeneration, true);
    RegenerateFittingParams(regeneration, false);
    EXPECT_EQ(LastSeen().calls, 0);
    EXPECT_EQ(Parameters(), (host::StringList{L"W1:300", L"W2:200"}));
}

}  // namespace
}  // namespace tarvo::routeedit
