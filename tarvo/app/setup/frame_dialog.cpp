// The frame dialog: lists from the frame folder and the project, and the frame remade on OK.
#include "tarvo/app/setup/frame_dialog.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/files/floor_wiring_readers.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/records/frame_records.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/records/selection_data.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/combo_items.h"
#include "tarvo/app/setup/drawing_frame.h"
#include "tarvo/app/setup/setup_state.h"
#include "tarvo/common/windows/palette_registry.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tarvo {

namespace {

constexpr wchar_t kZumenCaption[] = L"図面枠作成";
constexpr const wchar_t* kBuiltInPapers[] = {L"A1",   L"A2",   L"A3",   L"A4",
                                             L"A1縦", L"A2縦", L"A3縦", L"A4縦"};
constexpr const wchar_t* kBuiltInScales[] = {L"10", L"20", L"30", L"50", L"100", L"200", L"300"};
constexpr const wchar_t* kFloorNames[] = {L"B3F", L"B2F", L"B1F", L"1F",
                                          L"2F",  L"3F",  L"4F",  L"5F"};
constexpr const wchar_t* kFloorHeights[] = {L"1000", L"2000", L"2500", L"3000",
                                            L"3500", L"3700", L"4000"};
// The pipe palette's message that re-reads the drawing scale (lParam 101).
constexpr host::MessageId kPipePaletteScaleChanged = 0x2400;

}  // namespace

host::DialogTemplate ZumenTemplate()
{
    using namespace host::style;
    const unsigned dropList = kComboDropList | kVScroll | kTabStop;
    const unsigned dropDown = kComboDropDown | kVScroll | kTabStop;
    return host::DialogTemplate{
        .id = 516,
        .caption = kZumenCaption,
        .style = kPopup | kCaption | kSysMenu,
        .rectDlu = {0, 0, 200, 118},
        .items = {
            {0, L"Static", L"図面ｻｲｽﾞ", {8, 10, 60, 20}},
            {zumen::kPaper, L"ComboBox", L"", {64, 8, 140, 90}, dropList},
            {0, L"Static", L"縮尺 １／", {8, 28, 60, 38}},
            {zumen::kScale, L"ComboBox", L"", {64, 26, 140, 108}, dropDown},
            {0, L"Static", L"階名称", {8, 46, 60, 56}},
            {zumen::kFloorName, L"ComboBox", L"", {64, 44, 140, 126}, dropDown},
            {0, L"Static", L"階高", {8, 64, 60, 74}},
            {zumen::kFloorHeight, L"ComboBox", L"", {64, 62, 140, 144}, dropDown},
            {zumen::kProjectButton, L"Button", L"ﾌﾟﾛｼﾞｪｸﾄ設定", {8, 94, 76, 110}, kTabStop},
            {host::kIdOk, L"Button", L"OK", {90, 94, 140, 110},
             kTabStop | kButtonDefaultPush},
            {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {146, 94, 194, 110}, kTabStop},
        }};
}

namespace {

int AddItem(host::WindowHandle combo, const std::wstring& text)
{
    return static_cast<int>(
        host::Send(combo, host::msg::kComboAddString, 0, host::LParamFromPointer(text.c_str())));
}

int FindExact(host::WindowHandle combo, const std::wstring& text)
{
    return static_cast<int>(host::Send(combo, host::msg::kComboFindStringExact,
                                       static_cast<host::WParam>(-1),
                                       host::LParamFromPointer(text.c_str())));
}

int Selection(host::WindowHandle combo)
{
    return static_cast<int>(host::Send(combo, host::msg::kComboGetCurSel));
}

void Select(host::WindowHandle combo, int index)
{
    (void)host::Send(combo, host::msg::kComboSetCurSel, static_cast<host::WParam>(index));
}

// The selected item of a drop-down list, else the combo's own text.
std::wstring ComboText(host::WindowHandle combo)
{
    const int selected = Selection(combo);
    const std::wstring text = combo.Text();
    if (!text.empty() || selected < 0)
        return text;
    return bar::ComboItemText(combo, selected);
}

// A combo that offers its list only (no edit field).
void MakeDropList(host::WindowHandle combo)
{
    (void)combo.ModifyStyle(host::style::kComboTypeMask, host::style::kComboDropList);
}

}  // namespace

