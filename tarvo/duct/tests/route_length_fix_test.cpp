// The standard-length fix of double-line rectangular duct pieces: the piece pick and its result
// codes, the joint direction from the indicated point, the offered S403 default and the redraw
// of the last piece picked only.
#include "tarvo/duct/commands/route_length_fix.h"

#include "hatch_duct_piece_fixture.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/piece/stand_symbol_support.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/format.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/editor/redraw.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using FixItems = std::vector<std::pair<std::wstring, std::wstring>>;

// Drives the length command with scripted input, then reads the redrawn block back to see where
// its joints lie. The fixture draws a piece, attaches an attribute record to it, queues the picks,
// points and typed answers, and searches the transcript for the prompts. The input queue and the
// transcript are shared by the whole process, so a test that runs several cases clears what an
// earlier case may have left. Events must be queued in the order of the prompts before the command
// is called, because one call works through the whole dialogue.
constexpr const wchar_t* kFixLockedLayer = L"DUCT-FIX-LOCKED";

// Shape and standard length are the two items the tests vary. The rest stay fixed, so a different
// outcome between two pieces comes from one of those two or from where the piece lies.
FixItems FixPieceItems(const std::wstring& shape, const std::wstring& standardLength)
{
    return {{L"S016", shape},   {L"S121", L"500"},           {L"S122", L"300"},
            {L"S401", L"2700"}, {L"S403", standardLength}, {L"S303", L"SA"}};
}

class RouteLengthFixTest : public HatchDuctPieceTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HatchDuctPieceTest::SetUp());
        host::Transcript::Get().Clear();
    }

    static void WriteFixItems(host::ObjectId id, const FixItems& items)
    {
        // The first header field is the item count, taken from the list itself, so an item added
        // to FixPieceItems needs no change here.
        host::StringList record{host::Format(L"%d|RT-001|1.00|", static_cast<int>(items.size()))};
        // Each item carries its own running number in the fifth field. The six items of
        // FixPieceItems get 10 to 15.
        int column = 10;
        for (const auto& [key, value] : items)
            record.push_back(key + L"|" + value + L"|2|1|" + std::to_wstring(column++) + L"|1|");
        ASSERT_EQ(hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, record),
                  hostutil::XDataWrite::Written);
    }

    // A drawn double-line piece along the x axis from x0, 5000 long unless told.
    host::ObjectId FixPiece(const FixItems& items, double x0 = 0.0, double length = 5000.0,
                            double y = 0.0)
    {
        std::unique_ptr<host::BlockReference> reference;
        // Checked with EXPECT because gtest's ASSERT macros need a void function and this one
        // returns the id. A failed step is reported and the code runs on.
        EXPECT_EQ(DuctCore_CreatePieceBlock(reference), 0);
        duct::DuctPieceRequest request = Rectangular(length);
        // Both the ends and the centres are moved. The request came from Rectangular with its own
        // position, and changing one pair alone would leave the two disagreeing.
        request.start = request.centreA = Point3d(x0, y, 0);
        request.end = request.centreB = Point3d(x0 + length, y, 0);
        EXPECT_EQ(duct::DrawDuctPiece(*reference, request), 0);
        const host::ObjectId id = duct::preview::AddSymbolToModelSpace(std::move(reference));
        EXPECT_FALSE(id.IsNull());
        // The record is attached by object id, so it can be written only after the reference has
        // been added to model space.
        WriteFixItems(id, items);
        return id;
    }

    // The joints drawn inside the piece: the across lines of the flange span between its ends,
    // measured from the piece's start.
    std::vector<double> JointsOf(host::ObjectId piece, double length = 5000.0)
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        // An unreadable piece gives one impossible joint instead of an empty list, so a test that
        // expects no joints fails rather than passing by accident.
        if (!reference)
            return {-1.0};
        // Points the fixture at this piece's own block before its lines are gathered. The fixture
        // stays on that block afterwards, which matters to code that draws next.
        m_block = reference->BlockRecordId();
        std::vector<double> inner;
        // Lines within 1 of either end are the piece's own ends and are dropped. With length 5000,
        // values above 1 and below 4999 remain. A piece of another length needs that length passed
        // in, or its far end is judged wrongly.
        for (const double x : AcrossAt(Lines(), IsPieceStyle, 550.0))
            if (x > 1.0 && x < length - 1.0)
                inner.push_back(x);
        return inner;
    }

    void MoveToLockedLayer(host::ObjectId id)
    {
        {
            auto layers = Db().OpenForWrite<host::LayerTable>(Db().LayerTableId());
            ASSERT_TRUE(layers);
            // The layer is created on first use only, so a second call in the same drawing doesn't
            // add it twice.
            if (!layers->Has(kFixLockedLayer)) {
                ASSERT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(kFixLockedLayer)));
            }
        }
        {
            // The inner scopes close the layer table and the entity before the next object is
            // opened. The entity is moved while its layer is still unlocked, and the lock is set
            // last.
            auto entity = host::OpenForWrite<host::Entity>(id);
            ASSERT_TRUE(entity);
            entity->SetLayer(kFixLockedLayer);
        }
        auto layers = Db().OpenForRead<host::LayerTable>(Db().LayerTableId());
        const auto layer = layers->GetId(kFixLockedLayer);
        ASSERT_TRUE(layer);
        ASSERT_EQ(host::OpenForWrite<host::LayerRecord>(*layer)->SetLocked(true),
                  host::Status::Ok);
    }

    static host::InputEvent PickOf(host::ObjectId id)
    {
        // Picks by handle, so a test doesn't depend on where the piece lies or on what overlaps
        // it.
        return host::PickByHandle{{id.GetHandle().ToText()}};
    }
    static host::InputEvent Typed(const std::wstring& text) { return host::TypedText{text}; }
    // Takes the list by value so that the events can be moved into the queue. They are appended
    // behind whatever is already waiting there.
    static void Queue(std::vector<host::InputEvent> events)
    {
        for (host::InputEvent& event : events)
            host::InputQueue::Get().Push(std::move(event));
    }
    static bool FixPrinted(const std::wstring& text)
    {
        // Matches part of a line, so a prompt is found even when other text stands around it.
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (line.find(text) != std::wstring::npos)
                return true;
        return false;
    }
};

