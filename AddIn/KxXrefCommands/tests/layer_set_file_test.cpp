// The layer-set file read and written: the sample file, its CP932 copy, files without the
// signature or empty, hand-edited rows, and saves over longer files or into missing folders.
#include "AddIn/KxXrefCommands/layersets/layer_set_file.h"

#include "AddIn/KxXrefCommands/tests/xref_fixture.h"

#include "host/base/encoding.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using kxxref::LayerSetModel;
using kxxref_test::DataFile;
namespace fs = std::filesystem;

// Each case works in a folder of its own under the test output directory. It puts raw bytes or
// copied data files there, sends them through ReadLayerSetFile and WriteLayerSetFile, and compares
// either the whole model with SampleModel or the file byte for byte.
class LayerSetFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        // Cleared before the case rather than after it, so files of a failed run stay for
        // inspection and none of them can reach the next run.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    fs::path Write(const char* name, const std::string& bytes) const
    {
        const fs::path path = m_folder / name;
        // Binary mode keeps CR LF and LF as given. The temporary stream closes at the end of the
        // statement, so the bytes are on disk before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string Bytes(const fs::path& path)
    {
        // Binary here too, or the CR LF comparisons would not be exact on Windows. A file that
        // cannot be opened gives an empty string, not an error.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    const fs::path& Folder() const { return m_folder; }

private:
    fs::path m_folder;
};

// Must stay in step with the sample file and its CP932 copy: the reader has to produce exactly
// this model and the writer has to turn it back into the sample's bytes. Fields not named here
// keep their defaults, and these count in the comparison.
LayerSetModel SampleModel()
{
    LayerSetModel model;
    model.sets = {{.name = L"建築"}, {.name = L"設備"}};
    // Groups name their sets in one slash-joined text, so the first group belongs to both sets and
    // the second to one. Entries in turn point to a group by its name.
    model.groups = {
        {.setList = L"建築/設備",
         .name = L"壁",
         .colorName = L"red",
         .red = 255,
         .plotStyleName = L"Style1"},
        {.setList = L"設備", .name = L"建具", .colorName = L"yellow", .red = 255, .green = 255}};
    model.entries = {{.groupName = L"壁", .layerName = L"WALL", .displayFlag = 1},
                     {.groupName = L"建具", .layerName = L"DOOR", .displayFlag = 0}};
    return model;
}

// u8path reads the narrow literal as UTF-8; a plain path would take it in the platform's own
// narrow encoding.
const fs::path kSampleFile =
    fs::path(KX_SOURCE_ROOT) / "data" / "System" / "Custom" / fs::u8path("画層/画層表示.csv");

TEST_F(LayerSetFile, TheSampleFileAndItsCp932CopyReadAsTheSameModel)
{
    for (const fs::path& path : {kSampleFile, DataFile("layer_sets_cp932.csv")}) {
        SCOPED_TRACE(path.string());
        // A new model for each file, so the second read cannot pass on what the first one left.
        LayerSetModel model;
        ASSERT_TRUE(kxxref::ReadLayerSetFile(path, model));
        EXPECT_EQ(model, SampleModel());
    }
}

TEST_F(LayerSetFile, SectionLinesAloneAndAnEmptyFileGiveAnEmptyModel)
{
    // The second item has no bytes at all and is still read successfully, although a file with
    // other content and no signature is refused.
    for (const std::string& bytes :
         {std::string("\xE7\x94\xBB\xE5\xB1\xA4\r\n#\xE7\x94\xBB\xE5\xB1\xA4\xE3\x82\xBB\xE3\x83"
                      "\x83\xE3\x83\x88\r\n#\xE3\x82\xB0\xE3\x83\xAB\xE3\x83\xBC\xE3\x83\x97\r\n#"
                      "\xE7\x94\xBB\xE5\xB1\xA4\r\n"),
          std::string()}) {
        // Starts filled, so that Empty() proves the read cleared the old content.
        LayerSetModel model = SampleModel();
        ASSERT_TRUE(kxxref::ReadLayerSetFile(Write("sections.csv", bytes), model));
        EXPECT_TRUE(model.Empty());
    }
}

TEST_F(LayerSetFile, AFileWithoutTheSignatureIsRefusedAndEmptiesTheModel)
{
    // A refused file still costs the caller the old model; compare the missing file below, where
    // the result is also false but the model stays.
    LayerSetModel model = SampleModel();
    EXPECT_FALSE(kxxref::ReadLayerSetFile(DataFile("no_signature.csv"), model));
    EXPECT_TRUE(model.Empty());
}

TEST_F(LayerSetFile, AMissingFileIsRefusedAndLeavesTheModel)
{
    LayerSetModel model = SampleModel();
    EXPECT_FALSE(kxxref::ReadLayerSetFile(Folder() / "missing.csv", model));
    EXPECT_EQ(model, SampleModel());
}

TEST_F(LayerSetFile, HandEditedRowsReadAsTheirFieldsSay)
{
    // Covers LF line ends, text before the first section, a padded name with a surplus field, a
    // blank line, and rows whose first field is empty. Group rows run name, set list, plot style,
    // colour name, red, green, blue; layer rows run layer, group, flag.
    const std::wstring text =
        L"画層\n"
        L"ignored before any section\n"
        L"#画層セット\n  A  |x\n\n"
        L"#グループ\nG1|S1/S2|Style1|red|255|0|0\n|S1|x|red|1|2|3\n"
        L"#画層\nWALL|G1|0\n|G1|1\nDOOR\n";
    auto bytes = host::Encode(text, host::TextEncoding::Utf8);
    ASSERT_TRUE(bytes);
    LayerSetModel model;
    ASSERT_TRUE(kxxref::ReadLayerSetFile(Write("edited.csv", *bytes), model));
    // One set remains: "  A  |x" is trimmed to "A", its extra field is dropped and the blank line
    // adds nothing.
    ASSERT_EQ(model.sets.size(), 1u);
    EXPECT_EQ(model.sets[0].name, L"A");
    ASSERT_EQ(model.groups.size(), 1u);
    EXPECT_EQ(model.groups[0], (XrefLayerGroup{.setList = L"S1/S2",
                                               .name = L"G1",
                                               .colorName = L"red",
                                               .red = 255,
                                               .plotStyleName = L"Style1"}));
    // Of three layer rows the one without a layer name is dropped, while "DOOR" with no further
    // fields is kept.
    ASSERT_EQ(model.entries.size(), 2u);
    EXPECT_EQ(model.entries[0],
              (XrefLayerEntry{.groupName = L"G1", .layerName = L"WALL", .displayFlag = 0}));
    EXPECT_EQ(model.entries[1].layerName, L"DOOR") << "a short row keeps its defaults";
}

TEST_F(LayerSetFile, TheWriterEmitsSignatureAndSectionsWithCrLfAndReadsBackEqual)
{
    // An empty model still gives a complete file that can be read again, starting directly with
    // its text and without a byte order mark.
    const fs::path path = Folder() / "empty.csv";
    ASSERT_EQ(kxxref::WriteLayerSetFile(path, {}), host::Status::Ok);
    EXPECT_EQ(Bytes(path),
              "\xE7\x94\xBB\xE5\xB1\xA4\r\n#\xE7\x94\xBB\xE5\xB1\xA4\xE3\x82\xBB\xE3"
              "\x83\x83\xE3\x83\x88\r\n#\xE3\x82\xB0\xE3\x83\xAB\xE3\x83\xBC\xE3\x83"
              "\x97\r\n#\xE7\x94\xBB\xE5\xB1\xA4\r\n");
    const fs::path sample = Folder() / "sample.csv";
    ASSERT_EQ(kxxref::WriteLayerSetFile(sample, SampleModel()), host::Status::Ok);
    // Byte equality also fixes field order, row order and line ends, which reading back alone
    // would not show.
    EXPECT_EQ(Bytes(sample), Bytes(kSampleFile));
    LayerSetModel read;
    ASSERT_TRUE(kxxref::ReadLayerSetFile(sample, read));
    EXPECT_EQ(read, SampleModel());
}

TEST_F(LayerSetFile, ACp932FileStaysCp932)
{
    const fs::path path = Folder() / "cp932.csv";
    // The case writes to a copy, so the shared data file stays as it is.
    fs::copy_file(DataFile("layer_sets_cp932.csv"), path);
    LayerSetModel model;
    ASSERT_TRUE(kxxref::ReadLayerSetFile(path, model));
    // The call is given no encoding, yet saving over a CP932 file has to keep it, whereas the new
    // file empty.csv above comes out as UTF-8.
    ASSERT_EQ(kxxref::WriteLayerSetFile(path, model), host::Status::Ok);
    EXPECT_EQ(Bytes(path), Bytes(DataFile("layer_sets_cp932.csv")));
    auto decoded = host::ReadTextFile(path);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->encoding, host::TextEncoding::Cp932);
}

