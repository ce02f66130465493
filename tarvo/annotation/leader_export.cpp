// KxAddIn_DrawLeaderLine: the add-in's leader on a context of its own.
#include "tarvo/annotation/leader_export.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/link_kinds.h"
#include "tarvo/annotation/anno_modify_context.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/annotation/leader_settings.h"
#include "tarvo/annotation/size_leader.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/attribute_routines.h"

#include "host/base/format.h"
#include "host/base/result.h"
#include "host/base/text.h"

// Turns a piece's attributes into its size text and draws a leader for a caller's pieces and
// points. The export fills a fresh context with the pieces, their texts and the points, puts the
// caller's leader values into the shared settings and then calls DrawSizeLeader. The list bounds
// are checked before those settings are written, so a refused call leaves them as they were; the
// half-arrow switch is refreshed before that check.
std::wstring LeaderSizeTextOf(host::ObjectId piece)
{
    CAttributeData attributes;
    // Only kind 2 is written as a duct; whatever else the lookup leaves here takes the pipe
    // branch.
    int kind = -1;
    (void)RootComn_GetBlockRootKind(piece, kind);
    // A kind 2 piece whose $P0K is "1" is written like a pipe, with S120 and the piping suffix.
    if (kind == 2 && attributes.GetValueAttID(piece, L"$P0K") == L"1")
        kind = 1;
    const AutoAnnoSettings& notes = AutoAnno_Settings();
    if (kind == 2) {
        std::wstring shape = attributes.GetValueAttID(piece, L"S016");
        if (shape.empty())
            shape = attributes.GetValueAttID(piece, L"S041");
        // The shape is compared in upper case, so "maru" counts as round. Any other shape, an
        // empty one included, is written from two sides and without a suffix: S121 "500" and S122
        // "300" give "500X300".
        if (host::ToUpperWide(shape) != L"MARU")
            return host::Format(L"%sX%s", attributes.GetValueAttID(piece, L"S121").c_str(),
                                attributes.GetValueAttID(piece, L"S122").c_str());
        return attributes.GetValueAttID(piece, L"S120") + notes.duct.RoundSizeSuffix;
    }
    // R120 is returned as it stands, without the piping suffix; when it is empty the piece falls
    // back to S120 below.
    if (KxceComn_IsReibaiSize() && KxceComn_IsCopperRefrigerantPipe(piece)) {
        const std::wstring r120 = attributes.GetValueAttID(piece, L"R120");
        if (!r120.empty())
            return r120;
    }
    return attributes.GetValueAttID(piece, L"S120") + notes.pipe.sizeSuffix;
}

int KxAddIn_DrawLeaderLine(const host::ObjectIdList& pieces,
                           const std::vector<host::Point3d>& points, int textSizeKind,
                           int arrangement, int arrowType, double arrowSize,
                           double spacing) noexcept
{
    namespace annotation = tarvo::annotation;
    // The function is noexcept, so an exception leaving it would end the process; the work
    // therefore runs inside Guarded, given 1, the result for nothing drawn.
    return host::Guarded(1, [&] {
        annotation::HalfArrowSwitch() =
            host::ToUpperWide(tarvo::ReadOption(L"ARROWTYPECOMBO").substr(0, 259)) == L"ON";
        // The add-in's lists are held to the context's bounds; longer ones draw nothing.
        if (pieces.size() > annotation::kMaxLeaderTargets ||
            points.size() > annotation::kMaxLeaderPoints)
            return 1;
        // The dialog's context is left alone: the add-in draws on one of its own.
        annotation::AnnoModifyContext context;
        for (const host::ObjectId piece : pieces)
            (void)context.AddTarget(piece, LeaderSizeTextOf(piece));
        for (const host::Point3d& point : points)
            (void)context.AddLeaderPoint(point);
        context.routeKind = textSizeKind;
        context.mode = 1;
        annotation::LeaderSettings& settings = annotation::Leader();
        // DrawSizeLeader is not handed these four values, so they must be in the shared settings
        // before the call. The angle correction is not among them and keeps its current value.
        settings.arrowSize = arrowSize;
        settings.spacing = spacing;
        settings.arrowType = arrowType;
        settings.arrangement = arrangement;
        return DrawSizeLeader(context, 1, 1);
    });
}
