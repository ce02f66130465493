// Part kinds by part name, the pit and route filters and the pick loop.
#include "AddIn/KxBox/numbering/part_picks.h"

#include "AddIn/KxBox/tests/box_fixture.h"

#include "host/base/encoding.h"
#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/editor/redraw.h"

namespace {

using kxbox_test::BoxFixture;

class PartPicks : public BoxFixture {};

TEST_F(PartPicks, KindsComeFromTheFirstLettersOfThePartName)
{
    struct Case {
        const wchar_t* name;
        int kind;
    };
    // "KK" and "RT" are told by two letters, "RB" parts by the third character and "RBS" parts by
    // the fourth. An unknown character after "RBS" gives 7 and the unknown "RBQ" gives 12, while a
    // name with another start gives -1. Case matters, as "kk-001" shows.
    const Case cases[] = {
        {L"KK-001", 0}, {L"RT-001", 1}, {L"RBL", 2},  {L"RBT", 3},     {L"RBC", 4},
        {L"RBSL", 5},   {L"RBST", 6},   {L"RBSX", 7}, {L"RBR", 8},     {L"RBE", 9},
        {L"RB4", 10},   {L"RB9", 11},   {L"RBQ", 12}, {L"kk-001", -1}, {L"XX", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(kxbox::KxBox_GetPartKind(Pit(c.name, {}, {}, c.name)), c.kind);
    }
    // A null id is answered with -1, as is an entity that is no part, so callers need not check
    // first.
    EXPECT_EQ(kxbox::KxBox_GetPartKind(host::ObjectId{}), -1);
    host::Database& db = Doc().GetDatabase();
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    const auto line =
        space->AppendEntity(std::make_unique<host::Line>(host::Point3d{}, host::Point3d{1, 0, 0}));
    ASSERT_TRUE(line);
    // Model space was open for writing; it is closed before the line in it is examined.
    space.Close();
    EXPECT_EQ(kxbox::KxBox_GetPartKind(*line), -1) << "a line";
}

TEST_F(PartPicks, APitPickRefusesARouteAndTakesAPit)
{
    const host::ObjectId pit = Pit(L"1", {0, 0, 0}, {{L"SM01", L"1"}});
    const host::ObjectId unsorted = Pit(L"2", {3000, 0, 0}, {{L"S001", L"2"}});
    const host::ObjectId pipe = Pipe(L"P1", {0, 0, 0}, {3000, 0, 0});
    const std::vector<int> kinds = {0};
    host::ObjectIdList picked;
    // The pipe (link kind "1") reaches the filter, which refuses it; a part without SM01 too;
    // a miss asks again.
    QueuePick(pipe);
    QueuePick(unsorted);
    Queue(host::PickAtPoint{{90000, 90000, 0}});
    // The accepted part ends the loop, so this pick has to be queued last.
    QueuePick(pit);
    EXPECT_EQ(kxbox::KxBox_PickParts(L"\n桝を選択:", picked, &kinds, &kxbox::KxBox_IsPit, nullptr),
              host::Status::Normal);
    // The list holds the pit alone: the refused picks and the miss must leave nothing behind in
    // it.
    EXPECT_EQ(picked, host::ObjectIdList{pit});
    // A successful pick leaves its part highlighted, and taking the highlight off is up to the
    // caller.
    EXPECT_TRUE(host::IsHighlighted(pit));
    kxbox::KxBox_Unhighlight(pit);
    EXPECT_FALSE(host::IsHighlighted(pit));
}

TEST_F(PartPicks, TheRoutePickTakesOnlyARouteOfThePit)
{
    const host::ObjectId pit = Pit(L"1", {0, 0, 0}, {{L"SM01", L"1"}});
    const host::ObjectId other = Pit(L"2", {9000, 0, 0}, {{L"SM01", L"1"}});
    const host::ObjectId joined = Pipe(L"P1", {0, 0, 0}, {3000, 0, 0});
    const host::ObjectId apart = Pipe(L"P2", {9000, 0, 0}, {12000, 0, 0});
    // Both pipes are in the same group as the pit. P2 is therefore refused because it starts at
    // the other pit, and not because it belongs elsewhere.
    Group({L"1", L"P1", L"2", L"P2"});
    // The pit list is handed through the last argument to the filter, which needs it to judge
    // whether a route joins the pit.
    host::ObjectIdList pits{pit}, picked;
    QueuePick(other);  // link kind 0: no kinds are given, so it is refused
    QueuePick(apart);  // a route, but not of the pit
    QueuePick(joined);
    EXPECT_EQ(kxbox::KxBox_PickParts(L"\n接続されてる配管経路を選択:", picked, nullptr,
                                     &kxbox::KxBox_IsRouteOfPit, &pits),
              host::Status::Normal);
    EXPECT_EQ(picked, host::ObjectIdList{joined});
}

TEST_F(PartPicks, EnterAndEscEndThePickWithNothingHighlighted)
{
    const host::ObjectId pit = Pit(L"1", {0, 0, 0}, {{L"SM01", L"1"}});
    const std::vector<int> kinds = {0};
    // The two keys give different statuses because the numbering commands treat them differently:
    // after Enter the pit tool returns, after Esc it does not.
    for (const auto& [key, status] :
         {std::pair<host::InputEvent, host::Status>{host::EnterKey{}, host::Status::Error},
          {host::EscapeKey{}, host::Status::Cancel}}) {
        // The pit is already in the list and highlighted before the pick begins, so the checks
        // below prove that an ended pick clears what it was given.
        host::ObjectIdList picked{pit};
        (void)host::Redraw(pit, 3);
        Queue(key);
        EXPECT_EQ(
            kxbox::KxBox_PickParts(L"\n桝を選択:", picked, &kinds, &kxbox::KxBox_IsPit, nullptr),
            status);
        EXPECT_TRUE(picked.empty());
        EXPECT_TRUE(host::HighlightedEntities().empty());
    }
}

}  // namespace
