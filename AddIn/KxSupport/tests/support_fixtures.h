// The folder of the supports' test-only definition files.
#pragma once

#include "host/base/paths.h"

#include <filesystem>
#include <string>

namespace kxsupport_test {

inline std::wstring Fixtures()
{
    return host::PathToText(std::filesystem::path(KX_SOURCE_ROOT) / "AddIn" / "KxSupport" /
                            "tests" / "data" / "supports");
}

}  // namespace kxsupport_test
