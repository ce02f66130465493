// The pipe edit object's attribute rewrite with its note refresh, and the rebuild of a route
// piece from the drawing of its material.
#include "tarvo/common/routines/pipe_root.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/common/routines/material_table.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/common/piece_notes.h"
#include "tarvo/pipe/common/piece_refit.h"
#include "tarvo/pipe/common/piece_replace.h"

#include "hostutil/blocks.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route_block_display.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <cwchar>

namespace {

// The attribute's value in the record, empty when it has none.
std::wstring ValueIn(const host::StringList& record, const wchar_t* id)
{
    return tarvo::AttributeValue(record, id).value_or(L"");
}

// A value already in the record is changed in place. An id the record lacks is appended as a new
// entry with fixed trailing fields, so a pair is not lost because the part never carried that
// attribute.
void Put(host::StringList& record, const std::wstring& id, const std::wstring& value)
{
    if (!tarvo::SetAttributeValue(record, id, value))
        record.push_back(id + L"|" + value + L"|1|0|99|1|");
}

// The size and height texts of a piece's block rewritten from its attributes.
void RewriteNotes(host::ObjectId piece, const host::StringList& record)
{
    // Texts are built from the record handed in, so the caller must have put its new values there
    // first. The height passes through the elevation update, the sign mode and the reference
    // conversion in that order, each working on the result of the one before.
    const AutoAnnoNoteSettings& settings = AutoAnno_Settings().pipe;
    const std::wstring size = ValueIn(record, L"S120");
    std::wstring height = ValueIn(record, L"S401");
    (void)KxceComn_UpdateElevationText(piece, height);
    // This mode shows heights with the opposite sign: "300" becomes "-300", and "-300" loses its
    // first character and becomes "300". Zero stays as it is.
    if (tarvo::AddInSettings().plusMinusMode != 0) {
        if (host::WtoF(height) > 0)
            height = L"-" + height;
        else if (host::WtoF(height) < 0)
            height = height.substr(1);
    }
    const std::wstring reference = ValueIn(record, L"$TCB");
    std::wstring prefix = reference == L"TOP"   ? L"TOP "
                          : reference == L"BOP" ? L"BOP "
                          : settings.cop        ? L"COP "
                                                : L"";
    // A height shown with a reference prefix is cut to a whole number toward zero: "2500.7"
    // becomes "2500".
    if (!prefix.empty())
        height = std::to_wstring(static_cast<long>(host::WtoF(height)));
    // When the height is converted to another reference, the prefix chosen from $TCB no longer
    // fits it and is replaced by the one for the notation setting.
    if (PipeComn_ConvertHeightRefOfPart(piece, height))
        prefix = settings.tcbNotation == 2   ? L"BOP "
                 : settings.tcbNotation == 3 ? L"TOP "
                 : settings.cop              ? L"COP "
                                             : L"";
    // Later choices win: the plain size, then the B120 text under B notation, then the refrigerant
    // text when the piece has one. A size with double-byte characters takes no suffix.
    std::wstring sizeText = tarvo::pipe::HoldsDoubleByteCharacter(size) ? size : size + settings.sizeSuffix;
    const std::wstring b120 = ValueIn(record, L"B120");
    if (settings.bNotation && !b120.empty())
        sizeText = b120 + settings.sizeSuffix;
    std::wstring refrigerant;
    if (KxceComn_GetRefrigerantR120(refrigerant, piece) == 0)
        sizeText = refrigerant;
    // The sign is worked out apart from the digits: "2500" and "+2500" both give "+2500", "-300"
    // keeps its own minus and gets no second one, and "0.00" becomes "±0".
    const double value = host::WtoF(height);
    const std::wstring sign = value == 0 ? L"±" : value > 0 ? L"+" : L"";
    // A signed text keeps its own sign: only the missing one is added.
    std::wstring number = height;
    if (!number.empty() && (number[0] == L'+' || number[0] == L'-') && value > 0)
        number = number.substr(1);
    if (value == 0)
        number = L"0";
    const std::wstring heightText = prefix + settings.heightPrefix + sign + number;
    // The reference is open only long enough to fetch its block id. The layer alone tells the
    // texts apart, so each text on the size or height layer of the block gets the same new string.
    host::ObjectId blockId;
    if (auto reference = host::OpenForRead<host::BlockReference>(piece))
        blockId = reference->BlockRecordId();
    if (auto block = host::OpenForRead<host::BlockRecord>(blockId))
        for (host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForWrite<host::Text>(id)) {
                if (text->Layer() == KXANNOSIZE_LAYER)
                    (void)text->SetTextString(sizeText);
                else if (text->Layer() == KXANNOFL_LAYER)
                    (void)text->SetTextString(heightText);
            }
    (void)RuleComn_blockRefresh(piece);
    PipeComn_UpdateDisplay();
}

}  // namespace

