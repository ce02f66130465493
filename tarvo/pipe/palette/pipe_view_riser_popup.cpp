// Button 371 of the pipe palette: the pop-up of the riser connection drawings under the button,
// and the choice that sets the riser connection mode and the button's caption.
#include "tarvo/pipe/palette/pipe_view_riser_popup.h"

#include "hostutil/palette_dialog.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/flex_part_list.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"

#include <memory>
#include <string>

namespace {

namespace ids = tarvo::pipe::pipe_view;

// Turns a drawing picked from a pop-up list into a mode number from 0 to 2 and shows that mode as
// a button caption. Opening fills the list and registers OnPopupEvent with the palette as its
// owner, and the list's later events come back through it to the choice or the closed handler.
// m_nSavedAutoRollup ties opening to closing: 0 or 1 is a state waiting to be restored, a negative
// value means none is saved. The captions are indexed by the mode, so their order must follow the
// numbers the choice handler sets.
constexpr const wchar_t* kModeCaptions[] = {L"中", L"上", L"下"};

void OnPopupEvent(void* owner, unsigned event, int param)
{
    auto* palette = static_cast<CPipeView*>(owner);
    if (palette == nullptr)
        return;
    // For a choice, param carries the notify id in its upper 16 bits and the item in the lower 16:
    // button 371 with item 2 arrives as 371 * 65536 + 2 = 24313858. The casts to unsigned keep the
    // shift free of sign bits.
    if (event == kPartListChosen &&
        (static_cast<unsigned>(param) >> 16) == static_cast<unsigned>(ids::kRiserPositionButton))
        PipeView_OnRiserPopupChoice(*palette, static_cast<int>(static_cast<unsigned>(param) & 0xFFFFu));
    else if (event == kPartListClosed)
        PipeView_OnRiserPopupClosed(*palette);
}

}  // namespace

void PipeView_OpenRiserPopup(CPipeView& palette)
{
    const std::wstring system = tarvo::SystemFolder();
    if (system.empty())
        return;
    // The list is created on the first opening and then kept by the palette, so later openings
    // only fill it again.
    if (!palette.m_riserPopup) {
        palette.m_riserPopup = std::make_unique<CMyListCtrl>();
        (void)palette.m_riserPopup->CreateList(palette.Handle(), ids::kPopupList, {0, 0, 400, 60});
    }
    CMyListCtrl& list = *palette.m_riserPopup;
    list.SetPopupHandler(&OnPopupEvent, &palette);
    list.SetNotifyId(ids::kRiserPositionButton);
    // A result of 0 leaves before the auto-rollup is touched, so there is nothing to restore in
    // that case.
    if (FillPartImageList(list, palette.Handle(), tarvo::JoinPath(system, L"立管接続\\配管\\"),
                          0) == 0)
        return;
    // The palette set must not roll up while the pop-up is open.
    if (CPaletteDialog* set = CPaletteDialog::HostOf(palette.Handle())) {
        // Saved before the switch-off below, because closing compares the current state with this
        // value.
        palette.m_nSavedAutoRollup = set->GetAutoRollup() ? 1 : 0;
        if (set->GetAutoRollup())
            set->SetAutoRollup(false);
    }
    (void)list.ShowPopup(palette.Item(ids::kRiserPositionButton));
}

void PipeView_OnRiserPopupChoice(CPipeView& palette, int item)
{
    if (!palette.m_riserPopup || item < 0 || item >= palette.m_riserPopup->RowCount())
        return;
    const std::wstring& name = palette.m_riserPopup->Rows()[static_cast<std::size_t>(item)];
    // "中" is looked for first: a name with both 上 and 中 is the centre.
    if (name.find(L'中') != std::wstring::npos)
        palette.m_nRiserConnection = 0;
    else if (name.find(L'上') != std::wstring::npos)
        palette.m_nRiserConnection = 1;
    else if (name.find(L'下') != std::wstring::npos)
        palette.m_nRiserConnection = 2;
    // An unmatched name leaves the mode as it was, so the range is tested here before the mode is
    // used as an index into the three captions.
    if (palette.m_nRiserConnection >= 0 && palette.m_nRiserConnection <= 2)
        (void)palette.Item(ids::kRiserPositionButton)
            .SetText(kModeCaptions[palette.m_nRiserConnection]);
}

void PipeView_OnRiserPopupClosed(CPipeView& palette)
{
    if (palette.m_nSavedAutoRollup < 0)
        return;
    if (CPaletteDialog* set = CPaletteDialog::HostOf(palette.Handle()))
        if ((set->GetAutoRollup() ? 1 : 0) != palette.m_nSavedAutoRollup)
            set->SetAutoRollup(palette.m_nSavedAutoRollup != 0);
    // Marks the state as restored, so a second closed event returns at the test above.
    palette.m_nSavedAutoRollup = -1;
}
