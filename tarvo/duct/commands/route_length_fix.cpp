// The pick of straight rectangular duct pieces and the standard-length fix that redraws their
// joints.
#include "tarvo/duct/commands/route_length_fix.h"

#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/piece/piece_rebuild.h"

#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/status.h"
#include "host/base/text.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/editor/sysvars.h"

#include <string>
#include <string_view>

namespace tarvo::duct {
namespace {

// Lets the user pick one rectangular duct piece and then has its joints redrawn at a chosen
// standard length. The pick loop keeps the latest accepted piece and hands it out when the input
// ends. The fix loop takes that piece, asks for a direction point and a length, and turns the
// point into a flag of 1 or 0 by comparing its distances to the two ends. Nothing is kept from one
// round to the next.
constexpr int kRectPickEmptyErrno = 52;
constexpr std::wstring_view kDoubleLinePiecePrefix = L"RTM";

// The shape of a piece: S016, or S041 when S016 is empty.
std::wstring RectPickShapeOf(host::ObjectId piece)
{
    std::wstring shape;
    DuctCore_GetAttrValue(piece, L"S016", shape);
    if (shape.empty())
        DuctCore_GetAttrValue(piece, L"S041", shape);
    return shape;
}

// The shape comparison ignores case, the name comparison does not.
bool IsPickableRectPiece(host::ObjectId id, int prefixLength)
{
    if (!host::EqualCaseless(RectPickShapeOf(id), L"KAKU"))
        return false;
    // Clamped to 0..3, so a negative length cannot turn into a huge unsigned count. With 2 only
    // "RT" is compared, with 0 every name matches.
    const std::size_t prefix = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(prefixLength, 0)), kDoubleLinePiecePrefix.size());
    const std::wstring name = PartNameOf(id);
    // A name shorter than the prefix yields a shorter piece of text and so fails: "RT" against
    // "RTM" is a refusal, not an error.
    return std::wstring_view(name).substr(0, prefix) == kDoubleLinePiecePrefix.substr(0, prefix);
}

}  // namespace

int JointDirectionFlag(const host::Point3d& point, const host::Point3d& start,
                       const host::Point3d& end)
{
    return point.DistanceTo(start) <= point.DistanceTo(end) ? 1 : 0;
}

}  // namespace tarvo::duct

int ChgeComn_PickRectDuctPiece(host::ObjectId& out, int prefixLength)
{
    using namespace tarvo::duct;
    tarvo::PostActivateToDocument();
    host::ObjectId chosen;
    host::Status ending = host::Status::Normal;
    for (;;) {
        const host::Answer<host::Pick> answer = host::PickEntity({});
        if (answer.status == host::Status::Cancel) {
            ending = host::Status::Cancel;
            break;
        }
        // ERRNO is what tells an empty answer, which ends the loop, from a pick that hit nothing,
        // which goes on.
        if (answer.status != host::Status::Normal) {
            if (host::GetVarInt(L"ERRNO") == kRectPickEmptyErrno)
                break;
            continue;  // a pick in empty space
        }
        const host::ObjectId id = answer.value.entity;
        if (id.IsNull() || KxceComn_CheckEntityLayerLock(id, false) != 0 ||
            !IsPickableRectPiece(id, prefixLength))
            continue;
        // The old highlight goes before the new one is set. In the other order, picking the same
        // piece twice would leave it without a highlight.
        if (!chosen.IsNull())
            (void)host::Redraw(chosen, static_cast<int>(host::RedrawMode::Unhighlight));
        (void)host::Redraw(id, static_cast<int>(host::RedrawMode::Highlight));
        chosen = id;
    }
    // An empty answer leaves ending at Normal, so without a piece it has to be turned into Error
    // here, or the caller would go on with a null id.
    if (chosen.IsNull())
        return static_cast<int>(ending == host::Status::Cancel ? host::Status::Cancel
                                                               : host::Status::Error);
    (void)host::Redraw(chosen, static_cast<int>(host::RedrawMode::Unhighlight));
    out = chosen;
    return static_cast<int>(ending);
}

void ChgeComn_FixStandardLength()
{
    using namespace tarvo;
    using namespace tarvo::duct;
    for (;;) {
        host::ObjectId piece;
        const int picked = ChgeComn_PickRectDuctPiece(piece, 3);
        if (picked == static_cast<int>(host::Status::Cancel))
            return;
        // An empty answer without a piece only starts the pick again; at this prompt a cancel is
        // the way out.
        if (picked != static_cast<int>(host::Status::Normal))
            continue;
        const host::Answer<host::Point3d> direction =
            host::PromptPoint({.prompt = LoadText(res::kJointDirectionPrompt)});
        if (direction.status != host::Status::Normal)
            return;
        std::wstring standardText;
        DuctCore_GetAttrValue(piece, L"S403", standardText);
        const host::Answer<double> length = host::PromptReal(
            {.prompt = host::Format(LoadText(res::kStandardLengthPrompt).c_str(),
                                    standardText.c_str())});
        double standardLength = 0.0;
        // None is the empty answer and differs from a cancel, which falls to the last branch and
        // ends the command.
        if (length.status == host::Status::Normal)
            standardLength = length.value;
        else if (length.status == host::Status::None)
            standardLength = host::WtoF(standardText);  // an empty answer takes S403
        else
            return;
        host::Point3d start;
        host::Point3d end;
        if (RuleComn_rootPoint(piece, start, end, false) != 0)
            continue;
        // With ends at 0 and 1000 along the piece, a point at 300 gives 300 <= 700 and flag 1, a
        // point at 800 gives 0.
        const int flag = JointDirectionFlag(direction.value, start, end);
        (void)DuctCore_UpdatePieceSize(piece, host::Format(L"%lf", standardLength).c_str(), flag);
    }
}
