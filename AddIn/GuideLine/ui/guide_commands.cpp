// The operation frame around each construction tool.
#include "AddIn/GuideLine/ui/guide_commands.h"

#include "AddIn/GuideLine/lines/equal_division.h"
#include "AddIn/GuideLine/lines/single_lines.h"
#include "AddIn/GuideLine/ui/guide_settings.h"

#include "host/editor/document_manager.h"

#include <optional>

namespace guideline {

namespace {

bool& Busy()
{
    static bool busy = false;
    return busy;
}

// Clears the busy flag however the operation ends.
struct BusyScope {
    BusyScope() { Busy() = true; }
    ~BusyScope() { Busy() = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

}  // namespace

bool IsBusy()
{
    return Busy();
}

void ClearBusy()
{
    Busy() = false;
}

void RunOperation(void (*op)())
{
    if (Busy())
        return;
    host::Document* doc = host::DocumentManager::Get().Current();
    std::optional<host::DocumentLock> lock;
    if (doc != nullptr)
        lock.emplace(*doc);
    BusyScope busy;
    op();
}

void CommandSingleLines()
{
    RunOperation([] { RunSingleLines(Settings()); });
}

void CommandEqualDivision()
{
    RunOperation([] { RunEqualDivision(Settings()); });
}

void CommandTwoPointLine()
{
    RunOperation([] { RunTwoPointLine(Settings()); });
}

}  // namespace guideline
