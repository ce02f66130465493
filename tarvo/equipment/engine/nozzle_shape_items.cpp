// The nozzle shape items and through-hole items of a placed part's attribute list.
#include "tarvo/equipment/engine/nozzle_shape_items.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_item_completion.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace tarvo::equipment {
namespace {

constexpr int kNozzleCount = 5;
constexpr std::array<const wchar_t*, 4> kNozzleShapeItems = {L"NZA", L"NZB", L"NZC", L"NZD"};

// The value field of the item (the text between its first and second "|"); false without the
// item or its value field.
bool NozzleItemValue(const host::StringList& attributes, const std::wstring& item,
                     std::wstring& value)
{
    std::wstring element;
    if (CAttributeData().GetAtAtt(&attributes, item + L"|", element) != 0)
        return false;
    const host::StringList fields = host::Split(element, L"|");
    if (fields.size() < 2)
        return false;
    value = fields[1];
    return true;
}

}  // namespace

std::vector<NozzleShapeRow> ReadNozzleShapeTable(const std::wstring& path)
{
    std::vector<NozzleShapeRow> table;
    std::vector<host::StringList*> rows;
    if (path.empty() || KxComn_ReadConfigFile(path.c_str(), rows, 0, nullptr, L"|", 0) != 0) {
        KxComn_RemoveAllFree(rows);
        return table;
    }
    for (const host::StringList* row : rows) {
        if (row == nullptr || row->empty())
            continue;
        const std::wstring first = host::Trim((*row)[0]);
        if (first == L"END")
            break;
        if (first.empty() || first[0] == L'#' || row->size() < 5)
            continue;
        NozzleShapeRow shape;
        shape.number = host::WtoI(first);
        for (std::size_t i = 0; i < shape.values.size(); ++i)
            shape.values[i] = host::Trim((*row)[i + 1]);
        table.push_back(std::move(shape));
    }
    KxComn_RemoveAllFree(rows);
    return table;
}

std::vector<NozzleShapeRow> ReadSystemNozzleShapeTable()
{
    std::wstring system;
    if (!KxComn_GetSystemPath(system) || system.empty())
        return {};
    return ReadNozzleShapeTable(system + L"\\Custom\\ノズル_形状テーブル.txt");
}

void ApplyNozzleShapes(host::StringList& attributes, const std::vector<NozzleShapeRow>& table)
{
    const CAttributeData data;
    for (int nozzle = 1; nozzle <= kNozzleCount; ++nozzle) {
        std::wstring shapeText;
        if (!NozzleItemValue(attributes, host::Format(L"NOZ%d", nozzle), shapeText))
            continue;
        const int shape = host::WtoI(shapeText);
        const NozzleShapeRow* chosen = nullptr;
        for (const NozzleShapeRow& row : table)
            if (row.number == shape)
                chosen = &row;  // the last row of the number wins
        if (shape != 0 && chosen == nullptr)
            continue;
        for (std::size_t i = 0; i < kNozzleShapeItems.size(); ++i)
            (void)data.SetAtAtt(&attributes,
                                host::Format(L"%s%d|", kNozzleShapeItems[i], nozzle),
                                shape == 0 ? std::wstring(L"0") : chosen->values[i]);
    }
}

void SetThroughHoleItems(host::StringList& attributes, const std::array<std::wstring, 4>& texts)
{
    const CAttributeData data;
    const struct {
        const wchar_t* item;
        const wchar_t* format;
        std::size_t text;
    } items[] = {
        {L"NKCA", L"NKCA|%s|9|1|99|1|", 0},
        {L"NKTP", L"NKTP|%s|9|1|99|1|", 2},
        {L"NKSZ", L"NKSZ|%s|9|1|99|1|", 1},
        {L"NKNO", L"NKNO|%s|1|1|99|1|", 3},
    };
    for (const auto& item : items) {
        const std::wstring& text = texts[item.text];
        if (data.SetAtAtt(&attributes, std::wstring(item.item) + L"|", text) != 0)
            attributes.push_back(host::Format(item.format, text.c_str()));
    }
}

void CompletePlacedPartItems(const CKikiDlg& palette, host::StringList& attributes)
{
    if (palette.m_update.throughHole) {
        const KikiVariablePart& part = KikiPlacement().variablePart;
        SetThroughHoleItems(attributes,
                            {part.holeCategory, part.holeSize, part.holeType, part.holeNumber});
    }
    ApplyNozzleShapes(attributes, ReadSystemNozzleShapeTable());
}

void InstallPlacedPartItems()
{
    SetPlacedItemsCompletion(&CompletePlacedPartItems);
}

}  // namespace tarvo::equipment
