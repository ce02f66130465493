// The rework target pick over drawn parts: the route kind and shape of what is accepted, the
// refusals each with its message, the "D" keyword clearing the size notes, the bend pick and the
// preset pick taken once.
#include "tarvo/routeedit/rework/rework_pick.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/common/routines/route_size_texts.h"
#include "tarvo/common/routines/route_edit_preset.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace tarvo::testing {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;
using PickInput = std::variant<host::PickAtPoint, host::TypedText, host::EscapeKey>;

// The tests search the transcript for these texts as plain substrings, so each must match the
// pick's message to the character. None is contained in another: the duct message has を where the
// one with flexible pipe goes on with か, so the two are counted apart.
constexpr wchar_t kPickAgain[] = L"経路を選択して下さい。";
constexpr wchar_t kPipeOrDuct[] = L"配管かダクトを選択して下さい。";
constexpr wchar_t kPipeDuctOrFlex[] = L"配管かダクトか可とう配管を選択して下さい。";
constexpr wchar_t kBendRefused[] = L"配管のRｴﾙﾎﾞｰか配線の曲がりを選択して下さい。";

// Each test queues its input first and then calls the pick, which reads the queue and returns. The
// results land in the members below, and the refusals are counted in the transcript.
class ReworkPickTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("");
        // Cleared last, so that text written while the drawing is set up isn't counted as a
        // message of the pick.
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // The queue and the preset are shared by the whole program. An event left unread or a
        // preset left set would answer the first pick of the next test.
        host::InputQueue::Get().Clear();
        routeedit::ResetRouteEditPreset();
        RouteDrawingTest::TearDown();
    }
    // A piece along x at row y (each part on its own row so that a pick hits it alone).
    host::ObjectId PieceAt(double y, const std::wstring& name, int kind, Attributes attributes = {})
    {
        return builder->Piece(name, {0, y, 0}, {1000, y, 0}, kind, std::move(attributes));
    }
    // x = 500 is the middle of the 0 to 1000 span that PieceAt draws, so the pick hits the piece
    // of row y well away from its ends.
    static host::PickAtPoint On(double y) { return host::PickAtPoint{{500, y, 0}, 1.0}; }
    static void Queue(const std::vector<PickInput>& inputs)
    {
        // Events are pushed in list order, each as its own type. The visit picks the Push for
        // whichever alternative the variant holds.
        for (const PickInput& input : inputs)
            std::visit([](const auto& event) { host::InputQueue::Get().Push(event); }, input);
    }
    static int Count(const wchar_t* text)
    {
        const std::wstring all = host::Transcript::Get().Text();
        int count = 0;
        // The search goes on one character after each hit, so a message repeated back to back is
        // counted each time.
        for (std::size_t at = all.find(text); at != std::wstring::npos;
             at = all.find(text, at + 1))
            ++count;
        return count;
    }
    // The route pick (mode 0) as the height and size changes ask it.
    int PickRoute(bool flexibleAllowed, const int* standSymbols = nullptr)
    {
        // Returns 0 for an accepted part and -5002 when the user presses Esc. A null standSymbols
        // leaves the stand mode off.
        return RouteEdit_PickReworkTarget(kReworkPickRoute, picked, part, point, routeKind,
                                          shapeFlag, flexibleAllowed, &flexibleMark, standSymbols);
    }

    host::ObjectId picked, part;
    host::Point3d point;
    // -9 is a value no accepted part gives, so an output the pick leaves alone can be told from a
    // real 0, such as the shape of a round duct.
    int routeKind = -9;
    int shapeFlag = -9;
    int flexibleMark = 0;
};

