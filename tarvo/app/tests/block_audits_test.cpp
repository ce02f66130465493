// The block audit, the layer audit and the block naming commands on a small drawing of program
// objects: shared anonymous definitions, a reference lifted and unevenly scaled, an IFC part and
// members on hidden-line layers.
#include "tarvo/app/block_audits.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "new_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/expressions.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <cstdlib>
#include <fstream>
#include <memory>

namespace tarvo::testing {
namespace {

// Builds small drawings in memory, calls the audit and naming commands directly and checks what
// they did to blocks, references, selection and transcript. Definition makes a block and returns
// its id, Reference places that block in model space with the records of a program object, and
// after the command DefinitionOf, NameOf and MemberLayers read the result back by id. The audit
// and naming tests end by saving the drawing for an outside check, while the RefEdit test looks at
// the queued expressions instead.
class BlockAuditsTest : public NewDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns only from that function. The wrapper stops
        // here too, before Db() is used.
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        // The layers are added before any entity, because the helpers discard SetLayer's result
        // and a refused layer would go unseen there.
        for (const wchar_t* layer : {L"PIPE", L"_KX_HIDE", L"EQUIP"})
            ASSERT_TRUE(host::FindOrAddLayer(Db(), layer));
    }


    // A definition (name "*U" for an anonymous one) with one line on each member layer, and
    // partName as its KX_ELEMENT record when given.
    host::ObjectId Definition(const wchar_t* name, const wchar_t* partName,
                              std::initializer_list<const wchar_t*> memberLayers = {L"0"})
    {
        // Each object is opened in its own block, so the table is closed before the record is
        // opened, and the record is closed before the part name is written through its id.
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            auto added = table->Add(std::make_unique<host::BlockRecord>(name));
            EXPECT_TRUE(added);
            // A failed Add is reported by the EXPECT above and yields a default id, so the empty
            // result is not dereferenced.
            block = added ? *added : host::ObjectId{};
        }
        {
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            for (const wchar_t* layer : memberLayers) {
                auto line =
                    std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0));
                (void)line->SetLayer(layer);
                EXPECT_TRUE(record->AppendEntity(std::move(line)));
            }
        }
        if (partName != nullptr) {
            EXPECT_EQ(hostutil::WriteXDataStrings(block, kKxElementApp, {partName}),
                      hostutil::XDataWrite::Written);
        }
        return block;
    }
    // A program object on the definition.
    host::ObjectId Reference(host::ObjectId block, const host::Point3d& at,
                             const host::Scale3d& scale = host::Scale3d(1.0),
                             const wchar_t* layer = L"PIPE")
    {
        auto reference = std::make_unique<host::BlockReference>(at, block);
        (void)reference->SetScaleFactors(scale);
        (void)reference->SetLayer(layer);
        host::ObjectId id;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            auto added = space->AppendEntity(std::move(reference));
            EXPECT_TRUE(added);
            id = added ? *added : host::ObjectId{};
        }
        // The two records are written by object id, which the reference has only once it has been
        // appended to model space.
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {L"0|1|2|3|01|0"}),
                  hostutil::XDataWrite::Written);
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_ATTR", {L"PART"}),
                  hostutil::XDataWrite::Written);
        return id;
    }

    // Gives a default id when the reference cannot be opened, so a comparison with a real
    // definition fails instead of crashing.
    static host::ObjectId DefinitionOf(host::ObjectId reference)
    {
        auto opened = host::OpenForRead<host::BlockReference>(reference);
        return opened ? opened->BlockRecordId() : host::ObjectId{};
    }
    static std::wstring NameOf(host::ObjectId block)
    {
        auto opened = host::OpenForRead<host::BlockRecord>(block);
        return opened ? opened->Name() : std::wstring();
    }
    // Layers come back in the order of the block's entities, which lets tests compare whole lists.
    // The block must exist, since the opened record is used without a check.
    static std::vector<std::wstring> MemberLayers(host::ObjectId block)
    {
        std::vector<std::wstring> layers;
        auto opened = host::OpenForRead<host::BlockRecord>(block);
        for (const host::ObjectId id : opened->EntityIds())
            layers.push_back(host::OpenForRead<host::Entity>(id)->Layer());
        return layers;
    }

    // Saves the drawing and has ezdxf audit it.
    void SaveAndAudit()
    {
        const fs::path out = Root() / "out.dxf";
        ASSERT_TRUE(host::dxf::Write(Db(), out));
        // The script is given the whole root folder. Both of its output streams go to audit.txt,
        // so a nonzero exit status can be reported with the script's own text.
        const std::string command = "/usr/bin/python3 " + std::string(KX_SOURCE_ROOT) +
                                    "/tools/audit_dxf.py " + Root().string() + " > " +
                                    (Root() / "audit.txt").string() + " 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << ReadText(Root() / "audit.txt");
    }
    static std::string ReadText(const fs::path& path)
    {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), {}};
    }

};

