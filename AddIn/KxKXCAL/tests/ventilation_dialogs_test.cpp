// The N-value and gas-use dialogs as a user fills them: what they open with from the record and
// the ventilation tables, 計算 with the two formulas (worked out here), the checks and their
// messages, 登録 handing the record back; and a picture of each.
#include "AddIn/KxKXCAL/tests/cal_tables_fixture.h"
#include "AddIn/KxKXCAL/ventilation/gas_dialog.h"
#include "AddIn/KxKXCAL/ventilation/nvalue_dialog.h"
#include "AddIn/KxKXCAL/ventilation/room_dialog_fields.h"

#include "host/base/numbers.h"
#include "host/ui/messages.h"
#include "host/ui/window_render.h"

namespace {

namespace nval = kxcal::nvalue_ids;
namespace gas = kxcal::gas_ids;

// The helpers only fill the shared input queue and read the transcript. Nothing reaches a dialog
// until RunModal takes the queued actions, in the order they were pushed, so a test scripts a
// whole session first and ends it with an OK the dialog accepts.
class VentilationDialogsTest : public kxcal_test::CalTablesFixture {
protected:
    static void Set(int dialog, int control, const wchar_t* text)
    {
        // The text goes to the control as a whole value, not key by key, so an empty string clears
        // the box.
        host::InputQueue::Get().Push(host::UiAction{.windowId = dialog,
                                                    .controlId = control,
                                                    .verb = host::UiVerb::Set,
                                                    .value = std::wstring(text)});
    }
    static void Click(int dialog, int control)
    {
        // No verb is named, so the action keeps the default of UiAction, which these tests rely on
        // to press a button.
        host::InputQueue::Get().Push(host::UiAction{.windowId = dialog, .controlId = control});
    }
    static std::vector<std::wstring> Messages()
    {
        std::vector<std::wstring> texts;
        // Texts are gathered in the order the boxes appeared, so a comparison checks both the
        // wording and the order of the refusals.
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
};

TEST_F(VentilationDialogsTest, TheNValueDialogComputesTwentyTimesTheAreaOverN)
{
    struct Case {
        const wchar_t* area;
        const wchar_t* n;
        double volume;
    };
    // The first case divides evenly: 20 x 30 / 10 = 60. The second gives 166.666..., which the
    // dialog shows as 166.667, and the record takes that shown value. The relative tolerance of
    // 1e-9 is far tighter than the rounding, so the unrounded quotient would fail here.
    for (const Case& c : {Case{L"30", L"10", 20.0 * 30 / 10}, Case{L"25", L"3", 166.667}}) {
        SCOPED_TRACE(host::ToUtf8(c.area));
        cKXCAL_ComFunc calc(6);
        cKKch_NValDlg dialog;
        dialog.SetCalc(&calc);
        KankiRoomRecord record;
        record.kind = 1;
        // A value unlike either result, so that a calculation writing into the decided volume
        // would be noticed.
        record.fixedVolume = 200;
        dialog.SetRecord(record);
        // The entries must be queued before RunModal, which does not return until the dialog
        // closes.
        Set(nval::kResource, nval::kFloorArea, c.area);
        Set(nval::kResource, nval::kNValue, c.n);
        Click(nval::kResource, nval::kCalculate);
        Click(nval::kResource, host::kIdOk);
        ASSERT_EQ(dialog.RunModal(), host::kIdOk);
        const KankiRoomRecord& result = dialog.Record();
        EXPECT_EQ(result.roomName, L"事務室") << "item 0 for a record without a name";
        EXPECT_NEAR(result.calcVolume, c.volume, 1e-9 * c.volume) << "shown with %g";
        EXPECT_EQ(result.fixedVolume, 200.0) << "the decided volume is left alone";
        EXPECT_EQ(result.nValue, host::WtoF(c.n));
        EXPECT_EQ(result.kind, 1);
    }
    // The function itself does not round: 20 x 25 / 3 is compared with 500 / 3, so the six digits
    // seen above come from the dialog's text.
    EXPECT_NEAR(kxcal::NValueVolume(25, 3), 500.0 / 3, 1e-12);
}

TEST_F(VentilationDialogsTest, TheNValueChecksKeepTheDialogOpenWithTheirMessages)
{
    cKXCAL_ComFunc calc(6);
    cKKch_NValDlg dialog;
    dialog.SetCalc(&calc);
    // The record starts with a valid name and N, so the first two refusals can only come from the
    // floor area.
    dialog.SetRecord(KankiRoomRecord{.kind = 1, .roomName = L"倉庫", .nValue = 5});
    Set(nval::kResource, nval::kFloorArea, L"");
    Click(nval::kResource, nval::kCalculate);  // no area
    Set(nval::kResource, nval::kFloorArea, L"-4");
    Click(nval::kResource, nval::kCalculate);  // area not above 0
    // The area box still holds -4 at this point, yet the expected message is about N: a refused
    // click reports one problem, and on OK the N value comes before the area.
    Set(nval::kResource, nval::kNValue, L"0");
    Click(nval::kResource, host::kIdOk);  // N not above 0
    Set(nval::kResource, nval::kNValue, L"");
    Click(nval::kResource, host::kIdOk);  // N empty
    // N is still empty from the step before. Only the name is reported, which fixes the order of
    // the checks on OK as name first, then N.
    Set(nval::kResource, nval::kRoomName, L"");
    Click(nval::kResource, host::kIdOk);  // no room name
    Set(nval::kResource, nval::kRoomName, L"倉庫|2");
    Click(nval::kResource, host::kIdOk);  // a name the record would cut
    Set(nval::kResource, nval::kRoomName, L"倉庫");
    // N has to be filled in again, or the last OK would be refused for it and the dialog would be
    // left without an accepted way out.
    Set(nval::kResource, nval::kNValue, L"5");
    Set(nval::kResource, nval::kFloorArea, L"");
    Click(nval::kResource, host::kIdOk);  // an empty area is taken as 0
    // One RunModal works through the whole script. Each refused click leaves the dialog open for
    // the next entry, and only the last OK ends it.
    ASSERT_EQ(dialog.RunModal(), host::kIdOk);
    // Six refused clicks give six messages. The final OK adds none, although the area is empty;
    // only the calculation insists on an area.
    EXPECT_EQ(Messages(),
              (std::vector<std::wstring>{L"床面積が未設定です", L"床面積が不正です",
                                         L"N値が不正です", L"N値が未設定です", L"室名が未設定です",
                                         L"室名に「|」は使用できません"}));
    EXPECT_EQ(dialog.Record().roomName, L"倉庫") << "a name the list lacks stays typed";
    EXPECT_EQ(dialog.Record().floorArea, 0.0);
    EXPECT_EQ(dialog.Record().nValue, 5.0);
}

TEST_F(VentilationDialogsTest, TheGasDialogComputesKTimesNTimesQWithTheTablesDefaultQ)
{
    cKXCAL_ComFunc calc(6);
    cKKch_GassDlg dialog;
    dialog.SetCalc(&calc);
    KankiRoomRecord record;
    record.kind = 2;
    record.roomName = L"厨房";
    record.gasName = L"都市ガス";
    // With 99 kept, the volume would be 0.93 x 40 x 99 = 3682.8 instead of the expected 446.4, so
    // the checks on Q and on the volume both notice it.
    record.qValue = 99;  // stored; the table's default is shown instead
    record.nValue = 40;
    record.comment = L"レンジフード";
    dialog.SetRecord(record);
    Click(gas::kResource, gas::kCalculate);
    Click(gas::kResource, host::kIdOk);
    ASSERT_EQ(dialog.RunModal(), host::kIdOk);
    const KankiRoomRecord& result = dialog.Record();
    EXPECT_EQ(result.qValue, 12.0);
    EXPECT_EQ(result.kValue, 0.93);
    // K 0.93 times N 40 times Q 12 is 446.4.
    EXPECT_NEAR(result.calcVolume, 0.93 * 40 * 12, 1e-9);
    EXPECT_EQ(result.comment, L"レンジフード");
    EXPECT_EQ(result.gasName, L"都市ガス");
    // The lookup of a gas the table lacks must still return something the formula accepts, and the
    // volume then comes out as 0 whatever N and Q are.
    EXPECT_EQ(kxcal::GasUseVolume(calc.GetGasValue(L"灯油"), 40, 12), 0.0) << "an unknown gas";
}

TEST_F(VentilationDialogsTest, AChosenGasBringsItsQAndUnitAndAQOfZeroIsRefused)
{
    cKXCAL_ComFunc calc(6);
    cKKch_GassDlg dialog;
    dialog.SetCalc(&calc);
    // No gas is named in the record, so the K value checked at the end has to come from the choice
    // made in the list.
    dialog.SetRecord(KankiRoomRecord{.kind = 2, .roomName = L"湯沸室", .nValue = 30});
    // The list entry is chosen by its text. This comes before Q is typed, because choosing a gas
    // fills in that gas's own Q and would replace the typed one.
    host::InputQueue::Get().Push(host::UiAction{.windowId = gas::kResource,
                                                .controlId = gas::kGas,
                                                .verb = host::UiVerb::Select,
                                                .value = std::wstring(L"プロパン")});
    Set(gas::kResource, gas::kQValue, L"0");
    Click(gas::kResource, gas::kCalculate);
    Set(gas::kResource, gas::kQValue, L"");
    Click(gas::kResource, host::kIdOk);
    Set(gas::kResource, gas::kQValue, L"3");
    Click(gas::kResource, host::kIdOk);
    ASSERT_EQ(dialog.RunModal(), host::kIdOk);
    EXPECT_EQ(Messages(), (std::vector<std::wstring>{L"N値が不正です", L"Q値が未設定です"}));
    EXPECT_EQ(dialog.Record().gasName, L"プロパン");
    EXPECT_EQ(dialog.Record().kValue, 0.99);
    EXPECT_EQ(dialog.Record().qValue, 3.0);
    // OK stores what was typed without calculating. Had it calculated, the volume would be 0.99 x
    // 30 x 3 = 89.1; the one press of the calculate button was refused.
    EXPECT_EQ(dialog.Record().calcVolume, 0.0) << "nothing computed";
}

TEST_F(VentilationDialogsTest, EachDialogRendersWithItsValues)
{
    cKXCAL_ComFunc calc(6);
    cKKch_NValDlg nValue;
    nValue.SetCalc(&calc);
    nValue.SetRecord(
        KankiRoomRecord{.kind = 1, .roomName = L"会議室", .nValue = 5, .floorArea = 12});
    // Opened modeless so that control returns while the window exists; its items can then be read
    // and its picture taken.
    ASSERT_TRUE(nValue.CreateModeless());
    EXPECT_EQ(nValue.Item(nval::kFloorArea).Text(), L"12");
    EXPECT_EQ(nValue.Item(nval::kNValue).Text(), L"5");
    EXPECT_EQ(nValue.Item(nval::kCalcVolume).Text(), L"") << "0 shows nothing";
    const std::filesystem::path nPng = Folder() / "nvalue_dialog.png";
    EXPECT_EQ(host::RenderWindowToPng(nValue.Handle(), host::PathToText(nPng)), host::Status::Ok);
    // The first dialog is closed before the second opens, so each picture is taken with only its
    // own dialog up.
    nValue.End(host::kIdCancel);

    cKKch_GassDlg gasUse;
    gasUse.SetCalc(&calc);
    gasUse.SetRecord(KankiRoomRecord{.kind = 2, .roomName = L"厨房", .gasName = L"都市ガス"});
    ASSERT_TRUE(gasUse.CreateModeless());
    EXPECT_EQ(gasUse.Item(gas::kQUnit).Text(), L"kW");
    // The record holds no Q, so the 12 comes from the gas table's entry for the named gas.
    EXPECT_EQ(gasUse.Item(gas::kQValue).Text(), L"12");
    const std::filesystem::path gasPng = Folder() / "gas_dialog.png";
    EXPECT_EQ(host::RenderWindowToPng(gasUse.Handle(), host::PathToText(gasPng)), host::Status::Ok);
    gasUse.End(host::kIdCancel);
    // The pictures are checked only for being written and not empty; their content is not compared
    // with anything.
    EXPECT_GT(std::filesystem::file_size(nPng), 0u);
    EXPECT_GT(std::filesystem::file_size(gasPng), 0u);
}

}  // namespace
