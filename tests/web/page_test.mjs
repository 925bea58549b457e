// The web page in headless Chromium, driven as a user would, and its JavaScript API held
// against the native rules library (diradez-cli and web_native_numbers of the native build).
// Every test fails on a console error, an uncaught exception or a request beyond the page.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { after, afterEach, before, describe, test } from 'node:test';

import { launchChromium, openPage, pageFileUrl, siteDirectory } from './browser.mjs';

const nativeBuild = process.env.DIRADEZ_NATIVE_BUILD || path.resolve(import.meta.dirname, '../../build/linux');
const cli = path.join(nativeBuild, 'cli/diradez-cli');
const numbersHelper = path.join(nativeBuild, 'tests/web/web_native_numbers');
const applicationTitle = 'Diradez 1.51';
const correctMessage = '身份證字號正確!';
const wrongMessage = '身份證字號錯誤!';

for (const program of [cli, numbersHelper]) {
    if (!existsSync(program)) throw new Error(`${program} is missing: build the linux preset first`);
}

// The native verdicts of texts (none holding a line break), through diradez-cli check, which
// exits with 1 when a text is not correct.
function nativeCheck(texts) {
    const run = spawnSync(cli, ['check', '--format', 'json'], {
        input: texts.map((text) => `${text}\n`).join(''),
        maxBuffer: 1 << 30,
    });
    if (run.status !== 0 && run.status !== 1) throw new Error(`diradez-cli check failed: ${run.stderr}`);
    const output = run.stdout;
    const outcomes = { correct: 'correct', wrong: 'wrong', error: 'conversionFailed' };
    return output
        .toString('utf8')
        .trimEnd()
        .split('\n')
        .map((line) => {
            const { verdict, message } = JSON.parse(line);
            return { outcome: outcomes[verdict], message };
        });
}

// Native numbers for lines "single LETTER SEX SEED" or "batch LETTER SEX SEED COUNT".
function nativeNumbers(requests) {
    const output = execFileSync(numbersHelper, { input: requests.map((r) => `${r}\n`).join('') });
    return output.toString('utf8').trimEnd().split('\n');
}

function nativeRegions() {
    return execFileSync(cli, ['regions', '--format', 'json'])
        .toString('utf8')
        .trimEnd()
        .split('\n')
        .map((line) => JSON.parse(line));
}

// diradez-cli's judgements of texts (none holding a line break) as the layouts in use today:
// the kind, verdict and reason of check --kind any --format json --explain.
function nativeLayoutCheck(texts) {
    const run = spawnSync(cli, ['check', '--kind', 'any', '--format', 'json', '--explain'], {
        input: texts.map((text) => `${text}\n`).join(''),
        maxBuffer: 1 << 30,
    });
    if (run.status !== 0 && run.status !== 1) throw new Error(`diradez-cli check --kind any failed: ${run.stderr}`);
    return run.stdout
        .toString('utf8')
        .trimEnd()
        .split('\n')
        .map((line) => {
            const { kind, verdict, reason } = JSON.parse(line);
            return { layout: kind, verdict, reason };
        });
}

// diradez-cli generate's numbers; region and sex null for any.
function nativeGenerate({ layout, region, sex }, count, seed) {
    const options = ['--kind', layout, '--region', region ?? 'any', '--sex', String(sex ?? 'any')];
    const output = execFileSync(cli, ['generate', ...options, '--seed', String(seed), '--count', String(count)]);
    return output.toString('utf8').trimEnd().split('\n');
}

// Texts for the layout judgements: the valid examples of each layout, in both cases, and each
// reason for wrong.
const layoutExamples = ['AA00000009', 'AB00000001', 'AC00000003', 'AD00000005', 'A800000014', 'A900000007'];
const layoutCases = [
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
];

// What the page's dialogs show: the message box that is open now.
async function openMessage(page) {
    await page.locator('#Message[open]').waitFor();
    return page.evaluate(() => ({
        caption: document.getElementById('message-caption').textContent,
        text: document.getElementById('message-text').textContent,
        stopIcon: !document.getElementById('message-icon').hidden,
    }));
}

async function closeMessage(page, key = 'Enter') {
    await page.keyboard.press(key);
    await page.locator('#Message').and(page.locator(':not([open])')).waitFor({ state: 'attached' });
}

async function enabledStates(page) {
    return page.evaluate(() =>
        Object.fromEntries(['Enter', 'Enter2', 'Button1'].map((id) => [id, !document.getElementById(id).disabled])),
    );
}

