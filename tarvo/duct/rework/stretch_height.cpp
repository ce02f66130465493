// The stretch height change with 45-degree offsets: the frame, the one-part case and the two
// passes over the stretch after the offset is built.
#include "tarvo/duct/rework/stretch_height.h"

#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/rework/height_change_fittings.h"
#include "tarvo/duct/rework/height_change_run.h"
#include "tarvo/duct/rework/piece_attr_pairs.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/rework/rework_session.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::duct::stretch_change {
namespace {

using host::ObjectId;
using host::ObjectIdList;
using tarvo::duct::HeightChangeRun;

constexpr int kHeightPrecision = 15;
constexpr int kNoPick = -2;
constexpr int kRefused = -1;
constexpr int kEndFittingNotMade = -2;
constexpr int kSlopeBuilt = 1;
constexpr double kRoomPerSize = 1.5;

std::wstring HeightText(double height)
{
    const int decimals = tarvo::duct::RealPrecision();
    return decimals == 0 ? host::Format(L"%.*g", kHeightPrecision, height)
                         : KxComn_RealFormat(height, decimals, 1);
}

// Every straight piece moves, except the first one met when the offset already put it at the
// new height (a slope built inside it).
void ShiftPieces(const HeightChangeRun& run, int offset)
{
    bool firstPiece = true;
    for (const ObjectId piece : ObjectIdList(*run.listA)) {
        if (!tarvo::duct::IsStraightPieceCode(GetPartSymbolCode(piece)))
            continue;
        if (!(firstPiece && offset == kSlopeBuilt))
            tarvo::duct::ShiftByRun(run, piece);
        firstPiece = false;
    }
}

void ReworkFittings(HeightChangeRun& run, int offset)
{
    using namespace tarvo::duct;
    const ObjectIdList stretch = *run.listA;
    bool firstFitting = true;
    for (std::size_t i = 0; i < stretch.size(); ++i) {
        const ObjectId fitting = stretch[i];
        if (!PartExists(fitting))
            continue;
        const int code = GetPartSymbolCode(fitting);
        if (IsStraightPieceCode(code))
            continue;
        ConnectionRecord record;
        if (!ReadConnectionRecord(fitting, *run.listA, *run.listB, record))
            continue;
        // The heights are not published here, so the searches match by position alone; the
        // mode is left as a search of the parts that keep their height leaves it.
        SetConnectMatchMode(kNewHeightMatch);
        // The new second elbow of a slope already stands at the new height.
        const bool alreadyMoved = firstFitting && offset == kSlopeBuilt;
        firstFitting = false;
        switch (code) {
        case 3:
        case 7:
        case 8:
        case 9:
        case 17:
        case 18:
            ReworkTwoLegFitting(run, stretch, i, fitting, code, record);
            break;
        case 4:
            ReworkJunctionFitting(run, fitting, record);
            break;
        case 10:
        case 11:
            ReworkRiserJunctionFitting(run, fitting);
            break;
        case 16:
        case 22:
            break;
        default:
            if (!alreadyMoved) {
                ShiftByRun(run, fitting);
                RecordChangeIn3D(fitting);
            }
            RefitAtPart(run, fitting);
            break;
        }
    }
}

}  // namespace
}  // namespace tarvo::duct::stretch_change


int DuctCore_ChangeStretchHeight(int skip, double newHeight, host::ObjectIdList picked,
                                 std::vector<host::Point3d> points, host::ObjectIdList& listA,
                                 host::ObjectIdList& listB)
{
    using namespace tarvo::duct;
    int count = 0;
    int firstCode = 0;
    int secondCode = 0;
    int thirdCode = 0;
    const int kind = DuctCore_ClassifyStretch(skip, listA, count, firstCode, secondCode, thirdCode);
    if (kind < 0)
        return kind;
    // The old height is the picked piece's: without one there is nothing to move from.
    if (picked.empty())
        return tarvo::duct::stretch_change::kNoPick;
    const host::ObjectId pickedPiece = picked.front();
    const std::wstring heightText = tarvo::duct::stretch_change::HeightText(newHeight);

    const double oldHeight = PartLevel(pickedPiece);
    const double difference = newHeight - oldHeight;
    const double distance = std::fabs(difference);
    const double room = DuctCore_GetStretchRoom(listA, count);
    const double size = host::WtoF(PartAttr(pickedPiece, L"S120"));
    const bool roomy = room - tarvo::duct::stretch_change::kRoomPerSize * size > distance;
    if (!roomy && kind != 0)
        return kind;

    const ReworkSession session(picked);
    if (session.Refused())
        return tarvo::duct::stretch_change::kRefused;
    // The pieces built in the end fitting's place take its hatching.
    const std::wstring hatch = DuctCore_GetHatchName(listA.front());
    DuctEngine().currentHatchName = hatch.empty() ? L"None" : hatch;
    const int offset = DuctCore_BuildStretchOffset(roomy ? 1 : 0, oldHeight, newHeight, distance,
                                                   picked, points, listA, listB);
    if (offset == tarvo::duct::stretch_change::kEndFittingNotMade)
        return tarvo::duct::stretch_change::kRefused;
    const host::StringList pairs = HeightAttrPairs(pickedPiece, heightText);
    if (listA.size() == 1) {
        const int written = DuctCore_SetAttrPairs(listA.front(), pairs);
        tarvo::duct::RecordChangeIn3D(listA.front());
        return written;
    }

    tarvo::duct::HeightChangeRun run;
    run.heightText = heightText;
    run.newHeight = newHeight;
    run.difference = difference;
    run.picked = std::move(picked);
    run.listA = &listA;
    run.listB = &listB;
    run.offsetEnds = true;
    tarvo::duct::stretch_change::ShiftPieces(run, offset);
    tarvo::duct::stretch_change::ReworkFittings(run, offset);
    return 0;
}
