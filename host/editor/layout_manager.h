// The layout manager: the layouts of a drawing by name and the current one (the tab CTAB names).
// The current paper layout is kept per document; in model space (TILEMODE 1) it is "Model".
#pragma once

#include "host/base/result.h"
#include "host/base/status.h"
#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/export.h"

#include <string>
#include <string_view>

namespace host {

// The layout named so (any case) in the drawing's layout dictionary; null when there is none.
HOST_API ObjectId FindLayout(const Database& db, std::wstring_view name);

// The names of the layout dictionary's entries, in dictionary order ("Model" among them).
HOST_API StringList LayoutNames(const Database& db);

// The current tab of the current document: "Model" in model space, else the paper layout made
// current (the first by tab order when none was).
HOST_API std::wstring CurrentLayoutName();

// Makes the named layout current: "Model" (any case) sets TILEMODE 1, a paper layout TILEMODE 0.
// KeyNotFound for a name the drawing has no layout of; Error without a current document.
HOST_API Status SetCurrentLayout(std::wstring_view name);

// The current document's current layout; null without a document.
HOST_API ObjectId CurrentLayoutId();

}  // namespace host
