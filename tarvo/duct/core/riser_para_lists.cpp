// Riser-fitting parameter lists: one copy loop with the common item rules, and per fitting the
// rules for its name, single-line program and arms.
#include "tarvo/duct/core/riser_para_lists.h"

#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/para_record.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

using tarvo::duct::FindParaItem;
using tarvo::duct::KeyCase;

namespace res = tarvo::res;

constexpr std::wstring_view kVsNoKey = L"VsNo:";

std::wstring ResText(unsigned id)
{
    return tarvo::LoadText(id);
}

// What a builder decides for one list; the copy loop applies the rules common to all three.
struct RiserRules {
    std::wstring partName;
    // The single-line program item; none leaves the item out.
    std::optional<std::wstring> singleLine;
    // Appends what replaces the arm item of number 1 to 3 (nothing drops it).
    std::function<void(int armNo, const std::wstring& item, host::StringList& out)> arm;
};

// The number after the first item that begins with key; 0 when there is none.
double RiserItemValue(const host::StringList& list, std::wstring_view key, KeyCase keyCase)
{
    const auto found = FindParaItem(list, key, keyCase);
    if (!found)
        return 0.0;
    return host::WtoF(std::wstring_view(list[*found]).substr(key.size()));
}

double RiserArmValue(const host::StringList& list, int armNo)
{
    return RiserItemValue(list, host::Format(L"ARM%d:", armNo), KeyCase::Ignored);
}

// The arm number (1 to 3) of an item whose first five characters are ARM1: to ARM3: in any case;
// 0 for another item.
int ArmNumberOf(std::wstring_view item)
{
    for (int armNo = 1; armNo <= 3; ++armNo) {
        if (item.size() >= 5 &&
            host::EqualCaseless(item.substr(0, 5), host::Format(L"ARM%d:", armNo)))
            return armNo;
    }
    return 0;
}

double TurnBySide(double angleDeg, int side)
{
    return KXComn_AngleAptitude(angleDeg + (side - 1) * 90.0);
}

std::wstring ArmText(int armNo, double angleDeg)
{
    return host::Format(L"ARM%d:%f", armNo, angleDeg);
}

void BuildRiserList(const RiserRules& rules, int newVsNo, double newDoubleLineAngleDeg,
                    const host::StringList& source, host::StringList& out)
{
    out.clear();
    if (source.empty())
        return;
    out.push_back(rules.partName);
    const std::wstring singleLineKey = ResText(res::kSingleProgramPrefix);
    const std::wstring doubleLineAngleKey = ResText(res::kDoubleLineAngleKey);
    for (std::size_t i = 1; i < source.size(); ++i) {
        const std::wstring& item = source[i];
        if (item.starts_with(singleLineKey)) {
            if (rules.singleLine)
                out.push_back(*rules.singleLine);
        } else if (const int armNo = ArmNumberOf(item); armNo != 0) {
            rules.arm(armNo, item, out);
        } else if (item.starts_with(kVsNoKey)) {
            out.push_back(host::Format(L"VsNo:%d", newVsNo));
        } else if (item.starts_with(doubleLineAngleKey)) {
            out.push_back(host::Format(ResText(res::kDoubleAngleFormat), newDoubleLineAngleDeg));
        } else {
            out.push_back(item);
        }
    }
}

// The riser elbow's two arm items by the representation numbers and the neighbours' slopes (the
// spelled-out table of the riser elbow; "turned" is turned by the side).
class StandElbowArms {
public:
    StandElbowArms(int side, int oldVsNo, int newVsNo, double slopeBefore, double slopeAfter,
                   const host::StringList& source)
        : m_side(side), m_fromPlanView(oldVsNo == 1 || oldVsNo == 2), m_newVsNo(newVsNo),
          m_slopeBefore(slopeBefore), m_slopeAfter(slopeAfter),
          m_rightAngled(RiserItemValue(source, L"A2:", KeyCase::Exact) == 90.0),
          m_arm1(RiserArmValue(source, 1)), m_arm2(RiserArmValue(source, 2))
    {
    }

    bool RightAngled() const { return m_rightAngled; }

