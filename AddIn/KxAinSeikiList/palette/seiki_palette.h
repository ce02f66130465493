// The air-outlet palette "制気口リスト": the room name, use, airflow, sizes and remarks the
// attribute commands write into outlets, the marking colour of 未設定確認, and the buttons that
// send the add-in's commands. One modeless window at a time; closed (not hidden) by its cancel,
// which is ignored while a pick or a table drag runs. Main thread only.
#pragma once

#include "kxcomn/ui/kiki_color_button.h"

#include "host/ui/dialog.h"

#include <string>

namespace seikilist {

// The text of the main settings file's [CUSTOM] CUSTOMNAME that shows 一覧記入.
inline constexpr wchar_t kListEntryCustomer[] = L"オルムンド";

class CAinSeikiList final : public host::Dialog {
public:
    explicit CAinSeikiList(host::Window* parent);
    ~CAinSeikiList() override;

    void ExchangeData(host::DataExchange& exchange) override;
    bool OnInit() override;
    void OnAccept() override {}  // Enter sends nothing
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

    // The marking colour: its index as text ("%d") and its colour.
    const std::wstring& MarkingColourText() const { return m_colourIndexText; }
    host::Rgb MarkingColour() const { return m_colour; }
    // Opens the host colour dialog on the marking colour and takes a confirmed choice.
    void ChooseMarkingColour();

    // The room combo (200): the first entry equal to name (exact) or beginning with it, caseless;
    // -1 when none. Selecting shows the entry as the room name.
    int FindRoomEntry(const std::wstring& name, bool exact) const;
    void SelectRoomEntry(int entry);
    // Adds name at the end of the room combo and selects it.
    void AddRoomEntry(const std::wstring& name);
    // The use combo (221): the selected entry's text (empty for the first, empty entry), and the
    // selection of the first entry beginning with use (caseless; nothing when none).
    std::wstring SelectedUse() const;
    void SelectUseStartingWith(const std::wstring& use);

    std::wstring m_roomName;
    std::wstring m_airflow;
    std::wstring m_width;
    std::wstring m_depth;
    std::wstring m_remarks;

private:
    void FillRoomNames();
    void FillUses();
    void SetMarkingColour(host::Rgb colour);
    void ShowListEntryForCustomer();

    std::wstring m_colourIndexText;
    host::Rgb m_colour{255, 0, 0};
    kxcomn::CKikiColorButton m_colourButton{host::Rgb{192, 192, 192}};
};

// KX_AIN_SEIKILIST (and the start of every attribute command): focuses the palette when it is up,
// else makes and shows it and hands it the cancel of the next program command. False when the
// palette cannot be made.
bool SeikiList_ShowPalette();
// The palette while its window exists; null otherwise.
CAinSeikiList* SeikiPalette();
// Destroys the palette and the detail dialog (the unload and the test fixtures).
void DestroySeikiPalette();

}  // namespace seikilist
