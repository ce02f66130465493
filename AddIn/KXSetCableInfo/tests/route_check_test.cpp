// The route check of one cable: what is shown, the refusals, the look put back on every way the
// wait ends, and KX_DeleteCableAtt.
#include "AddIn/KXSetCableInfo/check/route_check.h"

#include "AddIn/KXSetCableInfo/check/appearance_guard.h"
#include "AddIn/KXSetCableInfo/check/delete_cable_att.h"
#include "AddIn/KXSetCableInfo/marks/mark_commands.h"
#include "AddIn/KXSetCableInfo/routes/set_cable_dist.h"
#include "AddIn/KXSetCableInfo/tests/cable_fixture.h"
#include "AddIn/KXSetCableInfo/tests/cable_floor_builder.h"
#include "AddIn/shared/xdata_strings.h"
#include "hostutil/commands.h"

#include "host/db/entity.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/sysvars.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace cableinfo_test {
namespace {

using cableinfo::CableRow;

// The two properties the check changes on an entity. The defaulted comparison lets whole lists of
// looks be compared in one expectation.
struct Look {
    int color;
    host::LineWeight weight;
    bool operator==(const Look&) const = default;
};

// An entity that can't be opened gives the colour -99, which matches neither kCheck nor the look
// given to p1, so a lost entity doesn't pass for a shown one.
Look LookOf(host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    return entity ? Look{entity->ColorIndex(), entity->GetLineWeight()}
                  : Look{-99, host::LineWeight::Default};
}

// The drawing is one straight line: A at 0, p1 to 10, p2 to 20, B at 20, and C apart at 50. Row 0
// (A to B) therefore has a route and row 1 (A to C) has none.
class RouteCheck : public CableFixture {
public:  // the cases' tables prepare through it
    void SetUp() override
    {
        CableFixture::SetUp();
        OpenProject();
        floor = std::make_unique<CableFloorBuilder>();
        a = floor->Equipment(L"A", {0, 0, 0});
        p1 = floor->Piece({0, 0, 0}, {10, 0, 0}, 10000);
        p2 = floor->Piece({10, 0, 0}, {20, 0, 0}, 10000);
        b = floor->Equipment(L"B", {20, 0, 0});
        c = floor->Equipment(L"C", {50, 0, 0});  // connected to nothing
        cableinfo::Session().project.rows = {
            {L"C1", L"CV", L"A", L"N-A", L"B", L"N-B", L"", L""},
            {L"C2", L"CV", L"A", L"N-A", L"C", L"N-C", L"", L""},
        };
        {
            // p1 gets a look of its own, so putting one common look back on the whole route would
            // be noticed. The block ends the life of the write handle before the set-up goes on.
            auto piece = host::OpenForWrite<host::Entity>(p1);
            (void)piece->SetColorIndex(5);
            (void)piece->SetLineWeight(host::LineWeight::W013);
        }
        (void)host::SetVarInt(L"LWDISPLAY", 0);
    }
    void TearDown() override
    {
        // The builder goes before the base class tears down what it was built on.
        floor.reset();
        CableFixture::TearDown();
    }
    // Takes the index from 0 and doesn't check it, which lets a case choose a row past the list.
    void Choose(int row) { cableinfo::Session().chosenRow = row; }
    std::vector<Look> Looks() const
    {
        // The order is fixed, and the expectations index into it: 0 is A, 1 and 2 are the pieces,
        // 3 is B and 4 is C.
        return {LookOf(a), LookOf(p1), LookOf(p2), LookOf(b), LookOf(c)};
    }
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }

    std::unique_ptr<CableFloorBuilder> floor;
    host::ObjectId a, p1, p2, b, c;
};

// The look expected on shown entities. It differs from p1's 5 and W013 in both properties.
const Look kCheck{1, host::LineWeight::W030};

// Follows one check from the search to the end of the wait: the look is examined before, inside
// and after the callback.
TEST_F(RouteCheck, ShowsTheRouteInTheCheckLookForTheWait)
{
    const std::vector<Look> before = Looks();
    Choose(0);
    const cableinfo::RowRoute found = cableinfo::FindRouteForSelectedRow();
    ASSERT_EQ(found.result, 0);
    // The route includes the equipment at both ends and runs from the From side to the To side.
    EXPECT_EQ(found.route, (host::ObjectIdList{a, p1, p2, b}));
    // The callback stands in for the user's wait. The changed look exists just while it runs, so
    // the expectations about it have to be inside.
    cableinfo::ShowRouteWhile(found, [&] {
        // C is not on the route and must keep its own look, hence before[4] in the last place.
        EXPECT_EQ(Looks(), (std::vector<Look>{kCheck, kCheck, kCheck, kCheck, before[4]}));
        EXPECT_EQ(host::GetVarInt(L"LWDISPLAY"), 1);
        EXPECT_TRUE(cableinfo::Session().checking);
    });
    EXPECT_EQ(Looks(), before);
    EXPECT_EQ(host::GetVarInt(L"LWDISPLAY"), 0);
    EXPECT_FALSE(cableinfo::Session().checking);
}

