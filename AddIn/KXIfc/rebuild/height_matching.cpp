// Height matching of a riser against its neighbour: which of the two changes (move the start,
// or change the rise) keeps the piece meeting the neighbour depends on the rise's direction,
// on where the neighbour lies against the two ends, and on the neighbour's kind and view.
#include "AddIn/KXIfc/rebuild/height_matching.h"

#include "AddIn/KXIfc/app/strings.h"
#include "AddIn/KXIfc/values/parameter_list.h"
#include "AddIn/KXIfc/values/piece_data.h"
#include "AddIn/KXIfc/values/property_list_readers.h"
#include "hostutil/files.h"
#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/string_utils.h"

#include <cmath>
#include <cwctype>

namespace kxifc {

namespace {

// Maps the letter after RB to a class. S has no row because ClassifyPiece sends it to
// ClassOfSiderPiece first; letters without a row go on to ClassOfOtherRbPiece.
struct RbClass {
    wchar_t letter;
    int pieceClass;
};
// "RB" + one letter.
constexpr RbClass kRbClasses[] = {
    {L'L', 2}, {L'T', 3}, {L'C', 4}, {L'R', 6}, {L'E', 7}, {L'4', 8},
    {L'9', 9}, {L'H', 10}, {L'V', 11}, {L'M', 12},
};

// The character after RBS decides: RBS1 and RBS- give 5, RBSL 51 and RBST 52. A name that ends
// after RBS gives 53, like any other character.
int ClassOfSiderPiece(const std::wstring& name)
{
    const wchar_t next = name.size() > 3 ? name[3] : L'\0';
    if (std::iswdigit(next) || next == L'-')
        return 5;
    if (next == L'L')
        return 51;
    if (next == L'T')
        return 52;
    return 53;
}

bool BeginsWithString(const std::wstring& text, unsigned stringId)
{
    // An empty prefix would match every text, so without the check a string that loads empty would
    // put every piece into the first class tried.
    const std::wstring prefix = LoadIfcString(stringId);
    return !prefix.empty() && text.rfind(prefix, 0) == 0;
}

int ClassOfOtherRbPiece(host::ObjectId id)
{
    const host::StringList items = DuctParaItems(id);
    if (items.empty())
        return 999;
    const std::wstring& first = items[0];
    for (unsigned s : {res::kRectCapPlate, res::kRoundCapPlate, res::kRectInsectScreen,
                       res::kRoundInsectScreen})
        if (BeginsWithString(first, s))
            return 13;
    for (unsigned s : {res::kRectRouteJoint, res::kRoundRouteJoint})
        if (BeginsWithString(first, s))
            return 14;
    return 999;
}

bool IsRectangular(host::ObjectId id)
{
    std::wstring shape = AttrText(id, L"S016");
    for (wchar_t& c : shape)
        c = static_cast<wchar_t>(std::towupper(c));
    return shape == L"KAKU";
}

std::wstring HeightText(double value)
{
    return TrimNumberText(KxComn_RealFormat(value, 1, 1));
}

// Minus and Plus are risers whose S304 holds only a sign, with no number to compute an end height
// from.
enum class Rise { Minus, Plus, Rising, Falling, Level };
// MoveStart takes the start to the neighbour's height and adapts the rise, so the end stays;
// ChangeRise keeps the start and moves the end.
enum class Change { None, MoveStart, ChangeRise };

// The neighbour lies between the piece's two ends.
Change ChangeBetweenEnds(bool rising, double start, double end, double neighbourHeight,
                         host::ObjectId neighbour)
{
    const Change byDirection = rising ? Change::MoveStart : Change::ChangeRise;
    const Change nearest =
        rising ? (std::fabs(neighbourHeight - start) > std::fabs(end - neighbourHeight)
                      ? Change::ChangeRise
                      : Change::MoveStart)
               : (std::fabs(neighbourHeight - end) > std::fabs(start - neighbourHeight)
                      ? Change::ChangeRise
                      : Change::MoveStart);
    const int pieceClass = ClassifyPiece(neighbour);
    const int view = GetDuctParaVsNo(neighbour);
    // For these classes views 3 to 6 go by the direction of the rise; with another view the piece
    // is left unchanged.
    if (pieceClass == 2 || pieceClass == 51)
        return view >= 3 && view <= 6 ? byDirection : Change::None;
    if (pieceClass == 3 || pieceClass == 52) {
        if (view == 5 || view == 6)
            return byDirection;
        return view == 3 || view == 4 ? nearest : Change::None;
    }
    return nearest;
}

}  // namespace

int SetAttributeValue(host::ObjectId id, const std::wstring& attributeId,
                      const std::wstring& value)
{
    // The whole list is read, one entry is changed in this copy and the list is written back. A
    // piece without a list is left alone and gives -1.
    std::optional<host::StringList> list = hostutil::XDataStrings(id, kxcomn::kAttributeApp);
    if (!list)
        return -1;
    CAttributeData attributes;
    if (attributes.SetAtAtt(&*list, attributeId + L"|", value) != 0)
        return -1;
    return ApiComn_appendAttributesArray(id, kxcomn::kAttributeApp, &*list, true) == 0 ? 0 : -1;
}

int ClassifyPiece(host::ObjectId id)
{
    wchar_t partName[260] = {};
    if (KxComn_GetIDByBlockName(id, partName) != 0)
        return -1;
    const std::wstring name = partName;
    if (name.rfind(L"KK", 0) == 0)
        return 0;
    if (name.rfind(L"RT", 0) == 0)
        return 1;
    if (name.rfind(L"RB", 0) != 0)
        return -1;
    const wchar_t letter = name.size() > 2 ? name[2] : L'\0';
    if (letter == L'S')
        return ClassOfSiderPiece(name);
    for (const RbClass& c : kRbClasses)
        if (c.letter == letter)
            return c.pieceClass;
    return ClassOfOtherRbPiece(id);
}

// Gives -1 when either piece is not rectangular, before anything is written; a piece that needs no
// change still gives 0.
int MatchRectDuctHeights(host::ObjectId piece, host::ObjectId neighbour)
{
    if (!IsRectangular(piece) || !IsRectangular(neighbour))
        return -1;
    const double start = AttrNumber(piece, L"S401");       // d
    const double neighbourHeight = AttrNumber(neighbour, L"S401");  // f
    const std::wstring riseText = AttrText(piece, L"S304");          // r
    Rise rise = Rise::Level;
    double end = start;  // c
    // A bare sign leaves end equal to start. With "-", a start of 2500 and a neighbour at 3000,
    // S401 becomes 3000 and S304 -500; with "+" nothing is changed.
    if (riseText == L"-") {
        rise = Rise::Minus;
    } else if (riseText == L"+") {
        rise = Rise::Plus;
    } else {
        const double r = ApiComn_atof(riseText.c_str());
        rise = r > 0.0 ? Rise::Rising : (r < 0.0 ? Rise::Falling : Rise::Level);
        end = start + r;
    }
    Change change = Change::None;
    if (rise == Rise::Minus) {
        change = Change::MoveStart;
    } else if (rise == Rise::Rising || rise == Rise::Falling) {
        // A neighbour beyond both ends moves the end nearer to it. For 2000 rising to 3000, a
        // neighbour at 1500 gives S401 1500 and S304 1500, while one at 3500 keeps S401 and gives
        // S304 1500. For a falling piece the two changes swap.
        const bool rising = rise == Rise::Rising;
        // Meeting either end exactly is enough: the heights already agree and nothing is written.
        if (neighbourHeight == start || neighbourHeight == end)
            change = Change::None;
        else if (start > neighbourHeight && end > neighbourHeight)
            change = rising ? Change::MoveStart : Change::ChangeRise;
        else if (neighbourHeight > start && neighbourHeight > end)
            change = rising ? Change::ChangeRise : Change::MoveStart;
        else
            change = ChangeBetweenEnds(rising, start, end, neighbourHeight, neighbour);
    }
    // Both changes work from the start and end read at the top, so writing S401 first does not
    // disturb the new rise.
    if (change == Change::MoveStart) {
        (void)SetAttributeValue(piece, L"S401", HeightText(neighbourHeight));
        (void)SetAttributeValue(piece, L"S304", HeightText(end - neighbourHeight));
    } else if (change == Change::ChangeRise) {
        (void)SetAttributeValue(piece, L"S304", HeightText(neighbourHeight - start));
    }
    return 0;
}

}  // namespace kxifc
