/*
 * Checks the texts of the confirmation dialogs and the values their buttons lead to. Clicks are
 * queued before a dialog function is called, so the function finds its answers waiting and returns
 * without a user. Captions and texts are read from the dialog templates, with no window shown.
 */
#include "AddIn/KXJWTrans/ui/confirm_dialogs.h"

#include "host/ui/input_queue.h"
#include "host/ui/messages.h"

#include <gtest/gtest.h>

namespace {

namespace confirm = kxjwtrans::confirm_ids;
using kxjwtrans::JwType;
using kxjwtrans::Overwrite;

class ConfirmDialogs : public ::testing::Test {
protected:
    // A click left over from a failed test would otherwise answer a dialog of the next one.
    void TearDown() override { host::InputQueue::Get().Clear(); }
    // The window id ties the click to one dialog, and the control id names the button in it.
    static void Click(int window, int control)
    {
        host::InputQueue::Get().Push(host::UiAction{.windowId = window, .controlId = control});
    }
};

// The text of the template's control with the id.
std::wstring TextOf(const host::DialogTemplate& t, int id)
{
    for (const auto& item : t.items)
        if (item.id == id)
            return item.text;
    // A visible marker, so a missing control is not confused with one whose text is empty.
    return L"(none)";
}

TEST_F(ConfirmDialogs, TheExportConfirmationTellsTheModeAndChoosesJwwUnlessJwcIsClicked)
{
    // The flag selects the batch wording when true and the plain export wording when false.
    EXPECT_EQ(kxjwtrans::ExportConfirmTemplate(true).caption, L"KX→JWCAD 一括変換");
    EXPECT_EQ(TextOf(kxjwtrans::ExportConfirmTemplate(true), confirm::kMessage),
              L"ＤＷＧファイルをＪＷＣＡＤファイルに一括変換します。  \n宜しいですか？");
    EXPECT_EQ(kxjwtrans::ExportConfirmTemplate(false).caption, L"KX→JWCAD ｴｸｽﾎﾟｰﾄ");

    // OK alone, with no click on a type, shows that JWW is the default.
    Click(confirm::kExportResource, host::kIdOk);
    EXPECT_EQ(kxjwtrans::ConfirmExport(false), JwType::Jww);
    Click(confirm::kExportResource, confirm::kJwc);
    Click(confirm::kExportResource, host::kIdOk);
    EXPECT_EQ(kxjwtrans::ConfirmExport(true), JwType::Jwc);
    // JWC is chosen and then cancelled: the result is empty, so the choice of type does not count
    // without OK.
    Click(confirm::kExportResource, confirm::kJwc);
    Click(confirm::kExportResource, host::kIdCancel);
    EXPECT_EQ(kxjwtrans::ConfirmExport(true), std::nullopt);
}

TEST_F(ConfirmDialogs, TheImportConfirmationAnswersOkOrCancel)
{
    EXPECT_EQ(kxjwtrans::ImportConfirmTemplate().caption, L"JWCAD→KX 一括変換");
    Click(confirm::kImportResource, host::kIdOk);
    EXPECT_TRUE(kxjwtrans::ConfirmImport());
    Click(confirm::kImportResource, host::kIdCancel);
    EXPECT_FALSE(kxjwtrans::ConfirmImport());
}

TEST_F(ConfirmDialogs, TheOverwriteQuestionGivesEachButtonsDecisionAndNoneForCancel)
{
    // Cancel has to stay distinct from No: No skips one file and gives Skip, while Cancel gives no
    // decision at all.
    const std::pair<int, std::optional<Overwrite>> cases[] = {
        {host::kIdOk, Overwrite::ThisFile},
        {confirm::kOverwriteAll, Overwrite::All},
        {confirm::kNo, Overwrite::Skip},
        {host::kIdCancel, std::nullopt},
    };
    for (const auto& [button, answer] : cases) {
        Click(confirm::kOverwriteResource, button);
        // The button's id is added to the failure text, since the four cases share this line.
        EXPECT_EQ(kxjwtrans::AskOverwrite(true, "/d/plan.JWW"), answer) << button;
    }
    const auto exporting = kxjwtrans::OverwriteTemplate(true, "/d/plan.JWW");
    EXPECT_EQ(TextOf(exporting, confirm::kQuestion), L"ＪＷＣＡＤファイルが既に存在します。  上書きしますか？");
    EXPECT_EQ(TextOf(exporting, confirm::kFileName), L"/d/plan.JWW");
    // With false the question speaks of the drawing file, as needed when an import would overwrite
    // it.
    EXPECT_EQ(TextOf(kxjwtrans::OverwriteTemplate(false, "/d/plan.DWG"), confirm::kQuestion),
              L"ＤＷＧファイルが既に存在します。 上書きしますか？");
}

}  // namespace
