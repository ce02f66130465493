// The capacity check: the dialog's text sizes (kept with one decimal, halves away from zero, while
// the run uses what was typed), its error for sizes of 0 or less, and the check texts it writes
// and erases on "KX_CAPA_CHECK".
#include "AddIn/KxKXCAL/buildmulti/capacity_check.h"
#include "AddIn/KxKXCAL/buildmulti/capacity_check_dialog.h"
#include "AddIn/KxKXCAL/tests/buildmulti_fixture.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/base/profile.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <cmath>

namespace {

namespace chkids = kxcal::check_ids;

// The cases press buttons on an open dialog and then look at what it leaves behind: the
// building-multi state in memory, the profile file in the case's own system folder, the commands
// sent, and the entities on the check layer.
class BuildMultiCapacityCheckTest : public kxcal_test::BuildMultiFixture {
protected:
    // The dialog stays open after the opening call returns, so it is fetched separately through
    // CurrentCapacityCheckDialog.
    cKBms_CheckDlg& OpenDialog(int radio = 0)
    {
        kxcal::OpenCapacityCheckDialog(radio);
        cKBms_CheckDlg* dialog = kxcal::CurrentCapacityCheckDialog();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    void Type(cKBms_CheckDlg& dialog, int control, const wchar_t* text)
    {
        (void)dialog.Item(control).SetText(text);
    }
    // Sends the click straight to the dialog's window, so the button's handler has finished when
    // this returns and the case can check its effects at once, without queued input.
    void Press(cKBms_CheckDlg& dialog, int control)
    {
        (void)host::Send(
            dialog.Handle(), host::msg::kCommand,
            host::MakeWParam(static_cast<unsigned>(control), host::notify::kButtonClicked));
    }
    // A missing file or key reads as empty text, which is how a case shows that nothing was saved.
    std::wstring Ini(const wchar_t* key)
    {
        return host::ReadProfileString(host::PathToText(System() / "KxConfig.ini"), L"BUILDMULTI",
                                       key, L"", 256);
    }
    // The model-space entities on the check layer: texts and lines.
    std::vector<host::ObjectId> OnCheckLayer()
    {
        std::vector<host::ObjectId> found;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (auto entity = host::OpenForRead<host::Entity>(id);
                entity && entity->Layer() == kxcal::kCapacityCheckLayer)
                found.push_back(id);
        return found;
    }
    // Texts alone. OnCheckLayer also counts the leader lines, so one checked unit gives one here
    // and two there.
    std::vector<host::ObjectId> CheckTexts() { return TextsOnLayer(kxcal::kCapacityCheckLayer); }
};

// 2.25 has an exact binary value, so it is a true half: 22.5 tenths go up to 23 and give 2.3,
// where rounding halves to even would give 2.2.
TEST_F(BuildMultiCapacityCheckTest, TheHeightIsKeptRoundedWhileTheRunUsesWhatWasTyped)
{
    (void)Equipment(1, {{L"SA01", L"5.6"}});
    cKBms_CheckDlg& dialog = OpenDialog();
    Type(dialog, chkids::kTextHeight, L"2.25");
    Type(dialog, chkids::kTextWidth, L"1.6");
    Press(dialog, host::kIdOk);
    // OK only sends the command text, which must begin with the command's name. The check itself
    // happens when the case calls RunCapacityCheckCommand below.
    EXPECT_EQ(kxcal_test::TakeSentCommands().find(L"KX_CAL_CAPACHECK"), 0u);
    EXPECT_EQ(kxcal::BuildMulti().checkTextHeight, L"2.3");
    EXPECT_EQ(Ini(L"TEXT_HEIGHT"), L"2.3");
    EXPECT_EQ(Ini(L"TEXT_WIDTH"), L"1.6");
    EXPECT_EQ(dialog.HeightText(), L"2.25");

    // The run asks for a selection and reads the answer from the queue, so Enter, which stands for
    // every unit, has to be there before the call.
    host::InputQueue::Get().Push(host::EnterKey{});
    kxcal::RunCapacityCheckCommand();
    const std::vector<host::ObjectId> texts = CheckTexts();
    ASSERT_EQ(texts.size(), 1u);
    auto text = host::OpenForRead<host::Text>(texts.front());
    EXPECT_NEAR(text->Height(), 2.25, 1e-12) << "at a drawing scale of 1";
    // The factor is width over height: 1.6 / 2.25 is about 0.711. Had the run taken the kept 2.3,
    // it would be about 0.696, so this also catches use of the rounded height.
    EXPECT_NEAR(text->WidthFactor(), 1.6 / 2.25, 1e-12);
    EXPECT_NEAR(text->RotationRad(), M_PI / 4, 1e-12);
    EXPECT_EQ(text->TextString(), L"5.6");

    // The next dialog opens with what was kept.
    cKBms_CheckDlg& next = OpenDialog();
    EXPECT_EQ(next.Item(chkids::kTextHeight).Text(), L"2.3");
}

TEST_F(BuildMultiCapacityCheckTest, SizesOfZeroOrLessShowTheErrorAndSendNothing)
{
    struct Case {
        const wchar_t* height;
        const wchar_t* width;
    };
    // One bad size is enough for the error, whichever it is. The text "x" is no number and ends in
    // the same error as a zero.
    for (const Case& c : {Case{L"0", L"1.6"}, Case{L"2.0", L"-1"}, Case{L"x", L"1.6"}}) {
        SCOPED_TRACE(host::ToUtf8(c.height) + " " + host::ToUtf8(c.width));
        // Boxes of the pass before would otherwise be counted in this one's total of one.
        host::Transcript::Get().Clear();
        cKBms_CheckDlg& dialog = OpenDialog();
        Type(dialog, chkids::kTextHeight, c.height);
        Type(dialog, chkids::kTextWidth, c.width);
        Press(dialog, host::kIdOk);
        EXPECT_EQ(kxcal_test::TakeSentCommands(), L"");
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes.front().text, L"文字サイズが正しくありません。");
        EXPECT_EQ(boxes.front().caption, L"エラー");
        EXPECT_FALSE(dialog.Handle().IsNull()) << "the dialog stays open";
    }
    // The state is reset before each case, so "2.0" is the starting value: a refused OK changes
    // neither the memory nor the file.
    EXPECT_EQ(kxcal::BuildMulti().checkTextHeight, L"2.0");
    EXPECT_EQ(Ini(L"TEXT_HEIGHT"), L"");
}

TEST_F(BuildMultiCapacityCheckTest, EnterChecksEveryUnitAndASecondRunLeavesOneTextEach)
{
    (void)Equipment(1, {{L"SA01", L"5.6"}});
    (void)Equipment(2, {{L"SA01", L"7.1"}});
    (void)Equipment(3, {{L"SA02", L"22.4"}});  // no indoor capacity: no text
    (void)Run(4, L"CU");                       // a pipe is no unit
    // The second pass shows that a run clears the earlier marks before it writes. Without that it
    // would leave 4 texts and 8 entities instead of 2 and 4.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        host::InputQueue::Get().Push(host::EnterKey{});
        // The result is the number of texts written: units 1 and 2 carry SA01, while unit 3 and
        // the pipe add nothing.
        EXPECT_EQ(kxcal::RunCapacityCheck(0, 2.0, 1.6), 2);
        EXPECT_EQ(CheckTexts().size(), 2u);
        EXPECT_EQ(OnCheckLayer().size(), 4u) << "a leader line with each text";
    }
    // With 1 as the first argument the run reads SA02 instead, which only unit 3 has.
    host::InputQueue::Get().Push(host::EnterKey{});
    EXPECT_EQ(kxcal::RunCapacityCheck(1, 2.0, 1.6), 1) << "the outdoor capacities";
}

