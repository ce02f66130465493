// KX_DUCT_DIRCHG: the rewrite of one tee's lists, the choice of turnable tees with its two
// messages, and the command's run on the switch route (locked layer included).
#include "tarvo/duct/commands/tee_direction_command.h"

#include "duct_run_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace {

using tarvo::testing::DuctRunTest;

// The test cases hold pointers to these two arrays and compare by address, so a case has to name
// the constant itself; an equal literal written out again could compare as different.
constexpr wchar_t kNotTurnable[] = L"部品方向変更対象のチーズではありません。";
constexpr wchar_t kSomeNotTurnable[] = L"部品方向変更対象外のチーズを含んでいます。";

// Counts matches that do not overlap, since the search resumes behind the end of the last match.
// The text looked for must not be empty: the step would then be zero characters and the loop would
// not end.
std::size_t Occurrences(const std::wstring& text, const std::wstring& what)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::wstring::npos;
         at = text.find(what, at + what.size()))
        ++count;
    return count;
}

class TeeDirectionTest : public DuctRunTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first; clearing the transcript after it keeps anything printed
        // while the drawing is built out of the message counts.
        DuctRunTest::SetUp();
        host::Transcript::Get().Clear();
        // Reals in "%f" form, whatever the precision setting's default.
        tarvo::duct::DuctOptions().realDecimals = 0;
    }
    host::StringList Para(host::ObjectId id)
    {
        // The result of the read is dropped, so a failed read shows up as a list that differs from
        // the one expected.
        host::StringList list;
        (void)tarvo::duct::ReadDuctParaRecord(id, list);
        return list;
    }
    std::wstring Item(host::ObjectId id, const wchar_t* key)
    {
        // Starts from a marker that no expectation equals, so a lookup that leaves the value alone
        // fails the comparison instead of passing for an empty item.
        std::wstring value = L"<missing>";
        (void)DuctCore_GetParaValue(Para(id), key, value);
        return value;
    }
    std::wstring Level(host::ObjectId id)
    {
        // The height is compared as stored text: an untouched attribute reads "2500", one
        // rewritten by a turn reads "2650.000000".
        std::wstring value;
        DuctCore_GetAttrValue(id, L"S401", value);
        return value;
    }
    // Queues the answers to one selection prompt: a pick by handle for each id, in order, then
    // Enter to end the prompt. It must run before the command, which reads the queue, and it
    // discards answers left from an earlier case.
    void Select(const host::ObjectIdList& ids)
    {
        host::InputQueue::Get().Clear();
        for (const host::ObjectId id : ids)
            host::InputQueue::Get().Push(host::PickByHandle{{id.GetHandle().ToText()}});
        host::InputQueue::Get().Push(host::EnterKey{});
    }
    // A failed ASSERT in here leaves this helper alone, not the calling test, which then goes on
    // with the lock state unchanged.
    void SetLayerLocked(const std::wstring& name, bool locked)
    {
        // Only the id outlives the inner block: the layer table is released before the record is
        // opened for write.
        host::ObjectId layer;
        {
            auto layers = Db().OpenForRead<host::LayerTable>(Db().LayerTableId());
            ASSERT_TRUE(layers);
            auto found = layers->GetId(name);
            ASSERT_TRUE(found);
            layer = *found;
        }
        auto record = Db().OpenForWrite<host::LayerRecord>(layer);
        ASSERT_TRUE(record);
        ASSERT_EQ(record->SetLocked(locked), host::Status::Ok);
    }
    static std::wstring Printed() { return host::Transcript::Get().Text(); }
    // A tee the selection accepts: single-line with single-line shape 2.
    void MakeTurnable(host::ObjectId tee, host::StringList para)
    {
        // The list is taken by value, so the item appended here does not reach the caller's copy.
        // What is stored is therefore one item longer than what the caller passed.
        duct->SetLink(tee, tarvo_test::SupplyDuctLink(false));
        para.push_back(L"単線形状:2");
        duct->SetDuctPara(tee, para);
    }
    // A tee it refuses: double-line, shape 0 and no right-angled arm layout.
    void MakeUnturnable(host::ObjectId tee)
    {
        // The last field of this link is 1, the value for which the regeneration test expects a
        // redraw; the same link with 0 there is rebuilt by kind.
        duct->SetLink(tee, L"2|角ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|1|");
        duct->SetDuctPara(tee, {L"角T管", L"VsNo:1", L"複線PG:LJD140", L"単線形状:0"});
    }
};

