#!/usr/bin/node
// Reads an IFC file with web-ifc (an independent reader) and prints, as one JSON object, its
// sites and storeys by name, the elements each storey contains, and every element's entity,
// name and property sets with their single or list values, as web-ifc reads them.
// Usage: NODE_PATH=<folder holding web-ifc> node ifc_spatial_psets.js FILE
// Exit 77 (a skip) when web-ifc is not installed.
"use strict";
const fs = require("fs");
let WebIFC;
try {
    WebIFC = require("web-ifc");
} catch (error) {
    console.log("web-ifc is not installed (NODE_PATH: " + (process.env.NODE_PATH || "unset") +
                "): skipped");
    process.exit(77);
}

function text(value) {
    return value && value.value !== undefined ? String(value.value) : null;
}

function namesOf(api, model, type) {
    const ids = api.GetLineIDsWithType(model, type);
    const names = [];
    for (let i = 0; i < ids.size(); ++i)
        names.push(text(api.GetLine(model, ids.get(i)).Name));
    return names;
}

async function main(file) {
    const api = new WebIFC.IfcAPI();
    await api.Init();
    const model = api.OpenModel(new Uint8Array(fs.readFileSync(file)));
    const result = {sites: namesOf(api, model, WebIFC.IFCSITE), storeys: [], elements: {}};
    const storeys = api.GetLineIDsWithType(model, WebIFC.IFCBUILDINGSTOREY);
    const contained = {};
    const relations = api.GetLineIDsWithType(model, WebIFC.IFCRELCONTAINEDINSPATIALSTRUCTURE);
    for (let i = 0; i < relations.size(); ++i) {
        const rel = api.GetLine(model, relations.get(i));
        const storey = rel.RelatingStructure.value;
        contained[storey] = (contained[storey] || []).concat(rel.RelatedElements.map((e) => e.value));
    }
    for (let i = 0; i < storeys.size(); ++i)
        result.storeys.push({id: storeys.get(i), contains: contained[storeys.get(i)] || []});
    const byProperties = api.GetLineIDsWithType(model, WebIFC.IFCRELDEFINESBYPROPERTIES);
    const setsOf = {};
    for (let i = 0; i < byProperties.size(); ++i) {
        const rel = api.GetLine(model, byProperties.get(i));
        const set = api.GetLine(model, rel.RelatingPropertyDefinition.value);
        const properties = {};
        for (const ref of set.HasProperties) {
            const p = api.GetLine(model, ref.value);
            properties[text(p.Name)] = p.NominalValue !== undefined
                ? text(p.NominalValue)
                : (p.ListValues || []).map(text).join("|");
        }
        for (const element of rel.RelatedObjects)
            (setsOf[element.value] = setsOf[element.value] || {})[text(set.Name)] = properties;
    }
    const byType = api.GetLineIDsWithType(model, WebIFC.IFCRELDEFINESBYTYPE);
    const typeOf = {};
    for (let i = 0; i < byType.size(); ++i) {
        const rel = api.GetLine(model, byType.get(i));
        const type = api.GetLine(model, rel.RelatingType.value);
        for (const element of rel.RelatedObjects)
            typeOf[element.value] = api.GetNameFromTypeCode(type.type);
    }
    const lines = api.GetAllLines(model);
    for (let i = 0; i < lines.size(); ++i) {
        const id = lines.get(i);
        const line = api.GetLine(model, id);
        if (!line || line.ObjectPlacement === undefined || line.Representation === undefined)
            continue;
        if (line.type === WebIFC.IFCSITE || line.type === WebIFC.IFCBUILDINGSTOREY ||
            line.type === WebIFC.IFCBUILDING)
            continue;
        result.elements[id] = {entity: api.GetNameFromTypeCode(line.type), name: text(line.Name),
                               type: typeOf[id] || null, sets: setsOf[id] || {}};
    }
    api.CloseModel(model);
    console.log(JSON.stringify(result));
    return 0;
}

if (process.argv.length !== 3) {
    console.log("usage: ifc_spatial_psets.js FILE");
    process.exit(1);
}
main(process.argv[2]).then((code) => process.exit(code), (error) => {
    console.log(String(error));
    process.exit(1);
});
