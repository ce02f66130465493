// Height offsets of pipe connection points.
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_offsets.h"

#include "AddIn/KXRVMNFFILE/pipe/nf_pipe.h"
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"
#include "AddIn/KXRVMNFFILE/services/nf_strings.h"

#include "ductform/query/connection_points.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/dxf/part_drawing.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"

#include "hostutil/blocks.h"
#include "hostutil/blocks_core.h"
#include "hostutil/files_core.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <array>
#include <cmath>
#include <numbers>

namespace nf_pipe_offsets_detail {

// The programmed elbow's parameters in the order the shape library reads them.
constexpr const wchar_t* kElbowParameters[] = {L"D1", L"D2", L"L1", L"L2", L"B", L"R2", L"A2"};

std::vector<double> SegmentOffsets(const kxrvmnf::NfPipeOffsetInput& input,
                                   const std::vector<host::Point3d>& points)
{
    // A level segment gives two zeros even when its points are missing; only a sloped one needs
    // them.
    if (std::abs(input.slope) <= 0.001)
        return {0.0, 0.0};
    if (points.size() < 2)
        return {};
    const host::Point3d middle{(points[0].x + points[1].x) / 2.0,
                               (points[0].y + points[1].y) / 2.0, 0.0};
    const double toFirst = (points[0] - middle).Length();
    const double toSecond = (points[1] - middle).Length();
    // The segment tilts about its middle, whose height stays: points at x = 0 and x = 4000, both
    // at height 0, with a slope of 0.01 give -20 and 20.
    return {-toFirst * input.slope, toSecond * input.slope};
}

// The number after the colon of the first KX_PROG_PARTS entry "<key>:..."; 0 when none.
double ProgValue(const host::StringList& entries, const std::wstring& key)
{
    for (const std::wstring& entry : entries)
        if (entry.starts_with(key + L":"))
            return host::WtoF(entry.substr(key.size() + 1));
    return 0.0;
}

std::vector<double> ProgrammedElbowOffsets(const kxrvmnf::NfPipeOffsetInput& input)
{
    host::StringList entries;
    (void)NfQry_ProgPartsData(input.block, entries);
    // The record starts as zeros and only its first seven places are filled, in the order of
    // kElbowParameters; a parameter without an entry stays 0.
    std::array<double, 50> parameters{};
    for (std::size_t n = 0; n < std::size(kElbowParameters); ++n)
        parameters[n] = ProgValue(entries, kElbowParameters[n]);
    std::vector<double> offsets;
    // The two ports are asked one after the other, and of each position only the height is kept.
    for (int port : {1, 2}) {
        std::array<double, 50> record = parameters;  // the generator may change its record
        double x = 0.0, y = 0.0, z = 0.0;
        (void)DuctUtil_GetDuctPartsCPPos(L"LJD420", input.attitude, port, record.data(), &x, &y,
                                         &z);
        offsets.push_back(z);
    }
    return offsets;
}

// The height of a drawing point for the attitude code a (s = sin 45 degrees).
double HeightForAttitude(const host::Point3d& p, int a)
{
    const double s = std::sin(std::numbers::pi / 4.0);
    // With attitude 7 a point at y = 100 gets the height -70.7. Codes that share a case give the
    // same height.
    switch (a) {
    case 3: case 9: return p.x;
    case 4: case 10: return -p.x;
    case 5: case 17: return -p.y;
    case 6: case 18: return p.y;
    case 7: case 11: return -(s * p.y);
    case 8: case 12: return s * p.y;
    case 13: case 15: return s * p.x;
    case 14: case 16: return -(s * p.x);
    // Codes not listed, among them 21 to 24 of the 45-degree elbows, keep the height of the
    // drawing.
    default: return p.z;
    }
}

// A 45-degree elbow turned out of the plan takes each height from the other point.
void Turn45Elbow(std::vector<host::Point3d>& points, int a)
{
    if (points.size() != 2 || a < 21 || a > 24)
        return;
    const host::Point3d first = points[0], second = points[1];
    const auto height = [a](const host::Point3d& other) {
        switch (a) {
        case 21: return -other.x;
        case 22: return other.x;
        case 23: return -other.y;
        default: return other.y;
        }
    };
    // With code 22 and points at x = 100 and x = -70, the first gets the height -70 and the second
    // 100. Only x and y are read, so the earlier heights do not matter.
    points[0].z = height(second);
    points[1].z = height(first);
}

// The last field of the first KX_LINK string, a fitting's single/double-line flag: the item before
// the empty one that the record's closing "|" leaves, as the pipe engine tells a part's line
// kind; -1 without the record.
double LinkFieldBeforeLast(host::ObjectId block)
{
    host::StringList strings;
    if (hostutil::ReadXDataStrings(block, L"KX_LINK", strings) != hostutil::XDataRead::Found ||
        strings.empty())
        return -1.0;
    const host::StringList items = host::Split(strings.front(), L"|");
    // "A|B|1|" splits into four items, the last one empty, so the flag is the third, 1. Fewer than
    // two items count as no record.
    return items.size() >= 2 ? host::WtoF(items[items.size() - 2]) : -1.0;
}

// Whether the part is drawn from its double-line drawing (SDNM and its size) rather than its
// single-line one (SSNM).
bool DrawnDoubleLine(host::ObjectId block, const std::wstring& partName)
{
    // RTM is tested first because such names also begin with RT. For other RT parts only $PP1
    // decides. For the rest any flag but 0 means double-line, including the -1 that stands for a
    // missing record.
    return partName.starts_with(L"RTM") ||
           (!partName.starts_with(L"RT") && LinkFieldBeforeLast(block) != 0.0) ||
           CAttributeData().GetValueAttID(block, L"$PP1") == L"1";
}

// The connection points of the drawing file, read through a temporary reference at the origin.
// The drawing is made a block as parts are, its code layers mapped to the program's, so its
// connection points lie on the connection layer as those of the placed part do.
std::vector<host::Point3d> PointsOfDrawing(const std::wstring& file, const std::wstring& partName,
                                           bool doubleLine)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    std::array<wchar_t, 512> name{};
    const std::wstring base = partName + L"SEC";
    // Leaves space at the end of the buffer, because the call below works on the name in place and
    // the result is read back from it.
    if (base.size() >= name.size() - 8)
        return {};
    std::copy(base.begin(), base.end(), name.begin());
    if (ApiComn_SpaceBlockName(name.data(), 4) != 0)
        return {};
    const std::wstring blockName(name.data());
    if (CAcadDxf(file, 1, 0, 0).MakeBlock(blockName, false, doubleLine ? 1 : 0, false) != 0)
        return {};
    std::vector<host::Point3d> points;
    std::optional<host::ObjectId> reference;
    std::optional<host::ObjectId> block;
    if (auto table = db->OpenForRead<host::BlockTable>(db->BlockTableId()))
        if (auto id = table->GetId(blockName))
            block = *id;
    if (block) {
        // The handle on the model space lives only inside this block, so it is gone before the new
        // reference is read and erased.
        auto space = db->OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
        if (space)
            if (auto added = space->AppendEntity(
                    std::make_unique<host::BlockReference>(host::Point3d{}, *block)))
                reference = *added;
    }
    if (reference) {
        // The reference lies at the origin, so its connection points are the coordinates of the
        // drawing itself.
        points = kxrvmnf::PipeConnectPoints(*reference);
        // The reference has to go before the block: while it is there, the block counts as used
        // and EraseBlockIfUnused would leave it.
        if (auto placed = host::OpenForWrite<host::Entity>(*reference))
            (void)placed->Erase();
    }
    (void)hostutil::EraseBlockIfUnused(blockName);
    return points;
}

}  // namespace nf_pipe_offsets_detail

