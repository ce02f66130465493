// The plug-in's application object: the one command "KX_SPEC" (group "KX", no effect of its own)
// and, at load, the main plug-in's settings file for the registrations that follow.
#pragma once

#include "host/editor/plugin.h"

class CKxSpecApp : public host::PlugInApp {
public:
    ~CKxSpecApp() override;
    host::EntryResult OnInit(void* appId) override;
    host::EntryResult OnUnload(void* appId) override;
};

namespace kxspec {

inline constexpr wchar_t kCommandGroup[] = L"KX";
// Typed as "KX_SPEC", also transparently ("'KX_SPEC") and as the global form "_KX_SPEC".
inline constexpr wchar_t kSpecCommand[] = L"KX_SPEC";

// The body of KX_SPEC: the work is done through KxSpecRegister, so the command does nothing.
void RunSpecCommand();

}  // namespace kxspec
