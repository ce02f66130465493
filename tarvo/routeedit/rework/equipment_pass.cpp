// The pass of a route search through equipment.
#include "tarvo/routeedit/rework/equipment_pass.h"

#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/routeedit/edit/connected_part_tests.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr int kPassPieceClass = 1;

std::wstring PassLinkField(const host::StringList& fields, std::size_t index)
{
    return index < fields.size() ? fields[index] : std::wstring();
}

}  // namespace

host::ObjectId RouteEdit_FindEquipmentPassCandidate(const host::ObjectIdList& candidates,
                                                    host::ObjectId equipment,
                                                    host::ObjectId current)
{
    host::ObjectIdList pieces;
    (void)RootComn_GetConnectBlock4(candidates, equipment, pieces, kPassPieceClass, 0);
    const double height = DuctCore_GetLevelS401(current);
    host::ObjectId found;
    for (host::ObjectId piece : pieces)
        if (piece != current && HaveSameWholeDegreeDirection(current, piece) == 1 &&
            DuctCore_GetLevelS401(piece) == height)
            found = piece;
    return found;
}

bool RouteEdit_LinkFieldsLetWalkPass(host::ObjectId current, host::ObjectId candidate)
{
    const auto own = tarvo::LinkFieldsOf(current);
    const auto theirs = tarvo::LinkFieldsOf(candidate);
    if (!own || !theirs)
        return false;
    const std::wstring kind = PassLinkField(*own, 0);
    if (kind != L"1" && kind != L"2")
        return false;
    const std::size_t routeField = kind == L"1" ? 4 : 3;
    for (std::size_t index : {std::size_t{0}, std::size_t{1}, std::size_t{2}, routeField})
        if (PassLinkField(*own, index) != PassLinkField(*theirs, index))
            return false;
    return true;
}
