// CPartsSelect, dialog 2500 "経路部品配置": six picture buttons showing the variants of a
// route-part family on three pages switched with a scroll bar, the family's size list and its
// companion list. A picture button closes the dialog with OK choosing its variant. A list row that
// cannot be offered, an empty list and one missing from a family with a folder of its own are said
// with the file (and line) as the lists are filled. Main thread only.
#pragma once

#include "tarvo/equipment/paramparts/route_part_picker.h"

#include "host/base/text.h"
#include "host/ui/dialog.h"
#include "host/ui/icon.h"

#include <array>
#include <string>
#include <vector>

namespace tarvo::paramparts::parts_select {
inline constexpr int kResource = 2500;
inline constexpr int kFirstButton = 2501;  // to 2506
inline constexpr int kSizeList = 2507;
inline constexpr int kCompanionList = 2508;
inline constexpr int kPageBar = 2509;
inline constexpr int kPictureSizePx = 63;
}  // namespace tarvo::paramparts::parts_select

host::DialogTemplate PartsSelectTemplate();

class CPartsSelect final : public host::Dialog {
public:
    explicit CPartsSelect(host::Window* parent = nullptr);
    ~CPartsSelect() override;

    bool OnInit() override;
    host::LResult OnMessage(host::Message& m) override;

    // The choice, valid after the dialog ended with OK.
    int ChosenSlot() const { return tarvo::paramparts::kSlotsPerPage * m_page + m_chosenButton; }
    const std::wstring& SlotPath(int slot) const { return m_slots.at(slot - 1); }
    bool HasPicture(int slot) const { return m_icons.at(slot - 1) != host::kNoIcon; }
    int Page() const { return m_page; }
    const std::wstring& SizeText() const { return m_sizeText; }
    const std::wstring& CompanionText() const { return m_companionText; }
    bool PaletteDoubleLine() const { return m_paletteDoubleLine; }
    const std::vector<host::StringList>& CompanionRows() const { return m_companionRows; }
    void FreeCompanionRows() { m_companionRows.clear(); }

private:
    void LoadPictures(const std::wstring& prefix);
    void ShowPage(int page);
    void FillSizes(const std::wstring& prefix);
    bool TakePaletteSize(const std::wstring& prefix);
    void FillCompanions(const std::wstring& prefix);
    bool AutoChoiceApplies(const std::wstring& prefix) const;
    void OnPageBar(int code, int thumb);
    void Choose(int button);
    void TakeListTexts();

    std::array<std::wstring, tarvo::paramparts::kRoutePartSlots> m_slots;
    std::array<host::IconHandle, tarvo::paramparts::kRoutePartSlots> m_icons{};
    int m_page = 0;
    int m_chosenButton = 1;
    std::vector<host::StringList> m_companionRows;
    std::vector<host::StringList> m_sizeRows;
    std::wstring m_companionText;
    std::wstring m_sizeText;
    bool m_paletteDoubleLine = false;
};
