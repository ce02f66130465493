// Duct elbow records and pipe joint settings.
#include "tarvo/duct/core/part_lookups.h"

#include "tarvo/common/files/project_file.h"
#include "tarvo/common/log_options.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/attr_items.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr double kShortElbowMaxDeg = 45.0;
// Serves as the starting best in ChosenMember, so members with this order number or a higher one
// are not chosen.
constexpr int kNotPlacedOrder = 9999;

const wchar_t* DuctKind(bool circular)
{
    return circular ? L"丸ダクト" : L"角ダクト";
}

// The name of the smallest order number below 9999 in a placement set; empty when none.
std::wstring ChosenMember(const std::wstring& placementSet)
{
    const std::vector<std::wstring> fields = tarvo::ReadAllFields(placementSet);
    std::wstring chosen;
    int best = kNotPlacedOrder;
    // Fields come in pairs of name and order, and a last name without an order is ignored. For
    // A,3,B,1,C,1 the result is B: the strict comparison keeps the first of equal orders. A pair
    // with an empty name is skipped and does not use up its order.
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
        const int order = host::WtoI(fields[i + 1]);
        if (order < best && !fields[i].empty()) {
            best = order;
            chosen = fields[i];
        }
    }
    return chosen;
}

}  // namespace

int KxceComn_ReadDefaultDuctPart(const std::wstring& family, bool circular, host::StringList& out)
{
    // The choice goes down two levels. For family F with chosen member M and sub-member S, the
    // files read are F\F.odr, F\M\M.odr and F\M\S\S.csv.
    const std::wstring familyFolder = tarvo::project::StandardPartsFolder() + L"\\経路\\ダクト\\" +
                                      DuctKind(circular) + L"\\" + family;
    const std::wstring member = ChosenMember(familyFolder + L"\\" + family + L".odr");
    if (member.empty())
        return -1;
    const std::wstring memberFolder = familyFolder + L"\\" + member;
    const std::wstring subMember = ChosenMember(memberFolder + L"\\" + member + L".odr");
    if (subMember.empty())
        return -1;
    host::StringList record = tarvo::duct::FirstAttrTableRecord(
        memberFolder + L"\\" + subMember + L"\\" + subMember + L".csv", 1.0);
    if (record.empty())
        return -1;
    // Only the first occurrence is replaced, so with sub-member S and family F the string "S-200"
    // becomes "F-200". A first string without the sub-member's name is passed on as it is.
    const std::size_t at = record[0].find(subMember);
    if (at != std::wstring::npos)
        record[0].replace(at, subMember.size(), family);
    // Appending comes last, so a return of -1 leaves out as the caller passed it.
    out.insert(out.end(), record.begin(), record.end());
    return 1;
}

int KxceComn_ReadDuctElbowRecord(double angleDeg, bool circular, host::StringList& out)
{
    // The limit belongs to the smaller elbow: 45.0 takes the 45 degree table and 45.1 the 90
    // degree one. A negative angle also takes the 90 degree table, since its sign is not removed.
    const wchar_t* elbow =
        angleDeg >= 0.0 && angleDeg <= kShortElbowMaxDeg ? L"エルボ４５゜" : L"エルボ９０゜";
    const wchar_t* kind = DuctKind(circular);
    const std::wstring table = tarvo::project::StandardPartsFolder() + L"\\経路部品\\ダクト継手\\" +
                               kind + L"継手\\" + elbow + L".csv";
    const host::StringList record = tarvo::duct::FirstAttrTableRecord(table, 1.0);
    if (record.empty())
        return -1;
    out.insert(out.end(), record.begin(), record.end());
    return 1;
}

int KxceComn_ReadJointConfig(const std::wstring& key, host::StringList& out)
{
    // The option is tested before the file is read, so the results 1 and 2 can occur only while it
    // is on.
    if (!tarvo::BeginsWith(tarvo::ReadOption(L"TSUGITE_CONFIG"), L"ON"))
        return -1;
    const auto value = tarvo::ReadKey(tarvo::ConfigFile(), L"配管詳細", key);
    if (!value)
        return 1;
    const host::StringList fields = host::Split(*value, L",");
    // The count must match exactly: "a,b" and "a,b,c,d" both give 2, and nothing is appended.
    if (fields.size() != 3)
        return 2;
    out.insert(out.end(), fields.begin(), fields.end());
    return 0;
}

int KxceComn_ReadPartJointConfig(host::ObjectId part, host::StringList& out)
{
    const auto link = tarvo::LinkFieldsOf(part);
    // Index 4 is the highest one used for the key, hence the minimum of five fields.
    if (!link || link->size() < 5)
        return -1;
    // Field 3 is left out of the key: the fields L, P, 50, x, E give "P:50:E".
    return KxceComn_ReadJointConfig((*link)[1] + L":" + (*link)[2] + L":" + (*link)[4], out);
}

int KxceComn_ReadPartRecords(host::ObjectId part, const std::wstring& name,
                             std::vector<host::StringList>& records)
{
    host::StringList values;
    const int result = KxceComn_ReadPartJointConfig(part, values);
    // The codes 1, 2 and -1 are passed on unchanged, and records keeps its old content because it
    // is cleared only after this test.
    if (result != 0)
        return result;
    values.insert(values.begin(), name);
    records.clear();
    records.push_back(std::move(values));
    return 0;
}
