/*
 * Rebuilds the choice lists of a connection point and settles its values, from a given attribute
 * down to the last. RefillFrom makes a short-lived Cascade over the caller's values, lists and
 * input; Run empties the lists concerned and then calls the steps in a fixed order. Each step may
 * read values that earlier steps have just settled, for example as parts of a folder path, so the
 * order must not change. Pipes get their choices from the pipe readers, ducts from library folders
 * and order files. Missing folders or files leave lists empty or bring in built-in entries, and no
 * error reaches the caller.
 */
#include "AddIn/3DBlockMake/lists/point_cascade.h"

#include "AddIn/3DBlockMake/app/block_state.h"
#include "AddIn/3DBlockMake/app/block_texts.h"
#include "AddIn/3DBlockMake/app/settings_files.h"
#include "AddIn/3DBlockMake/lists/pipe_readers.h"
#include "kxcomn/data/route/folder_lists.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <algorithm>
#include <map>

namespace block3d {

namespace {

namespace field = point_field;

// The step of the cascade each level code starts at (1 kind ... 9 nozzle).
int FirstStep(int level)
{
    // Level codes do not follow the cascade order: type has code 7 but runs as step 4, before
    // material, whose code 3 maps to step 5. So kType rebuilds type, material and everything
    // after, while kMaterial leaves the type alone. A code outside 0-8 rebuilds from the kind.
    constexpr std::array<int, 9> kSteps = {1, 2, 3, 5, 6, 7, 8, 4, 9};  // by level code 0-8
    return level >= 0 && level < static_cast<int>(kSteps.size())
               ? kSteps[static_cast<std::size_t>(level)]
               : 1;
}

// The list index each step fills (the connection height has no list).
constexpr std::array<std::size_t, 10> kStepField = {0,
                                                    field::kKind,
                                                    field::kDivision,
                                                    field::kUsage,
                                                    field::kType,
                                                    field::kMaterial,
                                                    field::kDiameter,
                                                    field::kPointHeight,
                                                    field::kRiser,
                                                    field::kNozzle};

bool Is(const std::wstring& value, unsigned textId)
{
    return host::EqualCaseless(value, BlockText(textId));
}

// The value becomes the last entry equal to it (any case), else the first; an empty list leaves it.
void LastEqualOrFirst(std::wstring& value, const host::StringList& list)
{
    if (list.empty())
        return;
    // Searching from the end finds the last match, and the value takes over that entry's spelling:
    // "sgp" against {"Sgp", "SGP"} becomes "SGP". KeepOrFirst, in contrast, leaves the value's own
    // spelling.
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const std::wstring& entry) {
        return host::EqualCaseless(entry, value);
    });
    value = found != list.rend() ? *found : list.front();
}

// The names of the order file when it can be read, else the folder's sub-folders (names up to
// their last dot, in the order the file system gives them).
host::StringList OrderedOrFolders(const std::wstring& orderFile, const std::wstring& pattern)
{
    host::StringList fields;
    // A readable order file decides alone: even if it yields no names, the folders are not
    // searched, and the caller has to deal with the empty list.
    if (KxComn_ReadConfigFile(orderFile.c_str(), fields, 0, nullptr, L"|", 0) == 0)
        return OrderedNames(fields);
    host::StringList names, paths;
    int count = 0;
    RootComn_DirectoryFind(pattern.c_str(), names, paths, count);
    // The dot > 0 test keeps a name whose only dot is its first character from becoming empty.
    for (std::wstring& name : names)
        if (const std::size_t dot = name.rfind(L'.'); dot != std::wstring::npos && dot > 0)
            name.resize(dot);
    return names;
}

// Used for widths and heights alike: 97 sizes from 100 to 2500 in steps of 25, then three more in
// steps of 50, 100 in all.
host::StringList BuiltInWidths()
{
    host::StringList sizes;
    for (int size = 100; size <= 2500; size += 25)
        sizes.push_back(std::to_wstring(size));
    for (int size : {2550, 2600, 2650})
        sizes.push_back(std::to_wstring(size));
    return sizes;
}

host::StringList BuiltInDuctDiameters()
{
    host::StringList sizes;
    for (int size : {100, 125, 150, 175, 200, 225, 250, 275, 300, 350, 400, 450, 500})
        sizes.push_back(std::to_wstring(size));
    return sizes;
}

