// libFuzzer target: any bytes read as the IFC text of the host's IFC import. The reader runs to
// its end without a crash or a stack run out by deep nesting or long chains, and a text it
// refuses is refused with a reason.
#include "host/editor/host_commands/ifc_import_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = host::commands::ReadIfcImportObjects(text);
    if (!read && read.error().message.empty())
        std::abort();  // a refusal always says why
    return 0;
}
