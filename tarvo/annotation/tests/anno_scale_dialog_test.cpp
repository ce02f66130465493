// The annotation-scale dialog 578: the radios it checks from KXANNO and KXSCALE, the two
// switching commands OK queues (always both, in a fixed order), Cancel queuing nothing, and its
// picture.
#include "anno_placement_fixture.h"
#include "tarvo/annotation/annotation_scale_dialog.h"
#include "tarvo/common/drawing_scale.h"
#include "tarvo/app/anno_scale_commands.h"

#include "kxcomn/data/annotation_scaling.h"

#include "kxcomn/data/settings.h"

#include "host/base/paths.h"
#include "host/editor/document.h"
#include "host/ui/button.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace tarvo::testing {
namespace {

namespace scale_ids = tarvo::annotation::anno_scale;

struct ScaleShown {
    bool annotativeOn = false, annotativeOff = false, followOn = false, followOff = false;
};

bool ScaleRadioChecked(host::Dialog& dialog, int id)
{
    return host::Send(dialog.Item(id), host::msg::kButtonGetCheck) == host::kChecked;
}

class AnnoScaleDialogTest : public AnnoPlacementTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AnnoPlacementTest::SetUp());
        host::InputQueue::Get().Clear();
        doc->PendingStrings().clear();
    }
    void TearDown() override
    {
        host::SetModalDialogWaitHook({});
        host::InputQueue::Get().Clear();
        doc->PendingStrings().clear();
        AnnoPlacementTest::TearDown();
    }
    // Runs KX_ANNOSCALE's dialog: what it showed on opening, then the clicks given.
    ScaleShown Run(std::vector<int> clicks, const std::filesystem::path& picture = {})
    {
        ScaleShown shown;
        host::SetModalDialogWaitHook([&shown, clicks, picture](host::Dialog& dialog) {
            shown = {ScaleRadioChecked(dialog, scale_ids::kAnnotativeOn), ScaleRadioChecked(dialog, scale_ids::kAnnotativeOff),
                     ScaleRadioChecked(dialog, scale_ids::kFollowScaleOn), ScaleRadioChecked(dialog, scale_ids::kFollowScaleOff)};
            if (!picture.empty())
                EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(picture)),
                          host::Status::Ok);
            for (const int id : clicks)
                host::InputQueue::Get().Push(host::UiAction{
                    .windowId = scale_ids::kResource, .controlId = id, .verb = host::UiVerb::Click});
            host::SetModalDialogWaitHook({});
        });
        AnnoScale_Command();
        return shown;
    }
    std::vector<std::wstring> Queued()
    {
        std::vector<std::wstring> texts;
        for (const auto& pending : doc->PendingStrings())
            texts.push_back(pending.text);
        return texts;
    }
};

TEST_F(AnnoScaleDialogTest, TheRadiosFollowTheDrawingsVariables)
{
    struct Row {
        const wchar_t* annotative;  // null: the variable is not written
        const wchar_t* followScale;
        bool annotativeOn, followOn;
    };
    const Row rows[] = {
        {nullptr, nullptr, false, false},  // a drawing without the variables shows both off
        {L"1", L"0", true, false},
        {L"0", L"1", false, true},
        {L"2", L"1", true, true},  // any value but 0 is on
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.annotative ? row.annotative : L"none");
        if (row.annotative)
            ASSERT_EQ(KxComn_SetCustomVar(L"KXANNO", row.annotative), 0);
        if (row.followScale)
            ASSERT_EQ(KxComn_SetCustomVar(L"KXSCALE", row.followScale), 0);
        const ScaleShown shown = Run({host::kIdCancel});
        EXPECT_EQ(shown.annotativeOn, row.annotativeOn);
        EXPECT_EQ(shown.annotativeOff, !row.annotativeOn);
        EXPECT_EQ(shown.followOn, row.followOn);
        EXPECT_EQ(shown.followOff, !row.followOn);
        EXPECT_TRUE(Queued().empty()) << "Cancel sends nothing";
    }
}

TEST_F(AnnoScaleDialogTest, OkQueuesTheScaleChangeSwitchThenTheAnnotationSwitch)
{
    struct Row {
        std::vector<int> clicks;
        std::vector<std::wstring> queued;
    };
    const Row rows[] = {
        {{host::kIdOk}, {L"KX_CHGESCALE_OFF ", L"KX_ANNOSCALE_OFF "}},  // unchanged, still sent
        {{scale_ids::kAnnotativeOn, host::kIdOk}, {L"KX_CHGESCALE_OFF ", L"KX_ANNOSCALE_ON "}},
        {{scale_ids::kFollowScaleOn, host::kIdOk}, {L"KX_CHGESCALE_ON ", L"KX_ANNOSCALE_OFF "}},
        {{scale_ids::kAnnotativeOn, scale_ids::kFollowScaleOn, host::kIdCancel}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.clicks.size());
        doc->PendingStrings().clear();
        (void)Run(row.clicks);
        EXPECT_EQ(Queued(), row.queued);
        std::wstring annotative;
        EXPECT_NE(KxComn_GetCustomVar(L"KXANNO", annotative), 0)
            << "the dialog itself writes no variable";
    }
}

TEST_F(AnnoScaleDialogTest, OkUnchangedOnADrawingWithoutTheVariablesLeavesAnnotationScalingOff)
{
    (void)Run({host::kIdOk});
    EXPECT_EQ(Queued(), (std::vector<std::wstring>{L"KX_CHGESCALE_OFF ", L"KX_ANNOSCALE_OFF "}));
    AnnoScaleOff();  // what the second queued command runs
    EXPECT_EQ(KxComn_GetEnableAnnoScale(), 0);
    std::wstring annotative;
    EXPECT_NE(KxComn_GetCustomVar(L"KXANNO", annotative), 0) << "already off: nothing written";
}

TEST_F(AnnoScaleDialogTest, TheDialogRendersToAPicture)
{
    ASSERT_EQ(KxComn_SetCustomVar(L"KXANNO", L"2"), 0);
    const std::filesystem::path out = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "anno_scale";
    std::filesystem::create_directories(out);
    const std::filesystem::path file = out / "578.png";
    (void)Run({host::kIdCancel}, file);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
}

}  // namespace
}  // namespace tarvo::testing
