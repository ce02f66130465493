// The ventilation command's main dialog and its two data flows as a user runs them: the kind
// chosen by the radio buttons, a division drawn and registered with its data, a cancelled data
// dialog taking the new division away, and the attribute reference of a division.
#include "AddIn/KxKXCAL/ventilation/kanki_command.h"

#include "AddIn/KxKXCAL/tests/cal_tables_fixture.h"
#include "AddIn/KxKXCAL/ventilation/division_attr.h"
#include "AddIn/KxKXCAL/ventilation/gas_dialog.h"
#include "AddIn/KxKXCAL/ventilation/nvalue_dialog.h"
#include "hostutil/xdata_core.h"

#include "host/db/entities/polyline.h"
#include "host/ui/button.h"
#include "host/ui/messages.h"
#include "host/ui/window_render.h"

namespace {

namespace kanki = kxcal::kanki_ids;
namespace nval = kxcal::nvalue_ids;

// Runs the ventilation dialogs without a user by queueing the session first: typed points, picks,
// and dialog actions addressed by dialog and control id. The commands then consume the queue in
// order, so the pushes must follow the order in which they ask. Results are read back from the
// drawing, as polylines and as the record stored on a division. Kind 1 is the N-value division and
// kind 2 the gas one.
class KankiCommandTest : public kxcal_test::CalTablesFixture {
protected:
    static void Action(host::UiAction action) { host::InputQueue::Get().Push(std::move(action)); }
    static void Click(int dialog, int control)
    {
        Action({.windowId = dialog, .controlId = control});
    }
    static void Set(int dialog, int control, const wchar_t* text)
    {
        Action({.windowId = dialog,
                .controlId = control,
                .verb = host::UiVerb::Set,
                .value = std::wstring(text)});
    }
    // The points are followed by one Enter, so the actions for the data dialog must be queued
    // after this call.
    static void Type(std::initializer_list<const wchar_t*> points)
    {
        for (const wchar_t* point : points)
            host::InputQueue::Get().Push(host::TypedText{point});
        host::InputQueue::Get().Push(host::EnterKey{});
    }
    // Keeps the drawing order, so back() is the division added last.
    std::vector<host::ObjectId> Polylines()
    {
        std::vector<host::ObjectId> ids;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (host::OpenForRead<host::Polyline>(id))
                ids.push_back(id);
        return ids;
    }
};

TEST_F(KankiCommandTest, TheMainDialogEndsWithTheButtonsChoiceAndTheKindOfTheRadioButtons)
{
    struct Case {
        const char* name;
        int startKind;
        std::vector<host::UiAction> actions;
        int result, kind;
    };
    // Controls 230 and 231 are the radio buttons for kinds 1 and 2. In the gas row the choice
    // comes back with the result, while in the cancel row 230 is checked yet the kind stays 2.
    const Case cases[] = {
        {"区画設定 with the N-value kind", 1, {{.windowId = 206, .controlId = 503}}, 1, 1},
        {"属性参照 after choosing gas use",
         1,
         {{.windowId = 206, .controlId = 231, .verb = host::UiVerb::Check, .value = 1},
          {.windowId = 206, .controlId = 504}},
         2,
         2},
        {"計算表作成 opens with the kind given", 2, {{.windowId = 206, .controlId = 505}}, 3, 2},
        {"ｷｬﾝｾﾙ leaves the kind",
         2,
         {{.windowId = 206, .controlId = 230, .verb = host::UiVerb::Check, .value = 1},
          {.windowId = 206, .controlId = host::kIdCancel}},
         0,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const host::UiAction& action : c.actions)
            Action(action);
        // Goes in as the starting kind and comes back as the chosen one, so each row needs its
        // own.
        int kind = c.startKind;
        EXPECT_EQ(Kanki_ShowMainDialog(kind), c.result);
        EXPECT_EQ(kind, c.kind);
    }
    // Opened modeless so that the test keeps control while it is up: it reads the gas radio
    // button, renders the window to an image and must then end the dialog itself.
    cKKch_KankiDlg dialog(2);
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_EQ(host::Send(dialog.Item(kanki::kGasKind), host::msg::kButtonGetCheck, 0, 0), 1);
    EXPECT_EQ(
        host::RenderWindowToPng(dialog.Handle(), host::PathToText(Folder() / "kanki_dialog.png")),
        host::Status::Ok);
    dialog.End(host::kIdCancel);
}

TEST_F(KankiCommandTest, ADivisionDrawnAndRegisteredCarriesItsMeasuredAreaAndVolume)
{
    cKXCAL_ComFunc calc(6);
    Type({L"0,0", L"4000,3000"});
    Set(nval::kResource, nval::kNValue, L"10");
    Click(nval::kResource, nval::kCalculate);
    Click(nval::kResource, host::kIdOk);
    ASSERT_TRUE(Kanki_SetDivision(1, calc));
    const std::vector<host::ObjectId> divisions = Polylines();
    ASSERT_EQ(divisions.size(), 1u);
    std::vector<KankiRoomRecord> records;
    ASSERT_TRUE(Kanki_CollectDivisions(Kanki_DivisionLayerName(1), records, calc));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].floorArea, 12.0) << "4000 x 3000 mm";
    EXPECT_EQ(records[0].nValue, 10.0);
    // The volume is 20 times the floor area over the N value: 20 x 12 / 10 = 24.
    EXPECT_EQ(records[0].calcVolume, 20.0 * 12 / 10);
    EXPECT_EQ(records[0].roomName, L"事務室");
}

