// Diradez's identity number rules for JavaScript: the C++ rules library compiled to
// WebAssembly (rules_binding.cpp, check_binding.cpp) behind an API that answers as
// diradez-cli does. The build embeds the module below and writes this file twice, as the
// package's ES module (diradez.mjs) and its CommonJS module (diradez.cjs), each with its own
// export line; the README and diradez.d.ts describe the API.
//
// Speed: a text goes into the module as its UTF-16 units, written straight into the module's
// memory (no TextEncoder, no allocation); every constant answer is made once, at load.

const moduleBase64 = '@DIRADEZ_MODULE_BASE64@';

/** The codes checkCodes gives, by verdict. */
const outcomeCodes = Object.freeze({ correct: 0, wrong: 1, error: 2 });
const verdictNames = ['correct', 'wrong', 'error'];
// What a kind of check judges by (check_binding.cpp, diradez_kind_shape).
const desktopShape = 0;
const codeShape = 2;
// A seventh-digit case field's value: none, false, true.
const seventhDigitCases = [null, false, true];

// Most numbers one generate call makes: their text has to fit the module's memory.
const mostNumbers = 1000000;
const mostSeed = 0xffffffff;

// Room for this many texts per call into the module; more are checked in further rounds.
const textsPerRound = 16384;
// The units a round makes room for at first, per text: a number's ten and some to spare.
const unitsPerText = 16;
// The units a round holds at most, when its texts are long: a round ends before a text that
// would pass it, so the module's memory stays small whatever the texts.
const unitsPerRound = 1 << 20;
// The longest text copied whole for the desktop check; a longer one goes in pieces of this
// many units, as diradez-cli reads a long line, and the module keeps only what a message
// quotes of it.
const wholeUnits = 1 << 16;

const decoder = new TextDecoder();
const encoder = new TextEncoder();

// The rounds of the stand-ins' Feistel network (stand_in.h gives the whole construction).
const feistelRounds = 10;

// ---- the one input contract: a TypeError for a value of the wrong shape, a RangeError for
// a value of a parameter outside what diradez-cli accepts, each naming the parameter.

function shown(value) {
    if (typeof value === 'string') return `'${value}'`;
    if (typeof value === 'symbol' || typeof value === 'function') return `a ${typeof value}`;
    if (typeof value === 'bigint') return `${value}n`;
    if (Array.isArray(value)) return 'an array';
    if (value !== null && typeof value === 'object') return 'an object';
    return String(value);
}

function textArgument(name, value) {
    if (typeof value !== 'string') throw new TypeError(`Diradez: ${name} must be a string, not ${shown(value)}`);
}

function listArgument(name, value) {
    if (!Array.isArray(value)) {
        throw new TypeError(`Diradez: ${name} must be an array of strings, not ${shown(value)}`);
    }
}

const noOptions = Object.freeze({});

function optionsArgument(name, value, allowed) {
    if (value === undefined) return noOptions;
    if (value === null || typeof value !== 'object' || Array.isArray(value)) {
        throw new TypeError(`Diradez: ${name} must be an object, not ${shown(value)}`);
    }
    for (const key of Object.keys(value)) {
        if (!allowed.includes(key)) {
            throw new TypeError(`Diradez: ${name} has no option '${key}'; its options are ${allowed.join(', ')}`);
        }
    }
    return value;
}

function outOfRange(name, value, expected) {
    return new RangeError(`Diradez: ${name} ${shown(value)} is not ${expected}`);
}

function wholeNumberArgument(name, value, most) {
    if (typeof value !== 'number') throw new TypeError(`Diradez: ${name} must be a number, not ${shown(value)}`);
    if (!Number.isInteger(value) || value < 0 || value > most) {
        throw outOfRange(name, value, `a whole number from 0 to ${most}`);
    }
    return value;
}

function booleanArgument(name, value) {
    if (typeof value !== 'boolean') throw new TypeError(`Diradez: ${name} must be true or false, not ${shown(value)}`);
    return value;
}

// ---- the module

