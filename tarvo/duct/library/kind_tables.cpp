// Kind uses, stand patterns and type numbers of the duct parts library.
#include "tarvo/duct/library/kind_tables.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/library/library_paths.h"
#include "tarvo/duct/library/route_folder.h"
#include "tarvo/duct/library/table_memo.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/kind_use_lists.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/route/folder_lists.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace tarvo::duct {
namespace {

// Finds the use of a duct kind, the stand pattern of a use and the type number of a material. Kind
// uses are loaded once into the engine state as parallel lists of kinds and uses, one pair for
// each of two divisions, and are then searched by name. Stand patterns and type numbers are
// instead read through the memo tables at each call and fall back to 0.
constexpr wchar_t kUseId[] = L"S303";
constexpr wchar_t kNoUse[] = L"  ";  // a kind table without a use
// KindUseLists has room for two divisions, so further ones are left out.
constexpr std::size_t kDivisionsRead = 2;

// Kind K in folder D is read from D\K\K.csv. An empty result means the table gave no fields; two
// blanks mean it has fields but nothing after S303; otherwise the field after S303 is the use.
std::wstring KindUse(const std::wstring& divisionFolder, const std::wstring& kind)
{
    const host::StringList fields =
        ReadFlatTable(host::Format(L"%s\\%s\\%s.csv", divisionFolder, kind, kind));
    if (fields.empty())
        return {};
    const std::wstring* use = FieldAfter(fields, kUseId);
    return use != nullptr ? *use : std::wstring(kNoUse);
}

}  // namespace

KindUseLists LoadKindUses(const std::wstring& routeFolder)
{
    host::StringList divisions;
    std::wstring firstPath;
    (void)RootComn_DivisionComboboxDataSetting(routeFolder.c_str(), divisions, firstPath);
    // The parent keeps its last separator so that a division name can be appended directly:
    // "P\R\A" gives "P\R\". Without any separator the parent is empty.
    const std::size_t slash = firstPath.find_last_of(L"\\/");
    const std::wstring parent = slash == std::wstring::npos ? std::wstring()
                                                            : firstPath.substr(0, slash + 1);
    KindUseLists lists;
    // The smaller count guards against fewer than two divisions; the lists of an absent division
    // stay empty.
    for (std::size_t i = 0; i < std::min(divisions.size(), kDivisionsRead); ++i) {
        const std::wstring divisionFolder = parent + divisions[i];
        host::StringList tables;
        std::wstring unused;
        RootComn_KindComboboxDataSetting(divisionFolder.c_str(), tables, unused);
        host::StringList& uses = i == 0 ? lists.usesOfDivision0 : lists.usesOfDivision1;
        host::StringList& kinds = i == 0 ? lists.kindsOfDivision0 : lists.kindsOfDivision1;
        for (const std::wstring& table : tables) {
            // The bare name serves KindUse as both folder and file name, so any folder and
            // extension must be removed first.
            const std::wstring kind = host::SplitPath(table).baseName;
            // Both lists grow by one for each table, even when the use is empty, because
            // FindKindUse pairs them by index.
            uses.push_back(KindUse(divisionFolder, kind));
            kinds.push_back(kind);
        }
    }
    return lists;
}

// The first kind equal to the name, ignoring case, wins. use is written only on success, and
// success can still bring an empty or blank use.
bool FindKindUse(const KindUseLists& lists, bool firstDivision, const std::wstring& kind,
                 std::wstring& use)
{
    const host::StringList& kinds = firstDivision ? lists.kindsOfDivision0 : lists.kindsOfDivision1;
    const host::StringList& uses = firstDivision ? lists.usesOfDivision0 : lists.usesOfDivision1;
    for (std::size_t i = 0; i < kinds.size() && i < uses.size(); ++i) {
        if (host::EqualCaseless(kinds[i], kind)) {
            use = uses[i];
            return true;
        }
    }
    return false;
}

}  // namespace tarvo::duct

