/*
 * Works out the numbers of an alignment run without touching the drawing. FrameRecordText writes
 * scale, applied flag, rotation and offset x, y, z; the next run passes these fields back as
 * previous, and ScaleFactor and Accumulate read them by position. A previous list must therefore
 * hold all six, and null stands for a first run.
 */
#include "AddIn/KXWater/sheet/alignment_math.h"

#include "AddIn/KXWater/app/water_angles.h"

#include "host/base/format.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <cwchar>

namespace kxwater {

namespace {

double AlignmentNumber(const std::wstring& text)
{
    return std::wcstod(text.c_str(), nullptr);  // not a number reads as 0
}

}  // namespace

double TurnForDirection(Direction direction, double c)
{
    switch (direction) {
        case Direction::Horizontal:
            return -c;
        case Direction::Vertical:
            return 90.0 - c;
        case Direction::TwoPoints:
            break;
    }
    // Only a strictly smaller turn replaces the best so far. For c = 100 the candidates are -100,
    // -10, 80, 170 and 260, which gives -10; for c = 45 the tie between -45 and 45 keeps -45.
    double best = -c;
    for (double quarter : {90.0, 180.0, 270.0, 360.0})
        if (std::abs(quarter - c) < std::abs(best))
            best = quarter - c;
    return best;
}

double ScaleFactor(const std::wstring& scaleText, const host::StringList* previous)
{
    double factor = AlignmentNumber(scaleText);
    if (previous != nullptr && (*previous)[1] == L"1") {
        const double before = AlignmentNumber((*previous)[0]);
        // The geometry already carries the earlier scale, so going from 200 to 500 scales by 2.5.
        // An earlier scale of 0 gives 0 instead of a division by zero.
        factor = before == 0.0 ? 0.0 : factor / before;
    }
    return factor;
}

AlignmentRecord Accumulate(const host::Vector3d& move, double turn,
                           const host::StringList* previous)
{
    AlignmentRecord record{turn, move};
    if (previous == nullptr)
        return record;
    const host::StringList& fields = *previous;
    // The move is taken back to the original coordinates before it is added: the old scale out
    // first, then the old rotation. After a run with scale 200 and rotation 90, a move of (200, 0,
    // 0) becomes (1, 0, 0), then (0, -1, 0).
    if (fields[1] == L"1" && AlignmentNumber(fields[0]) != 0.0)
        record.offset *= 1.0 / AlignmentNumber(fields[0]);
    const double before = AlignmentNumber(fields[2]);
    if (before != 0.0)
        record.offset.TransformBy(
            host::Matrix3d::Rotation(Water_DegToRad(-before), host::Vector3d::kZAxis));
    record.offset += host::Vector3d(AlignmentNumber(fields[3]), AlignmentNumber(fields[4]),
                                    AlignmentNumber(fields[5]));
    // The sum is not brought back into one turn: 350 and a turn of 20 are stored as 370.
    record.rotation += before;
    return record;
}

std::wstring FrameRecordText(const std::wstring& scaleText, int applyScale,
                             const AlignmentRecord& record)
{
    return host::Format(L"%s|%d|%lf|%lf|%lf|%lf", scaleText, applyScale, record.rotation,
                        record.offset.x, record.offset.y, record.offset.z);
}

}  // namespace kxwater
