// Gratings through the input queue (a slab of the grating thickness over the picked outline at
// the mounting height; one or two vertices refused) and the details dialog of the palette's 詳:
// values below 0.005 refused with the dialog kept open, "%.2f" written, a failed write told once.
#include "AddIn/KXAECMember/palette/details_dialog.h"
#include "AddIn/KXAECMember/palette/member_palette.h"
#include "AddIn/KXAECMember/solids/grating.h"
#include "AddIn/KXAECMember/state/member_state.h"
#include "AddIn/Steel3D/steel_state.h"
#include "hostutil/process_state.h"
#include "kxcomn/data/process_state.h"

#include "host/base/paths.h"
#include "host/base/process_state.h"
#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/solid/solid_model.h"
#include "host/ui/input_queue.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
namespace pid = aecmember::palette_ids;
namespace did = aecmember::details_ids;

// Each test gets a folder of its own, a new drawing and the palette. No settings file is written
// in advance, so the drawing settings start at their defaults, 1.2 for the grating's thickness
// among them, unless the test itself writes one.
class SolidsAndDetails : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name make the path unique, so tests do not share a settings file. The
        // folder is emptied first because a file, or the folder named KxConfig.ini that one test
        // makes, would otherwise survive into the next run.
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        ASSERT_TRUE(host::DocumentManager::Get().New());
        aecmember::PlotMemberCommand();
        ASSERT_NE(aecmember::MemberPalette(), nullptr);
        // Set after the palette is made, so the palette itself comes up without this file; the
        // details dialog and the checks below then work on the same path.
        steel3d::Steel3D_State().configIni = host::PathToText(ConfigFile());
        // Cleared last, so that Printed() holds what the test itself causes and nothing from the
        // set-up.
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // The hook goes before the rest: it refers to a local of RunDetails and must not run once
        // that call has ended, not even when it was left early.
        host::SetModalDialogWaitHook({});
        aecmember::DestroyMemberPalette();
        aecmember::ResetState();
        steel3d::Steel3D_ResetState();
        host::PumpUntilIdle();
        host::DocumentManager::Get().CloseAll();
        kxcomn::ResetProcessState();
        hostutil::ResetProcessState();
        host::ResetProcessState();
    }
    fs::path ConfigFile() const { return m_folder / "KxConfig.ini"; }
    static std::vector<host::ObjectId> Solids()
    {
        host::Database& db = *host::WorkingDatabase();
        std::vector<host::ObjectId> solids;
        for (const host::ObjectId id :
             host::OpenForRead<host::BlockRecord>(db.ModelSpaceId())->EntityIds())
            if (host::OpenForRead<host::Solid3d>(id))
                solids.push_back(id);
        return solids;
    }
    static std::string Printed() { return host::ToUtf8(host::Transcript::Get().Text()); }
    // 詳 with the actions queued for the modal dialog.
    static void RunDetails(std::vector<host::UiAction> actions)
    {
        // The click on 詳 does not return while the modal dialog is open, so the actions cannot be
        // pushed after it. The hook runs while the dialog waits and pushes them then. A list of
        // actions has to end with an OK that is accepted or a Cancel, since that is what closes
        // the dialog.
        host::SetModalDialogWaitHook([&actions](host::Dialog&) {
            for (auto& action : actions)
                host::InputQueue::Get().Push(action);
            // The hook can be called again while the dialog stays open, for instance after a
            // refused OK. The emptied list keeps the same actions from being pushed a second time.
            actions.clear();
        });
        EXPECT_TRUE(aecmember::MemberPalette()->ApplyAction(
            {.controlId = pid::kDetails, .verb = host::UiVerb::Click}));
        // The hook holds a reference to the parameter actions, which ends with this function, so
        // it is taken off before the return.
        host::SetModalDialogWaitHook({});
    }
    static host::UiAction Field(int id, const wchar_t* text)
    {
        // The caption directs the action to the dialog and not to the palette, whose actions carry
        // none; it has to match the dialog's title exactly.
        return {.windowCaption = L"詳細設定", .controlId = id, .verb = host::UiVerb::Set,
                .value = std::wstring(text)};
    }
    static host::UiAction Ok()
    {
        return {.windowCaption = L"詳細設定", .controlId = host::kIdOk, .verb = host::UiVerb::Click};
    }
    static host::UiAction Cancel()
    {
        return {.windowCaption = L"詳細設定", .controlId = host::kIdCancel,
                .verb = host::UiVerb::Click};
    }
    fs::path m_folder;
};

