// Rebuilding straight rack pieces after route edits.
#include "tarvo/rack/rack_piece_rebuild.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/routines/route_rule_append.h"
#include "tarvo/annotation/annotation_layer_flags.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/rack/rack_block_routines.h"
#include "tarvo/rack/rack_builder.h"
#include "tarvo/rack/rack_fitting_generators.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_link_fields.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_piece_block.h"
#include "tarvo/rack/rack_piece_drawers.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/rack/rack_route_mark.h"
#include "tarvo/rack/rack_size_texts.h"
#include "tarvo/rack/rack_utilities.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::rack {

namespace {

// Largest distance, in drawing units, at which two risers count as standing on the same point.
constexpr double kSameRiserPoint = 0.1;
constexpr const wchar_t* kAttrFormat = L"%s|%s|2|1|99|1|";

// Tests for the route-mark pieces only; a plain "RT" route line fails. The makers below use it to
// choose between the rack drawing and a plain line, or to decline the part.
bool IsRackPiece(host::ObjectId part)
{
    return host::StartsWithCaseless(duct::PartNameOf(part), L"RTM");
}

// The items read through this are S121 (width), S122 (height), S401 (level) and S304 (length).
double AttrNumber(host::ObjectId part, const wchar_t* item)
{
    return host::WtoF(duct::AttrText(part, item));
}

// Measured between the ends of the line itself, which need not be the same as the distance between
// the length points passed beside it.
double AxisLength(const host::Line& line)
{
    return line.Start().DistanceTo(line.End());
}

// In a linked section drawing, pieces can be drawn with their height as the visible width.
bool InSectionDrawing()
{
    return CurrentRackDocumentKind() == RackDocumentKind::LinkedSection;
}

// The old reference's layer and colour, when it has them.
struct OldLayer {
    // While this is false, layer and colour hold no usable values and must not be applied to a new
    // piece.
    bool read = false;
    std::wstring layer;
    int colour = 0;
};

OldLayer LayerOf(host::ObjectId part)
{
    OldLayer old;
    unsigned short colour = 0;
    old.read = GetBlockRefLayerAndColor(part, old.layer, colour) == 0;
    old.colour = colour;
    return old;
}

// The straight-piece representation flag set for a scope, its value back on every path.
class PieceStyleScope {
public:
    // The style is a global, so the scope object has to live until the piece has been drawn.
    // Copying is deleted because a second object would write the kept value back a second time.
    explicit PieceStyleScope(int style) : m_kept(RackStraightPieceStyle)
    {
        RackStraightPieceStyle = style;
    }
    ~PieceStyleScope() { RackStraightPieceStyle = m_kept; }
    PieceStyleScope(const PieceStyleScope&) = delete;
    PieceStyleScope& operator=(const PieceStyleScope&) = delete;

private:
    int m_kept;
};

// What MakeMarkPiece needs to draw one piece. The width is the one drawn, which may be the piece's
// height in a section drawing. With newPiece set, height and third are not passed to the drawing
// call.
struct MarkPiece {
    double width = 0.0;
    double height = 0.0;
    OldLayer layer;
    double third = 0.0;
    bool newPiece = false;  // drawn as a piece being built, else redrawn
};

// A new route-mark piece along the line, added to model space; null when none could be made. A
// pattern that cannot be drawn still leaves the reference with its records to the caller.
host::ObjectId MakeMarkPiece(host::Line& line, const host::Point3d& lengthStart,
                             const host::Point3d& lengthEnd, const MarkPiece& piece)
{
    host::BlockReference* raw = nullptr;
    if (MakeRouteMarkBlock(raw) != 0 || raw == nullptr)
        return {};
    // Owned from here on, so the reference is released on every path until the append call takes
    // it over.
    std::unique_ptr<host::BlockReference> reference(raw);
    if (piece.newPiece)
        (void)RackCore_DrawPieceBlock(&line, lengthStart, lengthEnd, reference.get(), piece.width,
                                      piece.layer.read, piece.layer.layer, piece.layer.colour);
    else
        (void)RackCore_RedrawPieceBlock(&line, lengthStart, lengthEnd, reference.get(),
                                        piece.width, piece.height, piece.layer.read,
                                        piece.layer.layer, piece.layer.colour, piece.third);
    // The drawing call received the layer and colour for the block's contents; here the reference
    // itself gets them too. Without an old layer the reference keeps what it was created with.
    if (piece.layer.read) {
        (void)reference->SetLayer(piece.layer.layer);
        (void)reference->SetColorIndex(piece.layer.colour);
    }
    return AppendThroughRouteRules(std::move(reference));
}

// Either pointer may be null. The new ID is written even when it is null, but the length is left
// untouched when no piece was made. The length goes out rounded by RackPieceLength.
void HandBack(host::ObjectId made, double length, host::ObjectId* newId, double* lengthOut)
{
    if (newId != nullptr)
        *newId = made;
    if (lengthOut != nullptr && !made.IsNull())
        *lengthOut = RackPieceLength(length);
}

// When the source lacks the record nothing is written, so the target keeps whatever it had.
bool CopyRecord(host::ObjectId from, host::ObjectId to, const wchar_t* app)
{
    host::StringList strings;
    if (hostutil::ReadXDataStrings(from, app, strings) != hostutil::XDataRead::Found)
        return false;
    return hostutil::WriteXDataStrings(to, app, strings) == hostutil::XDataWrite::Written;
}

// The size and level texts of a re-made piece, unless its block already carries notes: a
// piece never gets a second set.
void AddPieceTexts(host::ObjectId made, double width, double height, double level)
{
    // The size texts take whole numbers and the fraction is cut off, not rounded: a width of 199.9
    // is written as 199. The level keeps its fraction.
    if (made.IsNull() || GetBlockAnnotationLayerFlags(made) != 0)
        return;
    (void)AddRackSizeTextsById(made, static_cast<int>(width), static_cast<int>(height), level);
}

// The hidden lines of a re-made piece against the parts it crosses, at its level; with bySection
// in a section drawing by the view direction of the old piece's plan link instead.
void HideRemadePiece(host::ObjectId made, host::ObjectId oldPart, double level,
                     bool bySection = false)
{
    if (made.IsNull())
        return;
    // This branch ends the function in every case; a section drawing asked for by section never
    // falls back to the level. A KX_PLANE record with fewer than two strings gives a null view
    // direction.
    if (bySection && InSectionDrawing()) {
        const host::StringList plane = duct::RecordStrings(oldPart, L"KX_PLANE");
        if (host::Database* db = host::WorkingDatabase())
            (void)KxceComn_HideUnderPart(made, plane.size() > 1 ? plane[1].c_str() : nullptr,
                                         *db);
        return;
    }
    // The hide call takes the level as text; 2500.0 becomes "2500".
    const std::wstring text = host::Format(L"%g", level);
    (void)KxceComn_AutoHideEntity(made, text.c_str());
}

// The old reference's line weight and line type on the new one.
void CopyLineStyle(host::ObjectId from, host::ObjectId to)
{
    host::LineWeight weight = host::LineWeight::ByLayer;
    std::wstring linetype;
    {
        // The inner block closes the old entity before the new one is opened for writing. If the
        // old one cannot be opened, the new piece keeps its own style.
        auto old = host::OpenForRead<host::Entity>(from);
        if (!old)
            return;
        weight = old->GetLineWeight();
        linetype = old->Linetype();
    }
    if (auto made = host::OpenForWrite<host::Entity>(to)) {
        (void)made->SetLineWeight(weight);
        if (!linetype.empty())
            (void)made->SetLinetype(linetype);
    }
}

// A new route-mark piece along the line in the beam representation, with the old piece's
// layer, colour, size and level texts and KX_LINK record; its height drawn as width when asked
// (a section drawing). Null when none could be made.
host::ObjectId RemakeRackPiece(host::ObjectId oldPart, host::Line& line,
                               const host::Point3d& lengthStart, const host::Point3d& lengthEnd,
                               int girderStyle, bool heightAsWidth)
{
    // Covers the drawing in MakeMarkPiece, and the former style returns on the early exit as well.
    const PieceStyleScope styleScope(girderStyle);
    MarkPiece piece;
    piece.newPiece = true;
    piece.layer = LayerOf(oldPart);
    piece.height = AttrNumber(oldPart, L"S122");
    const double width = AttrNumber(oldPart, L"S121");
    // Only the drawn width changes here. The true width is kept apart for the texts below.
    piece.width = heightAsWidth ? piece.height : width;
    const host::ObjectId made = MakeMarkPiece(line, lengthStart, lengthEnd, piece);
    if (made.IsNull())
        return {};
    // The texts keep width and height whatever width was drawn.
    CopyLineStyle(oldPart, made);
    // Only KX_LINK is copied in this function. A caller that wants the attribute record on the new
    // piece copies it before erasing the old one.
    const double level = AttrNumber(oldPart, L"S401");
    AddPieceTexts(made, width, piece.height, level);
    (void)CopyRecord(oldPart, made, kxcomn::kLinkApp);
    HideRemadePiece(made, oldPart, level);
    return made;
}

}  // namespace

