// libFuzzer target: any bytes given to the DXF reader end in a database or an error, never a
// crash, and a database read is written again. The same bytes read with every record taken the
// general way must give the same outcome: the same error, or the same warnings and the same
// drawing written. Not part of the normal build (the host library takes only .cpp files); the
// fuzz project (fuzz/CMakeLists.txt) builds it, and ./kx fuzz runs it on the seed corpus beside
// this file: small drawings of every entity kind.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/db/database.h"
#include "host/dxf/detail/general_read.h"
#include "host/dxf/dxf_file.h"

namespace {

bool SameWarnings(const host::dxf::ReadOutcome& a, const host::dxf::ReadOutcome& b)
{
    if (a.warnings.size() != b.warnings.size())
        return false;
    for (std::size_t i = 0; i < a.warnings.size(); ++i) {
        const auto& x = a.warnings[i];
        const auto& y = b.warnings[i];
        if (x.line != y.line || x.groupCode != y.groupCode || x.message != y.message)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto read = host::dxf::ReadText(bytes, L"fuzz.dxf");
    auto general = host::dxf::detail::ReadTextTheGeneralWay(bytes, L"fuzz.dxf");
    if (bool(read) != bool(general))
        __builtin_trap();
    if (!read) {
        if (read.error().message != general.error().message)
            __builtin_trap();
        return 0;
    }
    if (!SameWarnings(*read, *general))
        __builtin_trap();
    auto written = host::dxf::WriteText(read->db);
    auto writtenGeneral = host::dxf::WriteText(general->db);
    if (bool(written) != bool(writtenGeneral) || (written && *written != *writtenGeneral))
        __builtin_trap();
    return 0;
}
