// Reducing elbows and header ports redrawn for new port sizes.
#include "tarvo/pipe/edit/reducing_elbow.h"

#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/edit/run_size_change.h"

#include "tarvo/common/progparts/custom_part_numbers.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/connection_queries.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <numbers>

namespace {

// Puts back together what a split on "x" took apart: 100, 80 and 50 give "100x80x50".
std::wstring JoinedPortSizes(const host::StringList& sizes)
{
    std::wstring text;
    for (const std::wstring& size : sizes)
        text += (text.empty() ? L"" : L"x") + size;
    return text;
}

// The parts of the set joined to the part, each once.
host::ObjectIdList JoinedFrom(const host::ObjectIdList& set, host::ObjectId part)
{
    host::ObjectIdList joined;
    (void)RootComn_GetConnectBlock4(set, part, joined, 0, 0);
    // The part itself is dropped from the query's result, so it can never count as its own
    // neighbour.
    std::erase(joined, part);
    host::ObjectIdList unique;
    for (const host::ObjectId id : joined)
        if (std::find(unique.begin(), unique.end(), id) == unique.end())
            unique.push_back(id);
    // Uniqueness matters to the rebuild below, which turns an elbow only when each side has
    // exactly one neighbour; the same id listed twice would look like two.
    return unique;
}

// KX_LINK with field 5 replaced, each field followed by "|".
void WriteLinkView(host::ObjectId part, const std::wstring& view)
{
    const auto link = hostutil::XDataStrings(part, kxcomn::kLinkApp);
    if (!link || link->empty())
        return;
    // A record ending in "|" splits into a last empty field. It is removed here because the loop
    // below puts "|" after every field, and the record would otherwise grow by one separator at
    // each write.
    host::StringList fields = host::Split(link->front(), L"|");
    if (!fields.empty() && fields.back().empty())
        fields.pop_back();
    // Field 5 is the sixth, so a shorter record is left untouched rather than padded.
    if (fields.size() < 6)
        return;
    fields[5] = view;
    std::wstring record;
    for (const std::wstring& field : fields)
        record += field + L"|";
    (void)hostutil::WriteXDataStrings(part, kxcomn::kLinkApp, {record});
}

}  // namespace

namespace tarvo::pipe {

ElbowTurn ReducingElbowTurn(int view)
{
    struct Row {
        int view, turned, degrees;
    };
    // Views 1 and 2 lead to each other, and their turns of 90 and 270 add up to a full circle; 3
    // and 6 do the same with 180 each. The pairs must stay consistent, or swapping twice would not
    // bring the part back to its first position.
    constexpr Row kTurns[] = {{1, 2, 90},   {2, 1, 270},  {3, 6, 180},   {6, 3, 180},
                              {7, 14, 90},  {8, 13, 270}, {11, 16, 180}, {12, 15, 180}};
    for (const Row& row : kTurns)
        if (row.view == view)
            return {row.turned, row.degrees};
    // The caller recognises a view without a row by getting its own number back.
    return {view, 0};
}

}  // namespace tarvo::pipe

