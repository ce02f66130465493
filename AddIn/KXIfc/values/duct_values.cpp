/*
 * Answers duct property values as text, one function per value. Most functions build a DuctPiece,
 * which reads the piece's parameter items, its fitting code and whether it is of a straight kind,
 * then pick a key by those and format the number; straight pieces take several sizes from
 * attributes instead. Values that make the same choice share a helper in duct_value_steps. No
 * piece data is kept here between calls, so each DuctPiece reads the piece afresh. Empty text and
 * "0" are different answers, and which one an unlisted code gets varies by family.
 */
#include "AddIn/KXIfc/values/duct_values.h"

#include "AddIn/KXIfc/app/strings.h"
#include "AddIn/KXIfc/values/export_piece_state.h"
#include "AddIn/KXIfc/values/parameter_list.h"
#include "AddIn/KXIfc/values/piece_data.h"
#include "hostutil/files.h"
#include "kxcomn/data/route/part_properties.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <cmath>
#include <initializer_list>

namespace kxifc::value {

namespace duct_value_steps {

// What one piece's values read, once per member.
struct DuctPiece {
    // Filled in declaration order: items before straight, and code last, in the constructor's
    // body, since its lookup needs items.
    host::ObjectId id;
    host::StringList items;
    std::wstring code;
    bool straight;

