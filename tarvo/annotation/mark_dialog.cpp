// The number dialog's template, its controls and values, the symbol pictures and the count-up
// mode. The drags it owns are in mark_drag.cpp.
#include "tarvo/annotation/mark_dialog.h"

#include "tarvo/annotation/mark_numbers.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/number_texts.h"

#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/part_previews.h"
#include "kxcomn/ui/icon_combo_box.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag_data.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/dib.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace mark_ids = mark_dialog;
namespace annotation = tarvo::annotation;
using namespace host::style;

constexpr int kMarkPictureMode = 1;
constexpr wchar_t kMarkSymbolText[] = L"12345";

// The number text of a value: "%f" with the trailing zeros after the point dropped but one.
std::wstring TrimmedMarkNumber(double value)
{
    std::wstring text = host::Format(L"%f", value);
    DuctCore_TrimDecimalText(text, false);
    return text;
}

bool IsMarkValueEdit(int id)
{
    return id == mark_ids::kWidthFactor || (id >= mark_ids::kHeight && id <= mark_ids::kAngle);
}

}  // namespace

MarkPlacementState& MarkState()
{
    static MarkPlacementState state;
    return state;
}

void ResetMarkState()
{
    MarkState() = {};
}

AnnotationMark::AnnotationMark(host::Window* parent) : host::Dialog(AnnotationMarkTemplate(), parent)
{
    m_kind = MarkState().dialog != nullptr ? MarkState().dialog->Kind() : 1;
}

AnnotationMark::~AnnotationMark()
{
    // Destroyed here, while the window's messages still reach this class.
    if (Handle().Exists())
        (void)Handle().Destroy();
    for (const host::IconHandle icon : m_icons)
        (void)host::DestroyIcon(icon);
    if (MarkState().dialog == this)
        MarkState().dialog = nullptr;
}

void AnnotationMark::ExchangeData(host::DataExchange& exchange)
{
    exchange.Text(mark_ids::kNote1, m_note1);
    exchange.Text(mark_ids::kNote2, m_note2);
    exchange.Text(mark_ids::kPrefix, m_prefix);
    exchange.ComboIndex(mark_ids::kKind, m_kind);
    exchange.Text(mark_ids::kAngle, m_angleText);
    exchange.Text(mark_ids::kNumber, m_numberText);
    exchange.Text(mark_ids::kScaleX, m_scaleXText);
    exchange.Text(mark_ids::kScaleY, m_scaleYText);
    exchange.Text(mark_ids::kHeight, m_heightText);
    exchange.Text(mark_ids::kWidthFactor, m_widthText);
}

bool AnnotationMark::OnInit()
{
    // The symbol combo belongs to the window from its creation on.
    m_symbols = std::make_unique<CIconComboBox>();
    (void)m_symbols->Create(kChild | kVisible | kTabStop | kComboDropList | kComboOwnerDrawVariable |
                                kComboHasStrings | kVScroll,
                            {5, 30, 89, 640}, Handle(), mark_ids::kSymbols,
                            {mark_ids::kIconPx, mark_ids::kIconPx});
    const bool result = host::Dialog::OnInit();
    LoadSymbolPictures();
    const host::WindowHandle kinds = Item(mark_ids::kKind);
    for (int kind = 0; kind < annotation::kMarkKindCount; ++kind) {
        const std::wstring name = tarvo::LoadText(tarvo::res::kMarkKindGeneral + static_cast<unsigned>(kind));
        (void)host::Send(kinds, host::msg::kComboAddString, 0, host::LParamFromPointer(name.c_str()));
    }
    m_numberText = L"1";
    MarkState().currentNumber = m_numberText;
    ReadSettings();
    (void)TransferData(false);
    TakeEdits();
    KxComn_SetCurrentWindow(Handle(), false, host::msg::kCommand, host::kIdCancel, 0);
    SetUpCountUp();
    return result;
}

