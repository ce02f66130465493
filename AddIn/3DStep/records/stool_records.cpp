/*
 * Builds and attaches the text records of a placed stool. MakeStoolRecordTexts prepares what the
 * lines share, StoolRecordLines walks the reference's block and turns its members and solids into
 * lines, and WriteStoolRecords puts these on the reference. The geometry is read back from the
 * block, so the pieces must be in it before the records are written.
 */
#include "AddIn/3DStep/records/stool_records.h"

#include "AddIn/3DStep/model/size_numbers.h"
#include "AddIn/Steel3D/members.h"
#include "AddIn/Steel3D/project_floors.h"
#include "AddIn/Steel3D/records/frame_attributes.h"
#include "hostutil/xdata.h"

#include "host/db/block_record.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/geom/extents.h"

#include <cwchar>

namespace step {

namespace {

constexpr wchar_t kStoolSteelApp[] = L"KX_STEEL";
// The record numbers its fields from 1, the code indexes them from 0: fields[28] is field 29. As
// 28 is the highest index used here, the count must not drop below 29.
constexpr int kStoolFieldCount = 31;
constexpr double kRecordPi = 3.141592653589793;

std::wstring G(double value)
{
    wchar_t buffer[64];
    (void)std::swprintf(buffer, std::size(buffer), L"%g", value);
    return buffer;
}

std::wstring PointText(double x, double y, double z)
{
    return G(x) + L"," + G(y) + L"," + G(z);
}

// Fields 3 and 4 (height, EL) of a line, the other 29 empty; numbered from 1 as the record is.
host::StringList SharedFields(const StoolRecordTexts& texts)
{
    host::StringList fields(kStoolFieldCount);
    fields[2] = texts.height;
    fields[3] = texts.el;
    return fields;
}

std::wstring Joined(const host::StringList& fields)
{
    std::wstring line;
    Steel3D_JoinSteelRecord(0, line, fields);
    return line;
}

}  // namespace

StoolRecordTexts MakeStoolRecordTexts(int kind, const std::wstring& size, double heightMm,
                                      double elMm, bool hasProject)
{
    StoolRecordTexts texts;
    texts.height = G(heightMm);
    // Without a project the text stays empty instead of "0", which keeps a missing EL distinct
    // from an EL of zero.
    texts.el = hasProject ? G(elMm) : std::wstring();
    texts.section = kind == 0 ? L"AN" : L"TS";
    // One leading character is dropped when it is no digit: "L50x50x6" becomes "50x50x6". The test
    // for an empty size is needed in both lines, since substr(1) on an empty string throws.
    const bool digitFirst = !size.empty() && size[0] >= L'0' && size[0] <= L'9';
    texts.size = digitFirst || size.empty() ? size : size.substr(1);
    if (kind != 0) {
        const std::array<double, 3> numbers = StoolSizeNumbers(size);
        // A size of two numbers (a square tube's side and wall) gives its side twice.
        const bool twoNumbers = numbers[2] < 0;
        // The numbers 100 and 3.2 with a negative third give 100 and 100, while 100, 50 and 3.2
        // give 100 and 50.
        texts.dimension1 = G(numbers[0]);
        texts.dimension2 = G(twoNumbers ? numbers[0] : numbers[1]);
    }
    return texts;
}

std::wstring StoolMemberLine(const StoolRecordTexts& texts, const host::Point3d& start,
                             const host::Point3d& end, double rollRad)
{
    host::StringList fields = SharedFields(texts);
    fields[5] = texts.section;
    fields[6] = texts.size;
    fields[7] = PointText(start.x, start.y, start.z);
    fields[8] = PointText(end.x, end.y, end.z);
    fields[14] = texts.dimension1;
    fields[15] = texts.dimension2;
    // "%.0f" rounds rather than truncates, so a roll stored slightly below a quarter turn is still
    // written as 90.
    wchar_t roll[64];
    (void)std::swprintf(roll, std::size(roll), L"%.0f", rollRad / kRecordPi * 180);
    fields[28] = roll;
    return Joined(fields);
}

std::wstring StoolBoardLine(const StoolRecordTexts& texts, const host::Extents3d& extents)
{
    const host::Point3d& low = extents.Min();
    const host::Point3d& high = extents.Max();
    const double midY = (low.y + high.y) / 2, midZ = (low.z + high.z) / 2;
    host::StringList fields = SharedFields(texts);
    fields[5] = L"BOX";
    // The board is recorded like a member running along x, from its high end to its low end. A
    // board from x 0 to 250 and y 0 to 400, with its top at 200 and 20 thick, gives "250,200,190"
    // and "0,200,190" with the dimensions 400 and 20.
    fields[7] = PointText(high.x, midY, midZ);
    fields[8] = PointText(low.x, midY, midZ);
    fields[14] = G(high.y - low.y);
    fields[15] = G(high.z - low.z);
    fields[28] = L"0";
    return Joined(fields);
}

host::StringList StoolRecordLines(host::ObjectId reference, const StoolRecordTexts& texts)
{
    // Only the block's id leaves the inner scope, so the reference is no longer held when the
    // block is opened.
    host::ObjectId blockId;
    {
        auto placed = host::OpenForRead<host::BlockReference>(reference);
        if (!placed)
            return {};
        blockId = placed->BlockRecordId();
    }
    auto block = host::OpenForRead<host::BlockRecord>(blockId);
    if (!block)
        return {};
    host::StringList lines;
    for (const host::ObjectId& id : block->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        // Entities that cannot be opened and solids without extents are passed over, so there may
        // be fewer lines than entities in the block.
        if (!entity)
            continue;
        if (auto* member = host::Cast<host::AecStructuralMember>(entity.get())) {
            lines.push_back(
                StoolMemberLine(texts, member->Start(), member->End(), member->RollRad()));
        } else if (auto* solid = host::Cast<host::Solid3d>(entity.get())) {
            if (const auto extents = solid->GeomExtents())
                lines.push_back(StoolBoardLine(texts, *extents));
        }
    }
    return lines;
}

bool WriteStoolRecords(host::ObjectId reference, const StoolRecordTexts& texts,
                       const std::wstring& floorName)
{
    // The opened reference is a temporary that ends with this test, so it is not held open while
    // the records are written to the same reference.
    if (!host::OpenForRead<host::BlockReference>(reference))
        return false;
    const host::StringList lines = StoolRecordLines(reference, texts);
    if (!lines.empty())
        (void)ApiComn_appendAttributesArray(reference, kStoolSteelApp, &lines, true);
    if (Steel3D_IsCustomerVariant())
        Steel3D_WriteFrameAttributes(reference, floorName, L"2", L"踏み台");
    return true;
}

}  // namespace step
