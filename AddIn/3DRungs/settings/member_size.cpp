/*
 * Derives a steel's sizes from the form of its member name. SizesOfMemberName does the parsing and
 * checking, and ParseMemberSize applies it to the steel of one role in the ladder settings. Pipe
 * names carry no size that is read here, so the catalogues must be loaded before a pipe can be
 * resolved.
 */
#include "AddIn/3DRungs/settings/member_size.h"

#include "AddIn/3DRungs/settings/ladder_catalogues.h"
#include "AddIn/3DRungs/settings/ladder_settings.h"

#include <cwchar>

namespace rungs {

namespace {

// A decimal real from the start of the piece; 0 when it starts with no digit.
double LeadingReal(const std::wstring& piece)
{
    // Checking the first character keeps out what wcstod would accept, such as a sign, leading
    // blanks or "inf".
    if (piece.empty() || piece[0] < L'0' || piece[0] > L'9')
        return 0;
    return std::wcstod(piece.c_str(), nullptr);
}

bool StartsWith(const std::wstring& text, const wchar_t* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

bool PipeDiameter(const std::wstring& name, double& diameter)
{
    const LadderCatalogues& lists = LadderCatalogueLists();
    // Names and diameters are paired by index, so the search ends with the shorter list; the first
    // equal name wins.
    for (std::size_t i = 0; i < lists.pipeNames.size() && i < lists.pipeDiameters.size(); ++i)
        if (lists.pipeNames[i] == name) {
            diameter = std::wcstod(lists.pipeDiameters[i].c_str(), nullptr);
            return true;
        }
    return false;
}

// The two sizes by the name's form; false for none.
bool ReadSizes(const std::wstring& m, double& first, double& second)
{
    const std::size_t phi = m.find(L'φ');
    // Forms with a single size leave the second at 0.
    second = 0;
    if (StartsWith(m, L"RB")) {
        if (phi == std::wstring::npos)
            return false;
        // "RBφ16" gives 16.
        first = LeadingReal(m.substr(phi + 1));
        return true;
    }
    if (StartsWith(m, L"FB")) {
        const std::size_t x = m.find(L'x');
        // At least one character must stand between "FB" and the x. "FB50x6" gives 50 and 6, while
        // "FBx6" is refused.
        if (x == std::wstring::npos || x < 3)
            return false;
        first = LeadingReal(m.substr(2, x - 2));
        second = LeadingReal(m.substr(x + 1));
        return true;
    }
    if (StartsWith(m, L"P"))
        return PipeDiameter(m, first);
    if (StartsWith(m, L"L")) {
        const std::size_t x = m.find(L'x');
        if (x == std::wstring::npos || x < 2)
            return false;
        first = LeadingReal(m.substr(1, x - 1));
        // The second size is read only when another x follows: "L50x40x5" gives 50 and 40 without
        // the 5, and "L50x5" gives 50 and 0.
        const std::size_t x2 = m.find(L'x', x + 1);
        if (x2 != std::wstring::npos)
            second = LeadingReal(m.substr(x + 1, x2 - x - 1));
        return true;
    }
    // A bare "φ16" counts as a rod size; a φ further along in an unknown name does not.
    if (phi == 0) {
        first = LeadingReal(m.substr(1));
        return true;
    }
    return false;
}

LadderSteel* SteelOfRole(int role)
{
    LadderSettings& s = Ladder();
    switch (role) {
        case 1:
            return &s.side;
        case 2:
            return &s.support;
        case 3:
            return &s.cage;
        default:
            return nullptr;
    }
}

}  // namespace

bool SizesOfMemberName(const std::wstring& name, double& size1, double& size2)
{
    double first = 0;
    double second = 0;
    // The caller's sizes are set only after both checks pass, so a name that cannot be read leaves
    // the earlier sizes standing.
    if (!ReadSizes(name, first, second) || first <= 0.5)
        return false;
    size1 = first;
    size2 = second;
    return true;
}

int ParseMemberSize(int role)
{
    LadderSteel* steel = SteelOfRole(role);
    // An unknown role and an unreadable name both give -1, success 0.
    if (steel == nullptr)
        return -1;
    return SizesOfMemberName(steel->member, steel->size1, steel->size2) ? 0 : -1;
}

}  // namespace rungs