    void Write(int armNo, host::StringList& out)
    {
        if (armNo == 1) {
            out.push_back(FirstArm());
        } else if (armNo == 2) {
            const auto [text, upDown] = SecondArm();
            out.push_back(text);
            if (!m_secondArmSeen)
                AppendRiseItems(upDown, out);
            m_secondArmSeen = true;
        }
        // A third arm has no place on a two-armed riser elbow.
    }

private:
    double Turned(double angleDeg) const { return TurnBySide(angleDeg, m_side); }
    int NewVsNo() const { return m_fromPlanView ? m_newVsNo : 0; }

    std::wstring FirstArm() const
    {
        switch (NewVsNo()) {
            case 3:
                return ArmText(1, Turned(m_arm2));
            case 4:
                return m_rightAngled ? L"ARM2:0.0" : ArmText(2, Turned(m_arm1 + 180.0));
            case 5:
                if (m_rightAngled)
                    return L"ARM2:0.0";
                return ArmText(2, m_slopeBefore != 0.0 || m_slopeAfter <= 0.0
                                      ? Turned(m_arm2)
                                      : Turned(m_arm1 + 180.0));
            case 6:
                if (m_rightAngled)
                    return ArmText(1, Turned(m_arm1));
                return ArmText(1, m_slopeBefore > 0.0 && m_slopeAfter == 0.0
                                      ? Turned(m_arm2 + 180.0)
                                      : Turned(m_arm1));
            default:
                return ArmText(1, Turned(m_arm1));
        }
    }

    // The item and the rise (0) or fall (1) that follows it.
    std::pair<std::wstring, int> SecondArm() const
    {
        // By slopes: a rising neighbour makes the elbow rise.
        const int bySlopes = m_slopeBefore > 0.0 || m_slopeAfter > 0.0 ? 0 : 1;
        switch (NewVsNo()) {
            case 4:
                return {ArmText(1, Turned(m_arm2)), m_rightAngled ? 1 : bySlopes};
            case 3:
                if (m_rightAngled)
                    return {L"ARM2:0.0", 0};
                return {ArmText(2, Turned(m_arm2)), bySlopes};
            case 5:
                if (m_rightAngled)
                    return {ArmText(1, Turned(m_arm1)), 0};
                return {ArmText(1, m_slopeBefore == 0.0 && m_slopeAfter > 0.0
                                       ? Turned(m_arm1)
                                       : Turned(m_arm2 + 180.0)),
                        bySlopes};
            case 6:
                if (m_rightAngled)
                    return {L"ARM2:0.0", 1};
                return {ArmText(2, m_slopeBefore > 0.0 && m_slopeAfter == 0.0
                                       ? Turned(m_arm2)
                                       : Turned(m_arm1 + 180.0)),
                        bySlopes};
            default:  // another new number, or a source not drawn in plan view
                if (m_rightAngled)
                    return {L"ARM2:0.0", 1};
                return {ArmText(2, Turned(m_arm1 + 180.0)), bySlopes};
        }
    }

    void AppendRiseItems(int upDown, host::StringList& out) const
    {
        out.push_back(host::Format(L"UPDOWN:%d", upDown));
        out.push_back(L"SWHTYPE:1");
        if (!m_rightAngled)
            out.push_back(m_slopeBefore != 0.0 && m_slopeAfter == 0.0 ? L"SWINGNO:1"
                                                                       : L"SWINGNO:0");
    }

    int m_side;
    bool m_fromPlanView;
    int m_newVsNo;
    double m_slopeBefore;
    double m_slopeAfter;
    bool m_rightAngled;
    double m_arm1;
    double m_arm2;
    bool m_secondArmSeen = false;
};

std::optional<std::wstring> StandElbowSingleLine(bool rightAngled, int oldVsNo, int newVsNo)
{
    if (!rightAngled)
        return ResText(res::kSingleProgram45Elbow);
    if ((oldVsNo == 1 || oldVsNo == 2) && (newVsNo == 4 || newVsNo == 5))
        return ResText(res::kSingleProgramDropElbow);
    return ResText(res::kSingleProgramRiseElbow);
}

// The tee's single-line program by its plan representation number and double-line angle; none
// for another representation, which has no riser symbol.
std::optional<std::wstring> StandTeeSingleLine(int vsNo, double doubleLineAngleDeg)
{
    if (vsNo == 1)
        return doubleLineAngleDeg != 0.0 ? ResText(res::kSingleProgramDropTee) : ResText(res::kSingleProgramRiseTee);
    if (vsNo == 2)
        return doubleLineAngleDeg != 180.0 ? ResText(res::kSingleProgramDropTee) : ResText(res::kSingleProgramRiseTee);
    return std::nullopt;
}

