// Debian's Chromium, headless, through playwright-core: a page of the built site with every
// console error, uncaught exception and request beyond the page's own origin recorded.
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

// Without the networking switches Chromium's own connections hang on a closed network.
const chromiumSwitches = [
    '--no-sandbox',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
];

// playwright-core starts each browser with a fresh profile directory of its own.
export function launchChromium(moreSwitches = []) {
    return chromium.launch({
        executablePath: process.env.DIRADEZ_CHROMIUM || '/usr/bin/chromium',
        headless: true,
        args: [...chromiumSwitches, ...moreSwitches],
    });
}

// The built site: build/wasm/web, or DIRADEZ_SITE.
export function siteDirectory() {
    return process.env.DIRADEZ_SITE || path.resolve(import.meta.dirname, '../../build/wasm/web');
}

export function pageFileUrl() {
    return pathToFileURL(path.join(siteDirectory(), 'index.html')).href;
}

function sameOrigin(url, pageUrl) {
    const target = new URL(url);
    const page = new URL(pageUrl);
    if (target.protocol === 'data:' || target.protocol === 'blob:') return true;
    return page.protocol === 'file:' ? target.protocol === 'file:' : target.origin === page.origin;
}

// Opens url in a new context and waits until the page is ready (readiness 'true'; 'failed'
// where it cannot run). problems lists what must never happen: console errors, uncaught
// exceptions, requests to anywhere else.
export async function openPage(browser, url, contextOptions = {}, readiness = 'true') {
    const context = await browser.newContext(contextOptions);
    const page = await context.newPage();
    const problems = [];
    page.on('console', (message) => {
        if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
    });
    page.on('pageerror', (error) => problems.push(`uncaught exception: ${error.message}`));
    page.on('request', (request) => {
        if (!sameOrigin(request.url(), url)) problems.push(`request beyond the page: ${request.url()}`);
    });
    await page.goto(url);
    await page.waitForFunction((state) => document.documentElement.dataset.ready === state, readiness);
    return { context, page, problems };
}