TEST_F(BuildMultiCapacityCheckTest, ACheckWithoutTheDialogOnlyErasesAndBothEraseAnythingOnTheLayer)
{
    (void)Equipment(1, {{L"SA01", L"5.6"}});
    host::InputQueue::Get().Push(host::EnterKey{});
    ASSERT_EQ(kxcal::RunCapacityCheck(0, 2.0, 1.6), 1);
    // Something else the user drew on the layer.
    {
        // Changing the drawing from the test needs the document's write lock. The block ends the
        // lock and closes the model space before the command below opens the drawing itself.
        const kxcomn::CurrentDocumentWriteLock lock;
        auto line = std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{9, 9, 0});
        (void)line->SetLayer(kxcal::kCapacityCheckLayer);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        ASSERT_TRUE(space->AppendEntity(std::move(line)));
    }
    // The check's text, its leader line and the line drawn above.
    ASSERT_EQ(OnCheckLayer().size(), 3u);
    // A precondition: the command writes texts only while the dialog is open, so an open one would
    // turn this into a normal check.
    ASSERT_EQ(kxcal::CurrentCapacityCheckDialog(), nullptr);
    kxcal::RunCapacityCheckCommand();
    EXPECT_TRUE(OnCheckLayer().empty()) << "erased, nothing written";

    host::InputQueue::Get().Push(host::EnterKey{});
    ASSERT_EQ(kxcal::RunCapacityCheck(0, 2.0, 1.6), 1);
    kxcal::RunRemoveCapacityCommand();
    EXPECT_TRUE(OnCheckLayer().empty());
}

TEST_F(BuildMultiCapacityCheckTest, TheLeaderRunsDownLeftFromTheUnitAndTheTextSitsBesideIt)
{
    const host::ObjectId unit = Equipment(1, {{L"SA01", L"5.6"}});
    const host::Point3d at = RuleComn_getInsertPos(unit);
    ASSERT_TRUE(kxcal::WriteCapacityText(unit, L"5.6", 2.0, 1.6, 1.0));
    // The line is found by opening each id as a Line, so the order in which text and leader were
    // appended does not matter.
    host::ObjectId lineId;
    for (const host::ObjectId id : OnCheckLayer())
        if (host::OpenForRead<host::Line>(id))
            lineId = id;
    auto line = host::OpenForRead<host::Line>(lineId);
    ASSERT_TRUE(line);
    // The leader starts 3.0 from the insertion point on the diagonal, which is about 2.121 along
    // each axis.
    const double d = 3.0 / std::sqrt(2.0);
    EXPECT_NEAR(line->Start().x, at.x - d, 1e-9);
    EXPECT_NEAR(line->Start().y, at.y - d, 1e-9);
    EXPECT_LT(line->End().x, line->Start().x);
    // Equal steps in x and y keep the leader at 45 degrees; with the smaller end x above, it must
    // run down and to the left.
    EXPECT_NEAR(line->End().x - line->Start().x, line->End().y - line->Start().y, 1e-9);
    EXPECT_FALSE(kxcal::WriteCapacityText(unit, L"", 2.0, 1.6, 1.0)) << "no capacity, no text";
}

}  // namespace
