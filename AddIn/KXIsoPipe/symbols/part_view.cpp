/*
 * Reads what a plan part shows from its KX_LINK record and its block reference. A mirror code is
 * settled on first reading: the record gets the plain code, then the reference and its block's
 * members each turn by half a circle. Later readings find the plain code and change nothing more,
 * so a caller must allow for GetPartViewCode writing to the drawing although it looks like a
 * query.
 */
#include "AddIn/KXIsoPipe/symbols/part_view.h"

#include "AddIn/KXIsoPipe/symbols/iso_records.h"
#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <cmath>

namespace kxisopipe {

namespace {

constexpr std::size_t kLinkViewField = 5;

// The plain code of a mirror code and its field text; 0 for any other code.
int PlainCode(int code, const wchar_t*& field)
{
    switch (code) {
        case 21:
            field = L"04";
            return 4;
        case 22:
            field = L"03";
            return 3;
        case 23:
            field = L"05";
            return 5;
        case 24:
            field = L"06";
            return 6;
        default:
            return 0;
    }
}

// The two half turns add up to a full one; with only one of them the symbol would show turned by
// 180 degrees. The ids are listed first, before any member is opened for writing.
void TurnHalfRound(host::ObjectId part)
{
    host::ObjectId block;
    if (auto reference = host::OpenForWrite<host::BlockReference>(part)) {
        (void)reference->SetRotationRad(reference->RotationRad() + M_PI);
        block = reference->BlockRecordId();
    }
    host::ObjectIdList members;
    if (auto record = host::OpenForRead<host::BlockRecord>(block))
        members = record->EntityIds();
    const host::Matrix3d half = host::Matrix3d::Rotation(M_PI, host::Vector3d::kZAxis);
    for (host::ObjectId member : members)
        if (auto entity = host::OpenForWrite<host::Entity>(member))
            (void)entity->TransformBy(half);
}

}  // namespace

bool GetPartViewCode(host::ObjectId part, int& code)
{
    host::StringList fields = LinkFields(part);
    // Field 5 is the sixth, so a record of five fields fails here.
    if (fields.size() <= kLinkViewField)
        return false;
    code = host::WtoI(fields[kLinkViewField]);
    const wchar_t* field = nullptr;
    if (const int plain = PlainCode(code, field)) {
        fields[kLinkViewField] = field;
        (void)hostutil::WriteXDataStrings(part, L"KX_LINK", {JoinedFields(fields)});
        TurnHalfRound(part);
        code = plain;
    }
    return true;
}

bool GetPartAngle(host::ObjectId part, int& degrees)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return false;
    degrees = static_cast<int>(ApiComn_ConvToAngle(reference->RotationRad()));
    return true;
}

}  // namespace kxisopipe