TEST_F(KankiCommandTest, CancellingTheDataDialogErasesTheNewDivision)
{
    cKXCAL_ComFunc calc(6);
    Type({L"0,0", L"4000,3000"});
    // The polyline is already drawn when the data dialog opens, so cancelling has to take it away
    // again, and the call returns false.
    Click(nval::kResource, host::kIdCancel);
    EXPECT_FALSE(Kanki_SetDivision(1, calc));
    EXPECT_TRUE(Polylines().empty());
    host::InputQueue::Get().Push(host::EnterKey{});
    EXPECT_FALSE(Kanki_SetDivision(1, calc)) << "Enter at the first point makes nothing";
    EXPECT_TRUE(Polylines().empty());
}

TEST_F(KankiCommandTest, TheAttributeReferenceAsksAgainForAPickOfTheOtherKindAndRewritesTheRecord)
{
    cKXCAL_ComFunc calc(6);
    Type({L"0,0", L"4000,3000"});
    Set(nval::kResource, nval::kNValue, L"5");
    Click(nval::kResource, host::kIdOk);
    ASSERT_TRUE(Kanki_SetDivision(1, calc));
    // Read before the gas division is drawn, because back() would then give that one.
    const host::ObjectId nValue = Polylines().back();
    Type({L"5000,0", L"6000,1000"});
    Click(kxcal::gas_ids::kResource, host::kIdOk);
    ASSERT_TRUE(Kanki_SetDivision(2, calc));
    const host::ObjectId gas = Polylines().back();

    host::Transcript::Get().Clear();
    // The gas division is picked first and refused with the message for kind 1; the second pick
    // answers the repeated prompt.
    host::InputQueue::Get().Push(host::PickByHandle{{gas.GetHandle().ToText()}});
    host::InputQueue::Get().Push(host::PickByHandle{{nValue.GetHandle().ToText()}});
    // Only this field is changed, so the area of 12 and the N value of 5 must come through the
    // rewrite as first stored.
    Set(nval::kResource, nval::kFixedVolume, L"300");
    Click(nval::kResource, host::kIdOk);
    ASSERT_TRUE(Kanki_ReferDivision(1, calc));
    EXPECT_NE(Said().find("指示図形はN値の区画図形ではありません。"), std::string::npos) << Said();
    KankiRoomRecord record;
    ASSERT_TRUE(Kanki_ReadDivisionAttr(nValue, record, calc));
    EXPECT_EQ(record.fixedVolume, 300.0);
    EXPECT_EQ(record.floorArea, 12.0) << "the stored area, not measured again";
    EXPECT_EQ(record.nValue, 5.0);
}

}  // namespace
