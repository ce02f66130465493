// The status progress meter: range, clamped positions and its transcript lines.
#include "host/ui/status_progress.h"

#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(StatusProgress, StartAndEndGoToTheTranscript)
{
    // The transcript is shared, and its lines are compared as a whole below, so it has to start
    // empty.
    Transcript::Get().Clear();
    ProgressMeter& meter = StatusProgress();
    EXPECT_EQ(meter.SetPosition(3), -1) << "nothing shown";
    EXPECT_FALSE(meter.Restore());
    // A refused start shows nothing and leaves no line in the transcript.
    EXPECT_EQ(meter.Start(L"Reading parts", 10, 5), -1) << "upper below lower";
    EXPECT_FALSE(meter.IsShown());

    ASSERT_EQ(meter.Start(L"Reading parts", 0, 250), 0);
    EXPECT_EQ(meter.Position(), 0);
    struct Case {
        int asked, shown;
    };
    // Positions are clamped to 0..250 and still succeed. The last case puts 125 back, which is the
    // position the end line reports.
    for (const Case c : {Case{125, 125}, Case{300, 250}, Case{-4, 0}, Case{125, 125}}) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(meter.SetPosition(c.asked), 0);
        EXPECT_EQ(meter.Position(), c.shown);
    }
    ASSERT_EQ(meter.Start(L"Writing", 1, 3), 0) << "a new start ends the one shown";
    EXPECT_EQ(meter.Label(), L"Writing");
    EXPECT_TRUE(meter.Restore());
    EXPECT_FALSE(meter.IsShown());
    // Starts and ends are written, moves are not. "Writing" never moved, so it ends at its lower
    // bound, 1.
    const std::vector<std::wstring> expected{
        L"progress \"Reading parts\" 0..250", L"progress \"Reading parts\" ended at 125",
        L"progress \"Writing\" 1..3", L"progress \"Writing\" ended at 1"};
    EXPECT_EQ(Transcript::Get().Lines(), expected);
    Transcript::Get().Clear();
}

}  // namespace
}  // namespace host
