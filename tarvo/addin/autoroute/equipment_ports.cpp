// The port choice of automatic routing.
#include "tarvo/addin/autoroute/equipment_ports.h"

#include "tarvo/addin/autoroute/height_expression.h"

#include "host/base/format.h"

#include <cwchar>
#include <vector>

namespace tarvo::addin::autoroute {
namespace {

// Picks the connection point for a branch by splitting the numbered port attributes at their
// commas and comparing the second and third items with the route's series and product. The value
// that matches, or SPPX failing that, then supplies the diameter and the height expression.
std::vector<std::wstring> PortItems(const std::wstring& value)
{
    // Starting from one item keeps positions fixed: ",," yields an empty item, and an empty value
    // yields a single empty one.
    std::vector<std::wstring> items(1);
    for (const wchar_t c : value) {
        if (c == L',')
            items.emplace_back();
        else
            items.back().push_back(c);
    }
    return items;
}

int WholeNumberOf(const std::wstring& text)
{
    return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
}

}  // namespace

EquipmentBranch ChooseEquipmentBranch(int portCount,
                                      const std::function<std::wstring(const std::wstring&)>& attribute,
                                      const std::wstring& series, const std::wstring& product,
                                      int routeDiameter)
{
    EquipmentBranch branch;
    std::wstring chosen;
    // The lowest matching port wins, since a non-empty choice ends the loop.
    for (int port = 1; port <= portCount && chosen.empty(); ++port) {
        const std::wstring value = attribute(host::Format(L"SPP%d", port));
        if (value.empty())
            continue;
        const std::vector<std::wstring> items = PortItems(value);
        if (items.size() > 2 && items[1] == series && items[2] == product) {
            chosen = value;
            branch.port = port;
        }
    }
    if (chosen.empty()) {
        chosen = attribute(L"SPPX");
        branch.port = 1;
    }
    const std::vector<std::wstring> items = PortItems(chosen);
    const int base = WholeNumberOf(attribute(L"S401"));
    // With S401 at 2500, "x,A,B,,50,+100" gives diameter 50 and height 2600; a value ending after
    // its third item gives routeDiameter and 2500.
    branch.diameter = items.size() > 4 ? WholeNumberOf(items[4]) : routeDiameter;
    branch.height = items.size() > 5 ? BranchHeight(base, items[5]) : base;
    return branch;
}

}  // namespace tarvo::addin::autoroute
