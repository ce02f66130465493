// A small add-in for the tests of the add-in lists and the 3D change queue. Loaded as a plug-in it
// prints one line naming its own file, so a test sees which list rows loaded it and in what order;
// its refresh exports print the queue they are handed (or only its length), one line per call,
// with the 3D part fields of the records that carry them.
// Copied under other file names it stands in for any listed ARX or DBX module; loaded as the
// double-click module it adds that module's command KXDCLK, which prints its name.
#include "tarvo/common/change_queue_3d.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/command_stack.h"
#include "host/editor/plugin.h"

#include <string>

namespace {

std::wstring OwnFileName()
{
    return host::PathToText(host::ModuleFileName(host::ThisModule()).filename());
}

// "/<3D part name>/<VsNo>/<part type>" for a record that carries a 3D part, else nothing.
std::wstring PartFields(const KX3DParam& record)
{
    if (record.partName3D.empty() && record.vsNo == 0 && record.partType == 0)
        return {};
    return L"/" + record.partName3D + L"/" + std::to_wstring(record.vsNo) + L"/" +
           std::to_wstring(record.partType);
}

// "<label> <count>: <handle>/<block>/<mode>[/<3D part fields>] ..."; a record whose object is
// gone shows "-".
void PrintQueue(const wchar_t* label, const KX3DParamList* queue)
{
    std::wstring line = label;
    line += L" " + std::to_wstring(queue != nullptr ? queue->size() : 0) + L":";
    if (queue != nullptr)
        for (const KX3DParam& record : *queue)
            line += L" " +
                    (record.id.IsNull() ? std::wstring(L"-") : record.id.GetHandle().ToText()) +
                    L"/" + record.blockName + L"/" + std::to_wstring(record.mode) +
                    PartFields(record);
    host::Print(line);
}

class View3dTestApp : public host::PlugInApp {
public:
    host::EntryResult OnInit(void* appId) override
    {
        host::Print(L"add-in loaded: " + OwnFileName());
        if (host::CompareCaseless(OwnFileName(), L"KxDClk$x$.dll") == 0 &&
            host::CommandStack::Get().Add(L"KXDCLKTEST", L"KXDCLK", L"KXDCLK",
                                          host::CommandFlags::Modal,
                                          [] { host::Print(L"KXDCLK ran"); }) != host::Status::Ok)
            return host::EntryResult::Error;
        host::SetUnloadable(appId);
        host::SetMultiDocumentAware(appId);
        return host::EntryResult::Ok;
    }
    host::EntryResult OnUnload(void*) override
    {
        (void)host::CommandStack::Get().RemoveGroup(L"KXDCLKTEST");
        return host::EntryResult::Ok;
    }
};

View3dTestApp& App()
{
    static View3dTestApp app;
    return app;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] void TestRefresh3D(KX3DParamList* queue)
{
    PrintQueue(L"TestRefresh3D", queue);
}

extern "C" [[gnu::visibility("default")]] void TestRefresh3DView(KX3DParamList* queue)
{
    PrintQueue(L"TestRefresh3DView", queue);
}

// Only the number of records, for long queues.
extern "C" [[gnu::visibility("default")]] void TestCount3D(KX3DParamList* queue)
{
    host::Print(L"TestCount3D " + std::to_wstring(queue != nullptr ? queue->size() : 0));
}

extern "C" [[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    return host::RunEntry(App(), message, appId);
}

extern "C" [[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}
