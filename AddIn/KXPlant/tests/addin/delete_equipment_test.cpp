// KX_DELETE_SETUBI's dialog on a drawing that lost equipment still linked to it in the facility
// database: what it lists, deleting all or the ticked rows with their components, a rollback that
// keeps the rows listed, and a picture of the dialog.
#include "AddIn/KXPlant/commands/delete_dlg.h"
#include "AddIn/KXPlant/tests/addin/facility_command_fixture.h"

#include "host/ui/dialog.h"
#include "host/ui/image.h"
#include "host/ui/png_compare.h"
#include "host/ui/window_render.h"

#include <functional>

namespace {

using kxplant::CDeleteDlg;
using kxplant_test::Equipment;
using kxplant_test::FacilityCommandFixture;

namespace fs = std::filesystem;
using Step = std::function<void(CDeleteDlg&)>;

class DeleteEquipmentTest : public FacilityCommandFixture,
                            public ::testing::WithParamInterface<kxplant::testing::BackendKind> {
protected:
    bool OnServer() const override { return GetParam() == kxplant::testing::BackendKind::Postgres; }
    void SetUp() override
    {
        FacilityCommandFixture::SetUp();
        // Equipment 101 to 105 linked to the drawing; the drawing holds none of them.
        for (int number = 101; number <= 105; ++number)
            Sql("INSERT INTO T_SETUBI (F001, F002, F003) VALUES (" + std::to_string(number) +
                ", 2, '設備" + std::to_string(number) +
                "');"
                "INSERT INTO T_ZUMEN_SETUBI_LINK VALUES (5, " +
                std::to_string(number) +
                ", "
                "'202401010000');");
    }
    void TearDown() override
    {
        host::SetModalDialogWaitHook({});
        host::InputQueue::Get().Clear();
        FacilityCommandFixture::TearDown();
    }
    // Runs the dialog; each time it waits for input the next step acts. Whether it opened.
    bool Run(std::vector<Step> steps)
    {
        std::size_t next = 0;
        bool opened = false;
        host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
            auto* shown = dynamic_cast<CDeleteDlg*>(&dialog);
            opened = shown != nullptr;
            if (shown != nullptr && next < steps.size())
                steps[next++](*shown);
        });
        kxplant::DeleteSetubi();
        host::SetModalDialogWaitHook({});
        return opened;
    }
    static void Click(int button, bool yes = true)
    {
        host::InputQueue::Get().Push(
            host::UiAction{.controlId = button, .verb = host::UiVerb::Click});
        host::InputQueue::Get().Push(host::MessageBoxAnswer{yes ? host::kIdYes : host::kIdNo});
    }
    static host::StringList Listed(CDeleteDlg& dialog)
    {
        host::StringList rows;
        for (int row = 0; row < dialog.List().Count(); ++row)
            rows.push_back(dialog.List().ItemText(row, 0) + L" " + dialog.List().ItemText(row, 1));
        return rows;
    }
    std::string Remaining() const { return Query("SELECT F001 FROM T_SETUBI ORDER BY F001;"); }
};

TEST_P(DeleteEquipmentTest, NothingMissingSaysSoWithoutOpening)
{
    for (int number = 101; number <= 105; ++number)
        AddBlock(number * 20.0, Equipment(std::to_wstring(number).c_str(), {}));
    EXPECT_FALSE(Run({}));
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"削除された設備はありません。"}));
}

TEST_P(DeleteEquipmentTest, TickingRowsOneAndThreeDeletesThoseTwoOnly)
{
    Sql("INSERT INTO T_ZUMEN_SETUBI_LINK VALUES (5, 106, '202401010000');");  // no T_SETUBI row
    host::StringList before, after;
    EXPECT_TRUE(Run({[&](CDeleteDlg& dialog) {
                         before = Listed(dialog);
                         (void)dialog.List().SetCheck(0, true);
                         (void)dialog.List().SetCheck(2, true);
                         Click(kxplant::delete_dlg::kDeleteChecked);
                     },
                     [&](CDeleteDlg& dialog) { after = Listed(dialog); }}));
    EXPECT_EQ(before, (host::StringList{L"101 設備101", L"102 設備102", L"103 設備103",
                                        L"104 設備104", L"105 設備105"}))
        << "106 has no equipment row and is not listed";
    EXPECT_EQ(after, (host::StringList{L"102 設備102", L"104 設備104", L"105 設備105"}));
    EXPECT_EQ(Remaining(), "102\n104\n105\n");
    EXPECT_EQ(Query("SELECT setubi_no FROM T_ZUMEN_SETUBI_LINK ORDER BY setubi_no;"),
              "102\n104\n105\n106\n");
    EXPECT_EQ(Boxes(),
              (std::vector<std::wstring>{L"選択された2個の設備情報を削除します。\nよろしいですか？",
                                         L"設備情報が削除されました。"}));
}

