// What the rack engine reads of a rack part.
#include "tarvo/rack/rack_part_queries.h"

#include "tarvo/rack/rack_route_queries.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/rack/rack_link_fields.h"
#include "tarvo/rack/rack_piece_params.h"

#include <array>
#include <cwchar>
#include <limits>
#include <string_view>

namespace tarvo::rack {

namespace {

// Answers three questions about a rack part: its type by block name, its fitting kind by program
// code and its route data in the form a caller asks for. GetRackFittingKind compares codes with a
// fixed table, and GetRackPartData collects everything in locals through GetRackRouteData before
// filling the outputs that are not null.
struct RackCodeKind {
    const wchar_t* code;
    int kind;
};

constexpr RackCodeKind kRackFittingKinds[] = {
    {L"LJDF20", 100}, {L"LJDF29", 101}, {L"LJDF2A", 102}, {L"LJDF2Z", 103}, {L"LJDF21", 104},
    {L"LJDF22", 105}, {L"LJDF2B", 106}, {L"LJDF2C", 107}, {L"LJDF30", 108},
};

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
    // A drawn rack fitting carries its code in its link record; a part placed from a part table
    // may carry it in the duct parameter record instead.
    std::wstring code = GetRackFittingCode(piece);
    // The second source is asked just when the first is empty; a code that is present but not in
    // the table gives 0 without it.
    if (code.empty())
        code = DuctCore_GetDoubleLineProgram(piece);
    for (const RackCodeKind& entry : kRackFittingKinds)
        if (code == entry.code)
            return entry.kind;
    return 0;
}

int GetRackPartData(host::ObjectId piece, int type, const RackPartDataOut& out)
{
    // Marks "no number was delivered". The result of GetRackRouteData is not used, so success is
    // judged by whether this value was replaced.
    constexpr int kNoLink = std::numeric_limits<int>::min();
    int number = kNoLink;
    std::array<int, 4> widths{};
    std::array<int, 4> heights{};
    double level = 0.0;
    double slope = 0.0;
    std::wstring fifth;
    std::wstring sixth;
    RackRouteDataOut route;
    route.number = &number;
    route.widths = &widths;
    route.heights = &heights;
    route.level = &level;
    route.field5 = &fifth;
    route.field6 = &sixth;
    route.slope = &slope;
    (void)GetRackRouteData(piece, type, route);
    // Outputs are filled even when the result is -1; level and slope then hold 0 unless the call
    // wrote them.
    if (out.level != nullptr)
        *out.level = level;
    if (out.slope != nullptr)
        *out.slope = slope;
    if (out.sizes != nullptr) {
        // The length of sizes depends on the type: 1 and 6 give width, height and slope, other
        // types four width and height pairs.
        if (type == 1 || type == 6)
            *out.sizes = {static_cast<double>(widths[0]), static_cast<double>(heights[0]), slope};
        else
            *out.sizes = {static_cast<double>(widths[0]), static_cast<double>(heights[0]),
                          static_cast<double>(widths[1]), static_cast<double>(heights[1]),
                          static_cast<double>(widths[2]), static_cast<double>(heights[2]),
                          static_cast<double>(widths[3]), static_cast<double>(heights[3])};
    }
    const bool linked = number != kNoLink;
    if (out.firstField != nullptr)
        *out.firstField = linked ? std::to_wstring(number) : std::wstring();
    // The names differ by one: fourthField takes the route's field5 and fifthField its field6.
    if (out.fourthField != nullptr)
        *out.fourthField = fifth;
    if (out.fifthField != nullptr)
        *out.fifthField = sixth;
    return linked ? 0 : -1;
}

}  // namespace tarvo::rack
