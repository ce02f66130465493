// The last-values file: the older eight-field layout read with empty numbers and offsets and
// written back in the ten-field one, short lines dropped, an empty line emptying the equipment
// number, the reader's and writer's answers for missing files and folders.
#include "AddIn/KxArgNozzle/records/last_values_file.h"

#include "host/base/encoding.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using kxnozzle::LastValues;
using kxnozzle::NozzleRow;

// Gives each case a folder named after its suite and test, emptied first so that a file from an
// earlier run cannot make a check pass.
class LastValuesFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    fs::path File() const { return m_folder / "ノズル前回値.dat"; }
    void Write(const std::wstring& text) const
    {
        ASSERT_EQ(host::WriteTextFile(File(), text, host::TextEncoding::Cp932), host::Status::Ok);
    }
    fs::path m_folder;
};

TEST_F(LastValuesFile, TheOlderLayoutReadsWithoutNumbersAndIsRewrittenWithTen)
{
    // The "#" line is not taken as the equipment number; V-1 below it is. The tabs before the bars
    // are padding that has to disappear from the fields.
    Write(L"#1行目\r\nV-1\r\n"
          L"フランジ\t|JIS10K\t|50\t|150\t|90\t|U\t|1200\t|STD\r\n"              // eight fields
          L"フランジ|JIS10K|25|100|0|S|800|STD|30\r\n"                           // nine
          L"a|b|c|d|e|f|g\r\n");                                                 // seven: dropped
    LastValues values;
    ASSERT_EQ(kxnozzle::ReadLastValues(File(), values), 1);
    EXPECT_EQ(values.equipmentNumber, L"V-1");
    ASSERT_EQ(values.rows.size(), 2u);
    // Eight fields begin with the kind and end with the spec, so the number and the offset stay
    // empty, while "U" becomes the top view code.
    const NozzleRow first{L"", L"フランジ", L"JIS10K", L"50", L"150", L"90", kxnozzle::kViewTop,
                          L"1200", L"STD", L""};
    EXPECT_EQ(values.rows[0], first);
    EXPECT_EQ(values.rows[1].viewCode, kxnozzle::kViewSide) << "a letter other than U and D";
    // The ninth field of the second row is the offset.
    EXPECT_EQ(values.rows[1].offset, L"30");

    // A number is set so that the rewritten line shows the new leading column filled.
    values.rows[0].number = L"N1";
    ASSERT_EQ(kxnozzle::WriteLastValues(File(), values.equipmentNumber, values.rows), 1);
    const auto text = host::ReadTextFile(File());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->encoding, host::TextEncoding::Cp932);
    // The line ends in a bar although the offset is empty, which keeps the tenth field there for
    // the next reading. The break before V-1 shows that another line stands above it.
    EXPECT_NE(text->text.find(L"\r\nV-1\r\nN1\t\t|フランジ\t\t\t|JIS10K\t\t|50\t|150\t|90\t|U\t|1200\t|STD\t|\r\n"),
              std::wstring::npos)
        << host::ToUtf8(text->text);
    LastValues again;
    ASSERT_EQ(kxnozzle::ReadLastValues(File(), again), 1);
    // The "S" of the second row was already read as the side code, so the comparison holds
    // whichever letter the file now carries for it.
    EXPECT_EQ(again.rows, values.rows);
    EXPECT_EQ(again.equipmentNumber, L"V-1");
}

TEST_F(LastValuesFile, AnEmptyLineEmptiesTheEquipmentNumber)
{
    // Two lines stand before the row, and the later, empty one decides the equipment number. The
    // empty sixth bar field is the view letter, which reads as the side.
    Write(L"V-1\r\n\r\nN1|フランジ|JIS10K|50|150|90||1200|STD|0\r\n");
    LastValues values;
    ASSERT_EQ(kxnozzle::ReadLastValues(File(), values), 1);
    EXPECT_EQ(values.equipmentNumber, L"");
    ASSERT_EQ(values.rows.size(), 1u);
    EXPECT_EQ(values.rows[0].number, L"N1");
    EXPECT_EQ(values.rows[0].viewCode, kxnozzle::kViewSide);
}

TEST_F(LastValuesFile, AMissingFileOrFolderIsSaid)
{
    LastValues values;
    EXPECT_EQ(kxnozzle::ReadLastValues(m_folder / "none.dat", values), 0);
    EXPECT_EQ(kxnozzle::WriteLastValues(m_folder / "no-folder" / "x.dat", L"V", {}), 0);
    // The writer must fail without creating the folder on its way.
    EXPECT_FALSE(fs::exists(m_folder / "no-folder"));
}

}  // namespace