// Text set into the number box by a script (no length limit), as a change the page hears.
async function setNumberBox(page, text) {
    await page.evaluate((value) => {
        const box = document.getElementById('No');
        box.value = value;
        box.dispatchEvent(new Event('input', { bubbles: true }));
    }, text);
}

// How the controls of ids (each with its label when inside one) sit in the window: how far the
// page overflows its width, which stick out of it, and which overlap.
function placement(page, ids) {
    return page.evaluate((list) => {
        const boxes = list.map((id) => {
            const element = document.getElementById(id);
            const box = (element.closest('label') || element).getBoundingClientRect();
            return { id, left: box.left, right: box.right, top: box.top, bottom: box.bottom };
        });
        const overlaps = [];
        for (const a of boxes) {
            for (const b of boxes) {
                const apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
                if (a.id < b.id && !apart) overlaps.push(`${a.id}/${b.id}`);
            }
        }
        return {
            overflow: document.documentElement.scrollWidth - window.innerWidth,
            outside: boxes.filter((b) => b.left < 0 || b.right > window.innerWidth).map((b) => b.id),
            overlaps,
        };
    }, ids);
}

// A phone's widths, and a laptop's window at 200% zoom.
const smallViewports = [
    { width: 320, height: 640 },
    { width: 360, height: 740 },
    { width: 640, height: 400 },
];

// Opens the page at each small viewport in turn for act(page, viewport); no page may report a
// problem.
async function atSmallViewports(act) {
    for (const viewport of smallViewports) {
        const page = await open({ viewport });
        await act(page, viewport);
        const { context, problems } = opened;
        opened = undefined;
        await context.close();
        assert.deepEqual(problems, []);
    }
}

// Quantity rows after the placeholder that shows "1" before a choice.
const quantityRow = { 1: 1, 5: 2, 10: 3, 20: 4 };

let browser;
let opened;

before(async () => {
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
});

afterEach(async () => {
    if (!opened) return;
    const { context, problems } = opened;
    opened = undefined;
    await context.close();
    assert.deepEqual(problems, [], 'the page reported problems');
});

async function open(contextOptions = {}, url = pageFileUrl()) {
    opened = await openPage(browser, url, contextOptions);
    return opened.page;
}

// A clock fixed within one second, so the page's seed is known.
async function openAtSecond(seconds, contextOptions = {}) {
    const page = await open(contextOptions);
    await page.clock.setFixedTime(new Date(seconds * 1000 + 750));
    return page;
}