// A size without a value takes the default when the list offers it, else the list's first entry.
void SettleSize(std::wstring& value, const host::StringList& list, double defaultSize)
{
    // Any number from 1 up is kept even if the list does not offer it, so a stored special size
    // survives a rebuild. Only an empty value or one below 1 is replaced.
    if (!value.empty() && host::WtoI(value) >= 1)
        return;
    // Entries are compared as numbers, so "400.0" also counts as offering 400; the value is then
    // written as "400".
    const bool offered = std::any_of(list.begin(), list.end(), [&](const std::wstring& entry) {
        return host::WtoF(entry) == defaultSize;
    });
    if (offered)
        value = host::Format(L"%.0f", defaultSize);
    else if (!list.empty())
        value = list.front();
}

// Holds references only, so the values, lists and input must outlive it; RefillFrom uses it within
// a single statement.
class Cascade {
public:
    Cascade(PointValues& values, CascadeLists& lists, const CascadeInput& input)
        : m_values(values), m_lists(lists), m_input(input)
    {
    }

    void Run(int level)
    {
        const int first = FirstStep(level);
        // Clearing comes before the first step because several steps return early, without a parts
        // folder for instance, and would otherwise leave choices that belong to the old values.
        Clear(first);
        // The table is in step order and zero-based, so step n is entry n - 1. It has to agree
        // with kSteps and kStepField, which use the same step numbers.
        const std::array<void (Cascade::*)(), 9> steps = {
            &Cascade::Kind,   &Cascade::Division, &Cascade::Usage,
            &Cascade::Type,   &Cascade::Material, &Cascade::Sizes,
            &Cascade::Height, &Cascade::Riser,    &Cascade::Nozzle};
        for (int step = first; step <= 9; ++step)
            (this->*steps[static_cast<std::size_t>(step - 1)])();
    }

private:
    std::wstring& Value(std::size_t index) { return m_values[index]; }
    host::StringList& List(std::size_t index) { return m_lists.entries[index]; }
    bool Pipe() { return Is(Value(field::kKind), text::kPipeKind); }
    bool Duct() { return Is(Value(field::kKind), text::kDuctKind); }

    void Clear(int first)
    {
        for (int step = first; step <= 9; ++step)
            List(kStepField[static_cast<std::size_t>(step)]).clear();
        // Step 6 fills up to three lists, but kStepField names only the diameter, so width and
        // height are emptied here.
        if (first <= 6) {
            List(field::kWidth).clear();
            List(field::kHeight).clear();
        }
        // Resets the value, not just a list, so that the height of a point shown earlier does not
        // carry over when there is no stored height.
        if (first <= 7)
            Value(field::kPointHeight) = L"0";
    }

    void Kind()
    {
        // Only an empty kind is defaulted. Any other text stays, and then both Pipe() and Duct()
        // can be false in the later steps.
        List(field::kKind) = {BlockText(text::kPipeKind), BlockText(text::kDuctKind)};
        if (Value(field::kKind).empty())
            Value(field::kKind) = BlockText(text::kPipeKind);
    }

    void Division()
    {
        host::StringList& list = List(field::kDivision);
        // The count is not needed: an empty list makes KeepOrFirst leave the division as it is.
        if (Pipe()) {
            (void)ReadPipeDivisions(m_input.project, list);
        } else if (Duct()) {
            std::wstring firstPath;
            if (!RootComn_DivisionComboboxDataSetting(BlockText(text::kDuctFolder).c_str(), list,
                                                      firstPath))
                list.clear();
            if (Value(field::kDivision).empty() && !list.empty())
                Value(field::kDivision) = list.front();
        } else {
            return;
        }
        KeepOrFirst(Value(field::kDivision), list);
    }

