// The list windows KX_DSR_LINK makes: each stays until its close box destroys it; the one made
// last is the one the other commands use. Main thread only.
#pragma once

class cKXDSR_LinkDlg;

namespace kxdsr {

// KX_DSR_LINK.
void LinkCommand();
// The window made last while it lives; null otherwise.
cKXDSR_LinkDlg* LinkWindow();
// The window is going: it is no longer the remembered one.
void ForgetLinkWindow(const cKXDSR_LinkDlg* window);
// Destroys every window (the unload and the test fixtures).
void DestroyLinkWindows();

}  // namespace kxdsr