describe('the page opened from disk', () => {
    test('shows the main window: regions, captions, and only region, sex, quantity, number box and About enabled', async () => {
        const page = await open();
        const shown = await page.evaluate(() => ({
            title: document.title,
            regions: [...document.getElementById('CityCB').options].slice(1).map((o) => o.text),
            regionText: document.getElementById('CityCB').selectedOptions[0].text,
            quantities: [...document.getElementById('CB2').options].slice(1).map((o) => o.text),
            quantityText: document.getElementById('CB2').selectedOptions[0].text,
            captions: ['Enter', 'Enter2', 'Button1', 'About', 'Label1'].map(
                (id) => document.getElementById(id).textContent,
            ),
            sexes: [...document.querySelectorAll('.sex label')].map((l) => l.textContent),
            boyChecked: document.getElementById('Boy').checked,
            focus: document.activeElement.id,
            numberBox: document.getElementById('No').value,
            maxLength: document.getElementById('No').maxLength,
            batchListShown: !document.getElementById('Much').hidden,
        }));
        assert.deepEqual(shown, {
            title: 'Diradez 简体',
            regions: nativeRegions().map((region) => region.name),
            regionText: '\u00a0\u00a0\u00a0户籍地',
            quantities: ['1', '5', '10', '20'],
            quantityText: '1',
            captions: ['产生', '检验', '复制', '关於', '产量'],
            sexes: ['男', '女'],
            boyChecked: true,
            focus: 'CityCB',
            numberBox: '',
            maxLength: 10,
            batchListShown: false,
        });
        assert.equal(shown.regions.length, 26);
        assert.deepEqual(await enabledStates(page), { Enter: false, Enter2: false, Button1: false });
    });

    test('follows the desktop rules for enabling Generate, Check and Copy', async () => {
        const page = await open();
        const states = (Enter, Enter2, Button1) => ({ Enter, Enter2, Button1 });
        const quantity = (n) => () => page.selectOption('#CB2', { index: quantityRow[n] });
        const steps = [
            ['type into the number box', () => page.locator('#No').pressSequentially('A1'), states(false, true, true)],
            ['empty the number box', () => page.fill('#No', ''), states(false, false, false)],
            ['choose a region', () => page.selectOption('#CityCB', { label: '台中市(B)' }), states(true, false, false)],
            ['choose quantity 1', quantity(1), states(true, true, true)],
            ['choose quantity 5', quantity(5), states(true, false, false)],
            ['type with quantity 5', () => page.locator('#No').pressSequentially('B'), states(true, true, true)],
            ['generate a batch', () => page.click('#Enter'), states(true, false, false)],
            ['choose quantity 10', quantity(10), states(true, false, false)],
            ['choose quantity 1 again', quantity(1), states(true, true, true)],
        ];
        for (const [step, act, expected] of steps) {
            await act();
            assert.deepEqual(await enabledStates(page), expected, step);
        }
    });

    test('quantity "1" empties the number box and Check then reports the empty rest', async () => {
        const page = await open();
        await page.selectOption('#CityCB', { label: '台北市(A)' });
        await page.click('#Enter');
        assert.match(await page.inputValue('#No'), /^A1\d{8}$/);
        await page.selectOption('#CB2', { index: quantityRow[1] });
        assert.equal(await page.inputValue('#No'), '');
        await page.click('#Enter2');
        assert.deepEqual(await openMessage(page), {
            caption: applicationTitle,
            text: "'' is not a valid integer value.",
            stopIcon: true,
        });
        await closeMessage(page, 'Escape');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'Enter2');
    });

    test('generates the single number the desktop makes in the same second', async () => {
        const seconds = 1734300000;
        const page = await openAtSecond(seconds);
        await page.selectOption('#CityCB', { label: '高雄市(E)' });
        await page.check('#Girl');
        await page.click('#Enter');
        const [expected] = nativeNumbers([`single E 2 ${seconds}`]);
        assert.equal(await page.inputValue('#No'), expected);
        await page.click('#Enter');
        assert.equal(await page.inputValue('#No'), expected, 'a second Generate in the same second');
        assert.deepEqual(await enabledStates(page), { Enter: true, Enter2: true, Button1: true });
    });

    test('a batch of 20 lists the desktop batch of that second beside the box, every number valid', async () => {
        const seconds = 1734300123;
        const page = await openAtSecond(seconds);
        await page.selectOption('#CityCB', { label: '嘉义市(I)' });
        await page.selectOption('#CB2', { index: quantityRow[20] });
        await page.click('#Enter');
        assert.equal(await page.inputValue('#No'), '請看另一邊');
        assert.deepEqual(await enabledStates(page), { Enter: true, Enter2: false, Button1: false });
        assert.equal(await page.isVisible('#Much'), true);
        assert.equal(await page.textContent('#much-caption'), 'Id No:');
        const lines = (await page.inputValue('#Memo1')).split('\n');
        assert.deepEqual(lines, nativeNumbers([`batch I 1 ${seconds} 20`])[0].split(' '));
        assert.equal(lines.length, 20);
        assert.deepEqual(
            nativeCheck(lines).map((result) => result.outcome),
            Array(20).fill('correct'),
        );
        assert.equal(await page.getAttribute('#Memo1', 'readonly'), '');
    });

    test('Check shows both verdicts and the conversion failure with its full stop', async () => {
        const page = await open();
        const cases = [
            ['A123456789', { caption: applicationTitle, text: correctMessage, stopIcon: false }],
            ['a123456789', { caption: applicationTitle, text: correctMessage, stopIcon: false }],
            ['A123456780', { caption: 'Error', text: wrongMessage, stopIcon: true }],
            ['A1234', { caption: 'Error', text: wrongMessage, stopIcon: true }],
            [
                'A12345678 ',
                { caption: applicationTitle, text: "'12345678 ' is not a valid integer value.", stopIcon: true },
            ],
            ['台北123', { caption: applicationTitle, text: "'北123' is not a valid integer value.", stopIcon: true }],
        ];
        for (const [text, expected] of cases) {
            await page.fill('#No', text);
            await page.click('#Enter2');
            assert.deepEqual(await openMessage(page), expected, text);
            await closeMessage(page);
            assert.equal(await page.inputValue('#No'), text, 'the number box keeps its text');
        }
    });

    test('works from the keyboard in the desktop tab order, with Enter and Space on buttons', async () => {
        const page = await openAtSecond(1000);
        const focused = () => page.evaluate(() => document.activeElement.id);
        assert.equal(await focused(), 'CityCB');
        await page.keyboard.press('ArrowDown');
        assert.equal(await page.evaluate(() => document.getElementById('CityCB').selectedOptions[0].text), '台北市(A)');
        await page.keyboard.press('Tab');
        assert.equal(await focused(), 'No');
        await page.keyboard.type('A123456789');
        const order = [];
        for (let i = 0; i < 6; i++) {
            await page.keyboard.press('Tab');
            order.push(await focused());
        }
        assert.deepEqual(order, ['Enter', 'About', 'Boy', 'CB2', 'Enter2', 'Button1']);
        await page.keyboard.press('Shift+Tab');
        await page.keyboard.press('Enter');
        assert.equal((await openMessage(page)).text, correctMessage);
        await closeMessage(page, 'Space');
        assert.equal(await focused(), 'Enter2');

        await page.focus('#Boy');
        await page.keyboard.press('ArrowRight');
        assert.equal(await page.isChecked('#Girl'), true);
        await page.focus('#Enter');
        await page.keyboard.press('Space');
        assert.equal(await page.inputValue('#No'), nativeNumbers(['single A 2 1000'])[0]);
    });

    test('Copy puts the number on the clipboard, and says so plainly when the browser refuses', async () => {
        const page = await open({ permissions: ['clipboard-read', 'clipboard-write'] });
        await page.selectOption('#CityCB', { label: '连江县(Z)' });
        await page.click('#Enter');
        const number = await page.inputValue('#No');
        await page.click('#Button1');
        await page.waitForFunction((n) => navigator.clipboard.readText().then((t) => t === n), number);
        assert.equal(
            await page.evaluate(() => document.getSelection().toString() || window.getSelection().toString()),
            number,
        );

        await page.evaluate(() => {
            navigator.clipboard.writeText = () =>
                Promise.reject(new DOMException('Write permission denied.', 'NotAllowedError'));
        });
        await page.click('#Button1');
        const message = await openMessage(page);
        assert.equal(message.caption, applicationTitle);
        assert.match(
            message.text,
            /^Cannot copy to the clipboard: the browser refused \(Write permission denied\.\)\. .*Ctrl\+C/,
        );
        await closeMessage(page);

        // A refusal that comes while the verdict is open waits for it to close.
        await page.evaluate(() => {
            navigator.clipboard.writeText = () =>
                new Promise((_, refuse) =>
                    setTimeout(() => refuse(new DOMException('Too late.', 'NotAllowedError')), 300),
                );
        });
        await page.click('#Button1');
        await page.click('#Enter2');
        assert.equal((await openMessage(page)).text, correctMessage);
        await page.waitForTimeout(500);
        await page.keyboard.press('Enter');
        await page.waitForFunction(() =>
            document.getElementById('message-text').textContent.startsWith('Cannot copy to the clipboard'),
        );
        assert.equal(await page.isVisible('#Message'), true);
        await closeMessage(page);
    });

    test('About shows the product, version and credits', async () => {
        const page = await open();
        await page.click('#About');
        await page.locator('#AboutBox[open]').waitFor();
        const about = await page.evaluate(() => ({
            caption: document.getElementById('about-caption').textContent,
            lines: [...document.querySelectorAll('#AboutBox .panel p')].map((p) => p.textContent),
        }));
        assert.deepEqual(about, {
            caption: 'About The Diradez 1.51',
            lines: [
                'Diradez 简体版',
                '版本:1.51 98/11/17',
                'e-mail :diradez@duvazevad.example',
                'Duvazevad ( http://duvazevad.example/ )',
            ],
        });
        await page.keyboard.press('Enter');
        await page.locator('#AboutBox').and(page.locator(':not([open])')).waitFor({ state: 'attached' });
        assert.equal(await page.evaluate(() => document.activeElement.id), 'About');
    });

    test('anything set or pasted into the number box gets a verdict or the conversion message', async () => {
        const page = await open({ permissions: ['clipboard-read', 'clipboard-write'] });
        const texts = [
            ' ',
            '\t',
            'A\u0000123',
            'A\uD800',
            'A😀😀',
            '\uFEFFA12345678',
            'Ａ１２３４５６７８９',
            `A${' '.repeat(100000)}1`,
            `A${'9'.repeat(300000)}`,
            '<img src=x onerror=alert(1)>',
            'A\u202E987654321',
        ];
        for (const text of texts) {
            await setNumberBox(page, text);
            await page.click('#Enter2');
            const shown = await openMessage(page);
            assert.ok(
                shown.text === correctMessage ||
                    shown.text === wrongMessage ||
                    shown.text.endsWith(' is not a valid integer value.'),
                `${text.slice(0, 40)}: ${shown.text.slice(0, 80)}`,
            );
            await closeMessage(page);
        }

        const pasted = `A123456789${'x'.repeat(5000)}`;
        await page.evaluate((t) => navigator.clipboard.writeText(t), pasted);
        await page.fill('#No', '');
        await page.focus('#No');
        await page.keyboard.press('Control+V');
        assert.equal(await page.inputValue('#No'), 'A123456789', 'the box keeps ten characters, as on the desktop');
        await page.click('#Enter2');
        assert.equal((await openMessage(page)).text, correctMessage);
        await closeMessage(page);
    });

    test('fits a phone and 200% zoom: nothing overflows or overlaps', async () => {
        await atSmallViewports(async (page, viewport) => {
            await page.selectOption('#CityCB', { label: '台北市(A)' });
            await page.selectOption('#CB2', { index: quantityRow[20] });
            await page.click('#Enter');
            const layout = await placement(page, [
                'CityCB',
                'No',
                'Enter',
                'About',
                'Boy',
                'Girl',
                'CB2',
                'Enter2',
                'Button1',
                'Label1',
                'Memo1',
            ]);
            assert.deepEqual(
                layout,
                { overflow: 0, outside: [], overlaps: [] },
                `${viewport.width}x${viewport.height}`,
            );
            await page.screenshot({
                path: path.join(siteDirectory(), `../web-screenshots/page-${viewport.width}.png`),
                fullPage: true,
            });
        });
    });

    test('served by a static server, it loads nothing from beyond its own origin', async () => {
        const site = siteDirectory();
        const server = http.createServer((request, response) => {
            const name = new URL(request.url, 'http://localhost').pathname.replace(/^\/$/, '/index.html');
            const file = path.join(site, path.normalize(name));
            if (!file.startsWith(site) || !existsSync(file)) {
                response.writeHead(404).end();
                return;
            }
            const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' };
            response.writeHead(200, { 'content-type': `${types[path.extname(file)]}; charset=utf-8` });
            response.end(readFileSync(file));
        });
        await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
        try {
            const page = await open({}, `http://127.0.0.1:${server.address().port}/`);
            await page.selectOption('#CityCB', { label: '新竹市(O)' });
            await page.click('#Enter');
            assert.match(await page.inputValue('#No'), /^O1\d{8}$/);
        } finally {
            server.close();
        }
    });
});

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
            [{ layout: 'resident-old', region: 'B', sex: 2 }, '台中市(B)', 5],
            [{ layout: 'resident-new', region: null, sex: 1 }, '任意', 20],
            [{ layout: 'national', region: 'Z', sex: null }, '连江县(Z)', 1],
        ];
        for (const [request, regionText, count] of requests) {
            await page.selectOption('#layout-kind', request.layout);
            await page.selectOption('#layout-region', { label: regionText });
            await page.selectOption('#layout-sex', String(request.sex ?? ''));
            await page.selectOption('#layout-count', String(count));
            await page.click('#layout-generate-button');
            const lines = (await page.inputValue('#layout-numbers')).split('\n');
            const name = JSON.stringify(request);
            assert.deepEqual(lines, nativeGenerate(request, count, seconds), name);
            assert.deepEqual(
                nativeLayoutCheck(lines),
                Array(count).fill({ layout: request.layout, verdict: 'correct', reason: null }),
                name,
            );
            assert.equal(
                await page.textContent('#layout-command'),
                `diradez-cli generate --kind ${request.layout} --region ${request.region ?? 'any'} ` +
                    `--sex ${request.sex ?? 'any'} --seed ${seconds} --count ${count}`,
            );
        }
        assert.equal(await page.inputValue('#No'), '', 'the desktop window is left alone');
        assert.deepEqual(await enabledStates(page), { Enter: false, Enter2: false, Button1: false });
    });

    test('check names the layout a text has, whether it is valid, and why not, as diradez-cli check --kind any', async () => {
        const page = await open();
        const native = nativeLayoutCheck(layoutCases);
        for (const [i, text] of layoutCases.entries()) {
            await page.fill('#layout-text', text);
            await page.press('#layout-text', 'Enter');
            const shown = await page.evaluate(() => ({ ...document.getElementById('layout-verdict').dataset }));
            assert.deepEqual(
                shown,
                { layout: native[i].layout ?? '', verdict: native[i].verdict, reason: native[i].reason ?? '' },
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

describe('the JavaScript API against the native library', () => {
    // A reproducible mixture of the characters that matter to the conversion and the check.
    function mixedTexts(count) {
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

    const cases = [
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
    ];
    // Beyond 64 KiB diradez-cli shortens its messages, so these are held to its verdicts only.
    const longTexts = [
        `A${' '.repeat(200000)}5`,
        `A${'9'.repeat(200000)}`,
        'B'.repeat(300000),
        `台${' '.repeat(100000)}$F`,
    ];

    test('check and checkMany give the native verdicts and messages', async () => {
        const page = await open();
        const texts = [...cases, ...mixedTexts(3000)];
        const api = await page.evaluate(async (list) => {
            const rules = await Diradez.load();
            const many = rules.checkMany(list);
            return { single: list.map((t) => rules.check(t)), many: [...many] };
        }, texts);
        const native = nativeCheck(texts);
        for (let i = 0; i < texts.length; i++) {
            assert.deepEqual(api.single[i], native[i], JSON.stringify(texts[i].slice(0, 40)));
            assert.equal(['correct', 'wrong', 'conversionFailed'][api.many[i]], native[i].outcome);
        }
    });

    test('checkMany agrees with the native check across calls of many rounds', async () => {
        const page = await open();
        const numbers = nativeNumbers(['batch A 1 7 40000', 'batch O 2 8 40000']).flatMap((line) => line.split(' '));
        const texts = numbers.map((n, i) => (i % 3 === 0 ? `${n.slice(0, 9)}${(Number(n[9]) + 1) % 10}` : n));
        texts.push(...mixedTexts(20000), ...longTexts);
        const outcomes = await page.evaluate(async (list) => [...(await Diradez.load()).checkMany(list)], texts);
        const native = nativeCheck(texts).map((r) => ['correct', 'wrong', 'conversionFailed'].indexOf(r.outcome));
        assert.equal(outcomes.length, texts.length);
        assert.deepEqual(outcomes, native);
    });

    test('single numbers and batches equal the native ones for each seed and state', async () => {
        const page = await open();
        const seeds = [0, 1, 1000, 2 ** 31, 2 ** 32 - 1, 1734300000];
        const states = [
            ['A', 1],
            ['I', 2],
            ['O', 1],
            ['X', 2],
            ['Z', 1],
            ['-', 1],
            ['-', 2],
        ];
        const requests = [];
        for (const seed of seeds) {
            for (const [letter, sex] of states) {
                requests.push(`single ${letter} ${sex} ${seed}`, `batch ${letter} ${sex} ${seed} 20`);
            }
        }
        const api = await page.evaluate(
            async ({ seeds, states }) => {
                const rules = await Diradez.load();
                const stateOf = (letter, sex) => {
                    const region = rules.regions.find((r) => r.letter === letter);
                    return region
                        ? { letter, code: region.code, sex }
                        : { letter: '', code: { tens: 0, units: 0 }, sex };
                };
                const lines = [];
                for (const seed of seeds) {
                    for (const [letter, sex] of states) {
                        lines.push(
                            rules.singleNumber(stateOf(letter, sex), seed),
                            rules.batch(stateOf(letter, sex), 20, seed).join(' '),
                        );
                    }
                }
                return lines;
            },
            { seeds, states },
        );
        assert.deepEqual(api, nativeNumbers(requests));
    });

    test('judge and judgeMany give the layout, verdict and reason of diradez-cli check --kind any', async () => {
        const page = await open();
        const numbers = nativeNumbers(['batch C 1 9 3000']).flatMap((line) => line.split(' '));
        // Numbers with their second character and last digit stirred, so every layout and reason comes up.
        const stirred = numbers.map((n, i) => `${n[0]}${'12890ABCDEab'[i % 12]}${n.slice(2, 9)}${(i >> 2) % 10}`);
        const texts = [...layoutCases, ...stirred, ...mixedTexts(3000), ...longTexts];
        const api = await page.evaluate(async (list) => {
            const rules = await Diradez.load();
            return { single: list.map((t) => rules.judge(t)), many: rules.judgeMany(list), layouts: rules.layouts };
        }, texts);
        const native = nativeLayoutCheck(texts);
        for (let i = 0; i < texts.length; i++) {
            const name = JSON.stringify(texts[i].slice(0, 40));
            assert.deepEqual(api.single[i], native[i], name);
            assert.deepEqual(api.many[i], native[i], name);
        }
        assert.deepEqual(api.layouts, ['national', 'resident-new', 'resident-old']);
        const examples = native.slice(0, 2 * layoutExamples.length);
        assert.deepEqual(
            examples.map((j) => j.verdict),
            Array(examples.length).fill('correct'),
        );
        const seen = (field) => [...new Set(native.map((j) => String(j[field])))].sort();
        assert.deepEqual(seen('reason'), [
            'check-digit',
            'length',
            'non-digit',
            'null',
            'region-letter',
            'second-character',
        ]);
        assert.deepEqual(seen('layout'), ['national', 'null', 'resident-new', 'resident-old']);
    });

    test('layoutNumbers makes what diradez-cli generate makes for each kind, seed, region and sex', async () => {
        const page = await open();
        const requests = [];
        for (const layout of ['national', 'resident-new', 'resident-old']) {
            for (const region of [null, 'A', 'f', 'Z']) {
                for (const sex of [null, 1, 2]) requests.push({ layout, region, sex });
            }
        }
        const seeds = [0, 7, 1734300000, 2 ** 32 - 1];
        const api = await page.evaluate(
            async ({ requests, seeds }) => {
                const rules = await Diradez.load();
                return seeds.flatMap((seed) => requests.map((request) => rules.layoutNumbers(request, 12, seed)));
            },
            { requests, seeds },
        );
        const native = seeds.flatMap((seed) => requests.map((request) => nativeGenerate(request, 12, seed)));
        assert.deepEqual(api, native);
    });

    test('layoutNumbers refuses an unknown layout, region, sex or count, and makes nothing for no count', async () => {
        const page = await open();
        const answers = await page.evaluate(async () => {
            const rules = await Diradez.load();
            const attempt = (request, count = 1) => {
                try {
                    return rules.layoutNumbers(request, count, 1);
                } catch (error) {
                    return `${error.name}: ${error.message}`;
                }
            };
            return [
                attempt({ layout: 'resident' }),
                attempt({ layout: 'national', region: '1' }),
                attempt({ layout: 'national', region: 'AB' }),
                attempt({ layout: 'national', sex: 3 }),
                attempt({ layout: 'national' }, 0),
                attempt({ layout: 'national' }, 2 ** 32),
                attempt({ layout: 'national' }, 1.5),
                attempt({ layout: 'national' }, -1),
            ];
        });
        assert.deepEqual(answers, [
            "RangeError: Diradez: layout 'resident' is not one of national, resident-new, resident-old",
            "RangeError: Diradez: region '1' is not a letter A-Z",
            "RangeError: Diradez: region 'AB' is not a letter A-Z",
            "RangeError: Diradez: sex '3' is not 1 (male), 2 (female) or null",
            [],
            'RangeError: Diradez: count 4294967296 is not a whole number from 0 to 1000000',
            'RangeError: Diradez: count 1.5 is not a whole number from 0 to 1000000',
            'RangeError: Diradez: count -1 is not a whole number from 0 to 1000000',
        ]);
    });

    test('the regions and the clock seed are the native ones', async () => {
        const page = await open();
        const api = await page.evaluate(async () => {
            const rules = await Diradez.load();
            return {
                regions: rules.regions.map((r) => ({
                    name: r.listText,
                    letter: r.letter,
                    code: `${r.code.tens}${r.code.units}`,
                })),
                seeds: [
                    rules.clockSeed(0),
                    rules.clockSeed(1999),
                    rules.clockSeed(1734300000999),
                    rules.clockSeed(2 ** 32 * 1000 + 5000),
                ],
            };
        });
        assert.deepEqual(
            api.regions,
            nativeRegions().map(({ name, letter, code }) => ({ name, letter, code })),
        );
        assert.deepEqual(api.seeds, [0, 1, 1734300000, 5]);
    });
});
