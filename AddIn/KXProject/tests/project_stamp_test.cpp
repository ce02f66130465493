// The project stamp on a drawing built here with one or two frames: setting, setting again and
// releasing the project, the floor refresh after a floor save, and the main plug-in told (a
// recording Tarvo.arx) only of the drawing's own project. The drawings are saved as DXF and read
// with ezdxf.
#include "AddIn/KXProject/project/project_stamp.h"

#include "AddIn/KXProject/project/project_lists.h"
#include "AddIn/KXProject/tests/project_fixture.h"
#include "AddIn/shared/xdata_strings.h"

#include "host/base/modules.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <cstdio>

namespace {

namespace fs = std::filesystem;

using namespace kxproject;
using kxproject_test::ProjectFixture;

// Builds frames in the working database, runs the PrjStamp calls on them and compares three views
// of the outcome: the records read back from the frame, the messages in the transcript and the
// lines the recorder was told. Some cases also write the drawing to DXF and let ezdxf read it, so
// that a record is confirmed by a second reader. The recorder is loaded for all cases, after the
// base class has set up the host root, and is unloaded before the host is reset.
class StampTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        auto recorder = host::LoadModule(KX_MAIN_RECORDER_PATH);
        ASSERT_TRUE(recorder) << host::ToUtf8(recorder.error().message);
        m_recorder = *recorder;
        m_lines = host::FindExportAs<LinesFn>(m_recorder, "MainRecorderLines")();
        // The vector lives in the recorder's module, so it is emptied here and must not be used
        // after the unload.
        m_lines->clear();
    }
    void TearDown() override
    {
        // The handle is empty if loading failed in SetUp, as TearDown runs even then.
        if (m_recorder)
            (void)host::UnloadModule(m_recorder);
        ProjectFixture::TearDown();
    }

    static host::Database& Db() { return *host::WorkingDatabase(); }
    // A reference to block KX_WAKU in model space carrying the frame record.
    host::ObjectId AddFrame()
    {
        host::ObjectId block;
        {
            // The inner scope closes the block table before model space is opened below.
            auto blocks = Db().OpenForWrite<host::BlockTable>(Db().BlockTableId());
            EXPECT_TRUE(blocks);
            // A second frame reuses the definition the first one added, so two calls give two
            // references to one block.
            if (auto existing = blocks->GetId(L"KX_WAKU"))
                block = *existing;
            else
                block = blocks->Add(std::make_unique<host::BlockRecord>(L"KX_WAKU")).value();
        }
        auto reference = std::make_unique<host::BlockReference>();
        EXPECT_EQ(reference->SetBlockRecordId(block), host::Status::Ok);
        auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        const host::ObjectId id = space->AppendEntity(std::move(reference)).value();
        // Lets go of model space before the frame record is written through the entity's id.
        space = {};
        EXPECT_TRUE(kxaddin::WriteXDataStrings(id, {L"A3"}, kFrameApp));
        return id;
    }
    static host::StringList Record(host::ObjectId frame, const wchar_t* app)
    {
        // A frame without a record for app still counts as read and gives an empty list, which is
        // how the cases recognise an absent stamp.
        host::StringList record;
        EXPECT_TRUE(kxaddin::ReadXDataStrings(frame, app, record));
        return record;
    }
    std::string Printed() const { return host::ToUtf8(host::Transcript::Get().Text()); }
    const std::vector<std::wstring>& Told() const { return *m_lines; }
    // The frame's records of app as ezdxf reads them from the drawing saved as DXF.
    std::string EzdxfRecord(const char* app)
    {
        const fs::path file = Root() / "stamp.dxf";
        EXPECT_TRUE(host::dxf::Write(Db(), file));
        // Prints the number of audit errors, then the first INSERT's strings of group code 1000
        // joined by |, or - when it has no data for the application. A clean drawing with the
        // strings 2F and 3600 gives "0 2F|3600".
        const std::string command =
            "/usr/bin/python3 -c \"import ezdxf,sys; d=ezdxf.readfile(sys.argv[1]); "
            "a=d.audit(); i=[e for e in d.modelspace() if e.dxftype()=='INSERT'][0]; "
            "print(len(a.errors), '|'.join(v for c,v in i.get_xdata(sys.argv[2]) "
            "if c==1000) if i.has_xdata(sys.argv[2]) else '-')\" '" +
            file.string() + "' " + app;
        std::FILE* pipe = ::popen(command.c_str(), "r");
        std::string out;
        char buffer[256];
        // If the pipe could not be opened the loop is skipped and the empty result fails the
        // comparison.
        while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr)
            out += buffer;
        if (pipe != nullptr)
            ::pclose(pipe);
        return out;
    }

