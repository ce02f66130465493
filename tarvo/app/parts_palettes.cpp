// The parts palettes: one palette set per parts command, each a page with the browser frame.
#include "tarvo/app/parts_palettes.h"

#include "hostutil/palette_dialog.h"
#include "kxcomn/data/palette_handover.h"
#include "tarvo/common/chosen_part.h"
#include "tarvo/common/windows/design_manager.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/common/routines/route_part_selection.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"
#include "tarvo/app/preview/preview_pane.h"
#include "tarvo/app/bar/bar_buttons.h"
#include "tarvo/common/records/current_project.h"

#include "host/base/modules.h"
#include "host/base/numbers.h"
#include "host/ui/control_bar.h"
#include "host/ui/palette_set.h"

#include "host/ui/dialog.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <memory>

namespace tarvo {
namespace {

constexpr int kPartsPaletteSetId = 30;

// One row per parts command: its palette, title, parts folder ([環境設定] key and sub-folder),
// pane kind, place command and starting line mode.
struct PartsPalette {
    const wchar_t* command;
    PaletteKind kind;
    const wchar_t* title;
    const wchar_t* folderKey;
    const wchar_t* subFolder;
    int paneKind;
    const wchar_t* placeCommand;
    bool singleLine;
    bool followsLastLineMode;  // with [ｵﾌﾟｼｮﾝ] QMTOOL on
};

constexpr PartsPalette kPartsPalettes[] = {
    {L"KX_BOX_PARTS", PaletteKind::BoxParts, L"桝配置", L"桝部品", L"", 0, L"KX_KIKI_DESIGN",
     false, false},
    {L"KX_BDUCT_PARTS", PaletteKind::BusDuctParts, L"バスダクト経路部品", L"経路部品",
     L"バスダクト部材", 2, L"KX_DUCT_OTHER", false, true},
    {L"KX_DENRO_PARTS", PaletteKind::ConduitParts, L"電路経路部品", L"経路部品", L"電路材", 1,
     L"KX_PARTS_SELECT", true, false},
    {L"KX_DUCT_PARTS", PaletteKind::DuctParts, L"ダクト経路部品", L"経路部品", L"ダクト部材", 2,
     L"KX_DUCT_OTHER", false, true},
    {L"KX_PIPE_PARTS", PaletteKind::PipeParts, L"配管経路部品", L"経路部品", L"配管部材", 1,
     L"KX_PARTS_SELECT", false, true},
    {L"KX_PIPE_WPARTS", PaletteKind::PipeWiringParts, L"配管経路部品", L"経路部品",
     L"電気配管部材", 1, L"KX_PARTS_SELECT", false, false},
    {L"KX_WIRE_PARTS", PaletteKind::WireParts, L"配線記号配置", L"配線記号", L"", 0,
     L"KX_KIKI_DESIGN", false, false},
};

const PartsPalette* Find(std::wstring_view command)
{
    for (const PartsPalette& palette : kPartsPalettes)
        if (command == palette.command)
            return &palette;
    return nullptr;
}

// The page the frame sits on: a modeless dialog of the palette's title, so that window actions
// at the command prompt reach the pane's list. Closing the set only hides it.
class PartsPage : public host::Dialog {
public:
    explicit PartsPage(const std::wstring& title)
        : host::Dialog(host::DialogTemplate{.caption = title,
                                            .style = host::style::kChild | host::style::kVisible,
                                            .rectDlu = {0, 0, 300, 200}})
    {
    }
    ~PartsPage() override
    {
        m_frame.reset();  // the frame's windows go while the page's still exists
    }
    bool MakeFrame(PartsFrameSpec spec)
    {
        auto frame = std::make_unique<CKFrameWnd>(std::move(spec));
        if (!frame->Create({.text = frame->GetTitle(),
                            .style = host::style::kChild | host::style::kVisible |
                                     host::style::kClipChildren,
                            .rect = Handle().ClientRect(),
                            .parent = Handle()}))
            return false;
        m_frame = std::move(frame);
        return true;
    }
    CKFrameWnd* Frame() const { return m_frame.get(); }
    void OnAccept() override {}
    void OnDismiss() override
    {
        if (CPaletteDialog* set = CPaletteDialog::HostOf(Handle()))
            set->ShowBar(false);
    }
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == host::msg::kSize && m_frame != nullptr && m_frame->Handle().Exists())
            (void)m_frame->Handle().Place(Handle().ClientRect());
        return host::Dialog::OnMessage(m);
    }

private:
    std::unique_ptr<CKFrameWnd> m_frame;
};