TEST(GratingOutline, ClosedOnceAtTheHeight)
{
    // Four corners give five vertices, the first repeated at the end to close the outline. The z
    // of 7 in the input is dropped for the height given, 3000, in the repeated vertex too.
    const auto outline =
        aecmember::GratingOutline({{0, 0, 7}, {1000, 0, 7}, {1000, 500, 7}, {0, 500, 7}}, 3000.0);
    ASSERT_EQ(outline.size(), 5u);
    EXPECT_TRUE(outline.back().IsEqualTo(host::Point3d(0, 0, 3000)));
    for (const host::Point3d& vertex : outline)
        EXPECT_DOUBLE_EQ(vertex.z, 3000.0);
    // The last vertex lies 0.04 from the first, which already counts as closed, so the four
    // vertices stay four.
    const auto nearlyClosed =
        aecmember::GratingOutline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0.04, 0, 0}}, 0.0);
    EXPECT_EQ(nearlyClosed.size(), 4u) << "within 0.05 of the first: not closed again";
}

TEST_F(SolidsAndDetails, AGratingIsASlabOfTheThicknessOverTheOutline)
{
    // The mounting height is entered before the command runs, because the command takes the slab's
    // level from the palette and the typed points carry no z.
    EXPECT_TRUE(aecmember::MemberPalette()->ApplyAction(
        {.controlId = pid::kMountingHeight, .verb = host::UiVerb::Set, .value = std::wstring(L"3000")}));
    host::InputQueue& queue = host::InputQueue::Get();
    for (const wchar_t* point : {L"0,0", L"1000,0", L"1000,500", L"0,500"})
        queue.Push(host::TypedText{point});
    // Enter ends the list of vertices; without it the command would go on asking for the next
    // point. All input is queued beforehand because the command runs to its end within the call
    // below.
    queue.Push(host::EnterKey{});
    aecmember::AecMember_PlotGrating();
    const auto solids = Solids();
    ASSERT_EQ(solids.size(), 1u) << Printed();
    auto solid = host::OpenForRead<host::Solid3d>(solids[0]);
    ASSERT_NE(solid->Model(), nullptr);
    // 1000 by 500 by the default thickness 1.2 gives 600000. The thickness comes from the drawing
    // settings, which nothing in this test changes.
    EXPECT_NEAR(solid->Model()->Volume(), 1000.0 * 500.0 * 1.2, 1e-3);
    const auto extents = solid->GeomExtents();
    ASSERT_TRUE(extents);
    // The slab grows upward: its underside lies at the mounting height and its top 1.2 above it.
    EXPECT_NEAR(extents->Min().z, 3000.0, 1e-6);
    EXPECT_NEAR(extents->Max().z, 3001.2, 1e-6);
    // After a grating the command queues itself for the next one. The pending strings are joined
    // first, so the search does not depend on which entry holds the name.
    std::wstring pending;
    for (const auto& text : host::DocumentManager::Get().Current()->PendingStrings())
        pending += text.text;
    EXPECT_NE(pending.find(L"KX_PLOT_AECGLAYTING"), std::wstring::npos);
}

