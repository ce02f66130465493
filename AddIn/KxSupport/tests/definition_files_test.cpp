// The support models of a definition folder: which files count, their sort order, the member
// sets and specs with their fall-backs, the parameters, and the folder asked from Tarvo.arx.
#include "AddIn/KxSupport/defs/definition_files.h"

#include "AddIn/KxSupport/app/support_mode.h"
#include "AddIn/KxSupport/defs/formula.h"
#include "AddIn/KxSupport/tests/support_fixtures.h"
#include "AddIn/shared/tests/frame_fixture.h"

namespace {

using kxsupport_test::Fixtures;
using namespace kxsupport;
namespace fs = std::filesystem;

// The path is cut after its last "\" or "/". Without a separator find_last_of gives npos, and npos
// + 1 wraps to 0, so the whole text comes back.
std::wstring FileNameOf(const std::wstring& path)
{
    return path.substr(path.find_last_of(L"\\/") + 1);
}

TEST(DefinitionFiles, SortOrderComesFirstAndTheRestKeepTheirOrder)
{
    const std::wstring folder = Fixtures();
    // The extension of B is in capitals here and in small letters in the sort order, so the match
    // has to ignore case.
    const std::vector<std::wstring> found = {folder + L"/A.dat", folder + L"/B.DAT",
                                             folder + L"/C.dat"};
    std::vector<std::wstring> names;
    // The rows come back as written: the name without a file and the second B.dat are still there,
    // and it is left to SortDefinitionFiles to deal with them.
    ASSERT_TRUE(ReadSortOrder(folder, names));
    EXPECT_EQ(names, (std::vector<std::wstring>{L"B.dat", L"A.dat", L"none.dat", L"B.dat"}));
    std::vector<std::wstring> sorted;
    // The fixture paths use "/": the file name is then the whole path, so give "\" ones.
    std::vector<std::wstring> windowsFound;
    for (const std::wstring& path : found)
        windowsFound.push_back(L"X:\\supports\\" + FileNameOf(path));
    // B.dat finds B.DAT and goes first, then A.dat. The row none.dat adds nothing, the repeated
    // B.dat does not add its file twice, and the unlisted C.dat follows at the end. The result
    // keeps the spelling of the found paths, not that of the order rows.
    ASSERT_TRUE(SortDefinitionFiles(folder, windowsFound, sorted));
    EXPECT_EQ(sorted, (std::vector<std::wstring>{L"X:\\supports\\B.DAT", L"X:\\supports\\A.dat",
                                                 L"X:\\supports\\C.dat"}));
    // A folder without a readable order gives false but still fills the output with the files in
    // their given order. Since sorted holds the earlier result at this point, the comparison also
    // shows that it is replaced.
    EXPECT_FALSE(SortDefinitionFiles(folder + L"/none", windowsFound, sorted));
    EXPECT_EQ(sorted, windowsFound);
}

TEST(DefinitionFiles, MemberSetsStopAtTheFirstBlankSetAndBlankSidesFallBack)
{
    SupportDefinition definition;
    ASSERT_TRUE(ReadDefinitionFile(Fixtures() + L"/sets.dat", definition));
    EXPECT_EQ(definition.kind, L"天井吊り");
    EXPECT_EQ(definition.direction, 1);
    EXPECT_EQ(definition.catalogueType, L"S01");
    // This has to stop the test on failure, because the lines below index both sets.
    ASSERT_EQ(definition.memberSets.size(), 2u);
    EXPECT_EQ(definition.memberSets[0].members[0], L"M10");
    EXPECT_EQ(definition.memberSets[1].members[1], L"L-50x50x6");
    const MemberSpec& ceiling = definition.specs[0];
    EXPECT_EQ(ceiling.role, L"主材");
    // The left rotation equals the general 45, while the right keeps its own 90. In the same way
    // the left mirror stays 0 beside a general 1.
    EXPECT_EQ(ceiling.rotation, 45.0);
    EXPECT_EQ(ceiling.leftRotation, 45.0);
    EXPECT_EQ(ceiling.rightRotation, 90.0);
    EXPECT_EQ(ceiling.mirror, 1);
    EXPECT_EQ(ceiling.rightMirror, 1);
    EXPECT_EQ(ceiling.leftMirror, 0);
    // Slot 0 is the set's rotation and slot 2 its left rotation. The fall-back is already applied
    // on reading, so users of the set need not repeat it; slot 3 stays blank.
    const SetOverride& l1 = definition.memberSets[0].overrides[0];
    EXPECT_EQ(l1[0], L"30");
    EXPECT_EQ(l1[2], L"30") << "a blank left rotation of a set takes the set's rotation";
    EXPECT_EQ(l1[3], L"");
}

TEST(DefinitionFiles, ParametersKeepTheFixedOrderAndOnlyKnownNames)
{
    SupportDefinition definition;
    ASSERT_TRUE(ReadDefinitionFile(Fixtures() + L"/sets.dat", definition));
    std::vector<std::wstring> names;
    // One comparison of the gathered names checks their order, their number and that no unknown
    // name slipped in.
    for (const SupportParameter& parameter : definition.parameters)
        names.push_back(parameter.name);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"W", L"CA", L"RA"}));
    EXPECT_EQ(definition.parameters[0].minimum, L"100");
    // The formula is kept as text. It is worked out later by EvalParameter, when the other
    // parameters are known.
    EXPECT_EQ(definition.parameters[1].value, L"W/2");
    // RA keeps its entry although its texts are empty and its limit is 0, so a parameter in the
    // list may have no value.
    EXPECT_EQ(definition.parameters[2].value, L"");
    EXPECT_EQ(definition.parameters[2].minimum, L"");
    EXPECT_EQ(definition.parameters[2].maximum, L"");
    EXPECT_EQ(definition.parameters[2].inputLimit, 0);
}

