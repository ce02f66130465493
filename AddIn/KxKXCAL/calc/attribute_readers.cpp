// What a drawing entity is to the calculations and the values taken from it: readers of its
// KX_ATTR codes, KX_LINK and KX_DUCTPARA records and part name, and the three value picks.
#include "AddIn/KxKXCAL/calc/cal_com_func.h"

#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/calc/part_values.h"
#include "AddIn/KxKXCAL/toolbox/text_lists.h"
#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"

#include <array>

namespace {

constexpr wchar_t kLinkApp[] = L"KX_LINK";

// Codes start at 1 because GetFittingCode returns 0 for no match. The array length is written out,
// so it has to change together with the rows: a spare element would hold a null name, which the
// comparison there must not meet.
struct FittingProgram {
    const wchar_t* name;
    int code;
};
constexpr std::array<FittingProgram, 9> kFittingPrograms{{
    {L"LJD120", 1},
    {L"LJD140", 2},
    {L"LJD141", 3},
    {L"LJD420", 4},
    {L"LJD440", 5},
    {L"LJD461", 6},
    {L"LJD421", 7},
    {L"LJD110", 8},
    {L"LJD410", 9},
}};

// An absent record gives nullopt, while a record that is found may still hold no texts, so a
// caller that wants the first text has to test for both.
std::optional<host::StringList> RecordTexts(host::ObjectId id, std::wstring_view app)
{
    host::StringList texts;
    if (hostutil::ReadXDataStrings(id, app, texts) != hostutil::XDataRead::Found)
        return std::nullopt;
    return texts;
}

// The attribute's number when it holds one ("" and "-" hold none).
std::optional<double> NumberOf(host::ObjectId id, std::wstring_view code)
{
    const std::wstring text = kxcal::PartAttribute(id, code);
    if (!kxcal::HoldsValue(text))
        return std::nullopt;
    return host::WtoF(text.c_str());
}

}  // namespace

int cKXCAL_ComFunc::GetRouteKindClass(host::ObjectId id) const
{
    const std::wstring name = kxcal::PartName(id);
    for (const wchar_t* prefix : {L"RBT", L"RBSTU", L"RBSTD"})
        if (name.starts_with(prefix))
            return 2;
    return 1;
}

bool cKXCAL_ComFunc::IsSingleLineRoute(host::ObjectId id) const
{
    const std::optional<host::StringList> texts = RecordTexts(id, kLinkApp);
    if (!texts || texts->empty())
        return false;
    std::vector<std::wstring> fields;
    // The flag is counted from the end of the first text: with five fields it is fields[3]. At
    // least two fields are needed, or the index below would wrap around.
    if (CalComn_SplitQuoted(texts->front(), L"|", fields) <= 1)
        return false;
    return fields[fields.size() - 2] != L"1";
}

// The first text whose key matches wins, and only its second field is returned; further fields are
// ignored. The key is trimmed but the stored field is not, so a stored key with blanks around it
// does not match. On false, value is empty.
bool cKXCAL_ComFunc::GetXDataItem(host::ObjectId id, std::wstring_view app, std::wstring_view key,
                                  std::wstring& value) const
{
    value.clear();
    const std::optional<host::StringList> texts = RecordTexts(id, app);
    if (!texts)
        return false;
    const std::wstring separator = app == kxcal::kDuctParaApp ? L":" : L"|";
    const std::wstring trimmedKey = host::Trim(key);
    std::vector<std::wstring> fields;
    for (const std::wstring& text : *texts) {
        if (CalComn_SplitQuoted(text, separator, fields) > 1 && fields[0] == trimmedKey) {
            value = fields[1];
            return true;
        }
    }
    return false;
}

// A stored "0" and a missing value both give number 0; only the result tells them apart.
bool cKXCAL_ComFunc::GetKindNumber(host::ObjectId id, int& number) const
{
    const std::wstring text = kxcal::PartAttribute(id, L"SKND");
    number = kxcal::HoldsValue(text) ? host::WtoI(text.c_str()) : 0;
    return kxcal::HoldsValue(text);
}

bool cKXCAL_ComFunc::GetAirVolumeShare(host::ObjectId id, double& airVolume) const
{
    const std::optional<double> volume = NumberOf(id, L"S100");
    airVolume = volume.value_or(0.0);
    if (!volume)
        return false;
    std::vector<int> parents;
    // The volume is split evenly over the parents: 600 with three parents gives 200. When no
    // parents are reported, the whole volume stays.
    if (GetParentIndices(id, parents))
        airVolume /= static_cast<double>(parents.size());
    return true;
}

