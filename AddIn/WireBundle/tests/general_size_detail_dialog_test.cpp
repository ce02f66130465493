// The general build's size detail dialog as the trunk list uses it: the part combos cascading
// from the parts library's wiring folder, the size lists of the chosen kind, and the size and
// detail texts posted to the owner on OK (the dialog stays) or the cancel (the dialog hides).
#include "AddIn/WireBundle/common/dialogs/general_size_detail_dialog.h"

#include "AddIn/WireBundle/common/dialogs/combo_entries.h"
#include "AddIn/WireBundle/tests/wirebundle_fixture.h"

#include "host/base/profile.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"
#include "host/ui/pump.h"
#include "host/ui/window_render.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;
namespace general_ids = wirebundle::general_detail_ids;
using GeneralDetailDlg = wirebundle::general::CDetailDlg;

// The trunk list's part: it copies the posted texts at once.
class TrunkListOwner final : public host::Dialog {
public:
    TrunkListOwner()
        : host::Dialog(host::DialogTemplate{.id = 902,
                                            .caption = L"owner",
                                            .style = host::style::kPopup,
                                            .rectDlu = {0, 0, 80, 40}})
    {
    }
    ~TrunkListOwner() override = default;
    host::LResult OnMessage(host::Message& m) override
    {
        // Both parameters carry pointers to strings, the size text in wParam and the detail text
        // in lParam. They are joined with " / " so that a test can compare one line per message.
        if (m.id == wirebundle::kTrunkSizeChosenMessage) {
            heard.push_back(L"chosen " + *host::PointerFromParam<std::wstring>(m.wParam) + L" / " +
                            *host::PointerFromParam<std::wstring>(m.lParam));
            return 0;
        }
        // The cancel message carries plain numbers, which must not be read as string pointers.
        if (m.id == wirebundle::kTrunkSizeCancelledMessage) {
            heard.push_back(L"cancelled " + std::to_wstring(m.wParam) + L" " +
                            std::to_wstring(m.lParam));
            return 0;
        }
        return host::Dialog::OnMessage(m);
    }
    std::vector<std::wstring> heard;
};

