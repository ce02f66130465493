// The size rules of the parts dialog and the derived sizes completed before a drawing.
#include "tarvo/duct/parts/size_rules.h"

#include "kxcomn/data/string_utils.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "hostutil/entities.h"
#include "hostutil/files.h"

#include "host/base/format.h"
#include "host/base/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

namespace tarvo::duct {

// Keeps the dependent sizes of a duct part in step with the sizes they follow from.
// DuctParts_ApplySizeRules runs after one size was edited, and DuctParts_CompleteSizes recomputes
// the derived sizes without an edit; both map the part code to a rule group and share the same
// derivations. All of them work through Sizes, which asks the shown edits first and falls back to
// the shared size table of PartState. Results are written as text with one decimal and may be read
// again by a later step, so copies must come before the derivations that use them.
ShownSizes::~ShownSizes() = default;

namespace {

// The families of codes whose sizes depend on each other the same way.
enum class RuleGroup {
    // A code missing from the table lands here, and neither entry point then changes a size.
    None,
    RectElbow,
    RoundElbowPlate,  // LMJD12D
    RoundElbow,       // LJD420, LJD421
    Beam,             // LJD113, LJD11C
    BeamWrap,         // LJD113D
    Tee,              // LJD140, LJD14A
    TwinTee,          // LJD150, LJD151
    Cross,            // LJD170
    RoundHopper,      // LJD410
    RoundTeeMain,     // LJD440
    RoundTeeBranch,   // LJD450
    RoundCross,       // LJD470
    RectDamper,       // LMDP001, LMDP011
    RoundDamper,      // LMDP001SS, LMDP001S, LMDP011S
};

struct GroupCode {
    const wchar_t* code;
    RuleGroup group;
};

// Codes are compared whole, so a variant such as LJD121K needs its own entry beside LJD121. A code
// added here gets the rules of its group in both entry points.
constexpr std::array kGroupCodes{
    GroupCode{L"LJD120", RuleGroup::RectElbow},      GroupCode{L"LJD121", RuleGroup::RectElbow},
    GroupCode{L"LJD12B", RuleGroup::RectElbow},      GroupCode{L"LJD126", RuleGroup::RectElbow},
    GroupCode{L"LJD127", RuleGroup::RectElbow},      GroupCode{L"LMJD12A", RuleGroup::RectElbow},
    GroupCode{L"LJD121K", RuleGroup::RectElbow},     GroupCode{L"LJD12BK", RuleGroup::RectElbow},
    GroupCode{L"LJD127K", RuleGroup::RectElbow},     GroupCode{L"LJD120T", RuleGroup::RectElbow},
    GroupCode{L"LMJD12D", RuleGroup::RoundElbowPlate}, GroupCode{L"LJD420", RuleGroup::RoundElbow},
    GroupCode{L"LJD421", RuleGroup::RoundElbow},     GroupCode{L"LJD113", RuleGroup::Beam},
    GroupCode{L"LJD11C", RuleGroup::Beam},           GroupCode{L"LJD113D", RuleGroup::BeamWrap},
    GroupCode{L"LJD140", RuleGroup::Tee},            GroupCode{L"LJD14A", RuleGroup::Tee},
    GroupCode{L"LJD150", RuleGroup::TwinTee},        GroupCode{L"LJD151", RuleGroup::TwinTee},
    GroupCode{L"LJD170", RuleGroup::Cross},          GroupCode{L"LJD410", RuleGroup::RoundHopper},
    GroupCode{L"LJD440", RuleGroup::RoundTeeMain},   GroupCode{L"LJD450", RuleGroup::RoundTeeBranch},
    GroupCode{L"LJD470", RuleGroup::RoundCross},     GroupCode{L"LMDP001", RuleGroup::RectDamper},
    GroupCode{L"LMDP011", RuleGroup::RectDamper},    GroupCode{L"LMDP001SS", RuleGroup::RoundDamper},
    GroupCode{L"LMDP001S", RuleGroup::RoundDamper},  GroupCode{L"LMDP011S", RuleGroup::RoundDamper},
};

RuleGroup GroupOf(const std::wstring& code)
{
    for (const GroupCode& entry : kGroupCodes)
        if (host::EqualCaseless(code, entry.code))
            return entry.group;
    return RuleGroup::None;
}

// This option changes two things here: how the elbow radius is computed and how shown numbers are
// formatted.
bool IsRvm()
{
    return DuctOptions().rvmVariant;
}

// Sizes by name: the shown edit first, then the size table.
class Sizes {
public:
    // The pointer is only borrowed and must outlive this object. Null is allowed and sends each
    // read and write to the table.
    explicit Sizes(ShownSizes* shown) : m_shown(shown) {}

