// The part table path of a rack part moved to another wiring category and division.
#include "tarvo/rack/rack_part_folder.h"

#include "tarvo/common/resources.h"

namespace tarvo::rack {

namespace {

bool NamesRackPartTable(const std::wstring& path)
{
    for (const unsigned id : {res::kRackRiserMainTable, res::kRackRiserSubTable}) {
        const std::wstring name = LoadText(id);
        if (!name.empty() && path.find(name) != std::wstring::npos)
            return true;
    }
    return false;
}

}  // namespace

void RackCore_ReplacePartFolder(std::wstring& path, const std::wstring& kind,
                                const std::wstring& division)
{
    if (!NamesRackPartTable(path))
        return;
    // From the end: the table's own separator, its folder's, then the two folders to replace.
    std::size_t cut[4];
    std::size_t from = path.size();
    for (std::size_t& at : cut) {
        if (from == 0)
            return;
        at = path.rfind(L'\\', from - 1);
        if (at == std::wstring::npos)
            return;
        from = at;
    }
    // cut[3] and cut[1] are the separators before the kind folder and before the table's folder.
    path = path.substr(0, cut[3]) + L"\\" + kind + L"\\" + division + L"\\" +
           path.substr(cut[1] + 1);
}

}  // namespace tarvo::rack
