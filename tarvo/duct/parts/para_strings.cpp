// The arm angles of a placed variable fitting and the parameter list built from them.
#include "tarvo/duct/parts/para_strings.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/params/base_para_list.h"
#include "tarvo/duct/params/fitting_kind.h"
#include "tarvo/duct/parts/duct_para_value.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/parts/size_rules.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <array>
#include <string>
#include <string_view>

namespace tarvo::duct {
namespace {

using Arms = std::array<double, 4>;

// Once below 360: the list's angles are reduced by one turn at most.
double N(double angleDeg)
{
    // 450 gives 90, while a negative angle passes unchanged; differences of angles therefore go
    // through W.
    return angleDeg >= 360.0 ? angleDeg - 360.0 : angleDeg;
}

double W(double angleDeg)
{
    return KXComn_AngleAptitude(angleDeg);
}

bool IsAnyOf(const std::wstring& code, std::initializer_list<std::wstring_view> codes)
{
    for (std::wstring_view c : codes)
        if (code == c)
            return true;
    return false;
}

// An existing fitting's items.
class Existing {
public:
    explicit Existing(host::ObjectId id) : m_id(id) {}
    std::wstring Text(const std::wstring& key) const
    {
        // Each call reads the item afresh and ignores the status, so the text stays empty unless
        // the call fills it.
        std::wstring value;
        (void)DuctParts_GetDuctParaValue(m_id, value, key);
        return value;
    }
    double Number(const std::wstring& key) const { return host::WtoF(Text(key)); }
    int Integer(const std::wstring& key) const { return host::WtoI(Text(key)); }

private:
    host::ObjectId m_id;
};

// The arms of what the parts dialog placed as a symbol block: kept from its list, the elbows'
// pair swapped when it was placed in the other view of the pair.
Arms PlacedSymbolArms(const std::wstring& code, const Existing& x, double angleDeg,
                      double a2, double a3, double a4, bool odd)
{
    const int vs = x.Integer(L"VsNo:");
    const int type = PartState().representationType;
    // Odd views count A2 the other way round: 60 becomes 300.
    const double delta2 = odd ? 360.0 - a2 : a2;
    if (IsAnyOf(code, {L"LJD121", L"LJD12B", L"LJD126", L"LJD127", L"LMJD12A", L"LMJD12D",
                       L"LJD121K", L"LJD12BK", L"LJD127K", L"LJD120T"})) {
        if (vs == type)
            return {x.Number(L"ARM1:"), x.Number(L"ARM2:"), 0.0, 0.0};
        return {x.Number(L"ARM2:"), x.Number(L"ARM1:"), 0.0, 0.0};
    }
    if (IsAnyOf(code, {L"LJD120", L"LJD420", L"LJD421"})) {
        if (vs != type)
            return {angleDeg + delta2, x.Number(L"ARM1:"), 0.0, 0.0};
        return {x.Number(L"ARM1:"), angleDeg + delta2, 0.0, 0.0};
    }
    // A3 is mirrored opposite to A2, which puts the two branches on different sides. At angle 0
    // with A2 and A3 both 90, an odd view gives 180, 270, 90 and an even one 180, 90, 270.
    if (code == L"LJD150")
        return {N(angleDeg + 180.0), N(angleDeg + delta2), N(angleDeg + (odd ? a3 : 360.0 - a3)),
                0.0};
    if (code == L"LJD170")
        return {x.Number(L"ARM1:"), x.Number(L"ARM2:"), x.Number(L"ARM3:"), x.Number(L"ARM4:")};
    return {N(angleDeg + 180.0), N(angleDeg + delta2), N(angleDeg),
            N(angleDeg + (odd ? a4 : 360.0 - a4))};
}

// What a re-derivation knows of the existing fitting's style.
struct ExistingStyle {
    std::wstring kindName;
    bool oldStyleTee = false;
    bool directTee = false;
};

ExistingStyle ReadStyle(const Existing& x)
{
    ExistingStyle style;
    style.kindName = x.Text(LoadText(res::kSingleProgramPrefix));
    const std::wstring code = x.Text(LoadText(res::kDoubleProgramKey));
    const double angle = W(x.Number(LoadText(res::kPartDoubleAngleKey)));
    const std::wstring mount = x.Text(LoadText(res::kPartBranchStyleKey));
    const bool tee = host::EqualCaseless(style.kindName, L"Cheese");
    const bool direct = host::EqualCaseless(mount, LoadText(res::kPartBranchDirect));
    // The two flags exclude each other: a direct tee is old style only when its list has no
    // program code and its angle is 0, and RuleArms then takes its arms from OldStyleTeeArms
    // instead of DirectTeeArms.
    style.oldStyleTee = tee && angle == 0.0 && code.empty() && direct;
    style.directTee = tee && direct && !style.oldStyleTee;
    return style;
}

Arms OldStyleTeeArms(const Existing& x, double angleDeg)
{
    const double g = x.Number(L"ARM1:");
    const double h = x.Number(L"ARM2:");
    const double i = x.Number(L"ARM3:");
    const double p = W(h - g);
    const double q = W(i - g);
    // Mirrors the third arm about the first: in each of the four ranges i + m equals g - q up to
    // whole turns. With g = 0 and i = 60, m is -120 and the arm comes to 300.
    const double m = q < 90.0    ? -2.0 * q
                     : q < 180.0 ? 2.0 * (180.0 - q)
                     : q < 270.0 ? -2.0 * (q - 180.0)
                                 : 2.0 * (360.0 - q);
    if (g == 90.0 || g == 270.0)
        return {W(g + 180.0 + angleDeg), W(h + 180.0 + angleDeg), W(i + m + 180.0 + angleDeg),
                0.0};
    if (g == 0.0 || g == 180.0)
        return {W(angleDeg + g), W(angleDeg + h), W(i + m + angleDeg), 0.0};
    // The exact tests for 0, 90, 180 and 270 come first because these ranges would also take 0 and
    // 180. What remains is turned by a quarter: g = 30 gives 30 - 270, wrapped to 120, and g = 120
    // gives 120 + 270, wrapped to 30.
    const bool lowerHalf = (g >= 0.0 && g < 90.0) || (g >= 180.0 && g < 270.0);
    const double e = W(lowerHalf ? g - 270.0 + angleDeg : g + 270.0 + angleDeg);
    const double shifted = lowerHalf ? h - 270.0 : h + 270.0;
    return {e, W(shifted + angleDeg), W(e + p - q), 0.0};
}

Arms DirectTeeArms(const Existing& x)
{
    const double g = x.Number(L"ARM1:");
    const double p = W(x.Number(L"ARM2:") - g);
    const double q = W(x.Number(L"ARM3:") - g);
    // The fourth direction lies opposite the turned branch once two arms form a straight run: arms
    // 0, 180 and 90 give 180, 0, 270 and 90. Without a straight pair it is arm 1's own direction.
    // The list's arms alone decide; the insertion angle is not used.
    const double fourth = p == 180.0 ? W(q + g) : q == 180.0 ? W(p + g) : W(g);
    return {W(g + 180.0), W(p + g + 180.0), W(q + g + 180.0), fourth};
}

// The four directions of a hopper-like part: inlet, then the sides, outlet and far side.
Arms AroundArms(double first, double angleDeg, bool odd)
{
    if (odd)
        return {first, N(angleDeg + 270.0), N(angleDeg), N(angleDeg + 90.0)};
    return {first, N(angleDeg + 90.0), N(angleDeg + 180.0), N(angleDeg + 270.0)};
}

Arms ElbowArms(const Existing* x, const ExistingStyle& style, double angleDeg, double a2,
               bool odd)
{
    const int type = PartState().representationType;
    // Types 1 and 2 are the views with both arms taken from A2. In the others the arms depend on
    // the existing fitting's kind and UPDOWN item, and without a fitting there is a single arm.
    if (type == 1 || type == 2)
        return {N(angleDeg + 180.0), N(angleDeg + (odd ? 360.0 - a2 : a2)), 0.0, 0.0};
    if (x == nullptr)
        return {N(angleDeg), 0.0, 0.0, 0.0};
    const bool up = x->Integer(L"UPDOWN:") != 0;
    if (host::EqualCaseless(style.kindName, L"SUElbow") ||
        host::EqualCaseless(style.kindName, L"SDElbow"))
        return {up ? N(angleDeg) : N(angleDeg + 180.0), 0.0, 0.0, 0.0};
    if (host::EqualCaseless(style.kindName, L"S4Elbow"))
        return up ? Arms{N(angleDeg), angleDeg + 180.0, 0.0, 0.0}
                  : Arms{N(angleDeg + 180.0), angleDeg, 0.0, 0.0};
    return {N(angleDeg), 0.0, 0.0, 0.0};
}

double HopperInlet(const std::wstring& code, const Existing* x, double angleDeg)
{
    if (x == nullptr)
        return N(angleDeg + 180.0);
    if (x->Integer(L"HLE3:") != 0)
        return N(angleDeg);
    // LJD410 reads REVE the opposite way: with REVE 0 its inlet lies at the angle plus 180, while
    // the other hopper codes need a REVE other than 0 for that. A set HLE3 has already decided
    // before this.
    const bool reversed = x->Integer(L"REVE:") != 0;
    const bool turned = code == L"LJD410" ? !reversed : reversed;
    return N(turned ? angleDeg + 180.0 : angleDeg);
}

// The arms by the code's rule; x is the existing fitting during a re-derivation, else null.
Arms RuleArms(const std::wstring& code, const Existing* x, const ExistingStyle& style,
              double angleDeg, double a2, double a3, double a4, bool odd)
{
    const double delta2 = odd ? 360.0 - a2 : a2;
    if (code == L"LJD150")
        return {N(angleDeg + 180.0), N(angleDeg + delta2), N(angleDeg + (odd ? a3 : 360.0 - a3)),
                0.0};
    if (code == L"LJD151")
        return {N(angleDeg + 180.0), N(angleDeg + 270.0), N(angleDeg + 90.0), 0.0};
    if (code == L"LJD140" || code == L"LJD14A")
        return {N(angleDeg + 180.0), N(angleDeg + delta2), N(angleDeg), 0.0};
    if (code == L"LJD170")
        return {N(angleDeg + 180.0), N(angleDeg + delta2), N(angleDeg),
                N(angleDeg + (odd ? a4 : 360.0 - a4))};
    if (IsAnyOf(code, {L"LJD120", L"LJD420", L"LJD421"}))
        return ElbowArms(x, style, angleDeg, a2, odd);
    if (code == L"LJD440") {
        const int type = PartState().representationType;
        // Types 1 and 2 place the branch on opposite sides of the run: at angle 0 with A2 = 60 the
        // third arm is 300 in type 1 and 60 in type 2. Other types ignore A2 and give 90.
        const double third = type == 1   ? W(180.0 - a2 + N(angleDeg + 180.0))
                             : type == 2 ? W(N(angleDeg) + a2)
                                         : N(angleDeg + 90.0);
        return {N(angleDeg + 180.0), N(angleDeg), third, 0.0};
    }
    if (IsAnyOf(code, {L"LJD110", L"LJD410", L"LJD11E"}))
        return AroundArms(HopperInlet(code, x, angleDeg), angleDeg, odd);
    if (x != nullptr && style.oldStyleTee)
        return OldStyleTeeArms(*x, angleDeg);
    if (x != nullptr && style.directTee)
        return DirectTeeArms(*x);
    // The list depends on this side effect: while re-deriving, DuctParts_MakeParaStrings takes a
    // kHeishiKind part's screen value from screenFlag, so it has to be set before that call.
    // RederiveArmAngles does not put the former value back.
    if (x != nullptr && code == L"D001")
        PartState().screenFlag = x->Integer(L"M3:");
    return AroundArms(N(angleDeg + 180.0), angleDeg, odd);
}

double TableSize(const wchar_t* name)
{
    std::wstring text;
    (void)DuctParts_GetTableSize(name, text);
    return host::WtoF(text);
}

}  // namespace
}  // namespace tarvo::duct