void DuctCore_LoadDuctDivisions()
{
    using namespace tarvo::duct;
    // Replaces the lists of both divisions together, so nothing from an earlier route folder is
    // left.
    DuctEngine().kindUses = LoadKindUses(CurrentRouteFolder());
}

bool DuctCore_GetKindUse(int firstDivision, const std::wstring& kind, std::wstring& use)
{
    using namespace tarvo::duct;
    // A reference, not a copy: the load below assigns to this same object, and the search then
    // sees the new lists.
    const KindUseLists& lists = DuctEngine().kindUses;
    // Only the requested division is tested, though a load fills both. Lists already filled are
    // not read again here; after a change of route folder, DuctCore_LoadDuctDivisions renews them.
    if ((firstDivision != 0 ? lists.kindsOfDivision0 : lists.kindsOfDivision1).empty())
        DuctCore_LoadDuctDivisions();
    return FindKindUse(lists, firstDivision != 0, kind, use);
}

// An empty result can mean an unknown kind or a kind whose table gave no fields;
// DuctCore_GetKindUse tells the two apart by its return value.
std::wstring DuctCore_GetUseOfKind(int rectangular, const std::wstring& kind)
{
    std::wstring use;
    if (!DuctCore_GetKindUse(rectangular, kind, use))
        use.clear();
    return use;
}

// folder is looked up as a kind name, and what comes back is that kind's use, including the two
// blanks for a table without one.
std::wstring DuctCore_GetDivisionName(int rectangular, const std::wstring& folder)
{
    return DuctCore_GetUseOfKind(rectangular, folder);
}

int DuctCore_GetStandPattern(const std::wstring& use)
{
    return tarvo::duct::StandPatternIn(tarvo::duct::CurrentRouteFolder(), use);
}

namespace tarvo::duct {

// The table is searched as use and pattern side by side: the fields "X", "2" give 2 for use X. A
// use that is not found gives 0, the same as a stored 0.
int StandPatternIn(const std::wstring& routeFolder, const std::wstring& use)
{
    const host::StringList& fields = MemoFlatTable(host::Format(
        tarvo::LoadText(tarvo::res::kStandPatternFile), MemoStandardPartsFolder(), routeFolder));
    const std::wstring* pattern = FieldAfter(fields, use);
    return pattern != nullptr ? host::WtoI(*pattern) : 0;
}

}  // namespace tarvo::duct

int DuctCore_ReadTypeFile(const std::wstring& shape, const std::wstring& kind,
                          const std::wstring& type, const std::wstring& material)
{
    using namespace tarvo::duct;
    // A palette without a route folder reads below the folder the engine used last.
    std::wstring routeFolder = CurrentRouteFolder();
    if (routeFolder.empty())
        routeFolder = DuctEngine().route.RouteFolder;
    // The material is passed twice, as the last folder and as the file name in it, in the way the
    // kind tables repeat the kind.
    const auto path = LibraryFilePath(MemoStandardPartsFolder(), routeFolder,
                                      {shape, kind, type, material, material}, L".tpy");
    // When no path can be formed the type is 0 without a warning, unlike the two cases below.
    if (!path)
        return 0;
    const host::StringList& fields = MemoFlatTable(*path);
    // Without a number the type is 0, and the file is named.
    if (fields.empty()) {
        kxcomn::WarnDataOnce(*path + L": no type row (missing, unreadable or empty); type 0 is "
                                     L"taken");
        return 0;
    }
    // Only the first field of the file counts. The strict parse turns down text that is not wholly
    // a number, such as "3a", so that it is reported and not taken as a type.
    const auto typeKind = host::ParseIntStrict(fields.front());
    if (!typeKind) {
        kxcomn::WarnDataOnce(*path + L": first row, field 1 (type): \"" + fields.front() +
                             L"\" is not a whole number; type 0 is taken");
        return 0;
    }
    return *typeKind;
}
