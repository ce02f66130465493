// Which catalogue members the stage dialogs offer (those the support template has a member style
// of) and the section depth and width a column or beam name gives.
#pragma once

#include "host/base/text.h"

#include <string>

namespace host {
class ComboBox;
}

namespace deck {

// The names of the kind's catalogue, in catalogue order, that are exactly (case included) one of
// the template's member style names, each once. Only "Ｈ形鋼" and "Ｃ形鋼" offer any.
host::StringList OfferedStageMembers(const std::wstring& kindName);
// Refills members from the kind selected in kinds.
void FillMemberList(const host::ComboBox& kinds, host::ComboBox& members);

// Depth H and width B of a name such as "H-200x100x5.5x8": H up to the first "x" (after the kind
// letter and an optional "-"), B up to the next one; 100 and 50 where the name gives none. False,
// with h and b untouched, when either is 0.5 or less.
bool ParseStageSectionSize(const std::wstring& name, double& h, double& b);

enum class StageMember { column = 1, beam = 2 };
// Stores the section size of the column or beam member into the stage settings; 0, or -1 when the
// name gives no usable size (the sizes stay).
int ParseMemberSection(StageMember which);

}  // namespace deck