    void Usage()
    {
        host::StringList& list = List(field::kUsage);
        if (Pipe()) {
            (void)ReadPipeUsages(m_input.project, Value(field::kDivision), list);
            LastEqualOrFirst(Value(field::kUsage), list);
            return;
        }
        const std::optional<std::wstring> parts = PartsFolder();
        if (!parts)
            return;
        const std::wstring folder =
            *parts + BlockText(text::kDuctFolder) + L"\\" + Value(field::kDivision);
        host::StringList tables;
        std::wstring unused;
        RootComn_KindComboboxDataSetting(folder.c_str(), tables, unused);
        // A duct usage is named by the folder that holds the table, not by the table itself:
        // "C:\lib\A\t.tbl" gives the holder "C:\lib\A" and so the usage "A". For pipes the table's
        // file name is the usage.
        for (const std::wstring& table : tables) {
            const std::size_t slash = table.rfind(L'\\');
            const std::wstring holder = slash == std::wstring::npos ? L"" : table.substr(0, slash);
            list.push_back(LastPathPart(holder));
        }
        KeepOrFirst(Value(field::kUsage), list);
    }

    void Type()
    {
        host::StringList& list = List(field::kType);
        // Only ducts have a type. For other kinds the value is emptied too, so a type chosen while
        // the point was a duct does not stay in the record.
        if (!Duct()) {
            list.clear();
            Value(field::kType).clear();
            m_lists.typeEnabled = false;
            return;
        }
        m_lists.typeEnabled = true;
        if (const std::optional<std::wstring> parts = PartsFolder()) {
            const std::wstring& kind = Value(field::kKind);
            const std::wstring& division = Value(field::kDivision);
            const std::wstring& usage = Value(field::kUsage);
            list = OrderedOrFolders(
                host::Format(BlockText(text::kTypeOrder), *parts, kind, division, usage, usage),
                host::Format(BlockText(text::kTypeFolders), *parts, kind, division, usage));
        }
        // A single blank entry stands in when nothing was found, so front() below is valid; the
        // value is then one space, not an empty text.
        if (list.empty())
            list = {L" "};
        // The first entry is taken whatever the value was before, so a rebuild that passes through
        // this step does not keep an earlier duct type.
        Value(field::kType) = list.front();
    }

    void Material()
    {
        host::StringList& list = List(field::kMaterial);
        // Without points the control is greyed, but the list and the value are still worked out
        // below.
        m_lists.materialEnabled = m_input.holdsPoints;
        // The reader leaves the list untouched for an empty division or usage; it is empty then
        // because Run cleared it. The value in that case stays as it was.
        if (Pipe()) {
            (void)ReadPipeMaterials(m_input.project, Value(field::kDivision), Value(field::kUsage),
                                    list);
            LastEqualOrFirst(Value(field::kMaterial), list);
            return;
        }
        if (const std::optional<std::wstring> parts = PartsFolder()) {
            const std::wstring& division = Value(field::kDivision);
            const std::wstring& usage = Value(field::kUsage);
            const std::wstring& type = Value(field::kType);
            list = OrderedOrFolders(
                host::Format(BlockText(text::kMaterialOrder), *parts, division, usage, type, type),
                host::Format(BlockText(text::kMaterialFolders), *parts, division, usage, type));
        }
        if (list.empty())
            list = {L" "};
        // As with the type, a duct material restarts at the first entry, since the folders
        // searched depend on the type just settled.
        Value(field::kMaterial) = list.front();
    }

    void Sizes()
    {
        m_lists.sizesEnabled = m_input.holdsPoints;
        // Without points the size values and the two shown flags keep their previous state; only
        // the enabled flag changes.
        if (!m_input.holdsPoints)
            return;
        const BlockPartSizes& sizes = m_input.sizes;
        // The square test must come before the plain duct test, which would match square ducts as
        // well and show a diameter for them.
        if (Duct() && Is(Value(field::kDivision), text::kSquareDuct)) {
            m_lists.widthHeightShown = true;
            m_lists.diameterShown = false;
            List(field::kWidth) = sizes.widths.empty() ? BuiltInWidths() : sizes.widths;
            List(field::kHeight) = sizes.heights.empty() ? BuiltInWidths() : sizes.heights;
            // With the built-in list, an empty width becomes "400" and an empty height "300". A
            // loaded list without that size gives its own first entry instead.
            SettleSize(Value(field::kWidth), List(field::kWidth), 400);
            SettleSize(Value(field::kHeight), List(field::kHeight), 300);
        } else if (Duct()) {
            m_lists.widthHeightShown = false;
            m_lists.diameterShown = true;
            List(field::kDiameter) =
                sizes.diameters.empty() ? BuiltInDuctDiameters() : sizes.diameters;
            SettleSize(Value(field::kDiameter), List(field::kDiameter), 150);
        } else if (Pipe()) {
            m_lists.widthHeightShown = false;
            m_lists.diameterShown = true;
            PipeDiameters();
        }
    }

