/*
 * Builds the lists offered for a connection point's attributes and settles the current choice in
 * each, from library files and folders found through the main settings or from built-in values.
 * The caller passes in both the list and the choice; the only state held here is the three size
 * lists filled by ReadSizeFiles, which therefore has to run before the width, height and duct
 * diameter builders if the data files are to count. The builders form a chain, since the choice
 * settled by one is an argument of the next: kind, division, purpose, then type and material, then
 * the pipe diameter. NewPointDefaults walks that chain with empty choices.
 */
#include "AddIn/KXUserParts/lists/connection_point_lists.h"

#include "AddIn/KXUserParts/app/main_settings.h"
#include "AddIn/KXUserParts/app/path_names.h"
#include "AddIn/KXUserParts/app/strings.h"
#include "kxcomn/data/route/folder_lists.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

#include <algorithm>
#include <optional>

namespace kxup {

namespace {

constexpr wchar_t kSingleSpace[] = L" ";
// Indexes into PointColumns as NewPointDefaults fills them; columns 3, 5 and 6 lie between them
// and are not set there.
constexpr std::size_t kKindColumn = 0, kDivisionColumn = 1, kPurposeColumn = 2;
constexpr std::size_t kMaterialColumn = 4, kDiameterColumn = 7;

// Every non-empty field of every data line; empty when the file is missing or holds none. The
// library's lines end with "|" ("SGP|VLP|"), whose empty last field names nothing.
host::StringList TableFields(const std::wstring& path)
{
    host::StringList fields;
    // A result other than 0 counts as a failed read, and whatever was read up to then is dropped,
    // so callers see an empty list rather than half a file.
    if (KxComn_ReadConfigFile(path.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        fields.clear();
    // Empty fields inside a line go as well: "A||B|" gives A, B, so an entry's index here need not
    // be its column in the file.
    std::erase_if(fields, [](const std::wstring& field) { return field.empty(); });
    return fields;
}

// The comparison is exact, and whatever is not the pipe text, an empty kind included, takes the
// duct branch wherever this is the sole test.
bool IsPipe(const std::wstring& kind)
{
    return kind == LoadText(res::kKindPipe);
}

// Ignores case and leaves the choice alone, so a caller that keeps a matching choice keeps its
// spelling and not the list's.
bool Holds(const host::StringList& list, const std::wstring& text)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const std::wstring& entry) { return host::EqualCaseless(entry, text); });
}

// The last entry equal to the choice, or the first entry when none is.
void TakeLastEqualOrFirst(const host::StringList& list, std::wstring& choice, bool caseless)
{
    // Walks from the end so that the last of several matches wins. With caseless set, the list
    // {"sgp", "SGP"} turns the choice "Sgp" into "SGP": the choice takes over the entry's
    // spelling.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (caseless ? host::EqualCaseless(*it, choice) : *it == choice) {
            choice = *it;
            return;
        }
    // Needs a list with at least one entry; the callers return or skip the call when theirs is
    // empty.
    choice = list.front();
}

// Piping lists need the system folder: without it the user is told, and the list is built.
void WarnWithoutSystemFolder()
{
    if (!MainSetting(res::kSystemKey))
        (void)host::ShowMessageBox(host::MainWindow(), LoadText(res::kNoSystemPath),
                                   LoadText(res::kCaption), host::MessageBoxButtons::Ok);
}

// The order file's names, else the folders the pattern matches, else the single space entry.
host::StringList OrderedOrFoundFolders(const std::optional<std::wstring>& parts,
                                       unsigned orderFormat, unsigned foldersFormat,
                                       const std::wstring& a, const std::wstring& b,
                                       const std::wstring& c, const std::wstring& d)
{
    host::StringList list;
    if (parts) {
        // An order file that yields names decides alone, and the folders are not looked at. A file
        // that is missing, or whose positions match nothing, gives an empty list and leads to the
        // folder search.
        list = OrderedNames(TableFields(host::Format(LoadText(orderFormat), *parts, a, b, c, d)));
        if (list.empty()) {
            // The folder pattern takes three parts and the order file's name four; d is used for
            // the order file alone.
            const std::wstring pattern = host::Format(LoadText(foldersFormat), *parts, a, b, c);
            host::StringList paths;
            int count = 0;
            RootComn_DirectoryFind(pattern.c_str(), list, paths, count);
        }
    }
    // Guarantees at least one entry, also without the parts setting, which is why the duct callers
    // may use front() unchecked.
    if (list.empty())
        list = {kSingleSpace};
    return list;
}

