// The drag keywords of 3D editing: the rise angle asked until it lies within 90 of the current
// one and strictly between -90 and 90, 0 switching the rise off, a second rise direction refused
// unless ",UP&UP", the rise refused after a piece that is no straight segment; "SD", "仮" and
// "J"; other keywords keep the owner's answer.
#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/companion/drag_steps.h"
#include "AddIn/KXDrag3D/companion/keywords.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/process_state.h"
#include "host/base/text.h"
#include "host/db/entities/line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/tolerance.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using host::Point3d;
using kxdrag3d::CKxDrag3D;

// The drawing holds a straight segment along +X from 0 to 3000 and a second piece after it. The
// drag starts at the segment's end with a line of no length, so the direction a rise works from
// comes from the segment and not from the drag.
class KeywordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetProcessState();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        m_builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(m_doc->GetDatabase());
        m_segment = m_builder->Piece(L"RT-001", Point3d(0, 0, 0), Point3d(3000, 0, 0), 1);
        m_elbow = m_builder->Piece(L"RBL-001", Point3d(3000, 0, 0), Point3d(3100, 0, 0), 2);
        m_parts = {m_segment};
        m_drag.Append(new host::Line(Point3d(3000, 0, 0), Point3d(3000, 0, 0)));
        m_drag.SetBasePoint(Point3d(3000, 0, 0));
        m_data.drag = &m_drag;
    }
    void TearDown() override
    {
        if (m_companion)
            m_companion->End(m_data);
        m_companion.reset();
        m_builder.reset();
        host::ResetProcessState();
    }
    // Ends the companion of the round before and builds a new one, so no rise or join state
    // carries over between cases. References from an earlier call are dead afterwards.
    CKxDrag3D& Companion(const wchar_t* option = L"ON,UCS")
    {
        if (m_companion)
            m_companion->End(m_data);
        kxdrag3d::CompanionSources sources;
        sources.runningCommand = [] { return std::wstring(L"KX_MAKE_DUCT"); };
        sources.readPalette = [this](const host::Window*) {
            kxdrag3d::PaletteRefs refs;
            refs.bound = true;
            refs.parts = m_parts;
            return refs;
        };
        m_companion =
            std::make_unique<CKxDrag3D>(sources, kxdrag3d::ParseRoute3dOption(option));
        m_companion->SetSteps(std::make_unique<kxdrag3d::Drag3dSteps>());
        m_companion->Start(m_data);
        return *m_companion;
    }
    // Queues the answers, then lets the steps handle the keyword and returns their reply. The
    // answers must be in the queue first because the prompts are answered within the call. Input
    // that a test pushes itself beforehand is read before them. The transcript is cleared so that
    // messages and boxes belong to this call alone.
    long Keyword(const wchar_t* keyword, std::vector<std::wstring> answers = {})
    {
        for (const std::wstring& answer : answers)
            host::InputQueue::Get().Push(host::TypedText{answer});
        m_data.optionKeyword = keyword;
        host::Transcript::Get().Clear();
        return m_companion->Steps().ChooseKeyword(*m_companion, m_data);
    }
    // Counts how often a message was printed in the last keyword call. The first character is
    // dropped before searching, so text must not be empty: substr would throw.
    static int Said(const wchar_t* text)
    {
        const std::wstring said = host::Transcript::Get().Text();
        const std::wstring what = std::wstring(text).substr(1);  // without its line break
        int count = 0;
        for (auto at = said.find(what); at != std::wstring::npos; at = said.find(what, at + 1))
            ++count;
        return count;
    }
    static double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

    host::Document* m_doc = nullptr;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> m_builder;
    host::ObjectId m_segment, m_elbow;
    host::ObjectIdList m_parts;
    CDrag m_drag;
    dragdata m_data;
    std::unique_ptr<CKxDrag3D> m_companion;
};

