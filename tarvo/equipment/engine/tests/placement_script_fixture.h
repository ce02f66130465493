// The placement as a user runs it: hostcad with Tarvo.arx on a copy of the sample installation,
// a script run, the saved drawing read back by handle, audited by an independent reader and its
// pictures checked.
#pragma once

#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/equipment/engine/tests/placement_test_parts.h"
#include "tools/testing/hostcad_run.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/duct/core/part_classification.h"

#include "host/base/encoding.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include "host/geom/extents.h"

#include <map>
#include <string>
#include <vector>

namespace tarvo::testing {

struct SavedPart {
    std::wstring name;
    host::ObjectId id;
};

// A text drawn in a route piece's block: the piece, the text and where it stands in the drawing.
struct PieceNote {
    host::ObjectId piece;
    std::wstring text;
    host::Point3d at;
    host::Extents3d box;  // the text's extents in the drawing
};

class PlacementScriptFixture : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
    }
    void TearDown() override
    {
        host::SetWorkingDatabase(nullptr);
        TarvoTest::TearDown();
    }
    fs::path Data() const { return Root() / "root" / "data"; }
    fs::path Out(const char* name) const { return Root() / name; }

    // The pump CWP (a circle of radius 150 crossed by a line) in a folder of its own,
    // data\Parts\機器\衛生機器\ポンプ, which the 桝配置 pane lists.
    void AddPumpToPitPane()
    {
        const fs::path pumps = Data() / "Parts" / "機器" / "衛生機器" / "ポンプ";
        fs::create_directories(pumps);
        WriteBytes(pumps / "CWP-01.dxf",
                   "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\n"
                   "ENTITIES\n0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n150\n"
                   "0\nLINE\n8\n0\n10\n-150\n20\n0\n11\n150\n21\n0\n0\nENDSEC\n0\nEOF\n");
        std::string rows;
        for (const char* item : {"SSNM|CWP", "SDNM|CWP", "SVSS|1", "SSCL|1/1", "SPOS|FLOOR",
                                 "S001|P-1"})
            rows += std::string("Pump|Equipment|") + item + "|1|0|1|1|\r\n";
        WriteBytes(pumps / "CWP.csv", rows);
        ASSERT_EQ(host::WriteTextFile(pumps / "ソート順定義.csv", L"CWP|ポンプ|1\r\n",
                                      host::TextEncoding::Cp932),
                  host::Status::Ok);
        ASSERT_TRUE(host::WriteProfileString(Data() / "Windows" / "QZMEAEEEE2017.ini", L"環境設定",
                                             L"桝部品", L"data\\Parts\\機器\\衛生機器\\ポンプ"));
    }

    // Runs the script in hostcad with Tarvo.arx (or the module given), pictures going to the
    // folder out, the drawing saved as out/route.dxf.
    host::test::HostcadRun Run(std::string script, const fs::path& out,
                               const char* module = KX_TARVO_MODULE_PATH)
    {
        fs::create_directories(out);
        for (std::size_t at = script.find("OUT/"); at != std::string::npos;
             at = script.find("OUT/", at))
            script.replace(at, 4, out.string() + "/");
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", script);
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        const host::test::HostcadRun run = host::test::RunHostcad(
            {"--root", Data().string(), "--new", (Data() / "Template" / "kx.dxf").string(),
             "--load", module, "--script", (Root() / "root" / "job.scr").string(),
             "--save-as", (out / "route.dxf").string()},
            Root() / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    // The saved drawing opened as the working drawing; its program parts by handle.
    std::map<std::string, SavedPart> OpenSaved(const fs::path& file)
    {
        std::map<std::string, SavedPart> parts;
        auto read = host::dxf::Read(file);
        EXPECT_TRUE(read) << file;
        if (!read)
            return parts;
        host::Document* doc = host::DocumentManager::Get().Adopt(std::move(read->db));
        host::SetWorkingDatabase(&doc->GetDatabase());
        auto model = host::OpenForRead<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
        for (const host::ObjectId id : model->EntityIds())
            if (host::OpenForRead<host::BlockReference>(id) && hostutil::HasXData(id, L"KX_LINK"))
                parts[host::ToUtf8(id.GetHandle().ToText())] = {duct::PartNameOf(id), id};
        return parts;
    }
    static std::vector<host::ObjectId> Named(const std::map<std::string, SavedPart>& parts,
                                             const wchar_t* prefix)
    {
        std::vector<host::ObjectId> found;
        for (const auto& [handle, part] : parts)
            if (host::StartsWithCaseless(part.name, prefix))
                found.push_back(part.id);
        return found;
    }
    static std::vector<host::Point3d> PointsOf(host::ObjectId part)
    {
        std::vector<host::Point3d> points;
        host::ObjectId id = part;
        (void)KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr);
        return points;
    }
    // The texts in the blocks of the route pieces, in drawing coordinates.
    static std::vector<PieceNote> NotesOnPieces(const std::map<std::string, SavedPart>& parts)
    {
        std::vector<PieceNote> notes;
        for (const host::ObjectId piece : Named(parts, L"RT")) {
            auto reference = host::OpenForRead<host::BlockReference>(piece);
            if (!reference)
                continue;
            const host::Matrix3d toDrawing = reference->BlockTransform();
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            if (!block)
                continue;
            for (const host::ObjectId id : block->EntityIds())
                if (auto text = host::OpenForRead<host::Text>(id)) {
                    host::Point3d at = text->Position();
                    host::Extents3d box;
                    if (const auto extents = text->GeomExtents()) {
                        host::Point3d low = extents->Min();
                        host::Point3d high = extents->Max();
                        box.AddPoint(low.TransformBy(toDrawing));
                        box.AddPoint(high.TransformBy(toDrawing));
                    }
                    notes.push_back({piece, text->TextString(), at.TransformBy(toDrawing), box});
                }
        }
        return notes;
    }
    // Every end of every route piece but the route's own two meets a connection point of another
    // part within 0.1.
    static void ExpectEveryPieceEndMet(const std::map<std::string, SavedPart>& parts)
    {
        for (const host::ObjectId piece : Named(parts, L"RT")) {
            for (const host::Point3d& end : PointsOf(piece)) {
                bool met = false;
                for (const auto& [handle, other] : parts)
                    if (other.id != piece)
                        for (const host::Point3d& p : PointsOf(other.id))
                            met = met || p.DistanceTo(end) < 0.1;
                // The route's own two ends, (0,0) and (6000,4000), are open.
                if (end.DistanceTo({0, 0, 0}) > 0.1 && end.DistanceTo({6000, 4000, 0}) > 0.1)
                    EXPECT_TRUE(met) << end.x << "," << end.y;
            }
        }
    }
    void ExpectAuditedAndPictured(const fs::path& out, std::initializer_list<const char*> pictures)
    {
        for (const char* picture : pictures) {
            SCOPED_TRACE(picture);
            ASSERT_TRUE(fs::exists(out / picture));
            EXPECT_GT(fs::file_size(out / picture), 1000u);
        }
        EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                              {out.string()}, Root() / "audit.txt"),
                  0)
            << ReadBytes(Root() / "audit.txt");
    }
};

}  // namespace tarvo::testing
