// The annotation-modify dialog: layout by the options, mode buttons, the text-size group and
// the commands that show and make it.
#include "tarvo/annotation/anno_modify_dialog.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/annotation/anno_modify_context.h"
#include "tarvo/annotation/annotation_selection.h"
#include "tarvo/annotation/auto_anno.h"
#include "tarvo/annotation/leader_detail_dialog.h"
#include "tarvo/annotation/leader_settings.h"
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/data_exchange.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/view.h"

#include <memory>
#include <numbers>
#include <optional>

namespace {

namespace ids = tarvo::annotation::anno_modify;
namespace annotation = tarvo::annotation;

constexpr wchar_t kEditSection[] = L"ANNOEDIT";

std::unique_ptr<CAnnoModify>& Slot()
{
    static std::unique_ptr<CAnnoModify> dialog;
    return dialog;
}

// The check "経路に沿って移動" outlives the dialog while the plug-in stays loaded.
int& SavedMoveAlongRoute()
{
    static int saved = 0;
    return saved;
}

void Queue(const wchar_t* command)
{
    (void)ApiComn_sendCommand(command, false, true, false);
}

void AddItem(host::WindowHandle combo, const std::wstring& text)
{
    (void)host::Send(combo, host::msg::kComboAddString, 0, host::LParamFromPointer(text.c_str()));
}

bool Checked(host::WindowHandle button)
{
    return host::Send(button, host::msg::kButtonGetCheck) == 1;
}

bool HoldsLineBreak(std::wstring_view text)
{
    return text.find_first_of(L"\r\n") != std::wstring_view::npos;
}

// One ANNOEDIT entry of KxConfig.ini; a value with a line break would break the file's line.
void WriteEditSetting(const wchar_t* key, const std::wstring& value)
{
    const std::wstring file = tarvo::ConfigFile();
    if (file.empty() || HoldsLineBreak(value))
        return;
    (void)host::WriteProfileString(host::PathArg(file), kEditSection, key, value);
}

std::wstring ReadEditSetting(const wchar_t* key)
{
    const std::wstring file = tarvo::ConfigFile();
    if (file.empty())
        return L"1";
    return host::ReadProfileString(host::PathArg(file), kEditSection, key, L"1");
}

void ShowItem(const host::Dialog& dialog, int id, bool show)
{
    (void)dialog.Item(id).Show(show ? host::ShowCommand::Show : host::ShowCommand::Hide);
}

}  // namespace

CAnnoModify::CAnnoModify(host::Window* parent)
    : host::Dialog(AnnoModifyTemplate(), parent), m_moveAlongRoute(SavedMoveAlongRoute())
{
}

CAnnoModify::~CAnnoModify() = default;

