// The detail dialogs' linetype combo with the pattern pictures.
#include "tarvo/routeedit/hidden/hide_linetype_combo.h"

#include "tarvo/routeedit/hidden/hide_detail_dialog.h"

#include "kxcomn/ui/icon_combo_box.h"

#include "host/base/text.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog_template.h"
#include "host/ui/image.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace {

// Fills an icon combo box with the hidden-line linetypes, each shown as a picture of its pattern,
// and exchanges the chosen name with the caller as a string. Create must come first; before it,
// Enable does nothing and TakeChoice leaves the string unchanged. The object owns the linetype
// list, the box and the icons.
constexpr int kLinetypePreviewWidthPx = 180, kLinetypePreviewHeightPx = 14;

}  // namespace

int OwnerDrawCombo_AddItem(CIconComboBox& box, host::IconHandle icon, const std::wstring& text)
{
    if (icon == host::kNoIcon)
        return -1;
    return box.AddIcon(icon, text);
}

namespace tarvo {

HideLinetypeCombo::HideLinetypeCombo() = default;

HideLinetypeCombo::~HideLinetypeCombo()
{
    // The box goes first because its items were built with the icons destroyed below.
    m_box.reset();
    for (host::IconHandle icon : m_previews)
        (void)host::DestroyIcon(icon);
}

void HideLinetypeCombo::Create(host::WindowHandle dialog,
                               const host::DialogTemplate& dialogTemplate,
                               const host::RectPx& rectDlu, int id, std::wstring& linetype)
{
    m_linetypes = ReadHideLinetypes();
    m_box = std::make_unique<CIconComboBox>();
    const host::RectPx box =
        host::DialogUnitsToPixels(rectDlu, host::DialogBaseUnits(dialogTemplate));
    // When the control cannot be created, linetype stays as it was, since the fallback below is
    // not reached.
    if (!m_box->Create(host::style::kChild | host::style::kVisible | host::style::kVScroll |
                           host::style::kComboDropList | host::style::kTabStop,
                       box, dialog, id, {kLinetypePreviewWidthPx, kLinetypePreviewHeightPx}))
        return;
    for (const HideLinetype& entry : m_linetypes) {
        const host::IconHandle icon = host::CreateIconFromImage(hide_detail::LinetypePreview(
            entry.pattern, kLinetypePreviewWidthPx, kLinetypePreviewHeightPx));
        m_previews.push_back(icon);
        (void)OwnerDrawCombo_AddItem(*m_box, icon, entry.name);
    }
    const auto stored = std::find_if(m_linetypes.begin(), m_linetypes.end(), [&](const auto& l) {
        return host::EqualCaseless(l.name, linetype);
    });
    if (stored != m_linetypes.end())
        (void)m_box->SelectIcon(static_cast<int>(stored - m_linetypes.begin()));
    else if (!m_linetypes.empty()) {
        (void)m_box->SelectIcon(0);
        // The stored name is not in the list, so the first entry's name is written back to keep
        // the caller's string in step with the selection. An empty list changes nothing.
        linetype = m_linetypes.front().name;
    }
}

void HideLinetypeCombo::Enable(bool enable) const
{
    if (m_box)
        (void)m_box->Handle().Enable(enable);
}

void HideLinetypeCombo::TakeChoice(std::wstring& linetype) const
{
    // Without a box the index is -1, and an index outside the list keeps the caller's linetype.
    const int chosen = m_box ? m_box->Selection() : -1;
    if (chosen >= 0 && chosen < static_cast<int>(m_linetypes.size()))
        linetype = m_linetypes[static_cast<std::size_t>(chosen)].name;
}

}  // namespace tarvo
