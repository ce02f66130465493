/*
 * Supplies the two constant records that steer the shared table code, each with a predicate that
 * decides by exact class code which equipment belongs. An accessor builds its record on the first
 * call and then returns that same static object, so callers may keep its address, as the table
 * session does.
 */
#include "AddIn/KXLGTList/common/symboltable/table_kind.h"

namespace symboltable {

namespace {

bool IsElectrical(const std::wstring& equipmentClass)
{
    for (const wchar_t* code : {L"E010", L"E020", L"E030", L"E040", L"E050", L"E060"})
        if (equipmentClass == code)
            return true;
    return false;
}

bool IsSanitary(const std::wstring& equipmentClass)
{
    return equipmentClass == L"P020";
}

}  // namespace

const TableKind& ElectricalTable()
{
    static const TableKind kind = {
        .section = L"電気シンボル表",
        .lineSpacingDefault = L"7.0",
        .symbolColumn = true,
        .groupByCode = true,
        .rowOrderFile = true,
        .freezesScaleLayers = true,
        .noSymbolMessage = L"電気シンボルが図面内にありません。  ",
        .selectMessage = L"電気シンボルを選択して下さい。  ",
        .caption = L"電気シンボル表作成",
        .title = L"電気シンボル表",
        .referenceLayer = kSymbolLayer,
        .counts = &IsElectrical,
    };
    return kind;
}

const TableKind& SanitaryTable()
{
    // Without the symbol column this table has four columns, and its symbol width is neither read
    // from nor written to the settings.
    static const TableKind kind = {
        .section = L"衛生器具表",
        .lineSpacingDefault = L"4.0",
        .symbolColumn = false,
        .groupByCode = false,
        .rowOrderFile = false,
        .freezesScaleLayers = false,
        .noSymbolMessage = L"衛生器具が図面内にありません。  ",
        .selectMessage = L"衛生器具を選択して下さい。  ",
        .caption = L"衛生器具表作成",
        .title = L"衛生器具表",
        .referenceLayer = L"",
        .counts = &IsSanitary,
    };
    return kind;
}

}  // namespace symboltable