TEST_F(BlockAuditsTest, TheBlockAuditSplitsSharedDefinitionsAndEvensTheScale)
{
    const host::ObjectId shared = Definition(L"*U", L"RT_PIPE");
    const host::ObjectId first = Reference(shared, {0, 0, 0});
    const host::ObjectId second = Reference(shared, {20, 0, 0});
    // Needs both corrections: z goes from 5 to 0, and the scale (2, -3, 1) becomes (2, -2, 2),
    // with the size taken from x and y keeping its sign.
    const host::ObjectId lifted =
        Reference(Definition(L"*U", L"RT_BEND"), {40, 0, 5}, host::Scale3d(2, -3, 1));
    // Also lifted and unevenly scaled, at z 7 with (1, 2, 3), so either correction would show if
    // the part were not skipped.
    const host::ObjectId ifc = Definition(L"IFC_WALL", L"IFC_:_;_*_3D");
    const host::ObjectId ifcPart = Reference(ifc, {60, 0, 7}, host::Scale3d(1, 2, 3));
    // Read before the audit because the host numbers "*U" blocks itself, and the message checked
    // below quotes the actual name.
    const std::wstring sharedName = NameOf(shared);
    // Set on the reference that will be split off, to check that the audit removes this record
    // from it.
    ASSERT_EQ(hostutil::WriteXDataStrings(second, L"KX_PLANE", {L"1"}),
              hostutil::XDataWrite::Written);

    // Emptied so that the messages found below come from this run.
    host::Transcript::Get().Clear();
    BlockTest();

    EXPECT_EQ(DefinitionOf(first), shared);  // the first keeps the definition
    const host::ObjectId copy = DefinitionOf(second);
    // Fatal, because the checks after it would otherwise look at the shared definition and not at
    // a copy.
    ASSERT_NE(copy, shared);
    const std::wstring copyName = NameOf(copy);
    EXPECT_TRUE(copyName.starts_with(L"*U")) << host::ToUtf8(copyName);
    EXPECT_EQ(hostutil::XDataStrings(copy, kKxElementApp), host::StringList{L"RT_PIPE"});
    EXPECT_FALSE(hostutil::HasXData(second, L"KX_PLANE"));
    const std::wstring text = host::Transcript::Get().Text();
    EXPECT_NE(text.find(L"<" + sharedName + L">を<" + copyName + L">に変更しました。"),
              std::wstring::npos)
        << host::ToUtf8(text);
    // The total is 1 although the drawing holds four references, so it does not count every
    // reference looked at.
    EXPECT_NE(text.find(L"総数:1  ｴﾗｰ:0"), std::wstring::npos) << host::ToUtf8(text);

    {
        auto opened = host::OpenForRead<host::BlockReference>(lifted);
        EXPECT_EQ(opened->Position().x, 40.0);
        EXPECT_EQ(opened->Position().z, 0.0);
        EXPECT_EQ(opened->ScaleFactors().sx, 2.0);
        EXPECT_EQ(opened->ScaleFactors().sy, -2.0);
        EXPECT_EQ(opened->ScaleFactors().sz, 2.0);
    }
    {
        auto opened = host::OpenForRead<host::BlockReference>(ifcPart);  // left alone
        EXPECT_EQ(opened->Position().z, 7.0);
        EXPECT_EQ(opened->ScaleFactors().sy, 2.0);
        EXPECT_EQ(opened->BlockRecordId(), ifc);
    }
    SaveAndAudit();
}

