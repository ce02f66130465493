/*
 * Chooses two direction vectors for each part and stores them as texts. Most parts go through a
 * table: the codes select a set, the placement selects a pair in it, and the rotation turns the
 * pair's angle-based vectors. Straight ducts are worked out from their geometry instead, so their
 * end points must already be in world coordinates when this runs.
 */
#include "AddIn/KXCeq/export/part_directions.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/records/number_texts.h"

#include <cmath>
#include <initializer_list>

namespace kxceq {
namespace {

constexpr double kDirectionPi = 3.141592653589793;

// A vector of a set: a fixed axis or the part's angle plus a quarter turn count.
enum class Dir { PlusX, PlusY, MinusY, PlusZ, MinusZ, Theta, Theta90, Theta180, Theta270 };

// Main is the vector written as the main direction, sub the one written as the sub direction.
struct DirPair {
    Dir main, sub;
};

// Placements 1 to 6, then "other".
using VectorSet = DirPair[7];

using enum Dir;
// The index is the placement less 1. With rotation 30, placement 3 of this set takes {PlusZ,
// Theta90}: main "0.0,0.0,1.0" and sub at 120 degrees, "-0.5,0.866025,0.0".
const VectorSet kSetA = {{Theta, PlusZ},      {Theta, MinusZ},   {PlusZ, Theta90},  {MinusZ, Theta90},
                         {Theta, Theta90},    {Theta180, Theta90}, {PlusX, PlusY}};
const VectorSet kSetB = {{Theta, Theta270},   {Theta, Theta90},  {PlusZ, Theta180}, {MinusZ, Theta},
                         {Theta, PlusZ},      {Theta, MinusZ},   {PlusX, PlusY}};
const VectorSet kSetC = {{Theta, Theta90},    {Theta, Theta270}, {PlusZ, Theta90},  {MinusZ, Theta90},
                         {Theta, MinusZ},     {Theta180, PlusZ}, {PlusX, PlusY}};
const VectorSet kSetD = {{Theta90, PlusZ},    {Theta270, MinusZ}, {Theta, Theta90}, {Theta180, Theta90},
                         {MinusZ, Theta90},   {PlusZ, Theta90},  {PlusX, PlusY}};
const VectorSet kSetE = {{Theta180, PlusZ},   {Theta180, MinusZ}, {MinusZ, Theta90}, {PlusZ, Theta90},
                         {Theta180, Theta90}, {Theta, Theta90},  {PlusX, PlusY}};
const VectorSet kSetF = {{Theta, Theta90},    {Theta, Theta270}, {PlusZ, Theta},    {MinusZ, Theta180},
                         {Theta, MinusZ},     {Theta180, PlusZ}, {PlusX, PlusY}};
// This is the set for ducts that no other rule names, so a change here reaches every duct code
// without a rule of its own.
const VectorSet kSetG = {{Theta, Theta270},   {Theta270, Theta180}, {Theta, PlusZ}, {Theta180, MinusZ},
                         {MinusZ, Theta},     {PlusZ, Theta180}, {PlusX, MinusY}};
const VectorSet kSetH = {{Theta, Theta270},   {Theta, Theta90},  {PlusZ, Theta180}, {MinusZ, Theta},
                         {Theta, PlusZ},      {Theta180, MinusZ}, {PlusX, MinusY}};
const VectorSet kSetI = {{Theta, PlusZ},      {Theta, MinusZ},   {PlusZ, Theta180}, {MinusZ, Theta},
                         {Theta, Theta270},   {Theta180, Theta270}, {PlusX, MinusY}};
const VectorSet kSetJ = {{Theta90, Theta},    {Theta270, Theta}, {Theta, PlusZ},    {Theta180, MinusZ},
                         {MinusZ, Theta},     {PlusZ, Theta180}, {PlusY, PlusX}};

std::wstring AngleText(double radians)
{
    // A vector made from an angle lies in the horizontal plane, so z is fixed; upright vectors
    // come only from PlusZ and MinusZ.
    return CleanNumber(std::cos(radians), 0) + L"," + CleanNumber(std::sin(radians), 0) + L",0.0";
}

std::wstring VectorText(Dir dir, double theta)
{
    switch (dir) {
    case PlusX: return L"1.0,0.0,0.0";
    case PlusY: return L"0.0,1.0,0.0";
    case MinusY: return L"0.0,-1.0,0.0";
    case PlusZ: return L"0.0,0.0,1.0";
    case MinusZ: return L"0.0,0.0,-1.0";
    case Theta: return AngleText(theta);
    case Theta90: return AngleText(theta + kDirectionPi / 2);
    case Theta180: return AngleText(theta + kDirectionPi);
    case Theta270: return AngleText(theta + 3 * kDirectionPi / 2);
    }
    return {};
}

void ApplySet(ExportElementRecord& record, const VectorSet& set)
{
    const int placement = record.variant;
    // Any placement outside 1 to 6 takes the seventh pair. In each set that pair is made of fixed
    // axes, so the rotation has no effect on such a part.
    const DirPair& pair = placement >= 1 && placement <= 6 ? set[placement - 1] : set[6];
    const double theta = record.rotation * kDirectionPi / 180.0;
    record.mainDirection = VectorText(pair.main, theta);
    record.subDirection = VectorText(pair.sub, theta);
}

bool IsAny(const std::wstring& value, std::initializer_list<const wchar_t*> names)
{
    for (const wchar_t* name : names) {
        if (value == name)
            return true;
    }
    return false;
}

void SetPipeDirections(ExportElementRecord& r)
{
    const std::wstring& c1 = r.kindCode;
    const std::wstring& c2 = r.subCode1;
    const std::wstring& c3 = r.subCode2;
    // The tests are separate, not an else chain, so a later match overwrites an earlier one, and a
    // pipe that matches none keeps the directions it had.
    if (IsAny(c1, {L"C06", L"C02", L"C05"}) || (c1 == L"C03" && IsAny(c2, {L"01", L"02"})))
        ApplySet(r, kSetA);
    if (c1 == L"C03" && c2 == L"03")
        ApplySet(r, kSetB);
    if (IsAny(c1, {L"C04", L"C01"}))
        ApplySet(r, kSetA);
    if (c1 == L"C14" || (c1 == L"C13" && c2 == L"01" && c3 == L"01") ||
        (c1 == L"B06" && c2 == L"01" && c3 == L"18") || (c1 == L"C08" && c2 == L"01" && c3 == L"01"))
        ApplySet(r, kSetC);
    if (c1 == L"C10" && c2 == L"01" && c3 == L"01")
        ApplySet(r, kSetD);
    // The name test can match together with a code rule. It then overrides the rules above it,
    // while the two below override it in turn.
    if ((c1 == L"C07" && c2 == L"02") || r.sbnm == L"電動三方弁")
        ApplySet(r, kSetA);
    if (c1 == L"C11" && IsAny(c2, {L"01", L"02"}) && c3 == L"01")
        ApplySet(r, kSetE);
    if (c1 == L"C13" && c2 == L"01" && c3 == L"02")
        ApplySet(r, kSetF);
}

void SetStraightDuctDirections(ExportElementRecord& r)
{
    const double theta = r.rotation * kDirectionPi / 180.0;
    if (r.verticalDuct != 0) {
        // An arm pointing opposite to the rotation, within 0.0001 degrees, marks a duct that runs
        // upward: arm 270 with rotation 90 gives 180. Any other difference is taken as downward.
        // The difference is not brought into one turn, so -180 counts as downward too.
        const double d = r.armAngle - r.rotation;
        if (d >= 179.9999 && d <= 180.0001) {
            r.mainDirection = VectorText(PlusZ, theta);
            r.subDirection = VectorText(Theta90, theta);
        } else {
            r.mainDirection = VectorText(MinusZ, theta);
            r.subDirection = VectorText(Theta270, theta);
        }
        return;
    }
    if (r.ports[0].present != 0 && r.ports[1].present != 0) {
        // The direction runs from the first end to the second, and the sub direction lies a
        // quarter turn clockwise from it. Ends at (0,0) and (0,500) give an angle of 90 degrees,
        // so main points along +y and sub along +x.
        const double phi = std::atan2(r.ports[1].y - r.ports[0].y, r.ports[1].x - r.ports[0].x);
        r.mainDirection = AngleText(phi);
        r.subDirection = AngleText(phi - kDirectionPi / 2);
        return;
    }
    // With an end missing there is no line to measure, and fixed axes are used whatever the
    // rotation.
    r.mainDirection = VectorText(PlusX, theta);
    r.subDirection = VectorText(MinusY, theta);
}

void SetDuctDirections(ExportElementRecord& r)
{
    const std::wstring& c1 = r.kindCode;
    const std::wstring& c3 = r.subCode2;
    // The straight duct is tested first. Codes "3" and "13" with another second code appear in no
    // later rule and so end in the last set.
    if (IsAny(c1, {L"3", L"13"}) && c3 == L"1")
        SetStraightDuctDirections(r);
    else if (IsAny(c1, {L"1", L"4", L"5", L"11", L"14", L"15"}))
        ApplySet(r, kSetH);
    else if (c1 == L"2" && IsAny(c3, {L"1", L"4"}))
        ApplySet(r, kSetC);
    else if (c1 == L"2" && IsAny(c3, {L"2", L"3"}))
        ApplySet(r, kSetI);
    else if ((c1 == L"7" && c3 == L"5") || (c1 == L"12" && c3 == L"1"))
        ApplySet(r, kSetC);
    else if (IsAny(c1, {L"6", L"16"}) && c3 == L"1")
        ApplySet(r, kSetF);
    else if (IsAny(c1, {L"6", L"16"}) && IsAny(c3, {L"2", L"3"}))
        ApplySet(r, kSetJ);
    else
        ApplySet(r, kSetG);
}

}  // namespace

std::wstring DirectionText(double degrees)
{
    return AngleText(degrees * kDirectionPi / 180.0);
}

void SetPartDirections(ExportElementRecord& record)
{
    // A kind that is neither pipe nor duct passes through untouched.
    if (record.kind == kPipeElement)
        SetPipeDirections(record);
    else if (record.kind == kDuctElement)
        SetDuctDirections(record);
}

void CeqExport_SetPartDirections(ExchangeState& state)
{
    if (state.exportList.cursor != nullptr)
        SetPartDirections(*state.exportList.cursor);
}

}  // namespace kxceq