private:
    using LinesFn = std::vector<std::wstring>* (*)();
    host::ModuleHandle m_recorder{};
    std::vector<std::wstring>* m_lines = nullptr;
};

TEST_F(StampTest, TwoFramesOrNoneChangeNothing)
{
    // Still no frame in the drawing here: the first message is for none, the second below for two.
    PrjStamp_Set(L"A", 0, 0);
    EXPECT_EQ(Printed(), "エラーが発生しました。ﾌﾟﾛｼﾞｪｸﾄ名は設定されません。\n。\n");
    const host::ObjectId first = AddFrame();
    const host::ObjectId second = AddFrame();
    host::Transcript::Get().Clear();
    PrjStamp_Set(L"A", 0, 0);
    EXPECT_EQ(Printed(), "図面枠が2個あります。ﾌﾟﾛｼﾞｪｸﾄ名は設定されません。\n");
    EXPECT_TRUE(Record(first, kProjectApp).empty());
    EXPECT_TRUE(Record(second, kProjectApp).empty());
    EXPECT_TRUE(Told().empty());
    // Two frames leave no single answer, so the search itself reports failure as well.
    host::ObjectId found;
    EXPECT_FALSE(PrjStamp_FindFrame(found));
}

TEST_F(StampTest, SettingTheProjectStampsItEachTimeAndReleasingTellsTheEmptyProject)
{
    const host::ObjectId frame = AddFrame();
    // Releasing a frame that has no project yet is still announced and told to the main plug-in.
    PrjStamp_Set(L"", 0, 0);
    EXPECT_EQ(Printed(), "ﾌﾟﾛｼﾞｪｸﾄ情報を解除しました。\n");
    PrjStamp_Set(L"A", 0, 0);
    PrjStamp_Set(L"A", 0, 0);
    // The transcript is not cleared between the calls, so the three messages are compared
    // together.
    EXPECT_EQ(Printed(),
              "ﾌﾟﾛｼﾞｪｸﾄ情報を解除しました。\nﾌﾟﾛｼﾞｪｸﾄ情報を設定しました。\n"
              "ﾌﾟﾛｼﾞｪｸﾄ情報を設定しました。\n");
    // Setting twice replaces the record: one string remains, made of the name and the two numbers,
    // joined by |.
    EXPECT_EQ(Record(frame, kProjectApp), (host::StringList{L"A|0|0"}));
    EXPECT_EQ(Record(frame, kFrameApp), (host::StringList{L"A3"})) << "the frame record stays";
    std::wstring project;
    ASSERT_TRUE(PrjStamp_GetProject(project));
    EXPECT_EQ(project, L"A|0|0");
    EXPECT_EQ(EzdxfRecord("KX_PROJECT"), "0 A|0|0\n");
    PrjStamp_Set(L"", 0, 0);
    EXPECT_TRUE(Record(frame, kProjectApp).empty());
    // The - shows that the application's data is gone from the entity, not merely left empty.
    EXPECT_EQ(EzdxfRecord("KX_PROJECT"), "0 -\n");
    // Four calls, four lines: setting the same project again is told again, and a release is told
    // as an empty name.
    EXPECT_EQ(Told(), (std::vector<std::wstring>{L"project:", L"project:A|0|0", L"project:A|0|0",
                                                 L"project:"}));
}