TEST(JointDirectionFlag, IsOneUpToHalfwayFromTheStart)
{
    struct Case {
        const char* what;
        Point3d point;
        int flag;
    };
    // The halfway mark belongs to the start. At x = 2500 on a 5000 piece the flag is 1, and a
    // thousandth further it is 0. The second point also lies 300 off the axis, which must not tip
    // the answer.
    const Case cases[] = {
        {"near the start", {100, 50, 0}, 1},
        {"exactly halfway", {2500, 300, 0}, 1},
        {"just past halfway", {2500.001, 0, 0}, 0},
        {"near the end", {4900, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(duct::JointDirectionFlag(c.point, {0, 0, 0}, {5000, 0, 0}), c.flag);
    }
}

TEST_F(RouteLengthFixTest, ThePickAnswersByHowItEndedAndIgnoresWhatItMayNotTake)
{
    // The shape is written in lower case here and in capitals on the others, so the accepted pick
    // also shows that the comparison ignores case. The pieces lie 2000 apart in y.
    const host::ObjectId doubleLine = FixPiece(FixPieceItems(L"kaku", L"1820"));
    const host::ObjectId round = FixPiece(FixPieceItems(L"MARU", L"1820"), 0, 5000, 2000);
    const host::ObjectId locked = FixPiece(FixPieceItems(L"KAKU", L"1820"), 0, 5000, 4000);
    ASSERT_NO_FATAL_FAILURE(MoveToLockedLayer(locked));
    host::ObjectId singleLine;
    {
        host::Line line(Point3d(0, 6000, 0), Point3d(3000, 6000, 0));
        ASSERT_EQ(RuleComn_rootBlock(&line, line.Start(), line.End(), &singleLine, nullptr), 0);
        // The single-line piece has the same rectangular shape value as an accepted one, so its
        // name prefix is what decides between the prefix 3 and prefix 2 cases below.
        WriteFixItems(singleLine, FixPieceItems(L"KAKU", L"1820"));
    }
    struct Case {
        const char* what;
        std::vector<host::InputEvent> events;
        int prefix;
        int result;
        host::ObjectId chosen;
    };
    std::vector<Case> cases;
    // 5100 means Enter closed the pick with a piece chosen, -5001 that Enter came with nothing
    // chosen, and -5002 that it was cancelled. After a cancel the output id may still hold a
    // piece, so a caller has to look at the code and not just at the id.
    cases.push_back({"a piece, then Enter", {PickOf(doubleLine), host::EnterKey{}}, 3, 5100,
                     doubleLine});
    cases.push_back({"Enter alone", {host::EnterKey{}}, 3, -5001, {}});
    cases.push_back({"a cancel after a piece keeps it", {PickOf(doubleLine), host::EscapeKey{}}, 3,
                     -5002, doubleLine});
    cases.push_back({"a cancel alone", {host::EscapeKey{}}, 3, -5002, {}});
    cases.push_back({"round, locked and single-line with RTM only are ignored",
                     {PickOf(round), PickOf(locked), PickOf(singleLine), host::EnterKey{}},
                     3,
                     -5001,
                     {}});
    cases.push_back({"the single-line piece counts with RT", {PickOf(singleLine), host::EnterKey{}},
                     2, 5100, singleLine});
    cases.push_back({"a miss picks on", {host::PickAtPoint{{90000, 90000, 0}, 1.0},
                                         PickOf(doubleLine), host::EnterKey{}},
                     3, 5100, doubleLine});
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops events a previous case didn't use up, which would otherwise answer this case's
        // prompts.
        host::InputQueue::Get().Clear();
        Queue(std::move(c.events));
        host::ObjectId out;
        EXPECT_EQ(ChgeComn_PickRectDuctPiece(out, c.prefix), c.result);
        EXPECT_EQ(out, c.chosen);
        // However the pick ends, including by cancel, no highlight may stay on the drawing.
        EXPECT_TRUE(host::HighlightedEntities().empty());
    }
}

TEST_F(RouteLengthFixTest, TheJointsStartAtTheEndAwayFromThePoint)
{
    struct Case {
        const char* what;
        std::wstring standardLength;
        Point3d point;
        std::vector<host::InputEvent> lengthAnswer;
        std::vector<double> joints;
    };
    std::vector<Case> cases;
    // Full lengths are laid from the end away from the point. With the point at the start, 5000 -
    // 1820 = 3180 and 3180 - 1820 = 1360, so the short 1360 section lies at the start. With the
    // point at the end the joints are 1820 and 3640, and the 1360 is left at the far end.
    cases.push_back({"S403 taken, point at the start: the remainder falls there",
                     L"1820", {100, 0, 0}, {host::EnterKey{}}, {1360, 3180}});
    cases.push_back({"halfway counts as the start", L"1820", {2500, 0, 0}, {host::EnterKey{}},
                     {1360, 3180}});
    cases.push_back({"point at the end", L"1820", {4800, 0, 0}, {host::EnterKey{}},
                     {1820, 3640}});
    cases.push_back({"a typed length wins over S403", L"1820", {4800, 0, 0}, {Typed(L"2000")},
                     {2000, 4000}});
    cases.push_back({"an empty S403 offers 0: no joints", L"", {100, 0, 0}, {host::EnterKey{}},
                     {}});
    cases.push_back({"a length not shorter than the piece: no joints", L"1820", {100, 0, 0},
                     {Typed(L"5000")}, {}});
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Transcript::Get().Clear();
        const host::ObjectId piece = FixPiece(FixPieceItems(L"KAKU", c.standardLength));
        // The dialogue runs in this order: pick, Enter to close the pick, direction point, length.
        // No event ends the command, so the test relies on it returning once the queue has run
        // dry.
        std::vector<host::InputEvent> events{PickOf(piece), host::EnterKey{},
                                             Typed(host::Format(L"%g,%g", c.point.x, c.point.y))};
        for (host::InputEvent& answer : c.lengthAnswer)
            events.push_back(std::move(answer));
        Queue(std::move(events));
        ChgeComn_FixStandardLength();
        const std::vector<double> joints = JointsOf(piece);
        // The sizes must agree before the loop, which indexes both lists by the same counter.
        ASSERT_EQ(joints.size(), c.joints.size());
        for (std::size_t i = 0; i < joints.size(); ++i)
            EXPECT_NEAR(joints[i], c.joints[i], 0.01);
        std::wstring kept;
        // A typed length applies to the redraw alone. Even after 2000 was typed, the attribute
        // still reads 1820.
        DuctCore_GetAttrValue(piece, L"S403", kept);
        EXPECT_EQ(kept, c.standardLength);
        EXPECT_TRUE(FixPrinted(L"定尺長さを入力 <" + c.standardLength + L">:"));
        EXPECT_TRUE(FixPrinted(L"方向を指示"));
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::NewBlock());
    }
}

