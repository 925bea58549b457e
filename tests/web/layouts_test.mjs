// The layouts in use today, below the desktop window, in headless Chromium: generating as
// diradez-cli generate --kind does in the same second, and checking as diradez-cli check --kind
// any --explain says. Every test fails on a console error, an uncaught exception or a request
// beyond the page.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { layoutCases, nativeCheck, nativeGenerate } from './native.mjs';
import { atSmallViewports, enabledStates, open, openAtSecond, placement } from './page_session.mjs';

describe('the layouts in use today, below the desktop window', () => {
    // The panel's controls in their Tab order.
    const layoutControls = [
        'layout-kind',
        'layout-region',
        'layout-sex',
        'layout-count',
        'layout-generate-button',
        'layout-numbers',
        'layout-text',
        'layout-check-button',
    ];

    test('generates the chosen layout, region and sex as diradez-cli generate does in that second', async () => {
        const seconds = 1734300456;
        const page = await openAtSecond(seconds);
        const requests = [
            [{ kind: 'resident-old', region: 'B', sex: 'female' }, '台中市(B)', 5],
            [{ kind: 'resident-new', region: 'any', sex: 'male' }, '任意', 20],
            [{ kind: 'national', region: 'Z', sex: 'any' }, '连江县(Z)', 1],
        ];
        for (const [request, regionText, count] of requests) {
            await page.selectOption('#layout-kind', request.kind);
            await page.selectOption('#layout-region', { label: regionText });
            await page.selectOption('#layout-sex', request.sex);
            await page.selectOption('#layout-count', String(count));
            await page.click('#layout-generate-button');
            const lines = (await page.inputValue('#layout-numbers')).split('\n');
            const name = JSON.stringify(request);
            assert.deepEqual(lines, nativeGenerate({ ...request, count, seed: seconds }), name);
            assert.deepEqual(
                nativeCheck(lines, { kind: 'any' }).map(({ verdict, kind }) => ({ verdict, kind })),
                Array(count).fill({ verdict: 'correct', kind: request.kind }),
                name,
            );
            assert.equal(
                await page.textContent('#layout-command'),
                `diradez-cli generate --kind ${request.kind} --region ${request.region} ` +
                    `--sex ${request.sex} --seed ${seconds} --count ${count}`,
            );
        }
        assert.equal(await page.inputValue('#No'), '', 'the desktop window is left alone');
        assert.deepEqual(await enabledStates(page), { Enter: false, Enter2: false, Button1: false });
    });

    test('check names the layout a text has, whether it is valid, and why not, as diradez-cli check --kind any', async () => {
        const page = await open();
        const native = nativeCheck(layoutCases, { kind: 'any', explain: true });
        for (const [i, text] of layoutCases.entries()) {
            await page.fill('#layout-text', text);
            await page.press('#layout-text', 'Enter');
            const shown = await page.evaluate(() => ({ ...document.getElementById('layout-verdict').dataset }));
            assert.deepEqual(
                shown,
                { layout: native[i].kind ?? '', verdict: native[i].verdict, reason: native[i].reason ?? '' },
                JSON.stringify(text),
            );
        }
        const said = [
            ['A800000014', '居留证(2021 年起):正确。'],
            ['ad00000005', '居留证(旧式):正确。'],
            ['A123456789', '国民身分证:正确。'],
            ['AD00000006', '居留证(旧式):错误,检查码不符。'],
            ['A1', '不属于现行格式:错误,长度不对,应为 10 个半角字符。'],
            ['AE00000009', '不属于现行格式:错误,第 2 个字符不是 1、2、8、9 或 A–D。'],
        ];
        for (const [text, expected] of said) {
            await page.fill('#layout-text', text);
            await page.click('#layout-check-button');
            assert.equal(await page.textContent('#layout-verdict'), expected, text);
        }
        assert.equal(await page.getAttribute('#layout-verdict', 'role'), 'status');
    });

    test('every control is labelled and reached by Tab after the desktop window', async () => {
        const page = await open();
        const labels = await page.evaluate(() =>
            [...document.querySelectorAll('#Layouts select, #Layouts input, #Layouts textarea')].map(
                (control) => `${control.id}: ${[...control.labels].map((label) => label.textContent).join()}`,
            ),
        );
        assert.deepEqual(labels, [
            'layout-kind: 格式',
            'layout-region: 户籍地',
            'layout-sex: 性别',
            'layout-count: 产量',
            'layout-numbers: 证号',
            'layout-text: 证号',
        ]);
        await page.fill('#No', 'A123456789');
        await page.focus('#Button1');
        const order = [];
        for (let i = 0; i < layoutControls.length; i++) {
            await page.keyboard.press('Tab');
            order.push(await page.evaluate(() => document.activeElement.id));
        }
        assert.deepEqual(order, layoutControls);
        await page.keyboard.press('Shift+Tab');
        await page.keyboard.type('A900000007');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Space');
        assert.equal(await page.textContent('#layout-verdict'), '居留证(2021 年起):正确。');
    });

    test('fits a phone and 200% zoom beside the desktop window', async () => {
        await atSmallViewports(async (page, viewport) => {
            await page.selectOption('#layout-kind', 'resident-old');
            await page.selectOption('#layout-count', '20');
            await page.click('#layout-generate-button');
            await page.fill('#layout-text', 'B'.repeat(200));
            await page.click('#layout-check-button');
            assert.deepEqual(
                await placement(page, [...layoutControls, 'layout-command', 'layout-verdict']),
                { overflow: 0, outside: [], overlaps: [] },
                `${viewport.width}x${viewport.height}`,
            );
        });
    });
});

