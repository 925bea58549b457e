// The npm package's ES module in headless Chromium, as a page's <script type="module"> imports
// it: its answers equal diradez-cli's there too, where the engine and its strings differ from
// Node's. The page opened beside it must report no problems.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';

import {
    checkCases,
    expectedCheck,
    generatedOfKinds,
    layoutCases,
    mixedTexts,
    nativeGenerate,
    sharedTexts,
    stirredNumbers,
} from './native.mjs';
import { open } from './page_session.mjs';

const packageModule = path.resolve(import.meta.dirname, '../../build/wasm/package/diradez.mjs');

// Opens the page and imports the package's module beside it, as loadDiradez().
async function openWithPackage() {
    const page = await open();
    const source = readFileSync(process.env.DIRADEZ_PACKAGE_MODULE || packageModule, 'utf8');
    await page.addScriptTag({ type: 'module', content: `${source}\nglobalThis.loadDiradez = load;` });
    await page.waitForFunction(() => typeof globalThis.loadDiradez === 'function');
    return page;
}

describe("the package's ES module in Chromium", () => {
    test('check, checkMany, isValid and checkCodes give what diradez-cli check gives', async () => {
        const page = await openWithPackage();
        const texts = [
            ...checkCases,
            ...layoutCases,
            ...sharedTexts,
            ...generatedOfKinds(['business-number', 'mobile-barcode', 'citizen-certificate']),
            ...stirredNumbers(),
            ...mixedTexts(3000),
        ];
        const kinds = [
            {},
            { explain: true },
            { kind: 'desktop' },
            { kind: 'desktop', explain: true },
            { kind: 'national' },
            { kind: 'business-number', explain: true },
            { kind: 'donation-code' },
        ];
        for (const options of kinds) {
            const api = await page.evaluate(
                async ({ list, options }) => {
                    const dz = await loadDiradez();
                    return {
                        single: list.map((text) => dz.check(text, options)),
                        many: dz.checkMany(list, options),
                        valid: list.map((text) => dz.isValid(text, options.kind)),
                        codes: [...dz.checkCodes(list, options.kind)],
                    };
                },
                { list: texts, options },
            );
            const expected = expectedCheck(texts, options);
            const name = JSON.stringify(options);
            assert.deepEqual(api.single, expected, name);
            assert.deepEqual(api.many, expected, name);
            assert.deepEqual(api.valid, expected.map((line) => line.verdict === 'correct'), name);
            assert.deepEqual(api.codes, expected.map((line) => ['correct', 'wrong', 'error'].indexOf(line.verdict)), name);
        }
    });

    test('generate gives the lines of diradez-cli generate', async () => {
        const page = await openWithPackage();
        const requests = [
            { kind: 'national', region: 'A', sex: 1, count: 20, seed: 1000 },
            { kind: 'resident-new', region: 'any', sex: 'female', count: 20, seed: 7 },
            { kind: 'resident-old', region: 'z', sex: 'any', count: 20, seed: 2 ** 32 - 1 },
            { kind: 'business-number-legacy', count: 20, seed: 3, unique: true },
            { kind: 'citizen-certificate', region: 'any', sex: 'any', count: 20, seed: 4 },
        ];
        const api = await page.evaluate(async (list) => {
            const dz = await loadDiradez();
            return list.map((request) => dz.generate(request));
        }, requests);
        assert.deepEqual(api, requests.map(nativeGenerate));
    });
});