TEST_F(TeeDirectionTest, TurningSwapsTheArmsAndTurnsTheAngle)
{
    struct Case {
        const char* what;
        host::StringList para;
        host::StringList expected;
    };
    // Worked angles: 90 + 180 = 270; 270 + 180 = 450, less 360 gives 90; 179.99960 is rounded to
    // 180.000 first, and 180 + 180 = 360 becomes 0. Sizes change places with their text as it was,
    // while computed reals come back with six decimals. Zero offsets keep their "0.0", items
    // missing from a list are not added, and the code in 複線PG is matched without regard to case
    // but written back as it stood.
    const Case cases[] = {
        {"VsNo 2 becomes 1, W1/H1 and W3/H3 swap, the angle turns by 180",
         {L"角T管", L"VsNo:2", L"複線角度:90.000000", L"複線PG:LJD140", L"W1:400", L"H1:300",
          L"W3:300", L"H3:200", L"S3:0.0", L"Z2:0.0", L"Z3:0.0"},
         {L"角T管", L"VsNo:1", L"複線角度:270.000000", L"複線PG:LJD140", L"W1:300", L"H1:200",
          L"W3:400", L"H3:300", L"S3:0.0", L"Z2:0.0", L"Z3:0.0"}},
        {"an offset S3 of 100 becomes a tenth of it the other way; LJD14A counts too",
         {L"角T管", L"VsNo:1", L"複線角度:270.000000", L"複線PG:ljd14a", L"W1:400", L"H1:300",
          L"W3:300", L"H3:200", L"S3:100"},
         {L"角T管", L"VsNo:2", L"複線角度:90.000000", L"複線PG:ljd14a", L"W1:300", L"H1:200",
          L"W3:400", L"H3:300", L"S3:-10.000000"}},
        {"the angle is rounded to 0.001 and kept below 360",
         {L"角T管", L"VsNo:1", L"複線角度:179.99960", L"複線PG:LJD140"},
         {L"角T管", L"VsNo:2", L"複線角度:0.000000", L"複線PG:LJD140"}},
        {"other codes are written back unchanged",
         {L"角ｴﾙﾎﾞｰ", L"VsNo:1", L"複線角度:90", L"複線PG:LJD120", L"W1:400", L"W3:300"},
         {L"角ｴﾙﾎﾞｰ", L"VsNo:1", L"複線角度:90", L"複線PG:LJD120", L"W1:400", L"W3:300"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        duct->SetDuctPara(run.tee, c.para);
        // A return of 0 does not mean that the tee was turned: the last case gives 0 too, with its
        // list unchanged.
        EXPECT_EQ(DuctView_TurnTee(run.tee), 0);
        EXPECT_EQ(Para(run.tee), c.expected);
        // None of the cases has a branch height other than zero, so the start height stays as it
        // was through all of them.
        EXPECT_EQ(Level(run.tee), L"2500");
    }
}

TEST_F(TeeDirectionTest, ABranchHeightMovesTheStartHeight)
{
    struct Case {
        const wchar_t* vsNo;
        const wchar_t* level;
    };
    // The start height moves by Z3, up for VsNo 1 (2500 + 150 = 2650) and down for VsNo 2 (2500 -
    // 150 = 2350). Z2 becomes 100 both ways, which fits Z3 - Z2 = 150 - 50, and Z3 keeps its value
    // but is written again with six decimals.
    for (const Case& c : {Case{L"VsNo:1", L"2650.000000"}, Case{L"VsNo:2", L"2350.000000"}}) {
        SCOPED_TRACE(host::ToUtf8(c.vsNo));
        // The turn writes the height back, so it is reset for each case; otherwise the second
        // would start from 2650 and end at 2500.
        ASSERT_EQ(DuctCore_SetEntityAttr(run.tee, L"S401", L"2500"), 0);
        duct->SetDuctPara(run.tee, {L"角T管", c.vsNo, L"複線PG:LJD140", L"Z2:50", L"Z3:150"});
        EXPECT_EQ(DuctView_TurnTee(run.tee), 0);
        EXPECT_EQ(Level(run.tee), c.level);
        EXPECT_EQ(Item(run.tee, L"Z2:"), L"100.000000");
        EXPECT_EQ(Item(run.tee, L"Z3:"), L"150.000000");
    }
}

TEST_F(TeeDirectionTest, TeesThatCannotBeTurnedSaySoOrKeepTheirLists)
{
    // A VsNo other than 1 or 2 is an error with its own return value, 254. The two codes further
    // down are refused by message instead and still return 0, so the return value alone does not
    // tell a caller whether anything changed.
    const host::StringList badVsNo = {L"角T管", L"VsNo:3", L"複線PG:LJD140", L"W1:400", L"W3:300"};
    duct->SetDuctPara(run.tee, badVsNo);
    EXPECT_EQ(DuctView_TurnTee(run.tee), 254);
    EXPECT_EQ(Para(run.tee), badVsNo);

    struct Case {
        const wchar_t* code;
        const wchar_t* message;
    };
    for (const Case& c : {Case{L"LJD150", L"両側分岐の部品方向変更はできません。"},
                          Case{L"LJD151", L"Ｔ管（内R付）の部品方向変更はできません。"}}) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        // Cleared for each code, so that the count of one belongs to this turn.
        host::Transcript::Get().Clear();
        const host::StringList para = {L"角T管", L"VsNo:1", std::wstring(L"複線PG:") + c.code,
                                       L"W1:400", L"W3:300"};
        duct->SetDuctPara(run.tee, para);
        EXPECT_EQ(DuctView_TurnTee(run.tee), 0);
        EXPECT_EQ(Para(run.tee), para);
        EXPECT_EQ(Occurrences(Printed(), c.message), 1u);
    }
}

TEST_F(TeeDirectionTest, TheSelectionKeepsTurnableTeesAndReportsOthersOnce)
{
    // The route brings a second tee, which the cases with two picked tees need beside run.tee.
    const tarvo_test::SwitchRoute route = tarvo_test::BuildSwitchRoute(*duct);
    struct Case {
        const char* what;
        host::ObjectIdList picked;
        host::ObjectIdList unturnable;
        host::ObjectIdList expected;
        const wchar_t* message;  // null: none
    };
    // The message goes by how many tees were picked: a single refused tee gets the first text, a
    // refused tee among several gets the second, printed once however many were refused. The elbow
    // is dropped silently and does not turn the one text into the other.
    const Case cases[] = {
        {"an elbow alone: no tee, no message", {run.elbow}, {}, {}, nullptr},
        {"one tee that cannot be turned", {run.tee}, {run.tee}, {}, kNotTurnable},
        {"two such tees: the other message, once",
         {run.tee, route.tee},
         {run.tee, route.tee},
         {},
         kSomeNotTurnable},
        {"a turnable tee among others",
         {run.elbow, route.tee, run.tee},
         {run.tee},
         {route.tee},
         kSomeNotTurnable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both tees are made turnable again first, because an earlier case may have left them
        // refused; the refused ones of this case are then overwritten, so this order matters.
        MakeTurnable(run.tee, {L"角T管", L"VsNo:1", L"複線PG:LJD140"});
        MakeTurnable(route.tee, {L"角T管", L"VsNo:1", L"複線PG:LJD140"});
        for (const host::ObjectId id : c.unturnable)
            MakeUnturnable(id);
        host::Transcript::Get().Clear();
        Select(c.picked);
        host::ObjectIdList tees;
        // The return is 5100 even where no tee is left, so a caller has to look at the list as
        // well. Escape below gives -5002.
        EXPECT_EQ(DuctView_SelectTurnableTees(tees), 5100);
        EXPECT_EQ(tees, c.expected);
        const std::wstring printed = Printed();
        // Neither text contains the other, so each count stands for its own message, and a null
        // message in the table expects zero for both.
        EXPECT_EQ(Occurrences(printed, kNotTurnable), c.message == kNotTurnable ? 1u : 0u);
        EXPECT_EQ(Occurrences(printed, kSomeNotTurnable), c.message == kSomeNotTurnable ? 1u : 0u);
    }
    // Answers left in the queue would be read before the Escape.
    host::InputQueue::Get().Clear();
    host::ObjectIdList tees;
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_EQ(DuctView_SelectTurnableTees(tees), -5002);
    EXPECT_TRUE(tees.empty());
}

TEST_F(TeeDirectionTest, TheCommandTurnsTheSelectedTees)
{
    const tarvo_test::SwitchRoute route = tarvo_test::BuildSwitchRoute(*duct);
    MakeTurnable(route.tee, {L"角T管", L"VsNo:1", L"複線角度:90.000000", L"複線PG:LJD140",
                             L"W1:400", L"H1:300", L"W3:250", L"H3:200"});
    // A pick-first selection is dropped: the command asks afresh.
    doc->SetPickFirst({run.elbow});
    Select({route.tee});
    DuctView_ChangeTeeDirection();
    EXPECT_TRUE(doc->PickFirst().empty());
    // Shows that the picked tee went through the whole turn: VsNo 1 to 2, widths 400 and 250
    // exchanged, and 90 + 180 = 270.
    EXPECT_EQ(Item(route.tee, L"VsNo:"), L"2");
    EXPECT_EQ(Item(route.tee, L"W1:"), L"250");
    EXPECT_EQ(Item(route.tee, L"W3:"), L"400");
    EXPECT_EQ(Item(route.tee, L"複線角度:"), L"270.000000");
}

// What the regeneration handed to the registered fitting operations.
struct RegenerationCall {
    std::string operation;
    double scale;
    host::StringList para;
};
// The recorders are free functions with no fixture to write to, so they share this list. It lives
// as long as the program, which is why each case clears it first.
std::vector<RegenerationCall>& RegenerationCalls()
{
    static std::vector<RegenerationCall> calls;
    return calls;
}
int RecordRedraw(host::ObjectId, double scale, const host::StringList& para)
{
    RegenerationCalls().push_back({"redraw", scale, para});
    return 0;
}
int RecordRebuild(host::ObjectId, double scale, const host::StringList& para)
{
    RegenerationCalls().push_back({"rebuild", scale, para});
    return 0;
}

TEST_F(TeeDirectionTest, ADoubleLineTeeIsRedrawnAndASingleLineOneRebuiltByKind)
{
    using tarvo::duct::FittingFamily;
    tarvo::duct::FittingRebuilders recorders;
    recorders.redraw = &RecordRedraw;
    recorders.rebuildByKind = &RecordRebuild;
    tarvo::duct::RegisterFittingRebuilders(FittingFamily::Duct, recorders);
    // The scale item 1.5 must reach the operation as a number, and the list itself must arrive
    // unchanged.
    const host::StringList para = {L"角T管", L"VsNo:1", L"複線PG:LJD140", L"単線倍率:1.5"};
    duct->SetDuctPara(run.tee, para);
    struct Case {
        const wchar_t* link;
        const char* operation;
    };
    // The two links differ in their last field alone, so that field decides between the two
    // operations.
    for (const Case& c : {Case{L"2|角ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|1|", "redraw"},
                          Case{L"2|角ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|0|", "rebuild"}}) {
        SCOPED_TRACE(c.operation);
        RegenerationCalls().clear();
        duct->SetLink(run.tee, c.link);
        DuctView_RegenerateFitting(run.tee);
        // Stops the test here if nothing was recorded, since the lines below index the first call.
        ASSERT_EQ(RegenerationCalls().size(), 1u);
        EXPECT_EQ(RegenerationCalls()[0].operation, c.operation);
        EXPECT_EQ(RegenerationCalls()[0].scale, 1.5);
        EXPECT_EQ(RegenerationCalls()[0].para, para);
    }
    // Puts an empty set in place of the recorders, which would otherwise stay registered for the
    // Duct family after this test.
    tarvo::duct::RegisterFittingRebuilders(FittingFamily::Duct, {});
}

TEST_F(TeeDirectionTest, ALockedTeeRefusesTheRunBeforeAnyChange)
{
    const tarvo_test::SwitchRoute route = tarvo_test::BuildSwitchRoute(*duct, {.lockedTee = true});
    const host::StringList para = {L"角T管",         L"VsNo:1", L"複線角度:90.000000",
                                   L"複線PG:LJD140", L"W1:400", L"W3:250"};
    // The layer is unlocked just while the tee's link and list are written, and locked again
    // before the command runs.
    SetLayerLocked(tarvo_test::kLockedDuctLayer, false);
    MakeTurnable(route.tee, para);
    SetLayerLocked(tarvo_test::kLockedDuctLayer, true);
    MakeTurnable(run.tee, para);
    // Read back rather than taken from para, since MakeTurnable stores one more item than it is
    // given.
    const host::StringList before = Para(run.tee);
    const host::StringList lockedBefore = Para(route.tee);
    // The tee that could be turned is picked first. A command that checked the lock tee by tee
    // while turning would already have changed it on reaching the locked one, and the comparison
    // below would fail.
    Select({run.tee, route.tee});
    DuctView_ChangeTeeDirection();
    EXPECT_EQ(Para(run.tee), before);
    EXPECT_EQ(Para(route.tee), lockedBefore);
}

}  // namespace