TEST_F(SolidsAndDetails, OneOrTwoVerticesMakeNoGrating)
{
    for (int count : {1, 2}) {
        SCOPED_TRACE(count);
        // Without clearing, the message printed in the first round would satisfy the check of the
        // second.
        host::Transcript::Get().Clear();
        host::InputQueue& queue = host::InputQueue::Get();
        queue.Push(host::TypedText{L"0,0"});
        if (count == 2)
            queue.Push(host::TypedText{L"1000,0"});
        queue.Push(host::EnterKey{});
        aecmember::AecMember_PlotGrating();
        EXPECT_NE(Printed().find("ｴﾗｰ:ﾘｰｼﾞｮﾝが生成出来ません。"), std::string::npos) << Printed();
        // Runs in both rounds on the same drawing, so a solid left by the round with one vertex
        // would show up as well.
        EXPECT_TRUE(Solids().empty());
    }
}

TEST_F(SolidsAndDetails, DetailsRefuseTinyValuesAndWriteTwoDecimals)
{
    // The first OK is refused and leaves the dialog open, so the second value reaches the same
    // dialog. 0.004 is below the limit and 0.005 is the smallest value accepted.
    RunDetails({Field(did::kRadius, L"0.004"), Ok(), Field(did::kRadius, L"0.005"), Ok()});
    EXPECT_NE(Printed().find("０より大きい数を入力してください。"), std::string::npos) << Printed();
    // Two decimals turn 0.005 into 0.01, because the double nearest to 0.005 lies slightly above
    // it. The "-" is the default of the read and would tell a missing key from a written one.
    EXPECT_EQ(host::ReadProfileString(ConfigFile(), L"鋼材作図", L"丸鋼半径", L"-"), L"0.01");
    // The thickness was not touched in the dialog, yet OK writes it too, with its default 1.2 as
    // 1.20.
    EXPECT_EQ(host::ReadProfileString(ConfigFile(), L"鋼材作図", L"グレーチング厚", L"-"), L"1.20");
    // The state holds the rounded value that stands in the file, not the 0.005 typed, so the
    // drawing commands and the file agree.
    EXPECT_DOUBLE_EQ(aecmember::State().settings.barRadius, 0.01);
    EXPECT_TRUE(aecmember::State().settingsChanged);
}

TEST_F(SolidsAndDetails, AZeroThicknessKeepsTheOneBeforeAndCancelWritesNothing)
{
    ASSERT_TRUE(host::WriteProfileString(ConfigFile(), L"鋼材作図", L"グレーチング厚", L"0"));
    aecmember::ReadDrawingSettings(host::PathToText(ConfigFile()), aecmember::State().settings);
    // The 0 in the file is read but not taken over, so the default 1.2 stays in force.
    EXPECT_DOUBLE_EQ(aecmember::State().settings.gratingThickness, 1.2);
    RunDetails({Field(did::kThickness, L"25"), Cancel()});
    // Still the 0 written above: neither the 25 typed before Cancel nor the 1.2 in the state has
    // reached the file.
    EXPECT_EQ(host::ReadProfileString(ConfigFile(), L"鋼材作図", L"グレーチング厚", L"-"), L"0");
    EXPECT_FALSE(aecmember::State().settingsChanged);
}

TEST_F(SolidsAndDetails, AFailedWriteIsToldOnceAndTheValuesStay)
{
    // A folder of that name cannot be opened as a file, which makes the write fail without any
    // change of access rights.
    fs::create_directories(ConfigFile());  // a folder where the file should be
    RunDetails({Field(did::kThickness, L"25"), Ok()});
    const std::string printed = Printed();
    const std::string message = "iniファイルの書き込みに失敗しました。";
    ASSERT_NE(printed.find(message), std::string::npos) << printed;
    // The search from the front and the one from the back meet at the same place only when the
    // text occurs once. OK writes more than one value, so a message for each failed write would
    // show here.
    EXPECT_EQ(printed.find(message), printed.rfind(message)) << "once";
    // The 25 typed in the dialog is not taken over when it could not be written; the state keeps
    // what it had and no change is announced.
    EXPECT_DOUBLE_EQ(aecmember::State().settings.gratingThickness, 1.2);
    EXPECT_FALSE(aecmember::State().settingsChanged);
}

}  // namespace
