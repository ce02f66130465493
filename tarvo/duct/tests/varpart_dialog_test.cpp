// The duct fitting parts dialog: its view lists, the size rows of the size file, the size rules
// run as each edit loses the focus, the preview drawing of the chosen view, edit mode on a placed
// fitting, the result kinds and the KX_DUCT_VARIABLE command around it.
#include "tarvo/duct/parts/parts_dialog.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/parts_dialog_template.h"
#include "tarvo/duct/parts/size_rules.h"
#include "tarvo/duct/parts/variable_command.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/encoding.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/ui/canvas.h"
#include "host/ui/combo_box.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace ids = duct::parts_dialog;

// Queue() puts this title on each action, so it has to match the dialog's own title for queued
// input to reach the dialog.
constexpr wchar_t kCaption[] = L"ダクト部品配置";
// The parts folder as the program names it. LibraryDir() is the same folder on the disk of the
// test, and the setting made in SetUp() names it once more, so the three have to be changed
// together.
constexpr wchar_t kLibrary[] = L"C:\\kx\\Parts\\経路部品\\";

// A diagonal line from 0,0 to 100,100: enough for a preview to draw something.
constexpr char kPreviewDxf[] =
    "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n100\n21\n100\n0\nENDSEC\n0\nEOF\n";

// The cross part: twenty shown sizes, the branch radii and the length at 0 so that a rule that
// runs shows.
constexpr char kCrossSizes[] =
    "|P170|cross\n"
    "W1|1000|1\nH1|300|1\nW2|400|1\nH2|300|1\nW3|600|1\nH3|300|1\nW4|400|1\nH4|300|1\n"
    "A2|90|1\nA4|90|1\nR2|0|1\nR4|0|1\nL3|0|1\nL1|100|1\nL2|100|1\nL4|100|1\n"
    "F1|30|1\nF2|30|1\nF3|30|1\nF4|30|1\n";

