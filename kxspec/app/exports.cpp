// The plug-in's exports: the host entry and KxSpecRegister, which the pipe-tool add-in binds by
// this module's file name "KxSpec.arx". Each is a thin firewall over the plug-in's C++.
#include "AddIn/shared/module_entry.h"
#include "kxspec/app/spec_app.h"
#include "kxspec/app/spec_register.h"

#include "host/base/result.h"
#include "host/base/text.h"
#include "host/ui/window_handle.h"

#include <exception>

host::PlugInApp& kxaddin::ThisAddInApp()
{
    static CKxSpecApp app;
    return app;
}

extern "C" {

// Registers or edits a spec in the registration dialog: mode 0 a new spec (the user types the
// name), 1 the spec named. 1 registered, 2 cancelled, -1 to -4 start-up failures (after their
// message box).
[[gnu::visibility("default")]] int KxSpecRegister(int mode, const wchar_t* specName,
                                                  host::WindowHandle parent) noexcept
{
    try {
        return kxspec::RunRegistration(mode, specName != nullptr ? specName : L"",
                                       parent);
    } catch (const std::exception& error) {
        host::LogLine(L"KxSpecRegister: " + host::FromUtf8(error.what()));
    } catch (...) {
        host::LogLine(L"KxSpecRegister: unexpected failure");
    }
    return -4;
}

}  // extern "C"
