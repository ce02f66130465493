// The current linetype a route palette draws with: its use's linetype, which may come from the
// program's own linetype files rather than the host's standard one. Main thread only.
#pragma once

#include <string>

namespace tarvo {

// Makes name the current linetype of the open drawings. A linetype the drawing lacks is taken
// from the host's standard file, else from the program's "Kxce.lin" or "KxHide.lin" in the
// system folder; one found nowhere leaves the current linetype as it was.
void SetCurrentRouteLinetype(const std::wstring& name);

}  // namespace tarvo