    explicit DuctPiece(host::ObjectId piece)
        : id(piece), items(DuctParaItems(piece)), straight(IsStraightKind(PieceKind(piece)))
    {
        (void)ValueOfKeyInParameterList(items, LoadIfcString(res::kFittingCodeKey), code);
    }
    bool Has(const std::wstring& key) const
    {
        std::wstring unused;
        return ValueOfKeyInParameterList(items, key, unused) == 0;
    }
    std::wstring Text(const std::wstring& key) const
    {
        std::wstring text;
        (void)ValueOfKeyInParameterList(items, key, text);
        return text;
    }
    // A double cannot show that a key was absent; a caller that must know asks Has first, as
    // CircularDuctElbow_td does.
    double Number(const std::wstring& key) const { return ApiComn_atof(Text(key).c_str()); }
    // Compares the whole code in exact case, so ljd111 is not LJD111.
    bool CodeIs(std::initializer_list<const wchar_t*> codes) const
    {
        for (const wchar_t* c : codes)
            if (code == c)
                return true;
        return false;
    }
};

std::wstring Upper(const std::wstring& text)
{
    return host::ToUpperWide(text);
}

// A branch share: the widths' product over their sum, "0" for a sum of 0.
std::wstring Share(double width, double part, double sum)
{
    // A width of 600 with a part of 300 and a sum of 600 gives 600 * 300 / 600 = 300; the sum is
    // tested before it divides.
    return sum == 0 ? L"0" : NumberText(width * part / sum);
}

}  // namespace duct_value_steps

// Empty, not "0", for kind 1 and once three materials are held in the shared piece state, so the
// answer depends on whether the materials were read before this call.
std::wstring DuctDamper_fg(host::ObjectId piece)
{
    if (PieceKind(piece) == 1 || PieceState().materials.size() >= 3)
        return {};
    // The brackets are part of each mark, so (FD) is not found inside (SFD). Order matters only
    // for a name with several marks: one holding (VD) and (FD) answers 2, as (FD) stands earlier.
    static const std::pair<const wchar_t*, const wchar_t*> kMarks[] = {
        {L"(SFMD)", L"10"}, {L"(PFD)", L"9"}, {L"(HFD)", L"8"}, {L"(SFD)", L"7"}, {L"(PD)", L"6"},
        {L"(CD)", L"5"},    {L"(MD)", L"4"},  {L"(FVD)", L"3"}, {L"(FD)", L"2"},  {L"(VD)", L"1"}};
    const std::wstring name = AttrText(piece, L"SBNM");
    for (const auto& [mark, kind] : kMarks)
        if (name.find(mark) != std::wstring::npos)
            return kind;
    return L"0";
}

std::wstring CircularDuctDamper_na(host::ObjectId piece)
{
    return NumberText(duct_value_steps::DuctPiece(piece).Number(L"L2:") / 2);
}

std::wstring CircularDuctElbow_na(host::ObjectId piece)
{
    const duct_value_steps::DuctPiece p(piece);
    return NumberText(p.Number(L"L1:") + p.Number(L"B:"));
}

std::wstring CircularDuctElbow_nb(host::ObjectId piece)
{
    const duct_value_steps::DuctPiece p(piece);
    return NumberText(p.Number(L"L2:") + p.Number(L"B:"));
}

// The material text is passed on as it stands, except that one reading as 2 becomes 25: "4" stays
// "4", "2" gives "25". Without the key the answer is "0".
std::wstring CircularDuctElbow_td(host::ObjectId piece)
{
    const duct_value_steps::DuctPiece p(piece);
    if (!p.Has(L"材質:"))
        return L"0";
    const std::wstring material = p.Text(L"材質:");
    return host::WtoI(material) == 2 ? L"25" : material;
}

std::wstring CircularDuctFlexible_da(host::ObjectId piece)
{
    const duct_value_steps::DuctPiece p(piece);
    return p.straight ? AttrText(piece, L"S120") : NumberText(p.Number(L"D1:"));
}

std::wstring CircularDuctFlexible_fg(host::ObjectId piece)
{
    return AttrText(piece, L"STYP").compare(L"消音フレキ") >= 0 ? L"1" : L"0";
}

std::wstring CircularDuctFlexible_a2ang(host::ObjectId piece)
{
    return NumberText(duct_value_steps::DuctPiece(piece).Number(L"A2:"));
}

std::wstring CircularDuctFlexible_inang(host::ObjectId piece)
{
    return NumberText(duct_value_steps::DuctPiece(piece).Number(L"複線角度:"));
}

namespace duct_value_steps {

// One axis of the origin point with six decimals: 1234.5 gives 1234.500000. A non-zero result of
// the lookup means no point, and the fallback is written in the same form.
std::wstring OriginCoordinate(host::ObjectId piece, bool y)
{
    host::Point3d origin;
    if (RootComn_GetOriginPoint(piece, origin) != 0)
        return L"0.000000";
    return host::Format(L"%f", y ? origin.y : origin.x);
}

}  // namespace duct_value_steps

std::wstring CircularDuctFlexible_insx(host::ObjectId piece)
{
    return duct_value_steps::OriginCoordinate(piece, false);
}

std::wstring CircularDuctFlexible_insy(host::ObjectId piece)
{
    return duct_value_steps::OriginCoordinate(piece, true);
}

// Unlike insx and insy, this comes from an attribute and not from the origin point's third
// coordinate.
std::wstring CircularDuctFlexible_insz(host::ObjectId piece)
{
    return AttrText(piece, L"S401");
}

// Renumbers the view for two codes only, in either letter case since the code is upper-cased
// first: LJD421X maps 1, 2, 5 and 6 to 7, 8, 11 and 12, and LJD421Y maps 1 to 4 to 13 to 16. The
// whole part chooses the row, but a number with no row goes out as it was read, fraction included:
// 3 under LJD421X stays 3.
std::wstring CircularDuctFlexible_vsno(host::ObjectId piece)
{
    const duct_value_steps::DuctPiece p(piece);
    const double view = p.Number(L"VsNo:");
    const int whole = static_cast<int>(view);
    const std::wstring code = duct_value_steps::Upper(p.code);
    if (code == L"LJD421X") {
        switch (whole) {
            case 1:
                return L"7";
            case 2:
                return L"8";
            case 5:
                return L"11";
            case 6:
                return L"12";
            default:
                break;
        }
    } else if (code == L"LJD421Y") {
        if (whole >= 1 && whole <= 4)
            return std::to_wstring(whole + 12);
    }
    return NumberText(view);
}

// A straight piece answers from its attribute before the code is looked at. Of the rest only
// LJD410 and LJD461 have a value, from D1 and D2.
std::wstring CircularDuctStraight_da(host::ObjectId piece)
{
    const duct_value_steps::DuctPiece p(piece);
    if (p.straight)
        return AttrText(piece, L"S120");
    if (p.CodeIs({L"LJD410"}))
        return NumberText(p.Number(L"D1:"));
    if (p.CodeIs({L"LJD461"}))
        return NumberText(p.Number(L"D2:"));
    return L"0";
}

// A piece that is not straight reads D2 here whatever its code, where CircularDuctStraight_da
// answers "0" for an unlisted one.
std::wstring CircularDuctStraight_db(host::ObjectId piece)
{
    const duct_value_steps::DuctPiece p(piece);
    return p.straight ? AttrText(piece, L"S120") : NumberText(p.Number(L"D2:"));
}

std::wstring CircularDuctStraight_na(host::ObjectId piece)
{
    const duct_value_steps::DuctPiece p(piece);
    if (!p.straight && p.CodeIs({L"LJD461"}))
        return NumberText(p.Number(L"l2:") / 2);
    return L"0";
}

std::wstring DuctStraight_spal(host::ObjectId piece)
{
    return duct_value_steps::DuctPiece(piece).Text(LoadIfcString(res::kSinglePlacementKey));
}

// L2 of 400 gives 200 - 75 = 125. The absolute value keeps the answer from going negative below
// 150: 100 gives 25.
std::wstring RectangularDuctDamper_box(host::ObjectId piece)
{
    return NumberText(std::abs(duct_value_steps::DuctPiece(piece).Number(L"L2:") / 2 - 75));
}

std::wstring RectangularDuctElbow_ro(host::ObjectId piece)
{
    const duct_value_steps::DuctPiece p(piece);
    return NumberText(p.Number(L"W1:") + p.Number(L"R2:"));
}

// A negative T1 is answered as "0".
std::wstring RectangularDuctElbow_tw(host::ObjectId piece)
{
    const double thickness = duct_value_steps::DuctPiece(piece).Number(L"T1:");
    return thickness >= 0 ? NumberText(thickness) : L"0";
}

namespace duct_value_steps {

// The same three codes are spelled out again in BranchValue; a code added to one place only would
// make RectangularDuctOther_fg and the sizes disagree.
constexpr std::initializer_list<const wchar_t*> kBranchCodes = {L"LJD141", L"LMDP011", L"LJD11T"};

// A branch member: the LJD141 key, the key of the other two codes (null: "0"); "0" otherwise.
std::wstring BranchValue(host::ObjectId piece, const wchar_t* key141, const wchar_t* keyOthers)
{
    const DuctPiece p(piece);
    if (p.straight)
        return L"0";
    if (p.CodeIs({L"LJD141"}))
        return NumberText(p.Number(key141));
    if (p.CodeIs({L"LMDP011", L"LJD11T"}))
        return keyOthers != nullptr ? NumberText(p.Number(keyOthers)) : L"0";
    return L"0";
}

// For LJD141 keySL is not used, so both lengths are the same: L2 500 and L4 200 give 300. LJD11T
// reads keySL; LMDP011, though a branch code, answers "0".
std::wstring BranchLength(host::ObjectId piece, const wchar_t* keySL)
{
    const DuctPiece p(piece);
    if (p.straight)
        return L"0";
    if (p.CodeIs({L"LJD141"}))
        return NumberText(p.Number(L"L2:") - p.Number(L"L4:"));
    if (p.CodeIs({L"LJD11T"}))
        return NumberText(p.Number(keySL));
    return L"0";
}

}  // namespace duct_value_steps

std::wstring RectangularDuctOther_ha(host::ObjectId piece)
{
    return duct_value_steps::BranchValue(piece, L"H4:", L"H1:");
}

std::wstring RectangularDuctOther_hb(host::ObjectId piece)
{
    return duct_value_steps::BranchValue(piece, L"H2:", L"H2:");
}

std::wstring RectangularDuctOther_wa(host::ObjectId piece)
{
    return duct_value_steps::BranchValue(piece, L"W4:", L"W1:");
}

std::wstring RectangularDuctOther_wb(host::ObjectId piece)
{
    return duct_value_steps::BranchValue(piece, L"W2:", L"W2:");
}

std::wstring RectangularDuctOther_na(host::ObjectId piece)
{
    return duct_value_steps::BranchLength(piece, L"SL1:");
}

std::wstring RectangularDuctOther_nb(host::ObjectId piece)
{
    return duct_value_steps::BranchLength(piece, L"SL2:");
}

// Empty text for a piece that is no branch, where the sizes and lengths above answer "0".
std::wstring RectangularDuctOther_fg(host::ObjectId piece)
{
    const duct_value_steps::DuctPiece p(piece);
    return !p.straight && p.CodeIs(duct_value_steps::kBranchCodes) ? L"0" : L"";
}

namespace duct_value_steps {

// An S-curve member: the value of LJD11E and LJD112, that of LJD113D; empty for other codes.
template <class Curved>
std::wstring SCurveValue(host::ObjectId piece, const wchar_t* keySL, Curved curved)
{
    // No test for straight here: the code alone decides. keySL may be null and then means "0", and
    // curved runs only for LJD113D.
    const DuctPiece p(piece);
    if (p.CodeIs({L"LJD11E", L"LJD112"}))
        return keySL != nullptr ? NumberText(p.Number(keySL)) : L"0";
    if (p.CodeIs({L"LJD113D"}))
        return NumberText(curved(p));
    return {};
}

}  // namespace duct_value_steps

// For LJD113D, l4 800 and l3 200 give 800 - 100 = 700.
std::wstring RectangularDuctSCurve_la(host::ObjectId piece)
{
    return duct_value_steps::SCurveValue(piece, nullptr, [](const duct_value_steps::DuctPiece& p) {
        return p.Number(L"l4:") - p.Number(L"l3:") / 2;
    });
}

std::wstring RectangularDuctSCurve_na(host::ObjectId piece)
{
    return duct_value_steps::SCurveValue(
        piece, L"SL1:", [](const duct_value_steps::DuctPiece& p) { return p.Number(L"l1:"); });
}

std::wstring RectangularDuctSCurve_nb(host::ObjectId piece)
{
    return duct_value_steps::SCurveValue(
        piece, L"SL2:", [](const duct_value_steps::DuctPiece& p) { return p.Number(L"l2:"); });
}

std::wstring RectangularDuctSCurve_nc(host::ObjectId piece)
{
    return duct_value_steps::SCurveValue(
        piece, nullptr, [](const duct_value_steps::DuctPiece& p) { return p.Number(L"l3:"); });
}

// A constant 0, still sent through SCurveValue so that other codes get empty text and not "0".
std::wstring RectangularDuctSCurve_ria(host::ObjectId piece)
{
    return duct_value_steps::SCurveValue(piece, nullptr,
                                         [](const duct_value_steps::DuctPiece&) { return 0.0; });
}

// For LJD113D, Z3 100, H3 200 and H1 300 give 100 - 100 + 150 = 150.
std::wstring RectangularDuctSCurve_za(host::ObjectId piece)
{
    return duct_value_steps::SCurveValue(piece, nullptr, [](const duct_value_steps::DuctPiece& p) {
        return p.Number(L"Z3:") - p.Number(L"H3:") / 2 + p.Number(L"H1:") / 2;
    });
}

namespace duct_value_steps {

std::wstring StraightSize(host::ObjectId piece, const wchar_t* attribute, const wchar_t* key)
{
    const DuctPiece p(piece);
    return p.straight ? AttrText(piece, attribute) : NumberText(p.Number(key));
}

// Only LJD110 has this length; a straight piece gets "0" unless it carries that code.
std::wstring StraightLength(host::ObjectId piece, const wchar_t* key)
{
    const DuctPiece p(piece);
    return p.CodeIs({L"LJD110"}) ? NumberText(p.Number(key)) : L"0";
}

}  // namespace duct_value_steps

// For a straight piece ha and hb read the same attribute and so agree; other pieces read H1 and H2
// apart.
std::wstring RectangularDuctStraight_ha(host::ObjectId piece)
{
    return duct_value_steps::StraightSize(piece, L"S122", L"H1:");
}

std::wstring RectangularDuctStraight_hb(host::ObjectId piece)
{
    return duct_value_steps::StraightSize(piece, L"S122", L"H2:");
}

std::wstring RectangularDuctStraight_wa(host::ObjectId piece)
{
    return duct_value_steps::StraightSize(piece, L"S121", L"W1:");
}

std::wstring RectangularDuctStraight_wb(host::ObjectId piece)
{
    return duct_value_steps::StraightSize(piece, L"S121", L"W2:");
}

std::wstring RectangularDuctStraight_na(host::ObjectId piece)
{
    return duct_value_steps::StraightLength(piece, L"SL1:");
}

std::wstring RectangularDuctStraight_nb(host::ObjectId piece)
{
    return duct_value_steps::StraightLength(piece, L"SL2:");
}

// sb and sd are the parts of W1 that fall to W2 and W4. The W3 part is not answered, but it counts
// in the sum: W1 600 with 300, 200 and 100 gives sb 300 and sd 100.
std::wstring RectangularDuctThreeWayJunction_sb(host::ObjectId piece)
{
    const duct_value_steps::DuctPiece p(piece);
    return duct_value_steps::Share(p.Number(L"W1:"), p.Number(L"W2:"),
                                   p.Number(L"W2:") + p.Number(L"W3:") + p.Number(L"W4:"));
}

std::wstring RectangularDuctThreeWayJunction_sd(host::ObjectId piece)
{
    const duct_value_steps::DuctPiece p(piece);
    return duct_value_steps::Share(p.Number(L"W1:"), p.Number(L"W4:"),
                                   p.Number(L"W2:") + p.Number(L"W3:") + p.Number(L"W4:"));
}

std::wstring RectangularDuctTwoWayJunction_fgsb(host::ObjectId piece)
{
    return duct_value_steps::DuctPiece(piece).CodeIs({L"LJD150", L"LJD140", L"LJD151"}) ? L"1"
                                                                                        : L"";
}

// Three answers: "1" for LJD150 and LJD151, "0" for LJD140, empty for other codes. fgsb gives "1"
// for all three.
std::wstring RectangularDuctTwoWayJunction_fgsc(host::ObjectId piece)
{
    const duct_value_steps::DuctPiece p(piece);
    if (p.CodeIs({L"LJD150", L"LJD151"}))
        return L"1";
    return p.CodeIs({L"LJD140"}) ? L"0" : L"";
}

std::wstring RectangularDuctTwoWayJunction_rc(host::ObjectId piece)
{
    const duct_value_steps::DuctPiece p(piece);
    if (p.CodeIs({L"LJD150"}))
        return NumberText(p.Number(L"A3:"));
    return p.CodeIs({L"LJD140", L"LJD151"}) ? L"0" : L"";
}

// The same share with two branches: W1 500, W2 300 and W3 200 give 300.
std::wstring RectangularDuctTwoWayJunction_sb(host::ObjectId piece)
{
    const duct_value_steps::DuctPiece p(piece);
    return duct_value_steps::Share(p.Number(L"W1:"), p.Number(L"W2:"),
                                   p.Number(L"W2:") + p.Number(L"W3:"));
}

namespace duct_value_steps {

// A transition member: the value for LJD111, that for LJD411; "0" for other codes.
std::wstring TransitionValue(host::ObjectId piece, double (*of111)(const DuctPiece&),
                             double (*of411)(const DuctPiece&))
{
    // of111 and of411 are plain function pointers, so the lambdas passed in must not capture.
    const DuctPiece p(piece);
    if (p.CodeIs({L"LJD111"}))
        return NumberText(of111(p));
    if (p.CodeIs({L"LJD411"}))
        return NumberText(of411(p));
    return L"0";
}

}  // namespace duct_value_steps

// The two codes number their ends in opposite order: LJD111 has D2 with H1 and W1, LJD411 has D1
// with H2 and W2. The same swap runs through db, ha and wa.
std::wstring RectangularToCircularDuct_db(host::ObjectId piece)
{
    return duct_value_steps::TransitionValue(
        piece, [](const duct_value_steps::DuctPiece& p) { return p.Number(L"D2:"); },
        [](const duct_value_steps::DuctPiece& p) { return p.Number(L"D1:"); });
}

std::wstring RectangularToCircularDuct_ha(host::ObjectId piece)
{
    return duct_value_steps::TransitionValue(
        piece, [](const duct_value_steps::DuctPiece& p) { return p.Number(L"H1:"); },
        [](const duct_value_steps::DuctPiece& p) { return p.Number(L"H2:"); });
}

std::wstring RectangularToCircularDuct_wa(host::ObjectId piece)
{
    return duct_value_steps::TransitionValue(
        piece, [](const duct_value_steps::DuctPiece& p) { return p.Number(L"W1:"); },
        [](const duct_value_steps::DuctPiece& p) { return p.Number(L"W2:"); });
}

std::wstring RectangularToCircularDuct_na(host::ObjectId piece)
{
    const auto half = [](const duct_value_steps::DuctPiece& p) { return p.Number(L"L2:") / 2; };
    return duct_value_steps::TransitionValue(piece, half, half);
}

std::wstring RectangularToCircularDuct_sb(host::ObjectId piece)
{
    const auto s2 = [](const duct_value_steps::DuctPiece& p) { return p.Number(L"S2:"); };
    return duct_value_steps::TransitionValue(piece, s2, s2);
}

// The sign turns for LJD411: a Z2 of 50 gives 50 for LJD111 and -50 for LJD411.
std::wstring RectangularToCircularDuct_zb(host::ObjectId piece)
{
    return duct_value_steps::TransitionValue(
        piece, [](const duct_value_steps::DuctPiece& p) { return p.Number(L"Z2:"); },
        [](const duct_value_steps::DuctPiece& p) { return -p.Number(L"Z2:"); });
}

// The whole attribute must equal an entry after upper-casing: sa gives 1, and VEA gives 6 by its
// own entry, not through EA. Other texts give "0".
std::wstring DuctCommon_use(host::ObjectId piece)
{
    static const std::pair<const wchar_t*, int> kUses[] = {
        {L"SA", 1}, {L"PA", 1}, {L"RV", 1},  {L"OA", 3},  {L"VOA", 3}, {L"OV", 3}, {L"RA", 4},
        {L"N2", 4}, {L"EA", 6}, {L"VEA", 6}, {L"KEA", 6}, {L"EV", 6},  {L"SM", 7}};
    const std::wstring use = duct_value_steps::Upper(AttrText(piece, L"S303"));
    for (const auto& [text, code] : kUses)
        if (use == text)
            return std::to_wstring(code);
    return L"0";
}

// Takes a piece only to share the signature of the other values.
std::wstring ConstantZero(host::ObjectId)
{
    return L"0";
}

std::wstring ConstantOne(host::ObjectId)
{
    return L"1";
}

std::wstring ConstantBox150(host::ObjectId)
{
    return L"150";
}

}  // namespace kxifc::value
