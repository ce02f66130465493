// An add-in for the tests: it binds the main plug-in's hidden-line exports by name, as the suite's
// add-ins do, and drives one lower part through a cut and its undo under a cover.
#include "bind_export.h"

#include "ductform/model/entity_model.h"

#include "host/base/modules.h"
#include "host/db/ids.h"

#include <string>
#include <vector>

using tarvo_test_addin::BindExport;

// Binds the six exports (names that did not bind go to missing) and, when all are there, calls
// them in turn, one line per result: the switch, the automatic decision with the switch off, a cut
// of lower under cover seen through the outline of its recover layer, and two undos.
extern "C" [[gnu::visibility("default")]] void TestAddIn_CallHideExports(
    host::ModuleHandle tarvo, host::ObjectId lower, host::ObjectId cover,
    std::vector<std::wstring>* missing, std::vector<std::wstring>* results)
{
    auto* autoHide = BindExport<int(host::ObjectId)>(tarvo, L"KXAddinAutoHide", *missing);
    auto* hide = BindExport<int(host::ObjectId, host::ObjectId)>(tarvo, L"KXAddinHide", *missing);
    auto* makeGroup = BindExport<KXGroup*(host::ObjectId, const wchar_t*, host::ObjectIdList*)>(
        tarvo, L"KXAddinMakeKXGroup", *missing);
    auto* undoHide = BindExport<int(host::ObjectId)>(tarvo, L"KXAddinUndoHide", *missing);
    auto* hideState = BindExport<bool()>(tarvo, L"KXAddinHideState", *missing);
    auto* setHideState = BindExport<void(bool)>(tarvo, L"KXAddinSetHideState", *missing);
    if (!missing->empty())
        return;
    const auto line = [&](const wchar_t* name, long value) {
        results->push_back(std::wstring(name) + L" " + std::to_wstring(value));
    };
    // The number of lines in the part's outline on layer (0 when there is none).
    const auto outlineLines = [&](host::ObjectId part, const wchar_t* layer) {
        KXGroup* group = makeGroup(part, layer, nullptr);
        long count = 0;
        for (const KXGroup* node = group; node != nullptr; node = node->next)
            ++count;
        KXFreeGroupAll(&group);
        return count;
    };
    setHideState(false);
    line(L"KXAddinHideState", hideState());
    line(L"KXAddinAutoHide", autoHide(lower));
    setHideState(true);
    line(L"KXAddinHideState", hideState());
    line(L"KXAddinMakeKXGroup recover before", outlineLines(lower, L"_KX_RECOVER"));
    line(L"KXAddinHide", hide(cover, lower));
    line(L"KXAddinMakeKXGroup recover after", outlineLines(lower, L"_KX_RECOVER"));
    line(L"KXAddinHide no part", hide(cover, host::ObjectId{}));
    line(L"KXAddinUndoHide", undoHide(lower));
    line(L"KXAddinUndoHide again", undoHide(lower));
    setHideState(false);
}
