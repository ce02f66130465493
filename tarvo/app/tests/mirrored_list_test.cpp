// The repair of a list of part blocks, one progress step each.
#include "tarvo/app/mirrored_list.h"

#include "route_drawing_fixture.h"

#include "hostutil/xdata_core.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/ui/status_progress.h"

#include <numbers>

namespace tarvo::testing {
namespace {

// Runs the list repair over three turned route pieces, once with the status progress meter open
// and once without. TurnedPiece places each piece, NormaliseMirroredList works on the ids, and the
// results are read back as angles and as movement of the shared meter. That meter outlives a
// single case, so it is closed before each one and again at teardown.
class MirroredListTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("");
    }
    void TearDown() override
    {
        (void)host::StatusProgress().Restore();
        RouteDrawingTest::TearDown();
    }
    // A route piece turned by rotationDeg, which the repair brings back to 0.
    host::ObjectId TurnedPiece(const std::wstring& name, double rotationDeg)
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.connectMarks = {{0, 0, 0}, {20, 0, 0}};
        spec.at = {100, 100, 0};
        spec.rotationDeg = rotationDeg;
        spec.linkRecord = L"1|P|0|0|0||1|";
        spec.attributes = {{L"SSCL", L"1/2"}};
        const host::ObjectId id = builder->Place(spec);
        const host::ObjectId block = host::OpenForRead<host::BlockReference>(id)->BlockRecordId();
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The data goes on the block record, not on the reference.
        EXPECT_EQ(hostutil::WriteXDataStrings(block, L"KX_PROG_PARTS", {L"R2:20", L"VsNo:1"}),
                  hostutil::XDataWrite::Written);
        return id;
    }
    static double RotationDeg(host::ObjectId id)
    {
        return host::OpenForRead<host::BlockReference>(id)->RotationRad() * 180 /
               std::numbers::pi;
    }
};

TEST_F(MirroredListTest, EachPieceIsRepairedAfterOneProgressStep)
{
    struct Case {
        const char* name;
        bool meterShown;
        int expectedSteps;
    };
    const Case cases[] = {{"meter shown", true, 3}, {"no meter", false, 0}};
    // Counts on across both cases, so the names run from RT-1 to RT-6 and none is used twice.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::ObjectIdList ids;
        // The piece already at 0 still costs a step: three ids give 3 steps, though only two need
        // turning.
        for (const double deg : {90.0, 180.0, 0.0})
            ids.push_back(TurnedPiece(L"RT-" + std::to_wstring(++n), deg));
        host::ProgressMeter& meter = host::StatusProgress();
        (void)meter.Restore();
        if (c.meterShown) {
            ASSERT_EQ(meter.Start(L"repair", 0, 10), 0);
        }
        // Taken after Start, so only the repair's own steps are in the difference.
        const int before = meter.Position();
        NormaliseMirroredList(ids);
        // The repair must neither close a meter its caller opened nor open one itself.
        EXPECT_EQ(meter.IsShown(), c.meterShown);
        EXPECT_EQ(meter.Position() - before, c.expectedSteps);
        for (const host::ObjectId id : ids)
            EXPECT_NEAR(RotationDeg(id), 0, 1e-9);
    }
}

}  // namespace
}  // namespace tarvo::testing
