// libFuzzer target: any bytes, read as UTF-8 (invalid sequences replaced), split into lines as
// the CEQ import splits them and checked whole. The check runs to its end without a crash, and
// a file it takes holds at least one element with all of its lines.
#include "AddIn/KXCeq/import/ceq_file_check.h"

#include "host/base/text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    host::StringList lines = host::Split(host::FromUtf8(bytes), L"\n");
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    for (auto& line : lines)
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
    const auto fault = kxceq::CeqFileFault(lines);
    if (fault) {
        if (fault->empty())
            std::abort();  // a refusal always says why
        return 0;
    }
    std::size_t elements = 0;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (!kxceq::OpensCeqElement(lines[at]))
            continue;
        if (lines.size() - at < static_cast<std::size_t>(kxceq::kCeqElementLines))
            std::abort();  // taken although cut short
        ++elements;
        at += kxceq::kCeqElementLines - 1;
    }
    if (elements == 0)
        std::abort();
    return 0;
}