bool CAnnoModify::OnInit()
{
    const host::WindowHandle placeAt = Item(ids::kPlaceAt);
    (void)host::Send(placeAt, host::msg::kComboResetContent);
    AddItem(placeAt, L"指示点");
    AddItem(placeAt, L"経路中央");
    (void)host::Send(placeAt, host::msg::kComboSetCurSel, 0);
    const host::WindowHandle words = Item(ids::kElevationWord);
    for (const wchar_t* word : {L"", L"TOP", L"COP", L"BOP"})
        AddItem(words, word);
    const host::WindowHandle rotation = Item(ids::kRotateValue);
    AddItem(rotation, L"0");
    AddItem(rotation, L"90");

    const std::wstring multiple = tarvo::ReadOption(L"ANNOEDIT_MULTI_SELECT");
    multiSelect = 0;
    if (tarvo::BeginsWith(multiple, L"ON"))
        multiSelect = tarvo::Contains(multiple, L",EX") ? 2 : 1;
    ShowItem(*this, ids::kPlaceAt, multiSelect == 0);
    ShowItem(*this, ids::kSymbolReversal, tarvo::BeginsWith(tarvo::ReadOption(L"QMTOOL"), L"ON"));
    m_leader = 0;

    // The window ends at the text-size group without multiple selection, and below the row of
    // the size and height changes.
    // Measured on the screen, placed in the window's own coordinates.
    const host::RectPx placed = Handle().PlacedRect();
    const host::RectPx window = Handle().ScreenRect();
    const host::RectPx group = Item(ids::kTextSizeGroup).ScreenRect();
    const host::RectPx lower = Item(ids::kLineLower).ScreenRect();
    host::RectPx sized = placed;
    if (multiSelect == 0)
        sized.right = placed.left + (group.left - window.left);
    sized.bottom = placed.top + (lower.top - window.top);
    (void)Handle().Place(sized);
    ShowItem(*this, ids::kUseMode, true);
    ShowItem(*this, ids::kArrowReversal, true);
    for (const int hidden : {ids::kRotateValue, ids::kValue1, ids::kValue2, ids::kValue1Label,
                             ids::kValue2Label, ids::kBatchSize, ids::kBatchElevation,
                             ids::kLineLower})
        ShowItem(*this, hidden, false);
    (void)Item(ids::kRotateValue).Enable(false);

    const std::wstring tcb = host::ToUpperWide(tarvo::ReadOption(L"TCB").substr(0, 2));
    elevWords = tcb == L"ON";
    annotation::AnnoModify().multiSelect = multiSelect;
    annotation::AnnoModify().elevWords = elevWords;
    ShowItem(*this, ids::kElevationWord, elevWords);

    if (multiSelect != 0) {
        (void)host::Send(Item(ids::kApplyHeight), host::msg::kButtonSetCheck, 1);
        (void)host::Send(Item(ids::kApplyWidth), host::msg::kButtonSetCheck, 0);
        (void)host::Send(Item(ids::kApplyRotation), host::msg::kButtonSetCheck, 0);
        (void)Item(ids::kHeightValue).SetText(ReadEditSetting(L"TEXT_HEIGHT"));
        (void)Item(ids::kWidthValue).SetText(ReadEditSetting(L"TEXT_WIDTH"));
        (void)Item(ids::kRotationValue).SetText(L"0");
    } else {
        for (const int id : {ids::kApplyHeight, ids::kApplyWidth, ids::kApplyRotation,
                             ids::kHeightValue, ids::kWidthValue, ids::kRotationValue,
                             ids::kTextSize}) {
            (void)Item(id).Enable(false);
            ShowItem(*this, id, false);
        }
    }
    return host::Dialog::OnInit();
}

void CAnnoModify::ExchangeData(host::DataExchange& exchange)
{
    exchange.Check(ids::kMoveAlongRoute, m_moveAlongRoute);
    exchange.Check(ids::kLeader, m_leader);
}

void CAnnoModify::OnAccept()
{
}

void CAnnoModify::OnDismiss()
{
    if (busy != 0)
        (void)ApiComn_sendCommand(L"CANCELCMD", true, true, false);
    (void)Handle().Show(host::ShowCommand::Hide);
}

void CAnnoModify::ChooseMode(int mode)
{
    for (const int id : {ids::kSizeMode, ids::kElevationMode, ids::kUseMode, ids::kDeleteMode})
        (void)Item(id).Enable(false);
    // The Esc before each ends a pick or drag of the previous mode.
    (void)ApiComn_sendCommand(L"CANCELCMD", true, true, false);
    (void)ApiComn_sendCommand(L"CANCELCMD", true, true, false);
    annotation::AnnoModify().mode = mode;
    Queue(L"KX_ANNO_ANROCATE");
    (void)Handle().TakeFocus();
    for (const int id : {ids::kSizeMode, ids::kElevationMode, ids::kUseMode, ids::kDeleteMode})
        (void)Item(id).Enable(true);
}