    std::wstring Text(const std::wstring& name) const
    {
        std::wstring text;
        // A shown edit wins over the table. A name found in neither gives an empty text.
        if (DuctParts_GetShownSize(m_shown, name, text) == 0)
            return text;
        (void)DuctParts_GetTableSize(name, text);
        return text;
    }
    double Read(const std::wstring& name) const { return ApiComn_atof(Text(name).c_str()); }
    void WriteText(const std::wstring& name, const std::wstring& text)
    {
        // The table is written only when the shown edit does not take the value, so one write does
        // not change both places.
        if (DuctParts_SetShownSize(m_shown, name, text) != 0)
            (void)DuctParts_SetTableSize(name, text);
    }
    void Write(const std::wstring& name, double value)
    {
        // One decimal is kept: 133.333 is stored as 133.3, and a later Read works with 133.3.
        WriteText(name, host::Format(L"%.1lf", value));
    }
    // The copy passes through a number, so a table text of 400 arrives as 400.0; WriteText is the
    // way to hand a text on unchanged.
    void Copy(const std::wstring& to, const std::wstring& from) { Write(to, Read(from)); }

private:
    ShownSizes* m_shown;
};

// The cosine of (90 - angle) degrees, the angle rounded to a whole degree first.
double CosFromRight(double angleDeg)
{
    // This equals the sine of the angle: 90 degrees gives 1, and 30 degrees gives 0.5.
    return std::cos(ApiComn_ConvToRadian(90.0 - angleDeg));
}

double ElbowRadius(const std::wstring& code, double w1, double w2)
{
    // Without the variant, half the narrower width counts, but at least 200: widths 600 and 500
    // give 250, widths 600 and 300 give 200.
    if (!IsRvm())
        return std::max(200.0, std::min(w1, w2) / 2.0);
    if (host::EqualCaseless(code, L"LJD121K") || host::EqualCaseless(code, L"LJD12BK"))
        return 0.0;
    // The variant starts from the wider side and goes up to the next multiple of 50: a width of
    // 530 gives 265 and then 300, while 500 gives 250 and stays, being a multiple already.
    double r = std::max(200.0, std::max(w1, w2) / 2.0);
    if (r / 50.0 != std::trunc(r / 50.0))
        r = (std::trunc(r / 50.0) + 1.0) * 50.0;
    return r;
}

// With H1 = 300, H2 = 400 and H3 = 200, the steps give l1 = l2 = 700, Z3 = -300, r2 = r3 = 200, R3
// = 450 and R2 = 300. R3 follows H1 and R2 follows H3.
void DeriveBeamWrap(Sizes& s)
{
    const double h1 = s.Read(L"H1");
    const double h2 = s.Read(L"H2");
    const double h3 = s.Read(L"H3");
    s.Write(L"l1", 2.0 * h1 + 100.0);
    s.Write(L"l2", 2.0 * h1 + 100.0);
    s.Write(L"Z3", -h1);
    s.Write(L"r3", h2 / 2.0);
    s.Write(L"r2", h2 / 2.0);
    s.Write(L"R3", 1.5 * h1);
    s.Write(L"R2", 1.5 * h3);
    const double l1 = s.Read(L"l1");
    const double l2 = s.Read(L"l2");
    // This length is an input and is not derived. With l1 and l2 read as 700 and l3 as 500, the
    // example above gives L2 = 700 + 700 + 500 + 400 + 450 + 300 = 3050 and l4 = 700 + 250 + 200 +
    // 300 = 1450.
    const double l3 = s.Read(L"l3");
    s.Write(L"L2", l1 + l2 + l3 + h2 + 1.5 * h1 + 1.5 * h3);
    s.Write(L"l4", l1 + l3 / 2.0 + h2 / 2.0 + 1.5 * h3);
}

// The first branch's share of the main width, by the branch areas; nullopt when the areas sum
// to 0, and the rule is then skipped so that no radius comes from a division by zero.
std::optional<double> TeeShare(const Sizes& s)
{
    const double w1 = s.Read(L"W1");
    const double w2 = s.Read(L"W2");
    const double w3 = s.Read(L"W3");
    const double h2 = s.Read(L"H2");
    const double h3 = s.Read(L"H3");
    const double areas = h3 * w3 + h2 * w2;
    if (areas == 0.0)
        return std::nullopt;
    // With W1 = 800, a branch of 400 by 300 and another of 600 by 300, the areas are 120000 and
    // 180000, so the share is 800 * 0.4 = 320.
    return w1 * (h2 * w2) / areas;
}

void DeriveTee(Sizes& s)
{
    const auto share = TeeShare(s);
    if (!share)
        return;
    // The share becomes the radius, with 200 as the lower limit. For a share of 320, W2 = 400 and
    // A2 = 90 degrees, the reach is 720 and L3 becomes 900.
    const double r2 = std::max(200.0, *share);
    s.Write(L"R2", r2);
    s.Write(L"L3", RoundUpTo300(CosFromRight(s.Read(L"A2")) * (r2 + s.Read(L"W2"))));
}

void DeriveTwinTee(Sizes& s)
{
    const auto share = TeeShare(s);
    if (!share)
        return;
    s.Write(L"R2", std::max(200.0, *share));
    s.Write(L"R3", std::max(200.0, *share - s.Read(L"W1")));
}

void DeriveCross(Sizes& s)
{
    const double w1 = s.Read(L"W1");
    const double a2 = s.Read(L"H2") * s.Read(L"W2");
    const double a4 = s.Read(L"H4") * s.Read(L"W4");
    const double areas = s.Read(L"H3") * s.Read(L"W3") + a2 + a4;
    // Without any branch area there is nothing to divide by, and R2, R4 and L3 keep their values.
    if (areas == 0.0)
        return;
    // With W1 = 1000 and the areas a2 = 120000, a4 = 60000 and 120000 for the third branch, R2 is
    // 400, and R4 is 200, right at the lower limit.
    s.Write(L"R2", std::max(200.0, w1 * a2 / areas));
    s.Write(L"R4", std::max(200.0, w1 * a4 / areas));
    // The radii are read back after writing, so L3 is based on the stored one-decimal values. The
    // branch reaching further decides.
    const double first = CosFromRight(s.Read(L"A2")) * (s.Read(L"R2") + s.Read(L"W2"));
    const double second = CosFromRight(s.Read(L"A4")) * (s.Read(L"R4") + s.Read(L"W4"));
    s.Write(L"L3", RoundUpTo300(std::max(first, second)));
}

void DeriveHopperLength(Sizes& s)
{
    const double d1 = s.Read(L"D1");
    // For D1 = 300 and D2 = 200 the length is 100 * 1.4 + 95 = 235; the collar depends on D1
    // alone.
    s.Write(L"L2", (d1 - s.Read(L"D2")) * 1.4 + HopperCollar(d1));
}

void DeriveElbowRadius(Sizes& s, const std::wstring& code, double w1, double w2)
{
    s.Write(L"R2", ElbowRadius(code, w1, w2));
}

bool BeginsWithAny(const std::wstring& name, std::wstring_view firsts)
{
    // The second argument is a set of letters and not a prefix: WH accepts W1 as well as H3. The
    // case counts, and an empty name is refused.
    return !name.empty() && firsts.find(name.front()) != std::wstring_view::npos;
}

// Copies for every name pair (edited, target) where edited is the edited name.
void CopyPairs(Sizes& s, const std::wstring& edited,
               std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> pairs)
{
    // The comparison is with the edited name, not with sizes just copied, so the opposite pairs D1
    // to D3 and D3 to D1 can stand in one list without undoing each other.
    for (const auto& [from, to] : pairs)
        if (edited == from)
            s.Copy(to, from);
}

void CopyMainSizes(Sizes& s, const std::wstring& edited,
                   std::initializer_list<const wchar_t*> widths,
                   std::initializer_list<const wchar_t*> heights)
{
    // Only an edit of the main size spreads. An edit of W2 or H3 stays where it was made, so
    // branches can differ from the main duct.
    if (edited == L"W1")
        for (const wchar_t* to : widths)
            s.Copy(to, L"W1");
    if (edited == L"H1")
        for (const wchar_t* to : heights)
            s.Copy(to, L"H1");
}

}  // namespace

double HopperCollar(double d1)
{
    // The limits belong to the smaller collar: 125 gives 75, and 300 gives 95.
    return d1 <= 125.0 ? 75.0 : d1 <= 300.0 ? 95.0 : 115.0;
}

double RoundUpTo300(double x)
{
    // The 50 is added before rounding and the fraction is cut: 250 becomes 300 and stays, 251
    // becomes 301 and goes up to 600, and 900 goes to 1200.
    const long long n = static_cast<long long>(x + 50.0);
    if (n % 300 == 0)
        return static_cast<double>(n);
    return 300.0 * static_cast<double>(n / 300) + 300.0;
}

}  // namespace tarvo::duct

