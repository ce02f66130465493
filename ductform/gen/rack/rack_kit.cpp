// The shared pieces of the cable-rack generators.
#include "ductform/gen/rack/rack_kit.h"

#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace ductform::gen::rack {

// Builds the pieces the rack generators place: straight lines and outlines from coordinates, rung
// positions and names, fillet circles and a table of rack kinds. Segment is the base for the rails
// and the cross member, which only work out offsets scaled by unit. Construction points are made
// through the caller's ItemPool, while the groups strung through them are handed back for the
// caller to own. RungCentres settles how many rungs a run has, and NameOfRung needs that total,
// since a name depends on it as well as on the index.
KXGroup* Segment(ItemPool& items, const wchar_t* name, double x1, double y1, double x2,
                 double y2) noexcept
{
    KXEntity* a = NewXY(items, x1, y1);
    KXEntity* b = NewXY(items, x2, y2);
    if (a == nullptr || b == nullptr)
        return nullptr;
    return KXMakeOutline(name, a, b, nullptr);
}

KXGroup* ClosedOutline(ItemPool& items, const wchar_t* name, std::initializer_list<XY> corners) noexcept
{
    if (corners.size() < 2)
        return nullptr;
    std::vector<KXEntity*> points;
    points.reserve(corners.size() + 2);
    for (const XY& c : corners) {
        KXEntity* p = NewXY(items, c.x, c.y);
        if (p == nullptr)
            return nullptr;
        points.push_back(p);
    }
    // The first point item is used again, so the last piece ends exactly where the first began;
    // four corners give four pieces.
    points.push_back(points.front());
    // KXMakeOutlineList takes an initializer list; string the segments by hand instead.
    KXGroup* outline = nullptr;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        KXGroup* piece = KXMakeOutline(name, points[i], points[i + 1], nullptr);
        if (piece == nullptr) {
            // The pieces strung so far belong to no pool, so they must be freed here.
            KXFreeGroupAll(&outline);
            return nullptr;
        }
        outline = outline == nullptr ? piece : KXJoinGroups(outline, piece);
    }
    // Each piece was named from "A" again; number them along the loop as one outline does.
    wchar_t letter = L'A';
    // outline holds whatever node the last join returned, so the walk starts from head to reach
    // the first piece.
    for (KXGroup* node = outline != nullptr ? outline->head : nullptr; node != nullptr; node = node->next) {
        std::wstring_view base(name);
        std::size_t i = 0;
        // Two places stay free for the letter and the terminator, so a long name is cut to fit the
        // node. Four corners named "N1" give N1A, N1B, N1C and N1D.
        for (; i < base.size() && i + 2 < sizeof(node->name) / sizeof(node->name[0]); ++i)
            node->name[i] = base[i];
        node->name[i] = letter++;
        node->name[i + 1] = L'\0';
    }
    return outline != nullptr ? outline->head : nullptr;
}

RailLines RailPair(ItemPool& items, const wchar_t* faceName, const wchar_t* innerName, double x0,
                   double x1, double face, double unit) noexcept
{
    // With unit 1, a face at 100 has its inner line at 80, and a face at -100 has it at -80.
    const double inward = face > 0.0 ? -1.0 : 1.0;
    const double inner = face + inward * kRailWidth * unit;
    return {Segment(items, faceName, x0, face, x1, face), Segment(items, innerName, x0, inner, x1, inner)};
}

PlateLines BottomPlate(ItemPool& items, const wchar_t* upperName, const wchar_t* lowerName,
                       double halfInner, double bottom, double unit) noexcept
{
    const double upper = bottom + kPlateUpper * unit;
    const double lower = bottom + kPlateLower * unit;
    return {Segment(items, upperName, -halfInner, upper, halfInner, upper),
            Segment(items, lowerName, -halfInner, lower, halfInner, lower)};
}

