// The classes the host always has. Controls enter their procedures here as they are written; until
// then a class answers with the default procedure, which is enough to create, name, place and
// destroy its windows.
#include "host/ui/detail/window_registry.h"
#include "host/ui/message.h"
#include "host/ui/windows.h"

namespace host::detail {

const std::vector<BuiltInClass>& BuiltInClasses()
{
    static const std::vector<BuiltInClass> classes = {
        {kFrameworkWindowClass.data(), &DefaultProcedure, 0},
        {L"Button", &DefaultProcedure, 0},
        {L"Edit", &DefaultProcedure, 0},
        {L"Static", &DefaultProcedure, 0},
        {L"ListBox", &DefaultProcedure, 0},
        {L"ComboBox", &DefaultProcedure, 0},
        {L"ComboBoxEx32", &DefaultProcedure, 0},
    };
    return classes;
}

}  // namespace host::detail
