// The records of new wiring parts.
#include "tarvo/wiring/wiring_piece_records.h"

#include "tarvo/common/entity_reactor_data.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/handover_items.h"
#include "tarvo/duct/core/wiring_links.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/part_paths.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cmath>

namespace {

// Fills a new wiring part's extended data from a wire table and ties a piece's rise and sum to its
// equipment. Inputs are gathered first from the palette and the drawing scale, then the part's
// records are written in one pass. The rise step edits the attribute record already stored on the
// piece, so it has to run after that pass.
constexpr int kRecordRouteKind = 3;

std::wstring PieceAttributeOf(host::ObjectId id, const wchar_t* attribute)
{
    return CAttributeData().GetValueAttID(id, attribute);
}

// The attribute set when the record has its item; the record keeps its own items only.
void Set(host::StringList& record, const wchar_t* id, const std::wstring& value)
{
    (void)tarvo::SetAttributeValue(record, id, value);
}

}  // namespace

namespace tarvo::wiring {

double RecordScaleOfDrawingScale(double drawingScale)
{
    // This band has to be tested before the wider one below, which contains it: a scale of 50 fits
    // both and must give 1.25, while 10 and 150 fall through to 1.0.
    if (drawingScale >= 30 && drawingScale < 100)
        return 1.25;
    if (drawingScale >= 1 && drawingScale < 200)
        return 1.0;
    return 0.8;
}

WiringRecordInputs RecordInputsOf(const CWiringView& palette)
{
    WiringRecordInputs inputs;
    inputs.wireTable = palette.m_strSpecCsv;
    inputs.height = palette.Item(view_ids::kHeight).Text();
    inputs.wireName = palette.Item(view_ids::kNote).Text();
    // A failed read, or a scale of zero or less, leaves the inputs at their default of 100, which
    // gives record scale 1.0.
    double scale = 100;
    if (KxComn_GetScale(&scale) == 0 && scale > 0)
        inputs.drawingScale = scale;
    return inputs;
}

std::wstring CarriedWorkDivision(host::ObjectId equipment)
{
    const std::wstring division = PieceAttributeOf(equipment, L"S501");
    return division == L"E12" ? L"E11" : division;
}

bool WritePartRecords(host::ObjectId part, const WiringRecordInputs& inputs,
                      std::optional<double> length, bool report)
{
    std::wstring key;
    KxComn_SplitProduct(key, kRecordRouteKind, inputs.wireTable.c_str(), nullptr, 3);
    // Writes are not taken back: if KX_ATTR fails further down, the part keeps this KX_LINK
    // although the result is false.
    if (hostutil::WriteXDataStrings(part, L"KX_LINK", {key}) != hostutil::XDataWrite::Written)
        return false;
    host::StringList record = tarvo::duct::FirstAttrTableRecord(
        inputs.wireTable, RecordScaleOfDrawingScale(inputs.drawingScale));
    // A table without a record is no failure: KX_ATTR is skipped, and KX_REPORT is still written
    // when asked for.
    if (!record.empty()) {
        Set(record, L"S401", inputs.height);
        Set(record, L"S014", KxComn_GetCurLineWeight());
        Set(record, L"S013", KxComn_GetCurCeltype());
        if (length)
            Set(record, L"S304", DerivedText(*length));
        if (!inputs.wireName.empty())
            Set(record, L"S002", inputs.wireName);
        tarvo::SetHandoverItems(record, tarvo::ReadHandoverValuesOfTable(inputs.wireTable), {});
        // Set after the handover values, so a carried division stands even if they bring an S501
        // of their own.
        if (!inputs.workDivision.empty())
            Set(record, L"S501", inputs.workDivision);
        if (hostutil::WriteXDataStrings(part, L"KX_ATTR", record) != hostutil::XDataWrite::Written)
            return false;
    }
    if (report)
        return hostutil::WriteXDataStrings(part, L"KX_REPORT", {L"0"}) ==
               hostutil::XDataWrite::Written;
    return true;
}

void WriteRiseFromEquipment(host::ObjectId piece, host::ObjectId equipment)
{
    host::StringList record;
    // Without a stored record nothing is written and no watch is attached.
    if (hostutil::ReadXDataStrings(piece, L"KX_ATTR", record) != hostutil::XDataRead::Found)
        return;
    const bool fixedHeight = PieceAttributeOf(equipment, L"ETAT") == L"2";
    bool changed = false;
    if (!fixedHeight) {
        // Heights 2500 and 2700 give an S390 of 200, the sign being dropped. Equal heights leave
        // S390 as it was, but both objects are watched all the same.
        const double equipmentHeight = host::WtoF(PieceAttributeOf(equipment, L"S401"));
        const double pieceHeight = host::WtoF(AttributeValue(record, L"S401").value_or(L""));
        if (equipmentHeight != pieceHeight)
            changed |= SetAttributeValue(record, L"S390",
                                         DerivedText(std::abs(equipmentHeight - pieceHeight)));
        AttachObjectReactor(equipment, WiringRiseCallback);
        AttachObjectReactor(piece, WiringRiseCallback);
    }
    // Independent of ETAT. The watch is attached only once the value has gone into the record, so
    // a piece without the item gets none.
    const std::wstring sum = PieceAttributeOf(equipment, L"S225");
    if (!sum.empty() && SetAttributeValue(record, L"S225", sum)) {
        changed = true;
        AttachObjectReactor(equipment, &WiringSumCallback);
    }
    // Rise and sum share one write, left out when neither changed the record.
    if (changed)
        (void)hostutil::WriteXDataStrings(piece, L"KX_ATTR", record);
}

}  // namespace tarvo::wiring

void WriteWiringPieceRecords(host::ObjectId part, const CWiringView* palette)
{
    if (palette == nullptr)
        return;
    (void)tarvo::wiring::WritePartRecords(part, tarvo::wiring::RecordInputsOf(*palette),
                                          std::nullopt, true);
}