TEST_F(RouteLengthFixTest, OnlyTheLastPiecePickedIsRedrawnAndEachPassRepeats)
{
    const host::ObjectId first = FixPiece(FixPieceItems(L"KAKU", L"1820"));
    const host::ObjectId second = FixPiece(FixPieceItems(L"KAKU", L"1820"), 0, 5000, 3000);
    const host::ObjectId third = FixPiece(FixPieceItems(L"KAKU", L"1820"), 0, 5000, 6000);
    // The first pass picks two pieces and takes the offered 1820 for the second, with the point
    // near that piece's start. The second pass types 1000 for the third piece. The two passes show
    // that the command starts again at the pick prompt after a redraw.
    Queue({PickOf(first), PickOf(second), host::EnterKey{}, Typed(L"100,3000"), host::EnterKey{},
           PickOf(third), host::EnterKey{}, Typed(L"4900,6000"), Typed(L"1000")});
    ChgeComn_FixStandardLength();
    EXPECT_TRUE(JointsOf(first).empty());
    const std::vector<double> secondJoints = JointsOf(second);
    ASSERT_EQ(secondJoints.size(), 2u);
    EXPECT_NEAR(secondJoints[0], 1360, 0.01);
    const std::vector<double> thirdJoints = JointsOf(third);
    // A length of 1000 gives joints at 1000, 2000, 3000 and 4000. The fifth step falls on the end
    // of the piece and is no joint.
    EXPECT_EQ(thirdJoints.size(), 4u);
}

