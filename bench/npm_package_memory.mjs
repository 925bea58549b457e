// What the npm package keeps of the process's memory after checking one text of 100,000,000
// units, by kind and call: each call in a Node.js process of its own, which prints its resident
// memory (process.memoryUsage().rss) once the module is loaded and the text made, and again
// after the call and a garbage collection. The text is the caller's, so it is in both figures.
// Usage: node bench/npm_package_memory.mjs   (after cmake --build --preset wasm; the
// environment's DIRADEZ_PACKAGE_MODULE names another build's diradez.mjs)
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const packageModule =
    process.env.DIRADEZ_PACKAGE_MODULE || path.resolve(import.meta.dirname, '../build/wasm/package/diradez.mjs');
const calls = {
    "isValid(text, 'desktop')": (dz, text) => dz.isValid(text, 'desktop'),
    'isValid(text)': (dz, text) => dz.isValid(text),
    "check(text, {kind: 'desktop'})": (dz, text) => dz.check(text, { kind: 'desktop' }).verdict,
    "check(text, {explain: true})": (dz, text) => dz.check(text, { explain: true }).reason,
    "check(text, {kind: 'business-number', explain: true})": (dz, text) =>
        dz.check(text, { kind: 'business-number', explain: true }).reason,
    "checkCodes([text], 'desktop')": (dz, text) => dz.checkCodes([text], 'desktop')[0],
    'checkCodes([text])': (dz, text) => dz.checkCodes([text])[0],
};
const megabytes = (bytes) => `${(bytes / 2 ** 20).toFixed(0)} MB`;

const [, , call] = process.argv;
if (call) {
    const { load } = await import(pathToFileURL(packageModule).href);
    const dz = await load();
    const text = `A${'9'.repeat(1e8 - 1)}`;
    text.charCodeAt(5e7);  // flattened now, not in the call
    globalThis.gc();
    const before = process.memoryUsage().rss;
    let answer;
    try {
        answer = calls[call](dz, text);
    } catch (error) {
        answer = `${error.name}: ${error.message}`;
    }
    globalThis.gc();
    const after = process.memoryUsage().rss;
    console.log(`node\t${call}\t${megabytes(before)} before, ${megabytes(after)} after\tanswer ${answer}`);
} else {
    for (const name of Object.keys(calls)) {
        const run = spawnSync(process.execPath, ['--expose-gc', import.meta.filename, name], { encoding: 'utf8' });
        process.stdout.write(run.stdout + run.stderr);
    }
}
