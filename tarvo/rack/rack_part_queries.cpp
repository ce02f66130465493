// What the rack engine reads of a rack part.
#include "tarvo/rack/rack_part_queries.h"

#include "tarvo/rack/rack_route_queries.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/rack/rack_link_fields.h"

#include <cwchar>
#include <string_view>

namespace tarvo::rack {

namespace {

struct RackCodeKind {
    const wchar_t* code;
    int kind;
};

constexpr RackCodeKind kRackFittingKinds[] = {
    {L"LJDF20", 100}, {L"LJDF29", 101}, {L"LJDF2A", 102}, {L"LJDF2Z", 103}, {L"LJDF21", 104},
    {L"LJDF22", 105}, {L"LJDF2B", 106}, {L"LJDF2C", 107}, {L"LJDF30", 108},
};

std::vector<double> RackNumbersOf(const std::wstring& text)
{
    std::vector<double> numbers;
    const wchar_t* at = text.c_str();
    for (;;) {
        wchar_t* end = nullptr;
        const double value = std::wcstod(at, &end);
        if (end == at)
            return numbers;
        numbers.push_back(value);
        at = end;
    }
}

double RackAttributeNumber(CAttributeData& attributes, host::ObjectId id, const wchar_t* name)
{
    return std::wcstod(attributes.GetValueAttID(id, name).c_str(), nullptr);
}

}  // namespace

int GetRackPartType(host::ObjectId part)
{
    wchar_t buffer[512] = {};
    if (KxComn_GetIDByBlockName(part, buffer) != 0)
        return -1;
    return RackPartTypeOfName(buffer);
}

int GetRackFittingKind(host::ObjectId piece)
{
    const std::wstring code = DuctCore_GetDoubleLineProgram(piece);
    for (const RackCodeKind& entry : kRackFittingKinds)
        if (code == entry.code)
            return entry.kind;
    return 0;
}

int GetRackPartData(host::ObjectId piece, int type, const RackPartDataOut& out)
{
    CAttributeData attributes;
    if (out.level != nullptr)
        *out.level = RackAttributeNumber(attributes, piece, L"S401");
    if (out.slope != nullptr)
        *out.slope = RackAttributeNumber(attributes, piece, L"S402");
    if (out.sizes != nullptr) {
        out.sizes->clear();
        if (type == 1 || type == 6) {
            for (const wchar_t* name : {L"S121", L"S122", L"S402"})
                out.sizes->push_back(RackAttributeNumber(attributes, piece, name));
        } else {
            for (const wchar_t* name : {L"SSP1", L"SSP2"})
                for (const double value : RackNumbersOf(attributes.GetValueAttID(piece, name)))
                    out.sizes->push_back(value);
        }
    }
    std::vector<std::wstring> fields;
    const bool linked = ReadRackLinkFields(piece, fields);
    const auto field = [&fields](std::size_t index) {
        return index < fields.size() ? fields[index] : std::wstring();
    };
    if (out.firstField != nullptr)
        *out.firstField = field(1);
    if (out.fourthField != nullptr)
        *out.fourthField = field(4);
    if (out.fifthField != nullptr)
        *out.fifthField = field(5);
    return linked ? 0 : -1;
}

}  // namespace tarvo::rack