void AnnotationMark::LoadSymbolPictures()
{
    std::wstring folder = tarvo::ReadSetting(L"環境設定", L"番号記入");
    if (folder.empty())
        return;
    if (folder.back() != L'\\')
        folder += L'\\';
    for (int kind = 0; kind < annotation::kMarkKindCount; ++kind) {
        host::ImageList& images = m_images[static_cast<std::size_t>(kind)];
        (void)images.Create(mark_ids::kIconPx, mark_ids::kIconPx,
                            host::image_list::kColor24 | host::image_list::kMask);
        std::vector<std::wstring>& paths = MarkState().templatePaths[static_cast<std::size_t>(kind)];
        paths.clear();
        for (const annotation::MarkTemplate& entry : annotation::MarkTemplates(kind)) {
            const std::wstring path = folder + entry.file;
            host::DeviceBitmap bitmap;
            KxComn_CreateImageBitMap(bitmap, path.c_str(), Handle(),
                                     {0, 0, mark_ids::kIconPx, mark_ids::kIconPx}, kMarkPictureMode);
            (void)images.Add(bitmap.image, host::Rgb{255, 255, 255});
            paths.push_back(path);
        }
    }
}

void AnnotationMark::SetUpCountUp()
{
    m_countUp = false;
    const bool option = host::ToUpperWide(host::Trim(tarvo::ReadOption(L"AMARK_TEXT_COUNTUP"))) == L"ON";
    if (!option) {
        for (const int id : {mark_ids::kCountUpGroup, mark_ids::kCountByNumber, mark_ids::kCountByText})
            (void)Item(id).Show(host::ShowCommand::Hide);
        return;
    }
    if (auto table = annotation::ReadCountUpTable(annotation::CountUpTablePath())) {
        m_countUpTable = std::move(*table);
        m_countUp = true;
        (void)host::Send(Item(mark_ids::kCountByNumber), host::msg::kButtonSetCheck, host::kChecked);
        return;
    }
    (void)host::ShowMessageBox(Handle(), tarvo::LoadText(tarvo::res::kMarkNoCountUpTable),
                               tarvo::LoadText(tarvo::res::kErrorCaption),
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
    for (const int id : {mark_ids::kCountUpGroup, mark_ids::kCountByNumber, mark_ids::kCountByText})
        (void)Item(id).Enable(false);
}

void AnnotationMark::ReadSettings()
{
    const annotation::MarkSettings settings = annotation::ReadMarkSettings();
    m_kind = settings.kind;
    m_heightText = settings.height;
    m_widthText = settings.widthFactor;
    m_scaleXText = settings.scaleX;
    m_scaleYText = settings.scaleY;
    m_angleText = settings.angle;
}

void AnnotationMark::SaveSettings()
{
    (void)annotation::SaveMarkSettings({m_kind, m_heightText, m_widthText, m_scaleXText,
                                        m_scaleYText, m_angleText});
}

void AnnotationMark::ExchangeValues(bool toDoubles)
{
    MarkPlacementState& state = MarkState();
    if (toDoubles) {
        state.currentNumber = m_numberText;
        m_scaleX = host::WtoF(m_scaleXText);
        m_scaleY = host::WtoF(m_scaleYText);
        m_height = host::WtoF(m_heightText);
        m_widthFactor = host::WtoF(m_widthText);
        m_angle = host::WtoF(m_angleText);
        return;
    }
    m_numberText = state.currentNumber;
    DuctCore_TrimDecimalText(m_numberText, false);
    state.currentNumber = m_numberText;
    m_scaleXText = TrimmedMarkNumber(m_scaleX);
    m_scaleYText = TrimmedMarkNumber(m_scaleY);
    m_heightText = TrimmedMarkNumber(m_height);
    m_widthText = TrimmedMarkNumber(m_widthFactor);
    m_angleText = TrimmedMarkNumber(m_angle);
}

void AnnotationMark::TakeEdits()
{
    (void)TransferData(true);
    ExchangeValues(true);
    MarkState().currentNumber = m_numberText;
    MarkState().height = m_height;
    MarkState().widthFactor = m_widthFactor;
    m_rebuild = true;
}

bool AnnotationMark::SelectedTemplate(std::wstring& path, int& textCount) const
{
    if (m_kind < 0 || m_kind >= annotation::kMarkKindCount || !m_symbols)
        return false;
    const int index = m_symbols->Selection();
    const auto& paths = MarkState().templatePaths[static_cast<std::size_t>(m_kind)];
    const auto& templates = annotation::MarkTemplates(m_kind);
    if (index < 0 || static_cast<std::size_t>(index) >= paths.size() ||
        static_cast<std::size_t>(index) >= templates.size())
        return false;
    path = paths[static_cast<std::size_t>(index)];
    textCount = templates[static_cast<std::size_t>(index)].textCount;
    return true;
}

void AnnotationMark::RefreshSymbols()
{
    (void)TransferData(true);
    ExchangeValues(true);
    if (!m_symbols)
        return;
    m_symbols->ResetContent();
    for (const host::IconHandle icon : m_icons)
        (void)host::DestroyIcon(icon);
    m_icons.clear();
    if (m_kind >= 0 && m_kind < annotation::kMarkKindCount) {
        const host::ImageList& images = m_images[static_cast<std::size_t>(m_kind)];
        for (int i = 0; i < images.Count(); ++i) {
            const host::IconHandle icon = images.ExtractIcon(i);
            m_icons.push_back(icon);
            (void)m_symbols->AddIcon(icon, kMarkSymbolText);
        }
    }
    (void)m_symbols->SelectIcon(0);
    OnSymbolChange();
}

void AnnotationMark::OnSymbolChange()
{
    (void)TransferData(true);
    std::wstring path;
    int textCount = 1;
    if (!SelectedTemplate(path, textCount))
        return;
    (void)Item(mark_ids::kNote1).Enable(textCount >= 2);
    (void)Item(mark_ids::kNote2).Enable(textCount >= 3);
}

void AnnotationMark::EnableDragControls(bool on, bool combos)
{
    (void)Item(mark_ids::kWrite).Enable(on);
    (void)Item(mark_ids::kCopy).Enable(on);
    if (!combos)
        return;
    (void)Item(mark_ids::kKind).Enable(on);
    if (m_symbols)
        (void)m_symbols->Handle().Enable(on);
}

void AnnotationMark::OnButton(int id)
{
    (void)TransferData(true);
    SaveSettings();
    (void)ApiComn_sendCommand(id == mark_ids::kWrite ? L"KX_ANNO_MARKWRITE" : L"KX_ANNO_MARKCOPY", true,
                              true, false);
}

void AnnotationMark::OnDismiss()
{
    if (m_dragRunning)
        (void)ApiComn_sendCommand(L"CANCELCMD", true, true, false);
    End(host::kIdCancel);
}

host::LResult AnnotationMark::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kKeepFocus: return 1;
        case DRAGMSG_MOVE:
        case DRAGMSG_CANCEL:
        case DRAGMSG_ACCEPT:
        case DRAGMSG_LOCATE:
        case DRAGMSG_FOCUS: return OnDragMessage(m);
        case host::msg::kCommand: {
            const int id = static_cast<int>(host::LowWord(m.wParam));
            const int code = static_cast<int>(host::HighWord(m.wParam));
            if (id == mark_ids::kKind && code == host::notify::kComboSelChange) {
                RefreshSymbols();
                return 0;
            }
            if (id == mark_ids::kSymbols && code == host::notify::kComboSelChange) {
                OnSymbolChange();
                return 0;
            }
            if (IsMarkValueEdit(id) && code == host::notify::kEditKillFocus) {
                TakeEdits();
                return 0;
            }
            if ((id == mark_ids::kWrite || id == mark_ids::kCopy) && code == host::notify::kButtonClicked) {
                OnButton(id);
                return 0;
            }
            return host::Dialog::OnMessage(m);
        }
        case host::msg::kDestroy: {
            (void)TransferData(true);
            ExchangeValues(true);
            const host::RectPx placed = Handle().PlacedRect();
            MarkState().positionKept = true;
            MarkState().position = {placed.left, placed.top};
            for (host::ImageList& images : m_images)
                (void)images.Remove(-1);
            return host::Dialog::OnMessage(m);
        }
        case host::msg::kNcDestroy:
            if (MarkState().dialog == this)
                MarkState().dialog = nullptr;
            return host::Dialog::OnMessage(m);
        case host::msg::kShowWindow: {
            const host::LResult result = host::Dialog::OnMessage(m);
            const MarkPlacementState& state = MarkState();
            if (m.wParam != 0 && state.positionKept)
                (void)Handle().PlaceEx({}, {state.position.x, state.position.y, 0, 0},
                                       host::place::kNoSize | host::place::kNoZOrder);
            return result;
        }
        default: return host::Dialog::OnMessage(m);
    }
}
