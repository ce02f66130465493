// Level and size at a port of a duct fitting, by its symbol kind, program and VsNo.
#include "tarvo/duct/core/port_level_size.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/connection_points.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <algorithm>
#include <vector>

namespace {

// The size items of a fitting, end 1 to 4 at index 1 to 4; absent items read 0.
struct EndSizes {
    // Index 0 is unused in all five arrays, so that the index equals the end number. End 1 has no
    // Z or S item: z[1] and s[1] stay 0.
    double w[5] = {};
    double h[5] = {};
    double d[5] = {};
    double z[5] = {};
    double s[5] = {};
};

EndSizes ReadEndSizes(host::ObjectId fitting)
{
    EndSizes e;
    // The order of the pointers is the order of the size items: W, H, D for end 1, then W, H, Z,
    // S, D for each of the ends 2 to 4. D comes last from end 2 on; exchanging two pointers would
    // put a size into the wrong member without any error.
    DuctCore_GetFittingSizes(
        fitting, {&e.w[1], &e.h[1], &e.d[1], &e.w[2], &e.h[2], &e.z[2], &e.s[2], &e.d[2], &e.w[3],
                  &e.h[3], &e.z[3], &e.s[3], &e.d[3], &e.w[4], &e.h[4], &e.z[4], &e.s[4], &e.d[4]});
    return e;
}

// What a rule gives for a port: nothing, or the level with the three sizes (0 where the rule
// names none).
struct PortAnswer {
    // Keeps "no answer" apart from a real answer whose level and sizes happen to be 0.
    bool given = false;
    double level = 0.0;
    double w = 0.0;
    double h = 0.0;
    double d = 0.0;
};

constexpr PortAnswer kNone{};

PortAnswer Sized(double level, double w, double h)
{
    return {true, level, w, h, 0.0};
}

PortAnswer Round(double level, double d)
{
    return {true, level, 0.0, 0.0, d};
}

// Writes the answer: the level with the real-precision decimals (or "%f"), the sizes "%f"; all
// empty when the rule gives nothing. writeDiameter false leaves the D text alone.
std::wstring Write(tarvo::duct::PortRules rules, const PortAnswer& answer, std::wstring& width,
                   std::wstring& height, std::wstring& diameter, bool writeDiameter)
{
    // Emptying the texts keeps sizes the caller passed in from being taken for those of this port.
    // The returned level is empty too.
    if (!answer.given) {
        width.clear();
        height.clear();
        if (writeDiameter)
            diameter.clear();
        return {};
    }
    width = host::Format(L"%f", answer.w);
    height = host::Format(L"%f", answer.h);
    if (writeDiameter)
        diameter = host::Format(L"%f", answer.d);
    // The flexible rules bypass the decimals setting for the level; the sizes are written with
    // "%f" under either set of rules.
    if (rules == tarvo::duct::PortRules::Flexible)
        return host::Format(L"%f", answer.level);
    return KxComn_RealFormat(answer.level, tarvo::duct::RealPrecision(), 1);
}

// For rectangular ends c and the result are lower edges, for round ends the result is the centre.
// VsNo 1 with c 1000, H1 400, H2 200 and Z2 50 gives the second end 1000 + 200 + 50 - 100 = 1150,
// VsNo 2 gives 1050. A round second end (variant 3) has no half height taken off: 1250 for VsNo 1.
PortAnswer InlineRectangular(int variant, int vsNo, int port, double c, const EndSizes& e)
{
    // Variant 2 ignores the Z2 item, so both ends share one centre height: 1100 with H1 400, H2
    // 200 and c 1000, for VsNo 1 and 2 alike.
    const double z2 = variant == 2 ? 0.0 : e.z[2];
    const bool first = port == 0;
    switch (vsNo) {
        case 1:
        case 2: {
            // VsNo 1 the second end lies Z2 above the first end's centre, VsNo 2 Z2 below.
            const double rise = vsNo == 1 ? z2 : -z2;
            if (first)
                return Sized(c, e.w[1], e.h[1]);
            if (variant == 3)
                return Round(c + e.h[1] / 2 + rise, e.d[2]);
            return Sized(c + e.h[1] / 2 + rise - e.h[2] / 2, e.w[2], e.h[2]);
        }
        case 3:
        case 4:
            if (first)
                return kNone;
            // H goes into the width and W into the height here, and likewise for VsNo 5 and 6: in
            // these views W is the extent along the level.
            if (variant == 0)
                return Sized(c, e.h[2], e.w[2]);
            if (variant == 3)
                return Round(c, e.d[2]);
            return kNone;
        case 5:
        case 6: {
            // S2 takes the place Z2 has in VsNo 1 and 2, and W that of H. With c 1000, W1 600, W2
            // 300 and S2 100, VsNo 5 gives 1000 + 300 - 100 - 150 = 1050 and VsNo 6 gives 1250.
            const double side = vsNo == 5 ? -e.s[2] : e.s[2];
            if (first)
                return Sized(c, e.h[1], e.w[1]);
            if (variant == 1 || variant == 2)
                return Sized(c + e.w[1] / 2 + side - e.w[2] / 2, e.h[2], e.w[2]);
            if (variant == 3)
                return Round(c + e.w[1] / 2 + side, e.d[2]);
            return kNone;
        }
        default:
            return kNone;
    }
}

// Here c is the centre of the round end, so no half size of end 1 is added for a second end, and
// round ends are given c unchanged.
PortAnswer InlineRound(int variant, int vsNo, int port, double c, const EndSizes& e)
{
    const double z2 = variant == 2 ? 0.0 : e.z[2];
    const bool first = port == 0;
    switch (vsNo) {
        case 1:
            if (first)
                return variant == 4 ? Sized(c + e.h[1] / 2 + z2 - e.h[2] / 2, e.w[2], e.h[2])
                                    : Round(c, e.d[1]);
            return Round(c, variant == 4 || variant == 5 ? e.d[1] : e.d[2]);
        case 2:
            if (first || variant == 5)
                return Round(c, e.d[1]);
            // The rectangular second end is given by its lower edge, measured from the round end's
            // centre: c 1000, Z2 50 and H2 200 give 1000 - 50 - 100 = 850.
            if (variant == 4)
                return Sized(c - z2 - e.h[2] / 2, e.w[2], e.h[2]);
            return Round(c, e.d[2]);
        case 3:
        case 4:
            return !first && variant == 0 ? Round(c, e.d[2]) : kNone;
        case 5:
        case 6: {
            const double side = vsNo == 5 ? -e.s[2] : e.s[2];
            if (first || variant == 5)
                return Round(c, e.d[1]);
            // The same with S2 and half of W2: c 1000, S2 100 and W2 300 give 750 for VsNo 5 and
            // 950 for VsNo 6.
            if (variant == 4)
                return Sized(c + side - e.w[2] / 2, e.h[2], e.w[2]);
            if (variant == 1 && vsNo == 5)
                return Round(c, e.d[2]);
            return kNone;
        }
        default:
            return kNone;
    }
}

// Port 0 stands for end 1 and port 1 for end 2; any other index is answered as end 3. The levels
// are built as in InlineRectangular, from half of the reference end, the offset and half of the
// port's own end.
PortAnswer TeeRectangular(int variant, int vsNo, int port, double c, const EndSizes& e)
{
    switch (vsNo) {
        case 1:
            if (port == 0)
                return variant == 2 ? kNone : Sized(c, e.w[1], e.h[1]);
            if (port == 1)
                return variant == 2 ? Round(c + e.h[1] / 2 - e.z[2], e.d[2])
                                    : Sized(c + e.h[1] / 2 + e.z[2] - e.h[2] / 2, e.w[2], e.h[2]);
            return variant == 2 ? kNone
                                : Sized(c + e.h[1] / 2 + e.z[3] - e.h[3] / 2, e.w[3], e.h[3]);
        case 2:
            if (port == 0)
                return Sized(c, e.w[1], e.h[1]);
            if (port == 1)
                return variant == 2 ? Round(c + e.h[1] / 2 + e.z[2], e.d[2])
                                    : Sized(c + e.h[1] / 2 - e.z[2] - e.h[2] / 2, e.w[2], e.h[2]);
            return variant == 2 ? Sized(c, e.w[1], e.h[1])
                                : Sized(c + e.h[1] / 2 - e.z[3] - e.h[3] / 2, e.w[3], e.h[3]);
        case 3:
        case 4: {
            // The reference is end 2 here, which port 1 gives at c itself, and S3 counts upwards
            // for VsNo 3. With c 1000, W2 500, W3 300 and S3 100 variant 1 gives 1000 + 250 + 100
            // - 150 = 1200, for VsNo 4 1000.
            const double side = vsNo == 3 ? e.s[3] : -e.s[3];
            if (port == 0)
                return kNone;
            if (port == 1)
                return Sized(c, e.h[2], e.w[2]);
            return variant == 1 ? Sized(c + e.w[2] / 2 + side - e.w[3] / 2, e.h[3], e.w[3]) : kNone;
        }
        case 5:
        case 6: {
            // The sign of S3 is the reverse of the pair above: downwards for the odd VsNo. The
            // reference is end 1: c 1000, W1 600, W3 200 and S3 100 give 1100 for VsNo 5 and 1300
            // for VsNo 6.
            const double side = vsNo == 5 ? -e.s[3] : e.s[3];
            if (port == 0)
                return Sized(c, e.h[1], e.w[1]);
            if (port == 1)
                return kNone;
            return Sized(c + e.w[1] / 2 + side - e.w[3] / 2, e.h[3], e.w[3]);
        }
        default:
            return kNone;
    }
}

// No offset enters here: each answer has the level c, and the rules only choose the size or give
// nothing.
PortAnswer TeeRound(int variant, int vsNo, int port, double c, const EndSizes& e)
{
    switch (vsNo) {
        case 1:
        case 2:
            // Tested before the variant, so the branch at port 1 is round also where variant 2
            // makes the other two ports rectangular.
            if (port == 1)
                return Round(c, e.d[2]);
            if (variant == 2)
                return Sized(c, e.w[1], e.h[1]);
            return Round(c, port == 0 ? e.d[1] : e.d[3]);
        case 3:
        case 4:
            return port == 1 ? Round(c, e.d[2]) : kNone;
        case 5:
        case 6:
            if (port == 1)
                return kNone;
            return Round(c, port == 0 ? e.d[1] : e.d[3]);
        default:
            return kNone;
    }
}

PortAnswer Cross(int /*variant*/, int vsNo, int port, double c, const EndSizes& e)
{
    // The end a port other than the first leads to: ports 1 and 2 ends 2 and 3, beyond end 4.
    const int k = port == 1 || port == 2 ? port + 1 : 4;
    switch (vsNo) {
        case 1:
        case 2: {
            // Port 2, for example, leads to end 3: with c 1000, H1 400, H3 200 and Z3 50 the level
            // is 1000 + 200 + 50 - 100 = 1150 for VsNo 1 and 1050 for VsNo 2.
            const double rise = vsNo == 1 ? e.z[k] : -e.z[k];
            if (port == 0)
                return Sized(c, e.w[1], e.h[1]);
            return Sized(c + e.h[1] / 2 + rise - e.h[k] / 2, e.w[k], e.h[k]);
        }
        case 3:
        case 4: {
            // VsNo 3 and 4 answer the ports that VsNo 5 and 6 leave empty, and the other way
            // round. The offset is S4 and the reference end 2: c 1000, W2 500, W4 300 and S4 100
            // give 1200 for VsNo 3 and 1000 for VsNo 4.
            const double side = vsNo == 3 ? e.s[4] : -e.s[4];
            if (port == 0 || port == 2)
                return kNone;
            if (port == 1)
                return Sized(c, e.h[2], e.w[2]);
            return Sized(c + e.w[2] / 2 + side - e.w[4] / 2, e.h[4], e.w[4]);
        }
        case 5:
        case 6: {
            // The offset here is S3 and the reference end 1, with the odd VsNo counting downwards.
            const double side = vsNo == 5 ? -e.s[3] : e.s[3];
            if (port == 0)
                return Sized(c, e.h[1], e.w[1]);
            if (port == 2)
                return Sized(c + e.w[1] / 2 + side - e.w[3] / 2, e.h[3], e.w[3]);
            return kNone;
        }
        default:
            return kNone;
    }
}

std::wstring DoubleLineProgram(host::ObjectId fitting)
{
    return DuctCore_GetDuctParaByKey(fitting, tarvo::LoadText(tarvo::res::kDoubleLineProgramKey));
}

bool ProgramIs(const std::wstring& program, std::initializer_list<const wchar_t*> codes)
{
    return std::any_of(codes.begin(), codes.end(),
                       [&](const wchar_t* code) { return host::EqualCaseless(program, code); });
}

// The fitting's connection points: how many, how many are free, and the one a route continued
// from picked leaves from.
struct PortQuery {
    // The zeros matter because the result of the query is not checked: they are what a query that
    // fills nothing leaves behind.
    int pointCount = 0;
    int freeCount = 0;
    host::Point3d chosen;
};

PortQuery QueryPorts(host::ObjectId fitting, const host::Point3d& picked)
{
    PortQuery query;
    std::vector<host::Point3d> points;
    (void)DuctCore_GetConnectedGroups(fitting, picked, query.pointCount, points, query.freeCount,
                                      query.chosen);
    return query;
}

using PortRule = PortAnswer (*)(int variant, int vsNo, int port, double c, const EndSizes& e);

}  // namespace

