/*
 * Decides which palette start and which command a click on a block leads to. ChooseClick branches
 * on the block's kind, and the helpers refine the choice from the block's attributes. Nothing is
 * started here; a default ClickChoice means that no rule matched.
 */
#include "AddIn/KXToolAddIn/click/click_choice.h"

#include "kxcomn/data/attribute_data.h"

namespace kxtool {

namespace {

std::wstring Value(const ClickedBlock& block, const std::wstring& id)
{
    return kxcomn::AttributeValueInRecord(block.attributes, id);
}

// A pipe or duct part whose nearest connection point names its route: "P" a pipe, "D" a duct.
ClickChoice ByConnectionPoint(const ClickedBlock& block, ClickChoice choice)
{
    // Without a nearest point the caller's choice stands, as it does for a route that is neither
    // "P" nor "D".
    if (block.nearestPoint <= 0)
        return choice;
    // Point 3 reads SPP3, and SPPX when that is empty. Only the part before the first comma
    // counts: "D,200" gives "D", and a text without a comma is taken whole.
    std::wstring route = Value(block, L"SPP" + std::to_wstring(block.nearestPoint));
    if (route.empty())
        route = Value(block, L"SPPX");
    const std::wstring first = route.substr(0, route.find(L','));
    if (first == L"P")
        return {kPipePaletteStart, L"KX_ROOT_PIPE"};
    if (first == L"D")
        return {kDuctPaletteStart, L"KX_ROOT_DUCT"};
    return choice;
}

ClickChoice ChoosePart(const ClickedBlock& block)
{
    const std::wstring use = Value(block, L"S501");
    // SM01 is tested first, so a box never reaches the connection point. Otherwise the point can
    // overrule the use: a "P" part clicked near a "D" point gets the duct command.
    if (use.starts_with(L"P")) {
        if (!Value(block, L"SM01").empty())
            return {kBoxPaletteStart, L"KX_ROOT_BOX"};
        return ByConnectionPoint(block, {kPipePaletteStart, L"KX_ROOT_PIPE"});
    }
    if (use.starts_with(L"A"))
        return ByConnectionPoint(block, {kDuctPaletteStart, L"KX_ROOT_DUCT"});
    if (use.starts_with(L"E"))
        return {nullptr, L"KX_ROOT_WIRING"};
    return {};
}

ClickChoice ChoosePipe(const ClickedBlock& block)
{
    const std::wstring use = Value(block, L"$P02");
    // Any other value, an empty one included, falls to KX_ROOT_PIPE. The palette start is the same
    // for all four commands.
    const wchar_t* command = use == L"2"   ? L"KX_ROOT_KPIPE"
                             : use == L"3" ? L"KX_ROOT_DENRO"
                             : use == L"4" ? L"KX_ROOT_WPIPE"
                                           : L"KX_ROOT_PIPE";
    return {kPipePaletteStart, command};
}

ClickChoice ChooseDuct(const ClickedBlock& block)
{
    const std::wstring busDuct = Value(block, L"$BD1");
    // Empty and "0" both mean no bus duct. This test comes first, so a bus duct is chosen whatever
    // $P0K holds.
    if (!busDuct.empty() && busDuct != L"0")
        return {kBusDuctPaletteStart, L"KX_ROOT_BUSDUCT"};
    if (Value(block, L"$P0K").empty())
        return {kDuctPaletteStart, L"KX_ROOT_DUCT"};
    return {kDuctPaletteStart, L"KX_ROOT_KATOU"};
}

}  // namespace

ClickChoice ChooseClick(const ClickedBlock& block)
{
    switch (block.kind) {
        case 0:
            return ChoosePart(block);
        case 1:
            return ChoosePipe(block);
        case 2:
            return ChooseDuct(block);
        case 3:
            // "1" gives an empty command and sets the choice's third member, which every other
            // choice leaves at its default.
            if (Value(block, L"$PEM") == L"1")
                return {kWirePaletteStart, L"", true};
            return {kWirePaletteStart, L"KX_ROOT_WIRING"};
        case 4:
            // A section drawing's rack opens its palette only: its route is edited in the plan.
            return {kRackPaletteStart, block.sectionDrawing ? L"" : L"KX_ROOT_CRACK"};
        default:
            return {};
    }
}

}  // namespace kxtool