int DuctParts_GetArmAngles(host::StringList& out, host::ObjectId fitting, double x,
                           const double* arms)
{
    namespace duct = tarvo::duct;
    duct::DuctPartState& state = duct::PartState();
    const std::wstring code = state.programCode;
    const bool odd = state.representationType % 2 != 0;
    const bool given = !fitting.IsNull();
    const duct::Existing existing(fitting);
    // A null fitting turns this off even when the state's flag is set, so the angles then come
    // from the size table.
    const bool rederiving = given && state.rederiving;
    const auto angle = [&](const wchar_t* name) {
        // The fitting's list has the key with a colon (A2:), the size table without one (A2).
        return rederiving ? existing.Number(std::wstring(name) + L":") : duct::TableSize(name);
    };
    const double a2 = angle(L"A2");
    const double a3 = angle(L"A3");
    const double a4 = angle(L"A4");

    duct::Arms result{};
    // Tested before the caller's arms, so for a placed symbol those are ignored. Otherwise a
    // non-null arms pointer must lead to four values, and they are used as they are.
    const bool placedSymbol = given && !state.rederiving &&
                              host::StartsWithCaseless(duct::PartNameOf(fitting), L"RB");
    if (placedSymbol) {
        result = duct::PlacedSymbolArms(code, existing, x, a2, a3, a4, odd);
    } else if (arms != nullptr) {
        result = {arms[0], arms[1], arms[2], arms[3]};
    } else {
        const duct::ExistingStyle style = rederiving ? duct::ReadStyle(existing)
                                                     : duct::ExistingStyle{};
        result = duct::RuleArms(code, rederiving ? &existing : nullptr, style, x, a2, a3, a4, odd);
    }
    return DuctParts_MakeParaStrings(out, code, x, result);
}