void DuctParts_ApplySizeRules(tarvo::duct::ShownSizes* shown, std::wstring code,
                              const std::wstring& name)
{
    namespace duct = tarvo::duct;
    using duct::RuleGroup;
    // All reads below see the edit as the dialog shows it, since shown values come first.
    duct::Sizes s(shown);
    switch (duct::GroupOf(code)) {
        case RuleGroup::RectElbow:
            if (duct::BeginsWithAny(name, L"W")) {
                const double w1 = s.Read(L"W1");
                double w2 = s.Read(L"W2");
                // A new W1 resets W2 to the same width, and the local copy must follow, because
                // the radius is computed from it: W1 = 500 gives R2 = 250 without the variant. An
                // edit of W2 leaves W1 alone.
                if (name == L"W1") {
                    s.Write(L"W2", w1);
                    w2 = w1;
                }
                duct::DeriveElbowRadius(s, code, w1, w2);
            }
            duct::CopyPairs(s, name, {{L"H1", L"H2"}});
            return;
        case RuleGroup::RoundElbowPlate:
            // The table row takes D1's text as it stands; a shown edit formats it.
            if (name == L"D1")
                s.WriteText(L"D2", s.Text(L"D1"));
            return;
        case RuleGroup::RoundElbow:
            // D1 sets both the other diameter and the radius: 200 in D1 gives 200.0 in D2 and in
            // R2.
            if (name == L"D1") {
                s.Copy(L"D2", L"D1");
                s.Copy(L"R2", L"D1");
            }
            return;
        case RuleGroup::Beam:
            duct::CopyMainSizes(s, name, {L"W2", L"W3"}, {L"H2", L"H3"});
            return;
        case RuleGroup::BeamWrap:
            // The copies come first, because the derivation reads H2 and H3; otherwise it would
            // work with the heights from before the edit.
            duct::CopyMainSizes(s, name, {L"W2", L"W3"}, {L"H2", L"H3"});
            if (duct::BeginsWithAny(name, L"H"))
                duct::DeriveBeamWrap(s);
            return;
        case RuleGroup::Tee:
        case RuleGroup::TwinTee: {
            duct::CopyMainSizes(s, name, {L"W2", L"W3"}, {L"H2", L"H3"});
            // An edit of R2 or L3 begins with another letter and ends here, so a value typed there
            // is not overwritten at once.
            if (!duct::BeginsWithAny(name, L"WH"))
                return;
            if (duct::GroupOf(code) == RuleGroup::Tee)
                duct::DeriveTee(s);
            else
                duct::DeriveTwinTee(s);
            return;
        }
        case RuleGroup::Cross:
            duct::CopyMainSizes(s, name, {L"W2", L"W3", L"W4"}, {L"H2", L"H3", L"H4"});
            // The angles are included because L3 depends on A2 and A4.
            if (duct::BeginsWithAny(name, L"WHA"))
                duct::DeriveCross(s);
            return;
        case RuleGroup::RoundHopper:
            if (duct::BeginsWithAny(name, L"D"))
                duct::DeriveHopperLength(s);
            return;
        case RuleGroup::RoundTeeMain:
            // The two sizes mirror each other, whichever of them is edited.
            duct::CopyPairs(s, name, {{L"D1", L"D3"}, {L"D3", L"D1"}});
            return;
        case RuleGroup::RoundTeeBranch:
            duct::CopyPairs(s, name, {{L"D2", L"D3"}, {L"D3", L"D2"}});
            return;
        case RuleGroup::RoundCross:
            duct::CopyPairs(s, name,
                            {{L"D1", L"D3"}, {L"D3", L"D1"}, {L"D2", L"D4"}, {L"D4", L"D2"}});
            return;
        case RuleGroup::RectDamper:
            // These copies go one way only: W1 and H1 set the second opening, which can afterwards
            // be given sizes of its own.
            duct::CopyPairs(s, name, {{L"W1", L"W2"}, {L"H1", L"H2"}});
            return;
        case RuleGroup::RoundDamper:
            duct::CopyPairs(s, name, {{L"D1", L"D2"}});
            return;
        case RuleGroup::None:
            return;
    }
}