TEST(DefinitionFiles, AMissingFileStillGivesADefinition)
{
    SupportDefinition definition;
    // True does not prove that the file exists: the definition then has just its path, with no
    // sets and no parameters.
    EXPECT_TRUE(ReadDefinitionFile(Fixtures() + L"/absent.dat", definition));
    EXPECT_EQ(definition.path, Fixtures() + L"/absent.dat");
    EXPECT_TRUE(definition.memberSets.empty());
    EXPECT_TRUE(definition.parameters.empty());
}

// The shipped duct folder, asked from the real Tarvo.arx through the main settings file.
class DefinitionFolder : public kxaddin_test::FrameFixture {
protected:
    fs::path DuctFolder() const
    {
        return Folder() / "drive-c" / "kx" / "System" / "Custom" / fs::u8path("ダクトサポート");
    }
};

TEST_F(DefinitionFolder, ShippedModelsLoadInTheirSortOrderWithTheirDataSheet)
{
    LoadTarvo();
    // copy_file does not make directories, so the target has to exist first.
    fs::create_directories(DuctFolder());
    const fs::path shipped =
        fs::path(KX_SOURCE_ROOT) / "data" / "System" / "Custom" / fs::u8path("ダクトサポート");
    for (const auto& entry : fs::directory_iterator(shipped))
        fs::copy_file(entry.path(), DuctFolder() / entry.path().filename());
    // The copy has a capital extension and no row in the sort order: it must count as a model and
    // come last. The .bak copy below must not count.
    fs::copy_file(DuctFolder() / "A01.dat", DuctFolder() / "Z01.DAT");
    fs::copy_file(DuctFolder() / "A01.dat", DuctFolder() / "A01.dat.bak");
    // The mode is set before its texts are refreshed, and the folder is asked only after both.
    SetSupportMode(kDuctMode);
    RefreshModeTexts();
    // The namespace is needed because inside this test the plain name means the fixture class.
    EXPECT_EQ(kxsupport::DefinitionFolder(), L"C:\\kx\\System\\Custom\\ダクトサポート");
    std::vector<SupportDefinition> definitions;
    ASSERT_TRUE(LoadAllDefinitions(definitions));
    std::vector<std::wstring> catalogue;
    for (const SupportDefinition& definition : definitions)
        catalogue.push_back(definition.catalogueType);
    // The second A01 is the Z01.DAT copy, which has the same catalogue type; the .bak file would
    // have made a sixth entry.
    EXPECT_EQ(catalogue, (std::vector<std::wstring>{L"A01", L"B01", L"VD-01", L"T-1", L"A01"}));
    EXPECT_EQ(FileNameOf(definitions.back().path), L"Z01.DAT");
    const SupportDefinition& ceiling = definitions[0];
    EXPECT_EQ(ceiling.direction, 1);
    ASSERT_EQ(ceiling.memberSets.size(), 1u);
    EXPECT_EQ(ceiling.memberSets[0].members[0], L"M10");
    EXPECT_EQ(EvalParameter(ceiling.parameters, L"M"), 1500.0);
    EXPECT_EQ(EvalParameter(ceiling.parameters, L"CA"), 200.0);
    EXPECT_EQ(definitions[2].direction, 4);
    // An empty path means that the model has no data sheet.
    EXPECT_EQ(DataSheetPath(definitions[0].path), L"");
    EXPECT_EQ(DataSheetPath(definitions[3].path),
              L"C:\\kx\\System\\Custom\\ダクトサポート\\T-1.PDF");
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
}

TEST_F(DefinitionFolder, AnEmptyFolderGivesNoModelsButSucceeds)
{
    LoadTarvo();
    fs::create_directories(DuctFolder());
    SetSupportMode(kDuctMode);
    RefreshModeTexts();
    // The list starts with one entry so that the check below proves that loading clears it, even
    // when there is nothing to load.
    std::vector<SupportDefinition> definitions(1);
    EXPECT_TRUE(LoadAllDefinitions(definitions));
    EXPECT_TRUE(definitions.empty());
}

TEST_F(DefinitionFolder, WithoutTarvoOrASystemFolderNothingIsRead)
{
    std::vector<SupportDefinition> definitions(1);
    // Tarvo is not loaded yet, so the folder cannot be asked. The old entry is dropped all the
    // same, and the user gets one message.
    EXPECT_FALSE(LoadAllDefinitions(definitions));
    EXPECT_TRUE(definitions.empty());
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text, L"定義ファイルを読み込めません。");

    LoadTarvo();
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"ｼｽﾃﾑ", L""));
    // The first attempt's message is removed so that the count below is of the second attempt
    // alone.
    host::Transcript::Get().Clear();
    EXPECT_FALSE(LoadAllDefinitions(definitions));
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text, L"定義ファイルを読み込めません。");
}

}  // namespace
