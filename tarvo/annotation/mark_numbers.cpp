// The number marks' templates and the places of their texts.
#include "tarvo/annotation/mark_numbers.h"

#include "host/base/format.h"

#include <array>

namespace tarvo::annotation {
namespace {

// Builds one fixed template list per symbol kind and works out where a symbol's texts stand. A
// list's position in the table is its kind number, so the three builders must be listed in the
// order of the kinds. The text counts given here stay within 1 to 3, the counts for which
// MarkTextPlaces has a layout.
std::vector<MarkTemplate> GeneralMarkTemplates()
{
    return {{L"Mark101_1.dxf", 1}, {L"Mark102_2.dxf", 2}, {L"Mark103_1.dxf", 1},
            {L"Mark104_2.dxf", 2}, {L"Mark105_3.dxf", 3}, {L"Mark106_3.dxf", 3},
            {L"Mark107_3.dxf", 3}, {L"Mark108_3.dxf", 3}};
}

std::vector<MarkTemplate> CircuitMarkTemplates()
{
    std::vector<MarkTemplate> list;
    // 206 is not among them, so the numbers are spelled out, not counted through.
    for (const int n : {201, 202, 203, 204, 205, 207, 208, 209, 210, 211})
        list.push_back({host::Format(L"Mark%d_1.dxf", n), 1});
    return list;
}

std::vector<MarkTemplate> ZoneMarkTemplates()
{
    std::vector<MarkTemplate> list;
    for (int n = 301; n <= 316; ++n)
        list.push_back({host::Format(L"Mark%d_1.dxf", n), 1});
    return list;
}

}  // namespace

const std::vector<MarkTemplate>& MarkTemplates(int kind)
{
    static const std::array<std::vector<MarkTemplate>, kMarkKindCount> lists = {
        GeneralMarkTemplates(), CircuitMarkTemplates(), ZoneMarkTemplates()};
    // Gives a kind out of range something lasting to refer to.
    static const std::vector<MarkTemplate> none;
    return kind >= 0 && kind < kMarkKindCount ? lists[static_cast<std::size_t>(kind)] : none;
}

std::vector<host::Point3d> MarkTextPlaces(int textCount, double top, double bottom)
{
    // With top 6 and bottom -6, two texts stand at y -3 and 3, three at 0, 4 and -4.
    switch (textCount) {
        case 1: return {{0, 0, 0}};
        case 2: return {{0, bottom / 2, 0}, {0, top / 2, 0}};
        case 3: return {{0, 0, 0}, {0, top * 2 / 3, 0}, {0, bottom * 2 / 3, 0}};
        default: return {};
    }
}

}  // namespace tarvo::annotation