int PipeComn_RebuildReducingElbow(const CPipeRoot& root, host::ObjectId part,
                                  const std::wstring& sizes, const host::ObjectIdList* parents,
                                  const host::ObjectIdList* branches)
{
    // Everything up to the file check further down only reads, so each -1 leaves the part as it
    // was.
    if (!tarvo::ReadOption(L"IKEIELBOW").starts_with(L"ON") ||
        tarvo::pipe::PartAttribute(part, L"PROG") == L"1")
        return -1;
    const std::wstring folder =
        tarvo::ReadSetting(tarvo::res::kEnvironmentSection, tarvo::res::kRoutePartsIndexKey);
    const int lineKind = root.IsRootSD(part);
    int view = PipeComn_WideAtoi(root.GetLinkItem5(part).c_str());
    std::wstring designation = sizes;
    int turn = 0;
    // Without both sets there is no side to compare, so the sizes are used as given and the view
    // stays; the header routine below calls it that way.
    if (parents != nullptr && branches != nullptr) {
        const host::ObjectIdList fromParents = JoinedFrom(*parents, part);
        const host::ObjectIdList fromBranches = JoinedFrom(*branches, part);
        const host::StringList newSizes = host::Split(sizes, L"x");
        if (fromParents.size() == 1 && fromBranches.size() == 1) {
            const std::wstring a = tarvo::pipe::PartAttribute(fromParents.front(), L"S120");
            const std::wstring b = tarvo::pipe::PartAttribute(fromBranches.front(), L"S120");
            const int i = KxceComn_FindConnectIndex(part, fromParents.front(), nullptr, 1.0);
            const int j = KxceComn_FindConnectIndex(part, fromBranches.front(), nullptr, 1.0);
            // The port indices are used as positions in the size list, so a port that was not
            // found (negative) or that has no size of its own must be ruled out before newSizes is
            // read.
            const auto within = [&](int index) {
                return index >= 0 && static_cast<std::size_t>(index) < newSizes.size();
            };
            if (within(i) && within(j)) {
                // With the same S120 on both sides the designation is built from the neighbours
                // instead of the sizes passed in, for instance "100x100", and no turn is needed.
                if (a == b) {
                    designation = a + L"x" + b;
                } else if (newSizes[i] != a && newSizes[j] != b) {
                    // Both ends must disagree before the part is turned. With sizes "100x80", i =
                    // 0, j = 1 and neighbours of 80 and 100, both differ: view 1 becomes 2 with a
                    // turn of 90. If one end already matches, view and rotation stay.
                    const tarvo::pipe::ElbowTurn turned = tarvo::pipe::ReducingElbowTurn(view);
                    if (turned.view != view) {
                        turn = turned.turnDegrees;
                        view = turned.view;
                    }
                }
            }
        }
    }
    const std::wstring viewText = host::Format(L"%02d", view);
    // The double form takes its name from SDNM and carries the sizes in the file name, as in
    // NAME100x80-02.dxf; the other form takes SSNM and leaves them out, as in NAME-02.dxf.
    const bool doubleForm = lineKind == 1 || tarvo::pipe::PartAttribute(part, L"$PP1") == L"1";
    const std::wstring name = tarvo::pipe::PartAttribute(part, doubleForm ? L"SDNM" : L"SSNM");
    const std::wstring path = folder + L"\\" + name + (doubleForm ? designation : L"") + L"-" +
                              viewText + L".dxf";
    std::wstring figure;
    KXComn_GetKxfNameFromDxfName(path.c_str(), &figure);
    // This is the last exit with -1; from here on the part is changed.
    if (KXComn_DxfOrKxfFileExistOrNot(path.c_str(), figure.c_str()) == 0)
        return -1;
    // The turn goes with the redraw: a drawing that cannot be had leaves the part unturned.
    double before = 0;
    if (turn != 0)
        if (auto reference = host::OpenForWrite<host::BlockReference>(part)) {
            // The old angle is kept so that a failed redraw can set it back exactly. The turn is
            // in degrees and the rotation in radians, so 90 adds about 1.571.
            before = reference->RotationRad();
            (void)reference->SetRotationRad(before + turn * std::numbers::pi / 180.0);
        }
    if (!tarvo::pipe::RedrawPartInPlace(root, part, path, lineKind)) {
        if (turn != 0)
            if (auto reference = host::OpenForWrite<host::BlockReference>(part))
                (void)reference->SetRotationRad(before);
        return 1;
    }
    // The link record and SSP1 are written only once the new drawing is in place, so after a
    // failed redraw they still describe the old one. The record needs rewriting only when the view
    // has changed.
    if (turn != 0)
        WriteLinkView(part, viewText);
    (void)root.SetAttributesAndNotes(part, {L"SSP1", designation}, 0);
    return 0;
}

int PipeComn_SetHeaderPortSize(const CPipeRoot& root, const std::wstring& size,
                               host::ObjectId part, const host::ObjectIdList& parents,
                               int& neighbourPort, int& ownPort)
{
    if (PipeComn_WideAtoi(tarvo::pipe::PartAttribute(part, L"SHDR").c_str()) != 1)
        return -1;
    // Only the first joined part decides which port is changed, even when the header meets several
    // parts of the set.
    const host::ObjectIdList joined = JoinedFrom(parents, part);
    if (joined.empty())
        return -1;
    int neighbour = -1;
    const int own = KxceComn_FindConnectIndex(part, joined.front(), &neighbour, 1.0);
    if (own < 0)
        return -1;
    // Both indices are set as soon as the port is known, so a later -1 can still leave them
    // changed; callers should go by the return value.
    neighbourPort = neighbour;
    ownPort = own;
    host::StringList sizes = host::Split(tarvo::pipe::PartAttribute(part, L"SSP1"), L"x");
    // A port may follow directly after the last size but not leave a gap: with two sizes, index 2
    // is appended and index 3 is refused.
    if (static_cast<std::size_t>(own) > sizes.size())
        return -1;
    // For SSP1 "100x80" and size 50, port 1 gives "100x50" and port 2 gives "100x80x50".
    if (static_cast<std::size_t>(own) == sizes.size())
        sizes.push_back(size);
    else
        sizes[static_cast<std::size_t>(own)] = size;
    const std::wstring designation = JoinedPortSizes(sizes);
    // A result of 1, where the old drawing stays, also counts as failure here. SSP1 is not written
    // in this function, because a successful rebuild has already stored the designation.
    if (PipeComn_RebuildReducingElbow(root, part, designation, nullptr, nullptr) != 0)
        return -1;
    KxceComn_ApplyCustomSpec(part, nullptr);
    return 0;
}
