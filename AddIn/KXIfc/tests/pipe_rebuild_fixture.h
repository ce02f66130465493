// Pipe rebuilds through the real main plug-in: the duct rebuild's drawing and load, with the
// sample pipe tables, pipe parts and materials in the installation folder and a pipe material
// table of the cases; pipe objects as the import keeps them.
#pragma once

#include "AddIn/KXIfc/tests/rebuild_fixture.h"

#include "host/base/encoding.h"

namespace ifc_pipe_fixture {

namespace fs = std::filesystem;
using ifc_rebuild_fixture::IfcDuctRebuild;

// The pipe material table of the cases: own rows of "A" codes of nine and seven fields, an own
// row naming a missing table with its wildcard row, and a wildcard row of codes without a row.
inline constexpr wchar_t kPipeCaseTable[] =
    L"# cases of the pipe rebuild\r\n"
    L"-|S040|*|A1|M1|S1|給水\\鋼管|VU|-\r\n"
    L"-|S040|*|A2|M2|S2|給水\\鋼管\\鋼管\r\n"
    L"-|S040|*|A3|M3|S3|給水\\無い|VP|-\r\n"
    L"*|*|*|A*|M9|S3|給水\\鋼管|SGP|-\r\n"
    L"*|*|*|A4|M9|S4|給水\\鋼管|SGP|-\r\n"
    L"-|S040|*|AR|MR|SR|給水\\鋼管|CU|-\r\n"
    L"-|S040|*|B1|M1|S1|冷媒管\\L|-|-\r\n"
    L"-|S040|*|C1|M1|S1|*機器\\空調機器\\AC-A|-|-\r\n"
    L"END\r\n";

class IfcPipeRebuild : public IfcDuctRebuild {
protected:
    void SetUp() override
    {
        IfcDuctRebuild::SetUp();
        const fs::path data = fs::path(KX_SOURCE_ROOT) / "data";
        const fs::path root = m_folder / "drive-c" / "kx";
        for (const char* folder : {"Parts/経路/配管", "Parts/経路部品/配管部品", "Parts/機器/空調機器", "System/材質"}) {
            fs::create_directories(root / fs::u8path(folder));
            fs::copy(data / fs::u8path(folder), root / fs::u8path(folder),
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        fs::create_directories(root / "System" / "IFC");
        ASSERT_TRUE(host::WriteProfileString(m_folder / "Windows" / "QZMEAEEEE2017.ini",
                                             L"環境設定", L"経路部品索引",
                                             L"C:\\kx\\Parts\\経路部品\\配管部品"));
        ASSERT_TRUE(host::WriteProfileString(m_folder / "Windows" / "QZMEAEEEE2017.ini", L"ｵﾌﾟｼｮﾝ",
                                             L"IfcPipeComnMaterial",
                                             L"\\IFC\\ImportPipeMaterial.csv"));
        ASSERT_EQ(host::WriteTextFile(root / "System" / "IFC" / "ImportPipeMaterial.csv",
                                      kPipeCaseTable, host::TextEncoding::Cp932),
                  host::Status::Ok);
    }
};

// A pipe object of the codes with its points and sizes.
inline host::StringList PipeObject(const std::wstring& large, const std::wstring& middle,
                                   const std::wstring& small, const host::StringList& points,
                                   const host::StringList& sizes)
{
    host::StringList list{L"Pset_BE-Bridge_Common", L"data_class", L"P"};
    list.insert(list.end(), points.begin(), points.end());
    list.insert(list.end(), {L"Pset_BE-Bridge_PipeCommon", L"large_material_code", large,
                             L"middle_material_code", middle, L"small_material_code", small});
    list.insert(list.end(), sizes.begin(), sizes.end());
    return list;
}

}  // namespace ifc_pipe_fixture
