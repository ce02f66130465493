// The duct palette's hand-overs: combo notifications to their handlers, the typed text of a list
// into its member, and the pending part a route drawing continues with.
#pragma once

#include <optional>
#include <string>

class CDuctView;

// Copies the text of control 401, 402, 403, 404, 405, 406, 409 or 410 into the division, use,
// riser, connect-shape, D, FL, W or H member; a riser choice other than the first entry also
// unchecks and disables the even-connection check 498 and disables list 407 (the first entry
// enables 498 again). Other ids do nothing.
void DuctView_StoreControlText(CDuctView* palette, int controlId);

namespace tarvo::duct {

// A part path handed over by another window, made relative to the standard-parts folder: the
// parts folder removed (the rest upper-cased, as the palette compares it), "/" read as "\" and a
// folder path (no ".") ended with "\". nullopt when what is left leads out of the library: a
// drive or other ":", a "\\" network prefix, or a ".." component.
std::optional<std::wstring> LibraryRelativePartPath(const std::wstring& partPath);

}  // namespace tarvo::duct
