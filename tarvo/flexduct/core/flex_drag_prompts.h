// The command-line prompts of the flexible-duct drag's fitting choice at a riser and the texts
// of its preview entities. Main thread only.
#pragma once

#include <string>

class CDrag;
class CKDuctView;

// While the route is joined to a part (startConnected): the prompt of index in the variant's
// cycle (plain, first flag clear: 3 prompts; offset, second flag clear: 5; single branch: 4),
// nothing past its end. Otherwise, only when the palette's choice counter differs from the one
// printed last: the placement prompt, then the prompt of the counter modulo the cycle length;
// the counter is remembered as printed.
void KDuctCore_PrintFittingPrompt(CKDuctView& palette, int index, int firstFlag, int secondFlag);

// Sets the text of preview entity index to "%s %s" of label and path. 0.
int KDuctCore_SetDragEntityText(CDrag* drag, int index, const std::wstring& label,
                                const std::wstring& path);
// The preview entity's text with the file name of its table path replaced by name. 0.
int KDuctCore_SetDragAttribute(CDrag* drag, int index, const std::wstring& name);