// Result 1 is no refusal: both marks were found but no route joins them. The two ends are then
// shown so the user can see where they lie, and the pieces and B stay as they were.
TEST_F(RouteCheck, UnconnectedEquipmentIsShownAloneInTheCheckLook)
{
    const std::vector<Look> before = Looks();
    Choose(1);
    const cableinfo::RowRoute found = cableinfo::FindRouteForSelectedRow();
    ASSERT_EQ(found.result, 1);
    cableinfo::ShowRouteWhile(found, [&] {
        EXPECT_EQ(Looks(), (std::vector<Look>{kCheck, before[1], before[2], before[3], kCheck}));
    });
    EXPECT_EQ(Looks(), before);
}

// Runs the whole command instead of the callback form, with a different end of the wait in each
// case. The same state must be back afterwards, whichever way it ended.
TEST_F(RouteCheck, EveryWayTheWaitEndsPutsTheLookBack)
{
    struct Case {
        const char* name;
        std::function<void()> queue;
    };
    // Typed points don't end the wait; the first case needs its Enter after them. The last case
    // queues nothing, so the wait ends for lack of input.
    const Case cases[] = {
        {"Enter after points",
         [] {
             Queue(host::TypedText{L"1,1"});
             Queue(host::TypedText{L"2,2"});
             Queue(host::EnterKey{});
         }},
        {"Esc", [] { Queue(host::EscapeKey{}); }},
        {"戻す: KX_BackCable sent with a cancellation",
         [] { ASSERT_TRUE(ApiComn_sendCommand(L"KX_BackCable", true, true, false)); }},
        {"another drawing made current",
         [] { Queue(host::DocumentAction{.verb = host::DocumentVerb::New}); }},
        {"nothing more to answer", [] {}},
    };
    const std::vector<Look> before = Looks();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(0);
        // The input has to be waiting before the command starts, because the command does not
        // return until its wait is over.
        c.queue();
        host::Transcript::Get().Clear();
        cableinfo::KX_ConfirtCable();
        EXPECT_NE(Printed().find("ケーブル情報確認中"), std::string::npos);
        EXPECT_EQ(Looks(), before);
        EXPECT_EQ(host::GetVarInt(L"LWDISPLAY"), 0);
        EXPECT_FALSE(cableinfo::Session().checking);
        // What a case left unread, as input or as a command string, would otherwise be taken by
        // the next case's wait and end it in the wrong way.
        host::InputQueue::Get().Clear();
        host::DocumentManager::Get().Current()->PendingStrings().clear();
    }
}

// The look has to come back while the exception unwinds, and the exception must still reach the
// caller and not be swallowed on the way.
TEST_F(RouteCheck, AnExceptionInTheWaitPutsTheLookBack)
{
    const std::vector<Look> before = Looks();
    Choose(0);
    const cableinfo::RowRoute found = cableinfo::FindRouteForSelectedRow();
    EXPECT_THROW(cableinfo::ShowRouteWhile(found, [] { throw std::runtime_error("failed"); }),
                 std::runtime_error);
    EXPECT_EQ(Looks(), before);
    EXPECT_EQ(host::GetVarInt(L"LWDISPLAY"), 0);
    EXPECT_FALSE(cableinfo::Session().checking);
}

TEST_F(RouteCheck, RefusesRowsItCannotCheckWithTheirMessages)
{
    struct Case {
        const char* name;
        // Receives the fixture as an argument, so the table's lambdas need no capture and can
        // still reach its public members.
        std::function<void(RouteCheck&)> prepare;
        unsigned message;
    };
    // The rows have indexes 0 and 1, so 2 is the first one past the list. It gets the same message
    // as no choice at all.
    const Case cases[] = {
        {"no row", [](RouteCheck&) { cableinfo::Session().chosenRow.reset(); }, 143},
        {"a row past the list", [](RouteCheck& t) { t.Choose(2); }, 143},
        {"no From equipment",
         [](RouteCheck& t) {
             t.Choose(0);
             cableinfo::Session().project.rows[0].fromMark = L"X";
         },
         147},
        {"no To equipment",
         [](RouteCheck& t) {
             t.Choose(0);
             cableinfo::Session().project.rows[0].toMark = L"X";
         },
         148},
        {"the From equipment twice in the facility",
         [](RouteCheck& t) {
             // This adds a second A to the drawing and nothing takes it away again, so the case
             // has to stay last: any case after it would find A twice.
             t.Choose(0);
             t.floor->Equipment(L"A", {80, 0, 0});
         },
         145},
    };
    // A copy of the good rows. Two cases overwrite a mark in row 0, and the loop puts the rows
    // back before each case so that one refusal doesn't hide the next.
    const std::vector<CableRow> rows = cableinfo::Session().project.rows;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cableinfo::Session().project.rows = rows;
        c.prepare(*this);
        host::Transcript::Get().Clear();
        // Refusals are negative, which keeps them apart from 0 for a route and 1 for unconnected
        // ends.
        EXPECT_LT(cableinfo::FindRouteForSelectedRow().result, 0);
        EXPECT_EQ(Boxes(), std::vector<std::wstring>{Msg(c.message)});
    }
}

