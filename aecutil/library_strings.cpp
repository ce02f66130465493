// The library's string table.
#include "aecutil/library_strings.h"

#include "host/base/resources.h"

namespace aecutil {

void EnsureLibraryStrings()
{
    // The static initialiser runs on the first call only; later calls do nothing, even if that
    // registration failed.
    static const bool registered = [] {
        static constexpr host::StringEntry kStrings[] = {{kLibraryNameText, L"AecUtil"}};
        return host::RegisterStringTable(host::ThisModule(), kStrings) == host::Status::Ok;
    }();
    (void)registered;
}

}  // namespace aecutil
