// Fitting folders by material and size, and the nipple table.
#include "tarvo/pipe/engine/fittings/part_tables.h"
#include "tarvo/common/routines/pipe_common.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_paths.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/pipe/engine/fittings/fitting_tables.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"

#include "host/base/numbers.h"

namespace tarvo::pipe {
namespace {

// The first three "|" fields of a record.
host::StringList Leading3(const std::wstring& record)
{
    // A shorter record keeps its own count: "a|b|c|d" gives a, b, c, while "a|b" gives two fields,
    // which the caller can tell by size().
    host::StringList fields = host::Split(record, L"|");
    if (fields.size() > 3)
        fields.resize(3);
    return fields;
}

bool BelongsToPaletteRoute(CPipeView* palette, host::ObjectId routePart)
{
    const PipePaletteReads* reads = PaletteReads();
    if (palette == nullptr || reads == nullptr)
        return false;
    const auto link = hostutil::XDataStrings(routePart, kxcomn::kLinkApp);
    if (!link || link->empty())
        return false;
    const host::StringList own = Leading3((*link)[0]);
    const host::StringList route = Leading3(reads->ProductKey(*palette));
    // The count is tested as well as the fields, so two short records that happen to be equal,
    // such as "a|b" on both sides, do not make the part one of the palette's route.
    return own.size() == 3 && own == route;
}

}  // namespace

std::wstring JointFolderFor(const CPipeView* palette, const std::wstring& size)
{
    const PipePaletteReads* reads = PaletteReads();
    if (palette == nullptr || reads == nullptr)
        return {};
    // The comparison is strict: with a threshold of 50, size 40 takes the small folder and size 50
    // the large one.
    return host::WtoI(size) < host::WtoI(reads->JointThreshold(*palette))
               ? reads->JointFolderSmall(*palette)
               : reads->JointFolderLarge(*palette);
}

}  // namespace tarvo::pipe

int PipeComn_GetMaterialPartFolder(CPipeView* palette, host::ObjectId routePart,
                                   std::wstring& folder)
{
    using namespace tarvo::pipe;
    const std::wstring index = RoutePartsFolder();
    if (index.empty())
        return 1;
    const std::wstring size = PartAttribute(routePart, L"S120");
    const std::wstring material = PartAttribute(routePart, L"S040");
    std::wstring fittingCode = PartAttribute(routePart, L"S330");
    // Filled in before the lookup, because the code is the key of the table row.
    if (fittingCode.empty())
        fittingCode = L"電線管";
    // A match skips the material table altogether. It also proves that the palette and its reads
    // are there, so JointFolderFor does not take its early return with an empty folder here.
    if (BelongsToPaletteRoute(palette, routePart)) {
        folder = index + L"\\" + JointFolderFor(palette, size) + L"\\";
        return 0;
    }
    const std::wstring table =
        tarvo::JoinPath(tarvo::SystemFolder(), L"材質\\" + material + L"-RB.csv");
    const auto row = FindTableRow(table, fittingCode);
    // A row without its four fields names no folder.
    if (!row || row->size() < 4)
        return 1;
    // Sizes are compared here with their decimals, not as whole numbers as in JointFolderFor. With
    // a limit of 50, size 49.5 takes (*row)[2], and size 50 takes (*row)[1].
    const bool small = host::WtoF(size) < host::WtoF((*row)[3]);
    folder = index + L"\\" + (small ? (*row)[2] : (*row)[1]) + L"\\";
    return 0;
}

// Values are appended without clearing the list, so a caller that reuses it must empty it first.
// On -1 nothing has been added, since all tests come before the first push_back.
int PipeComn_ReadNipple(CPipeView* palette, host::StringList& values)
{
    using namespace tarvo::pipe;
    const std::wstring index = RoutePartsFolder();
    const PipePaletteReads* reads = PaletteReads();
    if (index.empty() || palette == nullptr || reads == nullptr)
        return -1;
    const std::wstring size = reads->SizeText(*palette);
    const std::wstring table = index + L"\\" + JointFolderFor(palette, size) + L"\\NIPPLE.csv";
    const auto row = FindTableRow(table, size);
    if (!row || row->size() < 4)
        return -1;
    // Callers get the values by position, so the order 1, 3, 2 must stay as it is.
    values.push_back((*row)[1]);
    values.push_back((*row)[3]);
    values.push_back((*row)[2]);
    return 0;
}