std::vector<std::wstring> ListFramePapers(const std::wstring& folder)
{
    std::vector<std::wstring> papers;
    if (folder.empty())
        return papers;
    std::error_code ec;
    const std::filesystem::path dir = host::PathArg(folder).Resolve();
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.is_directory(ec))
            continue;
        const std::wstring ext = host::PathToText(entry.path().extension());
        // Drawings are kept as ".dxf" beside the ".dwg" name the frame folder lists.
        if (!host::EqualCaseless(ext, L".dwg") && !host::EqualCaseless(ext, L".dxf"))
            continue;
        std::wstring name = host::PathToText(entry.path().stem());
        if (std::find(papers.begin(), papers.end(), name) == papers.end())
            papers.push_back(std::move(name));
    }
    std::sort(papers.begin(), papers.end(), [](const std::wstring& a, const std::wstring& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return papers;
}

}  // namespace tarvo

CZumen::CZumen(host::Window* parent) : host::Dialog(tarvo::ZumenTemplate(), parent) {}

CZumen::~CZumen() = default;

void CZumen::FillPapers()
{
    const host::WindowHandle papers = Item(tarvo::zumen::kPaper);
    const auto listed = tarvo::ListFramePapers(
        tarvo::ReadSetting(tarvo::LoadText(tarvo::res::kEnvironmentSection), L"図面枠"));
    if (listed.empty()) {
        for (const wchar_t* paper : tarvo::kBuiltInPapers)
            tarvo::AddItem(papers, paper);
        return;
    }
    for (const std::wstring& paper : listed)
        tarvo::AddItem(papers, paper);
}

void CZumen::FillScale(bool hasFrame, const std::wstring& paper, const std::wstring& scale)
{
    const host::WindowHandle papers = Item(tarvo::zumen::kPaper);
    const host::WindowHandle scales = Item(tarvo::zumen::kScale);
    for (const wchar_t* item : tarvo::kBuiltInScales)
        tarvo::AddItem(scales, item);
    if (!hasFrame) {
        tarvo::Select(papers, 0);
        tarvo::Select(scales, 6);
        return;
    }
    const int paperIndex = tarvo::FindExact(papers, paper);
    tarvo::Select(papers, paperIndex >= 0 ? paperIndex : 0);
    const int scaleIndex = tarvo::FindExact(scales, scale);
    if (scaleIndex >= 0)
        tarvo::Select(scales, scaleIndex);
    else
        (void)scales.SetText(scale);
    m_scale = scale;
}

void CZumen::FillFloors()
{
    const host::WindowHandle names = Item(tarvo::zumen::kFloorName);
    const host::WindowHandle heights = Item(tarvo::zumen::kFloorHeight);
    std::wstring floor;
    std::wstring height;
    (void)GetFrameFloor(&floor, &height);
    if (m_project.empty()) {
        for (const wchar_t* item : tarvo::kFloorNames)
            tarvo::AddItem(names, item);
        for (const wchar_t* item : tarvo::kFloorHeights)
            tarvo::AddItem(heights, item);
        for (const auto& [combo, value] : {std::pair{names, floor}, std::pair{heights, height}}) {
            if (value.empty())
                continue;
            int index = tarvo::FindExact(combo, value);
            if (index < 0)
                index = tarvo::AddItem(combo, value);
            tarvo::Select(combo, index);
        }
        return;
    }
    host::StringList floors;
    m_levels.clear();
    (void)KxPrj_ReadFloorList(m_project.c_str(), floors, m_levels);
    for (std::size_t i = 0; i < floors.size(); ++i) {
        tarvo::AddItem(names, floors[i]);
        tarvo::AddItem(heights, host::Format(L"%d", i < m_levels.size() ? m_levels[i] : 0u));
    }
    (void)heights.Enable(false);
    int index = tarvo::FindExact(names, floor);
    if (index < 0) {
        (void)host::ShowMessageBox(
            Handle(),
            host::Format(L"現在の階称名「%s」がプロジェクトに登録されていません、\n確認してください。",
                         floor),
            tarvo::LoadText(tarvo::res::kCaption), host::MessageBoxButtons::Ok,
            host::MessageBoxIcon::Question);
        index = 0;
    }
    tarvo::Select(names, index);
    tarvo::Select(heights, index);
    tarvo::MakeDropList(names);
    tarvo::MakeDropList(heights);
}

bool CZumen::OnInit()
{
    FillPapers();
    double scale = 0.0;
    std::wstring scaleText;
    std::wstring paper;
    host::ObjectId frame;
    const bool hasFrame = GetDrawingFrame(&scale, &scaleText, &frame, &paper) != -1;
    FillScale(hasFrame, paper, scaleText);
    m_project.clear();
    if (hasFrame)
        (void)GetFrameProject(m_project);
    FillFloors();
    return true;
}