    // The first column of the material's size table; the value becomes its last equal row.
    void PipeDiameters()
    {
        const std::wstring system = SystemFolder();
        if (system.empty())
            return;
        host::StringList& list = List(field::kDiameter);
        // The table is chosen by the material, so the material must be settled before the sizes
        // are read.
        const std::wstring table =
            host::Format(BlockText(text::kSizeTable), system, Value(field::kMaterial));
        if (KxComn_ReadConfigFile(table.c_str(), list, 0, L"1", L"|", 0) != 0) {
            list.clear();
            return;
        }
        std::wstring& value = Value(field::kDiameter);
        // Compared exactly, unlike the other lists, where case is ignored. A diameter missing from
        // the table becomes its first row, and an empty table leaves the value alone.
        const auto found = std::find(list.rbegin(), list.rend(), value);
        if (found == list.rend() && !list.empty())
            value = list.front();
    }

    void Height()
    {
        std::wstring& value = Value(field::kPointHeight);
        // Clear has already set the value to "0", so the test below catches a stored height that
        // is itself empty.
        if (m_input.storedHeight)
            value = *m_input.storedHeight;
        if (value.empty())
            value = L"0";
    }

    void Riser()
    {
        // "No" is listed first, yet an empty value becomes "yes": the default is not the first
        // entry here.
        List(field::kRiser) = {BlockText(text::kRiserNo), BlockText(text::kRiserYes)};
        if (Value(field::kRiser).empty())
            Value(field::kRiser) = BlockText(text::kRiserYes);
    }

    void Nozzle()
    {
        host::StringList& list = List(field::kNozzle);
        // The list has at least one entry in either case, which the front() below relies on when a
        // loaded list lacks ノズル.
        list = m_input.sizes.nozzles.empty() ? host::StringList{L"ノズル", L"マンホール"}
                                             : m_input.sizes.nozzles;
        if (Value(field::kNozzle).empty())
            Value(field::kNozzle) = std::find(list.begin(), list.end(), L"ノズル") != list.end()
                                        ? L"ノズル"
                                        : list.front();
        // The list and value are prepared for ducts too; only the control is greyed for them.
        m_lists.nozzleEnabled = Pipe();
    }

    PointValues& m_values;
    CascadeLists& m_lists;
    const CascadeInput& m_input;
};

}  // namespace

host::StringList OrderedNames(const host::StringList& fields)
{
    // Fields come in pairs, and the integer division drops an unpaired last one.
    // {"A","2","B","1","C","5"} has three rows: numbers 1 and 2 give "B" and "A", number 3 has no
    // row, and "C" drops out because 5 is above 3.
    const std::size_t rows = fields.size() / 2;
    std::map<long, std::wstring> byNumber;
    // emplace does not overwrite an existing key, which is what lets the first row of a repeated
    // number win.
    for (std::size_t row = 0; row < rows; ++row)
        (void)byNumber.emplace(host::WtoI(fields[row * 2 + 1]), fields[row * 2]);
    host::StringList names;
    for (long number = 1; number <= static_cast<long>(rows); ++number)
        if (const auto found = byNumber.find(number); found != byNumber.end())
            names.push_back(found->second);
    return names;
}

void KeepOrFirst(std::wstring& value, const host::StringList& list)
{
    if (list.empty())
        return;
    const bool held = std::any_of(list.begin(), list.end(), [&](const std::wstring& entry) {
        return host::EqualCaseless(entry, value);
    });
    if (!held)
        value = list.front();
}

void RefillFrom(int level, PointValues& values, CascadeLists& lists, const CascadeInput& input)
{
    // The flag is set when the master dialog is accepted. While it is on, neither the values nor
    // the lists are touched, so the caller keeps whatever they held.
    if (State().electrical)
        return;
    Cascade(values, lists, input).Run(level);
}

}  // namespace block3d