namespace tarvo::duct {

// Works in two steps: the query turns the picked point into one of the fitting's connection
// points, then that point is looked up for its number. The port rules treat number 0 as end 1, so
// they depend on the order of the connection points.
int ChosenPortIndex(host::ObjectId fitting, const host::Point3d& picked)
{
    const PortQuery query = QueryPorts(fitting, picked);
    int count = 0;
    return RootComn_GetConnectPointNo(fitting, query.chosen, count);
}

}  // namespace tarvo::duct

namespace {

// The rule's answer for the port of fitting nearest picked, from the fitting's sizes and VsNo
// at the level given, written into the texts.
std::wstring ApplyRule(PortRule rule, int variant, host::ObjectId fitting,
                       const std::wstring& level, std::wstring& width, std::wstring& height,
                       std::wstring& diameter, const host::Point3d& picked,
                       bool writeDiameter = true,
                       tarvo::duct::PortRules rules = tarvo::duct::PortRules::Duct)
{
    const int port = tarvo::duct::ChosenPortIndex(fitting, picked);
    // Every rule has the same signature, so this one call serves all five; a rule only calculates,
    // and texts are touched in Write alone.
    const PortAnswer answer =
        rule(variant, DuctCore_GetVsNo(fitting), port, host::WtoF(level), ReadEndSizes(fitting));
    return Write(rules, answer, width, height, diameter, writeDiameter);
}

}  // namespace

