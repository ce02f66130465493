// Fitting reads shared by the section code and the duct engine.
#include "tarvo/duct/core/fitting_para_reads.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/one_turn_steps.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/fitting_accessors.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

namespace {

struct FittingNumber {
    std::wstring_view code;
    int number;
};

constexpr FittingNumber kFittingNumbers[] = {
    {L"LJD110", 1},   {L"LJD111", 2},   {L"LJD112", 3},     {L"LJD113", 4},    {L"LJD113D", 5},
    {L"LJD116", 6},   {L"LJD117", 7},   {L"LJD118", 8},     {L"LJD119", 9},    {L"LJD11A", 10},
    {L"LJD11B", 11},  {L"LJD11C", 12},  {L"LJD11E", 13},    {L"LJD11T", 14},   {L"LJD120", 15},
    {L"LJD121", 16},  {L"LJD126", 17},  {L"LJD127", 18},    {L"LJD12B", 19},   {L"LJD140", 20},
    {L"LJD141", 21},  {L"LJD14A", 22},  {L"LJD150", 23},    {L"LJD151", 24},   {L"LJD170", 25},
    {L"LMJD12A", 26}, {L"LMDP001", 27}, {L"LMDP001SS", 28}, {L"LMDP001S", 29}, {L"LMDP011", 29},
    {L"LJD121K", 30}, {L"LJD127K", 31}, {L"LJD12BK", 32},   {L"LJD120T", 33},  {L"LJD410", 40},
    {L"LJD411", 41},  {L"LJD420", 42},  {L"LJD421", 43},    {L"LJD440", 44},   {L"LJD450", 45},
    {L"LJD461", 46},  {L"LJD470", 47},  {L"LMJD12D", 48},   {L"LMDP011S", 50}, {L"RTTORTM1", 52},
};

}  // namespace

double GetBlockRotationRaw(host::ObjectId id)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return 0.0;
    return reference->RotationRad() * 180.0 / std::numbers::pi;
}

int SetBlockRotationDegrees(host::ObjectId id, double degrees)
{
    auto reference = host::OpenForWrite<host::BlockReference>(id);
    if (!reference)
        return -1;
    return reference->SetRotationRad(degrees * std::numbers::pi / 180.0) == host::Status::Ok ? 0
                                                                                            : -1;
}

int GetDuctFittingNo(const host::StringList& list)
{
    std::wstring code;
    if (GetDuctParaValue(list, tarvo::LoadText(tarvo::res::kDoubleLineProgramKey), code) != 0 ||
        code.empty())
        return 0;
    return DuctFittingNumberOfCode(code);
}

int DuctFittingNumberOfCode(std::wstring_view code)
{
    if (code.empty())
        return 0;
    for (const FittingNumber& entry : kFittingNumbers) {
        if (host::EqualCaseless(code, entry.code))
            return entry.number;
    }
    return 0;
}

double GetParaDoubleLineAngle(const host::StringList& list, double offsetDeg)
{
    std::wstring value;
    (void)GetDuctParaValue(list, tarvo::LoadText(tarvo::res::kDoubleLineAngleKey), value);
    return kxcomn::OnceIntoFullTurn(host::WtoF(value) + offsetDeg);
}

void TrimRightInPlace(std::wstring& text)
{
    const std::size_t last = text.find_last_not_of(L" \t\r\n\v\f\u3000");
    text.erase(last == std::wstring::npos ? 0 : last + 1);
}

int SectionSlopeState()
{
    return 0;
}

namespace {

int& OutlineFlag()
{
    static int flag = 0;
    return flag;
}

}  // namespace

int SectionOutlineFlag()
{
    return OutlineFlag();
}

void SetSectionOutlineFlag(int flag)
{
    OutlineFlag() = flag;
}
