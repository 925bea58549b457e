// The layouts in use today, below the desktop window: numbers of a chosen layout, region and
// sex made as diradez-cli generate makes them, and a text's layout and verdict with the reason
// for wrong, all from the rules module that diradez.js loads.
'use strict';
(function () {
    const layoutTexts = {
        national: '国民身分证',
        'resident-new': '居留证(2021 年起)',
        'resident-old': '居留证(旧式)',
    };
    const reasonTexts = {
        length: '长度不对,应为 10 个半角字符',
        'region-letter': '第 1 个字符不是户籍地字母 A–Z',
        'second-character': '第 2 个字符不是 1、2、8、9 或 A–D',
        'non-digit': '第 3 至 10 个字符不全是数字',
        'check-digit': '检查码不符',
    };

    const byId = (id) => document.getElementById(id);
    const kind = byId('layout-kind');
    const region = byId('layout-region');
    const sex = byId('layout-sex');
    const count = byId('layout-count');
    const numbers = byId('layout-numbers');
    const command = byId('layout-command');
    const text = byId('layout-text');
    const verdict = byId('layout-verdict');

    // Registered before page.js registers its own, so the lists are full once the page says it is ready.
    const rulesLoaded = Diradez.load();

    function generate(rules) {
        const seed = rules.clockSeed();
        const request = { layout: kind.value, region: region.value || null, sex: Number(sex.value) || null };
        const made = rules.layoutNumbers(request, Number(count.value), seed);
        numbers.value = made.join('\n');
        numbers.rows = made.length;
        command.textContent =
            `diradez-cli generate --kind ${request.layout} --region ${region.value || 'any'} ` +
            `--sex ${sex.value || 'any'} --seed ${seed} --count ${made.length}`;
    }

    // Says which layout the text has, whether it is a valid number, and why not.
    function check(rules) {
        const judgement = rules.judge(text.value);
        const layout = judgement.layout ? layoutTexts[judgement.layout] : '不属于现行格式';
        verdict.textContent =
            judgement.verdict === 'correct'
                ? `${layout}:正确。`
                : `${layout}:错误,${reasonTexts[judgement.reason]}。`;
        verdict.dataset.layout = judgement.layout || '';
        verdict.dataset.verdict = judgement.verdict;
        verdict.dataset.reason = judgement.reason || '';
    }

    function onSubmit(form, handler) {
        byId(form).addEventListener('submit', (event) => {
            event.preventDefault();
            rulesLoaded.then(handler).catch((error) => (verdict.textContent = String(error.message || error)));
        });
    }

    onSubmit('layout-generate', generate);
    onSubmit('layout-check', check);
    // A module that did not load is reported by page.js.
    rulesLoaded.then(
        (rules) => {
            for (const row of rules.regions) region.add(new Option(row.listText, row.letter));
        },
        () => {},
    );
})();