TEST_F(LayerSetFile, SavingOverALongerFileLeavesNoOldLine)
{
    // The 4000 extra characters make the old file far longer than the new text, so a save that
    // neither truncated nor replaced it would leave a tail.
    const fs::path path = Write("long.csv", Bytes(kSampleFile) + std::string(4000, 'x') + "\r\n");
    LayerSetModel model;
    model.sets = {{.name = L"S"}};
    ASSERT_EQ(kxxref::WriteLayerSetFile(path, model), host::Status::Ok);
    EXPECT_EQ(Bytes(path),
              "\xE7\x94\xBB\xE5\xB1\xA4\r\n#\xE7\x94\xBB\xE5\xB1\xA4\xE3\x82\xBB\xE3"
              "\x83\x83\xE3\x83\x88\r\nS\r\n#\xE3\x82\xB0\xE3\x83\xAB\xE3\x83\xBC\xE3"
              "\x83\x97\r\n#\xE7\x94\xBB\xE5\xB1\xA4\r\n");
}

TEST_F(LayerSetFile, MissingFoldersAreMadeAndAFailingReplaceKeepsTheOldFile)
{
    // Neither folder level below the case's own folder exists yet, so the writer has to create
    // both.
    const fs::path nested = Folder() / "Custom" / fs::u8path("画層") / fs::u8path("画層表示.csv");
    ASSERT_EQ(kxxref::WriteLayerSetFile(nested, SampleModel()), host::Status::Ok);
    EXPECT_TRUE(fs::is_regular_file(nested));

    // The replace is refused by the folder's mode bits (they decide for root too).
    const std::string old = Bytes(nested);
    // Without the write bit on the folder no entry in it can be created or renamed, though the old
    // file can still be read.
    fs::permissions(nested.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_NE(kxxref::WriteLayerSetFile(nested, {}), host::Status::Ok);
    // Given back at once; otherwise remove_all in the next run's SetUp could not empty this
    // folder.
    fs::permissions(nested.parent_path(), fs::perms::owner_all);
    EXPECT_EQ(Bytes(nested), old);
}

}  // namespace