// The set of a palette with its page (the set owns neither; the registry keeps the set, the
// set keeps the page).
class PartsPaletteSet : public CPaletteDialog {
public:
    PartsPaletteSet(std::unique_ptr<PartsPage> page)
        : CPaletteDialog(page.get(), false), m_page(std::move(page))
    {
    }
    ~PartsPaletteSet() override
    {
        if (m_page != nullptr && m_page->Handle().Exists())
            (void)m_page->Handle().Destroy();
    }
    PartsPage& Page() const { return *m_page; }
    // Docked, the tab layout fills the set; the plain frames keep their page's size.
    void OnSizeChanged(host::RectPx clientRect, bool floating, int flags) override
    {
        CPaletteDialog::OnSizeChanged(clientRect, floating, flags);
        const CKFrameWnd* frame = m_page != nullptr ? m_page->Frame() : nullptr;
        if (floating || frame == nullptr || !frame->IsTabLayout())
            return;
        const host::RectPx whole = host::MakeRectPx({0, 0}, clientRect.Size());
        (void)CPaletteDialog::Page().Handle().Place(whole);
        (void)m_page->Handle().Place(whole);
    }
    // Docks the set on side at size (width when on the left or right), then lets it dock on
    // either side.
    void DockAt(host::DockSide side, host::SizePx size)
    {
        constexpr unsigned kSides = host::dock_side::kLeft | host::dock_side::kRight;
        SetBarSize(size);
        SetDockSides(kSides);
        host::FrameWindow& main = host::MainFrame();
        main.AllowDocking(main.DockingSides() | kSides);
        (void)main.DockBar(*this, side);
    }

private:
    std::unique_ptr<PartsPage> m_page;
};

PartsPaletteSet* ExistingSet(PaletteKind kind)
{
    auto* set = dynamic_cast<PartsPaletteSet*>(FindPalette(kind));
    return set != nullptr && set->Handle().Exists() ? set : nullptr;
}

CPreView* PaneOf(const PartsPaletteSet& set)
{
    CKFrameWnd* frame = set.Page().Frame();
    return frame != nullptr ? dynamic_cast<CPreView*>(frame->GetRightView()) : nullptr;
}

void BringLineModeInLine(const PartsPalette& palette, CPreView* pane)
{
    if (pane != nullptr && palette.followsLastLineMode &&
        host::EqualCaseless(ReadOption(L"QMTOOL"), L"ON"))
        pane->SetDoubleLine(ChosenPart().ChosenDoubleLine);
}

bool MakeSet(const PartsPalette& palette)
{
    PreviewPaneStartValues() = {palette.paneKind, palette.singleLine};
    pipe::preview::RegisterPreviewPaneClass();
    std::wstring folder = ReadSetting(L"環境設定", palette.folderKey);
    if (*palette.subFolder != L'\0')
        folder = JoinPath(folder, palette.subFolder);
    auto page = std::make_unique<PartsPage>(palette.title);
    if (!page->CreateModeless(&host::MainFrame()) ||
        !page->MakeFrame({.title = palette.title, .rootFolder = folder, .firstFolder = folder}))
        return false;
    auto set = std::make_unique<PartsPaletteSet>(std::move(page));
    if (!set->Create(palette.title, host::style::kVisible | host::style::kDialogFrame, {},
                     host::MainFrame(), kPartsPaletteSetId))
        return false;
    PartsPaletteSet* made = set.get();
    if (CPreView* pane = PaneOf(*made))
        pane->m_placeCommand = palette.placeCommand;
    RegisterHostedPalette(palette.kind, std::move(set), made->Page().Handle());
    KxComn_SetCurrentWindow(made->Handle(), true, host::msg::kCommand, 2, 0);
    made->DoModeless();
    return true;
}

