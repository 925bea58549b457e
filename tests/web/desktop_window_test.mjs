// The desktop window as a page in headless Chromium, driven as a user would: its controls,
// their enabled states, Generate, Check, Copy and About, and the page where it cannot run.
// Every test fails on a console error, an uncaught exception or a request beyond the page.
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { describe, test } from 'node:test';

import { launchChromium, openPage, pageFileUrl, siteDirectory } from './browser.mjs';
import { nativeCheck, nativeNumbers, nativeRegions } from './native.mjs';
import {
    applicationTitle,
    atSmallViewports,
    closeMessage,
    correctMessage,
    enabledStates,
    open,
    openAtSecond,
    openMessage,
    placement,
    quantityRow,
    setNumberBox,
    wrongMessage,
} from './page_session.mjs';

// The contrast ratio of two CSS rgb() colours, as WCAG defines it.
function contrastRatio(first, second) {
    const luminance = (colour) => {
        const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((c) => {
            const s = Number(c) / 255;
            return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [light, dark] = [luminance(first), luminance(second)].sort((a, b) => b - a);
    return (light + 0.05) / (dark + 0.05);
}

describe('the desktop window, opened from disk', () => {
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
            nativeCheck(lines).map((result) => result.verdict),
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

    test('Copy puts the number on the clipboard, and says so plainly when the browser refuses every way', async () => {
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

        // Both the clipboard API and the copy command refuse.
        await page.evaluate(() => {
            navigator.clipboard.writeText = () =>
                Promise.reject(new DOMException('Write permission denied.', 'NotAllowedError'));
            document.execCommand = () => false;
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
                new Promise((_, refuse) => {
                    const refuseOnceTheVerdictIsOpen = () => {
                        if (!document.getElementById('Message').open) {
                            setTimeout(refuseOnceTheVerdictIsOpen, 20);
                            return;
                        }
                        window.copyRefused = true;
                        refuse(new DOMException('Too late.', 'NotAllowedError'));
                    };
                    refuseOnceTheVerdictIsOpen();
                });
        });
        await page.click('#Button1');
        await page.click('#Enter2');
        assert.equal((await openMessage(page)).text, correctMessage);
        await page.waitForFunction(() => window.copyRefused === true);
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
            caption: 'About The Diradez 1.52',
            lines: [
                'Diradez 简体版',
                '版本:1.52 98/11/17',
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

    test('where the clipboard API is missing (plain http from another host), Copy copies through the selection', async () => {
        const page = await open({ permissions: ['clipboard-read', 'clipboard-write'] });
        await page.evaluate(async () => {
            const clipboard = navigator.clipboard;
            await clipboard.writeText('nothing copied yet');
            window.readClipboard = () => clipboard.readText();
            Object.defineProperty(Navigator.prototype, 'clipboard', { get: () => undefined });
        });
        await page.selectOption('#CityCB', { label: '台北市(A)' });
        await page.click('#Enter');
        const number = await page.inputValue('#No');
        await page.click('#Button1');
        await page.waitForFunction((n) => window.readClipboard().then((t) => t === n), number);
        assert.equal(await page.isVisible('#Message'), false, 'no error although the number was copied');
    });

    test('a direction mark in the number box cannot turn the message around: the quoted text is isolated', async () => {
        const page = await open();
        const rest = '\u202E12345678';
        await setNumberBox(page, `A${rest}`);
        await page.click('#Enter2');
        assert.equal((await openMessage(page)).text, `'${rest}' is not a valid integer value.`);
        const shown = await page.evaluate(() => {
            const text = document.getElementById('message-text');
            // Where the opening apostrophe and the last word are drawn.
            const walker = document.createTreeWalker(text, NodeFilter.SHOW_TEXT);
            const boxes = {};
            for (let node = walker.nextNode(); node; node = walker.nextNode()) {
                for (const [name, word] of [
                    ['quote', "'"],
                    ['value', 'value'],
                ]) {
                    const at = node.data.indexOf(word);
                    if (at < 0 || boxes[name]) continue;
                    const range = document.createRange();
                    range.setStart(node, at);
                    range.setEnd(node, at + word.length);
                    boxes[name] = range.getBoundingClientRect().left;
                }
            }
            return { isolated: text.querySelector('bdi')?.textContent, ...boxes };
        });
        assert.equal(shown.isolated, rest);
        assert.ok(shown.value > shown.quote, `"value" drawn right of the opening quote: ${JSON.stringify(shown)}`);
        await closeMessage(page);
    });

    test('the batch list goes where the desktop list window would be gone, and closes by its close box', async () => {
        const page = await open();
        const listShown = () => page.isVisible('#Much');
        const batch = async () => {
            await page.selectOption('#CB2', { index: quantityRow[5] });
            await page.click('#Enter');
            assert.equal(await listShown(), true);
        };
        await page.selectOption('#CityCB', { label: '台北市(A)' });
        const gone = [
            ['quantity 1', () => page.selectOption('#CB2', { index: quantityRow[1] })],
            ['another region', () => page.selectOption('#CityCB', { label: '台中市(B)' })],
            ['the other sex', () => page.check('#Girl')],
            ['its close box', () => page.click('#much-close')],
        ];
        for (const [act, step] of gone) {
            await batch();
            await step();
            assert.equal(await listShown(), false, act);
        }
        await batch();
        await page.selectOption('#CB2', { index: quantityRow[1] });
        await page.click('#Enter');
        assert.match(await page.inputValue('#No'), /^B2\d{8}$/);
        assert.equal(await listShown(), false, 'a new single number');
    });

    test("the About box's close box has a focus ring of at least 3:1 on its caption bar", async () => {
        const page = await open();
        await page.focus('#About');
        await page.keyboard.press('Enter');
        await page.locator('#AboutBox[open]').waitFor();
        const colours = await page.evaluate(() => {
            const close = document.getElementById('about-close');
            return {
                focused: document.activeElement.id,
                visible: close.matches(':focus-visible'),
                ring: getComputedStyle(close).outlineColor,
                bar: getComputedStyle(close.closest('.caption-bar')).backgroundColor,
            };
        });
        assert.equal(colours.focused, 'about-close');
        assert.equal(colours.visible, true);
        const contrast = contrastRatio(colours.ring, colours.bar);
        assert.ok(contrast >= 3, `focus ring ${colours.ring} on ${colours.bar}: ${contrast.toFixed(2)}:1`);
    });

    test("the tab shows the program's icon, and English texts in the Chinese page are marked as English", async () => {
        const page = await open();
        const icon = await page.getAttribute('link[rel="icon"]', 'href');
        const programIcon = readFileSync(path.resolve(import.meta.dirname, '../../resources/diradez.ico'));
        assert.equal(icon, `data:image/x-icon;base64,${programIcon.toString('base64')}`);
        const languageOf = (ids) =>
            page.evaluate((list) => list.map((id) => document.getElementById(id).closest('[lang]').lang), ids);
        const english = ['about-caption', 'Label3', 'credits', 'much-caption', 'message-ok', 'message-caption'];
        assert.deepEqual(await languageOf(english), Array(english.length).fill('en'));
        assert.deepEqual(await languageOf(['main-caption', 'Enter']), ['zh-Hans', 'zh-Hans']);
        await page.fill('#No', 'A12x');
        await page.click('#Enter2');
        await openMessage(page);
        assert.deepEqual(await languageOf(['message-text']), ['en'], 'the conversion message');
        await closeMessage(page);
        await page.fill('#No', 'A123456789');
        await page.click('#Enter2');
        await openMessage(page);
        assert.deepEqual(await languageOf(['message-text']), ['zh-Hans'], 'the verdict');
        await closeMessage(page);
    });
});

describe('the page where it cannot run', () => {
    test('without JavaScript, and before the scripts run, every control is disabled and a line says why', async () => {
        const browser = await launchChromium();
        try {
            const context = await browser.newContext({ javaScriptEnabled: false });
            const page = await context.newPage();
            await page.goto(pageFileUrl());
            for (const id of ['CityCB', 'No', 'Enter', 'Enter2', 'Button1', 'CB2', 'layout-generate-button']) {
                assert.equal(await page.locator(`#${id}`).isDisabled(), true, id);
            }
            assert.match(await page.locator('noscript').innerText(), /JavaScript/);
            assert.equal(await page.locator('noscript p').isVisible(), true);
        } finally {
            await browser.close();
        }
    });

    test('without WebAssembly (a jitless engine), load() rejects and the page says the browser cannot run it', async () => {
        const browser = await launchChromium(['--js-flags=--jitless']);
        try {
            const { context, page, problems } = await openPage(browser, pageFileUrl(), {}, 'failed');
            assert.match(await page.textContent('#unsupported'), /^This browser cannot run Diradez: .*WebAssembly/);
            assert.equal(await page.isVisible('#unsupported'), true);
            for (const id of ['CityCB', 'Enter', 'Enter2', 'Button1', 'layout-check-button']) {
                assert.equal(await page.locator(`#${id}`).isDisabled(), true, id);
            }
            assert.deepEqual(problems, []);
            await context.close();
        } finally {
            await browser.close();
        }
    });
});
