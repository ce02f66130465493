// The floor dialog run as a user runs it on the sample project P1 (floors 1F, 2F, 3F) with the
// sample floor definitions: the empty-value and duplicate checks, the replacement, the combos'
// prefix search, the moves at the ends, the save and the close.
#include "AddIn/KXProject/ui/floor_dialog.h"

#include "AddIn/KXProject/tests/project_fixture.h"
#include "AddIn/shared/xdata_strings.h"
#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "host/ui/window_render.h"

#include <cstdio>
#include <functional>

namespace {

namespace fs = std::filesystem;
namespace fids = kxproject::floor_ids;
using kxproject_test::ProjectFixture;
using kxproject_test::ReadBytes;

host::UiAction FloorClick(int control)
{
    return host::UiAction{
        .windowId = fids::kDialog, .controlId = control, .verb = host::UiVerb::Click};
}

host::UiAction FloorType(int control, const std::wstring& text)
{
    return host::UiAction{
        .windowId = fids::kDialog, .controlId = control, .verb = host::UiVerb::Set, .value = text};
}

// Keeps what the last Run saw just before its dialog closed, so tests can compare plain members
// once the dialog object is gone. A Run opens P1 from the store again, and unsaved changes are
// answered with No, so they don't carry over to the next Run of a test.
class FloorDialogTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        const fs::path sample =
            fs::path(KX_SOURCE_ROOT) / "data" / "System" / fs::u8path("プロジェクト定義データ");
        fs::copy(sample, System() / fs::u8path("プロジェクト定義データ"),
                 fs::copy_options::recursive);
    }
    void TearDown() override
    {
        host::SetModalDialogWaitHook({});
        ProjectFixture::TearDown();
    }
    // Runs the dialog on P1: when it first waits, selects rows and queues the actions; the rows
    // and the floor combo's items are taken when it last waits.
    void Run(std::vector<int> rows, std::vector<host::InputEvent> actions,
             const std::function<void(CFloorDlg&)>& atEnd = {})
    {
        // The hook captures this flag and the arguments by reference, so it must be taken off
        // before Run returns; the last line of Run does that.
        bool prepared = false;
        host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
            if (dialog.Template().id != fids::kDialog)
                return;
            auto& floors = static_cast<CFloorDlg&>(dialog);
            if (!prepared) {
                prepared = true;
                for (int row : rows)
                    (void)floors.List().SetItemState(row, host::kListStateSelected,
                                                     host::kListStateSelected);
                for (auto& action : actions)
                    host::InputQueue::Get().Push(action);
                // With actions queued the dialog must work through them first, so the rows are
                // read at a later wait. With none, this first wait goes on to the reading and
                // queues the Cancel; returning here would leave nothing to close the dialog.
                if (!actions.empty())
                    return;
            }
            // One string per row, its three columns joined by slashes; an empty column leaves two
            // slashes together, as in 2F//2700.
            m_rows.clear();
            for (int row = 0; row < floors.List().Count(); ++row)
                m_rows.push_back(floors.List().ItemText(row, 0) + L"/" +
                                 floors.List().ItemText(row, 1) + L"/" +
                                 floors.List().ItemText(row, 2));
            m_selected.clear();
            (void)floors.List().GetSelected(m_selected);
            auto* combo =
                dynamic_cast<host::ComboBox*>(host::Window::FromHandle(dialog.Item(fids::kFloor)));
            // -1 tells a control that is missing or no combo from a combo without items.
            m_floorItems = combo != nullptr ? combo->Count() : -1;
            if (atEnd)
                atEnd(floors);
            // Closed without saving: a changed list is asked about, and the answer is No.
            const bool asks = floors.Modified();
            // The No must stand behind the click that raises the question. It is queued only for a
            // changed list, since an unused answer would stay in the queue.
            host::InputQueue::Get().Push(FloorClick(host::kIdCancel));
            if (asks)
                host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdNo});
        });
        CFloorDlg dialog(StoreText(), L"P1");
        (void)dialog.RunModal();
        host::SetModalDialogWaitHook({});
    }
    std::vector<std::wstring> Boxes() const
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    // The button comes last, so the three fields are filled when the dialog acts on it.
    static std::vector<host::InputEvent> Values(const std::wstring& floor,
                                                const std::wstring& level,
                                                const std::wstring& ceiling, int button)
    {
        return {FloorType(fids::kFloor, floor), FloorType(fids::kLevel, level),
                FloorType(fids::kCeiling, ceiling), FloorClick(button)};
    }

    std::vector<std::wstring> m_rows;
    std::vector<int> m_selected;
    int m_floorItems = 0;
};