// KX_PIPE_PARTS: the pipe palette's real-size single-line check ("実寸") into the pane; a
// single-line pane lists its folder again when the state changed.
void TakeRealSizeState(const PartsPalette& palette, CPreView* pane)
{
    if (pane == nullptr || std::wstring_view(palette.command) != L"KX_PIPE_PARTS")
        return;
    const CPipeView* pipe = pipe::LivePipePalette();
    const host::WindowHandle check =
        pipe != nullptr ? pipe->Item(pipe::pipe_view::kRealSizeCheck) : host::WindowHandle();
    const bool realSize = !check.IsNull() && duct::controls::IsChecked(check);
    if (realSize == pane->m_routeDoubleLine)
        return;
    pane->m_routeDoubleLine = realSize;
    if (!pane->m_doubleLine)
        (void)host::Send(pane->Handle(), pipe::preview::kShowFolderMessage, 0,
                         host::LParamFromPointer(pane->m_currentFolder.c_str()));
}

void OpenPartsPalette(const PartsPalette& palette)
{
    ChosenPart().PartsBrowserCommand = palette.command;
    // The route part picker draws the conduit palette's parts double-line; the pipe parts
    // palettes end that state.
    if (palette.kind == PaletteKind::ConduitParts)
        gblRoute_conduitParts = true;
    else if (palette.kind == PaletteKind::PipeParts || palette.kind == PaletteKind::PipeWiringParts)
        gblRoute_conduitParts = false;
    if (PartsPaletteSet* set = ExistingSet(palette.kind)) {
        set->ShowBar(true);
        BringLineModeInLine(palette, PaneOf(*set));
        TakeRealSizeState(palette, PaneOf(*set));
        return;
    }
    if (!MakeSet(palette)) {
        DestroyPalette(palette.kind);
        return;
    }
    if (PartsPaletteSet* set = ExistingSet(palette.kind)) {
        BringLineModeInLine(palette, PaneOf(*set));
        TakeRealSizeState(palette, PaneOf(*set));
    }
}

// The design manager: its set docked at the side of the main window.
constexpr int kDesignManagerSetId = 31;
constexpr wchar_t kDesignManagerTitle[] = L"機器配置";
constexpr wchar_t kDesignManagerName[] = L"Tarvo Design Manager";
constexpr int kDockedHeightPx = 800;

// The editing-tools add-in's status bar, when that add-in is loaded, docked at the bottom of the
// frame: the bar docks and shows itself on its message 0x1400 with wParam 1.
void ShowToolStatusBar()
{
    constexpr host::MessageId kShowBarMessage = 0x1400;
    const auto statusBar =
        host::FindLoadedExportAs<void* (*)()>(L"KXToolAddIn.arx", "KXgetStatusBar");
    const auto* bar = statusBar != nullptr ? static_cast<host::ControlBar*>(statusBar()) : nullptr;
    if (bar != nullptr)
        (void)host::Post(bar->Handle(), kShowBarMessage, 1, 0);
}

