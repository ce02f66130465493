// The export rewrite on files in the form the host's IFC export writes: per-part layers merged
// by route kind with the parts' colours, a part with two model references keeping its own layer,
// the frame left out of the storey, a drawing without program parts getting only the spatial
// structure, a part without a 3D model written as its own element, and the targets it may or may
// not write.
#include "value_fixture.h"

#include "AddIn/KXIfc/export/export_rewrite.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/db/entities/line.h"

#include <fstream>
#include <iterator>
#include <regex>

namespace kxifc_test {
namespace {

struct HostProxy {
    std::wstring layer;
    std::wstring name;
};

std::wstring GlobalIdOf(int n)
{
    const std::wstring digits = std::to_wstring(n);
    return std::wstring(22 - digits.size(), L'0') + digits;
}

// Records as the host writes them: owner history #5, project, building and two placements, one
// aggregation, the representation context; then per layer its proxies (shape, product shape, proxy), colour, shading, style
// and layer record.
std::wstring HostIfc(const std::vector<HostProxy>& proxies)
{
    std::wstring text = L"ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n"
                        L"#5= IFCOWNERHISTORY($,$,$,.ADDED.,$,$,$,0);\n"
                        L"#6= IFCPROJECT('0000000000000000000006',#5,'p',$,$,$,$,$,$);\n"
                        L"#7= IFCLOCALPLACEMENT($,$);\n"
                        L"#8= IFCBUILDING('0000000000000000000008',#5,'B',$,$,#7,$,$,.ELEMENT.,$,$,$);\n"
                        L"#9= IFCLOCALPLACEMENT(#7,$);\n"
                        L"#10= IFCRELAGGREGATES('0000000000000000000010',#5,$,$,#6,(#8));\n"
                        L"#11= IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,$,$);\n";
    int n = 20;
    for (const HostProxy& proxy : proxies) {
        const int shape = n, product = n + 1, element = n + 2, colour = n + 3;
        text += host::Format(L"#%d= IFCSHAPEREPRESENTATION($,'Body','SweptSolid',());\n", shape);
        text += host::Format(L"#%d= IFCPRODUCTDEFINITIONSHAPE($,$,(#%d));\n", product, shape);
        text += host::Format(L"#%d= IFCBUILDINGELEMENTPROXY('%s',#5,'%s',$,$,#9,#%d,$,$);\n",
                             element, GlobalIdOf(element), proxy.name, product);
        text += host::Format(L"#%d= IFCCOLOURRGB($,1.,1.,1.);\n", colour);
        text += host::Format(L"#%d= IFCSURFACESTYLESHADING(#%d);\n", n + 4, colour);
        text += host::Format(L"#%d= IFCSURFACESTYLE('%s',.BOTH.,(#%d));\n", n + 5, proxy.layer, n + 4);
        text += host::Format(L"#%d= IFCPRESENTATIONLAYERWITHSTYLE('%s',$,(#%d),$,.T.,.F.,.F.,(#%d));\n",
                             n + 6, proxy.layer, shape, n + 5);
        n += 10;
    }
    return text + L"ENDSEC;\nEND-ISO-10303-21;\n";
}

std::string Bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class ExportRewriteTest : public ValueFixture {
protected:
    void SetUp() override
    {
        ValueFixture::SetUp();
        const auto ifc = root / "System" / "IFC";
        WriteFile(ifc / "Property.csv", L"K|rect|FLOWSEGMENT|DUCTSEGMENTTYPE|.RIGIDSEGMENT.|DuctCommon|d|1|2||\n");
        WriteFile(ifc / "Common.csv", L"Kind|[4]|0\n");
        WriteFile(ifc / "DuctCommon.csv", L"Width|KX_ATTR:W\n");
    }
    // A duct part with its 3D model coloured by index; references 2 gives it a second one.
    std::wstring Duct(int colour, int references = 1)
    {
        const host::ObjectId part = Piece(L"RT-" + std::to_wstring(++m_parts), 2,
                                          {{L"S016", L"KAKU"}, {L"W", L"400"}});
        std::vector<std::unique_ptr<host::Entity>> body;
        body.push_back(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
        const host::ObjectId model = Model(part, std::move(body));
        (void)host::OpenForWrite<host::Entity>(model)->SetColorIndex(colour);
        if (references > 1) {
            const auto block = host::OpenForRead<host::BlockReference>(model)->BlockRecordId();
            auto space = host::OpenForWrite<host::BlockRecord>(b.Db().ModelSpaceId());
            (void)space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d(), block));
        }
        return L"_KX_3D" + part.GetHandle().ToText();
    }
    std::filesystem::path Write(const std::vector<HostProxy>& proxies)
    {
        const auto file = root / "host.ifc";
        WriteFile(file, HostIfc(proxies));
        return file;
    }
    int m_parts = 0;
};

TEST_F(ExportRewriteTest, PartLayersMergeByKindWithTheirColoursAndTheFrameStaysOutside)
{
    const std::wstring first = Duct(4), second = Duct(1), twice = Duct(3, 2);
    const auto file = Write({{first, L"a"}, {second, L"b"}, {twice, L"c"}, {L"WAKU", L"KX_WAKU"}});
    const std::string before = Bytes(file);
    const auto scratch = root / "System" / "qzw.ifc";
    ASSERT_TRUE(kxifc::RewriteExport(host::PathToText(file), host::PathToText(scratch)));
    EXPECT_EQ(Bytes(file), before) << "the chosen file stays as it was";
    const std::string ifc = Bytes(scratch);
    ASSERT_FALSE(ifc.empty());
    // The first two ducts: one layer KX_DUCT over both shapes with the first one's style; the
    // second one's layer, style and shading gone; the colours those of their models.
    EXPECT_NE(ifc.find("#26= IFCPRESENTATIONLAYERWITHSTYLE('KX_DUCT','',(#20,#30),$,.T.,.F.,.F.,(#25));"),
              std::string::npos) << ifc;
    for (const char* gone : {"#34=", "#35=", "#36="})
        EXPECT_EQ(ifc.find(std::string("\n") + gone), std::string::npos) << gone;
    EXPECT_NE(ifc.find("#23= IFCCOLOURRGB($,0,1,1);"), std::string::npos);
    EXPECT_NE(ifc.find("#33= IFCCOLOURRGB($,1,0,0);"), std::string::npos);
    // The duct whose model has two references keeps its own layer and the host's colour.
    EXPECT_NE(ifc.find("#46= IFCPRESENTATIONLAYERWITHSTYLE('" + host::ToUtf8(twice) + "',$,(#40)"),
              std::string::npos);
    EXPECT_NE(ifc.find("#43= IFCCOLOURRGB($,1.,1.,1.);"), std::string::npos);
    EXPECT_NE(ifc.find("#42= IFCBUILDINGELEMENTPROXY("), std::string::npos);
    // Typed: the two ducts; contained: every element but the frame.
    EXPECT_NE(ifc.find("#22= IFCFLOWSEGMENT("), std::string::npos);
    EXPECT_NE(ifc.find("#32= IFCFLOWSEGMENT("), std::string::npos);
    EXPECT_EQ(Count(ifc, "IFCRELDEFINESBYTYPE("), 2u);
    std::smatch contained;
    ASSERT_TRUE(std::regex_search(ifc, contained, std::regex(R"(IFCRELCONTAINEDINSPATIALSTRUCTURE\('[^']*',#5,\$,\$,\(([^)]*)\))")));
    EXPECT_EQ(contained[1].str(), "#22,#32,#42");
    EXPECT_NE(ifc.find("#52= IFCBUILDINGELEMENTPROXY("), std::string::npos) << "the frame's record stays";
    EXPECT_EQ(ifc.find("\n#10="), std::string::npos) << "the host's aggregation is deleted";
}

TEST_F(ExportRewriteTest, WithoutProgramPartsOnlyTheSpatialStructureIsAdded)
{
    const auto file = Write({{L"0", L"x"}, {L"A-WALL", L"y"}});
    const std::string before = Bytes(file);
    ASSERT_TRUE(kxifc::RewriteExport(host::PathToText(file)));
    const std::string after = Bytes(file);
    EXPECT_EQ(Count(after, "IFCSITE("), 1u);
    EXPECT_EQ(Count(after, "IFCBUILDINGSTOREY("), 1u);
    EXPECT_EQ(Count(after, "IFCRELAGGREGATES("), 3u);
    EXPECT_EQ(Count(after, "IFCPROPERTYSET("), 0u);
    EXPECT_EQ(Count(after, "IFCPRESENTATIONLAYERWITHSTYLE("), 2u);
    EXPECT_EQ(Count(after, "IFCBUILDINGELEMENTPROXY("), 2u);
    EXPECT_EQ(Count(after, "\n#"), Count(before, "\n#") - 1 + 6);
}

TEST_F(ExportRewriteTest, APartWithoutA3DModelIsWrittenAsItsOwnTypedElementInTheStorey)
{
    WriteFile(root / "System" / "IFC" / "PipeCommon.csv", L"Size|KX_ATTR:S120|0\n");
    WriteFile(root / "System" / "IFC" / "PipePart.csv", L"PartSize|KX_ATTR:SSP1|0\n");
    const std::wstring duct = Duct(4);
    // A pipe elbow of nominal size 50 at height 2500 whose plan runs from (100,200) to (1100,200),
    // and a wiring part: neither has a 3D model.
    const host::ObjectId elbow =
        Piece(L"RBL9-1", 1, {{L"SBNM", L"ELL"}, {L"S401", L"2500"}, {L"S120", L"50x50"}}, {},
              {{100, 200, 0}, {1100, 200, 0}}, {100, 200, 0});
    (void)Piece(L"RT-W1", 3, {{L"S401", L"2400"}});
    const auto file = Write({{duct, L"a"}, {L"WAKU", L"KX_WAKU"}});
    ASSERT_TRUE(kxifc::RewriteExport(host::PathToText(file)));
    const std::string ifc = Bytes(file);

    EXPECT_EQ(Count(ifc, "IFCFLOWSEGMENT("), 1u) << "the duct, once";
    std::smatch fitting;
    ASSERT_TRUE(std::regex_search(ifc, fitting, std::regex(R"(\n(#\d+)= IFCFLOWFITTING\('.{22}', #5, 'Elbow', '', \$, (#\d+), (#\d+), \$\);)")))
        << ifc;
    EXPECT_EQ(Count(ifc, "IFCFLOWFITTING("), 1u) << "the wiring part is left out";
    // Its body: a box over its plan, 50 high about its height, placed on the host's element
    // placement, in the host's representation context.
    std::smatch placement;
    ASSERT_TRUE(std::regex_search(ifc, placement, std::regex("\n" + fitting[2].str() + R"(= IFCLOCALPLACEMENT\(#9,(#\d+)\);)")));
    std::smatch axes;
    ASSERT_TRUE(std::regex_search(ifc, axes, std::regex("\n" + placement[1].str() + R"(= IFCAXIS2PLACEMENT3D\((#\d+),\$,\$\);)")));
    std::smatch corner;
    ASSERT_TRUE(std::regex_search(ifc, corner, std::regex("\n" + axes[1].str() + R"(= IFCCARTESIANPOINT\(\(([-\d.]+),([-\d.]+),([-\d.]+)\)\);)")));
    EXPECT_DOUBLE_EQ(std::stod(corner[3].str()), 2475.0);
    EXPECT_NE(ifc.find(",50.);"), std::string::npos) << "the extrusion depth";
    EXPECT_NE(ifc.find("IFCSHAPEREPRESENTATION(#11,'Body','SweptSolid',"), std::string::npos);
    EXPECT_NE(ifc.find("IFCPIPEFITTINGTYPE('"), std::string::npos);
    EXPECT_NE(ifc.find("IFCPROPERTYSINGLEVALUE('Size',$,IFCTEXT('50x50'),$);"), std::string::npos);
    std::smatch contained;
    ASSERT_TRUE(std::regex_search(ifc, contained, std::regex(R"(IFCRELCONTAINEDINSPATIALSTRUCTURE\('[^']*',#5,\$,\$,\(([^)]*)\))")));
    EXPECT_EQ(contained[1].str(), "#22," + fitting[1].str());
    (void)elbow;

    // A file the user chose (KX_IFC_AA) gets no elements for the drawing's parts it lacks.
    const auto chosen = Write({{duct, L"a"}});
    const auto scratch = root / "System" / "qzw.ifc";
    ASSERT_TRUE(kxifc::RewriteExport(host::PathToText(chosen), host::PathToText(scratch),
                                     kxifc::PartsWithoutElement::Leave));
    const std::string rewritten = Bytes(scratch);
    EXPECT_EQ(Count(rewritten, "IFCFLOWSEGMENT("), 1u);
    EXPECT_EQ(Count(rewritten, "IFCFLOWFITTING("), 0u);
}

TEST_F(ExportRewriteTest, AReadOnlyFileIsNotRewritten)
{
    const auto file = Write({{Duct(4), L"a"}});
    const std::string before = Bytes(file);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_FALSE(kxifc::RewriteExport(host::PathToText(file)));
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    EXPECT_EQ(Bytes(file), before);
    EXPECT_FALSE(kxifc::RewriteExport(host::PathToText(root / "missing.ifc")));
}

}  // namespace
}  // namespace kxifc_test
