// The collect step of a pipe element: attributes, line header, element record and connection
// record read from the block.
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_offsets.h"

#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/records/nf_problems.h"
#include "AddIn/KXRVMNFFILE/records/nf_system_names.h"
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"
#include "AddIn/KXRVMNFFILE/services/nf_text.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <utility>

namespace nf_pipe_collect_detail {

constexpr std::size_t kHeaderItemsNeeded = 14;

// SBNM to element type; the elbows are decided apart.
constexpr std::pair<const wchar_t*, const wchar_t*> kTypeBySbnm[] = {
    {L"V", L"V   "},   {L"UN", L"UN  "},  {L"RD", L"RD  "}, {L"FL", L"FL  "},
    {L"CPL", L"CPL "}, {L"TEE", L"TEE "}, {L"G", L"G   "},
};

int KindOfPartName(const std::wstring& name)
{
    if (name.starts_with(L"RT"))
        return kxrvmnf::kPipeSegment;
    if (name.starts_with(L"RBS") && name.size() >= 4 && name[3] != L'L' && name[3] != L'T')
        return kxrvmnf::kRiserSymbol;
    return kxrvmnf::kOtherPart;
}

// The programmed-elbow test: 1 with the radius, 0 not programmed, -2 no $P03, -3 no radius.
int ProgrammedElbow(host::ObjectId id, const std::wstring& p03, const std::wstring& prog,
                    double& radius)
{
    radius = 0.0;
    if (p03.empty())
        return -2;
    if (prog != L"1")
        return 0;
    host::StringList entries;
    if (NfQry_ProgPartsData(id, entries) == 0)
        for (const std::wstring& entry : entries)
            if (entry.size() >= 4 && entry.starts_with(L"R2:")) {
                radius = host::WtoF(entry.substr(3));
                break;
            }
    return radius > 0.0 ? 1 : -3;
}

host::Point3d Mean(const host::Point3d& a, const host::Point3d& b)
{
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
}

host::Point3d AtHeight(const host::Point3d& p, double z)
{
    return {p.x, p.y, z};
}

}  // namespace nf_pipe_collect_detail

std::wstring CNfPipe::Attribute(const wchar_t* id) const
{
    return CAttributeData().GetValueAttID(m_objectId, id);
}

int CNfPipe::Collect()
{
    if (!ReadAttributes() || !FillLineHeader())
        return -1;
    FillElementRecord();
    if (!FillConnectionRecord())
        return -1;
    ++kxrvmnf::PipeData().collectedCount;
    return 0;
}

bool CNfPipe::ReadAttributes()
{
    const std::wstring partName = kxrvmnf::PipePartName(m_objectId);
    if (partName.empty()) {
        kind = -1;
        return false;
    }
    kind = nf_pipe_collect_detail::KindOfPartName(partName);
    int field = 0;
    const int link = NfQry_LinkNumber(false, m_objectId, field);
    attitude = link == 0 || link == -4 ? field : 0;
    const std::wstring selv = Attribute(L"SELV");
    elevation = host::WtoF(selv.empty() ? Attribute(L"S401") : selv);
    slope = host::WtoF(Attribute(L"S402"));
    riseHeight = host::WtoF(Attribute(L"S304"));
    return NfQry_BlockRotation(m_objectId, rotation) == 0;
}

bool CNfPipe::FillLineHeader()
{
    if (m_dialog == nullptr)
        return false;
    host::StringList items;
    m_dialog->GetHeaderTexts(items);
    if (items.size() < nf_pipe_collect_detail::kHeaderItemsNeeded)
        return false;
    const auto item = [&items](int n) { return items[static_cast<std::size_t>(n - 1)]; };
    header.recordName = L"PIPE01  ";
    header.modelName = item(1);
    header.userName = item(2);
    header.userId = item(3);
    header.createdOn = item(4);
    header.updatedOn = item(5);
    header.plantAbbreviation = item(6);
    header.subModel = item(7);
    header.plantName = item(8);
    header.buildingName = item(9);
    header.floorName = item(10);
    header.areaName = item(11);
    header.drawingNumber = item(12);
    header.revision = item(13);
    header.sheetNumber = item(14);

    std::wstring lineCode;
    if (NfDuct_LookupSystem(m_objectId, header.systemCode3, header.systemCode4, lineCode) != 0) {
        m_dialog->Problems().push_back({m_objectId, -9});
        return false;
    }
    const std::wstring s037 = Attribute(L"S037");
    header.lineNumber = host::Format(L"%04d", host::WtoI(s037));
    if (s037.empty() || s037 == L"-" || header.lineNumber.size() > 4) {
        m_dialog->Problems().push_back({m_objectId, -8});
        return false;
    }
    const std::wstring nf01 = Attribute(L"NF01");
    const bool instrument = nf01.find(L"計装") != std::wstring::npos ||
                            nf01.find(L'1') != std::wstring::npos;
    header.lineName = std::wstring(L"W") + (instrument ? L"I" : L"P") +
                      NfRec_FitWidth(2, lineCode) + header.lineNumber;
    header.kd02 = Attribute(L"KD02");
    header.kr02 = Attribute(L"KR02");
    header.ks02 = Attribute(L"KS02");

    header.exclusionText = Attribute(L"NF03");
    if (header.exclusionText != L"-" && NfRec_CheckNameList(header.exclusionText) != 0) {
        m_dialog->Problems().push_back({m_objectId, -11});
        return false;
    }
    header.exclusions.fill(std::wstring());
    return true;
}