TEST_F(RouteLengthFixTest, ACancelAtALaterPromptEndsTheCommandAndLeavesThePiece)
{
    for (const bool atLength : {false, true}) {
        SCOPED_TRACE(atLength ? "cancel at the length" : "cancel at the point");
        const host::ObjectId piece = FixPiece(FixPieceItems(L"KAKU", L"1820"));
        const host::ObjectId later = FixPiece(FixPieceItems(L"KAKU", L"1820"), 0, 5000, 3000);
        std::vector<host::InputEvent> events{PickOf(piece), host::EnterKey{}};
        // Answering the point prompt first moves the Escape that follows on to the length prompt.
        if (atLength)
            events.push_back(Typed(L"100,0"));
        events.push_back(host::EscapeKey{});
        // Were the command still running, this pass would redraw the later piece.
        events.insert(events.end(), {PickOf(later), host::EnterKey{}, Typed(L"100,3000"),
                                     host::EnterKey{}});
        Queue(std::move(events));
        ChgeComn_FixStandardLength();
        EXPECT_TRUE(JointsOf(piece).empty());
        EXPECT_TRUE(JointsOf(later).empty());
        // The command stops at the Escape and leaves the events of the later pass in the queue,
        // where they would answer the next round's prompts.
        host::InputQueue::Get().Clear();
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::NewBlock());
    }
}

}  // namespace
}  // namespace tarvo::testing