TEST_F(StampTest, TheMainPlugInHearsOfASaveOnlyForTheDrawingsOwnProject)
{
    const host::ObjectId frame = AddFrame();
    ASSERT_TRUE(kxaddin::WriteXDataStrings(frame, {L"P1|0|0"}, kProjectApp));
    // Only the last name equals the part of P1|0|0 before the first |. P is a mere prefix, p1
    // differs in case and P1|0|0 is the whole record, so none of these three may be told.
    for (const wchar_t* name : {L"P", L"p1", L"P1|0|0", L"P1"})
        PrjStamp_NotifyMain(name);
    EXPECT_EQ(Told(), (std::vector<std::wstring>{L"project:P1"}));
}

TEST_F(StampTest, AFloorSaveRewritesTheFramesLevelOnlyWhenItChanged)
{
    const host::ObjectId frame = AddFrame();
    ASSERT_TRUE(kxaddin::WriteXDataStrings(frame, {L"P1|0|0"}, kProjectApp));
    // One floor save against a frame that stands on 2F at 3500. A row of floors holds the floor's
    // name, then its level; its third cell does not reach the record.
    struct Case {
        const char* what;
        ProjectRows floors;
        const wchar_t* project;  // the drawing's
        host::StringList floor;  // KX_FLOOR afterwards
        std::size_t boxes;       // text 107 shown
    };
    // In the first case the saved 2F has 3600 against the frame's 3500, so the record becomes 2F,
    // 3600 with no message box. In the third, 2F is missing from the rows: the record stays and
    // one box appears.
    const Case cases[] = {
        {"a changed level is written",
         {{L"1F", L"0", L"2700"}, {L"2F", L"3600", L"2700"}},
         L"P1|0|0",
         {L"2F", L"3600"},
         0},
        {"the same level is left", {{L"2F", L"3500", L"2700"}}, L"P1|0|0", {L"2F", L"3500"}, 0},
        {"a floor the project lost is said",
         {{L"1F", L"0", L"2700"}},
         L"P1|0|0",
         {L"2F", L"3500"},
         1},
        {"another project's save is no concern",
         {{L"2F", L"9999", L"2700"}},
         L"B|0|0",
         {L"2F", L"3500"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both records are written again for each case, since the one before may have changed the
        // level or the project.
        ASSERT_TRUE(kxaddin::WriteXDataStrings(frame, {c.project}, kProjectApp));
        ASSERT_TRUE(kxaddin::WriteXDataStrings(frame, {L"2F", L"3500"}, kFloorApp));
        // Message boxes are counted below, so those of earlier cases have to go.
        host::Transcript::Get().Clear();
        PrjStamp_RefreshFloor(FileText(L"P1"), c.floors);
        EXPECT_EQ(Record(frame, kFloorApp), c.floor);
        EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), c.boxes);
    }
    // The last case left the frame with project B, for which a save of P1 would be ignored.
    ASSERT_TRUE(kxaddin::WriteXDataStrings(frame, {L"P1|0|0"}, kProjectApp));
    PrjStamp_RefreshFloor(FileText(L"P1"), {{L"2F", L"3600", L"2700"}});
    EXPECT_EQ(EzdxfRecord("KX_FLOOR"), "0 2F|3600\n");
}

TEST_F(StampTest, TheFloorSaveOfTheListRefreshesTheFrame)
{
    const host::ObjectId frame = AddFrame();
    ASSERT_TRUE(kxaddin::WriteXDataStrings(frame, {L"P1|0|0"}, kProjectApp));
    ASSERT_TRUE(kxaddin::WriteXDataStrings(frame, {L"1F", L"0"}, kFloorApp));
    // Three columns, as for a row of floors: name, level and a third value.
    CComboListCtrl& list = List(3);
    ASSERT_EQ(PrjFile_LoadFloors(FileText(L"P1"), list), 3);
    (void)list.SetItemText(0, 1, L"100");
    EXPECT_TRUE(PrjFile_SaveFloorsAndStamp(FileText(L"P1"), 1, list));
    // Row 0 is 1F, whose level was edited in the list from 0 to 100; the one save call has to
    // bring it to the frame as well.
    EXPECT_EQ(Record(frame, kFloorApp), (host::StringList{L"1F", L"100"}));
    // The floor save refuses a kind other than its own.
    EXPECT_FALSE(PrjFile_SaveFloorsAndStamp(FileText(L"P1"), 2, list));
}

}  // namespace
