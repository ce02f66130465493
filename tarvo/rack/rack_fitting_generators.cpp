// The adapters between the rack engine and the cable-rack generators.
#include "tarvo/rack/rack_fitting_generators.h"

#include "ductform/gen/generators.h"
#include "ductform/model/entity_model.h"
#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/common/section/section_control.h"

#include "host/editor/document_manager.h"

#include <cmath>
#include <utility>

namespace tarvo::rack {

namespace {

// Null means generators are called directly; otherwise each generator call in this namespace
// passes through the installed caller.
RackGeneratorCaller gRackGeneratorCaller = nullptr;

// Both routes read the shared RackFittingParams, so the parameters must be filled before this
// call. The view number goes to the generator as its unsigned type argument.
std::int32_t RunRackGenerator(const wchar_t* code, RackGeneratorFn generator, int view,
                              KXGroup** result)
{
    const auto type = static_cast<std::uint32_t>(view);
    return gRackGeneratorCaller != nullptr
               ? gRackGeneratorCaller(code, generator, type, RackFittingParams.data(), result)
               : generator(type, RackFittingParams.data(), result);
}

double RackWholeDegrees(double angle)
{
    return KxComn_C4O5I(angle);
}

// The table names, loaded once and kept while the plug-in runs.
const std::wstring& RackTableName(unsigned id)
{
    static std::wstring elbow, outsideBend, verticalOut, verticalIn, universal, side, both, three,
        reducer;
    std::wstring* slot = nullptr;
    switch (id) {
        case res::kTableRackElbow:
            slot = &elbow;
            break;
        case res::kTableRackOutsideBend:
            slot = &outsideBend;
            break;
        case res::kTableRackVerticalOut:
            slot = &verticalOut;
            break;
        case res::kTableRackVerticalIn:
            slot = &verticalIn;
            break;
        case res::kTableRackUniversal:
            slot = &universal;
            break;
        case res::kTableSideBranch:
            slot = &side;
            break;
        case res::kTableBothSideBranch:
            slot = &both;
            break;
        case res::kTableThreeWayBranch:
            slot = &three;
            break;
        default:
            slot = &reducer;
            break;
    }
    // A text that loads empty is not remembered as loaded, so the next call for it tries again.
    if (slot->empty())
        *slot = LoadText(id);
    return *slot;
}

// Calls the generator and records code and table; a failure or an empty list leaves view 0.
int CallRackGenerator(RackGeneratorFn generator, const wchar_t* code, unsigned table, int& view,
                      RackGroupList& list, bool reducerTable = false)
{
    // Frees the previous drawing before the generator writes a new head pointer into the list.
    list.Reset();
    const int result = RunRackGenerator(code, generator, view, list.Out());
    // Code and table are recorded before the result is checked, so they name the last generator
    // tried, even when it failed.
    RackFittingCode = code;
    (reducerTable ? RackReducerTable : RackFittingTable) = RackTableName(table);
    // A generator that reports success but draws nothing counts as a failure, with -1. Callers may
    // therefore test either the result or view 0.
    if (result != 0 || list.Get() == nullptr) {
        view = 0;
        return result != 0 ? result : -1;
    }
    // Slot 10 holds the view for later readers of the parameters. It is written only after
    // success, and after the generator has run, so the generator itself finds there what the fill
    // left.
    RackFittingParams[10] = view;
    return 0;
}

// Clears the whole array first, so a short list such as the five reducer values leaves no numbers
// from an earlier fitting in the later slots, slot 10 included. There is no bounds check: the list
// must not be longer than the array.
void FillRackParams(std::initializer_list<double> values)
{
    RackFittingParams.fill(0.0);
    std::size_t i = 0;
    for (double v : values)
        RackFittingParams[i++] = v;
}

// Each part replaces the first "%s" still present, so "%s\%s" with A and B gives "A\B". Surplus
// parts are dropped and surplus markers stay. The search restarts at the front each time, so a
// part that itself contains "%s" would receive the next part.
std::wstring FormatRackPath(std::wstring pattern, std::initializer_list<std::wstring> parts)
{
    for (const std::wstring& part : parts) {
        const std::size_t at = pattern.find(L"%s");
        if (at == std::wstring::npos)
            break;
        pattern.replace(at, 2, part);
    }
    return pattern;
}

}  // namespace

// Returns the caller that was installed before, so that a temporary replacement can be undone by
// passing it back. Null restores direct calls.
RackGeneratorCaller SetRackGeneratorCaller(RackGeneratorCaller caller)
{
    const RackGeneratorCaller previous = gRackGeneratorCaller;
    gRackGeneratorCaller = caller;
    return previous;
}

RackGroupList::~RackGroupList()
{
    Reset();
}

// The list owns the whole group chain behind its head. The pointer is cleared after the release so
// that a second Reset, or the destructor, finds nothing to free.
void RackGroupList::Reset()
{
    if (m_head != nullptr)
        KXFreeGroupAll(&m_head);
    m_head = nullptr;
}

// Looks at the document that is current at the moment of the call, so the answer can change
// between calls. Any role other than the section drawing counts as a plan.
RackDocumentKind CurrentRackDocumentKind()
{
    return CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
                   CSecCtrl::kSectionDrawingRole
               ? RackDocumentKind::LinkedSection
               : RackDocumentKind::Plan;
}

// Corrects by one turn at most, so the input must lie from -360 to below 720 for a result from 0
// to below 360: -90 gives 270 and 450 gives 90. Sums and differences of two directions within one
// turn, with 180 added or taken off, stay inside that range.
double NormaliseRackAngle(double angle)
{
    if (angle < 0.0)
        angle += 360.0;
    else if (angle >= 360.0)
        angle -= 360.0;
    return angle;
}

int GenRackBend(int girderStyle, int bendStyle, double& a1, double& a2, int fallback,
                double slopeAngle, int flagE, RackBendResult& out, RackGroupList& list)
{
    return GenRackBend(CurrentRackDocumentKind(), girderStyle, bendStyle, a1, a2, fallback,
                       slopeAngle, flagE, out, list);
}

// Chooses the bend generator from the two leg directions, the style and the kind of document. The
// caller's a1 and a2 are overwritten with the converted angles. A return of -1 before a generator
// runs leaves the parameters zeroed and the list empty, while RackFittingCode and RackFittingTable
// still name the previous fitting.
int GenRackBend(RackDocumentKind document, int girderStyle, int bendStyle, double& a1, double& a2,
                int fallback, double slopeAngle, int flagE, RackBendResult& out,
                RackGroupList& list)
{
    const bool section = document == RackDocumentKind::LinkedSection;
    RackFittingParams.fill(0.0);
    list.Reset();
    a1 = RackWholeDegrees(a1);
    a2 = RackWholeDegrees(a2);
    // m tells how far the second leg departs from the straight continuation of the first. Legs at
    // 0 and 180 give 360, which becomes 0: a straight run. Legs at 90 and 0 give 90, legs at 0 and
    // 90 give 270, and two legs in the same direction give 180.
    double m = NormaliseRackAngle(a2 - a1 + 180.0);
    // Snaps near right angles, because the choices below compare bend with exactly 90. Only m is
    // changed; a1 and a2 keep their own values, and the rotation is still worked out from them.
    if (m >= 89.0 && m <= 91.0)
        m = 90.0;
    else if (m >= 269.0 && m <= 271.0)
        m = 270.0;
    out = {};
    int style = bendStyle;
    bool noFallback = false;
    // Styles 2 and 3 apply directly only to a straight run. At a corner the fallback style takes
    // over, and it must be from 0 to 5.
    if (style == 2 || style == 3) {
        if (m == 0.0) {
            out.view = out.legOrder = style == 2 ? 5 : 6;
            double rotation = a2;
            if (flagE == 2) {
                rotation += 180.0;
                if (rotation >= 360.0)
                    rotation -= 360.0;
            }
            out.rotation = rotation;
        } else {
            style = fallback;
            noFallback = style < 0 || style > 5;
        }
    }
    double bend = 0.0;
    if (m != 0.0) {
        // Here the run turns to one side by m itself. Legs at 90 and 0 give a bend of 90 and a
        // rotation of 180; legs at 100 and 0 give a bend of 80, and 0 - 180 is brought up to 180.
        if (m > 0.0 && m <= 90.0) {
            out.view = 1;
            out.legOrder = 2;
            bend = m;
            const double turn = std::fabs(a2 - a1);
            if (std::fmod(turn, 90.0) == 0.0)
                out.rotation = a1 + 90.0;
            else if (a2 < 90.0 && a1 <= 90.0)
                out.rotation = a2 + a1;
            else
                out.rotation = a2 - 180.0;
            if (out.rotation < 0.0)
                out.rotation += 360.0;
        } else if (m >= 270.0 && m < 360.0) {
            out.view = 1;
            out.legOrder = 1;
            // The turn to the other side is the rest of the full circle: legs at 0 and 120 give m
            // = 300, a bend of 60 and a rotation of 180. legOrder 1 instead of 2 records which
            // side it was.
            bend = RackWholeDegrees(360.0 - m);
            out.rotation = a1 - 180.0;
            if (out.rotation < 0.0)
                out.rotation += 360.0;
        } else {
            // Legs less than a right angle apart cannot be served: 0 and 45 give m = 225, which
            // falls between the two accepted ranges.
            out.view = 0;
            return -1;
        }
    } else if (style < 2) {
        // Styles 0 and 1 need a real corner, so a straight run ends here.
        return -1;
    }
    // Tested only after the angles, so with an unusable fallback style the view, leg order and
    // rotation in out are already filled although the result is -1.
    if (noFallback)
        return -1;

    const double w = RackMainWidth, h = RackMainHeight;
    if (style == 0 || style == 1) {
        if (section && bend == 90.0) {
            // In a section a right-angled bend is a vertical elbow, and the second leg pointing to
            // exactly 90 selects the inside form. The snapping above does not touch a2, so 89
            // selects the outside form.
            const bool inside = a2 == 90.0;
            RackGeneratorFn fn =
                girderStyle == 0 ? (inside ? LJDF22 : LJDF21) : (inside ? LJDF2C : LJDF2B);
            const wchar_t* code = girderStyle == 0 ? (inside ? L"LJDF22" : L"LJDF21")
                                                   : (inside ? L"LJDF2C" : L"LJDF2B");
            unsigned table = inside ? res::kTableRackVerticalIn : res::kTableRackVerticalOut;
            // The universal elbow replaces whichever vertical elbow was chosen, for every girder
            // style, so this must follow the choice. The plan branches below do not consult the
            // setting.
            if (RackUseUniversalElbow != 0) {
                fn = LJDF30;
                code = L"LJDF30";
                table = res::kTableRackUniversal;
            }
            FillRackParams({w, h, w, h, bend});
            return CallRackGenerator(fn, code, table, out.view, list);
        }
        // The outside bend exists only for right angles in a plan; style 1 in other cases goes on
        // to the ordinary elbow.
        if (style == 1 && !section && bend == 90.0) {
            FillRackParams({w, h, w, h, bend});
            return girderStyle == 0 ? CallRackGenerator(LJDF29, L"LJDF29",
                                                        res::kTableRackOutsideBend, out.view, list)
                                    : CallRackGenerator(LJDF2Z, L"LJDF2Z",
                                                        res::kTableRackOutsideBend, out.view, list);
        }
        if (girderStyle == 0) {
            FillRackParams({w, h, w, h, bend});
            return CallRackGenerator(LJDF20, L"LJDF20", res::kTableRackElbow, out.view, list);
        }
        // LJDF2A is given the bend angle twice, in slots 4 and 5, unlike LJDF20.
        FillRackParams({w, h, w, h, bend, bend});
        return CallRackGenerator(LJDF2A, L"LJDF2A", res::kTableRackElbow, out.view, list);
    }

    // Styles 2 to 5: the universal-joint elbow at the slope angle.
    double p4 = 0.0;
    if (!section) {
        if (style == 4 || style == 5) {
            out.view = style == 4 ? 3 : 4;
            p4 = 90.0 - slopeAngle;
        } else {
            out.view = style == 2 ? 5 : 6;
            p4 = slopeAngle;
        }
    } else {
        // A section takes the angle from the legs and ignores slopeAngle. Legs at 0 and 210 give
        // -30, then 330, folded to 30; styles 4 and 5 pass the complement, 60.
        double x = NormaliseRackAngle(a1 + 180.0 - a2);
        if (x > 180.0)
            x = 360.0 - x;
        p4 = (style == 4 || style == 5) ? 90.0 - x : x;
        out.view = style == 2 ? 1 : 2;
    }
    FillRackParams({w, h, w, h, p4});
    return CallRackGenerator(LJDF30, L"LJDF30", res::kTableRackUniversal, out.view, list);
}

// Accepts legs in any order as long as they stand at right angles. A refusal gives view 0 and
// rotation 0 and leaves the shared parameters, code and table as they were.
int GenRackCross(int girderStyle, double legs[4], bool toggle, int& view, double& rotation,
                 RackGroupList& list)
{
    list.Reset();
    for (int i = 0; i < 4; ++i)
        legs[i] = RackWholeDegrees(legs[i]);
    double x[3];
    for (int i = 0; i < 3; ++i)
        x[i] = NormaliseRackAngle(legs[i + 1] - legs[0]);
    // Three exchanges sort the three directions measured from the first leg: legs 0, 90, 270, 180
    // give 90, 270, 180 and then 90, 180, 270.
    if (x[0] > x[1])
        std::swap(x[0], x[1]);
    if (x[1] > x[2])
        std::swap(x[1], x[2]);
    if (x[0] > x[1])
        std::swap(x[0], x[1]);
    // The comparison is exact, so it depends on the angles having gone through RackWholeDegrees; a
    // cross at 89 degrees is refused.
    if (!(x[0] == 90.0 && x[1] - x[0] == 90.0 && x[2] - x[1] == 90.0 && 360.0 - x[2] == 90.0)) {
        view = 0;
        rotation = 0.0;
        return -1;
    }
    view = 1;
    rotation = NormaliseRackAngle(legs[0] - 180.0);
    const double mw = RackMainWidth, mh = RackMainHeight;
    const double bw = RackBranchWidth, bh = RackBranchHeight;
    if (toggle)
        FillRackParams({mw, mh, bw, bh, mw, mh, bw, bh});
    else
        FillRackParams({bw, bh, mw, mh, bw, bh, mw, mh});
    const int result =
        girderStyle == 0
            ? CallRackGenerator(LJDF7B, L"LJDF7B", res::kTableThreeWayBranch, view, list)
            : CallRackGenerator(LJDF7C, L"LJDF7C", res::kTableThreeWayBranch, view, list);
    // Toggle swaps the sizes above, and the quarter turn goes with it when the widths differ. With
    // equal widths it is the case without toggle that is turned.
    const bool equal = RackMainWidth == RackBranchWidth;
    if ((equal && !toggle) || (!equal && toggle))
        rotation = NormaliseRackAngle(rotation + 90.0);
    return result;
}

int GenRackReducer(int offsetMode, int& view, RackGroupList& list)
{
    // The offset is half the width difference, with the sign chosen by the mode: branch 400 and
    // main 600 give -100 in mode 1 and 100 in mode 2. Other modes keep 0.
    double offset = 0.0;
    if (offsetMode == 1)
        offset = (RackBranchWidth - RackMainWidth) * 0.5;
    else if (offsetMode == 2)
        offset = -(RackBranchWidth - RackMainWidth) * 0.5;
    FillRackParams({static_cast<double>(RackBranchWidth), static_cast<double>(RackBranchHeight),
                    static_cast<double>(RackMainWidth), static_cast<double>(RackMainHeight),
                    offset});
    view = 1;
    // The table name goes to RackReducerTable, so RackFittingTable keeps that of a fitting
    // generated before. The parameters and RackFittingCode are shared and are overwritten.
    return CallRackGenerator(LJDF10, L"LJDF10", res::kTableEnlargeReduce, view, list, true);
}

int GenRackRiserPiece(int girderStyle, bool rising, int& view, RackGroupList& list)
{
    const std::wstring parts = ReadSetting(res::kEnvironmentSection, res::kStandardPartsKey);
    std::wstring category, division;
    GetRackComboTexts(RackPalette, category, division);
    const std::wstring folder =
        FormatRackPath(LoadText(res::kRackRiserFolder), {parts, category, division});
    const std::wstring table =
        LoadText(girderStyle == 1 ? res::kRackRiserSubTable : res::kRackRiserMainTable);
    FillRackParams(
        {static_cast<double>(RackBranchWidth), static_cast<double>(RackBranchHeight), 0.0});
    view = rising ? 4 : 3;
    list.Reset();
    const wchar_t* const code = girderStyle == 1 ? L"LRDF1" : L"LRDF0";
    // Calls the generator without CallRackGenerator because the table here is a CSV path built
    // from settings and palette texts, not one of the loaded names.
    const int result = RunRackGenerator(code, girderStyle == 1 ? LRDF1 : LRDF0, view, list.Out());
    RackFittingCode = code;
    RackFittingTable = folder + L"\\" + table + L".csv";
    // Failure shows only as view 0, since the function returns 0 in every case; callers must check
    // the view.
    if (result != 0 || list.Get() == nullptr)
        view = 0;
    else
        RackFittingParams[10] = view;
    return 0;
}

int GenRackTee(int girderStyle, double legs[3], bool allowThrough, int widthMode, int& view,
               double& rotation, RackGroupList& list)
{
    list.Reset();
    for (int i = 0; i < 3; ++i)
        legs[i] = RackWholeDegrees(legs[i]);
    const double d1 = NormaliseRackAngle(legs[1] - legs[0]);
    const double d2 = NormaliseRackAngle(legs[2] - legs[0]);
    const double lo = std::min(d1, d2), hi = std::max(d1, d2);
    // e, g and c are the gaps going round from the first leg and add up to 360. Legs 0, 180, 270
    // give 180, 90, 90 (arrangement 1); 0, 90, 180 give 90, 90, 180 (arrangement 2); 0, 90, 270
    // give 90, 180, 90 (arrangement 3), where the first leg is the branch.
    const double e = lo, g = hi - lo, c = 360.0 - hi;
    int arrangement = 0;
    if (e == 180.0 && g == 90.0 && c == 90.0)
        arrangement = 1;
    else if (e == 90.0 && g == 90.0 && c == 180.0)
        arrangement = 2;
    else if (e == 90.0 && g == 180.0 && c == 90.0 && allowThrough)
        arrangement = 3;
    if (arrangement == 0) {
        view = 0;
        rotation = 0.0;
        return -1;
    }
    view = 1;
    rotation = NormaliseRackAngle(hi + legs[0] - 180.0);
    // Different widths force mode 1, whatever the caller asked for. With equal widths, a mode
    // other than 0 or 1 runs no generator and ends in -1.
    if (RackMainWidth != RackBranchWidth)
        widthMode = 1;
    const double mw = RackMainWidth, mh = RackMainHeight;
    const double bw = RackBranchWidth, bh = RackBranchHeight;
    if (RackMainWidth == RackBranchWidth && widthMode == 0)
        FillRackParams({mw, mh, bw, bh, bw, bh});
    else
        FillRackParams({bw, bh, mw, mh, bw, bh});
    int result = -1;
    if (widthMode == 0)
        result = girderStyle == 0
                     ? CallRackGenerator(LJDF50, L"LJDF50", res::kTableBothSideBranch, view, list)
                     : CallRackGenerator(LJDF5A, L"LJDF5A", res::kTableBothSideBranch, view, list);
    else if (widthMode == 1)
        result = girderStyle == 0
                     ? CallRackGenerator(LJDF60, L"LJDF60", res::kTableSideBranch, view, list)
                     : CallRackGenerator(LJDF6A, L"LJDF6A", res::kTableSideBranch, view, list);
    if (result != 0 || view == 0) {
        view = 0;
        rotation = 0.0;
        return -1;
    }
    // Corrects the base rotation for the drawn form. With the first leg at 0 and mode 1,
    // arrangement 1 goes from 90 to 0 and arrangement 2 from 0 to 180; in mode 0, arrangement 2
    // goes to 270 and arrangement 3 from 90 to 180.
    if (arrangement == 1 && widthMode == 1)
        rotation = NormaliseRackAngle(rotation - 90.0);
    else if (arrangement == 2)
        rotation = NormaliseRackAngle(rotation + (widthMode == 1 ? 180.0 : -90.0));
    else if (arrangement == 3 && widthMode == 0)
        rotation = NormaliseRackAngle(rotation + 90.0);
    return 0;
}

int GenRackVerticalElbow(bool falling, int girderStyle, int& view, double& rotation,
                         RackGroupList& list)
{
    list.Reset();
    rotation = 0.0;
    view = falling ? 3 : 5;
    // The override replaces the view for both falling and rising elbows. An override view of 0
    // means no piece: the list stays empty and the result is still 0.
    if (RackVerticalElbowOverride != 0)
        view = RackVerticalElbowOverrideView;
    if (view == 0)
        return 0;
    FillRackParams({static_cast<double>(RackBranchWidth), static_cast<double>(RackBranchHeight),
                    static_cast<double>(RackMainWidth), static_cast<double>(RackMainHeight), 90.0});
    // The generator results are not passed on. A failure sets view to 0 through CallRackGenerator,
    // and that is what callers have to test.
    if (RackUseUniversalElbow != 0)
        CallRackGenerator(LJDF30, L"LJDF30", res::kTableRackUniversal, view, list);
    else if (girderStyle == 0)
        CallRackGenerator(falling ? LJDF21 : LJDF22, falling ? L"LJDF21" : L"LJDF22",
                          falling ? res::kTableRackVerticalOut : res::kTableRackVerticalIn, view,
                          list);
    else
        CallRackGenerator(falling ? LJDF2B : LJDF2C, falling ? L"LJDF2B" : L"LJDF2C",
                          falling ? res::kTableRackVerticalOut : res::kTableRackVerticalIn, view,
                          list);
    return 0;
}

int GenRackUniversalElbow(int view, RackGroupList& list)
{
    FillRackParams({static_cast<double>(RackMainWidth), static_cast<double>(RackMainHeight),
                    static_cast<double>(RackMainWidth), static_cast<double>(RackMainHeight), 90.0});
    // Works on a copy because CallRackGenerator clears the view on failure. Slot 10 then receives
    // the requested view whether or not the elbow was drawn, so here the return value tells of
    // failure.
    int v = view;
    const int result = CallRackGenerator(LJDF30, L"LJDF30", res::kTableRackUniversal, v, list);
    RackFittingParams[10] = view;
    return result;
}

}  // namespace tarvo::rack