TEST_F(KeywordsTest, TheRiseAngleIsAskedUntilItPasses)
{
    struct Case {
        double currentDeg;
        std::vector<std::wstring> answers;
        int differenceMessages;
        int rangeMessages;
        double riseDeg;  // the rise after the keyword
    };
    // The difference is tested before the range: 270 is out of range too, but brings only the
    // difference message. From 30, 100 is 70 away and fails on the range alone, while -60 is
    // exactly 90 away and is refused for the difference, so the limit itself does not pass.
    const Case cases[] = {
        {0, {L"270", L"89.9"}, 1, 0, 89.9},  // 270 is -90: 90 away from no rise
        {0, {L"-89.9"}, 0, 0, -89.9},
        {30, {L"100", L"-60", L"45"}, 1, 1, 45},
        {30, {L"390"}, 0, 0, 30},  // 390 is 30
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currentDeg);
        CKxDrag3D& companion = Companion();
        companion.Rise().angle = c.currentDeg * std::numbers::pi / 180.0;
        EXPECT_EQ(Keyword(L"SE", c.answers), 1);
        EXPECT_EQ(Said(kxdrag3d::kRiseDifferenceMessage), c.differenceMessages);
        EXPECT_EQ(Said(kxdrag3d::kRiseRangeMessage), c.rangeMessages);
        EXPECT_NEAR(Degrees(companion.Rise().angle), c.riseDeg, 1e-9);
        // The slope is the angle in units of 45 degrees, not its tangent: 45 gives 1 and 30 gives
        // about 0.667.
        EXPECT_NEAR(companion.Rise().slope, c.riseDeg / 45.0, 1e-9);
        EXPECT_TRUE(companion.Rise().active);
        EXPECT_EQ(m_drag.Get3DMode() & 2, 2) << "the drag draws a rise";
        // The run goes along +X towards the drag's base point: the rise turns about -Y, so a
        // positive angle climbs, and the rising piece's Z leans back against the run.
        const host::Tolerance tight{1e-9, 1e-9};
        EXPECT_TRUE(companion.Rise().axis.IsEqualTo(host::Vector3d(0, -1, 0), tight));
        const double t = c.riseDeg * std::numbers::pi / 180.0;
        EXPECT_TRUE(companion.Rise().zDirection.Normal().IsEqualTo(
            host::Vector3d(-std::sin(t), 0, std::cos(t)), tight));
        // An empty queue shows that all the answers were asked for, and that asking stopped at the
        // first good one.
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    }
}

TEST_F(KeywordsTest, NoNumberLeavesTheRiseAndZeroSwitchesItOff)
{
    CKxDrag3D& companion = Companion();
    companion.Rise().angle = 0.5;
    // Escape stands in for the number. The keyword still counts as handled and returns 1, but the
    // angle, in radians here, stays as it was.
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_EQ(Keyword(L"SE"), 1);
    EXPECT_DOUBLE_EQ(companion.Rise().angle, 0.5) << "cancelled: no change";

    EXPECT_EQ(Keyword(L"SE", {L"20"}), 1);
    // Without an axis at this point, the check for a cleared one at the end would prove nothing.
    ASSERT_FALSE(companion.Rise().axis.IsZeroLength());
    EXPECT_EQ(Keyword(L"SE", {L"0"}), 1);
    EXPECT_TRUE(companion.Rise().switchedOff);
    EXPECT_FALSE(companion.Rise().active);
    EXPECT_EQ(m_drag.Get3DMode() & 2, 0);
    EXPECT_TRUE(companion.Rise().axis.IsZeroLength()) << "the next rise takes any direction";
}