// A case sets the options and writes the files first, and then opens the dialog, because the
// dialog fills its lists, rows and preview from them as it opens. Without a fitting the dialog
// places new parts; with one it is in edit mode.
class VarPartDialogTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("経路部品=C:\\kx\\Parts\\経路部品");
    }

    host::ObjectIdList ModelSpaceIds()
    {
        auto space = Db().OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        return space ? space->EntityIds() : host::ObjectIdList();
    }

    fs::path LibraryDir() const { return Installation() / "Parts" / "経路部品"; }

    // The part table is written in code page 932. A text that does not encode ends this helper
    // with a failure and leaves the file unwritten; the calling test goes on.
    void WriteCp932(const fs::path& path, const std::wstring& text)
    {
        auto bytes = host::Encode(text, host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes);
        WriteBytes(path, *bytes);
    }

    // A part of the library: its table (name.csv, SPNM LJD120 and the shape rows given), its size
    // file and previews of the views given; the state's part table path names it.
    void UsePart(const std::string& name, const std::string& sizes, const std::wstring& shapeRows,
                 std::initializer_list<int> previewTypes = {})
    {
        WriteCp932(LibraryDir() / (name + ".csv"),
                   L"part|duct|SPNM|LJD120|1|0|1|1|\n" + shapeRows);
        // The size file has the table's name with .siz, so the dialog can find it from
        // partTablePath alone. Its bytes are written as given, without the change of code page.
        WriteBytes(LibraryDir() / (name + ".siz"), sizes);
        for (const int type : previewTypes)
            WriteBytes(LibraryDir() / ("LJD120-0" + std::to_string(type) + ".dxf"), kPreviewDxf);
        // The path is the program's own form of the folder, not LibraryDir(), and has to be set
        // before the dialog opens.
        duct::PartState().partTablePath = kLibrary + host::FromUtf8(name) + L".csv";
    }

    static std::vector<std::wstring> ViewEntries(const CDuctParts& dialog)
    {
        host::ComboBox list;
        EXPECT_TRUE(list.Bind(dialog.Item(ids::kViewList)));
        std::vector<std::wstring> entries;
        for (int i = 0; i < list.Count(); ++i)
            entries.push_back(list.ItemText(i));
        (void)list.Unbind();
        return entries;
    }

    static std::wstring EditText(const CDuctParts& dialog, int row)
    {
        return dialog.Item(ids::kFirstSizeEdit + row).Text();
    }

    static void Queue(std::vector<host::UiAction> actions)
    {
        // The actions are taken by value because the caption is filled in and each one is moved
        // into the queue. They have to be queued before DoModal() or the command is called, since
        // both return after the dialog has closed.
        for (host::UiAction& action : actions) {
            action.windowCaption = kCaption;
            host::InputQueue::Get().Push(std::move(action));
        }
    }

    static host::UiAction Click(int id) { return {.controlId = id, .verb = host::UiVerb::Click}; }

    static std::wstring TableSize(const std::wstring& name)
    {
        // DuctParts_GetTableSize() answers 0 when it finds the name. The marker keeps a missing
        // size apart from one stored as empty text.
        std::wstring text;
        return DuctParts_GetTableSize(name, text) == 0 ? text : L"(none)";
    }

    // The black pixels of the preview frame as it paints now.
    static int PreviewInk(const CDuctParts& dialog)
    {
        const auto picture = host::RenderWindow(dialog.Item(ids::kPreviewFrame));
        EXPECT_TRUE(picture);
        // Without a picture the count is -1, which fails both the check for 0 and the check for
        // more than 20.
        if (!picture)
            return -1;
        const host::Bitmap bitmap = picture->RenderToBitmap();
        int ink = 0;
        // The sunken edge is left out.
        for (int y = 2; y < bitmap.Height() - 2; ++y)
            for (int x = 2; x < bitmap.Width() - 2; ++x)
                ink += bitmap.ColorAt(x, y) == host::Rgb{0, 0, 0} ? 1 : 0;
        return ink;
    }

    // A placed fitting with its attribute record and KX_DUCTPARA list.
    host::ObjectId Fitting(const host::StringList& attributes, const host::StringList& para)
    {
        const host::ObjectId id = builder->Place({.name = L"RBL-120", .at = {0, 0, 0}});
        EXPECT_EQ(hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, attributes),
                  hostutil::XDataWrite::Written);
        // An empty list writes no KX_DUCTPARA record at all, which is the fitting without
        // parameters that edit mode has to cope with.
        if (!para.empty()) {
            EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_DUCTPARA", para),
                      hostutil::XDataWrite::Written);
        }
        return id;
    }
};

// Opens the dialog modeless, as the modal run sets it up.
struct OpenedDialog {
    CDuctParts dialog;
    explicit OpenedDialog(host::ObjectId fitting = {})
    {
        // The fitting has to be set before the window is created, because the set-up reads it to
        // choose between placing and editing; a null id means placing.
        dialog.SetFitting(fitting);
        EXPECT_TRUE(dialog.CreateModeless());
    }
    ~OpenedDialog() { dialog.End(host::kIdCancel); }
};

// The order matters: in the full list the representation type is the index plus 1, so 左側面 at index
// 3 is type 4.
const std::vector<std::wstring> kAllViews = {L"平面", L"底面", L"右側面", L"左側面", L"正面", L"背面"};

TEST_F(VarPartDialogTest, TheCustomerVariantOffersThreeViewsForReshapingParts)
{
    struct Case {
        const char* what;
        bool rvm;
        const char* table;
        std::vector<std::wstring> views;
    };
    // The four parts have the same size file, so the part's name and the variant option alone
    // decide between the three views and the six.
    const Case cases[] = {
        {"customer variant, round-to-square part", true, "角丸変形",
         {L"平面", L"右側面", L"左側面"}},
        {"customer variant, enlarging part", true, "拡大縮小", {L"平面", L"右側面", L"左側面"}},
        {"customer variant, another part", true, "エルボ", kAllViews},
        {"standard, round-to-square part", false, "角丸変形", kAllViews},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        duct::DuctOptions().rvmVariant = c.rvm;
        UsePart(c.table, "|P120|part\nW1|400|1\n", L"");
        OpenedDialog opened;
        EXPECT_EQ(ViewEntries(opened.dialog), c.views);
        EXPECT_EQ(opened.dialog.ReducedViewList(), c.views.size() == 3);
        EXPECT_TRUE(opened.dialog.Item(ids::kViewList).IsEnabled());
    }
}

