// libFuzzer target: any bytes, read as UTF-8 (invalid sequences replaced) and parsed as a wire
// notation text. Each parse runs to its end without a crash, with the take-off's tables
// holding a few kinds and materials and its trace on, and leaves a record the bookings can use:
// counts of 1 or more and every core either empty or of a digit and "C".
#include "tarvo/ui/takeoff/takeoff_tables.h"
#include "tarvo/ui/log_line.h"
#include "tarvo/ui/takeoff/wire_spec.h"

#include "host/base/text.h"
#include "host/editor/command_line.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cwctype>
#include <string>

// The take-off's tables and log as the parse reads them: fixed tables, a log that keeps nothing.
namespace tarvo {

TakeOffTables& TakeOff()
{
    static TakeOffTables tables{
        .wireKinds = {{L"電線", L"IV"}, {L"ケーブル", L"VVF"}, {L"ケーブル", L"CV"}},
        .conduitMaterials = {{L"E", L"薄鋼電線管"}, {L"PF", L"合成樹脂可とう電線管"}},
        .logFile = L"takeoff.log",
        .traceLevel = 1};
    return tables;
}

int LookUpWireKindName(const std::wstring& kind, std::wstring& name)
{
    for (const auto& [rowName, code] : TakeOff().wireKinds)
        if (code == kind) {
            name = rowName;
            return 0;
        }
    return 1;
}

int LookUpConduitMaterialName(const std::wstring& material, std::wstring& name)
{
    for (const auto& [rowMaterial, rowName] : TakeOff().conduitMaterials)
        if (rowMaterial == material) {
            name = rowName;
            return 0;
        }
    return 1;
}

}  // namespace tarvo

int WriteLogLine(const std::wstring& /*logFile*/, std::wstring_view text, int /*type*/)
{
    // The text is read through, as a file write would.
    volatile std::size_t length = text.size();
    (void)length;
    return 0;
}

namespace host {

void Print(std::wstring_view /*text*/) {}

}  // namespace host

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::wstring text =
        host::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    CWireSpec spec;
    spec.Reset();
    (void)spec.ExtractString(text);
    if (spec.m_WireCount < 1 || spec.m_SetCount < 1)
        std::abort();
    for (const std::wstring& core : spec.m_Core)
        if (!core.empty() && (core.size() != 2 || !std::iswdigit(core[0]) || core[1] != L'C'))
            std::abort();
    std::wstring material, conduitSize;
    (void)CWireSpec::ReadBendConduitText(text, material, conduitSize);
    std::wstring name = L"電線管";
    spec.ConduitNameBySize(name);
    return 0;
}
