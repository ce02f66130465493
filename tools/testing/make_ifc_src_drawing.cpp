// Writes data/Drawings/ifc_src.dxf, the drawing the IFC export is tried on: two straight
// rectangular ducts with an elbow between them, a run of two straight pipes and a pump, each a
// program part with its KX_LINK, KX_ATTR (and for the elbow KX_DUCTPARA) records and its 3D model
// "_KX_3D<handle>": a block of one box solid and its one reference, coloured by its route kind;
// and the drawing frame KX_WAKU as a thin plate the host exports too.
//   make_ifc_src_drawing OUT.dxf
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/solid/solid_model.h"

#include <cstdio>

namespace {

struct IfcSourcePart {
    const wchar_t* name;
    int kind;
    host::Point3d at;
    double length, width, height;  // the model's box
    int colour;
    std::vector<std::pair<std::wstring, std::wstring>> attributes;
    host::StringList ductPara;
};

// A block of one box solid and one reference to it at the point, on layer "3D".
bool AddModel(host::Database& db, const std::wstring& blockName, const host::Point3d& at,
              double length, double width, double height, int colour)
{
    auto box = host::SolidModel::Box(length, width, height);
    if (!box)
        return false;
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(blockName));
        if (!added)
            return false;
        block = *added;
    }
    {
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        if (!record->AppendEntity(std::make_unique<host::Solid3d>(std::move(*box))))
            return false;
    }
    auto reference = std::make_unique<host::BlockReference>(at, block);
    (void)reference->SetLayer(L"3D");
    (void)reference->SetColorIndex(colour);
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    return static_cast<bool>(space->AppendEntity(std::move(reference)));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_ifc_src_drawing OUT.dxf\n");
        return 2;
    }
    kxcomn_test::RouteDrawingBuilder builder;
    host::Database& db = builder.Db();
    const std::vector<IfcSourcePart> parts = {
        {L"RT-D01", 2, {0, 0, 2800}, 2000, 400, 250, 4,
         {{L"SNAM", L"角ダクト"}, {L"S016", L"KAKU"}, {L"S303", L"SA"}, {L"S008", L"SA-1"},
          {L"S121", L"400"}, {L"S122", L"250"}}, {}},
        {L"RBL-D02", 2, {2000, 0, 2800}, 400, 400, 250, 4,
         {{L"SNAM", L"角エルボ"}, {L"S016", L"KAKU"}, {L"S303", L"SA"}, {L"S008", L"SA-1"},
          {L"S121", L"400"}, {L"S122", L"250"}},
         {L"VsNo:3", L"R2:200"}},
        {L"RT-D03", 2, {2400, 0, 2800}, 1600, 400, 250, 4,
         {{L"SNAM", L"角ダクト"}, {L"S016", L"KAKU"}, {L"S303", L"SA"}, {L"S008", L"SA-1"},
          {L"S121", L"400"}, {L"S122", L"250"}}, {}},
        {L"RT-P01", 1, {0, 2000, 2600}, 3000, 60, 60, 3,
         {{L"SNAM", L"配管"}, {L"S008", L"CW"}, {L"S040", L"SGP"}, {L"S120", L"50A"}}, {}},
        {L"RT-P02", 1, {3000, 2000, 2600}, 2000, 60, 60, 3,
         {{L"SNAM", L"配管"}, {L"S008", L"CW"}, {L"S040", L"SUS"}, {L"S120", L"50A"}}, {}},
        {L"KK-PUMP1", 0, {5400, 1700, 0}, 800, 600, 700, 1,
         {{L"SNAM", L"ポンプ"}, {L"TAG", L"P-1"}, {L"MAKER", L"Ebara"}, {L"MODEL", L"50FSGD"}}, {}},
    };
    for (const IfcSourcePart& part : parts) {
        kxcomn_test::PartSpec spec;
        spec.name = part.name;
        spec.at = part.at;
        spec.linkKind = part.kind;
        spec.attributes = part.attributes;
        spec.connectMarks = {{0, 0, 0}, {part.length, 0, 0}};
        const host::ObjectId id = builder.Place(spec);
        if (id.IsNull()) {
            std::fprintf(stderr, "make_ifc_src_drawing: %s not placed\n", host::ToUtf8(part.name).c_str());
            return 1;
        }
        if (!part.ductPara.empty() &&
            hostutil::WriteXDataStrings(id, L"KX_DUCTPARA", part.ductPara) !=
                hostutil::XDataWrite::Written)
            return 1;
        if (!AddModel(db, L"_KX_3D" + id.GetHandle().ToText(), part.at, part.length, part.width,
                      part.height, part.colour))
            return 1;
    }
    if (!AddModel(db, L"KX_WAKU", {-500, -1000, 0}, 7000, 4000, 1, 7))
        return 1;
    host::dxf::WriteOptions options;
    options.version = L"AC1018";
    auto written = host::dxf::Write(db, argv[1], options);
    if (!written) {
        std::fprintf(stderr, "make_ifc_src_drawing: %s\n", host::ToUtf8(written.error().message).c_str());
        return 1;
    }
    return 0;
}