TEST_F(KeywordsTest, ASecondRiseDirectionIsRefusedUnlessUpAndUp)
{
    for (const wchar_t* option : {L"ON,UCS", L"ON,UCS,UP&UP"}) {
        SCOPED_TRACE(host::ToUtf8(option));
        const bool upAndUp = std::wstring(option).find(L"UP&UP") != std::wstring::npos;
        CKxDrag3D& companion = Companion(option);
        // The segment along +X calls for an axis along -Y, so this one clashes with whatever
        // direction the new rise takes from it.
        companion.Rise().axis = host::Vector3d(1, 0, 0);  // a first rise about another axis
        host::InputQueue::Get().Push(host::TypedText{L"30"});
        // Only the refusal opens a message box. With \",UP&UP\" an answer pushed here would stay
        // in the queue and fail the check that it is empty.
        if (!upAndUp)
            host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
        // The refusal comes after the angle was read, returns -1 and leaves the angle at 0.
        EXPECT_EQ(Keyword(L"SE"), upAndUp ? 1 : -1);
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        EXPECT_EQ(!boxes.empty() && boxes.back().text == kxdrag3d::kRiseDirectionMessage,
                  !upAndUp);
        EXPECT_NEAR(Degrees(companion.Rise().angle), upAndUp ? 30.0 : 0.0, 1e-9);
    }
}

TEST_F(KeywordsTest, TheRiseNeedsAStraightSegmentLast)
{
    // The last part decides: a list that ends with the RBL-001 piece is refused although a
    // straight segment comes before it, and so is an empty list.
    for (const host::ObjectIdList& parts : {host::ObjectIdList{m_segment, m_elbow},
                                            host::ObjectIdList{}}) {
        m_parts = parts;
        CKxDrag3D& companion = Companion();
        host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
        // No angle is queued, because the refusal comes before the prompt. Unlike a refused
        // direction, it returns 1.
        EXPECT_EQ(Keyword(L"SE", {}), 1);
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().text, kxdrag3d::kRiseUnusableMessage);
        EXPECT_EQ(boxes.back().icon, host::MessageBoxIcon::Error);
        EXPECT_EQ(companion.Rise().angle, 0.0);
        EXPECT_FALSE(companion.Rise().active);
    }
}

TEST_F(KeywordsTest, TheOtherKeywordsOfThe3dDrag)
{
    CKxDrag3D& companion = Companion();
    // Gives SD a rise to switch off.
    ASSERT_EQ(Keyword(L"SE", {L"20"}), 1);
    EXPECT_EQ(Keyword(L"SD"), 1);
    EXPECT_TRUE(companion.Rise().switchedOff);
    EXPECT_EQ(m_drag.Get3DMode() & 2, 0);

    // Takes the queued strings and empties the queue, so each check sees only what was added since
    // the one before.
    const auto queued = [&] {
        std::vector<std::wstring> texts;
        for (const auto& pending : m_doc->PendingStrings())
            texts.push_back(pending.text);
        m_doc->PendingStrings().clear();
        return texts;
    };
    m_doc->PendingStrings().clear();
    EXPECT_EQ(Keyword(L"仮"), 1);
    EXPECT_EQ(queued(), std::vector<std::wstring>{L"KX$3D "});
    EXPECT_EQ(Keyword(L"J"), 1);
    // J looks at the join state: with no join it queues Joint, and with one under way it queues
    // Ejoin. Both strings are compared together below.
    companion.JoinState() = 1;
    EXPECT_EQ(Keyword(L"J"), 1);
    EXPECT_EQ(queued(), (std::vector<std::wstring>{L"'joint ", L"'ejoin "}));

    // A record of its own with a lower-case keyword, which matches none of the known ones. The
    // handler reports it as not handled, and the steps then pass on the reply the drag already
    // holds from its owner.
    dragdata other;
    other.drag = &m_drag;
    other.optionKeyword = L"se";  // compared exactly
    EXPECT_EQ(kxdrag3d::HandleDragKeyword(companion, other), kxdrag3d::kKeywordNotHandled);
    EXPECT_EQ(companion.Steps().ChooseKeyword(companion, other), m_drag.OwnerOptionReply())
        << "the owner's answer stays";
}

}  // namespace