TEST_F(ReworkPickTest, PipesAndDuctsAreAcceptedWithTheirKindAndShape)
{
    struct Case {
        const char* what;
        int kind;
        Attributes attributes;
        int shape;  // -9: not written
        int mark;
    };
    // The flexible duct also carries KAKU, yet its shape stays unwritten: its $P0K mark is what
    // counts, and it is reported through flexibleMark instead.
    const Case cases[] = {
        {"a pipe", 1, {}, -9, 0},
        {"a rectangular duct", 2, {{L"S016", L"KAKU"}}, 1, 0},
        {"a round duct", 2, {{L"S016", L"MARU"}}, 0, 0},
        {"a flexible duct", 2, {{L"$P0K", L"1"}, {L"S016", L"KAKU"}}, 0, 1},
    };
    double y = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Pieces of earlier cases stay in the drawing, so each case moves to a new row: 1000,
        // 2000, 3000, 4000.
        y += 1000;
        const host::ObjectId piece = PieceAt(y, L"RT-001", k.kind, k.attributes);
        // Without this reset the flexible duct would show the 0 left by the round duct before it,
        // and "not written" could not be checked.
        routeKind = shapeFlag = -9;
        flexibleMark = 0;
        Queue({On(y)});
        EXPECT_EQ(PickRoute(true), 0);
        EXPECT_EQ(part, piece);
        EXPECT_EQ(routeKind, k.kind);
        EXPECT_EQ(shapeFlag, k.shape);
        EXPECT_EQ(flexibleMark, k.mark);
        EXPECT_NEAR(point.y, y, 1.0);
    }
}

TEST_F(ReworkPickTest, PartsThatAreNoRoutePieceAreRefusedWithTheirMessage)
{
    // The pump and the RBL symbol are given kind 1 like the pipe, so it is their names that get
    // them refused, not their kind.
    const host::ObjectId pipe = PieceAt(0, L"RT-001", 1);
    (void)PieceAt(1000, L"KK-PUMP", 1);
    (void)PieceAt(2000, L"RBL-001", 1);
    (void)PieceAt(3000, L"RT-W01", 3);
    (void)PieceAt(4000, L"RT-F01", 2, {{L"$P0K", L"1"}});

    // One call reads all three events: a refused part prints its message and the pick asks again,
    // until the pipe at row 0 ends it.
    Queue({On(1000), On(2000), On(0)});
    EXPECT_EQ(PickRoute(false), 0);
    EXPECT_EQ(part, pipe);
    EXPECT_EQ(Count(kPickAgain), 2) << "equipment and a symbol other than a stand";

    host::Transcript::Get().Clear();
    // Nothing here is acceptable, so Esc is needed to end the asking.
    Queue({On(3000), On(4000), host::EscapeKey{}});
    EXPECT_EQ(PickRoute(false), -5002);
    EXPECT_EQ(Count(kPipeOrDuct), 2) << "wiring and a flexible duct where none is allowed";

    host::Transcript::Get().Clear();
    // The same wiring is refused again, but with flexible ducts allowed the message names them
    // too.
    Queue({On(3000), host::EscapeKey{}});
    EXPECT_EQ(PickRoute(true), -5002);
    EXPECT_EQ(Count(kPipeDuctOrFlex), 1);
    EXPECT_EQ(Count(kPipeOrDuct), 0);
}

TEST_F(ReworkPickTest, StandSymbolsAreTakenOnlyInTheStandMode)
{
    const host::ObjectId stand = PieceAt(0, L"RBS-001", 1);
    const int standMode = 1;
    Queue({On(0)});
    EXPECT_EQ(PickRoute(false, &standMode), 0);
    EXPECT_EQ(part, stand);

    // The same part is now refused. The transcript wasn't cleared in between, so a count of 1 also
    // shows that the stand mode printed no refusal.
    Queue({On(0), host::EscapeKey{}});
    EXPECT_EQ(PickRoute(false), -5002);
    EXPECT_EQ(Count(kPickAgain), 1);
}

