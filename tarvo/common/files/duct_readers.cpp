// The duct-system readers.
#include "tarvo/common/files/duct_readers.h"

#include "kxcomn/data/route/folder_lists.h"
#include "tarvo/common/files/project_file.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

#include "host/base/format.h"

namespace tarvo::project {
namespace {

// The duct folder of the call, which becomes the current one.
std::wstring DuctFolderOf(const wchar_t* given)
{
    // A null or empty argument selects the folder name from the program's own texts.
    std::wstring folder = Empty(given) ? LoadText(res::kDuctFolder) : std::wstring(given);
    if (folder.size() > 259)
        folder.resize(259);
    // The choice outlives the call: a reader given a folder changes the current one for the
    // process. The readers therefore check their other arguments first, and a rejected call leaves
    // the current folder alone.
    if (!folder.empty())
        CurrentDuctFolder() = folder;
    return folder;
}

// "%s%s\%s\%s\%s\%s\%s.csv": the size table of a material.
std::wstring SizeTable(const std::wstring& parts, const std::wstring& ductFolder,
                       std::wstring_view kind, std::wstring_view use, std::wstring_view type,
                       std::wstring_view material)
{
    // The material is used twice, as the last folder and as the file name: K, U, T and M end in
    // K\U\T\M\M.csv. Nothing is put between parts and ductFolder, so one of the two has to bring
    // the separator.
    return host::Format(L"%s%s\\%s\\%s\\%s\\%s\\%s.csv", parts, ductFolder, kind, use, type,
                        material, material);
}

// The sub-folders of a folder below the standard-parts folder, in its order-file order.
void ListDivisions(const std::wstring& kindFolder, host::StringList& names)
{
    // The call needs this third argument, but its value is dropped. On failure the names are
    // cleared, so a caller sees an empty list and not a partly filled one.
    std::wstring first;
    if (!RootComn_DivisionComboboxDataSetting(kindFolder.c_str(), names, first))
        names.clear();
}

}  // namespace
}  // namespace tarvo::project

// Collects the distinct kinds in the order the project file yields them. The folder tree is asked
// only when the file gave no kind at all; the two sources are never mixed.
int KxPrj_ReadDuctSystems(const wchar_t* project, host::StringList& kinds,
                          const wchar_t* ductFolder)
{
    using namespace tarvo::project;
    const std::wstring folder = DuctFolderOf(ductFolder);
    kinds.clear();
    // A null project becomes empty text, since a wide string cannot be built from a null pointer.
    const ProjectFile file(CheckedFile(project != nullptr ? project : L""));
    Walk(file, L"DUCT", L"KIND", [&](const std::wstring&, const std::wstring& kind) {
        if (!KxPrj_ArrayContains(kinds, kind))
            kinds.push_back(kind);
        return true;
    });
    if (kinds.empty())
        ListDivisions(folder, kinds);
    return static_cast<int>(kinds.size());
}

int KxPrj_ReadDuctUses(const wchar_t* project, const wchar_t* kind, host::StringList& uses,
                       const wchar_t* ductFolder)
{
    using namespace tarvo::project;
    // This return comes before the list is cleared, so with an empty kind the caller's list keeps
    // its former contents although the result is 0.
    if (Empty(kind))
        return 0;
    const std::wstring folder = DuctFolderOf(ductFolder);
    uses.clear();
    const ProjectFile file(CheckedFile(project != nullptr ? project : L""));
    // Tells "the project describes no ducts" from "none of its ducts match". If the project lists
    // only kind A and the uses of B are asked for, any is true, the folders are not consulted and
    // the result is an empty list.
    bool any = false;
    Walk(file, L"DUCT", L"KIND", [&](const std::wstring& section, const std::wstring& value) {
        any = true;
        if (value == kind) {
            const std::wstring use = Key(file, section, L"USED");
            if (!use.empty() && !KxPrj_ArrayContains(uses, use))
                uses.push_back(use);
        }
        return true;
    });
    if (!any)
        ListDivisions(host::Format(L"%s\\%s", folder, kind), uses);
    return static_cast<int>(uses.size());
}

// Narrows one level further than KxPrj_ReadDuctUses: a section counts only when both kind and use
// match, and its MAT1 values are collected without blanks or duplicates. The same flag decides on
// the folder fallback, which then lists the folders below kind and use.
int KxPrj_ReadDuctMaterial1(const wchar_t* project, const wchar_t* kind, const wchar_t* use,
                            host::StringList& types, const wchar_t* ductFolder)
{
    using namespace tarvo::project;
    if (Empty(kind) || Empty(use))
        return 0;
    const std::wstring folder = DuctFolderOf(ductFolder);
    types.clear();
    const ProjectFile file(CheckedFile(project != nullptr ? project : L""));
    bool any = false;
    Walk(file, L"DUCT", L"KIND", [&](const std::wstring& section, const std::wstring& value) {
        any = true;
        if (value == kind && Key(file, section, L"USED") == use) {
            const std::wstring type = Key(file, section, L"MAT1");
            if (!type.empty() && !KxPrj_ArrayContains(types, type))
                types.push_back(type);
        }
        return true;
    });
    if (!any)
        ListDivisions(host::Format(L"%s\\%s\\%s", folder, kind, use), types);
    return static_cast<int>(types.size());
}

