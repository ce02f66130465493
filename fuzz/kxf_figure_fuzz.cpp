// libFuzzer target: any bytes, read as UTF-8 (invalid sequences replaced), split into the lines
// of a figure file and checked whole. The check runs to its end without a crash; a file it takes
// has a record, ends its last line, and every geometry record's number fields are finite, as
// the drawing relies on.
#include "tarvo/common/files/kxf_check.h"
#include "tarvo/common/files/kxf_format.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::wstring text = host::FromUtf8(bytes);
    std::vector<std::wstring> lines = host::Split(text, L"\n");
    const bool ended = text.empty() || text.back() == L'\n';
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    const auto fault = tarvo::kxf::FigureFault(lines, ended);
    if (fault) {
        if (fault->empty())
            std::abort();
        return 0;
    }
    if (lines.empty() || !ended)
        std::abort();
    for (const std::wstring& line : lines) {
        if (line.empty() || line[0] < L'0' || line[0] > L'9')
            continue;
        const int kind = host::WtoI(line);
        if (kind < 0 || kind > 8)
            continue;
        for (int field = 1; field <= 3; ++field)
            if (!std::isfinite(host::WtoF(tarvo::kxf::FieldOf(line, field))))
                std::abort();
    }
    return 0;
}