double RackPieceLength(double length)
{
    const int decimals = AddInSettings().realDecimals;
    // With no decimals set, 1234.5 becomes 1235. Otherwise the length is formatted to the set
    // number of decimals and read back, so the number matches its displayed text.
    if (decimals <= 0)
        return std::floor(length + 0.5);
    return host::WtoF(KxComn_RealFormat(length, decimals, 1));
}

// Uses the current rack size and route level, not those of the old part, and does not carry over
// its layer. For a rack piece the result is 0 even if nothing could be made, so the caller must
// look at newId; only the plain route line reports failure as -1.
int RackCore_MakePieceCurrentSize(host::ObjectId oldPart, host::Line* line,
                                  host::Point3d lengthStart, host::Point3d lengthEnd,
                                  host::ObjectId* newId, double* length)
{
    if (newId != nullptr)
        *newId = {};
    if (line == nullptr)
        return 0;
    if (!IsRackPiece(oldPart))
        return RuleComn_rootBlock(line, lengthStart, lengthEnd, newId, length) == 0 ? 0 : -1;
    MarkPiece piece;
    piece.width = RackCurrentWidth;
    piece.height = RackCurrentHeight;
    const host::ObjectId made = MakeMarkPiece(*line, lengthStart, lengthEnd, piece);
    AddPieceTexts(made, RackCurrentWidth, RackCurrentHeight, RackRouteLevel);
    HideRemadePiece(made, oldPart, RackRouteLevel, true);
    HandBack(made, AxisLength(*line), newId, length);
    return 0;
}