TEST_F(BlockAuditsTest, TheLayerAuditMovesMembersToTheReferenceLayerButKeepsHiddenLines)
{
    // EQUIP, the reference's layer, differs from all three member layers, so each move is visible.
    // "0" and the lower-case "pipe" must change, and _KX_HIDE must stay.
    const host::ObjectId block = Definition(L"*U", L"KK_PUMP", {L"0", L"_KX_HIDE", L"pipe"});
    Reference(block, {0, 0, 0}, host::Scale3d(1.0), L"EQUIP");
    LayerTest();
    EXPECT_EQ(MemberLayers(block), (std::vector<std::wstring>{L"EQUIP", L"_KX_HIDE", L"EQUIP"}));
    EXPECT_NE(host::Transcript::Get().Text().find(L"画層調整終了..."), std::wstring::npos);
    SaveAndAudit();
}

TEST_F(BlockAuditsTest, NamingGivesAnonymousBlocksFixedNamesAndBack)
{
    const host::ObjectId anonymous = Definition(L"*U", L"RT_PIPE");
    const host::ObjectId named = Definition(L"KX_NAMED", L"RT_PIPE");
    const host::ObjectId a = Reference(anonymous, {0, 0, 0});
    const host::ObjectId n = Reference(named, {10, 0, 0});

    // The pick-first set tells the command which references to work on.
    m_doc->SetPickFirst({a, n});
    NameAnonymousBlocks();
    const std::wstring fixed = NameOf(anonymous);
    EXPECT_TRUE(fixed.starts_with(L"KX") && fixed.size() > 2) << host::ToUtf8(fixed);
    EXPECT_EQ(NameOf(named), L"KX_NAMED");  // already named: left alone
    // The block record is renamed in place, so the reference still points to the same id.
    EXPECT_EQ(DefinitionOf(a), anonymous);

    // Selected again so that the second command does not depend on what the first left selected.
    m_doc->SetPickFirst({a, n});
    MakeNamedBlocksAnonymous();
    EXPECT_TRUE(NameOf(anonymous).starts_with(L"*U"));
    // This is not an undo: the block that began as KX_NAMED becomes anonymous as well and loses
    // that name.
    EXPECT_TRUE(NameOf(named).starts_with(L"*U"));
    EXPECT_EQ(DefinitionOf(n), named);
    SaveAndAudit();
}

TEST_F(BlockAuditsTest, RefEditNamesTheAnonymousBlockAndQueuesTheEditor)
{
    struct Case {
        const wchar_t* blockName;
        bool opensEditor;
    };
    for (const Case c : {Case{L"*U", true}, Case{L"KX_NAMED", false}}) {
        SCOPED_TRACE(host::ToUtf8(c.blockName));
        // Each case needs a fresh drawing. The framework has already run SetUp and will run
        // TearDown at the end, so tearing down first keeps the calls paired.
        TearDown();
        SetUp();
        const host::ObjectId block = Definition(c.blockName, L"RT_PIPE");
        const std::wstring before = NameOf(block);
        const host::ObjectId reference = Reference(block, {0, 0, 0});
        // The pick must be waiting in the queue before RefEdit is called, as nothing can answer
        // its prompt once it runs.
        host::InputQueue::Get().Push(host::PickByHandle{{reference.GetHandle().ToText()}});
        RefEdit();
        const auto queued = host::QueuedExpressions(*m_doc);
        if (c.opensEditor) {
            EXPECT_TRUE(NameOf(block).starts_with(L"KX")) << host::ToUtf8(NameOf(block));
            // The picked reference is left selected for the queued editor command.
            EXPECT_EQ(m_doc->PickFirst(), host::ObjectIdList{reference});
            // Fatal, since front() on an empty list is undefined.
            ASSERT_EQ(queued.size(), 1u);
            EXPECT_NE(queued.front().find(L"REFEDIT"), std::wstring::npos);
        } else {
            // A block that already has a fixed name is neither renamed nor opened in the editor.
            EXPECT_EQ(NameOf(block), before);
            EXPECT_TRUE(queued.empty());
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
