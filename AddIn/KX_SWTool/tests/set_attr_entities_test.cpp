// SW_SETATTRENT on a route built in test code through the real Tarvo.arx: the range pick with its
// messages and confirmation, the single pick, and the rewrite of the KX_ATTR items.
#include "AddIn/KX_SWTool/range/set_attr_entities.h"

#include "AddIn/KX_SWTool/range/range_walk.h"
#include "AddIn/KX_SWTool/tests/swtool_fixture.h"
#include "AddIn/KX_SWTool/ui/set_attr_dialog.h"

#include "host/editor/redraw.h"
#include "host/ui/button.h"
#include "host/ui/message.h"

#include <algorithm>

namespace {

namespace ids = kxswtool::set_attr_ids;

// Runs the entity command from start to end on a small joined route and reads the changed records
// back. A case builds the run, opens the dialog with a value and a mode, queues the picks and
// answers, and then calls Run. The queue has to be filled beforehand, because the command takes
// its input from there while it runs. m_run keeps the pieces in route order, so an index there is
// also a position along the run. The last two cases call the rewrite and the piece class directly,
// without dialog or input.
class SetAttrEntities : public kxswtool_test::SwToolFixture {
protected:
    // A run of four pieces A-B-C-D along X in one route group, each with S100 "old".
    void BuildRun()
    {
        for (int i = 0; i < 4; ++i) {
            const double x = 100.0 * i;
            // Neighbours share a connection point, which is what joins them: the piece with i = 1
            // has marks at x = 100 and 200, and the next one starts at 200.
            m_run.push_back(Builder().PartAt(L"RBV-0" + std::to_wstring(i + 1), {x, 0, 0},
                                             {{x, 0, 0}, {x + 100, 0, 0}}, 1,
                                             {{L"S100", L"old"}, {L"S401", L"2500"}}));
        }
        // The range pick compares the route groups of its two ends, so the pieces must belong to
        // one group to be accepted together.
        Builder().Group(L"*", m_run);
    }
    // The code is left at the first entry of the sample file, S100, so a run writes 新系統 into S100.
    cKX_SW_SetAttrDlg& OpenDialog(bool range = true)
    {
        // The files must be there before the command, or the dialog would fail to start.
        CopySampleFiles();
        kxswtool::SetAttr_Command();
        cKX_SW_SetAttrDlg* dialog = kxswtool::SetAttrDialog();
        EXPECT_NE(dialog, nullptr);
        (void)dialog->Item(ids::kValues).SetText(L"新系統");
        (void)host::Send(dialog->Item(ids::kRange), host::msg::kButtonSetCheck, range ? 1 : 0);
        (void)host::Send(dialog->Item(ids::kSingle), host::msg::kButtonSetCheck, range ? 0 : 1);
        return *dialog;
    }
    // The values of the items with the ID, in record order.
    static std::vector<std::wstring> Values(host::ObjectId id, const std::wstring& code)
    {
        std::vector<std::wstring> values;
        for (const std::wstring& item : Record(id)) {
            // An item is a row of fields parted by bars: S100|v|1|0|99|1| has the code first and
            // the value second.
            const host::StringList fields = host::Split(item, L"|");
            if (fields.size() >= 2 && fields[0] == code)
                values.push_back(fields[1]);
        }
        return values;
    }
    // S100 of each piece of the run.
    std::vector<std::wstring> S100s() const
    {
        std::vector<std::wstring> values;
        for (host::ObjectId id : m_run) {
            const std::vector<std::wstring> found = Values(id, L"S100");
            // A piece with no S100 item, or with two, shows as "?", so an item lost or added by
            // mistake fails the comparison.
            values.push_back(found.size() == 1 ? found.front() : L"?");
        }
        return values;
    }
    void Run()
    {
        // Drops what the set-up left behind, so the checks on messages see this run.
        host::Transcript::Get().Clear();
        kxswtool::SetAttrEnt_Command();
    }
    static bool BoxesEnabled(const cKX_SW_SetAttrDlg& dialog)
    {
        return dialog.Item(ids::kCodes).IsEnabled() && dialog.Item(ids::kValues).IsEnabled();
    }