// A size list: the data list, else the built-in one; an empty or non-positive choice becomes the
// default when the built-in list is used or the data list holds it, else the data list's first.
void BuildSizeList(const host::StringList& data, const host::StringList& builtIn,
                   const wchar_t* defaultSize, host::StringList& list, std::wstring& choice)
{
    list = data.empty() ? builtIn : data;
    // A choice whose number is 1 or more stays even when the list lacks it: "437" is kept beside
    // 425 and 450. Empty text, "0" or a negative number goes on to the default.
    if (!choice.empty() && host::WtoI(choice) >= 1)
        return;
    const int wanted = host::WtoI(defaultSize);
    // The built-in lists need no search, as each contains its default: 400 and 300 among the side
    // sizes, 150 among the diameters.
    const bool holdsDefault =
        data.empty() || std::any_of(data.begin(), data.end(), [&](const std::wstring& size) {
            // Compared as numbers, so an entry "400.0" counts as the default 400 while "400.5"
            // does not.
            return host::WtoF(size) == wanted;
        });
    // The data list's first entry is reached only when data is not empty, because an empty one has
    // already made holdsDefault true.
    choice = holdsDefault ? std::wstring(defaultSize) : data.front();
}

}  // namespace

host::StringList OrderedNames(const host::StringList& fields)
{
    // Integer division drops a last name that has no position after it.
    const std::size_t pairs = fields.size() / 2;
    host::StringList names;
    // The fields A,2,B,1,C,1 make three pairs: position 1 finds B before C, position 2 finds A,
    // position 3 finds nothing, so the result is B, A. A position above the number of pairs is not
    // looked for, so the fields A,5 give an empty list.
    for (std::size_t position = 1; position <= pairs; ++position) {
        for (std::size_t i = 0; i < pairs; ++i) {
            if (host::WtoI(fields[2 * i + 1]) == static_cast<int>(position)) {
                names.push_back(fields[2 * i]);
                break;
            }
        }
    }
    return names;
}

host::StringList BuiltInSideSizes()
{
    // Gives 97 sizes from the first loop and 3 from the second; 2500 belongs to the first alone,
    // so no size appears twice.
    host::StringList sizes;
    for (int size = 100; size <= 2500; size += 25)
        sizes.push_back(std::to_wstring(size));
    for (int size = 2550; size <= 2650; size += 50)
        sizes.push_back(std::to_wstring(size));
    return sizes;
}

host::StringList BuiltInDiameters()
{
    host::StringList sizes;
    for (int size = 100; size <= 300; size += 25)
        sizes.push_back(std::to_wstring(size));
    for (int size = 350; size <= 500; size += 50)
        sizes.push_back(std::to_wstring(size));
    return sizes;
}

void ConnectionPointLists::ReadSizeFiles()
{
    // Emptied before the setting is looked up, so sizes from an earlier read cannot outlive a
    // setting that has since gone.
    widths.clear();
    heights.clear();
    diameters.clear();
    const std::optional<std::wstring> folder = MainSetting(res::kUserPartsPathKey);
    if (!folder)
        return;
    // The three files stand on their own: one that is missing leaves just its own list empty, and
    // BuildSizeList then uses the built-in sizes for that attribute.
    widths = TableFields(host::Format(L"%s\\SizeWData.txt", *folder));
    heights = TableFields(host::Format(L"%s\\SizeHData.txt", *folder));
    diameters = TableFields(host::Format(L"%s\\SizeDData.txt", *folder));
}

void ConnectionPointLists::BuildKindList(host::StringList& list, std::wstring& choice) const
{
    // Pipe stands first and so becomes the kind when the choice is empty; a choice that is already
    // set is not checked against the two entries.
    list = {LoadText(res::kKindPipe), LoadText(res::kKindDuct)};
    if (choice.empty())
        choice = list.front();
}

