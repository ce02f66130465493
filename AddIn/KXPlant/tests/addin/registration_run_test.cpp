// The registration run on the sample facility database: the target folder made level by level,
// numbers and stored names, a drawing of one line, equipment with and without its attributes, a
// name without a ".", an open drawing and a facility that is not one folder name refused, and the
// stored drawing's marks, properties, backup and audit.
#include "AddIn/KXPlant/commands/registration_run.h"

#include "AddIn/KXPlant/db/ado_database.h"
#include "AddIn/KXPlant/drawing/drawing_properties.h"
#include "AddIn/KXPlant/tests/addin/registration_fixture.h"
#include "AddIn/KXPlant/ui/touroku_texts.h"

#include "host/base/format.h"
#include "host/dxf/backup_write.h"
#include "host/ui/input_events.h"

namespace {

using kxplant::RegistrationRow;
using kxplant_test::fs::path;

class RecordedProgress : public kxplant::RegistrationProgress {
public:
    void Show(bool shown) override { steps.push_back(shown ? L"show" : L"hide"); }
    void SetText(const std::wstring& text) override { steps.push_back(text); }
    void SetRange(int low, int high) override
    {
        steps.push_back(L"range " + std::to_wstring(low) + L"-" + std::to_wstring(high));
    }
    void SetPosition(int position) override { steps.push_back(L"at " + std::to_wstring(position)); }
    std::vector<std::wstring> steps;
};

class RegistrationRunTest : public kxplant_test::RegistrationFixture {
protected:
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        ASSERT_EQ(database.Open(0, L"sqlite:" + Text(m_db), L"facility", L"kx", L"", true), 0);
        setup.db = &database;
        setup.facilityItem = 0;
        setup.facilityName = L"A";
        setup.facilityCodes = {1};
        setup.kindNames = {L"B"};
        setup.kindCodes = {7};
        setup.managementFolder = Text(m_root / "D");
    }
    void TearDown() override
    {
        database.Close();
        RegistrationFixture::TearDown();
    }
    // Runs with the confirmation answered yes.
    std::vector<kxplant::RegisteredDrawing> Run()
    {
        host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdYes});
        return kxplant::RunRegistration(setup, progress);
    }
    std::wstring LastBox() const
    {
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        return boxes.empty() ? L"" : boxes.back().text;
    }
    RegistrationRow Row(const path& file, const wchar_t* kind = L"B") const
    {
        return {Text(file), Text(file.filename()), kind};
    }

    CAdoDatabase database;
    kxplant::RegistrationSetup setup;
    RecordedProgress progress;
};

TEST_F(RegistrationRunTest, TheTargetFolderIsMadeLevelByLevelAndTwoFilesOfOneNameGetTwoNumbers)
{
    const path first = WriteDrawing(m_root / "src" / "one" / "plan.dxf", 0, false);
    const path second = WriteDrawing(m_root / "src" / "two" / "plan.dxf", 0, false);
    setup.rows = {Row(first), Row(second)};
    const auto done = Run();
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(LastBox(), kxplant::touroku::kRegistrationDone);
    EXPECT_TRUE(fs::is_directory(m_root / "D" / "A" / "B"));
    EXPECT_NE(done[0].drawingNumber, done[1].drawingNumber);
    EXPECT_NE(done[0].storedPath, done[1].storedPath);
    for (const auto& drawing : done)
        EXPECT_TRUE(host::PathExists(drawing.storedPath));
    EXPECT_EQ(Rows("SELECT F001, F002, F004, F005, F008 FROM T_ZUMEN ORDER BY F001"),
              (std::vector<std::string>{"1|1|plan|7|0000000001_plan.dxf",
                                        "2|1|plan|7|0000000002_plan.dxf"}));
    EXPECT_EQ(Rows("SELECT zumen_no, kubun FROM T_KX_ZUMEN_KUBUN ORDER BY zumen_no"),
              (std::vector<std::string>{"1|1", "2|1"}));
}