    host::ObjectIdList m_run;
};

TEST_F(SetAttrEntities, ARangeWritesExactlyThePiecesBetweenThePicksAfterTheYes)
{
    LoadTarvo();
    BuildRun();
    cKX_SW_SetAttrDlg& dialog = OpenDialog();
    QueuePick(m_run[1]);
    QueuePick(m_run[3]);
    // Enter without a text answers the confirmation with yes.
    host::InputQueue::Get().Push(host::EnterKey{});
    Run();
    // Picks 1 and 3 take in piece 2 between them and both ends, while piece 0 lies outside the
    // stretch.
    EXPECT_EQ(S100s(), (std::vector<std::wstring>{L"old", L"新系統", L"新系統", L"新系統"}));
    EXPECT_EQ(Record(m_run[2]).size(), Record(m_run[0]).size()) << "no item added";
    EXPECT_EQ(Values(m_run[2], L"S401"), std::vector<std::wstring>{L"2500"});
    const std::string printed = Printed();
    EXPECT_NE(printed.find("開始経路を指示"), std::string::npos);
    EXPECT_NE(printed.find("属性設定処理を行います。宜しいですか"), std::string::npos);
    EXPECT_TRUE(host::HighlightedEntities().empty()) << "the highlight goes with the answer";
    EXPECT_TRUE(BoxesEnabled(dialog));
}

TEST_F(SetAttrEntities, TheSamePieceTwiceFindsNoStretchAndThePickStartsAgain)
{
    LoadTarvo();
    BuildRun();
    cKX_SW_SetAttrDlg& dialog = OpenDialog();
    // The first two picks are one piece, for which the walk returns an empty stretch. The third
    // pick is therefore a new start, not another end.
    QueuePick(m_run[2]);
    QueuePick(m_run[2]);
    QueuePick(m_run[2]);
    QueuePick(m_run[3]);
    QueueText(L"Y");
    Run();
    EXPECT_NE(Printed().find("処理の行えない経路が指示されました"), std::string::npos);
    EXPECT_EQ(S100s(), (std::vector<std::wstring>{L"old", L"old", L"新系統", L"新系統"}))
        << "adjacent pieces: both";
    EXPECT_TRUE(BoxesEnabled(dialog));
}

TEST_F(SetAttrEntities, AnEndInAnotherGroupIsAskedAgainAndNoOrEscWritesNothing)
{
    LoadTarvo();
    BuildRun();
    const host::ObjectId other = Builder().PartAt(
        L"RBV-09", {0, 900, 0}, {{0, 900, 0}, {100, 900, 0}}, 1, {{L"S100", L"old"}});
    // The piece gets a group of its own, which makes it a different route from the run.
    Builder().Group(L"*", {other});
    cKX_SW_SetAttrDlg& dialog = OpenDialog();
    QueuePick(m_run[0]);
    QueuePick(other);
    // Only the end is asked for again after the refusal, so this pick completes the stretch begun
    // at piece 0, and the N then turns it down.
    QueuePick(m_run[1]);
    QueueText(L"N");
    QueuePick(m_run[0]);
    QueuePick(m_run[1]);
    // Esc is meant for the confirmation of the second round, after two valid picks.
    host::InputQueue::Get().Push(host::EscapeKey{});
    Run();
    const std::string printed = Printed();
    EXPECT_NE(printed.find("異なる経路が指示されました"), std::string::npos);
    EXPECT_EQ(S100s(), (std::vector<std::wstring>(4, L"old")));
    EXPECT_EQ(Values(other, L"S100"), std::vector<std::wstring>{L"old"});
    EXPECT_TRUE(BoxesEnabled(dialog)) << "enabled again after a cancel";
}

TEST_F(SetAttrEntities, SingleModeWritesThePickedProgramBlocksWithoutAsking)
{
    LoadTarvo();
    BuildRun();
    cKX_SW_SetAttrDlg& dialog = OpenDialog(false);
    QueuePick(m_run[0]);
    QueuePick(m_run[2]);
    // Enter ends the picking here; single mode has no confirmation for it to answer.
    host::InputQueue::Get().Push(host::EnterKey{});
    Run();
    // Piece 1 joins both picked pieces and keeps its value, since single mode does not walk the
    // route.
    EXPECT_EQ(S100s(), (std::vector<std::wstring>{L"新系統", L"old", L"新系統", L"old"}));
    EXPECT_EQ(Printed().find("宜しいですか"), std::string::npos);
    EXPECT_TRUE(BoxesEnabled(dialog));
}

TEST_F(SetAttrEntities, OnlyMatchingItemsChangeAndEveryMatchingOneDoes)
{
    LoadTarvo();
    // S100 stands twice in one record, with another code between, so a rewrite that stopped at the
    // first match would leave "b".
    const host::ObjectId twice = Builder().PartAt(
        L"RBV-01", {0, 0, 0}, {{0, 0, 0}}, 1, {{L"S100", L"a"}, {L"S401", L"1"}, {L"S100", L"b"}});
    const host::ObjectId lacking =
        Builder().PartAt(L"RBV-02", {0, 0, 0}, {{0, 0, 0}}, 1, {{L"S401", L"1"}});
    const host::StringList before = Record(lacking);
    EXPECT_TRUE(kxswtool::SetAttributeValue(twice, L" S100 ", L"v"));
    EXPECT_EQ(Values(twice, L"S100"), (std::vector<std::wstring>{L"v", L"v"}));
    EXPECT_EQ(Values(twice, L"S401"), std::vector<std::wstring>{L"1"});
    // The first attribute is at index 1, as another item stands before it in the record.
    EXPECT_EQ(Record(twice)[1], L"S100|v|1|0|99|1|") << "the other fields stay";
    EXPECT_FALSE(kxswtool::SetAttributeValue(lacking, L"S100", L"v"));
    EXPECT_EQ(Record(lacking), before);
    // A null ID cannot be opened, and the answer is a plain false.
    EXPECT_FALSE(kxswtool::SetAttributeValue(host::ObjectId{}, L"S100", L"v"));
}

TEST_F(SetAttrEntities, ThePieceClassComesFromTheLinkKindShapeAndConnectionPoints)
{
    LoadTarvo();
    // Kind 0 gives class 0 even with a shape. For kind 1 a $P03 of L or T gives 2 whatever the
    // number of marks; without it, exactly two marks give 1, and one or three give 3. The stretch
    // walk chooses its level rules by these classes.
    const struct {
        int kind;
        kxswtool_test::Attributes attributes;
        int marks;
        int pieceClass;
    } cases[] = {
        {0, {{L"$P03", L"L"}}, 2, 0},
        {1, {{L"$P03", L"T"}}, 2, 2},
        {1, {{L"$P03", L"L"}}, 1, 2},
        {1, {}, 2, 1},
        {1, {}, 1, 3},
        {1, {}, 3, 3},
    };
    for (const auto& c : cases) {
        std::vector<host::Point3d> marks;
        for (int i = 0; i < c.marks; ++i)
            marks.push_back({100.0 * i, 0, 0});
        const host::ObjectId piece =
            Builder().PartAt(L"RBV-01", {0, 0, 0}, marks, c.kind, c.attributes);
        EXPECT_EQ(kxswtool::PieceClass(piece), c.pieceClass) << c.kind << " " << c.marks;
    }
}

}  // namespace
