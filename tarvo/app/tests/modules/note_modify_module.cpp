// KxAinNoteModify.arx for the tests: the side-note add-in's export that the main plug-in binds by
// name. It prints one line naming the object, the note and the point, so a test sees through the
// transcript what the plug-in handed over.
#include "tarvo/app/double_click_exports.h"

#include "host/base/format.h"
#include "host/editor/command_line.h"
#include "host/editor/plugin.h"

namespace {

class NoteModifyApp : public host::PlugInApp {
public:
    host::EntryResult OnInit(void* appId) override
    {
        host::SetUnloadable(appId);
        host::SetMultiDocumentAware(appId);
        return host::EntryResult::Ok;
    }
    host::EntryResult OnUnload(void*) override { return host::EntryResult::Ok; }
};

NoteModifyApp& App()
{
    static NoteModifyApp app;
    return app;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] void KXAddinNoteModify(const double* point,
                                                                 host::ObjectId object,
                                                                 host::ObjectId note)
{
    if (point == nullptr)
        return;
    host::Print(host::Format(L"KXAddinNoteModify %s %s %g,%g", object.GetHandle().ToText(),
                             note.GetHandle().ToText(), point[0], point[1]));
}

extern "C" [[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    return host::RunEntry(App(), message, appId);
}

extern "C" [[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}
