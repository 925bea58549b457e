// The native build's answers that the web page and the npm package are held against:
// diradez-cli and web_native_numbers of the linux build (DIRADEZ_NATIVE_BUILD), and the tables
// of texts the tests share.
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';

const nativeBuild = process.env.DIRADEZ_NATIVE_BUILD || path.resolve(import.meta.dirname, '../../build/linux');
export const cli = path.join(nativeBuild, 'cli/diradez-cli');
const numbersHelper = path.join(nativeBuild, 'tests/web/web_native_numbers');

for (const program of [cli, numbersHelper]) {
    if (!existsSync(program)) throw new Error(`${program} is missing: build the linux preset first`);
}

// The lines of diradez-cli check --format json [--kind KIND] [--explain] for texts (none
// holding a line break), as objects; check exits with 1 when a text is not correct.
export function nativeCheck(texts, { kind, explain } = {}) {
    const options = ['--format', 'json', ...(kind ? ['--kind', kind] : []), ...(explain ? ['--explain'] : [])];
    const run = spawnSync(cli, ['check', ...options], {
        input: texts.map((text) => `${text}\n`).join(''),
        maxBuffer: 1 << 30,
    });
    if (run.status !== 0 && run.status !== 1) throw new Error(`diradez-cli check failed: ${run.stderr}`);
    return run.stdout
        .toString('utf8')
        .trimEnd()
        .split('\n')
        .map((line) => JSON.parse(line));
}

// Native numbers for lines "single LETTER SEX SEED" or "batch LETTER SEX SEED COUNT".
export function nativeNumbers(requests) {
    const output = execFileSync(numbersHelper, { input: requests.map((r) => `${r}\n`).join('') });
    return output.toString('utf8').trimEnd().split('\n');
}

export function nativeRegions() {
    return execFileSync(cli, ['regions', '--format', 'json'])
        .toString('utf8')
        .trimEnd()
        .split('\n')
        .map((line) => JSON.parse(line));
}

// The lines of diradez-cli generate with the options of the package's generate.
export function nativeGenerate({ kind, region, sex, count, seed, unique }) {
    const options = [
        ...(kind ? ['--kind', kind] : []),
        ...(region ? ['--region', region] : []),
        ...(sex ? ['--sex', String(sex)] : []),
        ...(count !== undefined ? ['--count', String(count)] : []),
        ...(seed !== undefined ? ['--seed', String(seed)] : []),
        ...(unique ? ['--unique'] : []),
    ];
    const output = execFileSync(cli, ['generate', ...options], { maxBuffer: 1 << 30 }).toString('utf8').trimEnd();
    return output === '' ? [] : output.split('\n');
}

// Texts for the layout judgements: the valid examples of each layout, in both cases, and each
// reason for wrong.
export const layoutExamples = ['AA00000009', 'AB00000001', 'AC00000003', 'AD00000005', 'A800000014', 'A900000007'];
export const layoutCases = [
    ...layoutExamples,
    ...layoutExamples.map((text) => text.toLowerCase()),
    'A123456789',
    'z299999999',
    '',
    'A',
    'AA0000000',
    'AA000000090',
    '台A00000009',
    '1A00000009',
    ' A00000009',
    'A300000009',
    'A000000009',
    'AE00000009',
    'Aa0000000x',
    'A80000001 ',
    'A9000000-7',
    'AD000000０5',
    'AA00000008',
    'ad00000006',
    'A800000015',
    'A900000000',
    'A123456780',
    // Position 3 of the resident certificate since 2021: each holder's category.
    'A870000006',
    'B980000002',
    'C890000004',
];

// A reproducible mixture of the characters that matter to the conversion and the check.
export function mixedTexts(count) {
    const pieces = [
        'A',
        'a',
        'Z',
        'I',
        'O',
        '1',
        '2',
        '9',
        '0',
        ' ',
        '+',
        '-',
        '$',
        'x',
        'X',
        'f',
        'F',
        '\t',
        '台',
        '😀',
        '\u0000',
        ',',
    ];
    let state = 12345;
    const next = (n) => {
        state = (state * 1103515245 + 12345) >>> 0;
        return (state >>> 8) % n;
    };
    return Array.from({ length: count }, () =>
        Array.from({ length: next(13) }, () => pieces[next(pieces.length)]).join(''),
    );
}

export const checkCases = [
    'A123456789',
    'a123456789',
    'A123456780',
    'A1234',
    '',
    'A',
    ' ',
    'A 123456789',
    'A12345678 ',
    'A$75BCD15',
    'Ax75bcd15',
    'A0X75BCD15',
    'A$FFFFFFFF',
    'A$1FFFFFFFF',
    'A-123456789',
    'A+123456789',
    'A2147483647',
    'A2147483648',
    'A-2147483648',
    'A-2147483649',
    '1123456789',
    'I123456789',
    'O123456789',
    'W123456789',
    'X123456789',
    'Y123456789',
    'Z123456789',
    'z123456789',
    '台北123',
    'A\t123',
    'A\u0000123',
    'A\uD800',
    'A😀',
    '\uFEFFA123456789',
    'Ａ123456789',
    `A${' '.repeat(60000)}5`,
    `A${'9'.repeat(60000)}`,
    'A12345678\u00e9',
    // A correct number but for one unit whose low byte is the right character ('A', '2', '9').
    '\u0141123456789',
    'A1\u01323456789',
    'A12345678\u0139',
];
// Beyond 64 KiB diradez-cli shortens its messages, so these are held to its verdicts only.
export const longTexts = [
    `A${' '.repeat(200000)}5`,
    `A${'9'.repeat(200000)}`,
    'B'.repeat(300000),
    `台${' '.repeat(100000)}$F`,
];


// Numbers of a native batch with their second character and last digit stirred, so that every
// layout and reason comes up.
export function stirredNumbers() {
    const numbers = nativeNumbers(['batch C 1 9 3000']).flatMap((line) => line.split(' '));
    return numbers.map((n, i) => `${n[0]}${'12890ABCDEab'[i % 12]}${n.slice(2, 9)}${(i >> 2) % 10}`);
}

// The lines diradez-cli check writes for texts, with a JavaScript string's lone surrogates as
// the U+FFFD that its UTF-8 becomes: the package gives the input back as it was given. Where the
// options name no kind the package checks by any (every person's layout), as diradez-cli does
// only when asked.
export function expectedCheck(texts, { kind, explain } = {}) {
    return nativeCheck(texts, { kind: kind ?? 'any', explain }).map((line, i) => ({ ...line, input: texts[i] }));
}

// The table of texts every front end is held to: hand-picked persons' numbers, business numbers
// and codes, and what is almost one of them.
export const sharedTexts = readFileSync(path.resolve(import.meta.dirname, '../../postgres/test/data/texts.txt'), 'utf8')
    .split('\n')
    .slice(0, -1);

// Numbers and codes of each of kinds, as diradez-cli generate draws them, each also with its last
// character stirred, so that checksums and characters fail too.
export function generatedOfKinds(kinds) {
    return kinds.flatMap((kind) =>
        nativeGenerate({ kind, count: 200, seed: 17 }).flatMap((text, i) => [
            text,
            `${text.slice(0, -1)}${'0123456789A/.+-a'[i % 16]}`,
        ]),
    );
}