function moduleBytes() {
    const text = atob(moduleBase64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    return bytes;
}

// The module imports only what its C library would use to stop; it never should.
function importsFor(module) {
    const imports = {};
    for (const { module: name, name: field } of WebAssembly.Module.imports(module)) {
        imports[name] = imports[name] || {};
        imports[name][field] =
            field === 'emscripten_notify_memory_growth'
                ? () => {}
                : () => {
                      throw new Error(`Diradez rules module stopped (${field})`);
                  };
    }
    return imports;
}

class Rules {
    constructor(exports) {
        this._wasm = exports;
        this._checkText = exports.diradez_check_text;
        this._units = new Uint16Array(0);
        this._unitsFor(256);
        // The units that decide a judgement of any kind but desktop: a longer text is judged by
        // that many.
        this._judgedUnits = exports.diradez_judged_units();
        // The shortest key mask takes for stand-ins, in bytes.
        this._shortestKey = exports.diradez_shortest_key();
        // Where in a round the desktop check met texts longer than wholeUnits, checked apart.
        this._longInRound = [];
        // The array the bulk check copies texts into, while no call is using it.
        this._spareList = [];

        /** The layouts in use today, by diradez-cli's names. */
        this.layouts = Object.freeze(
            Array.from({ length: exports.diradez_layout_count() }, (_, i) => this._text(exports.diradez_layout_name(i))),
        );
        /** What the web page calls each layout, by name; a layout without such words is absent. */
        this.layoutChineseNames = Object.freeze(
            Object.fromEntries(
                this.layouts
                    .map((name, i) => [name, this._text(exports.diradez_layout_chinese_name(i))])
                    .filter(([, words]) => words !== ''),
            ),
        );
        /** The characters position 2 takes in each layout, by name: '12', 'ABCD'. */
        this.layoutSecondCharacters = Object.freeze(
            Object.fromEntries(
                this.layouts.map((name, i) => [name, this._text(exports.diradez_layout_second_characters(i))]),
            ),
        );
        /** The codes judged by their characters alone (no region, no sex), by diradez-cli's names. */
        this.codes = Object.freeze(
            Array.from({ length: exports.diradez_code_count() }, (_, i) => this._text(exports.diradez_code_name(i))),
        );
        /** What the web page calls each code, by name; a code without such words is absent. */
        this.codeChineseNames = Object.freeze(
            Object.fromEntries(
                this.codes
                    .map((name, i) => [name, this._text(exports.diradez_code_chinese_name(i))])
                    .filter(([, words]) => words !== ''),
            ),
        );
        /** The reasons for wrong of every kind but desktop. */
        this.reasons = Object.freeze(
            Array.from({ length: exports.diradez_reason_count() }, (_, i) =>
                this._text(exports.diradez_reason_name(i)),
            ),
        );
        // Each kind of check's place in the rules' identifier table, by name, and what each
        // judges by; a kind travels into the module as its place.
        const kindCount = exports.diradez_kind_count();
        this._kindPlaces = new Map(
            Array.from({ length: kindCount }, (_, i) => [this._text(exports.diradez_kind_name(i)), i]),
        );
        this._kindShapes = Array.from({ length: kindCount }, (_, i) => exports.diradez_kind_shape(i));
        this._desktopKind = this._kindShapes.indexOf(desktopShape);
        this._defaultKind = exports.diradez_default_kind();
        // The fields of a verdict code by name, each as its shift and the mask of its width
        // (check_binding.cpp).
        this._fields = Object.fromEntries(
            Array.from({ length: exports.diradez_code_field_count() }, (_, i) => {
                const place = exports.diradez_code_field(i);
                const name = this._text(exports.diradez_code_field_name(i));
                return [name, { shift: place & 255, mask: (1 << (place >> 8)) - 1 }];
            }),
        );
        this._reasonShift = this._fields.reason.shift;
        // A judgement's kind and reason, below its explanation.
        this._judgementMask = (this._fields.reason.mask << this._reasonShift) | this._fields.kind.mask;
        this._outcomeShift = this._fields.outcome.shift;
        this._outcomeMask = this._fields.outcome.mask;
        /** The values of --kind: of check, of generate. */
        this.kinds = Object.freeze({
            check: Object.freeze([...this._kindPlaces.keys()]),
            generate: Object.freeze(
                Array.from({ length: exports.diradez_generate_kind_count() }, (_, i) =>
                    this._text(exports.diradez_generate_kind_name(i)),
                ),
            ),
            find: Object.freeze(
                Array.from({ length: exports.diradez_findable_kind_count() }, (_, i) =>
                    this._text(exports.diradez_findable_kind_name(i)),
                ),
            ),
        });
        this._regions = Array.from({ length: exports.diradez_region_count() }, (_, index) => {
            const tens = exports.diradez_region_tens(index);
            const units = exports.diradez_region_units(index);
            return Object.freeze({
                index,
                name: this._text(exports.diradez_region_text(index)),
                letter: String.fromCharCode(exports.diradez_region_letter(index)),
                code: `${tens}${units}`,
                tens,
                units,
            });
        });
        this._messages = [0, 1].map((wrong) => this._text(exports.diradez_verdict_message(wrong)));
        this._verdicts = this._verdictTable();
        this._words = this._wordTables();
        /** diradez-cli's words for the sex digits 1 and 2. */
        this.sexes = Object.freeze(this._words.sex.slice(1));
    }

    /**
     * Whether a text is valid as a kind: diradez-cli check --kind KIND says correct.
     * @param {string} text
     * @param {string} [kind] 'any' (the default: every person's layout), a value of kinds.check
     */
    isValid(text, kind) {
        textArgument('text', text);
        const place = kind === undefined ? this._defaultKind : this._kindOf(kind);
        const code = this._checkOne(text, place, false);
        return place === this._desktopKind ? code === 0 : code >> this._reasonShift === 0;
    }

    /**
     * One line of diradez-cli check --format json [--kind KIND] [--explain], as an object.
     * @param {string} text
     * @param {{kind?: string, explain?: boolean}} [options]
     */
    check(text, options) {
        textArgument('text', text);
        const kind = this._defaultKind;
        if (options === undefined) return this._result(text, this._checkOne(text, kind, false), kind, false);
        const asked = this._checkOptions(options);
        return this._result(text, this._checkOne(text, asked.kind, asked.explain), asked.kind, asked.explain);
    }

    /**
     * check of every text, in order.
     * @param {string[]} texts
     * @param {{kind?: string, explain?: boolean}} [options]
     */
    checkMany(texts, options) {
        listArgument('texts', texts);
        const { kind, explain } = this._checkOptions(options);
        const results = new Array(texts.length);
        for (let i = 0; i < texts.length; i++) {
            const text = texts[i];
            textArgument(`texts[${i}]`, text);
            results[i] = this._result(text, this._checkOne(text, kind, explain), kind, explain);
        }
        return results;
    }

    /**
     * The fast bulk check: one outcomeCodes value per text (0 correct, 1 wrong, 2 error from
     * the desktop check only).
     * @param {string[]} texts
     * @param {string} [kind]
     * @returns {Uint8Array}
     */
    checkCodes(texts, kind) {
        listArgument('texts', texts);
        const place = kind === undefined ? this._defaultKind : this._kindOf(kind);
        return this._codesInto(texts, place, new Uint8Array(texts.length));
    }

    /**
     * checkCodes into an array of the caller's, which batch after batch can share: no memory
     * is taken per call. codes[i] becomes the code of texts[i]; codes is returned.
     * @param {string[]} texts
     * @param {Uint8Array} codes at least as long as texts
     * @param {string} [kind]
     * @returns {Uint8Array}
     */
    checkCodesInto(texts, codes, kind) {
        listArgument('texts', texts);
        if (!(codes instanceof Uint8Array)) {
            throw new TypeError(`Diradez: codes must be a Uint8Array, not ${shown(codes)}`);
        }
        if (codes.length < texts.length) {
            throw outOfRange('codes.length', codes.length, `at least texts.length, ${texts.length}`);
        }
        const place = kind === undefined ? this._defaultKind : this._kindOf(kind);
        return this._codesInto(texts, place, codes);
    }

    /**
     * The lines of diradez-cli generate with the same options.
     * @param {{kind?: string, region?: string, sex?: number | string, count?: number, seed?: number, unique?: boolean}} [options]
     * @returns {string[]}
     */
    generate(options) {
        const given = optionsArgument('options', options, ['kind', 'region', 'sex', 'count', 'seed', 'unique']);
        const made = this.kinds.generate;
        const kind = given.kind === undefined ? made[0] : given.kind;
        const place = made.indexOf(kind);
        if (place < 0) throw outOfRange('kind', kind, `one of ${made.join(', ')}`);
        const region = given.region === undefined ? -1 : this._regionOf(given.region);
        const sex = given.sex === undefined ? 0 : this._sexOf(given.sex);
        // A code has no region or sex: asking for one is refused, in diradez-cli's words.
        const refusal = this._text(this._wasm.diradez_generate_refusal(place, region, sex));
        if (refusal !== '') throw new RangeError(`Diradez: ${refusal}`);
        const count = given.count === undefined ? 1 : wholeNumberArgument('count', given.count, mostNumbers);
        const seed = given.seed === undefined ? clockSeedFine() : wholeNumberArgument('seed', given.seed, mostSeed);
        const unique = given.unique === undefined ? false : booleanArgument('unique', given.unique);
        if (count === 0) return [];
        return this._lines(this._wasm.diradez_generate(place, region, sex, count, seed, unique ? 1 : 0));
    }

    /**
     * Every valid identifier in text, as diradez-cli find finds it, in order: start and end are
     * UTF-16 offsets, so text.slice(start, end) is the identifier.
     * @param {string} text
     * @param {{kind?: string}} [options] kind: one of kinds.find, or several parted by commas
     * @returns {{start: number, end: number, kind: string, text: string}[]}
     */
    find(text, options) {
        textArgument('text', text);
        const given = optionsArgument('options', options, ['kind']);
        const kinds = this._findKinds(given.kind);
        const w = this._wasm;
        const bytes = encoder.encode(text);
        const textAt = w.malloc(bytes.length + 1);
        const kindsAt = this._cString(kinds);
        let words;
        try {
            new Uint8Array(w.memory.buffer, textAt, bytes.length).set(bytes);
            const at = w.diradez_find(kindsAt, textAt, bytes.length);
            const count = new Uint32Array(w.memory.buffer, at, 1)[0];
            words = new Uint32Array(w.memory.buffer, at + 4, 3 * count).slice();
        } finally {
            w.free(kindsAt);
            w.free(textAt);
        }
        // The module counts UTF-8 bytes; a walk through the text turns them into UTF-16 units.
        const found = [];
        let unit = 0;
        let byte = 0;
        for (let i = 0; i < words.length; i += 3) {
            while (byte < words[i]) {
                const code = text.codePointAt(unit);
                byte += code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
                unit += code >= 0x10000 ? 2 : 1;
            }
            const end = unit + words[i + 1];
            found.push({ start: unit, end, kind: this.kinds.generate[words[i + 2]], text: text.slice(unit, end) });
        }
        return found;
    }

    /**
     * A copy of text with every identifier find finds replaced, as diradez-cli mask writes it:
     * starred ('stars', the default), or stand-ins under a key of at least 16 bytes (a
     * Uint8Array, or a string taken as UTF-8), computed with WebCrypto's HMAC-SHA-256.
     * @param {string} text
     * @param {{with?: 'stars' | 'stand-ins', key?: Uint8Array | string, kind?: string}} [options]
     * @returns {Promise<string>}
     */
    async mask(text, options) {
        textArgument('text', text);
        const given = optionsArgument('options', options, ['with', 'key', 'kind']);
        const replacement = given.with === undefined ? 'stars' : given.with;
        if (replacement !== 'stars' && replacement !== 'stand-ins') {
            throw outOfRange('with', replacement, 'one of stars, stand-ins');
        }
        const found = this.find(text, given.kind === undefined ? undefined : { kind: given.kind });
        const key = replacement === 'stand-ins' ? await hmacKey(given.key, this._shortestKey) : null;
        let copy = '';
        let copied = 0;
        for (const identifier of found) {
            copy += text.slice(copied, identifier.start);
            copy += key ? await this._standIn(identifier, key) : this._starred(identifier.text);
            copied = identifier.end;
        }
        return copy + text.slice(copied);
    }

    /** The objects of diradez-cli regions --format json. */
    regions() {
        return this._regions.map(({ index, name, letter, code }) => ({ index, name, letter, code }));
    }

    // ---- for the web page, which is the desktop tool's main window: its region is a letter,
    // or null before one is chosen (the number then has no letter); its sex is 1 or 2.

    /**
     * The single number the desktop's Generate button makes after seeding with seed.
     * @param {{region: string | null, sex: 1 | 2, seed: number}} request
     */
    singleNumber(request) {
        const [letter, tens, units, sex, seed] = this._desktopArguments(request, ['region', 'sex', 'seed']);
        return this._text(this._wasm.diradez_single_number(letter, tens, units, sex, seed));
    }

    /**
     * The numbers of the desktop's batch list after seeding with seed.
     * @param {{region: string | null, sex: 1 | 2, count: number, seed: number}} request
     */
    batch(request) {
        const [letter, tens, units, sex, seed] = this._desktopArguments(request, ['region', 'sex', 'count', 'seed']);
        const count = wholeNumberArgument('count', request.count, mostNumbers);
        if (count === 0) return [];
        return this._lines(this._wasm.diradez_batch(letter, tens, units, sex, count, seed));
    }

    /**
     * The desktop tool's seed: the clock's whole seconds since 1970 (UTC), as 32 bits.
     * @param {number} [milliseconds] a clock reading; now when left out
     */
    clockSeed(milliseconds = Date.now()) {
        if (typeof milliseconds !== 'number') {
            throw new TypeError(`Diradez: milliseconds must be a number, not ${shown(milliseconds)}`);
        }
        if (!Number.isFinite(milliseconds)) throw outOfRange('milliseconds', milliseconds, 'a finite number');
        return Math.floor(milliseconds / 1000) >>> 0;
    }

    // ---- inside

    // A kind of check's place in the table.
    _kindOf(kind) {
        const place = this._kindPlaces.get(kind);
        if (place === undefined) throw outOfRange('kind', kind, `one of ${this.kinds.check.join(', ')}`);
        return place;
    }

    _checkOptions(options) {
        const given = optionsArgument('options', options, ['kind', 'explain']);
        return {
            kind: given.kind === undefined ? this._defaultKind : this._kindOf(given.kind),
            explain: given.explain === undefined ? false : booleanArgument('explain', given.explain),
        };
    }

    // The verdict code of one text: its units go straight into the module's buffer, no more
    // of them than decide the answer.
    _checkOne(text, kind, explain) {
        let length = text.length;
        if (kind !== this._desktopKind) {
            if (length > this._judgedUnits) length = this._judgedUnits;
        } else if (length > wholeUnits) {
            return this._checkLong(text, explain);
        }
        let units = this._units;
        if (length > units.length) units = this._unitsFor(length);
        for (let i = 0; i < length; i++) units[i] = text.charCodeAt(i);
        return this._checkText(length, kind, explain);
    }

    // The object of one line of diradez-cli check --format json from a text's verdict code:
    // the verdict in its low bits, the explanation above them (check_binding.cpp). The explained
    // objects are made apart, so that this stays small enough to be inlined.
    _result(text, code, kind, explain) {
        if (kind === this._desktopKind) {
            const verdict = (code >> this._outcomeShift) & this._outcomeMask;
            const message = verdict === 2 ? this._text(this._wasm.diradez_conversion_message()) : this._messages[verdict];
            if (!explain) return { input: text, verdict: verdictNames[verdict], message };
            return this._desktopExplained(text, code, verdictNames[verdict], message);
        }
        const judged = this._verdicts[code & this._judgementMask];
        if (!explain) return { input: text, verdict: judged.verdict, kind: judged.kind };
        if (this._kindShapes[kind] === codeShape) return this._codeExplained(text, code, judged.verdict, judged.kind);
        return this._layoutExplained(text, code, judged.verdict, judged.kind);
    }

    _desktopExplained(text, code, verdict, message) {
        const f = this._fields;
        const { region, position2 } = this._words;
        return {
            input: text,
            verdict,
            message,
            region: region[(code >> f.region.shift) & f.region.mask],
            position2: position2[(code >> f.position2.shift) & f.position2.mask],
        };
    }

    _layoutExplained(text, code, verdict, kind) {
        const f = this._fields;
        const { region, sex, holder, position3 } = this._words;
        return {
            input: text,
            verdict,
            kind,
            region: region[(code >> f.region.shift) & f.region.mask],
            sex: sex[(code >> f.sex.shift) & f.sex.mask],
            reason: this.reasons[((code >> f.reason.shift) & f.reason.mask) - 1] || null,
            position2: holder[(code >> f.holder.shift) & f.holder.mask],
            position3: position3[(code >> f.position3.shift) & f.position3.mask],
            rules: null,
            seventh_digit_case: null,
        };
    }

    // A code has no region, sex or positions; a business number tells the rules it passes.
    _codeExplained(text, code, verdict, kind) {
        const f = this._fields;
        return {
            input: text,
            verdict,
            kind,
            region: null,
            sex: null,
            reason: this.reasons[((code >> f.reason.shift) & f.reason.mask) - 1] || null,
            position2: null,
            position3: null,
            rules: this._words.rules[(code >> f.rules.shift) & f.rules.mask],
            seventh_digit_case: seventhDigitCases[(code >> f.seventh_digit_case.shift) & f.seventh_digit_case.mask],
        };
    }

    // The words of each explanation table, by value; null for a value with nothing to tell.
    _wordTables() {
        const w = this._wasm;
        const names = ['region', 'position2', 'sex', 'holder', 'position3'];
        const tables = Object.fromEntries(
            names.map((name, table) => [
                name,
                Array.from(
                    { length: w.diradez_explanation_count(table) },
                    (_, value) => this._text(w.diradez_explanation_word(table, value)) || null,
                ),
            ]),
        );
        tables.rules = Array.from(
            { length: w.diradez_rules_count() },
            (_, value) => this._text(w.diradez_rules_word(value)) || null,
        );
        return tables;
    }

    // The verdict and kind of each judgement's kind and reason fields: a kind is a layout, then
    // a code, then none; a reason 0 for none, else one of reasons after it.
    _verdictTable() {
        const { kind, reason } = this._fields;
        const names = [...this.layouts, ...this.codes];
        if (names.length > kind.mask || this.reasons.length > reason.mask) {
            throw new Error('Diradez: the rules module has more kinds or reasons than its verdict codes hold');
        }
        const table = [];
        for (let named = 0; named <= names.length; named++) {
            for (let fault = 0; fault <= this.reasons.length; fault++) {
                table[(named << kind.shift) | (fault << reason.shift)] = {
                    verdict: fault === 0 ? 'correct' : 'wrong',
                    kind: names[named] || null,
                };
            }
        }
        return table;
    }

    // A region of generate: a list index, or -1 for any.
    _regionOf(value) {
        if (value === 'any') return -1;
        const index = this._regionIndex(value);
        if (index < 0) throw outOfRange('region', value, "a letter A-Z, a name from regions(), or 'any'");
        return index;
    }

    // The list index of a region by letter (either case) or name; -1 for anything else.
    _regionIndex(value) {
        if (typeof value !== 'string') return -1;
        const letter = value.length === 1 ? value.toUpperCase() : null;
        return this._regions.findIndex((r) => r.letter === letter || r.name === value);
    }

    // A sex as diradez-cli generate --sex takes it: the digit, 1 or 2, or 0 for any.
    _sexOf(value) {
        if (typeof value !== 'number' && typeof value !== 'string') {
            throw new TypeError(`Diradez: sex must be a number or a string, not ${shown(value)}`);
        }
        const [male, female] = this.sexes;
        if (value === 1 || value === '1' || value === male) return 1;
        if (value === 2 || value === '2' || value === female) return 2;
        if (value === 'any') return 0;
        throw outOfRange('sex', value, `one of 1, 2, '${male}', '${female}', 'any'`);
    }

    _desktopArguments(request, allowed) {
        const given = optionsArgument('request', request, allowed);
        let letter = 0;
        let tens = 0;
        let units = 0;
        if (given.region !== null) {
            const index = this._regionIndex(given.region);
            if (index < 0) throw outOfRange('region', given.region, 'a letter A-Z, a name from regions(), or null');
            const row = this._regions[index];
            letter = row.letter.charCodeAt(0);
            tens = row.tens;
            units = row.units;
        }
        if (given.sex !== 1 && given.sex !== 2) throw outOfRange('sex', given.sex, '1 or 2');
        return [letter, tens, units, given.sex, wholeNumberArgument('seed', given.seed, mostSeed)];
    }

    // The codes of texts into codes, round by round, from a copy of texts.
    _codesInto(texts, kind, codes) {
        const length = texts.length;
        const list = this._copyTexts(texts, length);
        try {
            for (let first = 0; first < length; ) {
                const count = this._checkRound(list, first, Math.min(textsPerRound, length - first), kind);
                codes.set(new Uint8Array(this._wasm.memory.buffer, this._wasm.diradez_codes(count), count), first);
                for (const i of this._longInRound) codes[first + i] = this._checkLong(list[first + i], false);
                first += count;
            }
        } finally {
            this._keepList(list, length);
        }
        return codes;
    }

    // The first length texts of an array, each read once and checked to be a string. The bulk
    // check works on this copy: reading an element may run code (a getter, a Proxy) that calls
    // the module, which would move or overwrite a round half written; and a wrong element is
    // met before any code is written. The copy goes into an array kept between calls (a new one
    // would cost more than the check), unless a call is copying into it already.
    _copyTexts(texts, length) {
        const list = this._spareList || [];
        this._spareList = null;
        let i = 0;
        try {
            for (; i < length; i++) {
                const text = texts[i];
                if (typeof text !== 'string') textArgument(`texts[${i}]`, text);
                list[i] = text;
            }
        } catch (error) {
            this._keepList(list, i);
            throw error;
        }
        return list;
    }

    // Gives back the array of _copyTexts, holding no texts, for the next call.
    _keepList(list, length) {
        list.fill(undefined, 0, length);
        this._spareList = list;
    }

    // Checks up to most texts from first on into the module's codes buffer; returns how many.
    _checkRound(texts, first, most, kind) {
        const w = this._wasm;
        w.diradez_codes(most);
        const count = this._writeRound(texts, first, most, kind);
        // The units buffer may have moved: a single check asks for it again.
        this._units = new Uint16Array(0);
        w.diradez_check_codes(count, kind);
        return count;
    }

    // Writes the UTF-16 units of up to most texts from first on back to back straight into the
    // module's units buffer, and each text's end into its ends buffer, in one pass; returns how
    // many. The units buffer starts with room for unitsPerText units a text and grows, keeping
    // what it holds, for longer texts, up to unitsPerRound. Of a text no more units are written
    // than decide its code: for every kind but desktop their first few; for the desktop check
    // none of a text longer than wholeUnits, whose place _longInRound keeps for a check of its own.
    _writeRound(texts, first, most, kind) {
        const w = this._wasm;
        const endsAt = w.diradez_ends(most);
        let room = most * unitsPerText;
        let unitsAt = w.diradez_units(room);
        // (Each call may have grown the memory, which detaches the views made before it.)
        let ends = new Uint32Array(w.memory.buffer, endsAt, most);
        let heap = new Uint16Array(w.memory.buffer, unitsAt, room);
        const desktop = kind === this._desktopKind;
        const longest = desktop ? wholeUnits : this._judgedUnits;
        this._longInRound.length = 0;
        let at = 0;
        for (let i = 0; i < most; i++) {
            const text = texts[first + i];
            let length = text.length;
            if (length > longest) {
                if (desktop) this._longInRound.push(i);
                length = desktop ? 0 : longest;
            }
            if (at + length > room) {
                if (at + length > unitsPerRound) return i;
                room = Math.min(Math.max(2 * room, at + length), unitsPerRound);
                unitsAt = w.diradez_units(room);
                ends = new Uint32Array(w.memory.buffer, endsAt, most);
                heap = new Uint16Array(w.memory.buffer, unitsAt, room);
            }
            if (length === 10) {
                // A number's length, the common case, written without a loop.
                heap[at] = text.charCodeAt(0);
                heap[at + 1] = text.charCodeAt(1);
                heap[at + 2] = text.charCodeAt(2);
                heap[at + 3] = text.charCodeAt(3);
                heap[at + 4] = text.charCodeAt(4);
                heap[at + 5] = text.charCodeAt(5);
                heap[at + 6] = text.charCodeAt(6);
                heap[at + 7] = text.charCodeAt(7);
                heap[at + 8] = text.charCodeAt(8);
                heap[at + 9] = text.charCodeAt(9);
            } else if (length === 8) {
                // A business number's length.
                heap[at] = text.charCodeAt(0);
                heap[at + 1] = text.charCodeAt(1);
                heap[at + 2] = text.charCodeAt(2);
                heap[at + 3] = text.charCodeAt(3);
                heap[at + 4] = text.charCodeAt(4);
                heap[at + 5] = text.charCodeAt(5);
                heap[at + 6] = text.charCodeAt(6);
                heap[at + 7] = text.charCodeAt(7);
            } else {
                for (let j = 0; j < length; j++) heap[at + j] = text.charCodeAt(j);
            }
            ends[i] = at += length;
        }
        return most;
    }

    // The desktop check's verdict code of a text longer than wholeUnits, fed to the module a
    // piece at a time.
    _checkLong(text, explain) {
        const w = this._wasm;
        for (let start = 0; start < text.length; ) {
            let end = Math.min(start + wholeUnits, text.length);
            // A surrogate pair stays in one piece.
            if (end < text.length && (text.charCodeAt(end - 1) & 0xfc00) === 0xd800) end--;
            // (A piece may grow the memory, which detaches the view.)
            const units = this._units.length >= wholeUnits ? this._units : this._unitsFor(wholeUnits);
            for (let i = start; i < end; i++) units[i - start] = text.charCodeAt(i);
            w.diradez_long_text_piece(end - start, start === 0 ? 1 : 0);
            start = end;
        }
        return w.diradez_long_text_code(explain ? 1 : 0);
    }

    // The module's units buffer, with room for at least length units.
    // (A call that grows the memory detaches the old view, whose length is then 0.)
    _unitsFor(length) {
        const capacity = Math.max(length, 256);
        const at = this._wasm.diradez_units(capacity);
        this._units = new Uint16Array(this._wasm.memory.buffer, at, capacity);
        return this._units;
    }

    // The kinds of find and mask as the module takes them: a comma list of findable kinds.
    _findKinds(kind) {
        if (kind === undefined) return 'any';
        textArgument('kind', kind);
        for (const name of kind.split(',')) {
            if (!this.kinds.find.includes(name)) throw outOfRange('kind', kind, `one or more of ${this.kinds.find.join(', ')}, parted by commas`);
        }
        return kind;
    }

    // A text as a C string in the module's memory, for the caller to free.
    _cString(text) {
        const bytes = encoder.encode(text);
        const at = this._wasm.malloc(bytes.length + 1);
        const memory = new Uint8Array(this._wasm.memory.buffer, at, bytes.length + 1);
        memory.set(bytes);
        memory[bytes.length] = 0;
        return at;
    }

    // The stars of a found identifier, as the rules write them.
    _starred(text) {
        const at = this._cString(text);
        try {
            return this._text(this._wasm.diradez_starred(at));
        } finally {
            this._wasm.free(at);
        }
    }

    // The stand-in of a found identifier under a WebCrypto HMAC key.
    async _standIn(identifier, key) {
        const w = this._wasm;
        const kind = this.kinds.generate.indexOf(identifier.kind);
        const identifierAt = this._cString(identifier.text);
        try {
            const label = this._text(w.diradez_domain_label(kind, identifierAt));
            const numbers = new Uint32Array(w.memory.buffer, w.diradez_domain_numbers(), 4);
            const count = (BigInt(numbers[0]) << 32n) | BigInt(numbers[1]);
            const place = (BigInt(numbers[2]) << 32n) | BigInt(numbers[3]);
            const next = await new KeyedPermutation(key, label, count).next(place);
            return this._text(w.diradez_domain_member(kind, identifierAt, Number(next >> 32n), Number(next & 0xffffffffn)));
        } finally {
            w.free(identifierAt);
        }
    }

    _text(at) {
        const length = this._wasm.diradez_result_length();
        return decoder.decode(new Uint8Array(this._wasm.memory.buffer, at, length));
    }

    _lines(at) {
        return this._text(at).split('\n');
    }
}

// ---- stand-ins: the keyed permutation of stand_in.h, its rounds HMAC-SHA-256 from WebCrypto.

// The platform's WebCrypto: the global one, or node:crypto's on a Node.js without it.
async function subtleCrypto() {
    if (globalThis.crypto && globalThis.crypto.subtle) return globalThis.crypto.subtle;
    const { webcrypto } = await import('node:crypto');
    return webcrypto.subtle;
}

async function hmacKey(key, shortestKey) {
    let bytes;
    if (typeof key === 'string') bytes = encoder.encode(key);
    else if (key instanceof Uint8Array) bytes = key;
    else throw new TypeError(`Diradez: key must be a Uint8Array or a string, not ${shown(key)}`);
    if (bytes.length < shortestKey) {
        throw new RangeError(`Diradez: key has ${bytes.length} bytes; stand-ins need at least ${shortestKey}`);
    }
    const subtle = await subtleCrypto();
    return { subtle, key: await subtle.importKey('raw', bytes, { name: 'HMAC', hash: 'SHA-256' }, false, ['sign']) };
}

// The smallest a with a * a >= count.
function ceilingRoot(count) {
    let root = BigInt(Math.floor(Math.sqrt(Number(count))));
    while (root * root < count) root++;
    while (root > 1n && (root - 1n) * (root - 1n) >= count) root--;
    return root;
}

class KeyedPermutation {
    constructor(hmac, label, count) {
        this._hmac = hmac;
        this._label = encoder.encode(label);
        this._count = count;
        this._rows = ceilingRoot(count);
        this._columns = (count + this._rows - 1n) / this._rows;
    }

    async _round(index, right, modulus) {
        const message = new Uint8Array(this._label.length + 10);
        message.set(this._label);
        message[this._label.length + 1] = index;
        new DataView(message.buffer).setBigUint64(this._label.length + 2, right);
        const digest = new DataView(await this._hmac.subtle.sign('HMAC', this._hmac.key, message));
        return digest.getBigUint64(0) % modulus;
    }

    async _forwardOnce(place) {
        let left = place / this._columns;
        let right = place % this._columns;
        let sizes = [this._rows, this._columns];
        for (let r = 0; r < feistelRounds; r++) {
            const mixed = (left + (await this._round(r, right, sizes[0]))) % sizes[0];
            left = right;
            right = mixed;
            sizes = [sizes[1], sizes[0]];
        }
        return left * this._columns + right;
    }

    async _backwardOnce(place) {
        let left = place / this._columns;
        let right = place % this._columns;
        for (let r = feistelRounds - 1; r >= 0; r--) {
            const size = r % 2 === 0 ? this._rows : this._columns;
            const previousRight = left;
            left = (right + size - (await this._round(r, previousRight, size))) % size;
            right = previousRight;
        }
        return left * this._columns + right;
    }

    async _walk(step, place) {
        do place = await step.call(this, place);
        while (place >= this._count);
        return place;
    }

    async next(place) {
        const back = await this._walk(this._backwardOnce, place);
        return this._walk(this._forwardOnce, (back + 1n) % this._count);
    }
}

// A seed from a clock finer than a second, as diradez-cli generate takes without --seed.
function clockSeedFine() {
    return Math.floor(Date.now() * 1000 + (globalThis.performance ? performance.now() * 1000 : 0)) >>> 0;
}

let loading = null;

/**
 * Instantiates the rules module once; later calls share it. Rejects (never throws) where the
 * JavaScript engine has no WebAssembly.
 * @returns {Promise<Rules>}
 */
function load() {
    loading =
        loading ||
        (async () => {
            if (typeof WebAssembly !== 'object') {
                throw new Error('Diradez: this JavaScript engine has no WebAssembly, which the rules need');
            }
            const module = await WebAssembly.compile(moduleBytes());
            const instance = await WebAssembly.instantiate(module, importsFor(module));
            instance.exports._initialize();
            return new Rules(instance.exports);
        })();
    return loading;
}
