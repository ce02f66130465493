// Record lines of the NF equipment file, field by field in layout order.
#include "AddIn/KXRVMNFFILE/records/equipment/nf_equipment_records.h"

#include "AddIn/KXRVMNFFILE/records/nf_record_format.h"
#include "AddIn/KXRVMNFFILE/services/nf_text.h"

#include "host/base/format.h"
#include "host/base/text.h"

#include <algorithm>

namespace {

using kxrvmnf::NfRecordBuilder;

// A point already in centimetres, each component near zero written as 0.
void PointCm(NfRecordBuilder& record, const host::Point3d& p)
{
    // Works on copies, so the caller's point keeps its exact value. Without the zeroing, a
    // component such as -0.00001 would print as -0.000.
    double x = p.x, y = p.y, z = p.z;
    NfRec_ZeroIfTiny(x);
    NfRec_ZeroIfTiny(y);
    NfRec_ZeroIfTiny(z);
    // The width of 12 is a minimum, not a limit: 99999999.999 just fits, while one more digit
    // lengthens the record and shifts the fields behind it.
    record.Raw(host::Format(L"%12.3lf%12.3lf%12.3lf", x, y, z));
}

std::wstring OrBlanks(const std::wstring& text, int width)
{
    return text.empty() ? NfRec_Blanks(width) : NfRec_FitWidth(width, text);
}

}  // namespace

