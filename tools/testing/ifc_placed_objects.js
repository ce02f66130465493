#!/usr/bin/node
// Counts, with web-ifc (an independent reader), the placed products of an IFC file that are not
// part of its spatial structure (project, site, building, storey, space): the objects an IFC
// import brings in. Prints the count alone.
// Usage: NODE_PATH=<folder holding web-ifc> node ifc_placed_objects.js FILE
// Exit 77 (a skip) when web-ifc is not installed, 1 when the file does not open.
"use strict";
const fs = require("fs");
let WebIFC;
try {
    WebIFC = require("web-ifc");
} catch (error) {
    console.log("web-ifc is not installed: skipped");
    process.exit(77);
}

const SPATIAL = new Set(["IFCPROJECT", "IFCSITE", "IFCBUILDING", "IFCBUILDINGSTOREY", "IFCSPACE"]);

async function main(file) {
    const api = new WebIFC.IfcAPI();
    await api.Init();
    const model = api.OpenModel(new Uint8Array(fs.readFileSync(file)));
    const ids = api.GetAllLines(model);
    let count = 0;
    for (let i = 0; i < ids.size(); ++i) {
        const id = ids.get(i);
        const type = api.GetNameFromTypeCode(api.GetLineType(model, id)).toUpperCase();
        if (SPATIAL.has(type))
            continue;
        const line = api.GetLine(model, id);
        const placement = line && line.ObjectPlacement;
        if (placement && placement.value !== undefined && placement.value !== null) {
            const target = api.GetLine(model, placement.value);
            if (target && api.GetNameFromTypeCode(target.type).toUpperCase() === "IFCLOCALPLACEMENT")
                ++count;
        }
    }
    api.CloseModel(model);
    console.log(String(count));
    return 0;
}

if (process.argv.length < 3) {
    console.log("usage: ifc_placed_objects.js FILE");
    process.exit(1);
}
main(process.argv[2]).then((code) => process.exit(code), (error) => {
    console.log(String(error));
    process.exit(1);
});
