// The npm package diradez on its peers' own ground, in Node.js and in Debian's headless
// Chromium, in one run: a single isValid(text) call against taiwan-id-validator2's single call,
// check(text) against isValid(text), and the bulk checkCodes and checkCodesInto (into one array
// kept for every round) per text against taiwan-id-validator2 in a loop; and checkCodes of
// business numbers against checkCodes of persons' numbers. Prints ns per call (min / median of
// the rounds) and the ratios against their goals (Node.js by processor time, Chromium by the
// wall clock): isValid >= 1.0x taiwan-id-validator2, check within 2x of isValid, bulk >= 5x
// taiwan-id-validator2, business numbers' checkCodes at most the persons' time per text. The
// package's calls name no kind: they check by its default, any.
// Usage: node bench/npm_package_bench.mjs [ROUNDS]   (bench/npm_package.sh builds and installs first)
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { launchChromium } from '../tests/web/browser.mjs';

const rounds = Number(process.argv[2] || 15);
const root = path.resolve(import.meta.dirname, '..');
const packageModule = path.join(root, 'build/wasm/package/diradez.mjs');
const require = createRequire(import.meta.url);
const validatorFile = require.resolve('taiwan-id-validator2');

// Runs in Node.js and, as its source, in Chromium: times each contender over the same texts.
async function measure({ load, validate, rounds }) {
    const dz = await load();
    // Numbers of every region and both sexes; every third has its check digit changed.
    const texts = [];
    for (let seed = 0; texts.length < 100000; seed++) {
        for (const number of dz.generate({ count: 1000, seed })) {
            const i = texts.length;
            texts.push(i % 3 === 0 ? number.slice(0, 9) + ((Number(number[9]) + 1) % 10) : number);
        }
    }
    // Business numbers as many, every third with its last digit changed.
    const businessNumbers = [];
    for (let seed = 0; businessNumbers.length < texts.length; seed++) {
        for (const number of dz.generate({ kind: 'business-number', count: 1000, seed })) {
            const i = businessNumbers.length;
            businessNumbers.push(i % 3 === 0 ? number.slice(0, 7) + ((Number(number[7]) + 1) % 10) : number);
        }
    }
    const codes = new Uint8Array(texts.length);
    const contenders = {
        'diradez isValid(text)': () => {
            let accepted = 0;
            for (let i = 0; i < texts.length; i++) if (dz.isValid(texts[i])) accepted++;
            return accepted;
        },
        'taiwan-id-validator2 isNationalIdentificationNumberValid(text)': () => {
            let accepted = 0;
            for (let i = 0; i < texts.length; i++) if (validate(texts[i])) accepted++;
            return accepted;
        },
        'diradez check(text)': () => {
            let accepted = 0;
            for (let i = 0; i < texts.length; i++) if (dz.check(texts[i]).verdict === 'correct') accepted++;
            return accepted;
        },
        'diradez checkCodesInto(texts, codes), per text': () => {
            dz.checkCodesInto(texts, codes);
            let accepted = 0;
            for (let i = 0; i < codes.length; i++) if (codes[i] === 0) accepted++;
            return accepted;
        },
        'diradez checkCodes(texts), per text': () => {
            const codes = dz.checkCodes(texts);
            let accepted = 0;
            for (let i = 0; i < codes.length; i++) if (codes[i] === 0) accepted++;
            return accepted;
        },
        "diradez checkCodes(business numbers, 'business-number'), per text": () => {
            const codes = dz.checkCodes(businessNumbers, 'business-number');
            let accepted = 0;
            for (let i = 0; i < codes.length; i++) if (codes[i] === 0) accepted++;
            return accepted;
        },
    };
    // Node.js times by the process's processor time, which a busy machine's other work does not
    // lengthen; a page has only the wall clock.
    const now =
        typeof process === 'object' && process.cpuUsage
            ? () => {
                  const { user, system } = process.cpuUsage();
                  return (user + system) / 1000;
              }
            : () => performance.now();
    const results = {};
    // Rounds taken in turns, so that no contender has the machine to itself.
    const times = Object.fromEntries(Object.keys(contenders).map((name) => [name, []]));
    for (const run of Object.values(contenders)) run();
    for (let round = 0; round < rounds; round++) {
        for (const [name, run] of Object.entries(contenders)) {
            const start = now();
            results[name] = run();
            times[name].push(((now() - start) * 1e6) / texts.length);
        }
    }
    return Object.entries(times).map(([name, list]) => {
        list.sort((a, b) => a - b);
        return { name, min: list[0], median: list[Math.floor(list.length / 2)], accepted: results[name] };
    });
}

function report(engine, figures) {
    const ns = Object.fromEntries(figures.map((f) => [f.name, f]));
    for (const { name, min, median, accepted } of figures) {
        console.log(`${engine}\t${name}\t${min.toFixed(1)} / ${median.toFixed(1)} ns min / median\t${accepted} correct`);
    }
    const ratio = (a, b) => ns[b].median / ns[a].median;
    const isValid = ratio('diradez isValid(text)', 'taiwan-id-validator2 isNationalIdentificationNumberValid(text)');
    const check = ns['diradez check(text)'].median / ns['diradez isValid(text)'].median;
    const bulk = ratio('diradez checkCodes(texts), per text', 'taiwan-id-validator2 isNationalIdentificationNumberValid(text)');
    console.log(`${engine}\tisValid vs taiwan-id-validator2\t${isValid.toFixed(2)}x as fast (goal >= 1.0)`);
    console.log(`${engine}\tcheck vs isValid\t${check.toFixed(2)}x the time (goal <= 2.0)`);
    const into = ratio('diradez checkCodesInto(texts, codes), per text', 'taiwan-id-validator2 isNationalIdentificationNumberValid(text)');
    console.log(`${engine}\tcheckCodes vs taiwan-id-validator2, per text\t${bulk.toFixed(2)}x as fast (goal >= 5.0)`);
    console.log(`${engine}\tcheckCodesInto vs taiwan-id-validator2, per text\t${into.toFixed(2)}x as fast (goal >= 5.0)`);
    const business =
        ns["diradez checkCodes(business numbers, 'business-number'), per text"].median /
        ns['diradez checkCodes(texts), per text'].median;
    console.log(`${engine}\tcheckCodes of business numbers vs of persons' numbers, per text\t${business.toFixed(2)}x the time (goal <= 1.0)`);
}

const { load } = await import(pathToFileURL(packageModule).href);
const { isNationalIdentificationNumberValid } = require('taiwan-id-validator2');
report('node', await measure({ load, validate: isNationalIdentificationNumberValid, rounds }));

const browser = await launchChromium();
try {
    const page = await browser.newPage();
    await page.goto('about:blank');
    const validatorSource = readFileSync(validatorFile, 'utf8');
    await page.addScriptTag({
        content: `(function (exports) {${validatorSource}\n})(window.taiwanIdValidator2 = {});`,
    });
    await page.addScriptTag({
        type: 'module',
        content: `${readFileSync(packageModule, 'utf8')}\nglobalThis.loadDiradez = load;`,
    });
    await page.waitForFunction(() => typeof globalThis.loadDiradez === 'function');
    const figures = await page.evaluate(
        async ({ source, rounds }) => {
            const run = new Function(`return (${source})`)();
            return run({
                load: globalThis.loadDiradez,
                validate: window.taiwanIdValidator2.isNationalIdentificationNumberValid,
                rounds,
            });
        },
        { source: measure.toString(), rounds },
    );
    report('chromium', figures);
} finally {
    await browser.close();
}