int RackCore_MakePieceOwnSize(host::ObjectId oldPart, host::Line* line, host::Point3d lengthStart,
                              host::Point3d lengthEnd, host::ObjectId* newId, double* length)
{
    if (newId != nullptr)
        *newId = {};
    // Declines with 0 and a null ID. RackPieceMaker depends on that pair: it tests the ID as well
    // as the result and then draws a plain route line instead.
    if (line == nullptr || !IsRackPiece(oldPart))
        return 0;
    MarkPiece piece;
    piece.layer = LayerOf(oldPart);
    piece.height = AttrNumber(oldPart, L"S122");
    const double width = AttrNumber(oldPart, L"S121");
    piece.width = InSectionDrawing() ? piece.height : width;
    // The slope comes from the old piece's link data and is passed on as the last argument of the
    // redraw.
    piece.third = GetRackLinkSlopeAngle(oldPart);
    const host::ObjectId made = MakeMarkPiece(*line, lengthStart, lengthEnd, piece);
    // The texts keep width and height whatever width was drawn.
    const double level = AttrNumber(oldPart, L"S401");
    AddPieceTexts(made, width, piece.height, level);
    HideRemadePiece(made, oldPart, level);
    HandBack(made, AxisLength(*line), newId, length);
    return 0;
}

// Differs from the makers above in two ways: the length handed back is the distance between the
// length points, not the length of the line, and a rack piece gets no size texts. The plain line
// gets texts from the old part's own attributes.
int RackCore_MakePieceKeepStyle(host::ObjectId oldPart, host::Line* line,
                                host::Point3d lengthStart, host::Point3d lengthEnd,
                                host::ObjectId* newId, double* length)
{
    if (newId != nullptr)
        *newId = {};
    if (line == nullptr)
        return 0;
    const OldLayer old = LayerOf(oldPart);
    host::ObjectId made;
    if (!IsRackPiece(oldPart)) {
        (void)RuleComn_rootBlock(line, lengthStart, lengthEnd, &made, nullptr);
        AddPieceTexts(made, AttrNumber(oldPart, L"S121"), AttrNumber(oldPart, L"S122"),
                      AttrNumber(oldPart, L"S401"));
        if (!made.IsNull() && old.read)
            if (auto reference = host::OpenForWrite<host::Entity>(made)) {
                (void)reference->SetLayer(old.layer);
                (void)reference->SetColorIndex(old.colour);
            }
    } else {
        // Drawn at the current rack size without the old layer; layer and colour are set on the
        // finished reference afterwards.
        MarkPiece piece;
        piece.width = RackCurrentWidth;
        piece.height = RackCurrentHeight;
        made = MakeMarkPiece(*line, lengthStart, lengthEnd, piece);
        if (!made.IsNull() && old.read)
            if (auto reference = host::OpenForWrite<host::Entity>(made)) {
                (void)reference->SetLayer(old.layer);
                (void)reference->SetColorIndex(old.colour);
            }
    }
    HandBack(made, lengthStart.DistanceTo(lengthEnd), newId, length);
    return 0;
}