// Creates the parent folders first, since an output stream does not make them. Binary mode keeps
// each "\n" as a single byte on Windows too.
void WriteListFile(const fs::path& file, const char* text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class GeneralSizeDetail : public wirebundle_test::WireBundleFixture {
protected:
    void SetUp() override
    {
        WireBundleFixture::SetUp();
        // Two divisions; the first has a kind with size lists and two items, and a kind without.
        const fs::path wiring = Folder() / "drive-c" / "kx" / "Parts" / fs::u8path("経路/配線");
        const fs::path lighting = wiring / fs::u8path("電灯コンセント/電灯");
        // Each row is group|size. The last IV row stands apart from the first two on purpose: it
        // shows how the group combo treats a group that comes back after another one.
        WriteListFile(lighting / fs::u8path("配線サイズ.dat"),
                      "IV|1.6\nIV|2.0\nCV|5.5sq\nIV|3.5\n");
        WriteListFile(lighting / fs::u8path("アースサイズ.dat"), "E1.6\n-\n");
        WriteListFile(lighting / fs::u8path("管路材サイズ.dat"), "PF|16\nVE|22\nVE|28\n-|-\n");
        // Item table rows hold the attribute code in the third column and its value in the fourth.
        // Here S501 is 2 and S020 is 3, which gives the detail text "2|3".
        WriteListFile(lighting / fs::u8path("露出/露出.csv"),
                      "露出|配線|S501|2|0|\n露出|配線|S020|3|0|\n");
        // This table has neither S501 nor S020, so both halves of the detail text stay empty.
        WriteListFile(lighting / fs::u8path("天井隠ぺい/天井隠ぺい.csv"),
                      "天井隠ぺい|配線|S002|IV|0|\n");
        fs::create_directories(wiring / fs::u8path("電灯コンセント/非常/非常/x"));
        WriteListFile(wiring / fs::u8path("電灯コンセント/非常/非常/非常.csv"),
                      "非常|配線|S501|-|0|\n");
        fs::create_directories(wiring / fs::u8path("非常用"));
        // The owner needs a window of its own before a dialog can be created under it and post
        // messages to it.
        ASSERT_TRUE(m_owner.CreateModeless(nullptr));
    }
    void TearDown() override
    {
        m_owner.End(host::kIdCancel);
        WireBundleFixture::TearDown();
    }
    // Reads a combo by selecting its entries one after another and taking the selected text. This
    // disturbs the selection: a combo that is not empty is left on its first entry, whatever was
    // chosen before. Call it before the Select calls whose result matters, not between them and
    // Accept.
    static host::StringList Entries(host::WindowHandle combo)
    {
        host::StringList entries;
        const auto count = host::Send(combo, host::msg::kComboGetCount);
        for (host::LResult i = 0; i < count; ++i) {
            (void)host::Send(combo, host::msg::kComboSetCurSel, static_cast<host::WParam>(i));
            entries.push_back(wirebundle::SelectedComboText(combo));
        }
        if (count > 0)
            (void)host::Send(combo, host::msg::kComboSetCurSel, 0);
        return entries;
    }
    static host::StringList PartEntries(GeneralDetailDlg& dialog, int id)
    {
        return Entries(dialog.PartCombo(id)->Handle());
    }
    // Drives the control through the dialog's own action handling, so the dependent combos are
    // refilled as well. A text the combo does not offer fails the expectation, but the test
    // carries on with the old selection.
    static void Select(GeneralDetailDlg& dialog, int control, const wchar_t* text)
    {
        EXPECT_TRUE(dialog.ApplyAction(
            host::UiAction{.controlId = control, .verb = host::UiVerb::Select, .value = text}));
    }
    // Presses OK and returns what the owner heard. Earlier messages are dropped first, so the
    // result belongs to this OK alone, and the queue has to be pumped because the texts are
    // posted, not sent.
    std::vector<std::wstring> Accept(GeneralDetailDlg& dialog)
    {
        m_owner.heard.clear();
        EXPECT_TRUE(dialog.ApplyAction(host::UiAction{.controlId = host::kIdOk}));
        host::PumpUntilIdle();
        return m_owner.heard;
    }

    // A fixture member, so it outlives the dialogs, which are locals of the test bodies and keep a
    // pointer to it.
    TrunkListOwner m_owner;
};

TEST_F(GeneralSizeDetail, ThePartCombosCascadeFromTheFirstDivisionAndFillTheKindsLists)
{
    GeneralDetailDlg dialog(&m_owner);
    ASSERT_TRUE(dialog.CreateModeless(&m_owner));
    EXPECT_EQ(PartEntries(dialog, general_ids::kDivision),
              (host::StringList{L"電灯コンセント", L"非常用"}));
    EXPECT_EQ(PartEntries(dialog, general_ids::kKind), (host::StringList{L"電灯", L"非常"}));
    EXPECT_EQ(PartEntries(dialog, general_ids::kItem), (host::StringList{L"天井隠ぺい", L"露出"}));
    EXPECT_EQ(dialog.ListFolder(), L"C:\\kx\\Parts\\経路\\配線\\電灯コンセント\\電灯");
    // A group is left out only when it repeats the row directly before it: IV, IV, CV, IV gives
    // IV, CV, IV. The two adjacent VE rows below give one entry by the same rule.
    EXPECT_EQ(Entries(dialog.Item(general_ids::kWireGroup)),
              (host::StringList{L"IV", L"CV", L"IV"}));
    EXPECT_EQ(Entries(dialog.Item(general_ids::kWireSize)),
              (host::StringList{L"1.6", L"2.0", L"3.5"}))
        << "group IV offers the sizes of all its rows";
    EXPECT_EQ(Entries(dialog.Item(general_ids::kEarth)), (host::StringList{L"E1.6", L"-"}));
    EXPECT_EQ(Entries(dialog.Item(general_ids::kConduitGroup)),
              (host::StringList{L"PF", L"VE", L"-"}));
    // Choosing a group refills its size combo with the sizes of that group's rows, here 22 and 28.
    Select(dialog, general_ids::kConduitGroup, L"VE");
    EXPECT_EQ(Entries(dialog.Item(general_ids::kConduitSize)), (host::StringList{L"22", L"28"}));

    // A kind without size lists keeps the lists as they were; a division without kinds empties
    // the kind and item combos.
    Select(dialog, general_ids::kKind, L"非常");
    EXPECT_EQ(PartEntries(dialog, general_ids::kItem), (host::StringList{L"非常"}));
    EXPECT_EQ(dialog.ListFolder(), L"C:\\kx\\Parts\\経路\\配線\\電灯コンセント\\非常");
    EXPECT_EQ(Entries(dialog.Item(general_ids::kWireGroup)),
              (host::StringList{L"IV", L"CV", L"IV"}));
    Select(dialog, general_ids::kDivision, L"非常用");
    EXPECT_TRUE(PartEntries(dialog, general_ids::kKind).empty());
    EXPECT_TRUE(PartEntries(dialog, general_ids::kItem).empty());
}

TEST_F(GeneralSizeDetail, OkPostsTheSizeAndDetailTextsAndTheDialogStays)
{
    GeneralDetailDlg dialog(&m_owner);
    ASSERT_TRUE(dialog.CreateModeless(&m_owner));
    Select(dialog, general_ids::kItem, L"露出");  // a part choice reloads the lists: pick it first
    Select(dialog, general_ids::kWireGroup, L"CV");
    Select(dialog, general_ids::kConduitGroup, L"VE");
    EXPECT_TRUE(dialog.ApplyAction(host::UiAction{
        .controlId = general_ids::kFreeText, .verb = host::UiVerb::Set, .value = L"3"}));
    EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(),
                                      host::PathToText(Folder() / "general-size-detail.png")),
              host::Status::Ok);
    // The text is built from group and size (CV, 5.5sq), a blank and the earth entry E1.6, still
    // on the first row, the conduit in parentheses (VE, 22) and the free text after an x. The
    // detail is S501 and S020 of the 露出 table.
    EXPECT_EQ(Accept(dialog), (std::vector<std::wstring>{L"chosen CV5.5sq E1.6(VE22)x3 / 2|3"}));
    EXPECT_TRUE(dialog.Handle().IsVisible()) << "the owner hides it";

    struct Case {
        const char* what;
        const wchar_t* item;
        const wchar_t* earth;
        const wchar_t* conduit;
        const wchar_t* freeText;
        const wchar_t* heard;
    };
    // An entry "-" drops its part: without a conduit the parentheses go too, and an empty free
    // text leaves out the x. The detail keeps its separator even when both attributes are missing.
    const Case cases[] = {
        {"a table without the two attributes", L"天井隠ぺい", L"-", L"-", L"",
         L"chosen CV5.5sq / |"},
        {"earth none leaves a blank before the conduit", L"露出", L"-", L"PF", L"",
         L"chosen CV5.5sq (PF16) / 2|3"},
    };
    // One dialog serves all cases, so each round sets every input again. The item comes first
    // because choosing it reloads the size lists and would undo the other choices.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Select(dialog, general_ids::kItem, c.item);
        Select(dialog, general_ids::kEarth, c.earth);
        Select(dialog, general_ids::kConduitGroup, c.conduit);
        Select(dialog, general_ids::kWireGroup, L"CV");
        EXPECT_TRUE(dialog.ApplyAction(host::UiAction{
            .controlId = general_ids::kFreeText, .verb = host::UiVerb::Set, .value = c.freeText}));
        EXPECT_EQ(Accept(dialog), (std::vector<std::wstring>{c.heard}));
    }
}

