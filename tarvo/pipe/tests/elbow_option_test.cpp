// The elbow option of the joint direction: off without "ON,ELBOW", on for a route that starts at
// equipment, else the joint-direction box.
#include "tarvo/pipe/engine/fittings/elbow_option.h"

#include "fitting_library_fixture.h"

#include "tarvo/pipe/tests/pipe_route_builder.h"

#include <gtest/gtest.h>

#include <optional>

namespace tarvo::testing::elbow_option_test {
namespace {

// Replaces just the joint-direction answer with a flag the test sets; the other palette reads stay
// those of the base.
struct BoxReads : ChosenPaletteReads {
    bool box = false;
    bool JointDirection(const CPipeView&) const override { return box; }
};

class ElbowOptionTest : public FittingLibraryTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FittingLibraryTest::SetUp());
        // Set after the base, so that these reads are the ones in force during the test. The
        // object is a member of the fixture and so outlives the test body.
        tarvo::pipe::SetPaletteReads(&boxReads);
        builder.emplace(Db());
        // The equipment has its one port at the origin, where the pipe starts too, so the kind of
        // the first part is what tells the routes apart.
        equipment = builder->Fitting(L"KK1", {0, 0, 0}, {{0, 0, 0}}, nullptr);
        pipe = builder->Pipe({0, 0, 0}, {500, 0, 0}, L"1000");
    }
    void TearDown() override
    {
        builder.reset();
        FittingLibraryTest::TearDown();
    }
    BoxReads boxReads;
    std::optional<pipe::testing::PipeRouteBuilder> builder;
    host::ObjectId equipment, pipe;
};

TEST_F(ElbowOptionTest, TheOptionTheFirstPartAndTheBoxDecide)
{
    struct Case {
        const char* name;
        const wchar_t* option;
        bool fromEquipment;
        bool box;
        int result;
    };
    // The first case has both equipment and box in its favour and still gives 0, so the option
    // text comes before either. The second has the box off, so its 1 can come only from the
    // equipment. The last two differ in the box alone.
    const Case cases[] = {
        {"no option", L"ON", true, true, 0},
        {"from equipment", L"ON,ELBOW", true, false, 1},
        {"from a pipe, box on", L"ON,ELBOW", false, true, 1},
        {"from a pipe, box off", L"ON,ELBOW", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        palette->m_strJointDirection = c.option;
        palette->m_routeParts = {c.fromEquipment ? equipment : pipe};
        boxReads.box = c.box;
        EXPECT_EQ(PipeComn_IsElbowOptionOn(palette.get()), c.result);
    }
    // The option text is still "ON,ELBOW" from the last case, so with no first part to look at,
    // the box alone gives the 1.
    palette->m_routeParts.clear();
    boxReads.box = true;
    EXPECT_EQ(PipeComn_IsElbowOptionOn(palette.get()), 1) << "an empty route takes the box";
}

}  // namespace
}  // namespace tarvo::testing::elbow_option_test