// Pairs run id, value, id, value; an odd last id is ignored. Gives -1 without touching anything
// when the part has no attribute record. Only the low byte of notes counts, and the note texts are
// rewritten only for a part of type 1; rebuilds that draw their own notes pass 0.
int CPipeRoot::SetAttributesAndNotes(host::ObjectId part, const host::StringList& pairs,
                                     int notes) const
{
    auto record = hostutil::XDataStrings(part, kxcomn::kAttributeApp);
    if (!record)
        return -1;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
        Put(*record, pairs[i], pairs[i + 1]);
    // The elevation follows the height above its datum.
    const std::wstring datum = ValueIn(*record, L"SELD");
    // This has to follow the pairs, so that a new S401 is counted. With SELD "1000" and S401
    // "2500", SELV becomes "3500". A record without SELV does not gain one.
    if (!datum.empty() && tarvo::AttributeValue(*record, L"SELV")) {
        wchar_t buffer[64];
        std::swprintf(buffer, 64, L"%.0f", host::WtoF(datum) + host::WtoF(ValueIn(*record, L"S401")));
        Put(*record, L"SELV", buffer);
    }
    // A failed write is remembered for the return value only: the notes, the hiding and the 3D
    // update below still run.
    const int result =
        hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, *record) == hostutil::XDataWrite::Written
            ? 0
            : -1;
    if ((notes & 0xFF) != 0 && PipeComn_PgetPartsType(part) == 1)
        RewriteNotes(part, *record);
    // The hidden lines are undone to be cut again by automatic hiding; without it nothing would
    // cut them again, and the cuts the user made stay as they are.
    if (tarvo::IsHideSwitchOn()) {
        (void)KxceComn_UndoHide(part);
        // Neighbouring parts may have been cut against the old state of this part, so each
        // overlapping one has its hiding undone and worked out afresh.
        std::vector<host::ObjectId> overlapping;
        (void)KxceComn_SelectOverlapping(part, overlapping);
        for (host::ObjectId other : overlapping) {
            (void)KxceComn_UndoHideKeepingJoints(other);
            (void)KxceComn_AutoHideEntity(other);
        }
    }
    KxceComn_Draw3D(part, 2, 0);
    return result;
}

// Swaps the block definition under the existing reference, so the piece keeps its id. Points 0 and
// 1 are the ends, 2 and 3 the length points. The table lookup and the drawing load come first: if
// either fails, the result is -1 and the piece still shows its old block.
int CPipeRoot::ReplaceByMaterialPiece(host::ObjectId piece, std::vector<host::Point3d> points,
                                      const wchar_t* size, const wchar_t* height) const
{
    if (points.size() < 4)
        return -1;
    CAttributeData attributes;
    const std::wstring material = attributes.GetValueAttID(piece, L"S040");
    // A null size or height means the piece's own value. Only a height read from the piece goes
    // through the elevation update; one passed in is used as given.
    const std::wstring newSize = size != nullptr ? size : attributes.GetValueAttID(piece, L"S120");
    std::wstring newHeight = height != nullptr ? height : attributes.GetValueAttID(piece, L"S401");
    if (height == nullptr)
        (void)KxceComn_UpdateElevationText(piece, newHeight);
    std::wstring path;
    double dimension = 0.0;
    if (PipeComn_ReadMaterialTable(path, dimension, material, newSize, nullptr, nullptr) != 0)
        return -1;
    host::ObjectId fresh;
    if (PipeComn_ReloadRouteMarkFromDwg(&fresh, path, dimension) != 0) {
        // A drawing there that does not read its reader has said; a missing one is said here.
        if (const auto missing = MissingRouteMarkDrawing(path))
            kxcomn::WarnDataOnce(*missing + L": not found; the piece of size " + newSize +
                                 L" keeps its drawing");
        return -1;
    }
    std::wstring oldName;
    {
        // The old block's name must be read before the swap, since afterwards the reference leads
        // to the new block. The scope closes the reference and the old block before that block is
        // erased by name.
        auto reference = host::OpenForWrite<host::BlockReference>(piece);
        if (!reference)
            return -1;
        if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId()))
            oldName = block->Name();
        (void)reference->SetBlockRecordId(fresh);
        (void)PipeComn_UpdateSizeHeightNotes(points, *reference, 0, newSize.c_str(),
                                             newHeight.c_str(), material.c_str(), -1, nullptr);
    }
    if (!oldName.empty())
        (void)ApiComn_BlockErase(oldName.c_str());
    KxComn_ExChangeProperties(piece, 0);
    // The measured length runs between the length points, as the plain rebuild measures it: a
    // piece starting at a fitting's port is measured from the fitting's centre.
    wchar_t length[32];
    // Adding 0.5 before the cut to an integer rounds to the nearest unit: 1234.6 becomes "1235".
    std::swprintf(length, 32, L"%d", static_cast<int>(points[2].DistanceTo(points[3]) + 0.5));
    wchar_t diameter[32];
    std::swprintf(diameter, 32, L"%.1lf", dimension);
    (void)SetAttributesAndNotes(
        piece, {L"S304", length, L"S120", newSize, L"S401", newHeight, L"$P40", diameter}, 0);
    return 0;
}