int RackCore_ReplaceMarkPiece(host::ObjectId oldPart, host::Line* line,
                              host::Point3d lengthStart, host::Point3d lengthEnd,
                              host::ObjectId* newId, double* length)
{
    if (newId != nullptr)
        *newId = {};
    if (line == nullptr || !IsRackPiece(oldPart))
        return 0;
    std::vector<std::wstring> fields;
    const bool linked = ReadRackLinkFields(oldPart, fields);
    // Field 1 of KX_LINK holds the representation style; without a record, or with fewer than two
    // fields, 0 is used. The old piece is neither erased nor are its attributes copied here; both
    // are left to the caller.
    const int style = linked && fields.size() > 1 ? host::WtoI(fields[1]) : 0;
    const host::ObjectId made =
        RemakeRackPiece(oldPart, *line, lengthStart, lengthEnd, style, InSectionDrawing());
    HandBack(made, AxisLength(*line), newId, length);
    return 0;
}

// Accepts every "RT" name, so a plain route line also comes out as a route-mark piece. The result
// is 0 in all cases; a caller sees success only by the changed ID in piece.
int RackCore_RedrawPieceWithKind(host::ObjectId& piece, int girderStyle)
{
    if (!host::StartsWithCaseless(duct::PartNameOf(piece), L"RT"))
        return 0;
    const std::vector<host::Point3d> ends = duct::ConnectPointsOf(piece);
    const std::vector<host::Point3d> lengths = duct::LengthPointsOf(piece);
    if (ends.size() < 2)
        return 0;
    host::Line axis(ends[0], ends[1]);
    // The length points are used only when both exist; otherwise the connection points stand in
    // for them.
    const host::Point3d lengthStart = lengths.size() >= 2 ? lengths[0] : ends[0];
    const host::Point3d lengthEnd = lengths.size() >= 2 ? lengths[1] : ends[1];
    const host::ObjectId made =
        RemakeRackPiece(piece, axis, lengthStart, lengthEnd, girderStyle, false);
    // Nothing has been removed yet, so a failed drawing leaves the old piece and the caller's ID
    // as they were. After this the attributes are copied before the old piece is erased, because
    // they are read from it.
    if (made.IsNull())
        return 0;
    (void)CopyRecord(piece, made, kxcomn::kAttributeApp);
    (void)RuleComn_eraseAll(piece);
    piece = made;
    return 0;
}

int RackCore_RedrawPieceFromAttributes(host::ObjectId piece, const host::Point3d& start,
                                       const host::Point3d& end, const host::Point3d& lengthStart,
                                       const host::Point3d& lengthEnd)
{
    // A plain route line has no route-mark definition to redraw.
    if (!IsRackPiece(piece))
        return -1;
    // Read by ID before the piece is opened for writing below.
    const double width = AttrNumber(piece, L"S121");
    auto reference = host::OpenForWrite<host::BlockReference>(piece);
    if (!reference)
        return -1;
    host::Line axis(start, end);
    // Redraws the definition of the existing reference, so the piece keeps its ID. The width is
    // the piece's own, the height the current rack height. The false flag says that no old layer
    // is given; the empty name and the 0 only fill the places.
    return RackCore_RedrawPieceBlock(&axis, lengthStart, lengthEnd, reference.get(), width,
                                     RackCurrentHeight, false, L"", 0, 0.0);
}

// Registers the redraw in place, not one of the makers that create a new piece, so the signature
// of that function must stay the one the builder hook expects.
void InstallRackPieceBuilder()
{
    SetRackPieceBuilder(&RackCore_RedrawPieceFromAttributes);
}

