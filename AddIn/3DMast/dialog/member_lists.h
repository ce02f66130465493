// The tower settings dialog's member group lists: a kind combo and its member combo per group,
// the members being the catalogue names of the kind that the support template has a member style
// for, in catalogue order.
#pragma once

#include <span>

namespace host {
class ComboBox;
}

namespace mast {

struct TowerMember;

// Refills the member combo from the kind selected in the kind combo; empty with no kind selected.
void FillMemberCombo(host::ComboBox& members, const host::ComboBox& kinds);
// Fills the kind combo with the kind names, selects the stored index (one outside the list
// becoming 0) and reads the selected text back as the kind name; then fills the members and
// selects the stored name (exact match; else the first item), or, with no stored name, the first
// item, whose text becomes the name. Nothing is selected in an empty list.
void ShowMemberGroup(host::ComboBox& kinds, host::ComboBox& members,
                     std::span<const wchar_t* const> kindNames, TowerMember& stored);
// A kind chosen: kind index and name stored, the members refilled and the first selected, its
// text stored as the member name and the sizes read (type of ParseMemberSize). An empty list
// leaves the member name and sizes as they were.
void ChangeMemberKind(host::ComboBox& kinds, host::ComboBox& members, TowerMember& stored,
                      int memberType);
// A member chosen: its text stored and the sizes read.
void ChangeMember(const host::ComboBox& members, TowerMember& stored, int memberType);
// 配置: the kind's index (-1 with none) and text, the member's text; a combo with no selection
// leaves its text as it was.
void ReadMemberGroup(const host::ComboBox& kinds, const host::ComboBox& members,
                     TowerMember& stored);

}  // namespace mast
