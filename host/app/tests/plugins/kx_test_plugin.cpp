// A plug-in for hostcad's tests: KXTESTLINE draws a red or blue line carrying KX_TEST extended
// data, ERASE reports how many such lines it erased, and drawing messages are printed. Each
// drawing it meets queues KXTESTHELLO, which says so, to run once the command line is free; each
// drawing after the first (opened or made by a script) also gets KXTESTSTARTUP, sent by a
// message the plug-in posts to itself, as a suite's drawing set-up starts its own command.
// KXTESTPALETTE shows a floating palette set "Test palette" holding a modeless dialog whose OK
// and Cancel paths print what they got; KXTESTRENAME renames the set. KXTESTSIZES runs a modal
// dialog "Modal sizes" and prints how it ended.
// KXTESTBADDATA reports a problem with product data it could not read; KXTESTEXPORT an export
// that failed. KXTESTMARK draws a red square straight on the view, centred on a picked point.
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/object.h"
#include "host/db/reactors.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/data_problems.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/drawing_view.h"
#include "host/editor/editor_reactors.h"
#include "host/editor/expressions.h"
#include "host/editor/plugin.h"
#include "host/editor/prompts.h"
#include "host/ui/canvas.h"
#include "host/ui/dialog.h"
#include "host/ui/frame_window.h"
#include "host/ui/framework.h"
#include "host/ui/messages.h"
#include "host/ui/palette_set.h"

#include <cstdint>
#include <memory>

namespace {

using namespace host;

constexpr wchar_t kApp[] = L"KX_TEST";
constexpr wchar_t kGroup[] = L"KXTEST";

// A square 21 pixels wide on the view around the point's pixel, until the view repaints.
void MarkOnView()
{
    const Answer<Point3d> at = PromptPoint({L"Mark at: "});
    Canvas* canvas = DrawingViewCanvas();
    if (at.status != Status::Normal || canvas == nullptr)
        return;
    const PointPx pixel = WorldToPixel(0, at.value);
    canvas->FillSolid({pixel.x - 10, pixel.y - 10, pixel.x + 11, pixel.y + 11}, Rgb{255, 0, 0});
}

void DrawTestLine()
{
    const Answer<Point3d> first = PromptPoint({L"First point: "});
    if (first.status != Status::Normal)
        return;
    PromptOptions second{L"Second point: "};
    second.basePoint = first.value;
    const Answer<Point3d> to = PromptPoint(second);
    if (to.status != Status::Normal)
        return;
    PromptOptions colour{L"Colour [Red/Blue]: "};
    colour.keywords = L"Red Blue";
    const Answer<std::wstring> chosen = PromptKeyword(colour);
    if (chosen.status != Status::Normal)
        return;

    Database* db = WorkingDatabase();
    if (db == nullptr || RegisterApp(*db, kApp) != Status::Ok)
        return;
    auto line = std::make_unique<Line>(first.value, to.value);
    (void)line->SetColorIndex(chosen.value == L"Red" ? 1 : 5);
    auto space = db->OpenForWrite<BlockRecord>(db->ModelSpaceId());
    if (!space)
        return;
    auto id = space->AppendEntity(std::move(line));
    if (!id)
        return;
    auto added = db->OpenForWrite<Line>(*id);
    (void)added->SetXData({{1001, std::wstring(kApp)},
                           {1000, std::wstring(L"made by KXTESTLINE")},
                           {1070, std::int16_t{42}}});
}

// Counts the KX_TEST lines ERASE erases, and says so when ERASE ends.
class EraseCounter : public EditorReactor, public DatabaseReactor {
public:
    ~EraseCounter() override { Watch(nullptr); }

    void OnCommandWillStart(std::wstring_view name) override
    {
        if (name != L"ERASE")
            return;
        m_erased = 0;
        Watch(WorkingDatabase());
    }
    void OnCommandEnded(std::wstring_view name) override
    {
        if (name != L"ERASE")
            return;
        Watch(nullptr);
        PrintF(L"KX_TEST: erased %d", m_erased);
    }
    void OnCommandCancelled(std::wstring_view name) override
    {
        if (name == L"ERASE")
            Watch(nullptr);
    }
    void OnCommandFailed(std::wstring_view name) override { OnCommandCancelled(name); }

