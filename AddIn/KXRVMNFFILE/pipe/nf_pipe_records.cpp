// The three pipe records of an element: PIPE01 line header, PIPE02 element record, PIPE03
// connection record.
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe.h"

#include "AddIn/KXRVMNFFILE/records/nf_record_format.h"
#include "AddIn/KXRVMNFFILE/services/nf_text.h"

#include "host/base/format.h"

namespace nf_pipe_records_detail {

// Lays an element's header, element and connection data out as three fixed-width text records.
// Each formatter reads values already stored in the object and appends them to a record builder in
// column order, so the order of the calls is the layout. The builder closes the record with a
// filler and the object's id. When it yields no record the result is an empty string, which
// callers have to test for.
constexpr int kHeaderFiller = 233;
// With the 8-character record name the element fields take 204 characters, and 204 + 308 = 512;
// the connection record also comes to 8 + 4 * 93 + 132 = 512. A field that grows must take the
// same amount from its filler.
constexpr int kElementFiller = 308;
constexpr int kConnectionFiller = 132;
// Must equal the width of SlotText: 3 * 12 for the position, 3 * 9 for each of the two vectors and
// 3 for the code.
constexpr int kSlotWidth = 93;

std::wstring Number(const wchar_t* format, double value)
{
    return host::Format(format, value);
}

// NfRec_ZeroIfTiny changes its argument in place; the by-value copy keeps the stored source
// unchanged.
double Cleaned(double value)
{
    NfRec_ZeroIfTiny(value);
    return value;
}

// One PIPE03 slot: position in centimetres, direction, reference vector, connection code. A
// position is cleaned as written, in centimetres, so that -0.004 mm gives 0.000, never -0.000.
std::wstring SlotText(const host::Point3d& p, const host::Vector3d& direction,
                      const host::Vector3d& reference, const std::wstring& code)
{
    return host::Format(L"%12.3lf%12.3lf%12.3lf", Cleaned(p.x / 10.0), Cleaned(p.y / 10.0),
                        Cleaned(p.z / 10.0)) +
           host::Format(L"%9.6lf%9.6lf%9.6lf", Cleaned(direction.x), Cleaned(direction.y),
                        Cleaned(direction.z)) +
           host::Format(L"%9.6lf%9.6lf%9.6lf", Cleaned(reference.x), Cleaned(reference.y),
                        Cleaned(reference.z)) +
           NfRec_FitWidth(3, code);
}

std::wstring Finished(const kxrvmnf::NfRecordBuilder& builder, int filler, host::ObjectId id)
{
    return builder.Finish(filler, id).value_or(std::wstring());
}

}  // namespace nf_pipe_records_detail

std::wstring CNfPipe::FormatLineHeader() const
{
    using namespace nf_pipe_records_detail;
    const NfPipeHeaderTexts& h = header;
    kxrvmnf::NfRecordBuilder record(NfRec_FitWidth(8, h.recordName));
    record.Text(h.modelName, 8)
        .Text(h.lineName, 8)
        .Text(h.drawingNumber, 24)
        .Text(h.revision, 3)
        .Text(h.userName, 8)
        .Text(h.userId, 15)
        .Text(h.createdOn, 8)
        .Text(h.updatedOn, 8)
        .Text(h.sheetNumber, 3)
        .Text(h.plantAbbreviation, 15)
        .Text(h.subModel, 9)
        .Text(h.systemCode4, 4)
        .Text(h.systemCode3, 4)
        .Text(h.lineNumber, 4)
        .Text(h.plantName, 4)
        .Text(h.buildingName, 4)
        .Text(h.floorName, 4)
        .Text(h.kd02, 24)
        .Text(h.kr02, 3)
        .Text(h.ks02, 3)
        .Text(h.areaName, 4)
        .Text(h.elementName, 24);
    for (const std::wstring& exclusion : h.exclusions)
        record.Text(exclusion, 8);
    return Finished(record, kHeaderFiller, GetObjectId());
}

std::wstring CNfPipe::FormatElementRecord() const
{
    using namespace nf_pipe_records_detail;
    // Outside diameter and bend radius are divided by ten, so 114.3 is written as 11.430, while
    // s467Mark and tolerance go out as stored. Format widths are minimums: a positive %9.3lf value
    // must stay below 100000 to fit its nine columns.
    const NfPipeElementFields& e = element;
    kxrvmnf::NfRecordBuilder record(NfRec_FitWidth(8, e.recordName));
    record.Text(e.modelName, 8)
        .Text(e.lineName, 8)
        .Counter(e.sequence, 4)
        .Counter(e.previousSequence, 4)
        .Text(e.incomingCode, 3)
        .Text(e.type, 4)
        .Text(e.ad02, 14)
        .Text(e.sizeText, 7)
        .Raw(Number(L"%9.3lf", e.outsideDiameter / 10.0))
        .Raw(Number(L"%7.2lf", e.valveAngle))
        .Raw(Number(L"%9.3lf", e.bendRadius / 10.0))
        .Text(e.elementName, 24)
        .Text(e.valveNumber, 24)
        .Text(e.valveCode, 4)
        .Text(e.jointLetter, 1)
        .Raw(Number(L"%9.3lf", e.s467Mark))
        .Raw(Number(L"%9.3lf", e.tolerance))
        .Text(e.unitLetter, 1)
        .Text(e.branchMark, 8)
        .Text(e.branchEndMark, 4)
        .Text(e.endCode1, 3)
        .Text(e.endCode2, 3)
        .Raw(Number(L"%5.2lf", e.spare))
        .Text(e.ad03, 8)
        .Text(e.ad05, 8)
        .Text(e.ad06, 4)
        .Text(e.ad07, 4);
    return Finished(record, kElementFiller, GetObjectId());
}

std::wstring CNfPipe::FormatConnectionRecord() const
{
    using namespace nf_pipe_records_detail;
    kxrvmnf::NfRecordBuilder record(NfRec_FitWidth(8, slots.recordName));
    for (std::size_t slot = 0; slot < 4; ++slot) {
        // The fourth slot carries data for a tee alone. Other elements get filler of the same
        // width, so the record length does not depend on the element.
        if (slot == 3 && !IsTee()) {
            record.Filler(kSlotWidth);
            continue;
        }
        record.Raw(SlotText(slots.points[slot], slots.directions[slot], slots.references[slot],
                            slots.codes[slot]));
    }
    return Finished(record, kConnectionFiller, GetObjectId());
}