void ConnectionPointLists::BuildDivisionList(const std::wstring& kind, host::StringList& list,
                                             std::wstring& choice) const
{
    const bool pipe = IsPipe(kind);
    // A kind that is neither pipe nor duct returns before the list is emptied, so list and choice
    // stay as the caller passed them.
    if (!pipe && kind != LoadText(res::kKindDuct))
        return;
    if (pipe)
        WarnWithoutSystemFolder();
    list.clear();
    const std::wstring folder = LoadText(pipe ? res::kPipeRouteFolder : res::kDuctRouteFolder);
    std::wstring first;
    (void)RootComn_DivisionComboboxDataSetting(folder.c_str(), list, first);
    // With no divisions found the choice is left as it was, even though the list is now empty.
    if (!list.empty() && !Holds(list, choice))
        choice = list.front();
}

void ConnectionPointLists::BuildPurposeList(const std::wstring& kind, const std::wstring& division,
                                            host::StringList& list, std::wstring& choice) const
{
    const bool pipe = IsPipe(kind);
    if (pipe)
        WarnWithoutSystemFolder();
    const std::optional<std::wstring> parts = MainSetting(res::kStandardPartsKey);
    // Without the parts folder the two kinds differ: pipe leaves the old list in place, duct
    // empties it below. The choice is untouched in both cases.
    if (pipe && !parts)
        return;
    list.clear();
    if (!parts)
        return;
    const std::wstring folder =
        pipe ? host::Format(LoadText(res::kPipePurposeFolder), *parts, division)
             : host::Format(L"%s%s\\%s", *parts, LoadText(res::kDuctRouteFolder), division);
    host::StringList tables;
    std::wstring unused;
    RootComn_KindComboboxDataSetting(folder.c_str(), tables, unused);
    for (const std::wstring& table : tables) {
        // A pipe purpose is the table file's name up to its last dot, or the whole name if it has
        // none. A duct purpose is the name of the folder that holds the table, so the file name is
        // cut off first.
        if (pipe) {
            const std::wstring name = StripFolder(table);
            list.push_back(name.substr(0, name.rfind(L'.')));
        } else {
            list.push_back(StripFolder(table.substr(0, table.find_last_of(L"\\/"))));
        }
    }
    if (list.empty())
        return;
    // Pipe replaces the choice with the matching entry's own spelling; duct keeps a choice that
    // matches in any case as it is written.
    if (pipe)
        TakeLastEqualOrFirst(list, choice, true);
    else if (!Holds(list, choice))
        choice = list.front();
}

void ConnectionPointLists::BuildTypeList(const std::wstring& kind, const std::wstring& division,
                                         const std::wstring& purpose, host::StringList& list,
                                         std::wstring& choice) const
{
    // The type does not survive a rebuild: both are emptied first, and for every kind but duct
    // they stay empty.
    choice.clear();
    list.clear();
    if (kind != LoadText(res::kKindDuct))
        return;
    // The purpose is passed twice because the order file's name takes a fourth part. The list has
    // at least one entry, so without folders the choice becomes the single space.
    list = OrderedOrFoundFolders(MainSetting(res::kStandardPartsKey), res::kDuctTypeOrder,
                                 res::kDuctTypeFolders, kind, division, purpose, purpose);
    choice = list.front();
}

void ConnectionPointLists::BuildMaterialList(const std::wstring& kind, const std::wstring& division,
                                             const std::wstring& purpose, const std::wstring& type,
                                             host::StringList& list, std::wstring& choice) const
{
    list.clear();
    if (IsPipe(kind)) {
        WarnWithoutSystemFolder();
        const std::optional<std::wstring> parts = MainSetting(res::kStandardPartsKey);
        // Pipe materials depend on division and purpose; if either is empty, the list stays empty
        // and the choice keeps its old value.
        if (division.empty() || purpose.empty() || !parts)
            return;
        list =
            TableFields(host::Format(LoadText(res::kPipeMaterialFile), *parts, division, purpose));
        if (list.empty())
            return;
        if (choice.empty())
            choice = list.front();
        else
            TakeLastEqualOrFirst(list, choice, true);
        return;
    }
    // Every kind but pipe arrives here. The choice is replaced by the first entry whatever it was,
    // unlike the pipe branch, which tries to keep it.
    list = OrderedOrFoundFolders(MainSetting(res::kStandardPartsKey), res::kDuctMaterialOrder,
                                 res::kDuctMaterialFolders, division, purpose, type, type);
    choice = list.front();
}

