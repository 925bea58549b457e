// The npm package against an older build of itself, in Node.js, in one run: each call both
// builds know, with the kind named (the default changed in 2.0.0), rounds taken in turns, best of
// the rounds by processor time; the speed of this build over the older one's (goal: at least
// 0.95) and whether both returned the same.
// Usage: node bench/paired_npm.mjs OLD-MODULE NEW-MODULE [ROUNDS]   (bench/paired_npm.sh builds both)
import { isDeepStrictEqual } from 'node:util';
import { pathToFileURL } from 'node:url';

const [oldModule, newModule, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 5);
const builds = {
    old: await (await import(pathToFileURL(oldModule).href)).load(),
    new: await (await import(pathToFileURL(newModule).href)).load(),
};

// Numbers of every region and both sexes, every third with its check digit changed.
const texts = builds.new
    .generate({ kind: 'national', count: 100000, seed: 20240101 })
    .map((number, i) => (i % 3 === 0 ? number.slice(0, 9) + ((Number(number[9]) + 1) % 10) : number));
const codes = new Uint8Array(texts.length);

// Each call over the texts (or making as many numbers), and what it gave, to compare.
const calls = {
    "isValid(text, 'any')": (dz) => texts.filter((text) => dz.isValid(text, 'any')).length,
    "check(text, {kind: 'any'})": (dz) => texts.map((text) => dz.check(text, { kind: 'any' })),
    "checkMany(texts, {kind: 'any', explain: true})": (dz) => dz.checkMany(texts, { kind: 'any', explain: true }),
    "checkCodes(texts, 'any')": (dz) => Array.from(dz.checkCodes(texts, 'any')),
    "checkCodesInto(texts, codes, 'desktop')": (dz) => Array.from(dz.checkCodesInto(texts, codes, 'desktop')),
    "generate({kind: 'national', count: 100000})": (dz) => dz.generate({ kind: 'national', count: 100000, seed: 1 }),
    "generate({kind: 'national', region: 'A', sex: 1, ...})": (dz) =>
        dz.generate({ kind: 'national', region: 'A', sex: 1, count: 100000, seed: 1 }),
    "generate({kind: 'resident-old', unique: true, ...})": (dz) =>
        dz.generate({ kind: 'resident-old', unique: true, count: 100000, seed: 1 }),
};

const cpuMs = () => {
    const { user, system } = process.cpuUsage();
    return (user + system) / 1000;
};

console.log(`${'call'.padEnd(58)} ${'old ms'.padStart(8)} ${'new ms'.padStart(8)} ${'speed'.padStart(6)}  result`);
for (const [name, call] of Object.entries(calls)) {
    const best = { old: Infinity, new: Infinity };
    const given = { old: call(builds.old), new: call(builds.new) };
    for (let round = 0; round < rounds; round++) {
        for (const build of ['old', 'new']) {
            const start = cpuMs();
            call(builds[build]);
            best[build] = Math.min(best[build], cpuMs() - start);
        }
    }
    const same = isDeepStrictEqual(given.old, given.new) ? 'same' : 'DIFFERENT';
    const speed = best.old / best.new;
    console.log(
        `${name.padEnd(58)} ${best.old.toFixed(1).padStart(8)} ${best.new.toFixed(1).padStart(8)} ${speed.toFixed(2).padStart(6)}  ${same}`,
    );
}