const std::vector<std::wstring> kP1 = {L"1F/4000/2700", L"2F//2700", L"3F/3000/2700"};

TEST_F(FloorDialogTest, AnEmptyValueIsNamedAndNothingAdded)
{
    struct Case {
        const wchar_t* floor;
        const wchar_t* level;
        const wchar_t* ceiling;
        const wchar_t* message;
    };
    // Each case blanks one field and fills the other two, so the message must come from the check
    // of that field.
    const Case cases[] = {{L"", L"0", L"2700", L"階が入力されていません。"},
                          {L"4F", L"", L"2700", L"階高が入力されていません。"},
                          {L"4F", L"0", L"", L"取付け高さが入力されていません。"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.message));
        host::Transcript::Get().Clear();
        Run({}, Values(c.floor, c.level, c.ceiling, fids::kAdd));
        EXPECT_EQ(m_rows, kP1);
        ASSERT_FALSE(Boxes().empty());
        EXPECT_EQ(Boxes().front(), c.message);
    }
}

TEST_F(FloorDialogTest, AnEqualRowIsRefusedAndOneDifferingInItsCeilingAdded)
{
    Run({}, Values(L"1F", L"4000", L"2700", fids::kAdd));
    EXPECT_EQ(m_rows, kP1);
    EXPECT_EQ(Boxes().front(), L"同一情報が存在します。");
    host::Transcript::Get().Clear();
    // A ceiling of 2600 against 2700 is enough to make a new row. With row 0 selected it goes in
    // at index 0, and the stored 1F moves to index 1.
    Run({0}, Values(L"1F", L"4000", L"2600", fids::kAdd));
    EXPECT_EQ(m_rows, (std::vector<std::wstring>{L"1F/4000/2600", L"1F/4000/2700", L"2F//2700",
                                                 L"3F/3000/2700"}))
        << "上へ is on: above the selected row";
}

TEST_F(FloorDialogTest, TheReplacementAcceptsEmptyValues)
{
    Run({1}, Values(L"", L"", L"", fids::kReplace));
    EXPECT_EQ(m_rows, (std::vector<std::wstring>{L"1F/4000/2700", L"//", L"3F/3000/2700"}));
    // The whole list is compared, so a refusal would show as an extra text. The one box comes from
    // the Cancel that Run queues on the changed list.
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"データが変更されています。保存しますか？"}))
        << "no refusal; only the close asks about the change";
}

TEST_F(FloorDialogTest, AFloorThatBeginsAnItemIsFoundAndNotAppended)
{
    Run({}, Values(L"R", L"100", L"2000", fids::kAdd));
    EXPECT_EQ(m_floorItems, 5) << "R finds RF among B1F, 1F, 2F, 3F, RF";
    // 4F begins none of the five items, so it is appended. This is a new dialog whose combo starts
    // from five again, which gives six.
    Run({}, Values(L"4F", L"100", L"2000", fids::kAdd));
    EXPECT_EQ(m_floorItems, 6);
}

TEST_F(FloorDialogTest, TheMovesAtTheEndsChangeOnlyTheSelection)
{
    Run({0}, {FloorClick(fids::kUp)});
    EXPECT_EQ(m_rows, kP1);
    EXPECT_EQ(m_selected, (std::vector<int>{0}));
    Run({2}, {FloorClick(fids::kDown)});
    EXPECT_EQ(m_rows, kP1);
    // Away from the end the move swaps 1F with 2F, and the selection follows 1F to index 1. The
    // run starts from the stored order because the earlier ones saved nothing.
    Run({0}, {FloorClick(fids::kDown)});
    EXPECT_EQ(m_rows, (std::vector<std::wstring>{L"2F//2700", L"1F/4000/2700", L"3F/3000/2700"}));
    EXPECT_EQ(m_selected, (std::vector<int>{1}));
}

