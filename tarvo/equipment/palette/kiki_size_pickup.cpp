// Size pick-up of library parts and of duct fittings placed as parts.
#include "tarvo/equipment/palette/kiki_size_pickup.h"

#include "kxcomn/data/part_blocks.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/parts/duct_para_value.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/fitting_block.h"
#include "tarvo/duct/parts/size_rules.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_grip_offsets.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/common/routines/pipe_common.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <utility>

namespace tarvo::equipment {
namespace {

// Both values start at 0, which is also what remains when no branch of a caller finds a source for
// the size.
struct Size2 {
    double width = 0, height = 0;
};

// A number text cut to its whole part, as the rectangular branches read their values.
double WholeValue(double value)
{
    // Going through "%f" rounds to six decimals before the cut, so 249.9999999 becomes 250, where
    // a plain cast to an integer would give 249.
    std::wstring text = host::Format(L"%f", value);
    DuctCore_TrimDecimalText(text, true);
    return host::WtoF(text);
}

// Reads from the route part under the cursor, while FittingValue reads from the fitting being
// placed. The lookup's status is dropped, so a caller cannot tell a missing key from the number
// made of the text left behind.
double RouteValue(host::ObjectId routePart, const std::wstring& key)
{
    std::wstring text;
    (void)DuctParts_GetDuctParaValue(routePart, text, key + L":");
    return host::WtoF(text);
}

// A missing entry and a stored zero both come back as 0; FittingHas is there for callers that must
// tell them apart.
double FittingValue(const std::wstring& key)
{
    std::wstring text;
    return DuctParts_GetTableSize(key, text) == 0 ? host::WtoF(text) : 0.0;
}

bool FittingHas(const std::wstring& key)
{
    std::wstring text;
    return DuctParts_GetTableSize(key, text) == 0 && !text.empty();
}

// Width and height are exchanged unless the view shows the part from the side (apply) or from
// the front or back (preview).
void SwapForView(bool apply, Size2& size)
{
    // Views 3 and 4 are where the two modes differ: a 400 by 200 route stays as it is on apply and
    // becomes 200 by 400 in the preview. The rectangular branches then store height as W and width
    // as H, so a size kept here ends up exchanged in the fitting.
    const int view = KikiPlacement().currentViewNumber;
    const bool keep = apply ? (view >= 3 && view <= 6) : (view == 5 || view == 6);
    if (!keep)
        std::swap(size.width, size.height);
}

// The port size of a route fitting by its program code: LJD411 and LJD111 know their own round
// port; others give port p's width and height.
bool KnownProgramPort(const std::wstring& program, host::ObjectId routePart, int port, Size2& size)
{
    // No port counts as port 1. Port 2 is the round end of both programs, and any other port takes
    // the rectangular end. On false, size is left untouched and the caller has to find another
    // source.
    const int p = port == 0 ? 1 : port;
    if (host::EqualCaseless(program, L"LJD411")) {
        size = p == 2 ? Size2{RouteValue(routePart, L"D1"), RouteValue(routePart, L"D1")}
                      : Size2{RouteValue(routePart, L"W2"), RouteValue(routePart, L"H2")};
        return true;
    }
    if (host::EqualCaseless(program, L"LJD111")) {
        size = p == 2 ? Size2{RouteValue(routePart, L"D2"), RouteValue(routePart, L"D2")}
                      : Size2{RouteValue(routePart, L"W1"), RouteValue(routePart, L"H1")};
        return true;
    }
    return false;
}

Size2 Whole(Size2 size)
{
    return {WholeValue(size.width), WholeValue(size.height)};
}

std::wstring RoutePartAttribute(host::ObjectId part, const wchar_t* id)
{
    return tarvo::pipe::PartAttribute(part, id);
}

// The numbers of a size text joined by "x".
host::StringList SizeNumbers(const std::wstring& text)
{
    host::StringList numbers;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(L'x', start);
        // At the last piece at is npos, and the huge count makes substr take the rest. The list
        // therefore has at least one entry, an empty one for an empty text, and callers may read
        // numbers[0] without a test.
        numbers.push_back(text.substr(start, at - start));
        if (at == std::wstring::npos)
            return numbers;
        start = at + 1;
    }
}

int RectPortFitting(const SizePickUpRequest& request, const std::wstring& program, int& changed)
{
    Size2 size;
    if (!KnownProgramPort(program, request.routePart, request.port, size)) {
        const int p = request.port == 0 ? 1 : request.port;
        // A port above 4 or below 0 reads nothing and leaves the size at 0 by 0.
        if (p >= 1 && p <= 4)
            size = {RouteValue(request.routePart, host::Format(L"W%d", p)),
                    RouteValue(request.routePart, host::Format(L"H%d", p))};
    }
    size = Whole(size);
    SwapForView(request.apply, size);
    // The comparison comes after cutting and exchanging, in the same W-from-height pairing that
    // the setter call uses. When port 2 already fits, changed is left as the caller set it.
    if (FittingValue(L"W2") == size.height && FittingValue(L"H2") == size.width)
        return static_cast<int>(SizePickUp::RectPortFitting);
    (void)DuctParts_SetWidthHeight(2, size.height, size.width);
    changed = 1;
    return static_cast<int>(SizePickUp::RectPortFitting);
}

int RectFitting(const SizePickUpRequest& request, const std::wstring& program,
                const std::wstring& code, int& changed)
{
    Size2 size;
    // The port of a known program wins over the contact kind. Otherwise kinds 1 and 3 read the
    // size text and kind 2 the route part's attributes.
    if (KnownProgramPort(program, request.routePart, request.port, size)) {
        size = Whole(size);
    } else if (request.contactKind == 1 || request.contactKind == 3) {
        const host::StringList numbers = SizeNumbers(request.sizeText);
        size.width = WholeValue(host::WtoF(numbers[0]));
        // A single number describes a square: "300" gives 300 by 300, and so does "300x", whose
        // second piece is empty.
        size.height = numbers.size() > 1 && !numbers[1].empty()
                          ? WholeValue(host::WtoF(numbers[1]))
                          : size.width;
    } else if (request.contactKind == 2) {
        size = {host::WtoF(RoutePartAttribute(request.routePart, L"S121")),
                host::WtoF(RoutePartAttribute(request.routePart, L"S122"))};
    }
    SwapForView(request.apply, size);
    if (FittingValue(L"W1") == size.height && FittingValue(L"H1") == size.width)
        return static_cast<int>(SizePickUp::RectFitting);
    // The preview rewrites two ends: 1 and 2, or 1 and 3 for a part with more than two arms, whose
    // size 2 stays. On apply only the end held by the grip is rewritten.
    if (!request.apply) {
        (void)DuctParts_SetWidthHeight(1, size.height, size.width);
        (void)DuctParts_SetWidthHeight(DuctParts_GetArmCount(code) > 2 ? 3 : 2, size.height,
                                       size.width);
    } else if (request.grip != 0) {
        (void)DuctParts_SetWidthHeight(request.grip, size.height, size.width);
    }
    changed = 1;
    return static_cast<int>(SizePickUp::RectFitting);
}

// The size that follows the n-th "x" of text; fallback when there is no such "x".
double NumberAfterCross(const std::wstring& text, int n, double fallback)
{
    const host::StringList numbers = SizeNumbers(text);
    // The list index equals the number of crosses passed: n = 1 in "200x150" gives 150, and n = 2
    // gives the fallback.
    return static_cast<int>(numbers.size()) > n ? host::WtoF(numbers[n]) : fallback;
}

int RoundFitting(const SizePickUpRequest& request, const std::wstring& program,
                 const std::wstring& code, SizePickUp branch, int& changed)
{
    // These start as the fitting's own diameters and are partly or wholly replaced by the route's
    // in some branches below. Only the LJD410 rule reads them, as the limits that a new diameter
    // is held against.
    double a = FittingValue(L"D1"), b = FittingValue(L"D2");  // comparison values
    const std::wstring reference =
        request.contactKind == 2 ? RoutePartAttribute(request.routePart, L"S120") : request.sizeText;
    double d = host::WtoF(reference);
    const host::ObjectId route = request.routePart;
    // A route part made by one of the two known programs overrides the reference text. Its round
    // diameter is used, except at port 1, where the rectangular end's width stands in for a
    // diameter.
    if (host::EqualCaseless(program, L"LJD411")) {
        d = a = RouteValue(route, L"D1");
        if (request.port == 1)
            d = RouteValue(route, L"W2");
    } else if (host::EqualCaseless(program, L"LJD111")) {
        d = b = RouteValue(route, L"D2");
        if (request.port == 1)
            d = RouteValue(route, L"W1");
    } else if (branch == SizePickUp::RoundFitting) {
        // In "200x150x100" port 3 takes the third number, 100. Ports 0 and 1 keep the leading
        // number, as does a port whose number is missing.
        if (request.port >= 2 && request.port <= 4)
            d = NumberAfterCross(reference, request.port - 1, d);
    } else {
        // Without a port the reference size stays. With one, the diameter comes from the route
        // part's own D value, D1 for a port above 4.
        if (request.port != 0)
            d = RouteValue(route, request.port >= 2 && request.port <= 4
                                      ? host::Format(L"D%d", request.port)
                                      : std::wstring(L"D1"));
        a = RouteValue(route, L"D1");
        b = RouteValue(route, L"D2");
    }
    // The fitting's D1 is read afresh because a may hold the route's D1 by now.
    if (d == FittingValue(L"D1"))
        return static_cast<int>(branch);
    // D1 and D3 follow the route, while D2 is only ever lowered, so it does not end up above them.
    // With D2 at 150, a route of 250 leaves it at 150 and a route of 125 brings it down to 125.
    if (host::EqualCaseless(code, L"LJD440")) {
        if (d < FittingValue(L"D2"))
            (void)DuctParts_SetDiameter(2, d);
        (void)DuctParts_SetDiameter(1, d);
        (void)DuctParts_SetDiameter(3, d);
    } else if (host::EqualCaseless(code, L"LJD410")) {
        // Each end changes only while the part still tapers: end 1 must stay larger than b and end
        // 2 smaller than a. With a = 200 and b = 150, grip 1 accepts 250 but not 150, and grip 2
        // accepts 100 but not 200.
        if (request.grip == 1 && d > b)
            (void)DuctParts_SetDiameter(1, d);
        else if (request.grip == 2 && d < a)
            (void)DuctParts_SetDiameter(2, d);
    } else {
        (void)DuctParts_SetDiameter(1, d);
        (void)DuctParts_SetDiameter(2, d);
        // R2 follows the diameter only for parts that have such an entry, which FittingHas can
        // tell and FittingValue cannot.
        if (request.apply && (request.contactKind == 1 || request.contactKind == 3) &&
            FittingHas(L"R2"))
            (void)DuctParts_SetIndexedSize(L"R", 2, d);
    }
    changed = 1;
    return static_cast<int>(branch);
}

int FittingSize(const SizePickUpRequest& request, int& changed)
{
    std::wstring program;
    (void)GetDoubleLineProgram(request.routePart, program);
    // S041 is a fallback, read only when S016 is empty.
    std::wstring shape = RoutePartAttribute(request.routePart, L"S016");
    if (shape.empty())
        shape = RoutePartAttribute(request.routePart, L"S041");
    const std::wstring& code = KikiPlacement().currentPart.code;
    // The two codes that join a round and a rectangular end are tested first, because for them the
    // route's shape decides the branch. The fitting's own shape decides the rest. The shape texts
    // are compared in exact case, the codes in any case.
    if (host::EqualCaseless(code, L"LJD411") && shape == L"KAKU")
        return RectPortFitting(request, program, changed);
    if (host::EqualCaseless(code, L"LJD111") && shape == L"MARU")
        return RoundFitting(request, program, code, SizePickUp::RoundRouteFitting, changed);
    if (DuctParts_IsRectShape() != 0)
        return RectFitting(request, program, code, changed);
    return RoundFitting(request, program, code, SizePickUp::RoundFitting, changed);
}

// The size the library part is to take.
std::wstring LibraryReferenceSize(const SizePickUpRequest& request)
{
    switch (request.contactKind) {
    case 1:
        return request.sizeText;
    case 2:
        return RoutePartAttribute(request.routePart, L"S120");
    case 3: {
        const CKikiDlg* palette = KikiPlacement().currentPalette;
        // The remembered size is used only on apply and only when the prefer button exists, is
        // enabled and is not checked. The preview reads SSP1 regardless of the button.
        if (request.apply && palette != nullptr) {
            const host::WindowHandle prefer = palette->Item(kiki::kPreferButton);
            if (!prefer.IsNull() && prefer.IsEnabled() &&
                !tarvo::duct::controls::IsChecked(prefer))
                return palette->m_rememberedSize;
        }
        return RoutePartAttribute(request.routePart, L"SSP1");
    }
    default:
        return {};
    }
}

std::wstring ReplacedAll(std::wstring text, const std::wstring& from, const std::wstring& to)
{
    // An empty search text is found at every position, so the loop below would never end.
    if (from.empty())
        return text;
    // The search resumes behind the inserted text. Replacing "10" by "100" would otherwise find
    // the same "10" again and again.
    for (std::size_t at = text.find(from); at != std::wstring::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

int LibraryPartSize(const SizePickUpRequest& request, int& changed)
{
    KikiCurrentPart& part = KikiPlacement().currentPart;
    const std::wstring reference = LibraryReferenceSize(request);
    const int size = host::WtoI(reference);
    if (host::WtoI(part.sizeText) == size)
        return static_cast<int>(SizePickUp::Unchanged);
    std::wstring newSize;
    // The new text keeps the old count of numbers, all set to the one new size: "100x100" with a
    // reference of 150 becomes "150x150". The drawing name needs this same form, since the old
    // size text is replaced in it as a whole.
    for (std::size_t i = 0; i < SizeNumbers(part.sizeText).size(); ++i)
        newSize += (i == 0 ? L"" : L"x") + std::to_wstring(size);
    const std::wstring newDrawing = ReplacedAll(part.drawing, part.sizeText, newSize);
    std::wstring figure;
    KXComn_GetKxfNameFromDxfName(newDrawing.c_str(), &figure);
    // Drawing and size text change together or not at all, so the part cannot name a size whose
    // drawing does not exist. The return value is the same in both cases; only changed tells
    // whether the switch took place.
    if (KXComn_DxfOrKxfFileExistOrNot(newDrawing.c_str(), figure.c_str()) != 0) {
        part.drawing = newDrawing;
        part.sizeText = newSize;
        changed = 1;
    }
    return static_cast<int>(SizePickUp::LibraryPart);
}

}  // namespace

// Palette mode 6 rewrites the fitting's parameters, any other mode looks for another drawing.
// Neither path sets changed back to 0, so the caller has to clear it before the call.
int PickUpPartSize(const SizePickUpRequest& request, int& changed)
{
    if (request.paletteMode == 6)
        return FittingSize(request, changed);
    return LibraryPartSize(request, changed);
}

}  // namespace tarvo::equipment
