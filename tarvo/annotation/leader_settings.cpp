// Leader settings, arrow tables, half-arrow blocks and the leader angle snap.
#include "tarvo/annotation/leader_settings.h"

#include "hostutil/files.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>

namespace tarvo::annotation {
namespace {

// Holds the leader settings in one shared instance, moves them between that instance and
// KxConfig.ini, and translates an arrow type into arrow codes and block names. A code is a
// position in this table, so its entries must keep their order; the code columns of kArrowTypes
// refer to it. The other functions create the half-arrow blocks in the drawing and snap an angle
// to a step, independent of the stored settings.
constexpr std::array<const wchar_t*, 20> kArrowBlocks = {
    L"",          L"_DOT",       L"_DOTSMALL",     L"_DOTBLANK",    L"_ORIGIN",
    L"_ORIGIN2",  L"_OPEN",      L"_OPEN90",       L"_OPEN30",      L"_CLOSED",
    L"_SMALL",    L"_NONE",      L"_OBLIQUE",      L"_BOXFILLED",   L"_BOXBLANK",
    L"_CLOSEDBLANK", L"_DATUMFILLED", L"_DATUMBLANK", L"_INTEGRAL", L"_ARCHTICK",
};

struct ArrowTypeRow {
    int codeOff, codeOn;
    const wchar_t* markOff;
    const wchar_t* markOn;  // null: the half-arrow block facing the first segment
};
// The row is the arrow type. Type 3 gives code 12 and "_Oblique" without the half arrow; with it,
// code 18, "_INTEGRAL" above, and a mark chosen by direction.
constexpr std::array<ArrowTypeRow, 6> kArrowTypes = {{
    {1, 1, L"_Dot", L"_Dot"},
    {4, 4, L"_Origin", L"_Origin"},
    {8, 8, L"_Open30", L"_Open30"},
    {12, 18, L"_Oblique", nullptr},
    {11, 12, L"_None", L"_Oblique"},
    {1, 11, L"_Dot", L"_None"},
}};

// The type read from the settings file is stored unchecked, so a value outside the table falls
// back to row 0 here.
const ArrowTypeRow& TypeRow(int arrowType)
{
    return arrowType >= 0 && arrowType < static_cast<int>(kArrowTypes.size())
               ? kArrowTypes[static_cast<std::size_t>(arrowType)]
               : kArrowTypes[0];
}

// The remainder keeps the sign of the angle, so a negative one needs a further turn: -90 becomes
// 270, while 450 becomes 90.
double IntoFullTurn(double deg)
{
    deg = std::fmod(deg, 360.0);
    return deg < 0 ? deg + 360.0 : deg;
}

}  // namespace

LeaderSettings& Leader()
{
    static LeaderSettings settings;
    return settings;
}

bool& HalfArrowSwitch()
{
    static bool on = false;
    return on;
}

// Code 0 also gives an empty name, so the result alone does not tell it from a code outside the
// table.
std::wstring ArrowBlockName(int code)
{
    if (code < 0 || code >= static_cast<int>(kArrowBlocks.size()))
        return {};
    return kArrowBlocks[static_cast<std::size_t>(code)];
}

std::wstring ArrowDimStyleName(int code)
{
    if (code < 0 || code >= static_cast<int>(kArrowBlocks.size()))
        return {};
    // The style is named after the block without its leading "_".
    const std::wstring_view block = kArrowBlocks[static_cast<std::size_t>(code)];
    // Taking substr(1) of an empty name would throw, so code 0 gives just "Leader$"; code 1 gives
    // "Leader$DOT".
    return L"Leader$" + std::wstring(block.empty() ? block : block.substr(1));
}

int LeaderArrowCode(int arrowType, bool halfArrow)
{
    const ArrowTypeRow& row = TypeRow(arrowType);
    return halfArrow ? row.codeOn : row.codeOff;
}

std::wstring ArrowMarkBlock(int arrowType, bool halfArrow, double firstSegmentDeg)
{
    const ArrowTypeRow& row = TypeRow(arrowType);
    if (!halfArrow)
        return row.markOff;
    return row.markOn != nullptr ? row.markOn : HalfArrowBlockName(firstSegmentDeg);
}

std::wstring HalfArrowBlockName(double directionDeg)
{
    const double deg = IntoFullTurn(directionDeg);
    // The limits are uneven: exactly 90 gives "_KX_Open30HM", exactly 270 gives "_KX_Open30H".
    return deg > 90.0 && deg <= 270.0 ? L"_KX_Open30H" : L"_KX_Open30HM";
}

}  // namespace tarvo::annotation

