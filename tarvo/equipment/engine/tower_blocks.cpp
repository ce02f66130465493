// The three blocks of a tower part in hand.
#include "tarvo/equipment/engine/tower_blocks.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/tables.h"
#include "tarvo/equipment/engine/param_part_blocks.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_tower_preview.h"
#include "tarvo/equipment/palette/kiki_variable_items.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <optional>

namespace tarvo::equipment {
namespace {

// An empty path gives nullopt without the file being touched, so callers may pass on
// TowerPieceTable's empty result for a path it cannot split. Any nonzero result of the read counts
// as unreadable too.
std::optional<host::StringList> ReadTowerTable(const std::wstring& path)
{
    host::StringList fields;
    if (path.empty() || KxComn_ReadConfigFile(path.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        return std::nullopt;
    return fields;
}

double TowerDrawingScale()
{
    double scale = 1;
    // A scale that cannot be read and one of zero or less are both replaced by 1, so the piece is
    // drawn with a positive scale.
    if (KxComn_GetScale(&scale) != 0 || scale <= 0)
        scale = 1;
    return scale;
}

// The reference is built in memory, but the block it refers to is already a record in the drawing.
// The record is therefore erased through the reference's id first; after the reset that id would
// be lost.
void EraseTowerBlock(std::unique_ptr<host::Entity>& block)
{
    if (auto* reference = host::Cast<host::BlockReference>(block.get()))
        if (auto record = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId()))
            (void)record->Erase();
    block.reset();
}

}  // namespace

bool IsParametricTowerPart(const CKikiDlg& /*palette*/)
{
    return IsTowerTable(KikiPlacement().parametricPart.attrFile);
}

int BuildParametricTowerPiece(CKikiDlg& palette, TowerPiece piece,
                              std::unique_ptr<host::Entity>& out)
{
    out.reset();
    const KikiParametricPart& part = KikiPlacement().parametricPart;
    const CAttributeData data;
    const std::optional<host::StringList> bodyTable = ReadTowerTable(part.attrFile);
    if (!bodyTable)
        return -1;
    // The body's code is looked up for the skirt and base as well, because it decides which of the
    // body's values they take. Single line (doubleLine 0) reads SSNM, anything else SDNM.
    const std::wstring bodyCode = data.GetValueAtt(&*bodyTable, part.doubleLine == 0 ? L"SSNM"
                                                                                       : L"SDNM");
    if (bodyCode.empty() || bodyCode == L"-" || bodyCode == L"－")
        return -1;
    // Skirt and base get nullopt here unless the body's code is P391 or P392, and the build then
    // ends with -1 before anything is drawn.
    const std::optional<tarvo::ParamValues> values =
        TowerPieceValues(bodyCode, part.values, piece);
    const std::optional<host::StringList> pieceTable =
        ReadTowerTable(TowerPieceTable(part.attrFile, piece));
    if (!values || !pieceTable)
        return -1;
    // The piece's own table is asked, not the body's. Nothing here sets fixedScale back to false,
    // so one piece without SSCL is enough to fix the magnification for the tower.
    if (data.GetValueAtt(&*pieceTable, L"SSCL").empty()) {
        palette.m_work.effectiveScale = palette.m_scale;
        palette.m_work.fixedScale = true;
    }
    palette.m_work.viewLinkText = host::Format(L"%02d", part.view);
    const ParamPartDrawing drawing{TowerPieceCode(bodyCode, piece), *values, TowerDrawingScale(),
                                   part.view};
    // The block goes to the caller only after success; on every failure path out stays null from
    // the reset at the top.
    std::unique_ptr<host::BlockReference> reference;
    if (BuildParamPartBlock(drawing, L"KK", reference) != 0)
        return -1;
    out = std::move(reference);
    return 0;
}

int BuildParametricTower(CKikiDlg& palette, std::unique_ptr<host::Entity>& body,
                         std::unique_ptr<host::Entity>& skirt, std::unique_ptr<host::Entity>& base)
{
    // The order matters through the short circuit: a failed body leaves skirt and base untried.
    // Their pointers then still hold what the caller passed, and the loop below erases that too,
    // so pass empty pointers.
    const bool built = BuildParametricTowerPiece(palette, TowerPiece::Body, body) == 0 &&
                       BuildParametricTowerPiece(palette, TowerPiece::Skirt, skirt) == 0 &&
                       BuildParametricTowerPiece(palette, TowerPiece::Base, base) == 0;
    if (built)
        return 0;
    // A tower is placed whole or not at all: the blocks of the pieces that were built go again.
    for (auto* block : {&body, &skirt, &base})
        EraseTowerBlock(*block);
    return -1;
}

double TowerPreviewOffset(const CKikiDlg& /*palette*/, int block)
{
    // The range test comes before the cast, so the number becomes a TowerPiece only when it is 0,
    // 1 or 2.
    if (block < 0 || block > 2)
        return 0;
    const std::optional<host::StringList> set =
        ReadTowerTable(KikiPlacement().variablePart.patternFile);
    if (!set)
        return 0;
    const std::wstring code = CAttributeData().GetValueAtt(&*set, L"SDNM");
    return TowerPieceOffset(code, KikiPlacement().parametricPart.values,
                            static_cast<TowerPiece>(block));
}

void SetPlacedTowerPieceItems(const CKikiDlg& /*palette*/, int block, host::StringList& attributes)
{
    if (block < 1 || block > 2)
        return;
    const std::optional<host::StringList> set =
        ReadTowerTable(KikiPlacement().variablePart.patternFile);
    // An unreadable set does not stop the writing: the empty code matches no tower row, so
    // TowerPieceItemValues returns parameter 1 twice and PM01 and PM02 both get it.
    const std::wstring code = set ? CAttributeData().GetValueAtt(&*set, L"SDNM") : std::wstring();
    const std::optional<std::array<double, 2>> values = TowerPieceItemValues(
        code, KikiPlacement().parametricPart.values, static_cast<TowerPiece>(block));
    if (!values)
        return;
    const CAttributeData data;
    const wchar_t* const items[] = {L"PM01", L"PM02"};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::wstring text = VariableParameterText((*values)[i]);
        // A nonzero result means the item could not be set in the list, and a full row is appended
        // instead: a first value of 1200 gives "PM01|1200|1|0|99|0|".
        if (data.SetAtAtt(&attributes, std::wstring(items[i]) + L"|", text) != 0)
            attributes.push_back(host::Format(L"%s|%s|1|0|99|0|", items[i], text.c_str()));
    }
}

void InstallTowerParts()
{
    // The four functions are passed by position, so their order here has to follow the order of
    // the services structure.
    SetTowerPreviewServices({&IsParametricTowerPart, &BuildParametricTower, &TowerPreviewOffset,
                             &SetPlacedTowerPieceItems});
}

}  // namespace tarvo::equipment
