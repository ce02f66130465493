/*
 * Keeps a kind combo, its member combo and one TowerMember in step. The member list always follows
 * from the kind selected at that moment: the kind's text finds the catalogue, and the catalogue's
 * names are narrowed to the template's member styles. Each function that refills members therefore
 * needs the kind selection in place first. The two change functions write the new name before
 * calling ParseMemberSize, which reads it from the tower settings and not from the combos.
 */
#include "AddIn/3DMast/dialog/member_lists.h"

#include "AddIn/3DMast/settings/steel_catalogues.h"
#include "AddIn/3DMast/settings/tower_settings.h"
#include "AddIn/Steel3D/steel_state.h"

#include "host/ui/combo_box.h"

#include <algorithm>

namespace mast {

namespace {

bool HasItem(const host::ComboBox& combo, const std::wstring& text)
{
    for (int i = 0; i < combo.Count(); ++i)
        if (combo.ItemText(i) == text)
            return true;
    return false;
}

int ExactIndex(const host::ComboBox& combo, const std::wstring& text)
{
    for (int i = 0; i < combo.Count(); ++i)
        if (combo.ItemText(i) == text)
            return i;
    return -1;
}

}  // namespace

void FillMemberCombo(host::ComboBox& members, const host::ComboBox& kinds)
{
    members.ResetContent();
    const int kind = kinds.Selection();
    if (kind < 0)
        return;
    // The kind is looked up by its displayed text; a text that is no known kind leaves the member
    // list empty.
    const host::StringList* names = CatalogueNamesOfKind(kinds.ItemText(kind));
    if (names == nullptr)
        return;
    const host::StringList& styles = steel3d::Steel3D_State().memberStyles;
    // Walking the catalogue, not the styles, keeps catalogue order. HasItem drops a name the
    // catalogue lists twice.
    for (const std::wstring& name : *names)
        if (std::find(styles.begin(), styles.end(), name) != styles.end() &&
            !HasItem(members, name))
            (void)members.AddString(name);
}

void ShowMemberGroup(host::ComboBox& kinds, host::ComboBox& members,
                     std::span<const wchar_t* const> kindNames, TowerMember& stored)
{
    kinds.ResetContent();
    for (const wchar_t* name : kindNames)
        (void)kinds.AddString(name);
    // The valid range depends on the group's own list: index 3 fits four kinds but becomes 0 in a
    // list of two.
    if (stored.kindIndex < 0 || stored.kindIndex >= static_cast<int>(kindNames.size()))
        stored.kindIndex = 0;
    (void)kinds.SetSelection(stored.kindIndex);
    stored.kindName = kinds.ItemText(stored.kindIndex);
    FillMemberCombo(members, kinds);
    if (members.Count() == 0)
        return;
    // Only an empty name is filled in here. A stored name missing from the list shows the first
    // item but stays unchanged in the settings until a selection is made or ReadMemberGroup runs.
    if (stored.memberName.empty()) {
        (void)members.SetSelection(0);
        stored.memberName = members.ItemText(0);
        return;
    }
    (void)members.SetSelection(std::max(ExactIndex(members, stored.memberName), 0));
}

void ChangeMemberKind(host::ComboBox& kinds, host::ComboBox& members, TowerMember& stored,
                      int memberType)
{
    stored.kindIndex = kinds.Selection();
    if (stored.kindIndex >= 0)
        stored.kindName = kinds.ItemText(stored.kindIndex);
    FillMemberCombo(members, kinds);
    if (members.Count() == 0)
        return;
    (void)members.SetSelection(0);
    // ParseMemberSize finds its member by type, so memberType must denote the same TowerMember as
    // stored.
    stored.memberName = members.ItemText(0);
    (void)ParseMemberSize(memberType);
}

void ChangeMember(const host::ComboBox& members, TowerMember& stored, int memberType)
{
    const int selected = members.Selection();
    if (selected >= 0)
        stored.memberName = members.ItemText(selected);
    (void)ParseMemberSize(memberType);
}

void ReadMemberGroup(const host::ComboBox& kinds, const host::ComboBox& members,
                     TowerMember& stored)
{
    // With nothing selected the index becomes -1 while the kind name keeps its last text.
    stored.kindIndex = kinds.Selection();
    if (stored.kindIndex >= 0)
        stored.kindName = kinds.ItemText(stored.kindIndex);
    const int member = members.Selection();
    if (member >= 0)
        stored.memberName = members.ItemText(member);
}

}  // namespace mast
