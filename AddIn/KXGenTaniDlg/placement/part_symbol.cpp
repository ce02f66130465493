/*
 * Chooses the drawing for a part's plan symbol and builds the symbol entity from it.
 * MakePartSymbol takes the part file and table from the bar's fields, lets ChooseSymbolDrawing
 * decide, and leaves variant, folder and scale flag in the bar for its caller.
 */
#include "AddIn/KXGenTaniDlg/placement/part_symbol.h"

#include "AddIn/KXGenTaniDlg/parts/part_blocks.h"
#include "AddIn/KXGenTaniDlg/parts/part_file_path.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"

#include "hostutil/entities.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/tables.h"

#include "host/db/entity.h"

namespace gentani {

SymbolDrawing ChooseSymbolDrawing(const std::wstring& partFile, const std::wstring& tablePath)
{
    std::wstring table, suffix, folder;
    SymbolDrawing result;
    SplitPartFilePath(partFile, table, suffix, folder, result.relativeFolder);
    result.path = partFile;
    // A three-character suffix such as "-02" gives the variant "02"; a suffix of any other length
    // gives none.
    result.variant = suffix.size() == 3 ? suffix.substr(1) : std::wstring();
    host::StringList fields;
    if (KxComn_ReadConfigFile(tablePath.c_str(), fields, 0, nullptr, L"|", 0) != 0) {
        result.scaleFixed = true;
        return result;
    }
    result.tableRead = true;
    const CAttributeData attributes;
    const std::wstring symbolName = attributes.GetValueAtt(&fields, L"SSNM");
    const std::wstring symbolDrawing = attributes.GetValueAtt(&fields, L"SDNM");
    // Both values must be set, but only SSNM goes into the file name: folder "a\", SSNM "P1" and
    // suffix "-02" give "a\P1-02.dxf".
    if (!symbolName.empty() && !symbolDrawing.empty())
        result.path = folder + symbolName + suffix + L".dxf";
    if (attributes.GetValueAtt(&fields, L"SSCL").empty())
        result.scaleFixed = true;
    return result;
}

host::StringList SymbolCodeLayers()
{
    return {L"1", L"2", L"3", L"6", L"10", L"11", L"13", L"14", L"16", L"12", L"8"};
}

}  // namespace gentani

// The caller must set m_partFile, m_partTable and m_equipmentLayer first. The result can be 0 with
// a null entity, so the pointer has to be tested as well.
int CGentaniJob01::MakePartSymbol(host::Entity** entity)
{
    m_scaleFixed = false;
    const gentani::SymbolDrawing drawing = gentani::ChooseSymbolDrawing(m_partFile, m_partTable);
    m_variantCode = drawing.variant;
    m_relativeFolder = drawing.relativeFolder;
    if (drawing.scaleFixed) {
        m_scaleFixed = true;
        // A table that was read but has no scale fixes it at 1.0; when the table could not be
        // read, m_symbolScale keeps the value it had.
        if (drawing.tableRead)
            m_symbolScale = 1.0;
    }
    const int made = KxComn_makeDxfEntity2(entity, drawing.path.c_str(), L"KK", host::Point3d{}, 0);
    if (made != 0 || entity == nullptr || *entity == nullptr)
        return made;
    if (!m_equipmentLayer.empty())
        (void)ApiComn_SetLayer(*entity, m_equipmentLayer.c_str());
    (void)KxComn_UpDateSingleDoubleEntity(*entity, 0);
    gentani::EraseLayers(gentani::SymbolCodeLayers());
    return made;
}