namespace kxrvmnf {

std::wstring PipePartName(host::ObjectId block)
{
    // The buffer starts as zeros, so if nothing is written to it the name comes back empty.
    std::array<wchar_t, 512> buffer{};
    KxComn_GetIDByBlockName(block, buffer.data());
    return std::wstring(buffer.data());
}

std::vector<host::Point3d> PipeConnectPoints(host::ObjectId block)
{
    std::vector<host::Point3d> points;
    // On a failure status the list is emptied, so callers do not get points from a search that
    // broke off.
    if (KxComn_GetConnectPoint(block, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        points.clear();
    return points;
}

std::wstring PartDrawingFile(host::ObjectId block)
{
    using namespace nf_pipe_offsets_detail;
    CAttributeData attributes;
    const auto attribute = [&](const wchar_t* id) { return attributes.GetValueAttID(block, id); };
    const std::wstring partName = PipePartName(block);
    const bool bySize = DrawnDoubleLine(block, partName);
    const std::wstring symbol = attribute(bySize ? L"SDNM" : L"SSNM");
    const auto folder = hostutil::ReadEnvText(NfQry_SettingsFileName(), Text(text_id::kSettingsSection),
                                              L"経路部品索引");
    // An empty path is the answer whenever no drawing can be named; PartDrawingOffsets then
    // returns no points.
    if (!folder || folder->empty() || symbol.empty())
        return {};
    const std::wstring sscl = attribute(L"SSCL");
    // The number after the last slash is taken, 50 for "1/50". It only decides whether there is a
    // drawing and does not enter the file name.
    const std::size_t slash = sscl.rfind(L'/');
    if (slash == std::wstring::npos)
        return {};
    const int scale = host::WtoI(sscl.substr(slash + 1));
    if (scale == -1 || scale == 99)
        return {};
    if (!bySize)
        return host::Format(L"%s\\%s-%s.dxf", folder->c_str(), symbol.c_str(), L"01");
    std::wstring size = attribute(L"SSP1");
    const host::StringList numbers = host::Split(size, L"x");
    // The size in a file name has the larger number first: "50x100" becomes "100x50". Sizes that
    // do not split into two numbers are used as they are.
    if (numbers.size() == 2 && host::WtoF(numbers[0]) < host::WtoF(numbers[1]))
        size = host::Format(L"%sx%s", numbers[1].c_str(), numbers[0].c_str());
    return host::Format(L"%s\\%s%s-%s.dxf", folder->c_str(), symbol.c_str(), size.c_str(), L"01");
}

std::vector<host::Point3d> PartDrawingOffsets(const NfPipeOffsetInput& input)
{
    using namespace nf_pipe_offsets_detail;
    const std::wstring file = PartDrawingFile(input.block);
    if (file.empty())
        return {};
    const std::wstring partName = PipePartName(input.block);
    // Asks the same question as PartDrawingFile did, so the block is made with the line kind that
    // the file was chosen for.
    std::vector<host::Point3d> points =
        PointsOfDrawing(file, partName, DrawnDoubleLine(input.block, partName));
    // Only the heights are replaced; x and y stay those of the drawing, and Turn45Elbow still
    // needs them.
    for (host::Point3d& p : points)
        p.z = HeightForAttitude(p, input.attitude);
    if (CAttributeData().GetValueAttID(input.block, L"$P03") == L"45L")
        Turn45Elbow(points, input.attitude);
    return points;
}

std::vector<double> PipeHeightOffsets(const NfPipeOffsetInput& input,
                                      const std::vector<host::Point3d>& points)
{
    using namespace nf_pipe_offsets_detail;
    // Segments, vertical pipes and programmed elbows are worked out from the input alone; only the
    // remaining parts need their drawing read.
    if (input.kind == kPipeSegment)
        return SegmentOffsets(input, points);
    if (input.kind == kRiserSymbol)
        return {0.0, input.riseHeight};
    if (input.type == L"E   ")
        return ProgrammedElbowOffsets(input);
    // One offset for each connection point, in the order of the drawing; the list stays empty when
    // there is no drawing, so callers have to check its size.
    std::vector<double> offsets;
    for (const host::Point3d& p : PartDrawingOffsets(input))
        offsets.push_back(p.z);
    return offsets;
}

}  // namespace kxrvmnf
