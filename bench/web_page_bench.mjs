// The web page's figures in Debian's headless Chromium: what it transfers, how soon after the
// first paint the rules module is ready, and checking 1,000,000 texts through the JavaScript
// API against the npm validator taiwan-id-validator2 in the same page. Prints one figure a line.
// Usage: node bench/web_page_bench.mjs [RUNS]   (bench/web_page.sh builds and installs first)
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

import { launchChromium, openPage, pageFileUrl, siteDirectory } from '../tests/web/browser.mjs';

const runs = Number(process.argv[2] || 5);
const count = 1000000;
const site = siteDirectory();
const require = createRequire(import.meta.url);
const validatorSource = readFileSync(require.resolve('taiwan-id-validator2'), 'utf8');
// The package's ES module, as the page carries it.
const packageSource = readFileSync(path.join(site, '../package/diradez.mjs'), 'utf8');

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const files = readdirSync(site).filter((name) => /\.(html|js|css)$/.test(name));
const bytes = files.reduce((sum, name) => sum + statSync(path.join(site, name)).size, 0);
console.log(`transfer\t${bytes} bytes\t${(bytes / 1024).toFixed(1)} KiB\t${files.join(' ')}`);

const browser = await launchChromium();
try {
    const afterPaint = [];
    const sinceStart = [];
    for (let run = 0; run < runs; run++) {
        const { context, page, problems } = await openPage(browser, pageFileUrl());
        const { paint, ready } = await page.evaluate(() => ({
            paint: performance.getEntriesByName('first-paint')[0]?.startTime,
            ready: performance.getEntriesByName('diradez-ready')[0].startTime,
        }));
        if (paint === undefined) throw new Error('Chromium reported no first paint');
        if (problems.length) throw new Error(problems.join('\n'));
        afterPaint.push(ready - paint);
        sinceStart.push(ready);
        await context.close();
    }
    console.log(
        `first paint to ready\t${median(afterPaint).toFixed(1)} ms median\t${Math.max(...afterPaint).toFixed(1)} ms worst` +
            `\t(navigation to ready ${median(sinceStart).toFixed(1)} ms median; ${runs} fresh pages)`,
    );

    const { context, page, problems } = await openPage(browser, pageFileUrl());
    await page.addScriptTag({
        content: `(function (exports) {${validatorSource}\n})(window.taiwanIdValidator2 = {});`,
    });
    await page.addScriptTag({ type: 'module', content: `${packageSource}\nglobalThis.loadDiradez = load;` });
    await page.waitForFunction(() => typeof globalThis.loadDiradez === 'function');
    const figures = await page.evaluate(
        async ({ count, rounds }) => {
            const rules = await loadDiradez();
            // Numbers of every region and both sexes; every third has its check digit changed.
            const texts = [];
            for (let seed = 0; texts.length < count; seed++) {
                for (const number of rules.generate({ count: 1000, seed })) {
                    const i = texts.length;
                    texts.push(i % 3 === 0 ? number.slice(0, 9) + ((Number(number[9]) + 1) % 10) : number);
                }
            }
            const validate = window.taiwanIdValidator2.isNationalIdentificationNumberValid;
            const contenders = {
                'Diradez checkCodes': () => rules.checkCodes(texts).reduce((sum, outcome) => sum + (outcome === 0), 0),
                'taiwan-id-validator2 isNationalIdentificationNumberValid': () => {
                    let accepted = 0;
                    for (const text of texts) if (validate(text)) accepted++;
                    return accepted;
                },
                'Diradez check, one call a text': () => {
                    let accepted = 0;
                    for (const text of texts) if (rules.check(text).verdict === 'correct') accepted++;
                    return accepted;
                },
            };
            const results = {};
            for (const [name, run] of Object.entries(contenders)) {
                run();
                let best = Infinity;
                let accepted = 0;
                for (let round = 0; round < rounds; round++) {
                    const start = performance.now();
                    accepted = run();
                    best = Math.min(best, performance.now() - start);
                }
                results[name] = { nsPerText: (best * 1e6) / count, accepted };
            }
            return results;
        },
        { count, rounds: runs },
    );
    if (problems.length) throw new Error(problems.join('\n'));
    await context.close();
    for (const [name, { nsPerText, accepted }] of Object.entries(figures)) {
        console.log(`check ${count} texts\t${name}\t${nsPerText.toFixed(1)} ns per text\t${accepted} correct`);
    }
    const ours = figures['Diradez checkCodes'].nsPerText;
    const theirs = figures['taiwan-id-validator2 isNationalIdentificationNumberValid'].nsPerText;
    console.log(`checkCodes vs taiwan-id-validator2\t${(theirs / ours).toFixed(2)}x as fast`);
} finally {
    await browser.close();
}