void CAnnoModify::ApplyTextSize()
{
    FocusDrawing();
    host::Document* doc = host::DocumentManager::Get().Current();
    std::optional<host::DocumentLock> lock;
    if (doc != nullptr)
        lock.emplace(*doc);
    host::ObjectIdList texts, holders;
    if (SelectAnnotations(this, texts, holders) != 5100 || texts.empty())
        return;
    const std::wstring height = Checked(Item(ids::kApplyHeight)) ? Item(ids::kHeightValue).Text() : L"";
    const std::wstring width = Checked(Item(ids::kApplyWidth)) ? Item(ids::kWidthValue).Text() : L"";
    const std::wstring rotation =
        Checked(Item(ids::kApplyRotation)) ? Item(ids::kRotationValue).Text() : L"";
    const double scale = KxComn_GetGlobalScale();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        {
            auto text = host::OpenForWrite<host::Text>(texts[i]);
            if (!text)
                continue;
            if (!height.empty()) {
                (void)text->SetHeight(host::WtoF(height) * scale);
                WriteEditSetting(L"TEXT_HEIGHT", height);
            }
            if (!width.empty()) {
                (void)text->SetWidthFactor(host::WtoF(width));
                WriteEditSetting(L"TEXT_WIDTH", width);
            }
            if (!rotation.empty())
                (void)text->SetRotationRad(KxceComn_DegToRad(host::WtoF(rotation)));
        }
        if (i < holders.size())
            (void)RuleComn_blockRefresh(holders[i]);
    }
    host::UpdateDisplay();
}

void CAnnoModify::ReverseSelectedSymbols()
{
    FocusDrawing();
    host::Document* doc = host::DocumentManager::Get().Current();
    std::optional<host::DocumentLock> lock;
    if (doc != nullptr)
        lock.emplace(*doc);
    host::ObjectIdList entities, holders;
    const std::wstring prompt = tarvo::LoadText(tarvo::res::kReverseSymbolPrompt);
    if (SelectNestedEntities(prompt.c_str(), entities, holders, &AcceptRouteSymbolEntity) != 5100)
        return;
    ReverseRouteSymbols(entities, holders);
}

host::LResult CAnnoModify::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kDestroy) {
        SavedMoveAlongRoute() = Checked(Item(ids::kMoveAlongRoute)) ? 1 : 0;
        return host::Dialog::OnMessage(m);
    }
    if (m.id >= DRAGMSG_MOVE && m.id <= DRAGMSG_WINMSG)
        return OnDragMessage(m);
    if (m.id != host::msg::kCommand)
        return host::Dialog::OnMessage(m);
    const int id = static_cast<int>(host::LowWord(m.wParam));
    const int code = static_cast<int>(host::HighWord(m.wParam));
    if ((id == ids::kElevationWord && code == host::notify::kComboSelChange) ||
        ((id == ids::kValue1 || id == ids::kValue2) && code == host::notify::kEditChange)) {
        TakeControlValues();
        annotation::AnnoModify().modified = 1;
        return 0;
    }
    if (code != host::notify::kButtonClicked)
        return host::Dialog::OnMessage(m);
    if (id == ids::kSizeMode || id == ids::kElevationMode || id == ids::kUseMode ||
        id == ids::kDeleteMode) {
        // The rotate mode's controls are put away first.
        (void)Item(ids::kRotateValue).Enable(false);
        ShowItem(*this, ids::kRotateValue, false);
        ShowItem(*this, ids::kMoveAlongRoute, true);
    }
    switch (id) {
        case ids::kSizeMode: ChooseMode(1); return 0;
        case ids::kElevationMode: ChooseMode(2); return 0;
        case ids::kUseMode: ChooseMode(3); return 0;
        case ids::kDeleteMode: ChooseMode(0); return 0;
        case ids::kMoveAlongRoute:
        case ids::kLeader: (void)TransferData(true); return 0;
        case ids::kRotate: Queue(L"KX_ANNO_ANMODROT"); return 0;
        case ids::kArrowReversal: Queue(L"KX_ANNO_REVERSEARROW"); return 0;
        case ids::kSizeChange:
            FocusDrawing();
            if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
                CSecCtrl::kSectionDrawingRole)
                annotation::RouteEditMode() = 3;
            Queue(L"KX_REJOB3");
            return 0;
        case ids::kHeightChange:
            FocusDrawing();
            Queue(L"KX_REJOB2");
            return 0;
        case ids::kLeaderDetail: {
            LeaderDetail detail(this);
            if (detail.RunModal() == host::kIdOk)
                SaveLeaderSettings();
            return 0;
        }
        case ids::kNoteDetail: {
            CAutoAnno settings(0, this);
            if (settings.RunModal() == host::kIdOk)
                annotation::AnnoModify().modified = 1;
            return 0;
        }
        case ids::kTextSize: ApplyTextSize(); return 0;
        case ids::kSymbolReversal: ReverseSelectedSymbols(); return 0;
        default: return host::Dialog::OnMessage(m);
    }
}

