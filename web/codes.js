// The codes judged by their characters alone (business numbers, e-invoice codes, certificate
// numbers), below the layouts: codes of a chosen kind made as diradez-cli generate makes them,
// and a text's verdict under a chosen kind with the reason for wrong and, for a business number,
// the rules it passes, as diradez-cli check --kind KIND --explain says. The kinds and reasons
// come from the rules, with the kinds' Chinese words; this file gives the others theirs.
const codeReasonWords = {
    length: '长度不对',
    prefix: '开头的字符不对',
    character: '含有此种号码不用的字符',
    'non-digit': '该是数字处有非数字',
    checksum: '检查码不符',
};
const businessRulesWords = {
    current: '符合现行规则',
    'current and legacy': '符合现行规则与 2023 年前规则',
};
const seventhDigitWords = ',依第 7 位数为 7 的特例';

// Fills the kind lists from the rules and binds the two forms.
export function startCodes(rules) {
    const named = (words, value) => words[value] || value;
    const [generateKind, count, numbers, command, checkKind, text, verdict] = [
        'code-kind',
        'code-count',
        'code-numbers',
        'code-command',
        'code-check-kind',
        'code-text',
        'code-verdict',
    ].map((id) => document.getElementById(id));

    for (const list of [generateKind, checkKind]) {
        for (const code of rules.codes) list.add(new Option(named(rules.codeChineseNames, code), code));
    }

    function generate() {
        const seed = rules.clockSeed();
        const made = rules.generate({ kind: generateKind.value, count: Number(count.value), seed });
        numbers.value = made.join('\n');
        numbers.rows = made.length;
        command.textContent = `diradez-cli generate --kind ${generateKind.value} --seed ${seed} --count ${made.length}`;
    }

    // Says whether the text is valid as the chosen kind, why not, and which rules it passes.
    function check() {
        const judgement = rules.check(text.value, { kind: checkKind.value, explain: true });
        const name = named(rules.codeChineseNames, checkKind.value);
        const passes = judgement.rules
            ? `,${named(businessRulesWords, judgement.rules)}${judgement.seventh_digit_case ? seventhDigitWords : ''}`
            : '';
        verdict.textContent =
            judgement.verdict === 'correct'
                ? `${name}:正确${passes}。`
                : `${name}:错误,${named(codeReasonWords, judgement.reason)}。`;
        verdict.dataset.kind = judgement.kind || '';
        verdict.dataset.verdict = judgement.verdict;
        verdict.dataset.reason = judgement.reason || '';
        verdict.dataset.rules = judgement.rules || '';
        verdict.dataset.seventhDigitCase = String(judgement.seventh_digit_case);
    }

    for (const [form, handler] of [
        ['code-generate', generate],
        ['code-check', check],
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