TEST_F(VarPartDialogTest, EachViewPreviewsItsOwnDrawing)
{
    struct Case {
        const char* what;
        bool rvm;
        int index;
        int type;
        const wchar_t* preview;  // empty: the area stays white
    };
    // In the reduced list the index no longer follows the type: 0, 1 and 2 stand for types 1, 3
    // and 4, since the views between and after them are left out. Index 2 there and index 3 in the
    // full list lead to the same LJD120-04.dxf.
    const Case cases[] = {
        {"reduced list, 左側面", true, 2, 4, L"LJD120-04.dxf"},
        {"reduced list, 右側面", true, 1, 3, L"LJD120-03.dxf"},
        {"reduced list, 平面", true, 0, 1, L"LJD120-01.dxf"},
        {"full list, 左側面", false, 3, 4, L"LJD120-04.dxf"},
        {"full list, 正面 has no drawing", false, 4, 5, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        duct::DuctOptions().rvmVariant = c.rvm;
        UsePart("角丸変形", "|P120|part\nW1|400|1\n", L"", {1, 3, 4});
        OpenedDialog opened;
        ASSERT_TRUE(opened.dialog.ApplyAction(
            {.controlId = ids::kViewList, .verb = host::UiVerb::Select, .value = c.index}));
        EXPECT_EQ(opened.dialog.ViewIndex(), c.index);
        EXPECT_EQ(opened.dialog.RepresentationType(), c.type);
        const int ink = PreviewInk(opened.dialog);
        if (*c.preview == L'\0') {
            EXPECT_EQ(opened.dialog.PreviewPath(), L"");
            EXPECT_EQ(ink, 0);
        } else {
            EXPECT_EQ(opened.dialog.PreviewPath(), kLibrary + std::wstring(c.preview));
            EXPECT_GT(ink, 20) << "the line is drawn across the area";
        }
    }
}

TEST_F(VarPartDialogTest, APartNameLeavingTheLibraryShowsNoPreview)
{
    // One name climbs out with parent steps, one is absolute and one is empty. With each of them
    // the dialog still opens, with no preview path and no black pixel in the frame.
    for (const wchar_t* name : {L"..\\..\\LJD120", L"C:\\other\\LJD120", L""}) {
        SCOPED_TRACE(host::ToUtf8(name));
        WriteCp932(LibraryDir() / "part.csv", L"part|duct|SPNM|" + std::wstring(name) + L"|1|\n");
        WriteBytes(LibraryDir() / "part.siz", "|P120|part\nW1|400|1\n");
        WriteBytes(Installation() / "Parts" / "LJD120-01.dxf", kPreviewDxf);
        duct::PartState().partTablePath = kLibrary + std::wstring(L"part.csv");
        OpenedDialog opened;
        EXPECT_EQ(PreviewInk(opened.dialog), 0);
        EXPECT_EQ(opened.dialog.PreviewPath(), L"");
    }
}

TEST_F(VarPartDialogTest, TheSizeFileFillsTheRowsItOffers)
{
    // The last field decides whether a size gets a row: W1, H1 and l1 have 1 and are shown, Z2 and
    // -9 have 0 and are skipped without leaving a gap. Values are shown with one decimal, so
    // 300.04 becomes 300.0, and l1 keeps its small letter.
    UsePart("エルボ", "|p120|elbow\nW1|400|1\nH1|300.04|1\nZ2|0|0\nl1|100|1\n-9|-99999|0\n", L"");
    OpenedDialog opened;
    const CDuctParts& d = opened.dialog;
    EXPECT_EQ(d.Item(ids::kPartNameLabel).Text(), L"エルボ");
    ASSERT_EQ(d.ShownSizeCount(), 3);
    const std::wstring names[] = {L"W1", L"H1", L"l1"};
    const std::wstring values[] = {L"400.0", L"300.0", L"100.0"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(d.Item(ids::kFirstSizeLabel + i).IsVisible());
        EXPECT_EQ(d.Item(ids::kFirstSizeLabel + i).Text(), names[i]);
        EXPECT_TRUE(d.Item(ids::kFirstSizeEdit + i).IsEnabled());
        EXPECT_EQ(EditText(d, i), values[i]);
    }
    for (int i = 3; i < ids::kSizeRows; ++i) {
        EXPECT_FALSE(d.Item(ids::kFirstSizeLabel + i).IsVisible()) << i;
        EXPECT_FALSE(d.Item(ids::kFirstSizeEdit + i).IsEnabled()) << i;
    }
    EXPECT_EQ(duct::PartState().programCode, L"LJD120") << "the lower-case code is mapped";
    EXPECT_FALSE(d.Item(ids::kOkButton).IsVisible());
    EXPECT_TRUE(d.Item(ids::kInsertButton).IsVisible());
    EXPECT_TRUE(d.Item(host::kIdOk).IsVisible());
}

TEST_F(VarPartDialogTest, AMissingSizeFileShowsNoSizes)
{
    // UsePart() is not called, so neither the table nor the size file is written; the dialog has
    // to open all the same, with an empty size table.
    duct::PartState().partTablePath = kLibrary + std::wstring(L"absent.csv");
    OpenedDialog opened;
    EXPECT_EQ(opened.dialog.ShownSizeCount(), 0);
    EXPECT_EQ(opened.dialog.Item(ids::kPartNameLabel).Text(), L"");
    EXPECT_FALSE(opened.dialog.Item(ids::kFirstSizeLabel).IsVisible());
    EXPECT_TRUE(duct::PartState().sizeTable.empty());
}

// Each of the twenty edits of the cross, typed into and left: the sizes of W, H and A rows derive
// the branch radii and the length; W1 and H1 are copied to the arms first; the others derive
// nothing.
TEST_F(VarPartDialogTest, EveryEditRunsTheRulesOfItsSizeWhenItLosesTheFocus)
{
    struct Case {
        int row;
        const wchar_t* typed;
        std::vector<std::pair<std::wstring, std::wstring>> expected;
    };
    using Pairs = std::vector<std::pair<std::wstring, std::wstring>>;
    const Pairs untouched = {{L"R2", L"0.0"}, {L"R4", L"0.0"}, {L"L3", L"0.0"}, {L"W2", L"400.0"}};
    const Pairs base = {{L"R2", L"285.7"}, {L"R4", L"285.7"}, {L"L3", L"900.0"}};
    // The expected radii fit W1 times the arm's share of the area of the three arms, and at least
    // 200. With the sizes as filed, R2 is 1000 x 120000 / (120000 + 180000 + 120000) = 285.7. An
    // H4 of 150 would give R4 1000 x 60000 / 360000 = 166.7, which is raised to 200.0. In row 0 W1
    // is copied to the arms first, so three equal shares give 333.3.
    const Case cases[] = {
        {0, L"1000", {{L"W2", L"1000.0"}, {L"W3", L"1000.0"}, {L"W4", L"1000.0"},
                      {L"R2", L"333.3"}, {L"R4", L"333.3"}, {L"L3", L"1500.0"}}},
        {1, L"500", {{L"H2", L"500.0"}, {L"H3", L"500.0"}, {L"H4", L"500.0"}, {L"R2", L"285.7"},
                     {L"L3", L"900.0"}}},
        {2, L"600", {{L"R2", L"375.0"}, {L"R4", L"250.0"}, {L"L3", L"1200.0"}}},
        {3, L"0", {{L"R2", L"200.0"}, {L"R4", L"400.0"}, {L"L3", L"900.0"}}},
        {4, L"300", {{L"R2", L"363.6"}, {L"R4", L"363.6"}, {L"L3", L"900.0"}}},
        {5, L"600", {{L"R2", L"200.0"}, {L"R4", L"200.0"}, {L"L3", L"900.0"}}},
        {6, L"800", {{L"R2", L"222.2"}, {L"R4", L"444.4"}, {L"L3", L"1500.0"}}},
        {7, L"150", {{L"R2", L"333.3"}, {L"R4", L"200.0"}, {L"L3", L"900.0"}}},
        {8, L"45", base},
        {9, L"45", base},
        {10, L"123", {{L"R2", L"123"}, {L"R4", L"0.0"}, {L"L3", L"0.0"}}},
        {11, L"123", {{L"R2", L"0.0"}, {L"R4", L"123"}, {L"L3", L"0.0"}}},
        {12, L"123", {{L"R2", L"0.0"}, {L"R4", L"0.0"}, {L"L3", L"123"}}},
        {13, L"50", untouched}, {14, L"50", untouched}, {15, L"50", untouched},
        {16, L"10", untouched}, {17, L"10", untouched}, {18, L"10", untouched},
        {19, L"10", untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        UsePart("クロス", kCrossSizes, L"");
        OpenedDialog opened;
        CDuctParts& d = opened.dialog;
        ASSERT_EQ(d.ShownSizeCount(), ids::kSizeRows);
        ASSERT_TRUE(d.ApplyAction({.controlId = ids::kFirstSizeEdit + c.row,
                                   .verb = host::UiVerb::Set,
                                   .value = std::wstring(c.typed)}));
        // The typed text stays as it is, 123 and not 123.0; the sizes the rules write have one
        // decimal.
        EXPECT_EQ(EditText(d, c.row), c.typed);
        for (const auto& [name, value] : c.expected) {
            std::wstring shown;
            for (int i = 0; i < d.ShownSizeCount(); ++i)
                if (d.Item(ids::kFirstSizeLabel + i).Text() == name)
                    shown = EditText(d, i);
            EXPECT_EQ(shown, value) << host::ToUtf8(name);
        }
    }
}

TEST_F(VarPartDialogTest, ARuleWritesASizeNotOfferedIntoTheTable)
{
    // W2, W3 and W4 have no row here because of their 0, so copying W1 can reach them in the size
    // table alone. Derived sizes go there at once while the typed 250 waits in its edit: W3 reads
    // 250.0 and W1 still 500.
    UsePart("クロス", "|P170|cross\nW1|500|1\nW2|0|0\nW3|0|0\nW4|0|0\n", L"");
    OpenedDialog opened;
    ASSERT_EQ(opened.dialog.ShownSizeCount(), 1);
    ASSERT_TRUE(opened.dialog.ApplyAction({.controlId = ids::kFirstSizeEdit,
                                           .verb = host::UiVerb::Set,
                                           .value = std::wstring(L"250")}));
    EXPECT_EQ(TableSize(L"W3"), L"250.0");
    EXPECT_EQ(TableSize(L"W1"), L"500") << "the edit reaches the table only when accepted";
}

TEST_F(VarPartDialogTest, TheFourWaysToCloseTheDialog)
{
    struct Case {
        const char* what;
        bool edit;
        int button;
        int answer;
        int kind;
    };
    // The two placing buttons and the edit button all end the dialog with kIdOk, so ResultKind()
    // is what tells them apart.
    const Case cases[] = {
        {"単独", false, host::kIdOk, host::kIdOk, CDuctParts::kSinglePlacement},
        {"割込", false, ids::kInsertButton, host::kIdOk, CDuctParts::kInsertIntoRoutes},
        {"OK in edit mode", true, ids::kOkButton, host::kIdOk, CDuctParts::kEditAccepted},
        {"ｷｬﾝｾﾙ", false, host::kIdCancel, host::kIdCancel, CDuctParts::kSinglePlacement},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The table says MARU, which gives shape flag 0 to a new part. The edited fitting carries
        // no shape entry of its own and ends with 1, which shows that the table's value is not
        // taken for it.
        UsePart("エルボ", "|P120|elbow\nW1|400|1\nH1|300|1\n", L"part|duct|S016|MARU|1|\n");
        const host::ObjectId fitting =
            c.edit ? Fitting({L"SPNM|エルボ|1|1|99|1|"}, {L"複線PG:LJD120", L"VsNo:1", L"材質:1",
                                                        L"複線角度:90", L"複線倍率:1.0",
                                                        L"W1:400", L"H1:300"})
                   : host::ObjectId();
        Queue({{.controlId = ids::kFirstSizeEdit, .verb = host::UiVerb::Set,
                .value = std::wstring(L"650")},
               Click(c.button)});
        CDuctParts dialog;
        dialog.SetFitting(fitting);
        EXPECT_EQ(dialog.DoModal(), c.answer);
        if (c.answer != host::kIdOk) {
            EXPECT_EQ(TableSize(L"W1"), L"400") << "a cancel stores nothing";
            continue;
        }
        EXPECT_EQ(dialog.ResultKind(), c.kind);
        EXPECT_EQ(TableSize(L"W1"), L"650") << "the shown sizes are stored";
        EXPECT_EQ(duct::PartState().shapeFlag, c.edit ? 1 : 0)
            << "new parts take the table's S016; an edited fitting its own record";
    }
}

TEST_F(VarPartDialogTest, EditModeShowsTheFittingsSizesAndView)
{
    UsePart("エルボ", "|P120|elbow\nW1|400|1\nH1|300|1\nZ2|0|0\n", L"part|duct|S016|KAKU|1|\n");
    // VsNo:5 is type 5 and so index 4 of the full list. W1 and H1 replace the file's 400 and 300
    // in the edits, Z2 has no row and goes to the table, and Q9, which the size file does not
    // list, is dropped.
    const host::ObjectId fitting =
        Fitting({L"SPNM|エルボ|1|1|99|1|", L"S041|MARU|1|1|99|1|"},
                {L"複線PG:LJD120", L"VsNo:5", L"材質:1", L"複線角度:90", L"複線倍率:1.0",
                 L"W1:650", L"H1:250.5", L"Z2:75", L"Q9:1"});
    // A code left from an earlier part; it has to be replaced by LJD120 while the dialog opens.
    duct::PartState().programCode = L"LJD999";
    OpenedDialog opened(fitting);
    const CDuctParts& d = opened.dialog;
    EXPECT_EQ(ViewEntries(d), kAllViews);
    EXPECT_EQ(d.ViewIndex(), 4);
    host::ComboBox list;
    ASSERT_TRUE(list.Bind(d.Item(ids::kViewList)));
    EXPECT_EQ(list.ItemText(list.Selection()), L"正面");
    (void)list.Unbind();
    EXPECT_FALSE(d.Item(ids::kViewList).IsEnabled());
    EXPECT_FALSE(d.Item(ids::kInsertButton).IsVisible());
    EXPECT_FALSE(d.Item(host::kIdOk).IsVisible());
    EXPECT_TRUE(d.Item(ids::kOkButton).IsVisible());
    // Sizes from a fitting are shown with six decimals, those from the size file with one.
    EXPECT_EQ(EditText(d, 0), L"650.000000");
    EXPECT_EQ(EditText(d, 1), L"250.500000");
    EXPECT_EQ(TableSize(L"Z2"), L"75.000000") << "a size not shown goes to the table";
    EXPECT_EQ(TableSize(L"Q9"), L"(none)");
    EXPECT_EQ(duct::PartState().programCode, L"LJD120");
}

TEST_F(VarPartDialogTest, EditModeStopsAtWhatItCannotRead)
{
    struct Case {
        const char* what;
        host::StringList attributes;
        host::StringList para;
        int shown;  // rows shown when the set-up stopped
    };
    const host::StringList list = {L"複線PG:LJD120", L"VsNo:5", L"材質:1", L"複線角度:90",
                                   L"複線倍率:1.0", L"W1:650"};
    // The set-up works in two stages. Without a usable part name it stops before the size file,
    // with no rows; without a parameter list or its code item it stops after it, with two rows
    // holding the file's values.
    const Case cases[] = {
        {"no part name", {L"S016|KAKU|1|"}, list, 0},
        {"a part name out of the library", {L"SPNM|..\\..\\エルボ|1|"}, list, 0},
        {"no parameter list", {L"SPNM|エルボ|1|"}, {}, 2},
        {"no code item", {L"SPNM|エルボ|1|"}, {L"VsNo:5", L"W1:650"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UsePart("エルボ", "|P120|elbow\nW1|400|1\nH1|300|1\n", L"");
        WriteBytes(Installation() / "Parts" / "エルボ.siz", "|P120|elbow\nW1|1|1\n");
        OpenedDialog opened(Fitting(c.attributes, c.para));
        CDuctParts& d = opened.dialog;
        EXPECT_EQ(d.ShownSizeCount(), c.shown);
        if (c.shown > 0) {
            EXPECT_EQ(EditText(d, 0), L"400.0") << "the fitting's sizes are not put in";
        }
        // A VsNo:5 in the list is not applied once the set-up has stopped, so the first view stays
        // chosen. Calling the set-up again by hand gives the failure answer 1.
        EXPECT_EQ(d.ViewIndex(), 0);
        EXPECT_EQ(DuctParts_InitFromFitting(d), 1);
    }
}

TEST_F(VarPartDialogTest, APictureOfTheDialog)
{
    duct::DuctOptions().rvmVariant = true;
    UsePart("角丸変形", kCrossSizes, L"", {4});
    OpenedDialog opened;
    ASSERT_TRUE(opened.dialog.ApplyAction(
        {.controlId = ids::kViewList, .verb = host::UiVerb::Select, .value = 2}));
    const fs::path out = fs::path(KX_TEST_OUTPUT_DIR) / "varpart_dialog";
    fs::create_directories(out);
    const fs::path picture = out / "parts_dialog.png";
    ASSERT_EQ(host::RenderWindowToPng(opened.dialog.Handle(), host::PathToText(picture)),
              host::Status::Ok);
    EXPECT_GT(fs::file_size(picture), 1000u);
    EXPECT_GT(PreviewInk(opened.dialog), 20);
}

// The placement palette as a test sees the command use it.
class RecordingPalette final : public duct::PartPlacementPalette {
public:
    bool IsContinuationPending() const override { return pending; }
    bool ResumeInCurrentDrawing() override
    {
        // The answer tells the command whether the placement goes on; with true it keeps the size
        // table.
        ++resumed;
        return further;
    }
    bool OpenForPart(const std::wstring& command) override
    {
        opened.push_back(command);
        // Code and type are copied during the call, because they are what the command has to have
        // ready in the shared state by the time it opens the palette.
        code = duct::PartState().programCode;
        type = duct::PartState().representationType;
        return further;
    }
    bool pending = false;
    bool further = false;
    int resumed = 0;
    std::vector<std::wstring> opened;
    std::wstring code;
    int type = 0;
};

TEST_F(VarPartDialogTest, TheCommandHandsTheAcceptedPartOn)
{
    struct Case {
        const char* what;
        const char* sizes;
        bool pending;
        bool further;
        std::vector<host::UiAction> actions;
        int resumed;
        std::vector<std::wstring> opened;
        bool tableKept;
    };
    const host::UiAction leftSide{.controlId = ids::kViewList, .verb = host::UiVerb::Select,
                                  .value = 2};
    const char* elbow = "|P120|elbow\nW1|400|1\n";
    const Case cases[] = {
        {"単独 opens the palette", elbow, false, false, {leftSide, Click(host::kIdOk)}, 0,
         {L"KX_DUCT_VARIABLE"}, false},
        {"a placement that goes on keeps the sizes", elbow, false, true,
         {leftSide, Click(host::kIdOk)}, 0, {L"KX_DUCT_VARIABLE"}, true},
        {"an unknown part code places nothing", "|P999|odd\nW1|400|1\n", false, true,
         {Click(host::kIdOk)}, 0, {}, false},
        {"cancel", elbow, false, true, {Click(host::kIdCancel)}, 0, {}, false},
        {"a pending placement resumes without the dialog", elbow, true, false, {}, 1, {}, false},
        {"and keeps the sizes for a further drawing", elbow, true, true, {}, 1, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        duct::DuctOptions().rvmVariant = true;
        UsePart("角丸変形", c.sizes, L"");
        // A code from an earlier part, so that LJD120 in the palette has to come from the accepted
        // part.
        duct::PartState().programCode = L"LJD110";
        // A resumed placement shows no dialog that would fill the table, so the sizes of the
        // earlier run are put in by hand.
        if (c.pending)
            duct::PartState().sizeTable = {{L"", L"P120"}, {L"W1", L"1", L"1"}};
        RecordingPalette palette;
        palette.pending = c.pending;
        palette.further = c.further;
        // The command works with a pointer to this local palette, which has to be taken back at
        // the end of the pass, before the palette goes out of scope.
        duct::SetPartPlacementPalette(&palette);
        Queue(c.actions);
        duct::RunDuctVariableCommand();
        EXPECT_EQ(palette.resumed, c.resumed);
        EXPECT_EQ(palette.opened, c.opened);
        if (!c.opened.empty()) {
            EXPECT_EQ(palette.code, L"LJD120");
            EXPECT_EQ(palette.type, 4) << "左側面 of the reduced list";
        }
        // The sizes outlive the command when a placement was opened or resumed and goes on. An
        // unknown code and a cancel drop them, although the palette would answer true.
        EXPECT_EQ(!duct::PartState().sizeTable.empty(), c.tableKept);
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "the dialog took its answers";
        duct::ResetPartPlacementPalette();
    }
}

TEST_F(VarPartDialogTest, InsertingAsksForTheArmsOfThePart)
{
    // P140 becomes LJD140 with three arms, and the command then asks for routes. No pick is
    // queued, so the insertion gives up with its message and the size table is emptied.
    UsePart("ティー", "|P140|tee\nW1|400|1\n", L"");
    Queue({Click(ids::kInsertButton)});
    duct::RunDuctVariableCommand();
    EXPECT_EQ(duct::PartState().programCode, L"LJD140");
    EXPECT_EQ(duct::PartState().armCount, 3);
    EXPECT_TRUE(duct::PartState().sizeTable.empty());
    const std::wstring said = host::Transcript::Get().Text();
    EXPECT_NE(said.find(L"1ダクト経路を選択"), std::wstring::npos) << host::ToUtf8(said);
    EXPECT_NE(said.find(L"割込処理ができませんでした。"), std::wstring::npos)
        << "no route picked: the insertion says so";
}

TEST_F(VarPartDialogTest, WithoutAPaletteASinglePlacementPlacesNothing)
{
    // No palette is registered here, so the accepted part has nowhere to go: its code stays in the
    // state, the sizes are cleared and the drawing remains empty.
    UsePart("エルボ", "|P120|elbow\nW1|400|1\n", L"");
    Queue({Click(host::kIdOk)});
    duct::RunDuctVariableCommand();
    EXPECT_EQ(ModelSpaceIds().size(), 0u);
    EXPECT_TRUE(duct::PartState().sizeTable.empty());
    EXPECT_EQ(duct::PartState().programCode, L"LJD120");
}

}  // namespace
}  // namespace tarvo::testing