TEST_F(GeneralSizeDetail, CancelTellsTheOwnerAndHidesTheDialog)
{
    GeneralDetailDlg dialog(&m_owner);
    ASSERT_TRUE(dialog.CreateModeless(&m_owner));
    EXPECT_TRUE(dialog.ApplyAction(host::UiAction{.controlId = host::kIdCancel}));
    // The cancel message is posted like the chosen one, so it reaches the owner only once the
    // queue is pumped.
    host::PumpUntilIdle();
    EXPECT_EQ(m_owner.heard, (std::vector<std::wstring>{L"cancelled 0 0"}));
    EXPECT_FALSE(dialog.Handle().IsVisible());
    EXPECT_TRUE(dialog.Handle().Exists()) << "kept for the next open";
    EXPECT_EQ(host::Send(dialog.Handle(), host::msg::kKeepFocus), 1);
}

TEST_F(GeneralSizeDetail, WithoutAStandardPartsFolderNothingIsListedAndTheDetailStaysEmpty)
{
    // Writing no value removes the entry, and this has to happen before the dialog is created and
    // fills its combos.
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"標準部品", std::nullopt));
    GeneralDetailDlg dialog(&m_owner);
    ASSERT_TRUE(dialog.CreateModeless(&m_owner));
    EXPECT_TRUE(PartEntries(dialog, general_ids::kDivision).empty());
    EXPECT_TRUE(dialog.ListFolder().empty());
    EXPECT_TRUE(Entries(dialog.Item(general_ids::kWireGroup)).empty());
    EXPECT_TRUE(dialog.ApplyAction(host::UiAction{
        .controlId = general_ids::kFreeText, .verb = host::UiVerb::Set, .value = L"T"}));
    // With no sizes to choose, only the x and the free text remain. The detail is wholly empty,
    // without the separator that a table lacking the attributes would still give.
    EXPECT_EQ(Accept(dialog), (std::vector<std::wstring>{L"chosen xT / "}));
}