// The one angle all three arms of a riser tee take before the side's turn; none when the
// double-line angle is not a quarter turn (the arms are left out then).
std::optional<double> StandTeeArmBase(int kindNo, int newVsNo, double doubleLineAngleDeg)
{
    const double g = doubleLineAngleDeg;
    if (g == 0.0 || g == 180.0)
        return 180.0;
    if (g == 90.0 || g == 270.0)
        return kindNo == 20 && newVsNo == 4 ? g + 90.0 : g - 90.0;
    return std::nullopt;
}

}  // namespace

void DuctCore_MakeHopperPara(int rectangular, int /*side*/, int /*oldVsNo*/, int newVsNo,
                             double newDoubleLineAngleDeg, const host::StringList& source,
                             host::StringList& out)
{
    tarvo::duct::MakeHopperPara(rectangular != 0, true, newVsNo, newDoubleLineAngleDeg, source,
                                out);
}

void tarvo::duct::MakeHopperPara(bool rectangular, bool keepFirstArm, int newVsNo,
                                 double newDoubleLineAngleDeg, const host::StringList& source,
                                 host::StringList& out)
{
    const double arm1 = RiserArmValue(source, 1);
    RiserRules rules;
    rules.partName = rectangular ? ResText(res::kPartRectHopper) : ResText(res::kPartRoundHopper);
    rules.singleLine = ResText(res::kSingleProgramHopper);
    rules.arm = [arm1, keepFirstArm](int armNo, const std::wstring& item, host::StringList& list) {
        if (armNo != 1)
            list.push_back(item);
        else if (keepFirstArm)
            list.push_back(ArmText(1, arm1));
    };
    BuildRiserList(rules, newVsNo, newDoubleLineAngleDeg, source, out);
}

void DuctCore_MakeStandElbowPara(int rectangular, int side, int oldVsNo, int newVsNo,
                                 double newDoubleLineAngleDeg, double slopeBefore,
                                 double slopeAfter, const host::StringList& source,
                                 host::StringList& out)
{
    StandElbowArms arms(side, oldVsNo, newVsNo, slopeBefore, slopeAfter, source);
    const bool rightAngled = arms.RightAngled();
    RiserRules rules;
    if (rectangular != 0)
        rules.partName = rightAngled ? ResText(res::kPartRectRiseElbow) : ResText(res::kPartRect45Elbow);
    else
        rules.partName = rightAngled ? ResText(res::kPartRoundRiseElbow) : ResText(res::kPartRound45Elbow);
    rules.singleLine = StandElbowSingleLine(rightAngled, oldVsNo, newVsNo);
    rules.arm = [&arms](int armNo, const std::wstring&, host::StringList& list) {
        arms.Write(armNo, list);
    };
    BuildRiserList(rules, newVsNo, newDoubleLineAngleDeg, source, out);
}

void DuctCore_MakeStandTeePara(int kindNo, int rectangular, int side, int newVsNo,
                               double newDoubleLineAngleDeg, const host::StringList& source,
                               host::StringList& out)
{
    const double doubleLineAngleDeg = RiserItemValue(source, ResText(res::kDoubleLineAngleKey), KeyCase::Exact);
    const int vsNo = static_cast<int>(RiserItemValue(source, kVsNoKey, KeyCase::Exact));
    const std::optional<double> base = StandTeeArmBase(kindNo, newVsNo, doubleLineAngleDeg);
    bool riseItemsAdded = false;
    RiserRules rules;
    rules.partName = rectangular != 0 ? ResText(res::kPartRectRiserTee) : ResText(res::kPartRoundRiserTee);
    rules.singleLine = StandTeeSingleLine(vsNo, doubleLineAngleDeg);
    rules.arm = [&](int armNo, const std::wstring&, host::StringList& list) {
        if (base)
            list.push_back(ArmText(armNo, TurnBySide(*base, side)));
        if (armNo == 3 && !riseItemsAdded) {
            list.push_back(L"UPDOWN:1");
            list.push_back(L"SWHTYPE:0");
            riseItemsAdded = true;
        }
    };
    BuildRiserList(rules, newVsNo, newDoubleLineAngleDeg, source, out);
}