int DuctParts_GetShownSize(const tarvo::duct::ShownSizes* shown, const std::wstring& name,
                           std::wstring& text)
{
    // Result 1 covers both a missing dialog and a name it does not show, and is the sign for Sizes
    // to turn to the table.
    if (shown == nullptr || !shown->GetShownText(name, text))
        return 1;
    return 0;
}

int DuctParts_GetTableSize(std::wstring name, std::wstring& text)
{
    // Clearing first means that an unknown name gives an empty text and not what the caller had in
    // it.
    text.clear();
    for (const host::StringList& row : tarvo::duct::PartState().sizeTable) {
        if (!row.empty() && host::EqualCaseless(row[0], name)) {
            if (row.size() >= 2)
                text = row[1];
            return 0;
        }
    }
    return 1;
}

int DuctParts_SetShownSize(tarvo::duct::ShownSizes* shown, const std::wstring& name,
                           const std::wstring& text)
{
    if (shown == nullptr)
        return 1;
    // The text is turned into a number and formatted again, so 200 is shown as 200.0 when the
    // variant is off.
    const double value = ApiComn_atof(text.c_str());
    const std::wstring shownText = tarvo::duct::IsRvm() ? KxComn_RealFormat(value, 10, 1)
                                                        : host::Format(L"%.1lf", value);
    return shown->SetShownText(name, shownText) ? 0 : 1;
}

