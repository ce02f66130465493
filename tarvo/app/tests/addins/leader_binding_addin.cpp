// An add-in for the tests: it binds the main plug-in's leader-annotation exports by name, as the
// suite's add-ins do, and calls each once.
#include "bind_export.h"

#include "host/base/modules.h"
#include "host/db/ids.h"

#include <string>
#include <vector>

using tarvo_test_addin::BindExport;

// Binds the three exports (names that did not bind go to missing) and, when all are there, erases
// the item of erased, re-makes the item of remade from replacement, then runs the update, one
// result line per call.
extern "C" [[gnu::visibility("default")]] void TestAddIn_CallLeaderExports(
    host::ModuleHandle tarvo, host::ObjectId erased, host::ObjectId remade,
    host::ObjectId replacement, std::vector<std::wstring>* missing,
    std::vector<std::wstring>* results)
{
    auto* erase = BindExport<int(host::ObjectId)>(tarvo, L"KxceComn_EraseLeaderAnno", *missing);
    auto* reMake =
        BindExport<int(host::ObjectId, host::ObjectId)>(tarvo, L"KxceComn_ReMakeLeaderAnno", *missing);
    auto* update = BindExport<void()>(tarvo, L"KxceComn_UpdateLeaderAnno", *missing);
    if (!missing->empty())
        return;
    results->push_back(L"KxceComn_EraseLeaderAnno " + std::to_wstring(erase(erased)));
    results->push_back(L"KxceComn_ReMakeLeaderAnno " +
                       std::to_wstring(reMake(remade, replacement)));
    update();
    results->push_back(L"KxceComn_UpdateLeaderAnno");
}
