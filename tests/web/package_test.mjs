// The npm package diradez as a user gets it: its npm pack tarball installed into an empty
// folder with no registry, loaded by import and by require, held against diradez-cli of the
// native build on tables of texts, options and seeds, its input contract, and its types under
// tsc --strict.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';

import {
    checkCases,
    cli,
    expectedCheck,
    generatedOfKinds,
    layoutCases,
    longTexts,
    mixedTexts,
    nativeGenerate,
    nativeNumbers,
    nativeRegions,
    sharedTexts,
    stirredNumbers,
} from './native.mjs';

const root = path.resolve(import.meta.dirname, '../..');
// The package's own version line, set in the build.
const version = /set\(DIRADEZ_NPM_VERSION ([0-9]+\.[0-9]+\.[0-9]+)\)/.exec(
    readFileSync(path.join(root, 'wasm/CMakeLists.txt'), 'utf8'),
)[1];
const tarball = process.env.DIRADEZ_PACKAGE || path.join(root, `build/wasm/diradez-${version}.tgz`);

let folder;
let installed;
let dz;
let outcomeCodes;
// The codes of the rules' table, in its order.
const codeKinds = ['business-number', 'business-number-legacy', 'mobile-barcode', 'donation-code', 'citizen-certificate'];

before(async () => {
    folder = mkdtempSync(path.join(os.tmpdir(), 'diradez-package-'));
    writeFileSync(path.join(folder, 'package.json'), '{"private": true}\n');
    execFileSync('npm', ['install', '--offline', '--no-audit', '--no-fund', '--silent', tarball], { cwd: folder });
    installed = path.join(folder, 'node_modules/diradez');
    let load;
    ({ load, outcomeCodes } = await import(pathToFileURL(path.join(installed, 'diradez.mjs')).href));
    dz = await load();
});

after(() => {
    if (folder) rmSync(folder, { recursive: true, force: true });
});

// Runs a script with node in the folder the package is installed in.
function nodeIn(args) {
    const run = spawnSync(process.execPath, args, { cwd: folder, encoding: 'utf8' });
    assert.equal(run.status, 0, run.stderr);
    return JSON.parse(run.stdout);
}

// Whether diradez-cli check takes --kind kind (a usage error exits with 2).
function cliChecksKind(kind) {
    return spawnSync(cli, ['check', '--kind', kind], { input: '' }).status !== 2;
}

const allTexts = () => [
    ...checkCases,
    ...layoutCases,
    ...sharedTexts,
    ...generatedOfKinds(dz.kinds.generate),
    ...stirredNumbers(),
    ...mixedTexts(3000),
];

