// The npm package's small calls in Node.js: generate({count: 1}) against singleNumber, the
// page's one-number call, each per call by the process's processor time (min / median of the
// rounds), and generate's ratio to its goal of under 2 us a call.
// Usage: node bench/npm_package_calls.mjs [ROUNDS]   (after cmake --build --preset wasm; the
// environment's DIRADEZ_PACKAGE_MODULE names another build's diradez.mjs)
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const rounds = Number(process.argv[2] || 15);
const callsPerRound = 20000;
const packageModule = process.env.DIRADEZ_PACKAGE_MODULE || path.resolve(import.meta.dirname, '../build/wasm/package/diradez.mjs');
const { load } = await import(pathToFileURL(packageModule).href);
const dz = await load();

const contenders = {
    'generate({count: 1, seed})': (seed) => dz.generate({ count: 1, seed }),
    "generate({region: 'A', sex: 1, count: 1, seed})": (seed) => dz.generate({ region: 'A', sex: 1, count: 1, seed }),
    "singleNumber({region: 'A', sex: 1, seed})": (seed) => dz.singleNumber({ region: 'A', sex: 1, seed }),
};

// Processor time, which a busy machine's other work does not lengthen, in microseconds.
function now() {
    const { user, system } = process.cpuUsage();
    return user + system;
}

const times = Object.fromEntries(Object.keys(contenders).map((name) => [name, []]));
for (const call of Object.values(contenders)) for (let seed = 0; seed < callsPerRound; seed++) call(seed);
// Rounds taken in turns, so that no contender has the machine to itself.
for (let round = 0; round < rounds; round++) {
    for (const [name, call] of Object.entries(contenders)) {
        const start = now();
        for (let seed = 0; seed < callsPerRound; seed++) call(seed);
        times[name].push((now() - start) / callsPerRound);
    }
}
const medians = {};
for (const [name, list] of Object.entries(times)) {
    list.sort((a, b) => a - b);
    medians[name] = list[Math.floor(list.length / 2)];
    console.log(`node\t${name}\t${list[0].toFixed(2)} / ${medians[name].toFixed(2)} us min / median a call`);
}
const generate = medians['generate({count: 1, seed})'];
console.log(`node\tgenerate({count: 1}) per call\t${generate.toFixed(2)} us (goal < 2.0)`);