namespace {

namespace annotation = tarvo::annotation;
using tarvo::LoadText;
namespace res = tarvo::res;

std::wstring LeaderConfigFile()
{
    const std::wstring folder = tarvo::SystemFolder();
    return folder.empty() ? std::wstring{} : tarvo::JoinPath(folder, L"KxConfig.ini");
}

std::wstring ReadLeaderKey(const std::wstring& file, unsigned key, const wchar_t* fallback)
{
    return host::ReadProfileString(host::PathArg(file), LoadText(res::kLeaderSection),
                                   LoadText(key), fallback, 256);
}

}  // namespace

// The fallback texts repeat the defaults of LeaderSettings, so a changed default has to be changed
// in both places. Numbers are taken over without a range check; the functions that use them deal
// with odd values.
void LoadLeaderSettings()
{
    const std::wstring file = LeaderConfigFile();
    annotation::LeaderSettings& s = annotation::Leader();
    s.arrangement = host::WtoI(ReadLeaderKey(file, res::kLeaderArrangementKey, L"0"));
    s.spacing = ApiComn_atof(ReadLeaderKey(file, res::kLeaderSpacingKey, L"4").c_str());
    s.arrowType = host::WtoI(ReadLeaderKey(file, res::kLeaderArrowTypeKey, L"0"));
    s.arrowSize = ApiComn_atof(ReadLeaderKey(file, res::kLeaderArrowSizeKey, L"1").c_str());
    s.correction = ApiComn_atof(ReadLeaderKey(file, res::kLeaderCorrectionKey, L"30").c_str());
}

// One decimal is kept, so a spacing of 4.26 is 4.3 after the next load. The result of each write
// is ignored, and the caller learns nothing of a failure.
void SaveLeaderSettings()
{
    const std::wstring file = LeaderConfigFile();
    if (file.empty())
        return;
    const annotation::LeaderSettings& s = annotation::Leader();
    const std::wstring section = LoadText(res::kLeaderSection);
    const auto write = [&](unsigned key, const std::wstring& value) {
        (void)host::WriteProfileString(host::PathArg(file), section, LoadText(key), value);
    };
    write(res::kLeaderArrangementKey, host::Format(L"%d", s.arrangement));
    write(res::kLeaderSpacingKey, host::Format(L"%.1f", s.spacing));
    write(res::kLeaderArrowTypeKey, host::Format(L"%d", s.arrowType));
    write(res::kLeaderArrowSizeKey, host::Format(L"%.1f", s.arrowSize));
    write(res::kLeaderCorrectionKey, host::Format(L"%.1f", s.correction));
}

bool MakeHalfArrowBlock(const host::Point3d& point, bool lower)
{
    host::Document* doc = host::DocumentManager::Get().Current();
    host::Database* db = doc != nullptr ? &doc->GetDatabase() : host::WorkingDatabase();
    if (db == nullptr)
        return false;
    // Declared at function level so that the lock lasts through all the database work below;
    // without a current document there is nothing to lock.
    std::optional<host::DocumentLock> lock;
    if (doc != nullptr)
        lock.emplace(*doc);
    const std::wstring name = lower ? L"_KX_Open30HM" : L"_KX_Open30H";
    auto blocks = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
    if (!blocks)
        return false;
    // An existing block counts as success and is left as it is, even if its lines meet at another
    // point.
    if (blocks->Has(name))
        return true;
    const auto added = blocks->Add(std::make_unique<host::BlockRecord>(name));
    blocks.Close();
    if (!added)
        return false;
    auto record = db->OpenForWrite<host::BlockRecord>(*added);
    if (!record)
        return false;
    const double tip = lower ? -0.2679 : 0.2679;  // the tangent of 15 degrees
    // For the point (0, 0) and the lower form the lines start at (-1, 0) and (-1, -0.2679), giving
    // one half of a 30 degree open arrow that points right.
    for (const host::Point3d& from :
         {host::Point3d(point.x - 1.0, point.y, point.z),
          host::Point3d(point.x - 1.0, point.y + tip, point.z)}) {
        auto line = std::make_unique<host::Line>(from, point);
        (void)line->SetLayer(L"0");
        (void)line->SetLinetype(L"ByBlock");
        (void)line->SetLineWeight(host::LineWeight::ByBlock);
        (void)line->SetColorIndex(0);
        if (!record->AppendEntity(std::move(line)))
            return false;
    }
    return true;
}

double SnapAngleToStep(double step, double angle)
{
    // Written as a negation so that a step that is not a number is turned away as well.
    if (!(step > 0.0))
        return angle;
    // Only one turn is added or removed: 400 becomes 40, but 800 becomes 440. Exactly 360 stays.
    if (angle > 360.0)
        angle -= 360.0;
    else if (angle < 0.0)
        angle += 360.0;
    const double q = std::trunc(angle / step + 0.01);
    // The comparison is strict, so an exact half stays at the lower multiple: with step 30, 45
    // gives 30 and 46 gives 60. The result can be a full turn, as 350 gives 360.
    return angle - q * step > step / 2.0 ? (q + 1.0) * step : q * step;
}
