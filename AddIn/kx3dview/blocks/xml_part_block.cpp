// The part block from an XML part definition: the definition is read on the worker thread, its
// elements are made here one by one and appended to the pending block, insulation and skirt
// elements with their transparent material.
#include "AddIn/kx3dview/blocks/part_blocks.h"

#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/app/strings.h"
#include "AddIn/kx3dview/blocks/display_settings.h"
#include "AddIn/kx3dview/context/document_blocks.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/context/shared_3d_routines.h"
#include "AddIn/kx3dview/xmlparts/reader_thread.h"
#include "AddIn/kx3dview/xmlparts/xml_parts.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entity.h"
#include "host/db/material.h"
#include "host/editor/command_line.h"
#include "host/ui/aci_colors.h"

#include <exception>
#include <filesystem>
#include <system_error>

namespace kx3d {

namespace {

// A transparent look for one element: the material made in the target and the colour index
// the element takes (0: keeps its colour).
struct XmlElementLook {
    host::ObjectId material;
    int colourIndex = 0;
};

// The material "matRRRGGGBBB" of colour index c with opacity 1 - rate / 100 in the target.
host::ObjectId XmlTransparentMaterialOf(host::Database& db, int colourIndex, int rate)
{
    const host::Rgb rgb = host::AciToRgb(colourIndex);
    const std::wstring name = TransparentMaterialName(rgb.r, rgb.g, rgb.b);
    if (EnsureTransparentMaterial(name, 1.0 - rate / 100.0, rgb.r, rgb.g, rgb.b) == 0)
        return {};
    auto found = host::FindMaterial(db, name);
    return found ? *found : host::ObjectId{};
}

std::optional<XmlElementLook> XmlInsulationLookOf(host::Database& db, const host::Color& partColour)
{
    const Mode& mode = ModeState();
    const TransparencyOptions& options = InsulationTransparency();
    if ((mode.conversionMode != 1 && mode.conversionMode != 2) || mode.insulationPass != 1 ||
        !options.on)
        return std::nullopt;
    int c = options.colour;
    if (c < 1 || c > 255)
        c = partColour.Index();
    XmlElementLook look{XmlTransparentMaterialOf(db, c, options.rate), 0};
    if (look.material.IsNull())
        return std::nullopt;
    if (options.colour >= 1 && options.colour <= 255)
        look.colourIndex = options.colour;
    return look;
}

std::optional<XmlElementLook> XmlSkirtLookOf(host::Database& db, const std::wstring& sourceFile)
{
    if (sourceFile.find(L"P394.kxx") == std::wstring::npos)
        return std::nullopt;
    bool flag = false;
    int rate = 0, colour = 0;
    readSkirtSettings(flag, rate, colour);
    if (!flag)
        return std::nullopt;
    XmlElementLook look{XmlTransparentMaterialOf(db, colour, rate), 0};
    if (look.material.IsNull())
        return std::nullopt;
    if (colour >= 1 && colour <= 255)
        look.colourIndex = colour;
    return look;
}

// Gives the block's last entity (the element just appended) the look.
void ApplyXmlLookToLast(host::ObjectId block, const XmlElementLook& look)
{
    auto record = host::OpenForRead<host::BlockRecord>(block);
    if (!record)
        return;
    const host::ObjectIdList ids = record->EntityIds();
    record.Close();
    if (ids.empty())
        return;
    auto entity = host::OpenForWrite<host::Entity>(ids.back());
    if (!entity)
        return;
    (void)entity->SetMaterialId(look.material);
    if (look.colourIndex != 0)
        (void)entity->SetColorIndex(look.colourIndex);
}

// Names the style sheet when the definition was read but a sheet could not be read or applied.
void SayPartFileUnreadable(const std::wstring& file, const std::wstring& sheet,
                           const std::wstring& handle)
{
    if (!sheet.empty())
        host::Print(host::Format(LoadText(res::kPartSheetUnreadable).c_str(), sheet.c_str(),
                                 file.c_str(), handle.c_str()));
    else
        host::Print(host::Format(LoadText(res::kPartFileUnreadable).c_str(), file.c_str(),
                                 handle.c_str()));
}

}  // namespace

bool blockFromXmlDefinition(C3dPartContext& builder,
                            const std::map<std::wstring, std::wstring, std::less<>>& parameters,
                            const host::Color& partColour, const std::wstring& partHandle)
{
    if (builder.database == nullptr)
        return false;
    const PartParameters values(parameters.begin(), parameters.end());
    Cxmlparts definition(builder.shapeDefinition, &values);
    bool read = false;
    // A folder or a missing file (a part naming no shape) is not read at all; nothing the read
    // throws may leave the worker.
    std::error_code unused;
    const bool isFile = std::filesystem::is_regular_file(host::NormalizePath(builder.shapeDefinition), unused);
    const auto readOnWorker = [&] {
        try {
            read = definition.readFile();
        } catch (const std::exception&) {
            read = false;
        }
    };
    // A definition read before with the same values is taken as it was read; only a new one
    // goes to the worker.
    if (isFile && definition.readKept())
        read = true;
    else if (isFile && !RunOnReaderThread(readOnWorker))
        read = false;
    if (!isFile || !read || definition.elements().empty()) {
        SayPartFileUnreadable(builder.shapeDefinition, read ? std::wstring() : definition.failedSheet(),
                              partHandle);
        return false;
    }
    const std::wstring blockName = builder.blockName;
    if (!createPartBlocks(builder))
        return false;
    host::ObjectId block;
    if (auto record = blockRecordByName(*builder.database, blockName, host::OpenMode::Read))
        block = record->Id();
    const MeshSteps steps = MeshSteps::FromSettings();
    bool made = false;
    for (int i = 0; i < static_cast<int>(definition.elements().size()); ++i) {
        // No element takes over the material another one was given.
        CurrentInsulationLook().materialName.clear();
        ElementEntity entity = definition.makeElement(steps, i);
        if (entity == nullptr)
            continue;
        made = true;
        std::optional<XmlElementLook> look = XmlInsulationLookOf(*builder.database, partColour);
        if (const auto skirt = XmlSkirtLookOf(*builder.database, definition.fileName()))
            look = skirt;
        if (!AppendToBuildTarget(builder, std::move(entity)))
            continue;
        if (look && !block.IsNull())
            ApplyXmlLookToLast(block, *look);
    }
    CurrentInsulationLook().materialName.clear();
    builder.blockName.clear();
    builder.blockDefinition = block;
    return made;
}

}  // namespace kx3d
