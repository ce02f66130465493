/*
 * Resolves the current element's use code to a row of options, builds a product path from that row
 * and turns the product file's fields into the element's link text. Pipes and ducts take the same
 * steps with different tables and patterns. The path is stored before the file is read, so it
 * stays set when reading fails, while the link text then keeps its earlier value. A separate
 * lookup finds the layer and colour for a product folder by the longest matching prefix.
 */
#include "AddIn/KXCeq/records/product_links.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/tables/exchange_folders.h"

#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <optional>

namespace kxceq {
namespace {

// Every field of every row after the two header lines of the product file, in one list.
std::optional<host::StringList> ProductFields(const std::wstring& productPath)
{
    const std::wstring file = StandardPartsFolder() + L"\\経路\\" + productPath + L".pro";
    auto rows = kxcomn::ReadTable(file, 2, kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return std::nullopt;
    host::StringList fields;
    // Flattening lets callers address fields by position across row breaks: after a first row of
    // three fields, index 3 is the first field of the second row.
    for (auto& row : *rows)
        fields.insert(fields.end(), row.begin(), row.end());
    return fields;
}

// The row of a table by a use code read as an integer; null when it is no row.
template <std::size_t Rows>
const host::StringList* RowOfUse(const std::array<host::StringList, Rows>& table,
                                 const std::wstring& useCode)
{
    const int row = host::WtoI(useCode);
    // The sign is tested before the cast, which would turn a negative row into a huge index.
    return row >= 0 && static_cast<std::size_t>(row) < Rows ? &table[row] : nullptr;
}

void LinkPipe(ExchangeState& state, ImportElementRecord& element)
{
    const host::StringList* choice = RowOfUse(state.PipeOptions, element.useCode);
    if (choice == nullptr)
        return;
    const std::wstring& kind = FieldOrEmpty(*choice, 0);
    const std::wstring& use = FieldOrEmpty(*choice, 1);
    const std::wstring& material = FieldOrEmpty(*choice, 2);
    // The use appears twice, as the last folder and as the file name, to which ProductFields adds
    // the extension.
    element.productPath = host::Format(L"配管\\%s\\%s\\%s", kind, use, use);
    element.materialWord = material;
    const auto product = ProductFields(element.productPath);
    // Fields 0 to 2 are read below without further checks.
    if (!product || product->size() < 3)
        return;
    const host::StringList& a = *product;
    // Product fields are not written in file order, and the third appears twice: options K, U, M
    // with fields P, Q, R give "1|K|U|P|M|R|Q|R|25|1|".
    element.linkText = host::Format(L"1000\n1|%s|%s|%s|%s|%s|%s|%s|25|1|\n", kind, use, a[0],
                                    material, a[2], a[1], a[2]);
    // The remark is optional; a product with fewer than five fields leaves the element's remark
    // unchanged.
    if (a.size() >= 5)
        element.productRemark = a[4];
}

void LinkDuct(ExchangeState& state, ImportElementRecord& element)
{
    const int kindCode = host::WtoI(element.kindCode);
    // These two codes get neither a path nor a link text; codes below 9 use the rectangular
    // options and codes above 10 the round ones.
    if (kindCode == 9 || kindCode == 10)
        return;
    const bool rectangular = kindCode < 9;
    const host::StringList* choice = RowOfUse(
        rectangular ? state.RectDuctOptions : state.RoundDuctOptions, element.useCode);
    if (choice == nullptr)
        return;
    const host::StringList& t = *choice;
    element.productPath = host::Format(L"ダクト\\%s\\%s\\%s\\%s\\%s", FieldOrEmpty(t, 0),
                                       FieldOrEmpty(t, 1), FieldOrEmpty(t, 2), FieldOrEmpty(t, 3),
                                       FieldOrEmpty(t, 3));
    const auto product = ProductFields(element.productPath);
    if (!product || product->size() < 3)
        return;
    const host::StringList& a = *product;
    const std::wstring& lineType = a[2];
    // Keeps the first character and lowers the rest, so "CONTINUOUS" becomes "Continuous". The
    // empty case is split off because substr(1) throws on an empty string.
    const std::wstring capitalised =
        lineType.empty() ? std::wstring() : lineType.substr(0, 1) + host::ToLowerAscii(lineType.substr(1));
    // Integer division drops the half: 25 gives "12".
    const std::wstring halfWidth = host::Format(L"%d", host::WtoI(a[1]) / 2);
    // The patterns differ only in the digit after the empty field, 1 for rectangular and 0 for
    // round. Both must keep the same seven placeholders, because they share one argument list.
    const wchar_t* pattern = rectangular ? L"1000\n2|%s|%s|%s||1|%s|%s|%s|%s|1|\n"
                                         : L"1000\n2|%s|%s|%s||0|%s|%s|%s|%s|1|\n";
    element.linkText = host::Format(pattern, FieldOrEmpty(t, 0), FieldOrEmpty(t, 1), a[0],
                                    lineType, a[1], capitalised, halfWidth);
}

}  // namespace

void LinkFromChosenProduct(ExchangeState& state)
{
    ImportElementRecord* element = state.importList.cursor;
    if (element == nullptr)
        return;
    if (element->kind == kPipeElement)
        LinkPipe(state, *element);
    else if (element->kind == kDuctElement)
        LinkDuct(state, *element);
}

int LayerOfRouteProduct(const std::wstring& folder, std::wstring& layer, std::wstring& colour)
{
    // Cleared before anything can fail, so a result of -1 leaves both texts empty.
    layer.clear();
    colour.clear();
    const std::wstring tablePath = EnvironmentValue(L"経路画層");
    if (tablePath.empty())
        return -1;
    const auto rows = kxcomn::ReadTable(tablePath, 2, kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return -1;
    const host::StringList* best = nullptr;
    for (const auto& row : *rows) {
        // The prefix is the seventh field, so shorter rows cannot take part.
        if (row.size() < 7)
            continue;
        const std::wstring& prefix = row[6];
        // An empty prefix would fit any folder and is therefore refused.
        if (prefix.empty() || prefix.size() > folder.size() ||
            !host::StartsWithCaseless(folder, prefix))
            continue;
        // For a folder "duct1a", a row with "duct1" beats one with "duct" wherever the two stand
        // in the table.
        if (best == nullptr || prefix.size() > (*best)[6].size())
            best = &row;  // a longer prefix wins; among equals the first row
    }
    if (best == nullptr)
        return -1;
    layer = (*best)[0];
    // Passing through an integer normalises the text: "007" becomes "7".
    colour = host::Format(L"%d", host::WtoI((*best)[1]));
    return 0;
}

}  // namespace kxceq