TEST_F(RouteCheck, AnEmptyDrawingHasNoElementsToCheck)
{
    // The builder is released before its drawing is closed. The ids held by the fixture belong to
    // that drawing and are not used after this.
    floor.reset();
    host::DocumentManager::Get().CloseAll();
    ASSERT_TRUE(host::DocumentManager::Get().New());
    // A valid row is chosen, so message 144 can only be about the empty drawing.
    Choose(0);
    EXPECT_LT(cableinfo::FindRouteForSelectedRow().result, 0);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{Msg(144)});
}

// Distances are set first so that both pieces carry cable items. The delete command then gets p1
// alone, and p2 shows that the rest of the route is left as it was.
TEST_F(RouteCheck, DeletingCableDataKeepsTheSubNumbers)
{
    ASSERT_EQ(cableinfo::SetCableAttribute(a, L"CB00", L"3", 1, 1, false), 0);
    cableinfo::Session().project.rows[0].fromSubNo = L"3";
    (void)cableinfo::SetCableDistances(cableinfo::Session().project, cableinfo::Session().settings);
    ASSERT_EQ(Item(p1, L"CB08"), L"C1");
    // The pick selects p1 and the Enter closes the selection. Both must be queued before the
    // command asks.
    host::InputQueue::Get().Push(host::PickByHandle{{p1.GetHandle().ToText()}});
    host::InputQueue::Get().Push(host::EnterKey{});
    host::Transcript::Get().Clear();
    cableinfo::KX_DeleteCableAtt();
    for (const wchar_t* id : {L"CB03", L"CB04", L"CB05", L"CB06", L"CB07", L"CB08"})
        EXPECT_EQ(Item(p1, id), L"<none>");
    EXPECT_EQ(Item(p1, L"CB09"), L"3");
    EXPECT_EQ(Item(p1, L"CB10"), L"");
    EXPECT_EQ(Item(p2, L"CB08"), L"C1");  // not selected
    EXPECT_NE(Printed().find("ケーブル情報属性を削除しました"), std::string::npos);
}

// Runs marking, distances and a route check in turn on one drawing, then looks in the file read
// back for the traces of each.
TEST_F(RouteCheck, TheDrawingAfterARunIsSavedWholeAndReadsBack)
{
    cableinfo::Session().settings.subNumberSeparator = L"-";
    const auto markText = cableinfo::MarkEquipment(c, {L"C", L"", L"N-C"});
    ASSERT_TRUE(markText);
    (void)cableinfo::SetCableDistances(cableinfo::Session().project, cableinfo::Session().settings);
    Choose(0);
    Queue(host::EnterKey{});
    cableinfo::KX_ConfirtCable();
    // Written into the run's output, which the ezdxf audit of the test run reads too.
    const fs::path file = Folder() / "cable_run.dxf";
    host::Database& db = host::DocumentManager::Get().Current()->GetDatabase();
    ASSERT_TRUE(host::dxf::Write(db, file));
    auto read = host::dxf::Read(file);
    ASSERT_TRUE(read) << host::ToUtf8(read.error().message);
    host::Database& back = read->db;
    // Object ids belong to one database, while handles are written to the file. An entity is
    // therefore found again in the read database through its original handle.
    auto idOf = [&](host::ObjectId original) { return *back.IdFromHandle(original.GetHandle()); };
    EXPECT_EQ(Item(idOf(p2), L"CB08"), L"C1");
    EXPECT_EQ(Item(idOf(b), L"CB06"), L"B");
    EXPECT_EQ(Item(idOf(c), L"CB01"), L"C");
    // The file is written after the check has ended, so p1 must hold its own look and not the
    // check's.
    EXPECT_EQ(LookOf(idOf(p1)), (Look{5, host::LineWeight::W013}));
    host::StringList link;
    ASSERT_TRUE(kxaddin::ReadXDataStrings(idOf(*markText), cableinfo::kCableInfoApp, link));
    // The text's link names two handles in a fixed order: its own first, then that of the
    // equipment it marks.
    EXPECT_EQ(link, (host::StringList{markText->GetHandle().ToText(), c.GetHandle().ToText()}));
}

}  // namespace
}  // namespace cableinfo_test