TEST_F(ReworkPickTest, TheKeywordDClearsTheSizeNotesAndAsksAgain)
{
    const host::ObjectId duct = PieceAt(0, L"RT-001", 2, {{L"S016", L"MARU"}, {L"S120", L"200"}});
    tarvo::equipment::tools::WriteRouteSizeInfo({duct}, 256, nullptr);
    // Opens the layer table anew on each call, so it sees the layer come and go.
    const auto hasLayer = [this] {
        return host::OpenForRead<host::SymbolTable>(Db().LayerTableId())->Has(L"_KX_SIZECHECK");
    };
    // Makes sure the notes brought their layer with them; otherwise the check after the keyword
    // would prove nothing.
    ASSERT_TRUE(hasLayer());
    // The keyword is taken in lower case here and in upper case below. It doesn't end the pick, so
    // the following event still chooses the duct.
    Queue({host::TypedText{L"d"}, On(0)});
    EXPECT_EQ(PickRoute(false), 0);
    EXPECT_EQ(part, duct);
    EXPECT_FALSE(hasLayer());

    Queue({host::TypedText{L"D"}, host::EscapeKey{}});
    EXPECT_EQ(PickRoute(false), -5002) << "without the layer the prompt just repeats";
}

TEST_F(ReworkPickTest, APresetPickIsTakenOnceWithoutAsking)
{
    const host::ObjectId pipe = PieceAt(0, L"RT-001", 1);
    // A reference to the shared values, so the assignments below are what the pick reads.
    routeedit::RouteEditPresetValues& preset = routeedit::RouteEditPreset();
    preset.mode = 1;
    preset.object = pipe;
    preset.point = {400, 0, 0};
    // No input is queued: the part can only come from the preset.
    EXPECT_EQ(PickRoute(false), 0);
    EXPECT_EQ(part, pipe);
    // The preset fills part and point but leaves picked null. The x of 400 is the preset's own,
    // where On would give 500.
    EXPECT_TRUE(picked.IsNull());
    EXPECT_EQ(point.x, 400);
    // A preset still in force would return 0 again; -5002 shows that it was used up and that the
    // Esc was read.
    Queue({host::EscapeKey{}});
    EXPECT_EQ(PickRoute(false), -5002) << "the next pick asks";
}

TEST_F(ReworkPickTest, TheBendPickTakesProgrammedPipeElbowsAndWiringBends)
{
    (void)PieceAt(0, L"RT-001", 1);
    (void)PieceAt(1000, L"RBL-001", 1);
    const host::ObjectId wiringBend = PieceAt(2000, L"RB-001", 3);
    // The straight pipe is passed over silently, the fixed elbow is refused with a message, and
    // the wiring bend is accepted.
    Queue({On(0), On(1000), On(2000)});
    EXPECT_EQ(RouteEdit_PickReworkTarget(kReworkPickBend, picked, part, point, routeKind,
                                         shapeFlag, false, nullptr, nullptr),
              0);
    EXPECT_EQ(part, wiringBend);
    EXPECT_EQ(routeKind, 3);
    EXPECT_EQ(Count(kBendRefused), 1) << "the fixed elbow; the straight piece says nothing";

    // The same elbow drawn as a programmed one is taken.
    const host::ObjectId programmed = PieceAt(3000, L"RBL-002", 1);
    // The programmed mark belongs to the block definition, not to the placed reference, so the
    // definition's id is fetched first. The inner block closes the reference before the definition
    // is written.
    host::ObjectId definition;
    {
        auto reference = host::OpenForRead<host::BlockReference>(programmed);
        ASSERT_TRUE(reference);
        definition = reference->BlockRecordId();
    }
    ASSERT_EQ(hostutil::WriteXDataStrings(definition, L"KX_PROG_PARTS", {L"LJD001"}),
              hostutil::XDataWrite::Written);
    Queue({On(3000)});
    EXPECT_EQ(RouteEdit_PickReworkTarget(kReworkPickBend, picked, part, point, routeKind,
                                         shapeFlag, false, nullptr, nullptr),
              0);
    EXPECT_EQ(part, programmed);
    EXPECT_EQ(routeKind, 1);
}

TEST_F(ReworkPickTest, AnotherModeIsRefusedWithoutAPrompt)
{
    // Only the route and bend modes are used above. With 2 the call returns -1 before any prompt,
    // so no input is queued.
    EXPECT_EQ(RouteEdit_PickReworkTarget(2, picked, part, point, routeKind, shapeFlag, false,
                                         nullptr, nullptr),
              -1);
    EXPECT_TRUE(host::Transcript::Get().Text().empty());
}

}  // namespace
}  // namespace tarvo::testing