namespace kxrvmnf {

std::optional<std::wstring> EquipmentHeaderRecord(const NfEquipmentHeader& header,
                                                  host::ObjectId element)
{
    // A list with fewer than 13 items gives empty texts for the rest, so the record keeps its
    // layout.
    auto item = [&header](std::size_t n) {
        return n < header.items.size() ? header.items[n] : std::wstring();
    };
    NfRecordBuilder record(L"TURI01  ");
    record.Text(item(0), 8).Text(header.equipmentCode, 8).Text(item(1), 24).Text(item(2), 3);
    record.Text(item(3), 3).Text(header.drawingNumber, 24).Text(header.revision, 3);
    record.Text(header.sheet, 3).Text(item(4), 15).Filler(15);
    record.Text(item(5), 8).Text(item(6), 8).Text(item(7), 8);
    for (std::size_t n = 8; n <= 11; ++n)
        record.Text(item(n), 4);
    record.Text(item(12), 9).Text(header.systemCode4, 4).Text(header.systemCode3, 4);
    record.Text(header.kk05, 4).Text(header.kk06, 24);
    for (const std::wstring& name : header.exclusionNames)
        record.Text(name, 8);
    // The fields above take 279 characters, and the fill of 233 brings them to 512. Whoever
    // changes a field width must change this count too; the same sum holds for the other records.
    return record.Finish(233, element);
}

std::optional<std::wstring> PlacementRecord(const NfRecordBlock& block, bool second,
                                            host::ObjectId element)
{
    // The repeat differs from the first record only in sub number and class. The sub number is
    // held in a local because the record carries it twice, and both places must agree.
    const std::wstring subNumber = second ? std::wstring(L"001") : block.subNumber;
    NfRecordBuilder record(NfRec_FitWidth(8, block.recordType));
    record.Text(block.equipmentNumber, 4).Text(subNumber, 3);
    record.Text(second ? std::wstring(L"02") : block.blockClass, 2);
    record.Text(block.reservedNumber, 4).Text(block.spareText, 4).Filler(4);
    record.Text(block.kindCode, 8).Text(block.itemText, 8);
    record.Text(block.equipmentNumber, 4).Text(subNumber, 3);
    PointCm(record, block.position);
    record.Axis(block.firstDirection).Axis(block.secondDirection);
    record.Raw(host::Format(L"%9.3lf", block.tolerance));
    return record.Finish(361, element);
}

int DimensionRecordCount(std::size_t dimensions)
{
    // Rounds up: 8 dimensions give 1 record, 9 give (9 + 7) / 8 = 2, and none gives 0. A list of
    // 33 would need 5 and is cut to 4.
    const std::size_t records = (dimensions + kNamesPerDimensionRecord - 1) /
                                kNamesPerDimensionRecord;
    return static_cast<int>(std::min<std::size_t>(records, kMaxDimensionRecords));
}

std::optional<std::wstring> DimensionRecord(const std::vector<NfDimension>& dimensions, int index,
                                            host::ObjectId element)
{
    NfRecordBuilder record(host::Format(L"KIKI02%d ", index + 1));
    for (int slot = 0; slot < kNamesPerDimensionRecord; ++slot) {
        // Index 1, slot 0 is dimension 8, the ninth of the list.
        const std::size_t n = static_cast<std::size_t>(index * kNamesPerDimensionRecord + slot);
        if (n >= dimensions.size()) {
            // An unused slot is as wide as a filled one, 2 + 2 + 12 characters, so the record
            // length does not depend on the number of dimensions.
            record.Filler(16);
            continue;
        }
        double value = dimensions[n].value;
        NfRec_ZeroIfTiny(value);
        record.Text(dimensions[n].name, 2).Text(L"C", 2).Raw(host::Format(L"%12.3lf", value));
    }
    return record.Finish(376, element);
}

std::optional<std::wstring> NozzleSummaryRecord(const NfNozzle& nozzle, int index,
                                                host::ObjectId element)
{
    // Numbering goes on after the four dimension records: index 0 gives KIKI025. The index has to
    // stay one digit after adding 5, or the record kind grows by a character.
    NfRecordBuilder record(host::Format(L"KIKI02%d ", index + 5));
    record.Text(nozzle.nozzleKind, 4).Text(nozzle.ownerKind, 4).Text(nozzle.name, 8).Filler(49);
    record.Text(nozzle.flagP, 1).Text(nozzle.flagE, 1).Filler(20).Text(nozzle.flagPosition, 1);
    // Position and directions come from the nozzle's block, the same source as its placement
    // record, so the two records agree.
    PointCm(record, nozzle.block.position);
    record.Text(nozzle.flagDirection, 1);
    record.Axis(nozzle.block.firstDirection).Axis(nozzle.block.secondDirection);
    return record.Finish(325, element);
}

std::optional<std::wstring> ShapeRecord(const NfShapePrimitive& primitive,
                                        std::optional<double> ownerTolerance,
                                        host::ObjectId element)
{
    NfRecordBuilder record(L"TURI03  ");
    record.Text(primitive.equipmentNumber, 4).Raw(NfRec_NumberToCode3(primitive.sequenceNumber));
    record.Text(primitive.primitiveClass, 2).Text(primitive.subNumber, 4).Text(primitive.shape, 4);
    // Primitives other than steel members leave both texts empty and get blanks of the same width.
    record.Raw(OrBlanks(primitive.memberCode, 4)).Raw(OrBlanks(primitive.sectionText, 16));
    PointCm(record, primitive.start);
    PointCm(record, primitive.end);
    record.Axis(primitive.firstDirection).Axis(primitive.secondDirection);
    record.Raw(host::Format(L"%12.3lf%12.3lf%12.3lf", primitive.size1, primitive.size2,
                            primitive.size3));
    // The flag alone decides whether the end face is written; a point and vector stored without it
    // are ignored. The blanks take the room of both, 36 characters for the point and 27 for the
    // vector.
    if (primitive.endA) {
        PointCm(record, primitive.endAPoint);
        record.Axis(primitive.endAVector);
    } else {
        record.Filler(63);
    }
    if (primitive.endB) {
        PointCm(record, primitive.endBPoint);
        record.Axis(primitive.endBVector);
    } else {
        record.Filler(63);
    }
    // An absent tolerance leaves nine blanks, which is different from a tolerance of 0, written as
    // 0.000.
    if (ownerTolerance)
        record.Raw(host::Format(L"%9.3lf", *ownerTolerance));
    else
        record.Filler(9);
    return record.Finish(170, element);
}

std::optional<std::wstring> ReducerCornersRecord(const NfShapePrimitive& reducer,
                                                 host::ObjectId element)
{
    // This nullopt looks the same to the caller as an overlong record, so IsReducer should be
    // asked first.
    if (reducer.points.size() != 8)
        return std::nullopt;
    NfRecordBuilder record(L"KIKI031 ");
    for (const host::Point3d& corner : reducer.points)
        PointCm(record, corner);
    return record.Finish(216, element);
}

bool IsReducer(const NfShapePrimitive& primitive)
{
    // The trailing blank is part of the shape name, as MakeReducer stores it.
    return host::EqualCaseless(primitive.shape, L"RED ");
}

}  // namespace kxrvmnf
