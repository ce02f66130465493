// libFuzzer target: any bytes given to the DXF reader end in a database or an error, never a
// crash, and a database read is written again. Not part of the normal build (the host library
// takes only .cpp files); the fuzz project (fuzz/CMakeLists.txt) builds it, and ./kx fuzz runs it
// on the seed corpus beside this file: small drawings of every entity kind.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/db/database.h"
#include "host/dxf/dxf_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto read = host::dxf::ReadText(bytes, L"fuzz.dxf");
    if (read) {
        auto written = host::dxf::WriteText(read->db);
        (void)written;
    }
    return 0;
}
