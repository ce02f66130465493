// The 3D-attribute page of the batch job: the sizes it starts from, the rows it writes for a
// solid or a 3D drawing, its control groups and its end codes.
#include "AddIn/KXUserParts/pages/solid_page.h"
#include "AddIn/KXUserParts/pages/solid_rules.h"
#include "AddIn/KXUserParts/table/table_rows.h"

#include "AddIn/KXUserParts/tests/up_fixture.h"

#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/window_render.h"

namespace kxup_test {
namespace {

namespace solid_ids = kxup::solid_page;

// A part table row of ten fields with the ID and the value.
std::wstring Row(const wchar_t* id, const wchar_t* value)
{
    // Ten fields, with the ID third and the value fourth. The rest is filler to reach the length
    // of a real row.
    return std::wstring(L"a|b|") + id + L"|" + value + L"|1|1|1|1|1|c";
}

std::wstring Value(const host::StringList& rows, const wchar_t* id)
{
    std::wstring value;
    return kxup::GetRowValue(id, rows, value) < 0 ? L"<none>" : value;
}

TEST(SolidRules, TheWidthComesFromSsl0ElseSsd0AndALoneDashCountsForNothing)
{
    struct Case {
        const char* says;
        host::StringList rows;
        std::wstring width, depth, height;
    };
    const Case cases[] = {
        {"SSL0 '-' and SSD0 300", {Row(L"SSL0", L"-"), Row(L"SSD0", L"300")}, L"300", L"", L""},
        {"SSL0 missing and SSD0 '-'", {Row(L"SSD0", L"-")}, L"", L"", L""},
        {"SSL0 before SSD0",
         {Row(L"SSL0", L"500"), Row(L"SSD0", L"300"), Row(L"SSW0", L"200"), Row(L"SSH0", L"90")},
         L"500", L"200", L"90"},
        {"empty values", {Row(L"SSL0", L""), Row(L"SSW0", L"-")}, L"", L"", L""},
    };
    for (const Case& c : cases) {
        kxup::SolidAttributes solid;
        // The old width shows that it is really replaced: a case without a usable value has to end
        // with an empty width, not with "old".
        solid.width = L"old";
        kxup::PrefillSolidSizes(c.rows, solid);
        // For the first case SSL0 is a dash, so the width is taken from SSD0 and becomes 300. In
        // the third case SSL0 already gives 500 and SSD0's 300 is passed over.
        EXPECT_EQ(solid.width, c.width) << c.says;
        EXPECT_EQ(solid.depth, c.depth) << c.says;
        EXPECT_EQ(solid.height, c.height) << c.says;
    }
}

TEST(SolidRules, ADrawingBelowParts3dwgIsWrittenRelativeAndOneElsewhereWhole)
{
    // The part cut off is the parts folder followed by "\Parts3dwg\", which leaves "v\a.dwg" with
    // its subfolder.
    EXPECT_EQ(kxup::RelativeDwgPath(L"C:\\KX\\Parts\\Parts3dwg\\v\\a.dwg", L"C:\\KX\\Parts"),
              L"v\\a.dwg");
    EXPECT_EQ(kxup::RelativeDwgPath(L"D:\\other\\a.dwg", L"C:\\KX\\Parts"), L"D:\\other\\a.dwg");
    EXPECT_EQ(kxup::RelativeDwgPath(L"c:\\kx\\parts\\Parts3dwg\\a.dwg", L"C:\\KX\\Parts"),
              L"c:\\kx\\parts\\Parts3dwg\\a.dwg")
        << "case counts";
    EXPECT_EQ(kxup::RelativeDwgPath(L"D:\\copy\\C:\\KX\\Parts\\Parts3dwg\\a.dwg", L"C:\\KX\\Parts"),
              L"D:\\copy\\C:\\KX\\Parts\\Parts3dwg\\a.dwg")
        << "only a leading prefix is cut";
}

TEST(SolidRules, TheRowsGetTheSolidOrTheDrawingAndEmptyRowsStayEmpty)
{
    // Mode 1 writes the sizes and the shape drawing, mode 0 further down the path of a 3D drawing.
    kxup::SolidAttributes solid{.mode = 1, .shapeKind = 1};
    solid.width = L"300";
    solid.depth = L"200";
    solid.height = L"150";
    solid.shapeDrawing = L"円柱類.Dxf";
    host::StringList rows = {Row(L"SSNM", L"P"), Row(L"SSW0", L"9")};
    kxup::WriteSolidRows(rows, solid, L"C:\\KX\\Parts");
    EXPECT_EQ(Value(rows, L"SPNM"), L"円柱類.Dxf");
    EXPECT_EQ(Value(rows, L"SSL0"), L"300");
    EXPECT_EQ(Value(rows, L"SSW0"), L"200") << "written though the cylinder greys it";
    EXPECT_EQ(Value(rows, L"SSH0"), L"150");
    EXPECT_EQ(Value(rows, L"S3NM"), L"<none>");
    // Two rows become five: SPNM, SSL0 and SSH0 are added, while SSW0 was there and has its 9
    // replaced by 200.
    EXPECT_EQ(rows.size(), 5u);

    solid.mode = 0;
    solid.dwgPath = L"C:\\KX\\Parts\\Parts3dwg\\v.dwg";
    kxup::WriteSolidRows(rows, solid, L"C:\\KX\\Parts");
    EXPECT_EQ(Value(rows, L"S3NM"), L"v.dwg");

    // An empty list means that there is no table to add to, so nothing is written and no lone rows
    // appear.
    host::StringList none;
    kxup::WriteSolidRows(none, solid, L"C:\\KX\\Parts");
    EXPECT_TRUE(none.empty());
}

class SolidPageTest : public UpFixture {
protected:
    static void Queue(std::vector<host::InputEvent> inputs)
    {
        // The vector was passed by value, so its elements can be moved into the queue without
        // touching the caller's.
        for (host::InputEvent& input : inputs)
            host::InputQueue::Get().Push(std::move(input));
    }
    static host::UiAction Click(int id)
    {
        return host::UiAction{.windowId = solid_ids::kResource, .controlId = id};
    }
    static host::UiAction Set(int id, const wchar_t* text)
    {
        return host::UiAction{.windowId = solid_ids::kResource,
                              .controlId = id,
                              .verb = host::UiVerb::Set,
                              .value = std::wstring(text)};
    }
    static host::UiAction Select(int id, int index)
    {
        // The value is an index here, not a text: 1 is the second shape in the list.
        return host::UiAction{.windowId = solid_ids::kResource,
                              .controlId = id,
                              .verb = host::UiVerb::Select,
                              .value = index};
    }
    // Runs the page; the end code, and which of depth and the DWG button could be used at the end.
    struct Watched : CUserPartsDlg10 {
        bool depthEnabled = false, dwgEnabled = false;
        std::wstring picture;
        host::LResult OnMessage(host::Message& m) override
        {
            // The states are read before the base class gets the message, because its handling of
            // OK ends the dialog and the controls can't be asked afterwards. The low word of a
            // command's wParam is the control's id.
            if (m.id == host::msg::kCommand && host::LowWord(m.wParam) == host::kIdOk) {
                depthEnabled = Item(solid_ids::kDepth).IsEnabled();
                dwgEnabled = Item(solid_ids::kChooseDwg).IsEnabled();
                // Without a path no picture is drawn, so the tests that don't set one skip the
                // rendering.
                if (!picture.empty())
                    EXPECT_EQ(host::RenderWindowToPng(Handle(), picture), host::Status::Ok);
            }
            return CUserPartsDlg10::OnMessage(m);
        }
    };
};

TEST_F(SolidPageTest, ACylinderGreysTheDepthButKeepsItsText)
{
    Watched page;
    page.picture = host::PathToText(Folder() / "solid.png");
    // The size mode is chosen first, then the depth is typed, and the shape that greys it is
    // selected last.
    Queue({Click(solid_ids::kSizeMode), Set(solid_ids::kWidth, L"300"), Set(solid_ids::kDepth, L"200"),
           Select(solid_ids::kShape, 1), Click(host::kIdOk)});
    EXPECT_EQ(page.DoModal(0), host::kIdOk);
    EXPECT_TRUE(host::InputQueue::Get().Unconsumed().empty());
    EXPECT_FALSE(page.depthEnabled);
    EXPECT_FALSE(page.dwgEnabled);
    EXPECT_EQ(page.Values().mode, 1);
    EXPECT_EQ(page.Values().shapeKind, 1);
    // Greying the field doesn't clear it, so the depth still reaches the values. The rows written
    // from them get it too.
    EXPECT_EQ(page.Values().depth, L"200");
    EXPECT_EQ(page.Values().shapeDrawing, L"円柱類.Dxf");
}

TEST_F(SolidPageTest, SizesForgetTheDrawingAndTheDrawingKeepsTheSizes)
{
    const std::wstring dwg = host::PathToText(PartsFolder() / "Parts3dwg" / "v.dwg");
    Watched page;
    // The answer for the file dialog must follow directly after the click that opens it. Then the
    // mode changes to sizes and back to the drawing, which shows that the path forgotten on the
    // way is not restored.
    Queue({Click(solid_ids::kChooseDwg), host::FileDialogAnswer{.paths = {dwg}},
           Click(solid_ids::kSizeMode), Set(solid_ids::kHeight, L"90"), Click(solid_ids::kDwgMode),
           Click(host::kIdOk)});
    EXPECT_EQ(page.DoModal(0), host::kIdOk);
    EXPECT_TRUE(host::InputQueue::Get().Unconsumed().empty());
    EXPECT_EQ(page.Values().mode, 0);
    EXPECT_TRUE(page.Values().dwgPath.empty()) << "forgotten by the size input";
    EXPECT_EQ(page.Values().height, L"90") << "kept by the drawing input";
    EXPECT_TRUE(page.dwgEnabled);
}

TEST_F(SolidPageTest, TheStepWritesTheChosenDrawingAndCancelLeavesTheRows)
{
    // As the file dialog proposes it: the standard-parts folder's value and "\Parts3dwg\".
    const std::wstring dwg = host::PathToText(PartsFolder()) + L"\\Parts3dwg\\v.dwg";
    // The same state and rows go through three runs, so each run starts from what the one before
    // it left.
    kxup::UserPartsWizardState state;
    host::StringList rows = {Row(L"SSNM", L"P"), Row(L"SSL0", L"-"), Row(L"SSD0", L"300")};
    Queue({Click(host::kIdCancel)});
    EXPECT_EQ(kxup::RunSolidStep(state, rows), host::kIdCancel);
    EXPECT_EQ(rows.size(), 3u);
    Queue({Click(solid_ids::kChooseDwg), host::FileDialogAnswer{.paths = {dwg}}, Click(host::kIdOk)});
    EXPECT_EQ(kxup::RunSolidStep(state, rows), host::kIdOk);
    // The parts folder and "\Parts3dwg\" are cut from the chosen path. The folder text must match
    // the setting exactly, which is why the path is put together from PartsFolder().
    EXPECT_EQ(Value(rows, L"S3NM"), L"v.dwg");
    EXPECT_EQ(state.solid.dwgName, L"v.dwg");
    Queue({Click(solid_ids::kChooseDwg), host::FileDialogAnswer{.paths = {L"D:\\x\\w.dwg"}},
           Click(host::kIdOk)});
    EXPECT_EQ(kxup::RunSolidStep(state, rows), host::kIdOk);
    // The drawing outside the parts folder is written with its whole path, and it replaces the
    // value from the run before.
    EXPECT_EQ(Value(rows, L"S3NM"), L"D:\\x\\w.dwg");
}

}  // namespace
}  // namespace kxup_test