TEST_F(RegistrationRunTest, EachFileEndsInTheStateItsKindOfDrawingLeaves)
{
    struct Case {
        const char* sentence;
        int equipment;
        bool attributes;
        const char* name;
        bool saved;  // the copy saved with its properties and a backup
        std::size_t equipmentRows;
    };
    const Case cases[] = {
        {"one line and no equipment: saved with both properties, empty transaction committed", 0,
         false, "line.dxf", true, 0},
        {"equipment without readable attributes: nothing registered, copy as it was, rolled back",
         2, false, "bare.dxf", false, 0},
        {"equipment with attributes: registered, marked, linked and saved", 2, true, "pumps.dxf",
         true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        Sql("DELETE FROM T_SETUBI; DELETE FROM T_ZUMEN_SETUBI_LINK;");
        const path file = WriteDrawing(m_root / "src" / c.name, c.equipment, c.attributes);
        setup.rows = {Row(file)};
        const auto done = Run();
        ASSERT_EQ(done.size(), 1u);
        EXPECT_EQ(LastBox(), kxplant::touroku::kRegistrationDone);
        const path stored = host::PathArg(done[0].storedPath).Resolve();
        EXPECT_EQ(fs::exists(host::dxf::BackupPathOf(stored)), c.saved);
        auto read = host::dxf::Read(stored);
        ASSERT_TRUE(read);
        std::wstring number;
        std::wstring facility;
        ASSERT_TRUE(kxplant::GetDrawingProperty(read->db, L"図面番号", number));
        ASSERT_TRUE(kxplant::GetDrawingProperty(read->db, L"施設名ｺｰﾄﾞ", facility));
        EXPECT_EQ(number, c.saved ? std::to_wstring(done[0].drawingNumber) : L"");
        EXPECT_EQ(facility, c.saved ? L"1" : L"");
        EXPECT_EQ(Rows("SELECT F001 FROM T_SETUBI").size(), c.equipmentRows);
        EXPECT_EQ(Rows("SELECT setubi_no FROM T_ZUMEN_SETUBI_LINK WHERE zumen_no = " +
                       std::to_string(done[0].drawingNumber))
                      .size(),
                  c.equipmentRows);
        int marked = 0;
        auto space = read->db.OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (auto object = host::OpenForRead(id);
                object && !object->XData(L"FM_SETUBI_NO").empty())
                ++marked;
        EXPECT_EQ(static_cast<std::size_t>(marked), c.equipmentRows);
        EXPECT_EQ(std::system(("/usr/bin/python3 -B '" +
                               (path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py").string() + "' '" +
                               stored.parent_path().string() + "' > /dev/null")
                                  .c_str()),
                  0)
            << "the stored drawings audit clean";
    }
}

TEST_F(RegistrationRunTest, AFileNameWithoutADotGivesAnEmptyTitleAndIsCopiedOnly)
{
    const path notes = m_root / "src" / "notes";
    std::ofstream(notes) << "notes";
    setup.rows = {Row(notes)};
    const auto done = Run();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(Rows("SELECT COALESCE(F004, '(none)'), F008 FROM T_ZUMEN"),
              std::vector<std::string>{"(none)|0000000001_notes"});
    EXPECT_TRUE(host::PathExists(done[0].storedPath));
    EXPECT_EQ(progress.steps.back(), L"hide");
}

TEST_F(RegistrationRunTest, AKindRowThatCannotBeReplacedFailsTheFileAndTakesItsRowsBack)
{
    // A kind row of drawing 1 left from before that the database refuses to delete.
    Sql("INSERT INTO T_KX_ZUMEN_KUBUN VALUES (1, 2, '', NULL); CREATE TRIGGER keep BEFORE DELETE "
        "ON T_KX_ZUMEN_KUBUN BEGIN SELECT RAISE(ABORT, 'kept'); END;");
    const path file = WriteDrawing(m_root / "src" / "plan.dxf", 0, false);
    setup.rows = {Row(file)};
    EXPECT_TRUE(Run().empty());
    EXPECT_EQ(LastBox(), kxplant::touroku::kRegistrationFailed);
    EXPECT_TRUE(Rows("SELECT F001 FROM T_ZUMEN").empty()) << "the drawing row is rolled back";
    EXPECT_EQ(Rows("SELECT zumen_no, kubun FROM T_KX_ZUMEN_KUBUN"), std::vector<std::string>{"1|2"})
        << "no second kind row beside the old one";
    EXPECT_EQ(Rows("SELECT no FROM T_AUTO_NUMBER WHERE kind = 3"), std::vector<std::string>{"1"})
        << "the number stays issued";
    EXPECT_TRUE(fs::exists(m_root / "D" / "A" / "B" / "0000000001_plan.dxf")) << "the copy stays";
}

TEST_F(RegistrationRunTest, RefusalsStopTheRunBeforeAnythingIsCopied)
{
    struct Case {
        const char* sentence;
        const wchar_t* facility;
        int facilityItem;
        bool openTheFile;
        const wchar_t* kind;
        std::wstring message;
    };
    const path file = WriteDrawing(m_root / "src" / "plan.dxf", 0, false);
    const Case cases[] = {
        {"no facility chosen", L"A", -1, false, L"B", kxplant::touroku::kChooseFacility},
        {"a drawing open in the host", L"A", 0, true, L"B",
         host::Format(kxplant::touroku::kDrawingIsOpen, Text(file))},
        {"a row without a kind", L"A", 0, false, L"", kxplant::touroku::kChooseKind},
        {"a facility that climbs out of the folder", L"A/..", 0, false, L"B",
         host::Format(kxplant::touroku::kFolderFailed, 3)},
        {"a kind with a separator", L"A", 0, false, L"B\\C",
         host::Format(kxplant::touroku::kFolderFailed, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        host::Transcript::Get().Clear();
        if (c.openTheFile)
            ASSERT_TRUE(host::DocumentManager::Get().Open(file));
        setup.facilityName = c.facility;
        setup.facilityItem = c.facilityItem;
        setup.rows = {Row(file, c.kind)};
        EXPECT_TRUE(Run().empty());
        EXPECT_EQ(LastBox(), c.message);
        EXPECT_FALSE(fs::exists(m_root / "D")) << "nothing was made or copied";
        host::InputQueue::Get().Clear();
        if (c.openTheFile)
            host::DocumentManager::Get().CloseAll();
    }
}

}  // namespace