TEST_P(DeleteEquipmentTest, ComponentsAreDeletedFromTheirTablesThenTheirList)
{
    Sql("DELETE FROM T_TABLE_LIST WHERE id = 30;"
        "CREATE TABLE T_K0030 (F001 INTEGER, F002 INTEGER, F003 INTEGER);"
        "INSERT INTO T_KSH_PUMP (F001, F002, F003) VALUES (1, 101, 12), (2, 101, 12), (3, 102, 12);"
        "INSERT INTO T_K0030 VALUES (1, 101, 30);"
        "INSERT INTO T_KIKI_KOUSEI (setubi_no, kouseihin_no, kouseihin_cd) VALUES "
        "(101, 1, 12), (101, 2, 12), (101, 1, 30), (102, 3, 12);");
    EXPECT_TRUE(Run({[&](CDeleteDlg& dialog) {
        (void)dialog.List().SetCheck(0, true);
        Click(kxplant::delete_dlg::kDeleteChecked);
    }}));
    EXPECT_EQ(Query("SELECT F001, F002 FROM T_KSH_PUMP;"), "3|102\n");
    EXPECT_EQ(Query("SELECT count(*) FROM T_K0030;"), "0\n");
    EXPECT_EQ(Query("SELECT setubi_no, kouseihin_no FROM T_KIKI_KOUSEI;"), "102|3\n");
}

TEST_P(DeleteEquipmentTest, AFailureOnTheThirdRollsBackAllAndKeepsTheRowsListed)
{
    if (OnServer())
        Sql("CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS "
            "$$ BEGIN IF old.\"F001\" = 103 THEN RAISE EXCEPTION 'refused'; END IF; "
            "RETURN old; END $$; CREATE TRIGGER refuse BEFORE DELETE ON T_SETUBI "
            "FOR EACH ROW EXECUTE FUNCTION refuse();");
    else
        Sql("CREATE TRIGGER refuse BEFORE DELETE ON T_SETUBI WHEN old.F001 = 103 "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const std::string before = Dump();
    host::StringList after;
    EXPECT_TRUE(Run({[&](CDeleteDlg&) { Click(kxplant::delete_dlg::kDeleteAll); },
                     [&](CDeleteDlg& dialog) { after = Listed(dialog); }}));
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(after.size(), 5u) << "the user may try again";
    const auto boxes = Boxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), L"設備情報の削除に失敗しました。");
}

TEST_P(DeleteEquipmentTest, DeleteAllAnsweredNoDeletesNothing)
{
    const std::string before = Dump();
    EXPECT_TRUE(Run({[&](CDeleteDlg&) { Click(kxplant::delete_dlg::kDeleteAll, false); }}));
    EXPECT_EQ(Dump(), before);
}

TEST_P(DeleteEquipmentTest, PictureOfTheDialogWithItsList)
{
    const fs::path picture = Root() / "delete_equipment.png";
    EXPECT_TRUE(Run({[&](CDeleteDlg& dialog) {
        (void)dialog.List().SetCheck(1, true);
        ASSERT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(picture)),
                  host::Status::Ok);
    }}));
    auto actual = host::ReadImageFile(host::PathToText(picture));
    ASSERT_TRUE(actual);
    const host::PngCompareResult compared = host::ComparePng(
        *actual, host::PathToText(fs::path(KX_TEST_DATA_DIR) / "delete_equipment.png"), 8, 200,
        host::PathToText(Root()));
    EXPECT_TRUE(compared.matches) << host::ToUtf8(compared.message);
}

INSTANTIATE_TEST_SUITE_P(Backends, DeleteEquipmentTest,
                         ::testing::Values(kxplant::testing::BackendKind::Sqlite,
                                           kxplant::testing::BackendKind::Postgres),
                         kxplant::testing::BackendName);

}  // namespace