int DuctParts_MakeParaStrings(host::StringList& out, std::wstring code, double x,
                              const std::array<double, 4>& arms)
{
    namespace duct = tarvo::duct;
    duct::DuctPartState& state = duct::PartState();
    duct::BaseParaPart part;
    part.fittingKind = state.fittingKind;
    part.shape = state.shapeFlag;
    part.vsNo = state.representationType;
    part.materialFlag = state.materialFlag;
    part.rvm = duct::DuctOptions().rvmVariant;
    const duct::DuctPartSizeTable& table = state.sizeTable;
    if (part.fittingKind == duct::kHeishiKind) {
        if (state.rederiving) {
            part.screenValue = state.screenFlag;
        } else if (table.size() >= 4) {
            // A row with a name but no value counts as 0.
            part.screenValue = table[3].size() >= 2 ? host::WtoI(table[3][1]) : 0;
        } else {
            // Too short a table to tell a plate from a screen: no label, written as a plate.
            part.blankLabel = true;
        }
    }
    // Row 0 is skipped. A short row still adds an empty text to each list, so names and values
    // stay paired by index.
    for (std::size_t i = 1; i < table.size(); ++i) {
        part.sizeNames.push_back(table[i].empty() ? std::wstring() : table[i][0]);
        part.sizeValues.push_back(table[i].size() >= 2 ? table[i][1] : std::wstring());
    }
    // The first item alone tells whether anything was saved.
    if (!state.savedHopperItems[0].empty())
        part.savedHopperItems.assign(state.savedHopperItems.begin(), state.savedHopperItems.end());
    DuctParts_MakeBaseParaList(out, code, x, arms, part);
    // The saved items serve one fitting of kind 3 and are cleared once its list is built; building
    // a list of another kind leaves them in the state.
    if (part.fittingKind == 3 && !part.savedHopperItems.empty())
        state.savedHopperItems.fill(std::wstring());
    return 0;
}

int tarvo::duct::RederiveArmAngles(host::StringList& out, host::ObjectId fitting, double x)
{
    DuctPartState& state = PartState();
    const FittingGeneratorState& generator = GeneratorState();
    const std::wstring code = state.programCode;
    const int type = state.representationType;
    const int kind = state.fittingKind;
    const bool rederiving = state.rederiving;
    // DuctParts_GetArmAngles and its helpers read the code, view and kind from PartState, not from
    // arguments, so the generator's values are lent to it for this one call.
    state.programCode = generator.programCode;
    state.representationType = generator.currentVersion;
    state.fittingKind = generator.fittingKind;
    state.rederiving = true;
    const int result = DuctParts_GetArmAngles(out, fitting, x, nullptr);
    // The flag goes back to its former value, not to false, so a call made during another
    // re-derivation leaves that one running. A return added above this point would have to restore
    // these four fields too.
    state.programCode = code;
    state.representationType = type;
    state.fittingKind = kind;
    state.rederiving = rederiving;
    return result;
}