int DuctParts_SetTableSize(const std::wstring& name, const std::wstring& text)
{
    for (host::StringList& row : tarvo::duct::PartState().sizeTable) {
        // The case of the name counts here, which keeps rows such as l2 and L2 apart when writing.
        if (!row.empty() && row[0] == name) {
            // A row holding just its name gets a value column, and further columns of a longer row
            // are kept. A name without a row is not added and gives 1.
            row.resize(std::max<std::size_t>(row.size(), 2));
            row[1] = text;
            return 0;
        }
    }
    return 1;
}

int DuctParts_CompleteSizes(std::wstring code)
{
    namespace duct = tarvo::duct;
    using duct::RuleGroup;
    // Without a dialog, reads and writes both go to the size table, so the derived sizes there are
    // replaced.
    duct::Sizes s(nullptr);
    switch (duct::GroupOf(code)) {
        case RuleGroup::RectElbow:
            // There is no edited size here, so W1 is not copied over W2 and elbows with two
            // different widths keep them.
            duct::DeriveElbowRadius(s, code, s.Read(L"W1"), s.Read(L"W2"));
            break;
        case RuleGroup::BeamWrap:
            duct::DeriveBeamWrap(s);
            break;
        case RuleGroup::Tee:
            duct::DeriveTee(s);
            break;
        case RuleGroup::TwinTee:
            duct::DeriveTwinTee(s);
            break;
        case RuleGroup::Cross:
            duct::DeriveCross(s);
            break;
        case RuleGroup::RoundHopper:
            duct::DeriveHopperLength(s);
            break;
        // The remaining groups have only copy rules, which need an edited name, so nothing is left
        // to derive.
        default:
            break;
    }
    return 0;
}