describe('the package', () => {
    test('installs from its tarball offline, and works by import and by require', () => {
        const script = (loader) =>
            `${loader}.then(({ load }) => load()).then((dz) => console.log(JSON.stringify(` +
            `[dz.isValid('A123456789'), dz.check('A800000014', { kind: 'any' }).kind])))`;
        const expected = [true, 'resident-new'];
        assert.deepEqual(nodeIn(['--input-type=module', '-e', script("import('diradez')")]), expected);
        assert.deepEqual(nodeIn(['--input-type=commonjs', '-e', script("Promise.resolve(require('diradez'))")]), expected);
        assert.deepEqual(
            nodeIn(['--input-type=module', '-e', "import { outcomeCodes } from 'diradez'; console.log(JSON.stringify(outcomeCodes))"]),
            { correct: 0, wrong: 1, error: 2 },
        );
    });

    test('names itself, its version, entry points, files and licence, with no dependencies', () => {
        const manifest = JSON.parse(readFileSync(path.join(installed, 'package.json'), 'utf8'));
        assert.equal(manifest.name, 'diradez');
        assert.equal(manifest.version, version);
        assert.equal(manifest.license, 'MIT');
        assert.equal(manifest.sideEffects, false);
        assert.equal(manifest.types, './diradez.d.ts');
        assert.deepEqual(manifest.exports['.'], {
            import: { types: './diradez.d.ts', default: './diradez.mjs' },
            require: { types: './diradez.d.cts', default: './diradez.cjs' },
        });
        assert.equal(manifest.dependencies, undefined);
        const packed = execFileSync('tar', ['-tzf', tarball], { encoding: 'utf8' }).trim().split('\n').sort();
        assert.deepEqual(packed, [
            'package/LICENSE',
            'package/README.md',
            'package/diradez.cjs',
            'package/diradez.d.cts',
            'package/diradez.d.ts',
            'package/diradez.mjs',
            'package/package.json',
        ]);
    });

    test('check and checkMany give the lines of diradez-cli check --format json for every kind, with and without --explain', (t) => {
        const texts = allTexts();
        for (const kind of [undefined, ...dz.kinds.check]) {
            if (kind && !cliChecksKind(kind)) {
                t.diagnostic(`diradez-cli check refuses --kind ${kind}: not compared`);
                continue;
            }
            for (const explain of [false, true]) {
                const options = { kind, explain };
                const name = JSON.stringify(options);
                const expected = expectedCheck(texts, options);
                const many = dz.checkMany(texts, kind === undefined ? { explain } : options);
                for (let i = 0; i < texts.length; i++) {
                    assert.deepEqual(many[i], expected[i], `${name} ${JSON.stringify(texts[i].slice(0, 40))}`);
                }
                const single = texts.map((text) => (explain ? dz.check(text, options) : dz.check(text, { kind })));
                assert.deepEqual(single, expected, name);
                // Field for field, in the order of the JSON line.
                assert.deepEqual(Object.keys(single[0]), Object.keys(expected[0]), name);
                assert.deepEqual(
                    texts.map((text) => dz.isValid(text, kind)),
                    expected.map((line) => line.verdict === 'correct'),
                    name,
                );
            }
        }
        assert.deepEqual(dz.kinds.check, ['desktop', 'national', 'resident-new', 'resident-old', 'resident', 'any', ...codeKinds]);
        assert.deepEqual(dz.kinds.generate, [...dz.layouts, ...codeKinds]);
        assert.deepEqual(dz.codes, codeKinds);
        assert.deepEqual(dz.check('A12 ', { kind: 'desktop' }), {
            input: 'A12 ',
            verdict: 'error',
            message: "'12 ' is not a valid integer value",
        });
        assert.deepEqual(dz.check('A12 '), { input: 'A12 ', verdict: 'wrong', kind: null });
    });

    test('a business number is judged by the rule asked for, and tells the rules it passes and its seventh-digit case', () => {
        const passes = (rules, seventh) => ({ verdict: 'correct', reason: null, rules, seventh_digit_case: seventh });
        const fails = { verdict: 'wrong', reason: 'checksum', rules: null, seventh_digit_case: null };
        const cases = [
            ['04595252', 'business-number', passes('current', false)],
            ['04595252', 'business-number-legacy', fails],
            ['10458570', 'business-number', passes('current', false)],
            ['10458570', 'business-number-legacy', fails],
            ['93355971', 'business-number', passes('current', true)],
            ['93355971', 'business-number-legacy', fails],
            ['58782776', 'business-number', passes('current and legacy', true)],
            ['58782776', 'business-number-legacy', passes('current and legacy', true)],
            ['22099131', 'business-number-legacy', passes('current and legacy', false)],
        ];
        for (const [text, kind, expected] of cases) {
            const { verdict, reason, rules, seventh_digit_case } = dz.check(text, { kind, explain: true });
            assert.deepEqual({ verdict, reason, rules, seventh_digit_case }, expected, `${text} ${kind}`);
            assert.equal(dz.isValid(text, kind), expected.verdict === 'correct', `${text} ${kind}`);
        }
        // A code's answers tell nothing of a person, with explain or not.
        assert.deepEqual(dz.check('/ABC+123', { kind: 'mobile-barcode', explain: true }), {
            input: '/ABC+123',
            verdict: 'correct',
            kind: 'mobile-barcode',
            region: null,
            sex: null,
            reason: null,
            position2: null,
            position3: null,
            rules: null,
            seventh_digit_case: null,
        });
        assert.deepEqual(dz.check('AB1234567890123', { kind: 'citizen-certificate' }), { input: 'AB1234567890123', verdict: 'wrong', kind: null });
    });

    test('checkCodes gives the verdicts of diradez-cli check over many rounds, long texts too', () => {
        const numbers = nativeNumbers(['batch A 1 7 20000', 'batch O 2 8 20000']).flatMap((line) => line.split(' '));
        const texts = numbers.map((n, i) => (i % 3 === 0 ? `${n.slice(0, 9)}${(Number(n[9]) + 1) % 10}` : n));
        texts.push(...checkCases, ...mixedTexts(5000), ...longTexts, ...stirredNumbers());
        texts.push(...sharedTexts, ...generatedOfKinds(dz.kinds.generate));
        for (const kind of [undefined, 'desktop', 'any', 'resident', ...codeKinds]) {
            const expected = expectedCheck(texts, { kind }).map((line) => outcomeCodes[line.verdict]);
            assert.deepEqual([...dz.checkCodes(texts, kind)], expected, kind);
            // Into a longer array of the caller's, used before: the rest stays as it was.
            const shared = new Uint8Array(texts.length + 2).fill(9);
            assert.equal(dz.checkCodesInto(texts, shared, kind), shared);
            assert.deepEqual([...shared], [...expected, 9, 9], kind);
        }
        assert.deepEqual([...dz.checkCodes([])], []);
    });

    test('checkCodes and checkCodesInto read each text once, before the module, even where reading one calls the module', () => {
        // In a fresh module, whose memory the first large generate grows.
        const script = `
            const { load } = await import('diradez');
            const dz = await load();
            const numbers = dz.generate({ count: 6, seed: 3 });
            const calls = {
                generate: () => dz.generate({ count: 1000000, seed: 1 }),
                checkCodes: () => dz.checkCodes(['B'.repeat(40), 'A1', 'x'], 'any'),
                checkCodesInto: () => dz.checkCodesInto(['Z'], new Uint8Array(1)),
            };
            const results = {};
            for (const [name, call] of Object.entries(calls)) {
                let reads = 0;
                const texts = numbers.slice();
                Object.defineProperty(texts, 3, { get: () => (reads++, call(), numbers[3]) });
                const proxy = new Proxy(numbers, { get: (target, key) => (key === '4' && (reads++, call()), target[key]) });
                results[name] = [[...dz.checkCodes(texts)], [...dz.checkCodesInto(proxy, new Uint8Array(6))], reads];
            }
            console.log(JSON.stringify(results));`;
        const everyCorrect = [[0, 0, 0, 0, 0, 0], [0, 0, 0, 0, 0, 0], 2];
        assert.deepEqual(nodeIn(['--input-type=module', '-e', script]), {
            generate: everyCorrect,
            checkCodes: everyCorrect,
            checkCodesInto: everyCorrect,
        });
    });

    test('a text too long to copy whole is checked in pieces, with the answers and the cut message of diradez-cli', (t) => {
        // Pieces end next to a surrogate pair, a character of three bytes and the 64 KiB a message quotes.
        const texts = [
            ...longTexts,
            `A${'😀'.repeat(40000)}`,
            `A${'台'.repeat(30000)}`,
            `A${'9'.repeat(70000)}`,
            `A${' '.repeat(65534)}5`,
            `A${' '.repeat(65535)}5`,
            ' '.repeat(65537),
            `\uD83D${'x'.repeat(70000)}`,
        ];
        for (const kind of [undefined, ...dz.kinds.check]) {
            if (kind && !cliChecksKind(kind)) {
                t.diagnostic(`diradez-cli check refuses --kind ${kind}: not compared`);
                continue;
            }
            for (const explain of [false, true]) {
                const options = { kind, explain };
                const expected = expectedCheck(texts, options);
                const many = dz.checkMany(texts, options);
                for (let i = 0; i < texts.length; i++) {
                    const name = `${JSON.stringify(options)} ${JSON.stringify(texts[i].slice(0, 12))} of ${texts[i].length} units`;
                    assert.deepEqual(many[i], expected[i], name);
                    assert.deepEqual(dz.check(texts[i], options), expected[i], name);
                }
                const verdicts = expected.map((line) => outcomeCodes[line.verdict]);
                assert.deepEqual([...dz.checkCodes(texts, kind)], verdicts, JSON.stringify(options));
            }
        }
        // Rounds that end early for their units, numbers between the texts that fill them.
        const spaced = `A${' '.repeat(59998)}5`;
        const filling = Array.from({ length: 60 }, (_, i) => (i % 3 === 0 ? 'A123456789' : spaced));
        assert.deepEqual([...dz.checkCodes(filling, 'desktop')], filling.map((text) => (text === spaced ? 1 : 0)));
        // More units than the module's memory could ever hold whole.
        const huge = `A${'9'.repeat(2 ** 28 - 1)}`;
        const message = `'${'9'.repeat(64 << 10)}...' is not a valid integer value`;
        assert.deepEqual(dz.check(huge, { kind: 'desktop' }), { input: huge, verdict: 'error', message });
        assert.deepEqual(dz.check(huge, { kind: 'any', explain: true }), {
            input: huge,
            verdict: 'wrong',
            kind: null,
            region: null,
            sex: null,
            reason: 'length',
            position2: null,
            position3: null,
            rules: null,
            seventh_digit_case: null,
        });
        assert.deepEqual([...dz.checkCodes(['A123456789', huge], 'desktop')], [0, 2]);
        assert.deepEqual([...dz.checkCodes(['A123456789', huge])], [0, 1]);
        assert.equal(dz.isValid(huge, 'national'), false);
        assert.equal(dz.isValid(huge, 'business-number'), false);
    });

    test('generate gives the lines of diradez-cli generate for each kind, region, sex and seed, with and without unique', () => {
        const requests = [];
        const regionsAndSexes = [
            [undefined, undefined],
            ['any', 'any'],
            ['A', 1],
            ['f', 'female'],
            ['台北市(A)', 2],
            ['Z', 'male'],
        ];
        for (const kind of [undefined, ...dz.kinds.generate]) {
            // A code has no region or sex.
            for (const [region, sex] of codeKinds.includes(kind) ? regionsAndSexes.slice(0, 2) : regionsAndSexes) {
                for (const seed of [0, 7, 2 ** 32 - 1]) requests.push({ kind, region, sex, count: 12, seed });
            }
        }
        // With unique a repeat is drawn again: counts where a region and sex give repeats.
        for (const kind of dz.kinds.generate) {
            if (!codeKinds.includes(kind)) requests.push({ kind, region: 'B', sex: 2, count: 20000, seed: 5, unique: true });
            requests.push({ kind, region: 'any', sex: 'any', count: 300, seed: 11, unique: true });
        }
        for (const kind of codeKinds) requests.push({ kind, count: 20000, seed: 5, unique: true });
        for (const request of requests) {
            const options = Object.fromEntries(Object.entries(request).filter(([, value]) => value !== undefined));
            assert.deepEqual(dz.generate(options), nativeGenerate(request), JSON.stringify(request));
        }
        assert.deepEqual(dz.generate({ region: 'A', sex: 1, count: 3, seed: 1000 }), [
            'A101285008',
            'A127132646',
            'A115141484',
        ]);
        assert.deepEqual(dz.generate({ count: 0, seed: 1 }), []);
        assert.match(dz.generate()[0], /^[A-Z][12]\d{8}$/);
    });

    test('regions are the objects of diradez-cli regions --format json', () => {
        assert.deepEqual(dz.regions(), nativeRegions());
    });

    test("the page's single numbers and batches are the desktop tool's for each seed, region and sex", () => {
        const seeds = [0, 1000, 2 ** 31, 2 ** 32 - 1];
        const states = [
            ['A', 1],
            ['I', 2],
            ['Z', 1],
            [null, 2],
        ];
        const requests = [];
        const made = [];
        for (const seed of seeds) {
            for (const [region, sex] of states) {
                requests.push(`single ${region ?? '-'} ${sex} ${seed}`, `batch ${region ?? '-'} ${sex} ${seed} 20`);
                made.push(dz.singleNumber({ region, sex, seed }), dz.batch({ region, sex, count: 20, seed }).join(' '));
            }
        }
        assert.deepEqual(made, nativeNumbers(requests));
        assert.deepEqual([0, 1999, 1734300000999, 2 ** 32 * 1000 + 5000].map((ms) => dz.clockSeed(ms)), [0, 1, 1734300000, 5]);
    });

    test('every function refuses a value outside its contract, naming the parameter and the value', () => {
        const checkKinds = ['desktop', 'national', 'resident-new', 'resident-old', 'resident', 'any', ...codeKinds].join(', ');
        const refusals = [
            [() => dz.isValid(null), TypeError, 'Diradez: text must be a string, not null'],
            [() => dz.isValid(undefined), TypeError, 'Diradez: text must be a string, not undefined'],
            [() => dz.isValid(12), TypeError, 'Diradez: text must be a string, not 12'],
            [() => dz.isValid('A1', 'resident-any'), RangeError, `Diradez: kind 'resident-any' is not one of ${checkKinds}`],
            [() => dz.check(['A1']), TypeError, 'Diradez: text must be a string, not an array'],
            [() => dz.check('A1', 'any'), TypeError, "Diradez: options must be an object, not 'any'"],
            [() => dz.check('A1', { kinds: 'any' }), TypeError, "Diradez: options has no option 'kinds'; its options are kind, explain"],
            [() => dz.check('A1', { explain: 1 }), TypeError, 'Diradez: explain must be true or false, not 1'],
            [() => dz.checkMany('A123456789'), TypeError, "Diradez: texts must be an array of strings, not 'A123456789'"],
            [() => dz.checkMany(['A1', null]), TypeError, 'Diradez: texts[1] must be a string, not null'],
            [() => dz.checkMany(['A1'], { kind: 'Any' }), RangeError, `Diradez: kind 'Any' is not one of ${checkKinds}`],
            [() => dz.checkCodes(new Set(['A1'])), TypeError, 'Diradez: texts must be an array of strings, not an object'],
            [() => dz.checkCodes([1]), TypeError, 'Diradez: texts[0] must be a string, not 1'],
            [() => dz.checkCodesInto(['A1'], [0]), TypeError, 'Diradez: codes must be a Uint8Array, not an array'],
            [() => dz.checkCodesInto(['A1', 'B2'], new Uint8Array(1)), RangeError, 'Diradez: codes.length 1 is not at least texts.length, 2'],
            [() => dz.generate({ kind: 'resident' }), RangeError, `Diradez: kind 'resident' is not one of national, resident-new, resident-old, ${codeKinds.join(', ')}`],
            [() => dz.generate({ kind: 'business-number', region: 'A' }), RangeError, 'Diradez: kind business-number has no region or sex'],
            [() => dz.generate({ kind: 'donation-code', sex: 2 }), RangeError, 'Diradez: kind donation-code has no region or sex'],
            [() => dz.generate({ kind: 'mobile-barcode', region: 'AB' }), RangeError, "Diradez: region 'AB' is not a letter A-Z, a name from regions(), or 'any'"],
            [() => dz.generate({ region: '1' }), RangeError, "Diradez: region '1' is not a letter A-Z, a name from regions(), or 'any'"],
            [() => dz.generate({ region: 'AB' }), RangeError, "Diradez: region 'AB' is not a letter A-Z, a name from regions(), or 'any'"],
            [() => dz.generate({ sex: 3 }), RangeError, "Diradez: sex 3 is not one of 1, 2, 'male', 'female', 'any'"],
            [() => dz.generate({ sex: null }), TypeError, 'Diradez: sex must be a number or a string, not null'],
            [() => dz.generate({ count: -1 }), RangeError, 'Diradez: count -1 is not a whole number from 0 to 1000000'],
            [() => dz.generate({ count: 1.5 }), RangeError, 'Diradez: count 1.5 is not a whole number from 0 to 1000000'],
            [() => dz.generate({ count: '5' }), TypeError, "Diradez: count must be a number, not '5'"],
            [() => dz.generate({ count: 1000001 }), RangeError, 'Diradez: count 1000001 is not a whole number from 0 to 1000000'],
            [() => dz.generate({ seed: NaN }), RangeError, 'Diradez: seed NaN is not a whole number from 0 to 4294967295'],
            [() => dz.generate({ seed: 'abc' }), TypeError, "Diradez: seed must be a number, not 'abc'"],
            [() => dz.generate({ seed: -1 }), RangeError, 'Diradez: seed -1 is not a whole number from 0 to 4294967295'],
            [() => dz.generate({ seed: 2 ** 32 }), RangeError, 'Diradez: seed 4294967296 is not a whole number from 0 to 4294967295'],
            [() => dz.generate({ unique: 'yes' }), TypeError, "Diradez: unique must be true or false, not 'yes'"],
            [() => dz.generate({ letter: 'A' }), TypeError, "Diradez: options has no option 'letter'; its options are kind, region, sex, count, seed, unique"],
            [() => dz.batch({ region: 'A', sex: 12, count: 5, seed: 1 }), RangeError, 'Diradez: sex 12 is not 1 or 2'],
            [() => dz.batch({ region: 'any', sex: 1, count: 5, seed: 1 }), RangeError, "Diradez: region 'any' is not a letter A-Z, a name from regions(), or null"],
            [() => dz.singleNumber({ region: 'A', sex: 1, seed: -5 }), RangeError, 'Diradez: seed -5 is not a whole number from 0 to 4294967295'],
            [() => dz.singleNumber({ sex: 1, seed: 1 }), RangeError, 'Diradez: region undefined is not a letter A-Z, a name from regions(), or null'],
            [() => dz.singleNumber({ region: 'any', sex: 1, seed: 1 }), RangeError, "Diradez: region 'any' is not a letter A-Z, a name from regions(), or null"],
            [() => dz.clockSeed('now'), TypeError, "Diradez: milliseconds must be a number, not 'now'"],
            [() => dz.clockSeed('5'), TypeError, "Diradez: milliseconds must be a number, not '5'"],
            [() => dz.clockSeed(Infinity), RangeError, 'Diradez: milliseconds Infinity is not a finite number'],
        ];
        for (const [call, type, message] of refusals) {
            assert.throws(call, (error) => {
                assert.equal(error.constructor, type, `${error.name}: ${error.message}`);
                assert.equal(error.message, message);
                return true;
            });
        }
        // A wrong text past the first round is met before any code is written.
        const codes = new Uint8Array(40001).fill(9);
        const texts = [...Array(40000).fill('A123456789'), 7];
        assert.throws(() => dz.checkCodesInto(texts, codes), { name: 'TypeError', message: 'Diradez: texts[40000] must be a string, not 7' });
        assert.ok(codes.every((code) => code === 9));
    });

    test('find gives the identifiers of diradez-cli find --format json, at UTF-16 offsets', () => {
        const kinds = 'any,business-number,mobile-barcode,citizen-certificate';
        const texts = [
            '身分證A123456789號, 統編04595252',
            'a123456789 A123456788 xA123456789 /ABC1234 A/ABC1234',
            'AB12345678901234 ab12345678901234 A800000014_AB12345677',
            '',
        ];
        for (const text of texts) {
            const run = spawnSync(cli, ['find', '--kind', kinds, '--format', 'json'], { input: text, encoding: 'utf8' });
            const expected = run.stdout === '' ? [] : run.stdout.trimEnd().split('\n').map((line) => JSON.parse(line));
            // One line of characters of the Basic Multilingual Plane: a column is 1 plus an offset.
            assert.deepEqual(
                dz.find(text, { kind: kinds }),
                expected.map(({ column, kind, text: found }) => ({ start: column - 1, end: column - 1 + found.length, kind, text: found })),
                text,
            );
        }
        const astral = '😀身分證A123456789號';
        assert.deepEqual(dz.find(astral), [{ start: 5, end: 15, kind: 'national', text: 'A123456789' }]);
        assert.deepEqual(dz.find('04595252'), [], 'any: persons only');
        assert.deepEqual(dz.kinds.find.includes('donation-code'), false);
    });

    test('mask stars as diradez-cli mask does, and gives the stand-ins of the shared table', async () => {
        const text = '身分證A123456789號\r\n04595252 /ABC1234 AB12345678901234 A123456788';
        const kind = 'any,business-number,mobile-barcode,citizen-certificate';
        const run = spawnSync(cli, ['mask', '--kind', kind], { input: text, encoding: 'utf8' });
        assert.equal(await dz.mask(text, { kind }), run.stdout);
        const table = readFileSync(path.join(root, 'tests/data/stand_ins.txt'), 'utf8').trimEnd().split('\n');
        for (const row of table) {
            const [key, rowKind, number, standIn] = row.split('\t');
            assert.equal(await dz.mask(`<${number}>`, { with: 'stand-ins', key, kind: rowKind }), `<${standIn}>`, row);
        }
        const [key, rowKind, number, standIn] = table[0].split('\t');
        const bytes = new TextEncoder().encode(key);
        assert.equal(await dz.mask(number, { with: 'stand-ins', key: bytes, kind: rowKind }), standIn);
        // Where the global WebCrypto is missing, as on Node.js 18, node:crypto's serves.
        const script =
            "delete globalThis.crypto; import('diradez').then(({ load }) => load()).then((dz) => " +
            `dz.mask(${JSON.stringify(number)}, { with: 'stand-ins', key: ${JSON.stringify(key)}, kind: ${JSON.stringify(rowKind)} }))` +
            '.then((masked) => console.log(JSON.stringify(masked)))';
        assert.equal(nodeIn(['--input-type=module', '-e', script]), standIn);
    });

    test('find and mask refuse kinds that cannot be found, and keys too short or of another type', async () => {
        assert.throws(() => dz.find('123', { kind: 'donation-code' }), RangeError);
        assert.throws(() => dz.find('A123456789', { kind: 'any,' }), RangeError);
        assert.throws(() => dz.find(42), TypeError);
        await assert.rejects(dz.mask('A123456789', { with: 'stand-ins', key: 'short' }), RangeError);
        await assert.rejects(dz.mask('A123456789', { with: 'stand-ins' }), TypeError);
        await assert.rejects(dz.mask('A123456789', { with: 'blanks' }), RangeError);
        assert.equal(await dz.mask('A123456788'), 'A123456788');
    });

    test('load() rejects, and never throws, where the engine has no WebAssembly', () => {
        const script =
            "delete globalThis.WebAssembly; import('diradez').then(({ load }) => { let promise; " +
            "try { promise = load(); } catch (error) { console.log(JSON.stringify('threw ' + error.message)); return; } " +
            "promise.then(() => console.log('\"loaded\"'), (error) => console.log(JSON.stringify(error.message))); })";
        assert.equal(
            nodeIn(['--input-type=module', '-e', script]),
            'Diradez: this JavaScript engine has no WebAssembly, which the rules need',
        );
    });

    test('its types hold an ES module and a CommonJS consumer under tsc --strict, and refuse wrong kinds, sexes and results', () => {
        for (const file of ['consumer.mts', 'consumer.cts']) {
            copyFileSync(path.join(import.meta.dirname, `package_${file}`), path.join(folder, file));
        }
        const tsc = path.join(import.meta.dirname, 'node_modules/typescript/bin/tsc');
        for (const module of ['nodenext', 'node16']) {
            writeFileSync(
                path.join(folder, 'tsconfig.json'),
                JSON.stringify({
                    compilerOptions: { strict: true, noEmit: true, module, moduleResolution: module, target: 'es2022', types: [] },
                    files: ['consumer.mts', 'consumer.cts'],
                }),
            );
            const run = spawnSync(process.execPath, [tsc, '--strict', '--noEmit', '-p', folder], { encoding: 'utf8' });
            assert.equal(run.status, 0, `module ${module}: ${run.stdout}${run.stderr}`);
        }
    });
});
