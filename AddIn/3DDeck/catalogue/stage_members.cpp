/*
 * Picks the steel members a stage dialog can offer and reads section sizes out of their names. A
 * member has to be both in the kind's catalogue and among the template's styles; the chosen name
 * is later parsed and its depth and width are stored in the shared Stage() settings.
 */
#include "AddIn/3DDeck/catalogue/stage_members.h"

#include "AddIn/3DDeck/settings/stage_catalogues.h"
#include "AddIn/3DDeck/settings/stage_settings.h"
#include "AddIn/Steel3D/steel_state.h"

#include "host/ui/combo_box.h"

#include <algorithm>
#include <cwchar>

namespace deck {

namespace {

constexpr double kDefaultSectionDepth = 100;
constexpr double kDefaultSectionWidth = 50;
constexpr double kSmallestSection = 0.5;

double LeadingSectionNumber(const std::wstring& text)
{
    return std::wcstod(text.c_str(), nullptr);
}

}  // namespace

host::StringList OfferedStageMembers(const std::wstring& kindName)
{
    host::StringList offered;
    // The kind names use full-width letters and must match exactly. The empty text FillMemberList
    // passes when nothing is selected ends here with an empty list.
    if (kindName != L"Ｈ形鋼" && kindName != L"Ｃ形鋼")
        return offered;
    const host::StringList* catalogue = StageCatalogueOfKind(kindName);
    const host::StringList& styles = steel3d::Steel3D_State().memberStyles;
    for (const std::wstring& name : *catalogue) {
        const bool styled = std::find(styles.begin(), styles.end(), name) != styles.end();
        const bool taken = std::find(offered.begin(), offered.end(), name) != offered.end();
        if (styled && !taken)
            offered.push_back(name);
    }
    return offered;
}

void FillMemberList(const host::ComboBox& kinds, host::ComboBox& members)
{
    members.ResetContent();
    const int kind = kinds.Selection();
    for (const std::wstring& name : OfferedStageMembers(kind < 0 ? L"" : kinds.ItemText(kind)))
        (void)members.AddString(name);
}

bool ParseStageSectionSize(const std::wstring& name, double& h, double& b)
{
    double depth = kDefaultSectionDepth;
    double width = kDefaultSectionWidth;
    const std::size_t x = name.find(L'x');
    if (x != std::wstring::npos && x >= 2) {
        // For "H-200x100x5.5x8" x is 5 and start is 2, so the depth comes from "200" and the width
        // from "100". Having x at 2 or more keeps name[1] ahead of the first "x".
        const std::size_t start = name[1] == L'-' ? 2 : 1;
        depth = LeadingSectionNumber(name.substr(start, x - start));
        const std::wstring rest = name.substr(x + 1);
        const std::size_t next = rest.find(L'x');
        // B counts only when a second "x" closes it: "H-200x100" keeps the default width of 50.
        if (!rest.empty() && next != std::wstring::npos && next >= 1)
            width = LeadingSectionNumber(rest.substr(0, next));
    }
    if (depth <= kSmallestSection || width <= kSmallestSection)
        return false;
    h = depth;
    b = width;
    return true;
}

int ParseMemberSection(StageMember which)
{
    StageSettings& s = Stage();
    const bool column = which == StageMember::column;
    // The references bind straight to the settings, so a successful parse needs no copying back.
    double& h = column ? s.columnSectionH : s.beamSectionH;
    double& b = column ? s.columnSectionB : s.beamSectionB;
    return ParseStageSectionSize(column ? s.columnMember : s.beamMember, h, b) ? 0 : -1;
}

}  // namespace deck
