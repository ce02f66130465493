// Button 11015 of the flexible-duct palette: the pop-up of riser-connection fittings for the
// route's shape, under the button, and the choice that sets the connection mode and the button's
// label.
#include "tarvo/flexduct/palette/kduct_palette_window.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/flexduct/palette/kduct_palette_ids.h"
#include "tarvo/flexduct/palette/kduct_palette_rules.h"

#include "hostutil/palette_dialog.h"

#include "host/base/text.h"

namespace {

namespace ids = tarvo::flexduct::palette_ids;

// Lets the user pick a riser fitting from an image list and turns the picked file into a
// connection mode. The list reports back through a handler that recovers the window from its owner
// pointer and passes on a choice or a close. A choice is decoded from the file's path alone: the
// parent folder gives the category and the file name the title, which goes through the
// display-name table before the rule lookup. From opening to close, m_savedAutoRollup holds the
// palette set's earlier state; a negative value means nothing is saved.
constexpr wchar_t kFlexDisplayNameTable[] = L"表示名変換テーブル.csv";

}  // namespace

void CKDuctPaletteWindow::OpenRiserConnectPopup()
{
    const std::wstring system = tarvo::SystemFolder();
    if (system.empty())
        return;
    // Only a kind other than 丸ダクト with category selection 0 counts as rectangular; otherwise the 丸
    // folder is shown and the shape index has no effect.
    const bool rectangular = m_strKind != L"丸ダクト" && m_category.selection == 0;
    // ApplyKind leaves the shape index at -1, which is read here as 0 and so gives 角直付.
    const std::wstring folder =
        tarvo::flexduct::RiserConnectFolder(system, rectangular, m_shapeIndex < 0 ? 0 : m_shapeIndex);
    m_partList.SetPopupHandler(&CKDuctPaletteWindow::OnPartListEvent, this);
    m_partList.SetNotifyId(ids::kRiserConnect);
    // Leaving here comes before the auto-rollup state is touched, so this call leaves nothing to
    // restore.
    if (FillPartImageList(m_partList, Handle(), folder, 0) == 0)
        return;
    // The palette set must not roll up while the pop-up is open.
    // Saved once: a pop-up replacing a shown one keeps the state from before the first.
    if (CPaletteDialog* set = m_savedAutoRollup < 0 ? CPaletteDialog::HostOf(Handle()) : nullptr) {
        m_savedAutoRollup = set->GetAutoRollup() ? 1 : 0;
        set->SetAutoRollup(false);
    }
    (void)m_partList.ShowPopup(Item(ids::kRiserConnect));
}

void CKDuctPaletteWindow::OnPartListEvent(void* owner, unsigned event, int param)
{
    auto* palette = static_cast<CKDuctPaletteWindow*>(owner);
    if (palette == nullptr)
        return;
    // The high 16 bits carry the control id and the low 16 the item: for id 11015 and item 2,
    // param is 0x2B070002. The unsigned cast keeps the shift free of sign bits.
    if (event == kPartListChosen && (static_cast<unsigned>(param) >> 16) == ids::kRiserConnect)
        palette->OnRiserConnectChoice(static_cast<int>(static_cast<unsigned>(param) & 0xFFFFu));
    else if (event == kPartListClosed)
        palette->OnRiserConnectClosed();
}

void CKDuctPaletteWindow::OnRiserConnectChoice(int item)
{
    const host::StringList& paths = m_partList.Paths();
    if (item < 0 || item >= static_cast<int>(paths.size()))
        return;
    const std::wstring& path = paths[static_cast<std::size_t>(item)];
    const std::size_t cut = path.find_last_of(L"\\/");
    if (cut == std::wstring::npos)
        return;
    const std::wstring folder = path.substr(0, cut + 1);
    const std::wstring fileName = path.substr(cut + 1);
    std::wstring title = fileName.substr(0, fileName.find(L'.'));
    // The folder ends in a separator, so the search starts one character before it: "C:\x\丸\"
    // gives the category "丸".
    const std::size_t parentCut = folder.find_last_of(L"\\/", folder.size() - 2);
    const std::wstring category =
        parentCut == std::wstring::npos
            ? std::wstring()
            : folder.substr(parentCut + 1, folder.size() - parentCut - 2);
    title = tarvo::flexduct::DisplayTitle(tarvo::ReadAllFields(folder + kFlexDisplayNameTable),
                                          title);
    int mode = m_heightMode;
    std::wstring label;
    // A pair outside the table leaves the mode, the caption and the button as they were.
    if (!tarvo::flexduct::RiserConnectChoice(category, title, mode, label))
        return;
    m_heightMode = m_branchVariantCounter = mode;
    m_heightModeCaption = label;
    Item(ids::kRiserConnect).SetText(label);
}

void CKDuctPaletteWindow::OnRiserConnectClosed()
{
    if (m_savedAutoRollup < 0)
        return;
    // The set is only written to when its state differs from the saved one.
    if (CPaletteDialog* set = CPaletteDialog::HostOf(Handle()))
        if ((set->GetAutoRollup() ? 1 : 0) != m_savedAutoRollup)
            set->SetAutoRollup(m_savedAutoRollup != 0);
    // Back to -1, so that the next opening saves the state afresh.
    m_savedAutoRollup = -1;
}
