// The web page's tests share these: one headless Chromium for a test file, a fresh page for
// each test that fails the test on a console error, an uncaught exception or a request beyond
// the page, and the ways a user meets the page's dialogs, buttons and small screens.
import assert from 'node:assert/strict';
import { after, afterEach, before } from 'node:test';

import { launchChromium, openPage, pageFileUrl } from './browser.mjs';

export const applicationTitle = 'Diradez 1.52';
export const correctMessage = '身份證字號正確!';
export const wrongMessage = '身份證字號錯誤!';

// What the page's dialogs show: the message box that is open now.
export async function openMessage(page) {
    await page.locator('#Message[open]').waitFor();
    return page.evaluate(() => ({
        caption: document.getElementById('message-caption').textContent,
        text: document.getElementById('message-text').textContent,
        stopIcon: !document.getElementById('message-icon').hidden,
    }));
}

export async function closeMessage(page, key = 'Enter') {
    await page.keyboard.press(key);
    await page.locator('#Message').and(page.locator(':not([open])')).waitFor({ state: 'attached' });
}

export async function enabledStates(page) {
    return page.evaluate(() =>
        Object.fromEntries(['Enter', 'Enter2', 'Button1'].map((id) => [id, !document.getElementById(id).disabled])),
    );
}

// Text set into the number box by a script (no length limit), as a change the page hears.
export async function setNumberBox(page, text) {
    await page.evaluate((value) => {
        const box = document.getElementById('No');
        box.value = value;
        box.dispatchEvent(new Event('input', { bubbles: true }));
    }, text);
}

// How the controls of ids (each with its label when inside one) sit in the window: how far the
// page overflows its width, which stick out of it, and which overlap.
export function placement(page, ids) {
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
export async function atSmallViewports(act) {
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
export const quantityRow = { 1: 1, 5: 2, 10: 3, 20: 4 };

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

export async function open(contextOptions = {}, url = pageFileUrl()) {
    opened = await openPage(browser, url, contextOptions);
    return opened.page;
}

// A clock fixed within one second, so the page's seed is known.
export async function openAtSecond(seconds, contextOptions = {}) {
    const page = await open(contextOptions);
    await page.clock.setFixedTime(new Date(seconds * 1000 + 750));
    return page;
}

