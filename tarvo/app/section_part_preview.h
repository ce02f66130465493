// KX_SPPARTS: prints the plan and section views of a program part and shows the drawing of its
// other view on the cursor, as the block "section".
#pragma once

namespace tarvo {

// The block the other view's drawing is loaded into; it stays in the drawing afterwards.
inline constexpr wchar_t kSectionPartBlock[] = L"section";

// KX_SPPARTS (pickfirst set, else the user selects): nothing for a part whose other view is not
// in the linked-section table.
void SectionPartPreview();

}  // namespace tarvo