std::wstring DuctCore_CalcPortSizeInline(int variant, int rectangular, host::ObjectId fitting,
                                         const std::wstring& level, std::wstring& width,
                                         std::wstring& height, std::wstring& diameter,
                                         const host::Point3d& picked)
{
    return ApplyRule(rectangular != 0 ? InlineRectangular : InlineRound, variant, fitting, level,
                     width, height, diameter, picked);
}

std::wstring DuctCore_CalcPortSizeTee(int variant, int rectangular, host::ObjectId fitting,
                                      const std::wstring& level, std::wstring& width,
                                      std::wstring& height, std::wstring& diameter,
                                      const host::Point3d& picked)
{
    return ApplyRule(rectangular != 0 ? TeeRectangular : TeeRound, variant, fitting, level, width,
                     height, diameter, picked);
}

std::wstring DuctCore_CalcPortSizeCross(host::ObjectId fitting, const std::wstring& level,
                                        std::wstring& width, std::wstring& height,
                                        std::wstring& diameter, const host::Point3d& picked)
{
    // The Cross rule never names a diameter. Passing false keeps the caller's D text, which would
    // otherwise become "0.000000" or empty.
    return ApplyRule(Cross, 0, fitting, level, width, height, diameter, picked, false);
}

void DuctCore_CalcReducerMinSize(int rectangular, host::ObjectId fitting, std::wstring& width,
                                 std::wstring& height, std::wstring& diameter,
                                 const host::Point3d& picked)
{
    const PortQuery query = QueryPorts(fitting, picked);
    const int vsNo = DuctCore_GetVsNo(fitting);
    // The smaller size applies only where the fitting has connection points, none of them is free,
    // and VsNo is 1 or 2. In all other cases the three texts keep what they held on entry.
    if (query.pointCount <= 0 || query.freeCount != 0 || (vsNo != 1 && vsNo != 2))
        return;
    const EndSizes e = ReadEndSizes(fitting);
    // Only the diameter is replaced for round fittings: 300 and 250 give "250.000000", with width
    // and height untouched.
    if (rectangular == 0) {
        diameter = host::Format(L"%f", std::min(e.d[1], e.d[2]));
        return;
    }
    // The widths alone decide, and equal widths choose end 1. Height comes from the same end, so
    // 600 x 200 against 400 x 300 gives 400 x 300, not the smaller of each.
    const int smaller = e.w[2] >= e.w[1] ? 1 : 2;
    width = host::Format(L"%f", e.w[smaller]);
    height = host::Format(L"%f", e.h[smaller]);
}

