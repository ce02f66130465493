/*
 * Walks a route in order and turns each part's records into a loss, stored as S108 and shown in a
 * note. CalcRouteLoss checks the whole route first, so that a refusal comes before any write;
 * then, part by part, it gathers the inputs, completes them for fittings, lets LossOfPart decide,
 * writes and draws. The write precedes the note because the note reads S108 back from the part. A
 * stop at a fitting undoes nothing: parts ahead of it keep their new loss and note.
 */
#include "AddIn/KXDuctCalc/loss/route_loss.h"

#include "AddIn/KXDuctCalc/loss/double_line.h"
#include "AddIn/KXDuctCalc/loss/friction_loss.h"
#include "AddIn/KXDuctCalc/loss/loss_note.h"
#include "AddIn/KXDuctCalc/route/element_kinds.h"
#include "AddIn/KXDuctCalc/route/part_points.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"

namespace kxductcalc {

namespace {

constexpr wchar_t kNotSet[] = L"-";
constexpr wchar_t kLossId[] = L"S108";

double NumberOrZero(const std::wstring& text)
{
    return text.empty() ? 0.0 : host::WtoF(text);
}

// Step 1: nothing is written when any part is double-line or cannot be opened.
bool RouteRefused(const host::ObjectIdList& route)
{
    for (host::ObjectId part : route) {
        auto entity = host::OpenForRead<host::Entity>(part);
        if (!entity || IsDoubleLine(*entity))
            return true;
    }
    return false;
}

// Steps 2.1 to 2.3.
PartLossInputs ReadRecordInputs(host::ObjectId part, const PartTexts& texts)
{
    PartLossInputs in;
    std::wstring lengthText = host::Trim(texts.attribute(part, kxcomn::kLengthId));
    // The part name is asked for only when the length value is blank; an "RBS-" part then takes
    // its height as length.
    if (lengthText.empty() && texts.partName(part).starts_with(L"RBS-"))
        lengthText = texts.attribute(part, kxcomn::kHeightId);
    in.lengthValue = NumberOrZero(lengthText);

    CAttributeData records;
    const auto value = [&](const wchar_t* id) { return records.GetValueAttID(part, id); };
    in.diameter = host::WtoF(value(kxcomn::kDiameterId));
    in.sideA = host::WtoF(value(kxcomn::kWidthId));
    in.sideB = host::WtoF(value(L"S122"));
    in.round = value(L"S016") == L"MARU";
    in.straight = value(kElementKindId) == kStraightDuct;
    in.airVolumeText = value(L"S107");
    // Only "-" counts as not set: an empty S107 is kept and S106 is not consulted. With "-" in
    // both, the text stays "-" and the part is skipped.
    if (in.airVolumeText == kNotSet) {
        const std::wstring second = value(L"S106");
        if (second != kNotSet)
            in.airVolumeText = second;
    }
    in.length = in.lengthValue;
    return in;
}

// Step 2.5 for a fitting: its connection count, then its parameters' sides and length. False
// when it has no parameter record.
bool ReadFittingInputs(host::ObjectId part, PartLossInputs& in)
{
    // A fallback for a record without "R2:": three connection points give a length of 3, while
    // "R2:150" replaces it with 150.
    in.length = static_cast<double>(ConnectPointsOf(part).size());
    host::StringList para;
    if (ApiComn_extractAttributesArrayID(part, kDuctParaApp, &para, false) != 0)
        return false;
    if (const auto width = DuctParaNumber(para, L"W1:"))
        in.sideA = *width;
    if (const auto height = DuctParaNumber(para, L"H1:"))
        in.sideB = *height;
    if (const auto bend = DuctParaNumber(para, L"R2:"))
        in.length = *bend;
    return true;
}

// Step 2.10: the loss replaces the value of an S108 entry; a record without one is left as is.
void WriteLoss(host::ObjectId part, double loss)
{
    CAttributeData records;
    kxcomn::StringListArray lists;
    (void)records.ReadData3(part, &lists);
    // The whole first list is written back, and only when SetAtAtt reports success, so the part's
    // other attributes go through this write as well.
    if (!lists.empty() && lists[0] != nullptr && !lists[0]->empty() &&
        records.SetAtAtt(lists[0], kLossId, LossText(loss)) == 0)
        (void)ApiComn_appendAttributesArray(part, kxcomn::kAttributeApp, lists[0], true);
    records.FreeData3(lists);
}

}  // namespace

std::optional<int> DuctParaNumber(const host::StringList& para, std::wstring_view key)
{
    for (const std::wstring& entry : para) {
        if (!host::StartsWithCaseless(entry, key))
            continue;
        const auto colon = entry.find(L':');
        // "W1:300" gives 300. The keys in use end in a colon, so a matching entry has one.
        return host::WtoI(entry.substr(colon + 1));
    }
    return std::nullopt;
}

std::optional<double> LossOfPart(const PartLossInputs& in)
{
    if (in.airVolumeText == kNotSet)
        return std::nullopt;
    // The length the loss uses, L, decides: a fitting has no length value of its own, and its
    // bend or connection count would otherwise never count.
    if (!(in.length > 0.0))
        return std::nullopt;
    // A round part uses S120 alone, so a fitting's "W1:" and "H1:" change nothing for it.
    const double diameter = in.round ? in.diameter : EquivalentDiameter(in.sideA, in.sideB);
    return PieceLoss(host::WtoF(in.airVolumeText), diameter, in.length);
}

RouteLossOutcome CalcRouteLoss(const host::ObjectIdList& route, const PartTexts& texts)
{
    if (RouteRefused(route))
        return {0, {}};
    for (host::ObjectId part : route) {
        PartLossInputs in = ReadRecordInputs(part, texts);
        // Tested before the fitting's record is read, so a fitting without air volume is passed
        // over and does not stop the run.
        if (in.airVolumeText == kNotSet)
            continue;
        if (!in.straight && !ReadFittingInputs(part, in))
            return {-1, part};
        const std::optional<double> loss = LossOfPart(in);
        if (!loss)
            continue;
        WriteLoss(part, *loss);
        DrawLossNote(part);
    }
    return {1, {}};
}

}  // namespace kxductcalc
