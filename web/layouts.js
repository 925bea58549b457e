// The layouts in use today, below the desktop window: numbers of a chosen layout, region and
// sex made as diradez-cli generate makes them, and a text's layout and verdict with the reason
// for wrong, as diradez-cli check --kind any --explain says. The layouts, sexes and reasons
// come from the rules, with the layouts' Chinese words; this file gives the others theirs.
const sexWords = { male: '男', female: '女' };
const reasonWords = {
    length: '长度不对,应为 10 个半角字符',
    'region-letter': '第 1 个字符不是户籍地字母 A–Z',
    'non-digit': '第 3 至 10 个字符不全是数字',
    'check-digit': '检查码不符',
};
const noLayout = '不属于现行格式';

// The characters position 2 takes in any layout, as the page lists them: "1、2、8、9 或 A–D",
// a run of three or more characters in a row as its ends.
function secondCharacterList(rules) {
    const characters = [...new Set(Object.values(rules.layoutSecondCharacters).join(''))].sort();
    const follows = (at) => characters[at + 1]?.charCodeAt(0) === characters[at].charCodeAt(0) + 1;
    const items = [];
    for (let at = 0; at < characters.length; ) {
        let end = at;
        while (follows(end)) end += 1;
        items.push(...(end - at >= 2 ? [`${characters[at]}–${characters[end]}`] : characters.slice(at, end + 1)));
        at = end + 1;
    }
    const last = items.pop();
    return items.length === 0 ? last : `${items.join('、')} 或 ${last}`;
}

// A word for each value the rules name; a value without one is shown as the rules name it.
function wordFor(words, value) {
    return words[value] || value;
}

// Fills the lists from the rules and binds the two forms.
export function startLayouts(rules) {
    const layoutWords = rules.layoutChineseNames;
    const reasons = { ...reasonWords, 'second-character': `第 2 个字符不是 ${secondCharacterList(rules)}` };
    const [kind, region, sex, count, numbers, command, text, verdict] = [
        'layout-kind',
        'layout-region',
        'layout-sex',
        'layout-count',
        'layout-numbers',
        'layout-command',
        'layout-text',
        'layout-verdict',
    ].map((id) => document.getElementById(id));

    for (const layout of rules.layouts) kind.add(new Option(wordFor(layoutWords, layout), layout));
    for (const row of rules.regions()) region.add(new Option(row.name, row.letter));
    for (const name of rules.sexes) sex.add(new Option(wordFor(sexWords, name), name));

    function generate() {
        const seed = rules.clockSeed();
        const options = { kind: kind.value, region: region.value, sex: sex.value, count: Number(count.value), seed };
        const made = rules.generate(options);
        numbers.value = made.join('\n');
        numbers.rows = made.length;
        command.textContent =
            `diradez-cli generate --kind ${options.kind} --region ${options.region} ` +
            `--sex ${options.sex} --seed ${seed} --count ${made.length}`;
    }

    // Says which layout the text has, whether it is a valid number, and why not.
    function check() {
        const judgement = rules.check(text.value, { kind: 'any', explain: true });
        const layout = judgement.kind ? wordFor(layoutWords, judgement.kind) : noLayout;
        verdict.textContent =
            judgement.verdict === 'correct'
                ? `${layout}:正确。`
                : `${layout}:错误,${wordFor(reasons, judgement.reason)}。`;
        verdict.dataset.layout = judgement.kind || '';
        verdict.dataset.verdict = judgement.verdict;
        verdict.dataset.reason = judgement.reason || '';
    }

    for (const [form, handler] of [
        ['layout-generate', generate],
        ['layout-check', check],
    ]) {
        document.getElementById(form).addEventListener('submit', (event) => {
            event.preventDefault();
            try {
                handler();
            } catch (error) {
                verdict.textContent = String(error.message || error);
            }
        });
    }
}