namespace {

std::wstring PortLevelAndSize(tarvo::duct::PortRules rules, host::ObjectId fitting,
                              int rectangular, const std::wstring& level, std::wstring& width,
                              std::wstring& height, std::wstring& diameter,
                              const host::Point3d* picked)
{
    // Without a picked point no port can be chosen; the level goes back as the caller's own text,
    // not reformatted, and the sizes stay as they are.
    if (picked == nullptr)
        return level;
    const host::Point3d& at = *picked;
    const auto inlineRule = [&](int variant) {
        return ApplyRule(rectangular != 0 ? InlineRectangular : InlineRound, variant, fitting,
                         level, width, height, diameter, at, true, rules);
    };
    // The symbol code selects the rule family; within some families the double line program then
    // selects the variant.
    switch (GetPartSymbolCode(fitting)) {
        case 3:
        case 7:
        case 8:
        case 9:
        case 17:
        case 18:
        case 24:
            return inlineRule(0);
        case 13:
        case 14:
        case 15:
        case 19:
        case 20: {
            // The rule has to run first, since it rewrites all three texts and would undo the
            // smaller size. The level returned is still the rule's, as the second step changes
            // sizes only.
            std::wstring result = inlineRule(1);
            if (rules == tarvo::duct::PortRules::Duct)
                DuctCore_CalcReducerMinSize(rectangular, fitting, width, height, diameter, at);
            return result;
        }
        case 16: {
            const std::wstring program = DoubleLineProgram(fitting);
            // Variant 3 gives the rectangular rule a round second end, variant 4 gives the round
            // rule a rectangular one.
            return inlineRule(ProgramIs(program, {L"LJD111"})   ? 3
                              : ProgramIs(program, {L"LJD411"}) ? 4
                                                                : 1);
        }
        case 101: {
            const std::wstring program = DoubleLineProgram(fitting);
            // Variant 2 drops the Z2 offset. Variant 5 makes the round rule use D1 at both ends
            // for VsNo 1, 2, 5 and 6.
            return inlineRule(ProgramIs(program, {L"LJD113"})                   ? 2
                              : ProgramIs(program, {L"LMDP001SS", L"LMDP011S"}) ? 5
                                                                                : 1);
        }
        case 4:
        case 10:
        case 11:
        case 21:
        case 22:
        case 23:
        case 25:
        case 26:
        case 27: {
            const std::wstring program = DoubleLineProgram(fitting);
            // In the rectangular rule variant 1 opens the third port for VsNo 3 and 4; in the
            // round rule variant 2 gives the ports beside the branch W1 and H1 for VsNo 1 and 2.
            const int variant = ProgramIs(program, {L"LJD150", L"LJD151"}) ? 1
                                : ProgramIs(program, {L"LJD461"})          ? 2
                                                                           : 0;
            return ApplyRule(rectangular != 0 ? TeeRectangular : TeeRound, variant, fitting,
                             level, width, height, diameter, at, true, rules);
        }
        case 5:
            return ApplyRule(Cross, 0, fitting, level, width, height, diameter, at, false, rules);
        default:
            // A symbol code without a rule leaves the size texts untouched, unlike a rule that has
            // no answer for the port, which empties them.
            return level;
    }
}

}  // namespace

std::wstring DuctCore_GetPortLevelAndSize(host::ObjectId fitting, int rectangular,
                                          const std::wstring& level, std::wstring& width,
                                          std::wstring& height, std::wstring& diameter,
                                          const host::Point3d* picked)
{
    return PortLevelAndSize(tarvo::duct::PortRules::Duct, fitting, rectangular, level, width,
                            height, diameter, picked);
}

namespace tarvo::duct {

std::wstring PortLevelAndSizeBy(PortRules rules, host::ObjectId fitting, int rectangular,
                                const std::wstring& level, std::wstring& width,
                                std::wstring& height, std::wstring& diameter,
                                const host::Point3d* picked)
{
    // The rules argument changes two things: Flexible writes the level with "%f", and it skips the
    // smaller-size step, so those fittings keep the size of the port itself.
    return PortLevelAndSize(rules, fitting, rectangular, level, width, height, diameter, picked);
}

}  // namespace tarvo::duct
