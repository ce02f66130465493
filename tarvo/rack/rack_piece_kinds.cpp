// The name-based decisions of the cable-rack engine.
#include "tarvo/rack/rack_piece_kinds.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/linked_doc_ops.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/rack/rack_link_fields.h"
#include "tarvo/rack/rack_piece_params.h"
#include "tarvo/rack/rack_section_names.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace tarvo::rack {

// Classifies a rack piece by its part name and, where the name is not enough, by the view type in
// its link record. GetRackPieceKind sends RBST9 names to StandNineKind and others through
// GetSymbolCodeOfName, with codes 3 and 4 refined by MarkedKind. While this flag is non-zero, the
// name comes from SectionEditName, which looks up the counterpart in the linked document and
// translates its name. The flag is shared state that is only read here, so its value at the time
// of the call decides which name counts. GetRackLevelChangeClass ignores it and uses the piece's
// own name.
int SectionEditFlag = 0;

namespace {

// The answer for a piece whose name is empty, including a section name that could not be
// translated.
constexpr int kUnknownKind = 100;
// Counted from zero, so a record needs at least six fields to hold it.
constexpr std::size_t kViewTypeField = 5;
// SHDR pieces read field 5 only from a record of this many fields.
constexpr std::size_t kMarkedRecordFields = 7;
// RBST9 pieces with a shorter record are 35.
constexpr std::size_t kStandNineFields = 6;

// least must be 6 or more, or the index could pass the end of the record. A shorter record gives
// 0, which MarkedKind treats as no special view.
int ViewTypeField(const std::vector<std::wstring>& fields, std::size_t least)
{
    return fields.size() >= least ? host::WtoI(fields[kViewTypeField]) : 0;
}

int StandNineKind(host::ObjectId piece)
{
    // A missing or short record gives 35, but a record with an unlisted view type gives 37; type
    // 3, for instance, gives 36.
    std::vector<std::wstring> fields;
    if (!ReadRackLinkFields(piece, fields) || fields.size() < kStandNineFields)
        return 35;
    switch (host::WtoI(fields[kViewTypeField])) {
        case 1:
        case 2:
            return 34;
        case 5:
        case 6:
            return 35;
        case 3:
        case 4:
            return 36;
        default:
            return 37;
    }
}

// RBL (3) and RBT (4) pieces marked SHDR = "1" by their view type.
int MarkedKind(host::ObjectId piece, int kind)
{
    CAttributeData attributes;
    if (attributes.GetValueAttID(piece, L"SHDR") != L"1")
        return kind;
    // If no fields are read, the type is 0 and both branches below return the kind unchanged.
    std::vector<std::wstring> fields;
    (void)ReadRackLinkFields(piece, fields);
    const int type = ViewTypeField(fields, kMarkedRecordFields);
    // The two kinds pair the view types differently: here 3 goes with 6 and 4 with 5, while for
    // kind 4 type 3 goes with 4, and 5 and 6 stand alone. The branches therefore cannot share one
    // table.
    if (kind == 3)
        return type == 3 || type == 6 ? 8 : type == 4 || type == 5 ? 9 : 3;
    switch (type) {
        case 3:
        case 4:
            return 23;
        case 5:
            return 11;
        case 6:
            return 10;
        default:
            return 4;
    }
}

// The direction of a straight piece's axis, else the block rotation, in degrees.
double PieceAngle(host::ObjectId piece, const std::wstring& name)
{
    // DrawPiece turns a straight piece inside its definition and only moves the reference, so the
    // block rotation does not show its direction. The rotation serves as fallback when the axis
    // cannot be read.
    if (host::StartsWithCaseless(name, L"RT-") || host::StartsWithCaseless(name, L"RTM-")) {
        host::Point3d start, end;
        if (RuleComn_rootPoint(piece, start, end, false) == 0)
            return std::atan2(end.y - start.y, end.x - start.x) * 180.0 / std::numbers::pi;
    }
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    return reference ? reference->RotationRad() * 180.0 / std::numbers::pi : 0.0;
}

// The name classified in a section document: the section name of the linked counterpart (the
// piece itself when the partner or the counterpart is not found).
std::wstring SectionEditName(host::ObjectId piece)
{
    // The letter is taken from the piece itself, before source may change to the counterpart, and
    // is empty when the link data has fewer than two strings.
    const host::StringList plane =
        hostutil::XDataStrings(piece, kPlaneLinkApp).value_or(host::StringList{});
    const std::wstring letter = plane.size() > 1 ? plane[1] : std::wstring();
    host::ObjectId source = piece;
    if (host::Document* partner = duct::LinkedDocumentOfCurrent()) {
        host::ObjectId linked;
        if (KxceComn_GetPlaneLink(piece, *partner, nullptr, &linked) == 0 && !linked.IsNull())
            source = linked;
    }
    // Name, link fields and angle all come from the same source, so that the mapping does not mix
    // values of the piece and its counterpart.
    const std::wstring name = duct::PartNameOf(source);
    std::vector<std::wstring> fields;
    (void)ReadRackLinkFields(source, fields);
    // If the mapping writes nothing, this stays empty and GetRackPieceKind answers 100.
    std::wstring translated;
    MapRackSymbolToSectionName(name, letter, ViewTypeField(fields, kViewTypeField + 1),
                               PieceAngle(source, name), translated);
    return translated;
}

}  // namespace

int GetRackPieceKind(host::ObjectId piece)
{
    const std::wstring name =
        SectionEditFlag != 0 ? SectionEditName(piece) : duct::PartNameOf(piece);
    if (name.empty())
        return kUnknownKind;
    // StandNineKind and MarkedKind get the piece itself, so they read its own records even when
    // the name came from the counterpart.
    if (host::StartsWithCaseless(name, L"RBST9"))
        return StandNineKind(piece);
    const int kind = GetSymbolCodeOfName(name);
    return kind == 3 || kind == 4 ? MarkedKind(piece, kind) : kind;
}

int GetRackLevelChangeClass(host::ObjectId piece)
{
    const std::wstring name = duct::PartNameOf(piece);
    const auto begins = [&](const wchar_t* prefix) {
        return host::StartsWithCaseless(name, prefix);
    };
    // The longer prefixes must come before the plain "RBS" test below, which would also match
    // RBS-, RBSLU- and RBSLD- names.
    if (begins(L"RBS-"))
        return 1;
    if (begins(L"RBSLU-"))
        return 2;
    if (begins(L"RBSLD-"))
        return 3;
    const int view = GetRackViewNumber(piece);
    // Views 3 and 6 give the same class as RBSLU- names, views 4 and 5 the same as RBSLD-, and any
    // other view gives 0.
    if (begins(L"RB45L-"))
        return view == 3 || view == 6 ? 2 : view == 4 || view == 5 ? 3 : 0;
    if (begins(L"RBS")) {
        // The view is decided before the code: LJD141 gives 3 in view 5 and 2 in view 6, but 0 in
        // any other view, where a different code gives 4.
        const std::wstring code = GetRackFittingCode(piece);
        const bool riserEnd =
            host::EqualCaseless(code, L"LJD141") || host::EqualCaseless(code, L"LJD461");
        return view == 5 ? 3 : view == 6 ? 2 : riserEnd ? 0 : 4;
    }
    if (begins(L"KK-"))
        return 5;
    // The dash in "RB-" keeps this from matching every other name that begins with RB.
    if (begins(L"RBHP-") || begins(L"RB-"))
        return 4;
    return 0;
}

}  // namespace tarvo::rack
