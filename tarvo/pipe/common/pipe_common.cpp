// The pipe route common functions the main plug-in's repairs share.
#include "tarvo/pipe/common/pipe_common.h"

#include "tarvo/app/route_watch.h"
#include "tarvo/app/settings_access.h"
#include "tarvo/app/shared/part_reads.h"
#include "tarvo/routeedit/route_edit_shared.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

namespace tarvo::pipe {
namespace {

// The part name of a block reference; nullopt for anything else.
std::optional<std::wstring> ReferencePartName(host::ObjectId id)
{
    {
        // The reference is opened only to test the type and is released at the closing brace, so
        // the name lookup below works from the id with no reader of this function still open.
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            return std::nullopt;
    }
    std::array<wchar_t, 1024> name{};
    if (KxComn_GetIDByBlockName(id, name.data()) != 0)
        return std::nullopt;
    return std::wstring(name.data());
}

// One row of the table below. PartsTypeOfName compares the letter with an upper-cased name, so a
// row with a small letter would never match.
struct SymbolLetter {
    wchar_t letter;
    int kind;
};
// Route symbols ("RB") by their third letter; "S" is decided by the fourth (SlopeKind).
constexpr SymbolLetter kSymbolKinds[] = {
    {L'4', 10}, {L'C', 4}, {L'E', 9}, {L'L', 2}, {L'R', 8}, {L'T', 3}, {L'9', 11},
};

// Expects an upper-cased name whose third letter is already known to be "S". The length tests let
// a bare "RBS" through to 7, while "RBSL" gives 5 and "RBST" gives 6.
int SlopeKind(std::wstring_view upper)
{
    if (upper.size() > 3 && upper[3] == L'L')
        return 5;
    if (upper.size() > 3 && upper[3] == L'T')
        return 6;
    return 7;
}

}  // namespace

int PartsTypeOfName(std::wstring_view partName)
{
    const std::wstring upper = host::ToUpperWide(partName);
    if (upper.starts_with(L"KK"))
        return 0;
    if (upper.starts_with(L"RT"))
        return 1;
    if (!upper.starts_with(L"RB"))
        return -1;
    // Guards the read of the third letter: a bare "RB" is still a program block and gets 12, not
    // -1.
    if (upper.size() < 3)
        return 12;
    // Decided ahead of the table, which has no "S" row; without this test such names would end as
    // 12.
    if (upper[2] == L'S')
        return SlopeKind(upper);
    for (const SymbolLetter& s : kSymbolKinds)
        if (upper[2] == s.letter)
            return s.kind;
    return 12;
}

}  // namespace tarvo::pipe

int PipeComn_PgetPartsType(host::ObjectId id)
{
    const auto name = tarvo::pipe::ReferencePartName(id);
    return name ? tarvo::pipe::PartsTypeOfName(*name) : -1;
}

void PipeComn_RemoveXData(host::ObjectId id, const wchar_t* application)
{
    if (application == nullptr || *application == L'\0')
        return;
    (void)hostutil::RemoveXData(id, application);
}

void PipeComn_UpdateDisplay()
{
    if (tarvo::ReadOption(L"UPDATEDISPLAY") == L"OFF")
        return;
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    // Flushed first, so that the display update already includes the queued graphics.
    doc->FlushGraphics();
    doc->UpdateDisplay();
}

int CPipeRoot::IsRootSD(host::ObjectId id)
{
    const auto name = tarvo::pipe::ReferencePartName(id);
    // No name has two causes: an object that cannot be opened ends here with -1, while one that
    // opens goes on to its link record, as does a block with a name other than "RT".
    if (!name) {
        if (!host::OpenForRead(id))
            return -1;
    } else {
        const std::wstring upper = host::ToUpperWide(*name);
        // Must come before the "RT" test, which "RTM" names also pass.
        if (upper.starts_with(L"RTM"))
            return 1;
        if (upper.starts_with(L"RT"))
            return 0;
    }
    const auto link = hostutil::XDataStrings(id, kxcomn::kLinkApp);
    if (!link || link->empty())
        return -1;
    const host::StringList fields = host::Split((*link)[0], L"|");
    // A record "a|b|c|" splits into a trailing empty field, which is no field of the record.
    std::size_t count = fields.size();
    if (count > 0 && fields.back().empty())
        --count;
    if (count < 2)
        return 0;
    // For "1|2|0|" the split gives four fields, the empty last one is dropped, count is 3 and
    // fields[1] gives 2.
    return host::WtoI(fields[count - 2]);
}

unsigned CPipeRoot::GetSlopeHeight(host::ObjectId id, const host::Point3d& point, double& height,
                                   host::Point3d* foot)
{
    const host::StringList record = tarvo::AttributesOf(id);
    const auto value = [&](const std::wstring& attribute) {
        return host::WtoF(tarvo::AttributeValue(record, attribute).value_or(L""));
    };
    // Set before any return, so the caller has S401 even when the result is -1.
    height = value(kxcomn::kHeightId);
    if (PipeComn_PgetPartsType(id) != 1)
        return 0;
    const double slope = value(L"S402");
    const std::vector<host::Point3d> ends = tarvo::MarksOn(id, KXLENGTH_LAYER);
    if (ends.size() < 2)
        return static_cast<unsigned>(-1);
    // The order of the marks sets the direction of the slope: a positive S402 rises from a to b.
    // Marks after the second are ignored.
    const host::Point3d& a = ends[0];
    const host::Point3d& b = ends[1];
    const double half = a.DistanceTo(b) / 2.0;
    const double acrossRad = host::AngleOf(b, a) + std::numbers::pi / 2.0;
    host::Point3d meeting;
    if (IntersectSegmentsFlat(a, b, point, host::PolarPoint(point, acrossRad, 100.0), meeting, 3) !=
        0)
        return static_cast<unsigned>(-1);
    // Written only on success; on the earlier returns the caller's point stays as it was.
    if (foot != nullptr)
        *foot = meeting;
    const double along = std::hypot(meeting.x - a.x, meeting.y - a.y);
    // S401 holds at the middle, so half the rise is taken off to get the height at a. With S401
    // 2500, S402 0.01 and length 1000, a lies at 2495 and a foot 250 along at 2497.5.
    height = height - half * slope + along * slope;
    return 0;
}
