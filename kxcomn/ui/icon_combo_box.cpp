// The icon combo box: adding icons from handles, module resources and files, and painting them.
#include "kxcomn/ui/icon_combo_box.h"

#include "host/base/resources.h"
#include "host/ui/canvas.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace {

constexpr host::Rgb kIconLightGrey{0xC0, 0xC0, 0xC0};
constexpr host::Rgb kIconHighlight{0, 0, 128};
constexpr host::Rgb kIconHighlightText{255, 255, 255};
constexpr host::Rgb kIconWindow{255, 255, 255};
constexpr host::Rgb kIconWindowText{0, 0, 0};
constexpr unsigned kIconDrawEntire = 0x1;
constexpr unsigned kIconDrawSelect = 0x2;
constexpr unsigned kIconDrawFocus = 0x4;
constexpr int kIconComboErr = -1;
constexpr int kIconComboErrSpace = -2;

}  // namespace

CIconComboBox::CIconComboBox() = default;

CIconComboBox::~CIconComboBox()
{
    ReleaseOwned();
}

void CIconComboBox::ReleaseOwned()
{
    for (const host::IconHandle icon : m_owned)
        host::DestroyIcon(icon);
    m_owned.clear();
}

bool CIconComboBox::Create(unsigned style, const host::RectPx& rect, host::WindowHandle parent,
                           int id, host::SizePx iconSize)
{
    m_iconSize = iconSize;
    return Window::Create({.className = L"ComboBox",
                           .style = style | host::style::kComboOwnerDrawFixed,
                           .rect = rect,
                           .parent = parent,
                           .id = id});
}

int CIconComboBox::AddIcon(host::IconHandle icon, const std::wstring& text)
{
    const int index = host::ComboBox::AddString(text);
    if (index != kIconComboErr && index != kIconComboErrSpace)
        SetItemData(index, static_cast<host::LParam>(icon));
    return index;
}

int CIconComboBox::Own(int index, host::IconHandle icon)
{
    if (index < 0)
        host::DestroyIcon(icon);
    else
        m_owned.push_back(icon);
    return index;
}

int CIconComboBox::AddIcon(unsigned resourceId, const std::wstring& text)
{
    const host::IconHandle icon = host::LoadIconResource(host::CurrentResourceModule(), resourceId);
    if (icon < 2)
        return -1;
    return Own(AddIcon(icon, text), icon);
}

int CIconComboBox::AddIcon(const std::wstring& fileName)
{
    const host::IconHandle icon = host::ExtractIconFromFile(fileName, 0);
    if (icon < 2)
        return -1;
    return Own(AddIcon(icon, fileName), icon);
}

int CIconComboBox::InsertIcon(int index, const std::wstring& fileName)
{
    const host::IconHandle icon = host::ExtractIconFromFile(fileName, 0);
    if (icon < 2)
        return -1;
    const int at = host::ComboBox::InsertString(index, fileName);
    if (at != kIconComboErr && at != kIconComboErrSpace)
        SetItemData(at, static_cast<host::LParam>(icon));
    return Own(at, icon);
}

int CIconComboBox::AddString(const std::wstring&)
{
    return -1;
}

int CIconComboBox::InsertString(int, const std::wstring&)
{
    return -1;
}

int CIconComboBox::DeleteString(int)
{
    return -1;
}

int CIconComboBox::DeleteIcon(int index)
{
    return host::ComboBox::DeleteString(index);
}

int CIconComboBox::DeleteIcon(const std::wstring& text)
{
    const int index = FindStringExact(-1, text);
    return host::ComboBox::DeleteString(index);
}

int CIconComboBox::SelectIcon(int index)
{
    return SetSelection(index);
}

int CIconComboBox::SelectIcon(const std::wstring& text)
{
    const int index = FindStringExact(-1, text);
    if (index >= 0)
        return SetSelection(index);
    return Count() > 0 ? SetSelection(0) : SetSelection(-1);
}

void CIconComboBox::OnOutputIcon(const host::DrawItemRecord& item, bool)
{
    if (Selection() < 0 || Count() < 1 || item.canvas == nullptr)
        return;
    const host::RectPx& r = item.rect;
    const int x = r.left + (r.right - r.left) / 2 - m_iconSize.cx / 2;
    const int y = r.top + (r.bottom - r.top) / 2 - m_iconSize.cy / 2;
    host::DrawIcon(*item.canvas, {x, y}, static_cast<host::IconHandle>(item.itemData));
}

void CIconComboBox::Draw(const host::DrawItemRecord& item, host::Rgb selectedFill)
{
    if (item.canvas == nullptr)
        return;
    host::Canvas& canvas = *item.canvas;
    if (!Handle().IsEnabled()) {
        canvas.Use(host::SolidBrush(kIconLightGrey));
        canvas.Use(host::Pen{host::kPenSolid, 1, kIconLightGrey});
        OnOutputIcon(item, false);
        return;
    }
    const bool drawing = (item.action & (kIconDrawEntire | kIconDrawSelect)) != 0;
    if ((item.state & host::kOwnerDrawSelected) != 0 && drawing) {
        canvas.Use(host::SolidBrush(selectedFill));
        canvas.Use(host::Pen{host::kPenSolid, 1, kIconHighlight});
        canvas.DrawRect(item.rect);
        canvas.SetBackRgb(kIconHighlight);
        canvas.SetTextRgb(kIconHighlightText);
        OnOutputIcon(item, true);
    } else if (drawing) {
        canvas.Use(host::SolidBrush(kIconWindow));
        canvas.Use(host::Pen{host::kPenSolid, 1, kIconWindow});
        canvas.DrawRect(item.rect);
        canvas.SetBackRgb(kIconWindow);
        canvas.SetTextRgb(kIconWindowText);
        OnOutputIcon(item, false);
    }
    if ((item.action & kIconDrawFocus) != 0)
        canvas.DrawFocusBox(item.rect);
}

void CIconComboBox::DrawItem(const host::DrawItemRecord& item)
{
    Draw(item, kIconLightGrey);
}

void CIconComboBox::userDrawItem(const host::DrawItemRecord& item)
{
    Draw(item, kIconHighlight);
}

bool CIconComboBox::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id != host::msg::kDrawItem || m.lParam == 0)
        return host::ComboBox::OnReflected(m, result);
    DrawItem(*host::PointerFromParam<const host::DrawItemRecord>(m.lParam));
    result = 1;
    return true;
}

host::LResult CIconComboBox::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kNcDestroy) {
        // The icons the box made go with its window.
        const host::LResult result = Default(m);
        ReleaseOwned();
        return result;
    }
    return Default(m);
}