host::LResult CZumen::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand) {
        const unsigned id = host::LowWord(m.wParam);
        const unsigned code = host::HighWord(m.wParam);
        if (id == static_cast<unsigned>(tarvo::zumen::kFloorName) &&
            code == static_cast<unsigned>(host::notify::kComboSelChange) && !m_project.empty()) {
            tarvo::Select(Item(tarvo::zumen::kFloorHeight),
                          tarvo::Selection(Item(tarvo::zumen::kFloorName)));
            return 0;
        }
        if (id == static_cast<unsigned>(tarvo::zumen::kProjectButton) &&
            code == static_cast<unsigned>(host::notify::kButtonClicked)) {
            AskForProjectSettings();
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}

void CZumen::AskForProjectSettings()
{
    End(host::kIdCancel);
    (void)ApiComn_sendCommand(L"KX_SETPROJECT_MWAKU", false, true, false);
}

void CZumen::OnAccept()
{
    const host::WindowHandle papers = Item(tarvo::zumen::kPaper);
    const std::wstring paper = tarvo::bar::ComboItemText(papers, tarvo::Selection(papers));
    m_scale = tarvo::ComboText(Item(tarvo::zumen::kScale));
    const std::wstring floor = tarvo::ComboText(Item(tarvo::zumen::kFloorName));
    const std::wstring height = tarvo::ComboText(Item(tarvo::zumen::kFloorHeight));
    std::wstring groundDifference;
    std::wstring groundHeight;
    std::wstring seaLevelDifference;
    if (KxceComn_GetLevel(&groundDifference, &groundHeight, &seaLevelDifference) != 0) {
        const std::wstring section = tarvo::LoadText(tarvo::res::kEnvironmentSection);
        const auto value = [&](const wchar_t* key, const wchar_t* fallback) {
            const std::wstring read = tarvo::ReadSetting(section, key);
            return read.empty() ? std::wstring(fallback) : read;
        };
        groundDifference = value(L"地盤差分", L"0");
        groundHeight = value(L"地盤海抜", L"100000");
        seaLevelDifference = value(L"海抜差分", L"1000");
    }
    tarvo::FrameValues values;
    values.paper = paper.c_str();
    values.scale = m_scale.c_str();
    values.floorName = floor.c_str();
    values.floorHeight = height.c_str();
    values.groundDifference = groundDifference.c_str();
    values.groundHeight = groundHeight.c_str();
    values.seaLevelDifference = seaLevelDifference.c_str();
    tarvo::MakeDrawingFrame(values, m_frame, tarvo::FrameKind::Dialog);
    tarvo::DrawingSetupState().frameHandle = KxceComn_GetHandleStringById(m_frame);
    if (host::Document* doc = host::DocumentManager::Get().Current(); doc != nullptr) {
        (void)doc->SendString(L"REGEN\n", {.activate = true, .echo = false});
        // The host sets a system variable through SETVAR; the quotes keep the scale name's
        // blank inside the one answer.
        (void)doc->SendString(host::Format(L"_SETVAR CANNOSCALE \"KX 1:%s\"\r", m_scale),
                              {.activate = true, .echo = false});
    }
    End(host::kIdOk);
}

namespace tarvo {

void MainMwaku()
{
    CZumen dialog(&host::MainFrame());
    if (dialog.RunModal() != host::kIdOk)
        return;
    const double scale = host::WtoF(dialog.m_scale);
    if (scale != KxComn_GetGlobalScale()) {
        KxComn_SetScale(scale);
        CDrag::scale(scale);
        if (const host::WindowHandle pipe = PaletteWindow(PaletteKind::Pipe);
            !pipe.IsNull() && pipe.IsVisible())
            (void)host::Send(pipe, kPipePaletteScaleChanged, 0, 101);
        SetupState& state = DrawingSetupState();
        state.previousScale = state.currentScale;
        state.currentScale = scale;
    }
    std::wstring project;
    if (host::Database* db = host::WorkingDatabase();
        db != nullptr && KxceComn_GetProject(&project, db) == 0)
        KxceComn_SetCurrentProject(project.c_str(), false);
}

void ChangeScaleOn()
{
    (void)KxComn_SetCustomVar(L"KXSCALE", L"1");
}

void ChangeScaleOff()
{
    (void)KxComn_SetCustomVar(L"KXSCALE", L"0");
}

}  // namespace tarvo