TEST_F(GeneralSizeDetail, TheSampleLibraryOffersTheLightingKindsSizes)
{
    // Uses the library in the source tree instead of the fixture's small one, so changes to that
    // data can change the expectations below.
    const fs::path library = fs::path(KX_SOURCE_ROOT) / "data" / "Parts";
    ASSERT_TRUE(
        host::WriteProfileString(MainFile(), L"環境設定", L"標準部品", host::PathToText(library)));
    GeneralDetailDlg dialog(&m_owner);
    ASSERT_TRUE(dialog.CreateModeless(&m_owner));
    EXPECT_EQ(PartEntries(dialog, general_ids::kDivision),
              (host::StringList{L"電気", L"電灯コンセント", L"強電", L"弱電"}))
        << "in the order file's order";
    Select(dialog, general_ids::kDivision, L"電灯コンセント");
    EXPECT_EQ(PartEntries(dialog, general_ids::kKind), (host::StringList{L"電灯"}));
    EXPECT_EQ(PartEntries(dialog, general_ids::kItem), (host::StringList{L"天井隠ぺい", L"露出"}));
    EXPECT_EQ(Entries(dialog.Item(general_ids::kWireGroup)), (host::StringList{L"IV", L"VVF"}));
    EXPECT_EQ(Entries(dialog.Item(general_ids::kConduitGroup)),
              (host::StringList{L"-", L"E", L"PF"}));
    // Reading the wire groups above left IV selected with its first size, 1.6, so only earth and
    // conduit need a choice here. The missing S020 leaves the part after the separator empty.
    Select(dialog, general_ids::kEarth, L"E2.0");
    Select(dialog, general_ids::kConduitGroup, L"PF");
    EXPECT_EQ(Accept(dialog), (std::vector<std::wstring>{L"chosen IV1.6 E2.0(PF16) / E01|"}))
        << "the first item's table gives S501 and no S020";
}

}  // namespace