void CNfPipe::FillElementRecord()
{
    using namespace nf_pipe_collect_detail;
    element.recordName = L"PIPE02  ";
    element.modelName = header.modelName;
    element.lineName = header.lineName;
    element.bendRadius = 0.0;
    if (kind == kxrvmnf::kPipeSegment || kind == kxrvmnf::kRiserSymbol) {
        element.type = kxrvmnf::kPipeType;
    } else {
        const std::wstring sbnm = Attribute(L"SBNM"), p03 = Attribute(L"$P03");
        element.type.clear();
        for (const auto& [name, type] : kTypeBySbnm)
            if (!sbnm.empty() && sbnm == name)
                element.type = type;
        if (!sbnm.empty() && element.type.empty() &&
            (sbnm == L"ELL" || p03 == L"45L" || p03 == L"L")) {
            double radius = 0.0;
            const bool programmed = ProgrammedElbow(m_objectId, p03, Attribute(L"PROG"), radius) != 0;
            element.type = programmed ? L"E   " : L"ELL ";
            if (programmed)
                element.bendRadius = radius;
        }
    }
    const std::wstring p41 = Attribute(L"$P41");
    element.sizeText = p41.empty() ? Attribute(L"S120") : p41;
    element.outsideDiameter = host::WtoF(Attribute(L"$P40"));
    element.valveAngle = 0.0;

    nameBase = Attribute(L"NF02");
    RebuildElementName();
    header.systemCode4 = host::Trim(header.systemCode4);

    const bool valve = element.type == L"V   ";
    element.valveNumber = valve ? NfRec_FitWidth(24, Attribute(L"NF05")) : NfRec_Blanks(24);
    element.valveCode = valve ? NfRec_FitWidth(4, Attribute(L"NF06")) : NfRec_Blanks(4);
    element.jointLetter = element.type == L"E   " || element.type == L"ELL " ? L"T"
                          : IsTee()                                          ? L"B"
                                                                             : L"J";
    const std::wstring s467 = Attribute(L"S467");
    element.s467Mark = !s467.empty() && s467 != L"-" ? 5.0 : 0.0;
    element.tolerance = m_dialog != nullptr ? m_dialog->GetToleranceTenth() : 0.0;
    element.unitLetter = L"U";
    element.branchMark = NfRec_Blanks(8);
    element.branchEndMark = NfRec_Blanks(4);
    element.endCode1 = L"C1 ";
    element.endCode2 = L"C2 ";
    element.spare = 0.0;
    element.ad02 = Attribute(L"AD02");
    element.ad03 = Attribute(L"AD03");
    element.ad05 = Attribute(L"AD05");
    element.ad06 = Attribute(L"AD06");
    element.ad07 = Attribute(L"AD07");
}

bool CNfPipe::FillConnectionRecord()
{
    using namespace nf_pipe_collect_detail;
    slots = NfPipeSlots{};
    slots.recordName = L"PIPE03  ";
    std::vector<host::Point3d> points = kxrvmnf::PipeConnectPoints(m_objectId);
    if (kind == kxrvmnf::kRiserSymbol && points.size() == 1)
        points.push_back(points.front());

    kxrvmnf::NfPipeOffsetInput input{m_objectId, kind, element.type, attitude, slope, riseHeight};
    const std::vector<double> offsets = kxrvmnf::PipeHeightOffsets(input, points);
    pointCount = static_cast<int>(points.size());
    const std::size_t needed = IsTee() ? 3 : 2;
    if (offsets.size() != points.size() || points.size() < needed)
        return false;

    const double e = elevation;
    const host::Point3d insert = RuleComn_getInsertPos(m_objectId);
    const std::wstring p03 = Attribute(L"$P03");
    auto& p = slots.points;
    p[0] = AtHeight(points[0], offsets[0] + e);
    p[2] = AtHeight(points[1], offsets[1] + e);
    slots.codes = {L"C1 ", L"CP ", L"C2 ", L"   "};
    // The "SE" row is tested before the "G   " row.
    if (element.type == kxrvmnf::kPipeType) {
        p[1] = Mean(p[0], p[2]);
    } else if (IsTee()) {
        p[1] = AtHeight(insert, e);
        p[3] = AtHeight(points[2], offsets[2] + e);
        slots.codes = {L"C1 ", L"CP ", L"L1 ", L"C2 "};
    } else if (p03 == L"SE") {
        p[0] = AtHeight(points[0], e);
        p[1] = AtHeight(insert, e);
        p[2] = AtHeight(points[1], host::WtoF(Attribute(L"$P42")));
    } else if (element.type == L"G   ") {
        p[1] = Mean(p[0], p[2]);
    } else {
        p[1] = AtHeight(insert, e);
    }
    return true;
}
