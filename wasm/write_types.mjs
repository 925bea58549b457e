// Writes the package's types from their template: the literal unions of the kinds, the layouts,
// the codes and the reasons are read from the built module, which reads them from the rules' identifier
// table, so the types name exactly what the functions accept. The same text serves import
// (diradez.d.ts) and require (diradez.d.cts): a type file speaks for one module system only.
// Usage: node write_types.mjs PACKAGE_MODULE TEMPLATE OUTPUT...
import { readFileSync, writeFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

const [modulePath, templatePath, ...outputPaths] = process.argv.slice(2);
const { load } = await import(pathToFileURL(modulePath).href);
const rules = await load();
const union = (names) => names.map((name) => `'${name}'`).join(' | ');
const markers = {
    '@CHECK_KINDS@': union(rules.kinds.check),
    '@GENERATE_KINDS@': union(rules.kinds.generate),
    '@FIND_KINDS@': union(rules.kinds.find),
    '@LAYOUTS@': union(rules.layouts),
    '@CODES@': union(rules.codes),
    '@LAYOUT_KINDS@': rules.kinds.check.filter((kind) => kind !== 'desktop' && !rules.codes.includes(kind)).join('|'),
    '@CODES_BAR@': rules.codes.join('|'),
    '@REASONS@': union(rules.reasons),
};
let types = readFileSync(templatePath, 'utf8');
for (const [marker, text] of Object.entries(markers)) {
    if (!types.includes(marker)) throw new Error(`${templatePath} has no ${marker}`);
    types = types.replaceAll(marker, text);
}
for (const outputPath of outputPaths) writeFileSync(outputPath, types);
