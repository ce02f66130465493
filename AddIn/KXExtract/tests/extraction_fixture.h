// What the extraction tests share: the sample drawings of the extraction job read from the sample
// data, and the settings of that job.
#pragma once

#include "AddIn/KXExtract/filter/extract_settings.h"

#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace kxextract_test {

inline std::filesystem::path SampleDrawing(const char* name)
{
    return std::filesystem::path(kx::testing::TestPath("KX_SAMPLE_DATA_DIR")) / "Drawings" / name;
}

// The own drawing of the job, read from the sample data (its references beside it).
inline host::Database ReadHost()
{
    auto read = host::dxf::Read(SampleDrawing("extract_host.dxf"));
    EXPECT_TRUE(read) << (read ? "" : host::ToUtf8(read.error().message));
    return read ? std::move(read->db) : host::Database::CreateDefault();
}

inline constexpr double kPi = 3.14159265358979323846;

// Where the own drawing shows a point of extract_xref_a: at 30000,10000, rotated 30 degrees and
// scaled 2.
inline host::Point3d ShownFromA(double x, double y)
{
    const double c = std::cos(kPi / 6), s = std::sin(kPi / 6);
    return {30000 + 2 * (c * x - s * y), 10000 + 2 * (s * x + c * y), 0};
}

inline std::wstring SamplePath(const char* name)
{
    return host::PathToText(SampleDrawing(name));
}

// The job's choice: 機器, 経路 with 配管 and its 給水 row, その他 with extract_xref_a's A-LINE row
// checked, and 図面基準点.
inline kxextract::ExtractSettings JobSettings()
{
    kxextract::ExtractSettings s;
    s.equipment = true;
    s.routes = true;
    s.pipe = {true, false, true, {{L"排水", false}, {L"給水", true}}};
    s.layers = true;
    s.originMark = true;
    s.layerRows = {{L"自図面", L"PLAIN-A", L"自図面", false},
                   {L"extract_xref_a", L"A-LINE", SamplePath("extract_xref_a.dxf"), true}};
    return s;
}

}  // namespace kxextract_test