bool MakeDesignManager()
{
    PreviewPaneStartValues() = {0, false};
    pipe::preview::RegisterPreviewPaneClass();
    const std::wstring folder = ReadSetting(L"環境設定", L"標準部品");
    auto page = std::make_unique<PartsPage>(kDesignManagerTitle);
    if (!page->CreateModeless(&host::MainFrame()) ||
        !page->MakeFrame({.title = kDesignManagerTitle,
                          .rootFolder = folder,
                          .firstFolder = folder,
                          .designManager = true}))
        return false;
    auto set = std::make_unique<PartsPaletteSet>(std::move(page));
    if (!set->Create(kDesignManagerTitle, host::style::kVisible | host::style::kDialogFrame, {},
                     host::MainFrame(), kDesignManagerSetId))
        return false;
    PartsPaletteSet* made = set.get();
    RegisterHostedPalette(PaletteKind::DesignManager, std::move(set), made->Page().Handle());
    made->DoModeless();  // floats it, with LOCKUI 0 meanwhile
    const std::wstring options = ReadOption(L"DRAWING_MANAGER");
    const bool rollUp = Contains(options, L",ROLLUP=ON");
    made->SetAutoRollup(rollUp);
    const host::DockSide side = rollUp && Contains(options, L",ROLLUP=ONR") ? host::DockSide::Right
                                                                            : host::DockSide::Left;
    made->DockAt(side, {DesignManagerDockedWidth(options, ReadOption(L"MANAGER_WIDTH")),
                        kDockedHeightPx});
    made->SetName(kDesignManagerName);
    // A project change reloads the route tabs of the design manager.
    ProjectHandlers().designManager = [](const std::wstring* project) {
        if (CKFrameWnd* frame = DesignManagerFrame(); frame != nullptr && frame->Handle().Exists())
            (void)host::Send(frame->Handle(), kProjectChangedMessage, 0,
                             host::LParamFromPointer(project));
    };
    if (CKFrameWnd* frame = made->Page().Frame()) {
        frame->SetTreeRowHeights();
        frame->SetPlacementCommand(L"KX_KIKI_DESIGN");
    }
    if (Contains(options, L",SB=ON"))
        ShowToolStatusBar();
    return true;
}

template <std::size_t Index>
void RunPartsCommand()
{
    OpenPartsPalette(kPartsPalettes[Index]);
}

constexpr PartsCommandRoutine kRoutines[] = {&RunPartsCommand<0>, &RunPartsCommand<1>,
                                             &RunPartsCommand<2>, &RunPartsCommand<3>,
                                             &RunPartsCommand<4>, &RunPartsCommand<5>,
                                             &RunPartsCommand<6>};
static_assert(std::size(kRoutines) == std::size(kPartsPalettes));

// KX_KIKI_PARTS: the equipment placement hands over to it when a placement is cancelled or
// ended with Enter; it has no effect of its own.
constexpr std::wstring_view kEquipmentPartsCommand = L"KX_KIKI_PARTS";
void EquipmentPartsCommand() {}

}  // namespace

int DesignManagerDockedWidth(std::wstring_view options, std::wstring_view managerWidth)
{
    if (!managerWidth.empty())
        return host::WtoI(managerWidth);
    const std::size_t at = options.find(L",TAB=");
    if (at == std::wstring_view::npos)
        return 280;
    switch (host::WtoI(options.substr(at + 5))) {
        case 1:
            return 265;
        case 2:
        case 4:
        case 5:
        case 6:
            return 245;
        case 3:
            return 270;
        case 7:
            return 230;
        default:
            return 280;
    }
}

void OpenDesignManager()
{
    if (PartsPaletteSet* set = ExistingSet(PaletteKind::DesignManager)) {
        set->ShowBar(true);
    } else {
        bar::ShowDrawManagerBar();
        if (!MakeDesignManager())
            DestroyPalette(PaletteKind::DesignManager);  // the next run tries again
    }
    ChosenPart().PartsBrowserCommand = L"KX_DRAW_MANAGER";
}

host::PaletteSet* DesignManagerPalette()
{
    return ExistingSet(PaletteKind::DesignManager);
}

void InstallPartsListPlacementSetter()
{
    PartsListPlacementSetter() = [](host::Window& list, const std::wstring& command) {
        if (auto* pane = dynamic_cast<CPreView*>(&list))
            pane->m_placeCommand = command;
    };
}

PartsCommandRoutine PartsCommandHandler(std::wstring_view globalName)
{
    if (globalName == kEquipmentPartsCommand)
        return &EquipmentPartsCommand;
    for (std::size_t i = 0; i < std::size(kPartsPalettes); ++i)
        if (globalName == kPartsPalettes[i].command)
            return kRoutines[i];
    return nullptr;
}

CPreView* PartsPalettePane(std::wstring_view globalName)
{
    const PartsPalette* palette = Find(globalName);
    const PartsPaletteSet* set = palette != nullptr ? ExistingSet(palette->kind) : nullptr;
    return set != nullptr ? PaneOf(*set) : nullptr;
}

}  // namespace tarvo