// Replaces two aligned pieces by one spanning both. The ID in first is cleared at once and set
// again only at the end, so a null value on return means that nothing was joined and both old
// pieces are still there.
void RackCore_JoinPieces(host::ObjectId& first, host::ObjectId second)
{
    const host::ObjectId a = first;
    first = {};
    const std::vector<host::Point3d> firstLength = duct::LengthPointsOf(a);
    const std::vector<host::Point3d> secondLength = duct::LengthPointsOf(second);
    host::Point3d s1, e1, s2, e2;
    if (firstLength.size() < 2 || secondLength.size() < 2 ||
        RuleComn_rootPoint(a, s1, e1, false) != 0 || RuleComn_rootPoint(second, s2, e2, false) != 0)
        return;
    if (!RuleComn_isDirection(s1, e1, s2, e2, true))
        return;
    host::Point3d far, lowest, farLength, lowestLength;
    RackCore_OuterEnds(s1, e1, s2, e2, far, lowest);
    RackCore_OuterEnds(firstLength[0], firstLength[1], secondLength[0], secondLength[1], farLength,
                       lowestLength);
    // The axis runs from lowest to far, and the length points are passed in that same order below,
    // so start and end belong to the same side in both pairs.
    host::Line axis(lowest, far);
    host::ObjectId made;
    (void)RackCore_ReplaceMarkPiece(a, &axis, lowestLength, farLength, &made, nullptr);
    // The replace call returns 0 even when it makes nothing, for instance when a is a plain route
    // line, so the ID is the only sign. The attribute copy must come before S304 is set: it brings
    // over the old length of a, and RackCore_SetAttrNumber fails on a piece without the record.
    if (made.IsNull())
        return;
    (void)CopyRecord(a, made, kxcomn::kLinkApp);
    (void)CopyRecord(a, made, kxcomn::kAttributeApp);
    (void)RackCore_SetAttrNumber(made, lowestLength.DistanceTo(farLength), L"S304");
    // The group is looked up through a, so this has to happen before a is erased.
    if (const host::ObjectId group = duct::FirstRouteGroupOfKind(a, kRackRouteKind);
        !group.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, made, name);
    }
    (void)RuleComn_eraseAll(a);
    (void)RuleComn_eraseAll(second);
    KxceComn_Draw3D(made, 0, 1);
    first = made;
    UpdateRackEndSymbols(made);
}

// Not a pure test: when the riser is the longer of the two, the other one is erased. The riser
// itself is never erased here; on true that is left to the caller.
bool RackCore_IsShorterDuplicateRiser(host::ObjectId group, host::ObjectId riser)
{
    host::ObjectIdList members;
    if (RootComn_GetGroupMember(group, members) != 0)
        return false;
    const auto insertion = [](host::ObjectId id) -> std::optional<host::Point3d> {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            return std::nullopt;
        return reference->Position();
    };
    const std::optional<host::Point3d> at = insertion(riser);
    if (!at)
        return false;
    for (const host::ObjectId other : members) {
        // The riser may already be a member of the group and must not be compared with itself.
        if (other == riser || GetRackPartType(other) != kRiserType)
            continue;
        const std::optional<host::Point3d> otherAt = insertion(other);
        if (!otherAt || otherAt->DistanceTo(*at) > kSameRiserPoint)
            continue;
        // Equal lengths count as shorter, so of two identical risers the one already found in the
        // group stays. A riser of 3000 against another of 2500 erases the other and gives false;
        // against one of 3000 it gives true. The first riser found at the point decides, and later
        // members are not looked at.
        if (AttrNumber(riser, L"S304") <= AttrNumber(other, L"S304"))
            return true;
        (void)RuleComn_eraseAll(other);
        return false;
    }
    return false;
}

int RackCore_SetAttrNumber(host::ObjectId id, double value, const wchar_t* attributeId)
{
    host::StringList attributes;
    if (hostutil::ReadXDataStrings(id, kxcomn::kAttributeApp, attributes) !=
            hostutil::XDataRead::Found ||
        attributes.empty())
        return -1;
    duct::SetOrAppendAttr(attributes, attributeId, host::Format(L"%g", value), kAttrFormat);
    return hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, attributes, true) ==
                   hostutil::XDataWrite::Written
               ? 0
               : -1;
}

}  // namespace tarvo::rack