    void OnObjectErased(const Database&, const DbObject& object, bool erased) override
    {
        if (!object.XData(kApp).empty())
            m_erased += erased ? 1 : -1;
    }

private:
    void Watch(Database* db)
    {
        if (m_db != nullptr)
            m_db->RemoveReactor(this);
        m_db = db;
        if (m_db != nullptr)
            m_db->AddReactor(this);
    }
    Database* m_db = nullptr;
    int m_erased = 0;
};

constexpr int kSizeEdit = 101;

// A size edit with OK and Cancel, shown as a palette or run modally.
DialogTemplate SizeDialogTemplate(int id, const wchar_t* caption)
{
    return {.id = id,
            .caption = caption,
            .style = style::kPopup | style::kCaption,
            .rectDlu = {0, 0, 150, 60},
            .items = {
                {0, L"Static", L"Size:", {6, 8, 40, 18}},
                {kSizeEdit, L"Edit", L"", {44, 6, 140, 18}, style::kTabStop},
                {kIdOk, L"Button", L"OK", {44, 40, 88, 54}},
                {kIdCancel, L"Button", L"Cancel", {96, 40, 140, 54}},
            }};
}

// A palette's content: OK and Cancel print and leave it up, as palettes do.
class SizeDialog : public Dialog {
public:
    SizeDialog()
        : Dialog(SizeDialogTemplate(4100, L"Sizes"))
    {
    }
    void OnAccept() override { Print(L"KX_TEST: palette OK " + Item(kSizeEdit).Text()); }
    void OnDismiss() override { Print(L"KX_TEST: palette cancel"); }
};

// The same fields run modally: OK keeps the size and ends the dialog.
class ModalSizeDialog : public Dialog {
public:
    ModalSizeDialog()
        : Dialog(SizeDialogTemplate(4102, L"Modal sizes"))
    {
    }
    void OnAccept() override
    {
        m_size = Item(kSizeEdit).Text();
        End(kIdOk);
    }
    std::wstring m_size;
};

void RunModalSizes()
{
    ModalSizeDialog dialog;
    if (dialog.RunModal() == kIdOk)
        Print(L"KX_TEST: sizes OK " + dialog.m_size);
    else
        Print(L"KX_TEST: sizes cancel");
}

struct TestPalette {
    SizeDialog dialog;
    Palette page;
    PaletteSet set;
};
std::unique_ptr<TestPalette> g_palette;

void ShowTestPalette()
{
    if (g_palette) {
        g_palette->set.ShowBar(true);
        return;
    }
    auto made = std::make_unique<TestPalette>();
    if (!made->dialog.CreateModeless() ||
        !made->set.Create(L"Test palette", style::kVisible, {0, 0, 320, 140}, MainFrame(), 4101) ||
        !made->page.Create(L"", made->set.Handle()))
        return;
    made->dialog.Handle().ModifyStyle(style::kPopup | style::kCaption, style::kChild);
    made->dialog.Handle().Reparent(made->page.Handle());
    made->set.AddPalette(made->page);
    if (!made->set.IsFloating())
        (void)made->set.ToggleDocking();
    g_palette = std::move(made);
}

void RenameTestPalette()
{
    PromptOptions options{L"New name: "};
    options.allowSpaces = true;
    const Answer<std::wstring> name = PromptString(options);
    if (name.status == Status::Normal && g_palette)
        g_palette->set.SetName(name.value);
}

std::wstring CurrentTitle()
{
    Document* doc = DocumentManager::Get().Current();
    return doc != nullptr ? doc->Title() : std::wstring(L"(none)");
}

constexpr MessageId kSendStartUp = msg::kUser + 1;

// A hidden window whose posted message sends KXTESTSTARTUP to the current drawing.
class StartUpWindow : public Window {
public:
    StartUpWindow()
    {
        (void)Create({.text = L"KX_TEST start-up", .style = style::kPopup, .rect = {0, 0, 10, 10}});
    }
    LResult OnMessage(Message& m) override
    {
        if (m.id != kSendStartUp)
            return Default(m);
        if (Document* doc = DocumentManager::Get().Current())
            (void)doc->SendString(L"KXTESTSTARTUP ", SendOptions{.echo = false});
        return 0;
    }
};

class TestApp : public PlugInApp {
public:
    EntryResult OnInit(void* appId) override
    {
        if (CommandStack::Get().Add(kGroup, L"KXTESTLINE", L"KXTESTLINE", CommandFlags::Modal,
                                    DrawTestLine) != Status::Ok ||
            CommandStack::Get().Add(kGroup, L"KXTESTHELLO", L"", CommandFlags::Modal,
                                    [] { Print(L"KX_TEST: hello from a queued expression"); }) !=
                Status::Ok ||
            CommandStack::Get().Add(kGroup, L"KXTESTPALETTE", L"", CommandFlags::Modal,
                                    ShowTestPalette) != Status::Ok ||
            CommandStack::Get().Add(kGroup, L"KXTESTRENAME", L"", CommandFlags::Modal,
                                    RenameTestPalette) != Status::Ok ||
            CommandStack::Get().Add(kGroup, L"KXTESTSIZES", L"", CommandFlags::Modal,
                                    RunModalSizes) != Status::Ok ||
            CommandStack::Get().Add(kGroup, L"KXTESTBADDATA", L"", CommandFlags::Modal,
                                    [] {
                                        ReportDataProblem(
                                            L"KX_TEST: sizes.csv:3: field 2: not a number");
                                    }) != Status::Ok ||
            CommandStack::Get().Add(kGroup, L"KXTESTEXPORT", L"", CommandFlags::Modal,
                                    [] {
                                        Print(L"KX_TEST: out.ifc not written");
                                        ReportExchangeFailed(L"out.ifc", L"the export failed");
                                    }) != Status::Ok ||
            CommandStack::Get().Add(kGroup, L"KXTESTMARK", L"", CommandFlags::Modal,
                                    MarkOnView) != Status::Ok ||
            CommandStack::Get().Add(kGroup, L"KXTESTSTARTUP", L"", CommandFlags::Modal,
                                    [] { Print(L"KX_TEST: start-up of " + CurrentTitle()); }) !=
                Status::Ok)
            return EntryResult::Error;
        m_startUp = std::make_unique<StartUpWindow>();
        m_counter = std::make_unique<EraseCounter>();
        AddEditorReactor(m_counter.get());
        SetUnloadable(appId);
        SetMultiDocumentAware(appId);
        return EntryResult::Ok;
    }
    EntryResult OnUnload(void*) override
    {
        (void)CommandStack::Get().RemoveGroup(kGroup);
        g_palette.reset();
        m_startUp.reset();
        RemoveEditorReactor(m_counter.get());
        m_counter.reset();
        return EntryResult::Ok;
    }
    EntryResult OnLoadDrawing(void*) override
    {
        Print(L"KX_TEST: drawing " + CurrentTitle());
        (void)QueueExpression(L"(command \"KXTESTHELLO\")");
        if (m_startUp && m_drawingsMet++ > 0)
            (void)Post(m_startUp->Handle(), kSendStartUp);
        return EntryResult::Ok;
    }
    EntryResult OnUnloadDrawing(void*) override
    {
        Print(L"KX_TEST: closing " + CurrentTitle());
        return EntryResult::Ok;
    }
    EntryResult OnDocumentBecameCurrent(void*) override
    {
        Print(L"KX_TEST: current " + CurrentTitle());
        return EntryResult::Ok;
    }
    EntryResult OnPreQuit(void*) override
    {
        Print(L"KX_TEST: quitting");
        return EntryResult::Ok;
    }

private:
    std::unique_ptr<EraseCounter> m_counter;
    std::unique_ptr<StartUpWindow> m_startUp;
    int m_drawingsMet = 0;
};

TestApp& App()
{
    static TestApp app;
    return app;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    return host::RunEntry(App(), message, appId);
}

extern "C" [[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}