int KxPrj_ReadDuctMaterials(const wchar_t* project, const wchar_t* kind, const wchar_t* use,
                            const wchar_t* type, host::StringList& tables,
                            const wchar_t* ductFolder)
{
    using namespace tarvo::project;
    if (Empty(kind) || Empty(use) || Empty(type))
        return 0;
    const std::wstring folder = DuctFolderOf(ductFolder);
    const std::wstring parts = StandardPartsFolder();
    tables.clear();
    const ProjectFile file(CheckedFile(project != nullptr ? project : L""));
    // Duplicates are detected by material name, because tables receives complete file paths. Kind,
    // use and type are fixed for the call, so one name stands for one path.
    host::StringList materials;
    bool any = false;
    Walk(file, L"DUCT", L"KIND", [&](const std::wstring& section, const std::wstring& value) {
        any = true;
        if (value != kind || Key(file, section, L"USED") != use ||
            Key(file, section, L"MAT1") != type)
            return true;
        const std::wstring material = Key(file, section, L"MAT2");
        if (!KxPrj_ArrayContains(materials, material)) {
            materials.push_back(material);
            tables.push_back(SizeTable(parts, folder, kind, use, type, material));
        }
        return true;
    });
    if (!any) {
        std::wstring unused;
        // Unlike the folder handed to ListDivisions, this path already starts with the
        // standard-parts folder.
        const std::wstring typeFolder =
            host::Format(L"%s%s\\%s\\%s\\%s", parts, folder, kind, use, type);
        RootComn_MaterialComboboxDataSetting(typeFolder.c_str(), tables, unused);
    }
    return static_cast<int>(tables.size());
}

// Looks for the height in the project first and in the material's size table second. The result is
// true exactly when a non-empty height was found; with an empty kind, use, type or material the
// caller's height is left as it was.
bool KxPrj_GetDuctHeight(const wchar_t* project, const wchar_t* kind, const wchar_t* use,
                         const wchar_t* type, const wchar_t* material, std::wstring& height,
                         const wchar_t* floor, const wchar_t* ductFolder)
{
    using namespace tarvo::project;
    if (Empty(kind) || Empty(use) || Empty(type) || Empty(material))
        return false;
    const std::wstring folder = DuctFolderOf(ductFolder);
    const std::wstring projectText = project != nullptr ? project : L"";
    const ProjectFile file(CheckedFile(projectText));
    height.clear();
    Walk(file, L"DUCT", L"KIND", [&](const std::wstring& section, const std::wstring& value) {
        if (value != kind || Key(file, section, L"USED") != use ||
            Key(file, section, L"MAT1") != type || Key(file, section, L"MAT2") != material)
            return true;
        // The first section matching all four values decides, and false ends the walk there. If
        // the height chosen for it is empty, later sections are not tried and the size table below
        // takes over.
        height = ChooseHeight(file, section, projectText, FloorOr(floor));
        return false;
    });
    if (height.empty()) {
        const std::wstring parts = StandardPartsFolder();
        // Without a standard-parts folder there is no table path to build, so height stays empty
        // and the result is false. A table that yields no value ends the same way.
        if (!parts.empty())
            height = TableS401(SizeTable(parts, folder, kind, use, type, material))
                         .value_or(std::wstring());
    }
    return !height.empty();
}

// The eight lists are parallel: entry i of each belongs to the same system, so a new field needs
// its own push in the same pass. There is no folder fallback here; a project without matching
// sections leaves all lists empty.
void KxPrj_ReadDuctSystemRecords(std::wstring project, std::wstring kind, std::wstring use,
                                 std::wstring type, std::wstring material, std::wstring reference,
                                 host::StringList& keys, host::StringList& systemNames,
                                 host::StringList& layerNames, host::StringList& colorNumbers,
                                 host::StringList& heights, host::StringList& ceilingHeights,
                                 host::StringList& upperHeights, host::StringList& references)
{
    using namespace tarvo::project;
    for (host::StringList* list : {&keys, &systemNames, &layerNames, &colorNumbers, &heights,
                                   &ceilingHeights, &upperHeights, &references})
        list->clear();
    const ProjectFile file(CheckedFile(project));
    Walk(file, L"DUCT", L"SYSTEMNAME", [&](const std::wstring& section, const std::wstring& name) {
        const std::wstring layer = Key(file, section, L"LAYERNAME");
        const std::wstring color = Key(file, section, L"COLORNUMBER");
        // Tested before the filter below, so a section of another kind with no layer name or color
        // number also ends the walk. Records gathered up to then stay in the lists.
        if (layer.empty() || color.empty())
            return false;
        const std::wstring cardinal = Key(file, section, L"CARDINAL");
        // An empty reference accepts every CARDINAL value; otherwise the two texts must be equal.
        if (Key(file, section, L"KIND") != kind || Key(file, section, L"USED") != use ||
            Key(file, section, L"MAT1") != type || Key(file, section, L"MAT2") != material ||
            (!reference.empty() && cardinal != reference))
            return true;
        // The parts are joined without separators: A, B, C, D and the name E give the key "ABCDE".
        // Code that looks up a key has to build it in this order.
        keys.push_back(kind + use + type + material + name);
        systemNames.push_back(name);
        layerNames.push_back(layer);
        colorNumbers.push_back(color);
        // Heights are pushed even when empty, because skipping one would shift the later entries
        // of its list against the others.
        heights.push_back(Key(file, section, L"HEIGHT"));
        ceilingHeights.push_back(Key(file, section, L"HEIGHT-2"));
        upperHeights.push_back(Key(file, section, L"HEIGHT-3"));
        references.push_back(cardinal);
        return true;
    });
}