void ConnectionPointLists::BuildWidthList(host::StringList& list, std::wstring& choice) const
{
    BuildSizeList(widths, BuiltInSideSizes(), kDefaultWidth, list, choice);
}

void ConnectionPointLists::BuildHeightList(host::StringList& list, std::wstring& choice) const
{
    BuildSizeList(heights, BuiltInSideSizes(), kDefaultHeight, list, choice);
}

void ConnectionPointLists::BuildDiameterList(const std::wstring& kind, const std::wstring& material,
                                             host::StringList& list, std::wstring& choice) const
{
    // Ducts take the diameter from the user-parts sizes and ignore the material; pipes read a file
    // named after it.
    if (!IsPipe(kind)) {
        BuildSizeList(diameters, BuiltInDiameters(), kDefaultDiameter, list, choice);
        return;
    }
    const std::optional<std::wstring> system = MainSetting(res::kSystemKey);
    // Returns before the list is emptied, so without the system folder the previous diameters and
    // choice remain.
    if (!system)
        return;
    list.clear();
    std::vector<host::StringList*> rows;
    const std::wstring file = host::Format(LoadText(res::kPipeDiameterFile), *system, material);
    // Each row stands for one diameter, its first field; the other fields are not used here.
    if (KxComn_ReadConfigFile(file.c_str(), rows, 0, nullptr, L"|", 0) == 0)
        for (const host::StringList* row : rows)
            if (row != nullptr && !row->empty())
                list.push_back(row->front());
    // The rows are freed after a failed read too. The list holds copies of the strings, so it does
    // not depend on them.
    KxComn_RemoveAllFree(rows);
    // Compared exactly, case included; a diameter that the new material lacks gives way to the
    // first one listed.
    if (!list.empty())
        TakeLastEqualOrFirst(list, choice, false);
}

void ConnectionPointLists::BuildRiserList(host::StringList& list, std::wstring& choice) const
{
    // The list begins with "no", yet an empty choice becomes "yes", so the default is not the
    // first entry here.
    list = {LoadText(res::kRiserNo), LoadText(res::kRiserYes)};
    if (choice.empty())
        choice = LoadText(res::kRiserYes);
}

void ConnectionPointLists::BuildPointNumberList(int count, host::StringList& list,
                                                std::wstring& choice) const
{
    list.clear();
    for (int number = 1; number <= count; ++number)
        list.push_back(std::to_wstring(number));
    // With count 3 the choice "2" stays and "5" becomes "0", which is not among the entries
    // because numbering starts at 1. With no points at all the choice is emptied instead.
    if (count <= 0)
        choice.clear();
    else if (std::find(list.begin(), list.end(), choice) == list.end())
        choice = L"0";
}

PointColumns ConnectionPointLists::NewPointDefaults() const
{
    // The order of the calls matters, as each one reads columns settled by those before it. The
    // list is scratch space; only the choices are kept.
    PointColumns columns;
    host::StringList list;
    BuildKindList(list, columns[kKindColumn]);
    BuildDivisionList(columns[kKindColumn], list, columns[kDivisionColumn]);
    BuildPurposeList(columns[kKindColumn], columns[kDivisionColumn], list, columns[kPurposeColumn]);
    // The type can be left empty because BuildKindList has just settled the kind as pipe, and the
    // pipe branch does not read the type.
    BuildMaterialList(columns[kKindColumn], columns[kDivisionColumn], columns[kPurposeColumn], {},
                      list, columns[kMaterialColumn]);
    BuildDiameterList(columns[kKindColumn], columns[kMaterialColumn], list,
                      columns[kDiameterColumn]);
    return columns;
}

}  // namespace kxup
