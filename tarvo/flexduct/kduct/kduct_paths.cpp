// Paths of the flexible-duct engine's parts-library files.
#include "tarvo/flexduct/kduct/kduct_paths.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/core/route_part_tables.h"
#include "tarvo/duct/core/route_profile.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/duct/library/library_paths.h"
#include "tarvo/duct/library/table_memo.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <array>
#include <cstddef>
#include <utility>

namespace tarvo::duct::flex {

// The path builders below call this each time they form a path, so the engine's shared
// route-folder text is refreshed as a side effect. The caller gets a copy, which a later reload
// does not alter.
std::wstring ReloadFlexRouteFolder()
{
    std::wstring& folder = KDuctEngine().routeFolder;
    if (std::wstring text = LoadText(res::kFlexRouteFolder); !text.empty())
        folder = std::move(text);
    return folder;
}

}  // namespace tarvo::duct::flex

int KDuctCore_ReadTypeFile(const std::wstring& t1, const std::wstring& t2,
                           const std::wstring& /*t3*/, const std::wstring& t4)
{
    using namespace tarvo::duct;
    // The last text is passed twice, as the folder and as the file name: "A", "B" and "C" for t1,
    // t2 and t4 end in A\B\C\C.tpy.
    const auto path = LibraryFilePath(MemoStandardPartsFolder(), flex::ReloadFlexRouteFolder(),
                                      {t1, t2, t4, t4}, L".tpy");
    // A refused path gives 0, the same answer as a file whose first field is 0, so a caller cannot
    // tell the two apart.
    if (!path)
        return 0;
    const host::StringList& fields = MemoFlatTable(*path);
    return fields.empty() ? 0 : host::WtoI(fields.front());
}

int KDuctCore_ReadRouteTableValue(const std::wstring& folder, const std::wstring& table,
                                  const std::wstring& key, std::wstring& value)
{
    // The flexible-duct route folder is the one thing this engine adds; the lookup and its return
    // value are the duct engine's.
    return tarvo::duct::ReadRouteTableField(tarvo::duct::flex::ReloadFlexRouteFolder(), folder,
                                            table, key, value);
}

int KDuctCore_BuildSizeTablePath(CKDuctView& palette)
{
    using namespace tarvo::duct;
    const std::wstring category = palette.m_category.SelectedText();
    const std::wstring use = palette.UseFolder();
    const std::wstring material = palette.m_material.SelectedText();
    const auto path = LibraryFilePath(MemoStandardPartsFolder(), flex::ReloadFlexRouteFolder(),
                                      {category, use, material, material}, L".csv");
    // Emptying the stored path on failure keeps the palette from going on with the size table of
    // an earlier choice. A return of 0 says that the path was formed; the file is not opened here.
    palette.m_sizeTablePath = path.value_or(std::wstring());
    return path ? 0 : -1;
}

void KDuctCore_ReadRouteProperties(const CKDuctView& palette, int flags, std::wstring& lineWeight,
                                   std::wstring& linetype)
{
    using namespace tarvo::duct;
    // Both outputs are cleared before the first possible return, so no text from an earlier call
    // survives a failure.
    lineWeight.clear();
    linetype.clear();
    const std::wstring material = palette.m_material.SelectedText();
    std::wstring suffix;
    CKDuctView_GetTypeSuffix(palette, suffix);
    // The type suffix goes into the file name only, not into the folder: material "M" with suffix
    // "-S" leads to M\M-S.pro.
    const auto path = LibraryFilePath(MemoStandardPartsFolder(), flex::ReloadFlexRouteFolder(),
                                      {palette.m_category.SelectedText(), palette.UseFolder(),
                                       palette.m_type.SelectedText(), material, material + suffix},
                                      L".pro");
    host::StringList fields;
    // The fixed indexes 1 and 2 below rely on this check having turned away a profile with too few
    // fields.
    if (!path || !ReadProductProfile(*path, fields))
        return;
    // The flags are tested bit by bit: 3 reads both values like 0, 6 reads only the linetype, and
    // 4 reads neither.
    if (flags == 0 || (flags & 1) != 0)
        lineWeight = fields[1];
    if (flags == 0 || (flags & 2) != 0)
        linetype = fields[2];
}

int KDuctCore_ApplyRouteProperties(const CKDuctView& palette, int flags)
{
    using namespace tarvo::duct;
    const std::wstring material = palette.m_material.SelectedText();
    const auto tablePath = LibraryFilePath(
        MemoStandardPartsFolder(), flex::ReloadFlexRouteFolder(),
        {palette.m_category.SelectedText(), palette.UseFolder(), palette.m_type.SelectedText(),
         material, material},
        L".csv");
    if (!tablePath)
        return -1;
    // The outcome of applying the look is not reported; the 0 that follows means only that the
    // path could be formed.
    ApplyRouteLook(*tablePath, flags, CKDuctView_IsToggleChecked(palette));
    return 0;
}

int KDuctCore_SplitFolderNames(const std::wstring& path, std::wstring& twoUp, std::wstring& oneUp)
{
    // The positions of the last three separators, the last first.
    std::array<std::size_t, 3> cuts{};
    std::size_t found = 0;
    std::size_t end = path.size();
    // Each search starts just before the separator found last. A separator at position 0 sets end
    // to 0 and stops the loop, so end - 1 cannot wrap round. For C:\lib\A\B\B.csv the cuts are 10,
    // 8 and 6, which gives "B" for oneUp and "A" for twoUp.
    while (found < cuts.size() && end > 0) {
        const std::size_t cut = path.rfind(L'\\', end - 1);
        if (cut == std::wstring::npos)
            break;
        cuts[found++] = cut;
        end = cut;
    }
    if (found >= 2)
        oneUp = path.substr(cuts[1] + 1, cuts[0] - cuts[1] - 1);
    // This check stands after oneUp is set, because two separators are enough for that name. With
    // a single separator both outputs keep their old texts.
    if (found < 3)
        return -1;
    twoUp = path.substr(cuts[2] + 1, cuts[1] - cuts[2] - 1);
    return 0;
}