TEST_F(FloorDialogTest, AfterASaveTheCloseAsksNothingAndTheFileHoldsTheRows)
{
    bool askedBeforeEnd = false;
    // 1F/0/2700 differs from the stored 1F/4000/2700 in its level, so it is accepted as a new row.
    // The callback runs after the save and before the Cancel, when Modified() must be false again.
    Run({},
        {FloorType(fids::kFloor, L"1F"), FloorType(fids::kLevel, L"0"),
         FloorType(fids::kCeiling, L"2700"), FloorClick(fids::kAdd), FloorClick(fids::kSave)},
        [&](CFloorDlg& dialog) { askedBeforeEnd = dialog.Modified(); });
    EXPECT_FALSE(askedBeforeEnd);
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"データを保存しました。"}))
        << "no question at the close";
    // With nothing selected the row lands behind the three of P1, hence section 004. The search
    // spans the header and its three lines with CRLF, so another key order or line ending fails
    // too.
    EXPECT_NE(
        ReadBytes(Store() / "P1.prj").find("[KIKI-004]\r\nFLOOR=1F\r\nELEV=0\r\nHEIGHT=2700\r\n"),
        std::string::npos);
}

TEST_F(FloorDialogTest, ADoubleClickedRowGoesIntoTheCombos)
{
    std::wstring floor, level, ceiling;
    // The value is a row index here: 2 is the third row, 3F/3000/2700.
    Run({},
        {host::UiAction{.windowId = fids::kDialog,
                        .controlId = fids::kList,
                        .verb = host::UiVerb::DoubleClick,
                        .value = 2}},
        [&](CFloorDlg& dialog) {
            floor = dialog.Item(fids::kFloor).Text();
            level = dialog.Item(fids::kLevel).Text();
            ceiling = dialog.Item(fids::kCeiling).Text();
        });
    EXPECT_EQ(floor, L"3F");
    EXPECT_EQ(level, L"3000");
    EXPECT_EQ(ceiling, L"2700");
}

TEST_F(FloorDialogTest, TheSaveRefreshesTheFloorOfADrawingOfTheProject)
{
    host::Database& db = *host::WorkingDatabase();
    host::ObjectId block, frame;
    {
        auto blocks = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
        block = blocks->Add(std::make_unique<host::BlockRecord>(L"KX_WAKU")).value();
    }
    {
        auto reference = std::make_unique<host::BlockReference>();
        ASSERT_EQ(reference->SetBlockRecordId(block), host::Status::Ok);
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        frame = space->AppendEntity(std::move(reference)).value();
    }
    ASSERT_TRUE(kxaddin::WriteXDataStrings(frame, {L"A3"}, L"KX_WAKU"));
    ASSERT_TRUE(kxaddin::WriteXDataStrings(frame, {L"P1|0|0"}, L"KX_PROJECT"));
    // The frame belongs to P1 but carries level 0 for 1F, while P1 has 4000. The save must replace
    // the 0 although no row was changed in the dialog.
    ASSERT_TRUE(kxaddin::WriteXDataStrings(frame, {L"1F", L"0"}, L"KX_FLOOR"));
    Run({}, {FloorClick(fids::kSave)});
    const fs::path drawing = Root() / "floor.dxf";
    ASSERT_TRUE(host::dxf::Write(db, drawing));
    // ezdxf reads the written file back independently of the host. The script takes the first
    // INSERT with KX_WAKU xdata and joins its KX_FLOOR values of group code 1000, the strings,
    // leaving out the application name under 1001. Without python3 at this path or without ezdxf
    // nothing is printed, and the read below fails.
    const std::string command =
        "/usr/bin/python3 -c \"import ezdxf,sys; d=ezdxf.readfile(sys.argv[1]); "
        "i=[e for e in d.modelspace().query('INSERT') if e.has_xdata('KX_WAKU')][0]; "
        "print('|'.join(v for c,v in i.get_xdata('KX_FLOOR') if c==1000))\" '" +
        drawing.string() + "'";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[128] = {};
    // fgets keeps the line end, so the expected text ends in one. The pipe is closed before the
    // result is asserted, so a failed read doesn't leave it open.
    const bool read = std::fgets(buffer, sizeof buffer, pipe) != nullptr;
    ::pclose(pipe);
    ASSERT_TRUE(read);
    EXPECT_STREQ(buffer, "1F|4000\n") << "P1's 1F lies at 4000";
}

TEST_F(FloorDialogTest, TheDialogIsPicturedWithTheFloors)
{
    const fs::path picture = Root() / "floor_dialog.png";
    // With no actions the picture is taken in the first wait, with row 1 already selected.
    Run({1}, {}, [&picture](CFloorDlg& dialog) {
        EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(picture)),
                  host::Status::Ok);
    });
    EXPECT_TRUE(fs::exists(picture));
}

}  // namespace