std::optional<std::vector<double>> RungCentres(double length, double first, double pitch,
                                               double remainder) noexcept
{
    // A pitch of zero or less would keep the loop below from ever running out of length. length
    // itself need only be finite.
    if (!std::isfinite(length) || !std::isfinite(first) || !std::isfinite(pitch) ||
        !std::isfinite(remainder) || first <= 0.0 || pitch <= 0.0 || remainder <= 0.0)
        return std::nullopt;
    // Estimate the count in doubles first: a huge run must be refused before anything is counted.
    const double further = std::ceil((length - first - remainder) / pitch);
    // The negated <= also refuses NaN. Length 1000 with first 150, pitch 300 and remainder 320
    // gives ceil(530 / 300) = 2 further rungs.
    if (!(further + 1.0 <= static_cast<double>(kMaxRungs)))
        return std::nullopt;
    std::vector<double> centres;
    centres.reserve(static_cast<std::size_t>(std::max(further, 0.0)) + 2);
    // The first rung goes in without a test against length, so a short run still gets one.
    centres.push_back(first);
    // The same test the run is defined by, step for step, so that rounding decides alike.
    for (int k = 0; length - first - k * pitch > remainder; ++k) {
        if (static_cast<std::int64_t>(centres.size()) >= kMaxRungs)
            return std::nullopt;
        centres.push_back(first + (k + 1) * pitch);
    }
    return centres;
}

int BatchedRungs(int count) noexcept
{
    // Taking one off count keeps a final full batch out: 15 rungs give 0, 16 give 15, 30 give 15
    // and 31 give 30.
    return count <= 0 ? 0 : (count - 1) / kRungBatch * kRungBatch;
}

RungNames NameOfRung(int index, int count) noexcept
{
    auto write = [](std::array<wchar_t, 4>& out, int number) {
        out = {L'N', static_cast<wchar_t>(L'0' + number / 10), static_cast<wchar_t>(L'0' + number % 10), L'\0'};
    };
    RungNames names;
    // Of 40 rungs the first 30 are batched: index 17 gets N13 and N33, while indices 30 to 39 each
    // get N11 and N12.
    if (index < BatchedRungs(count)) {
        const int inBatch = index % kRungBatch;
        write(names.first, 11 + inBatch);
        write(names.second, 31 + inBatch);
    } else {
        write(names.first, 11);
        write(names.second, 12);
    }
    return names;
}

const std::array<RackKind, 9>& RackKinds() noexcept
{
    // Static storage keeps the returned reference, and the pointers FindRackKind gives out, valid
    // after the call.
    static constexpr std::array<RackKind, 9> kinds{{
        {1, "LJDF20", "LJDF2A"},
        {2, "LJDF22", "LJDF2C"},
        {3, "LJDF21", "LJDF2B"},
        {4, "LJDF7B", "LJDF7C"},
        {5, "LJDF50", "LJDF5A"},
        {6, "LJDF60", "LJDF6A"},
        {7, "LJDF29", "LJDF2Z"},
        {8, "LJDF10", "LJDF10"},
        {9, "LJDF30", "LJDF30"},
    }};
    return kinds;
}

const RackKind* FindRackKind(int number) noexcept
{
    for (const RackKind& kind : RackKinds()) {
        if (kind.number == number)
            return &kind;
    }
    return nullptr;
}

PlainStyleOnExit::~PlainStyleOnExit()
{
    // The style is a fixed one, not the one in force when the object was made.
    KXSetDrawStyle(L"R", L"M");
}

FilletPair ConcentricFillets(ItemPool& items, double cx, double cy, double unit) noexcept
{
    // The radii differ by kRailWidth, so a bend keeps the line spacing that RailPair gives the
    // straight rails.
    return {NewCircleAt(items, cx, cy, kFilletOuter * unit),
            NewCircleAt(items, cx, cy, kFilletInner * unit)};
}

}  // namespace ductform::gen::rack
