// The codes below the layouts (business numbers, e-invoice codes, certificate numbers), in
// headless Chromium: generating as diradez-cli generate --kind does in the same second, and
// checking as diradez-cli check --kind KIND --explain says. Every test fails on a console error,
// an uncaught exception or a request beyond the page.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { generatedOfKinds, nativeCheck, nativeGenerate, sharedTexts } from './native.mjs';
import { atSmallViewports, open, openAtSecond, placement } from './page_session.mjs';

// The section's controls in their Tab order.
const codeControls = [
    'code-kind',
    'code-count',
    'code-generate-button',
    'code-numbers',
    'code-check-kind',
    'code-text',
    'code-check-button',
];

describe('the codes, below the layouts', () => {
    test('lists every code by its Chinese name, for generating and for checking', async () => {
        const page = await open();
        const lists = await page.evaluate(() =>
            ['code-kind', 'code-check-kind'].map((id) =>
                [...document.getElementById(id).options].map((option) => [option.value, option.textContent]),
            ),
        );
        const expected = [
            ['business-number', '统一编号'],
            ['business-number-legacy', '统一编号(2023 年前规则)'],
            ['mobile-barcode', '手机条码'],
            ['donation-code', '捐赠码'],
            ['citizen-certificate', '自然人凭证'],
        ];
        assert.deepEqual(lists, [expected, expected]);
    });

    test('generates the chosen code as diradez-cli generate does in that second', async () => {
        const seconds = 1734300456;
        const page = await openAtSecond(seconds);
        for (const [kind, count] of [
            ['business-number', 20],
            ['mobile-barcode', 5],
            ['donation-code', 10],
            ['citizen-certificate', 1],
        ]) {
            await page.selectOption('#code-kind', kind);
            await page.selectOption('#code-count', String(count));
            await page.click('#code-generate-button');
            const lines = (await page.inputValue('#code-numbers')).split('\n');
            assert.deepEqual(lines, nativeGenerate({ kind, count, seed: seconds }), kind);
            assert.deepEqual(
                nativeCheck(lines, { kind }).map(({ verdict }) => verdict),
                Array(count).fill('correct'),
                kind,
            );
            assert.equal(
                await page.textContent('#code-command'),
                `diradez-cli generate --kind ${kind} --seed ${seconds} --count ${count}`,
            );
        }
        assert.equal(await page.inputValue('#layout-numbers'), '', 'the layouts are left alone');
    });

    test('check says what diradez-cli check --kind KIND --explain says of a text', async () => {
        const page = await open();
        const kinds = ['business-number', 'business-number-legacy', 'mobile-barcode', 'donation-code', 'citizen-certificate'];
        const texts = [...sharedTexts.slice(-26), ...generatedOfKinds(kinds).filter((_, i) => i % 40 < 2)];
        for (const kind of kinds) {
            await page.selectOption('#code-check-kind', kind);
            const native = nativeCheck(texts, { kind, explain: true });
            for (const [i, text] of texts.entries()) {
                await page.fill('#code-text', text);
                await page.press('#code-text', 'Enter');
                const shown = await page.evaluate(() => ({ ...document.getElementById('code-verdict').dataset }));
                const line = native[i];
                assert.deepEqual(
                    shown,
                    {
                        kind: line.kind ?? '',
                        verdict: line.verdict,
                        reason: line.reason ?? '',
                        rules: line.rules ?? '',
                        seventhDigitCase: String(line.seventh_digit_case),
                    },
                    `${kind} ${JSON.stringify(text)}`,
                );
            }
        }
        const said = [
            ['business-number', '04595252', '统一编号:正确,符合现行规则。'],
            ['business-number-legacy', '04595252', '统一编号(2023 年前规则):错误,检查码不符。'],
            ['business-number', '93355971', '统一编号:正确,符合现行规则,依第 7 位数为 7 的特例。'],
            ['business-number', '58782776', '统一编号:正确,符合现行规则与 2023 年前规则,依第 7 位数为 7 的特例。'],
            ['business-number', '0459525', '统一编号:错误,长度不对。'],
            ['mobile-barcode', 'ABC+1234', '手机条码:错误,开头的字符不对。'],
            ['mobile-barcode', '/abc+123', '手机条码:错误,含有此种号码不用的字符。'],
            ['donation-code', '12a', '捐赠码:错误,该是数字处有非数字。'],
            ['citizen-certificate', 'AB12345678901234', '自然人凭证:正确。'],
        ];
        for (const [kind, text, expected] of said) {
            await page.selectOption('#code-check-kind', kind);
            await page.fill('#code-text', text);
            await page.click('#code-check-button');
            assert.equal(await page.textContent('#code-verdict'), expected, `${kind} ${text}`);
        }
        assert.equal(await page.getAttribute('#code-verdict', 'role'), 'status');
    });

    test('every control is labelled and reached by Tab after the layouts', async () => {
        const page = await open();
        const labels = await page.evaluate(() =>
            [...document.querySelectorAll('#Codes select, #Codes input, #Codes textarea')].map(
                (control) => `${control.id}: ${[...control.labels].map((label) => label.textContent).join()}`,
            ),
        );
        assert.deepEqual(labels, [
            'code-kind: 种类',
            'code-count: 产量',
            'code-numbers: 号码',
            'code-check-kind: 种类',
            'code-text: 号码',
        ]);
        await page.focus('#layout-check-button');
        const order = [];
        for (let i = 0; i < codeControls.length; i++) {
            await page.keyboard.press('Tab');
            order.push(await page.evaluate(() => document.activeElement.id));
        }
        assert.deepEqual(order, codeControls);
    });

    test('fits a phone and 200% zoom', async () => {
        await atSmallViewports(async (page, viewport) => {
            await page.selectOption('#code-kind', 'citizen-certificate');
            await page.selectOption('#code-count', '20');
            await page.click('#code-generate-button');
            await page.fill('#code-text', '9'.repeat(200));
            await page.click('#code-check-button');
            assert.deepEqual(
                await placement(page, [...codeControls, 'code-command', 'code-verdict']),
                { overflow: 0, outside: [], overlaps: [] },
                `${viewport.width}x${viewport.height}`,
            );
        });
    });
});
