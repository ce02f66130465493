/*
 * Offers two interchangeable ways to read a part's attribute and name, each a pair of function
 * pointers that the loss calculation calls without knowing which it holds. One pair asks the main
 * plug-in, after checking that the part opens; the other reads the part's records directly.
 */
#include "AddIn/KXDuctCalc/loss/part_texts.h"

#include "AddIn/shared/main_plugin_binder.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/entity.h"
#include "host/db/open.h"

#include <array>

namespace kxductcalc {

namespace {

// The part is opened for read and closed again before each call: one that cannot be opened gives
// an empty text.
bool Readable(host::ObjectId part)
{
    return static_cast<bool>(host::OpenForRead<host::Entity>(part));
}

std::wstring MainAttribute(host::ObjectId part, const wchar_t* attributeId)
{
    std::wstring value;
    // The result code is dropped: value starts empty and stays so when the part does not open, as
    // the plug-in is then not asked.
    if (Readable(part))
        (void)kxaddin::MainAttData(part, attributeId, value);
    return value;
}

std::wstring MainPartName(host::ObjectId part)
{
    std::wstring name;
    if (Readable(part))
        (void)kxaddin::MainRtKind(part, name);
    return name;
}

std::wstring RecordAttribute(host::ObjectId part, const wchar_t* attributeId)
{
    return CAttributeData().GetValueAttID(part, attributeId);
}

std::wstring RecordPartName(host::ObjectId part)
{
    std::array<wchar_t, 1024> buffer{};
    return KxComn_GetIDByBlockName(part, buffer.data()) == 0 ? std::wstring(buffer.data())
                                                             : std::wstring();
}

// Static storage, so the references handed out below stay valid while the module is loaded.
constexpr PartTexts kMain{&MainAttribute, &MainPartName};
constexpr PartTexts kRecords{&RecordAttribute, &RecordPartName};

}  // namespace

const PartTexts& MainPlugInPartTexts()
{
    return kMain;
}

const PartTexts& RecordPartTexts()
{
    return kRecords;
}

}  // namespace kxductcalc
