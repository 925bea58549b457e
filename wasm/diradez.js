// Diradez's identity number rules in the browser: the C++ rules library compiled to
// WebAssembly (rules_binding.cpp), behind a small typed API. A classic script, so that a page
// opened from disk can load it; it defines globalThis.Diradez. The module is embedded below at
// build time.
//
//   const rules = await Diradez.load();
//   rules.check('A123456789')            // {outcome: 'correct', message: '身份證字號正確!'}
//   rules.checkMany(texts)               // Uint8Array of Diradez.outcomeCodes, one per text
//   rules.singleNumber(state, seed)      // the Generate button's number for that seed
//   rules.batch(state, 20, seed)         // a batch list's numbers for that seed
//   rules.clockSeed()                    // the desktop's seed: whole seconds of the clock
//   rules.judge('A800000014')            // {layout: 'resident-new', verdict: 'correct', reason: null}
//   rules.judgeMany(texts)               // one such judgement per text
//   rules.layoutNumbers({layout: 'resident-old', region: 'A', sex: null}, 5, seed)
//                                        // diradez-cli generate --kind resident-old --region A
//                                        //   --sex any --count 5 --seed <seed>
'use strict';
(function (global) {
    const moduleBase64 = '@DIRADEZ_MODULE_BASE64@';

    /**
     * @typedef {{tens: number, units: number}} RegionCode
     * @typedef {{listText: string, letter: string, code: RegionCode}} Region
     * @typedef {'correct' | 'wrong' | 'conversionFailed'} Outcome
     * @typedef {{outcome: Outcome, message: string}} CheckResult
     *   message: the verdict's message, or for conversionFailed the conversion message
     *   ("'<rest>' is not a valid integer value", without the full stop an error display adds).
     * @typedef {{letter: string, code: RegionCode, sex: number}} GeneratorState
     *   letter: 'A' to 'Z', or '' before a region is chosen (the number then has no letter);
     *   sex: the digit at position 2, 1 (male) or 2 (female).
     * @typedef {'national' | 'resident-new' | 'resident-old'} LayoutName
     * @typedef {'length' | 'region-letter' | 'second-character' | 'non-digit' | 'check-digit'} Reason
     * @typedef {{layout: LayoutName | null, verdict: 'correct' | 'wrong', reason: Reason | null}} Judgement
     *   A text judged as a number of the layouts in use today, as diradez-cli check --kind any
     *   --explain does: layout, the layout whose shape the text has even when its check digit
     *   is wrong (null for none); reason, why it is wrong (null when correct).
     * @typedef {{layout: LayoutName, region?: string | null, sex?: number | null}} LayoutRequest
     *   region: a letter 'A' to 'Z' (either case), or null for a random region per number;
     *   sex: 1 (male), 2 (female), or null for a random sex per number.
     */

    /** The codes checkMany gives, by outcome. */
    const outcomeCodes = Object.freeze({ correct: 0, wrong: 1, conversionFailed: 2 });
    /** @type {Outcome[]} */
    const outcomeNames = ['correct', 'wrong', 'conversionFailed'];

    const encoder = new TextEncoder();
    const decoder = new TextDecoder();

    // Room for this many texts per call into the module; more are checked in further rounds.
    const textsPerRound = 65536;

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
            this._bytes = new Uint8Array(0);
            this._byteCapacity = 0;
            this._bytesAt = 0;
            this._endsAt = exports.malloc(textsPerRound * 4);
            this._codesAt = exports.malloc(textsPerRound);
            this._reserveBytes(textsPerRound * 16);
            /** @type {ReadonlyArray<LayoutName>} */
            this.layouts = Object.freeze(
                Array.from({ length: exports.diradez_layout_count() }, (_, i) =>
                    this._text(exports.diradez_layout_name(i)),
                ),
            );
            this._judgements = this._judgementTable();
            /** @type {ReadonlyArray<Region>} */
            this.regions = Object.freeze(
                Array.from({ length: exports.diradez_region_count() }, (_, i) => this._region(i)),
            );
        }

        /**
         * Judges a text as the Check button does.
         * @param {string} text
         * @returns {CheckResult}
         */
        check(text) {
            const code = this.checkMany([text])[0];
            const length =
                writeUtf8(this._heap(), this._bytesAt, this._bytesAt + this._byteCapacity, String(text)) -
                this._bytesAt;
            const message = this._text(this._wasm.diradez_message(this._bytesAt, length, code));
            return { outcome: outcomeNames[code], message };
        }

        /**
         * Judges many texts at once, as check does: one outcome code (outcomeCodes) per text.
         * @param {ArrayLike<string>} texts
         * @returns {Uint8Array}
         */
        checkMany(texts) {
            return this._codesOf(texts, this._wasm.diradez_check_many);
        }

        /**
         * Judges a text as a number of the layouts in use today.
         * @param {string} text
         * @returns {Judgement}
         */
        judge(text) {
            return this.judgeMany([text])[0];
        }

        /**
         * Judges many texts at once, as judge does.
         * @param {ArrayLike<string>} texts
         * @returns {Judgement[]}
         */
        judgeMany(texts) {
            return Array.from(this._codesOf(texts, this._wasm.diradez_judge_many), (code) => this._judgements[code]);
        }

        /**
         * count valid numbers of a layout after seeding with seed, in the order made: exactly
         * what diradez-cli generate makes with the same kind, region, sex, seed and count.
         * @param {LayoutRequest} request
         * @param {number} count
         * @param {number} seed unsigned 32-bit
         * @returns {string[]}
         */
        layoutNumbers(request, count, seed) {
            const layout = this.layouts.indexOf(request.layout);
            if (layout < 0) {
                throw new RangeError(`Diradez: layout '${request.layout}' is not one of ${this.layouts.join(', ')}`);
            }
            const letter = request.region == null ? null : String(request.region).toUpperCase();
            const region = letter === null ? -1 : this.regions.findIndex((r) => r.letter === letter);
            if (region < 0 && letter !== null) {
                throw new RangeError(`Diradez: region '${request.region}' is not a letter A-Z`);
            }
            const sex = request.sex == null ? 0 : request.sex;
            if (sex !== 0 && sex !== 1 && sex !== 2) {
                throw new RangeError(`Diradez: sex '${request.sex}' is not 1 (male), 2 (female) or null`);
            }
            if (countArgument(count) === 0) return [];
            const numbers = this._wasm.diradez_layout_numbers(layout, region, sex, count, seed >>> 0);
            return this._text(numbers).split('\n');
        }

        /**
         * The single number the Generate button makes (quantity 1) after seeding with seed.
         * @param {GeneratorState} state
         * @param {number} seed unsigned 32-bit
         * @returns {string}
         */
        singleNumber(state, seed) {
            const [letter, tens, units, sex] = stateArguments(state);
            return this._text(this._wasm.diradez_single_number(letter, tens, units, sex, seed >>> 0));
        }

        /**
         * The count numbers of a batch list after seeding with seed, in the order made.
         * @param {GeneratorState} state
         * @param {number} count
         * @param {number} seed unsigned 32-bit
         * @returns {string[]}
         */
        batch(state, count, seed) {
            const [letter, tens, units, sex] = stateArguments(state);
            if (countArgument(count) === 0) return [];
            return this._text(this._wasm.diradez_batch(letter, tens, units, sex, count, seed >>> 0)).split('\n');
        }

        /**
         * The desktop tool's seed: the clock's whole seconds since 1970 (UTC), as 32 bits.
         * @param {number} [milliseconds] a clock reading; now when left out
         * @returns {number}
         */
        clockSeed(milliseconds = Date.now()) {
            return Math.floor(milliseconds / 1000) >>> 0;
        }

        _region(index) {
            const w = this._wasm;
            return Object.freeze({
                listText: this._text(w.diradez_region_text(index)),
                letter: String.fromCharCode(w.diradez_region_letter(index)),
                code: Object.freeze({ tens: w.diradez_region_tens(index), units: w.diradez_region_units(index) }),
            });
        }

        // The judgement of every code diradez_judge_many gives: the layout in bits 0 and 1, the
        // fault above them.
        _judgementTable() {
            const w = this._wasm;
            const reasons = Array.from({ length: w.diradez_fault_count() }, (_, i) =>
                this._text(w.diradez_fault_name(i)),
            );
            const table = [];
            for (let layout = 0; layout <= this.layouts.length; layout++) {
                reasons.forEach((reason, fault) => {
                    table[layout | (fault << 2)] = Object.freeze({
                        layout: this.layouts[layout] || null,
                        verdict: fault === 0 ? 'correct' : 'wrong',
                        reason: reason || null,
                    });
                });
            }
            return table;
        }

        // One byte per text from a module entry over texts laid out as _loadRound does, in
        // as many rounds as the texts need.
        _codesOf(texts, entry) {
            const codes = new Uint8Array(texts.length);
            for (let first = 0; first < texts.length;) {
                const count = this._loadRound(texts, first);
                entry(this._bytesAt, this._endsAt, count, this._codesAt);
                codes.set(this._heap().subarray(this._codesAt, this._codesAt + count), first);
                first += count;
            }
            return codes;
        }

        // Copies texts from first on into the module, as many as fit one round; returns how many.
        _loadRound(texts, first) {
            const count = Math.min(textsPerRound, texts.length - first);
            let heap = this._heap();
            let ends = new Uint32Array(heap.buffer, this._endsAt, count);
            let used = 0;
            for (let i = 0; i < count; i++) {
                const text = String(texts[first + i]);
                // A UTF-16 unit takes at most three bytes of UTF-8.
                if (used + text.length * 3 > this._byteCapacity) {
                    if (i > 0) return i;
                    this._reserveBytes(text.length * 3);
                    heap = this._heap();
                    ends = new Uint32Array(heap.buffer, this._endsAt, count);
                }
                used = writeUtf8(heap, this._bytesAt + used, this._bytesAt + this._byteCapacity, text) - this._bytesAt;
                ends[i] = used;
            }
            return count;
        }

        _reserveBytes(capacity) {
            if (capacity <= this._byteCapacity) return;
            if (this._bytesAt) this._wasm.free(this._bytesAt);
            this._bytesAt = this._wasm.malloc(capacity);
            if (!this._bytesAt) throw new RangeError(`Diradez: no memory for ${capacity} bytes of text`);
            this._byteCapacity = capacity;
        }

        // The module's memory as bytes; a new view whenever the memory has grown.
        _heap() {
            if (this._bytes.buffer !== this._wasm.memory.buffer) this._bytes = new Uint8Array(this._wasm.memory.buffer);
            return this._bytes;
        }

        _text(at) {
            return decoder.decode(this._heap().subarray(at, at + this._wasm.diradez_result_length()));
        }
    }

    // Writes text as UTF-8 into heap from at, with room up to end; returns where it ends.
    function writeUtf8(heap, at, end, text) {
        for (let i = 0; i < text.length; i++) {
            const unit = text.charCodeAt(i);
            if (unit >= 0x80) return at + encoder.encodeInto(text, heap.subarray(at, end)).written;
            heap[at + i] = unit;
        }
        return at + text.length;
    }

    // Most numbers one call makes: their text has to fit the module's memory.
    const mostNumbers = 1000000;

    // count as the module takes it: a whole number from 0 to mostNumbers, else a RangeError.
    function countArgument(count) {
        if (!Number.isInteger(count) || count < 0 || count > mostNumbers) {
            throw new RangeError(`Diradez: count ${count} is not a whole number from 0 to ${mostNumbers}`);
        }
        return count;
    }

    function stateArguments(state) {
        const letter = state.letter ? state.letter.charCodeAt(0) : 0;
        return [letter, state.code.tens | 0, state.code.units | 0, state.sex | 0];
    }

    let loading = null;

    /**
     * Instantiates the rules module once; later calls share it.
     * @returns {Promise<Rules>}
     */
    function load() {
        loading =
            loading ||
            WebAssembly.compile(moduleBytes()).then(async (module) => {
                const instance = await WebAssembly.instantiate(module, importsFor(module));
                instance.exports._initialize();
                return new Rules(instance.exports);
            });
        return loading;
    }

    global.Diradez = Object.freeze({ load, outcomeCodes });
})(globalThis);
