/*
 * Reads the catalogue of each wanted kind from a text table and keeps its names in the order its
 * numbers give. LoadSteelCatalogues drives the path: the kind name picks the target list,
 * ReadSteelCatalogue cuts the lines into fields, and the sorters append to that list. Pipes have
 * one field more and fill two lists in step. The catalogue folder comes from the shared steel
 * state and must be set before a load. BuildSizeList then narrows an ordered list to the styles a
 * template has.
 */
#include "AddIn/Steel3D/steel_catalogues.h"

#include "AddIn/Steel3D/steel_state.h"
#include "kxcomn/data/tables.h"

#include <cwchar>
#include <utility>

namespace steel3d {

namespace {

// Text with no number at its start reads as 0, which no position matches, so such a record is
// passed over.
int CatalogueOrderNumber(const std::wstring& text)
{
    return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
}

// For i = 1 .. the number of whole records, the first record (of width fields, its number the
// last) numbered i; take receives the record.
template <typename Take>
void TakeInCatalogueOrder(const CatalogueRows& rows, std::size_t width, Take take)
{
    std::vector<const host::StringList*> records;
    for (const host::StringList& row : rows)
        if (row.size() >= width)
            records.push_back(&row);
    // Records numbered 2, 1, 1 come out as the second, then the first; position 3 finds none, and
    // the break drops the third as a repeat.
    for (std::size_t i = 1; i <= records.size(); ++i) {
        for (const host::StringList* record : records) {
            if (CatalogueOrderNumber((*record)[width - 1]) == static_cast<int>(i)) {
                take(*record);
                break;
            }
        }
    }
}

host::StringList* CatalogueListOfKind(SteelCatalogues& lists, const std::wstring& kindName)
{
    if (kindName == L"Ｈ形鋼")
        return &lists.hBeamNames;
    if (kindName == L"Ｃ形鋼")
        return &lists.channelNames;
    if (kindName == L"平鋼")
        return &lists.flatBarNames;
    if (kindName == L"丸鋼")
        return &lists.rodNames;
    if (kindName == L"パイプ")
        return &lists.pipeNames;
    if (kindName == L"Ｌ形鋼")
        return &lists.angleNames;
    return nullptr;
}

}  // namespace

void SortCatalogueNames(const CatalogueRows& rows, host::StringList& names)
{
    TakeInCatalogueOrder(rows, 2,
                         [&](const host::StringList& record) { names.push_back(record[0]); });
}

void SortPipeCatalogue(const CatalogueRows& rows, host::StringList& names,
                       host::StringList& diameters)
{
    TakeInCatalogueOrder(rows, 3, [&](const host::StringList& record) {
        names.push_back(record[0]);
        diameters.push_back(record[1]);
    });
}

host::StringList BuildSizeList(const host::StringList& orderedNames,
                               const host::StringList& templateStyles)
{
    host::StringList sizes;
    for (const std::wstring& name : orderedNames)
        for (const std::wstring& style : templateStyles)
            if (style == name)
                sizes.push_back(name);
    return sizes;
}

CatalogueRows ReadSteelCatalogue(const std::wstring& kindName)
{
    const std::wstring path =
        Steel3D_State().catalogueFolder + L"\\" + kindName + L"\\" + kindName + L".odr";
    auto rows = kxcomn::ReadTable(path, 0, kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return {};
    // A line A|1| arrives as A, 1 and an empty field and leaves as A, 1. A row of one field is
    // left alone.
    for (host::StringList& row : *rows)
        if (row.size() > 1 && row.back().empty())
            row.pop_back();
    return std::move(*rows);
}

void LoadSteelCatalogues(SteelCatalogues& lists, std::span<const wchar_t* const> kinds)
{
    lists = SteelCatalogues{};
    for (const wchar_t* kind : kinds) {
        host::StringList* names = CatalogueListOfKind(lists, kind);
        if (names == nullptr)
            continue;
        const CatalogueRows rows = ReadSteelCatalogue(kind);
        // The list's address tells the pipes apart: they alone take records of three fields.
        if (names == &lists.pipeNames)
            SortPipeCatalogue(rows, lists.pipeNames, lists.pipeDiameters);
        else
            SortCatalogueNames(rows, *names);
    }
}

const host::StringList* CatalogueOfKind(SteelCatalogues& lists,
                                        std::span<const wchar_t* const> kinds,
                                        const std::wstring& kindName)
{
    // A known kind that the caller did not name in kinds gives null, even though lists has a place
    // for it.
    for (const wchar_t* kind : kinds)
        if (kindName == kind)
            return CatalogueListOfKind(lists, kindName);
    return nullptr;
}

}  // namespace steel3d