int cKXCAL_ComFunc::GetDuctShapeKind(host::ObjectId id) const
{
    if (kxcal::CalMain_GetRootKind(id) != 2)
        return 0;
    const std::wstring shape = kxcal::PartAttribute(id, L"S016");
    if (shape.empty())
        return 0;
    // Each shape is tested by its own size attribute, S120 for MARU and S121 for the rest. Every
    // other non-empty shape text counts as rectangular, so a new shape would need its own case
    // before the last return.
    if (shape == L"MARU")
        return kxcal::PartAttribute(id, L"S120").empty() ? 3 : 2;
    return kxcal::PartAttribute(id, L"S121").empty() ? 3 : 1;
}

// When only S122 is missing, the result is false but width already holds the value of S121, so the
// sizes count only on true.
bool cKXCAL_ComFunc::GetRectSize(host::ObjectId id, double& width, double& height) const
{
    width = height = 0.0;
    const std::wstring widthText = kxcal::PartAttribute(id, L"S121");
    if (widthText.empty())
        return false;
    width = host::WtoF(widthText.c_str());
    const std::wstring heightText = kxcal::PartAttribute(id, L"S122");
    if (heightText.empty())
        return false;
    height = host::WtoF(heightText.c_str());
    return true;
}

// A missing parameter and a program outside the table both give 0. The name must match exactly,
// including case.
int cKXCAL_ComFunc::GetFittingCode(host::ObjectId id) const
{
    std::wstring program;
    if (!GetXDataItem(id, kxcal::kDuctParaApp, kxcal::LoadText(kxcal::res::kFittingProgramKey),
                      program))
        return 0;
    for (const FittingProgram& known : kFittingPrograms)
        if (program == known.name)
            return known.code;
    return 0;
}

bool cKXCAL_ComFunc::GetCapacityValue(host::ObjectId id, int unitType, double& capacity) const
{
    capacity = 0.0;
    if (unitType != 1 && unitType != 2)
        return false;
    const std::optional<double> value = NumberOf(id, unitType == 1 ? L"SA01" : L"SA02");
    capacity = value.value_or(0.0);
    return value.has_value();
}

// Only an Error answer asks again; any other answer without a pick ends the loop and leaves picked
// as it was.
bool cKXCAL_ComFunc::PickWithEnd(unsigned promptId, host::ObjectId& picked) const
{
    const std::wstring prompt = kxcal::LoadText(promptId);
    for (;;) {
        const host::Answer<host::Pick> answer =
            host::PickEntity({.prompt = prompt, .keywords = L"E"});
        if (answer.status == host::Status::Normal) {
            picked = answer.value.entity;
            return true;
        }
        if (answer.status != host::Status::Error)
            return false;  // cancelled, or the keyword that ends the pick
    }
}

// True means that an entity was picked, not that a volume was read: without S100 the caller's
// value stays, so it must be set beforehand.
bool cKXCAL_ComFunc::PickAirVolume(double& airVolume) const
{
    host::ObjectId picked;
    if (!PickWithEnd(kxcal::res::kPickAirVolume, picked))
        return false;
    const std::wstring text = kxcal::PartAttribute(picked, L"S100");
    if (!text.empty())
        airVolume = host::WtoF(text.c_str());
    return true;
}

bool cKXCAL_ComFunc::PickCapacity(int unitType, double& capacity) const
{
    host::ObjectId picked;
    if (!PickWithEnd(kxcal::res::kPickCapacity, picked))
        return false;
    // Any unit type other than 1 reads SA02 here, whereas GetCapacityValue refuses types other
    // than 1 and 2.
    const std::wstring text = kxcal::PartAttribute(picked, unitType == 1 ? L"SA01" : L"SA02");
    if (!text.empty())
        capacity = host::WtoF(text.c_str());
    return true;
}

bool cKXCAL_ComFunc::PickDuctForCheck(DuctCheckValues& values) const
{
    // Reset before the pick, so a cancelled pick leaves zeros rather than the values of an earlier
    // one. The false keeps the caller's text height and width.
    ResetDuctCheckValues(values, false);
    host::ObjectId picked;
    if (!PickWithEnd(kxcal::res::kPickDuctForCheck, picked))
        return false;
    // The values come from the element table, not from the drawing's attributes. A piece without a
    // record still returns true, with all four values 0 and a message.
    if (const CalElement* element = ElementOf(picked)) {
        values.airVolume = element->airVolume;
        values.velocity = element->velocity;
        values.unitLoss = element->unitLoss;
        values.pressureLoss = element->pressureLoss;
    } else {
        host::Print(kxcal::LoadText(kxcal::res::kNoCalculationValues));
    }
    return true;
}