CAnnoModify* AnnoModifyDialog()
{
    return Slot().get();
}

CAnnoModify* EnsureAnnoModifyDialog()
{
    std::unique_ptr<CAnnoModify>& dialog = Slot();
    if (dialog != nullptr)
        return dialog.get();
    dialog = std::make_unique<CAnnoModify>(&host::MainFrame());
    if (!dialog->CreateModeless(&host::MainFrame())) {
        dialog.reset();
        return nullptr;
    }
    (void)dialog->Handle().Show(host::ShowCommand::Hide);
    return dialog.get();
}

void DestroyAnnoModifyDialog()
{
    std::unique_ptr<CAnnoModify>& dialog = Slot();
    if (dialog == nullptr)
        return;
    dialog->End(host::kIdCancel);
    dialog.reset();
}

void AnnoModify_ShowCommand()
{
    const std::optional<std::wstring> decimals =
        tarvo::ReadEnvironmentValue(tarvo::res::kElevationDecimalsKey);
    annotation::AnnoModify().elevDecimals =
        decimals && !decimals->empty() ? host::WtoI(*decimals) : 0;
    annotation::RouteEditMode() = 0;
    CAnnoModify* dialog = EnsureAnnoModifyDialog();
    if (dialog == nullptr)
        return;
    LoadLeaderSettings();
    bool& halfArrow = annotation::HalfArrowSwitch();
    halfArrow = host::ToUpperWide(tarvo::ReadOption(L"ARROWTYPECOMBO")) == L"ON";
    if (halfArrow && (!MakeHalfArrowBlock({0, 0, 0}, false) || !MakeHalfArrowBlock({0, 0, 0}, true)))
        halfArrow = false;
    (void)dialog->Item(tarvo::annotation::anno_modify::kHeightChange)
        .Enable(!tarvo::Settings().keitouMode);
    KxComn_SetCurrentWindow(dialog->Handle(), false, host::msg::kCommand, 2, 0);
    (void)dialog->Handle().Show(host::ShowCommand::Normal);
}

void AnnoModify_CreateCommand()
{
    (void)EnsureAnnoModifyDialog();
}

void ReverseRouteSymbols(const host::ObjectIdList& entities, const host::ObjectIdList& holders)
{
    if (entities.size() != holders.size())
        return;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        {
            auto entity = host::OpenForWrite<host::Entity>(entities[i]);
            if (!entity)
                continue;
            if (auto* arc = dynamic_cast<host::Arc*>(entity.get())) {
                (void)arc->SetStartAngleRad(arc->StartAngleRad() + std::numbers::pi);
                (void)arc->SetEndAngleRad(arc->EndAngleRad() + std::numbers::pi);
            } else if (auto* text = dynamic_cast<host::Text*>(entity.get())) {
                (void)text->SetRotationRad(text->RotationRad() + std::numbers::pi);
            } else {
                continue;
            }
        }
        (void)RuleComn_blockRefresh(holders[i]);
        host::UpdateDisplay();
    }
}
