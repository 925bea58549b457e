// Types of the npm package diradez: the identity number rules of diradez-cli, for Node.js and
// browsers. Every function checks its arguments: a value of the wrong shape (a text that is not
// a string, a string where an array is expected, options that are not an object or name an
// option that does not exist, explain or unique not a boolean) is a TypeError; a kind, region,
// sex, count or seed outside what diradez-cli accepts is a RangeError naming the parameter and
// the value. Nothing is coerced.

/** The values of diradez-cli check --kind. */
export type CheckKind = 'desktop' | 'national' | 'resident-new' | 'resident-old' | 'resident' | 'any';
/** The values of diradez-cli generate --kind: the layouts in use today. */
export type Layout = 'national' | 'resident-new' | 'resident-old';
/** The values of diradez-cli generate --sex. */
export type Sex = 1 | 2 | 'male' | 'female' | 'any';
export type SexName = 'male' | 'female';
/** Why a text is wrong as a number of a layout. */
export type Reason = 'length' | 'region-letter' | 'second-character' | 'non-digit' | 'check-digit';
/** The desktop check's verdicts: error when the rest after the letter is no integer. */
export type DesktopVerdict = 'correct' | 'wrong' | 'error';
export type LayoutVerdict = 'correct' | 'wrong';

export interface CheckOptions {
    /** 'desktop' (the default) checks as the desktop tool's Check button. */
    kind?: CheckKind;
    /** Adds the fields of --explain. */
    explain?: boolean;
}

/** One line of diradez-cli check --format json (the default kind, desktop). */
export interface DesktopResult {
    input: string;
    verdict: DesktopVerdict;
    /** The verdict's message, or the conversion message for error. */
    message: string;
}
export interface DesktopExplained extends DesktopResult {
    /** The region's list text, or null when the first character is no region letter. */
    region: string | null;
    /** What position 2 is: 'missing', 'male', 'female', 'resident certificate', 'unassigned' or 'not a digit'. */
    position2: string;
}
/** One line of diradez-cli check --kind national|resident-new|resident-old|resident|any --format json. */
export interface LayoutResult {
    input: string;
    verdict: LayoutVerdict;
    /** The layout the text has, even when it is wrong; null for none. */
    kind: Layout | null;
}
export interface LayoutExplained extends LayoutResult {
    region: string | null;
    sex: SexName | null;
    reason: Reason | null;
    /** What position 2 marks, in diradez-cli's words; null when it marks nothing. */
    position2: string | null;
    /** What position 3 is, in diradez-cli's words; null when the text has none. */
    position3: string | null;
}

export type LayoutKind = Exclude<CheckKind, 'desktop'>;
export type CheckResult<O extends CheckOptions | undefined> = O extends { kind: LayoutKind }
    ? O extends { explain: true }
        ? LayoutExplained
        : LayoutResult
    : O extends { explain: true }
      ? DesktopExplained
      : DesktopResult;

export interface GenerateOptions {
    /** Default 'national'. */
    kind?: Layout;
    /** A letter A-Z (either case), a region name from regions(), or 'any' (the default). */
    region?: string;
    /** Default 'any'. */
    sex?: Sex;
    /** 0 to 1,000,000; default 1. */
    count?: number;
    /** 0 to 4294967295; default a seed from a clock finer than a second. */
    seed?: number;
    /** Never the same number twice; default false. */
    unique?: boolean;
}

/** One object of diradez-cli regions --format json. */
export interface Region {
    index: number;
    name: string;
    letter: string;
    /** The two digits a letter counts as, e.g. '10' for A. */
    code: string;
}

/** The desktop tool's generator state, for the web page: region null before one is chosen. */
export interface DesktopRequest {
    region: string | null;
    sex: 1 | 2;
    /** 0 to 4294967295. */
    seed: number;
}

export interface Rules {
    /** The values of --kind of check and of generate. */
    readonly kinds: { readonly check: readonly CheckKind[]; readonly generate: readonly Layout[] };
    readonly layouts: readonly Layout[];
    readonly sexes: readonly SexName[];
    readonly reasons: readonly Reason[];

    /** Whether diradez-cli check --kind KIND says correct (kind 'desktop' when left out). */
    isValid(text: string, kind?: CheckKind): boolean;
    /** One line of diradez-cli check --format json [--kind K] [--explain]. */
    check<O extends CheckOptions | undefined = undefined>(text: string, options?: O): CheckResult<O>;
    /** check of every text, in order. */
    checkMany<O extends CheckOptions | undefined = undefined>(texts: string[], options?: O): CheckResult<O>[];
    /** The fast bulk check: one outcomeCodes value per text. */
    checkCodes(texts: string[], kind?: CheckKind): Uint8Array;
    /** checkCodes into codes (at least as long as texts), which calls can share; returns codes. */
    checkCodesInto(texts: string[], codes: Uint8Array, kind?: CheckKind): Uint8Array;
    /** The lines of diradez-cli generate with the same options, in the same order. */
    generate(options?: GenerateOptions): string[];
    /** The objects of diradez-cli regions --format json. */
    regions(): Region[];

    /** For the web page: the single number of the desktop's Generate button for a seed. */
    singleNumber(request: DesktopRequest): string;
    /** For the web page: the desktop's batch list of count numbers for a seed. */
    batch(request: DesktopRequest & { count: number }): string[];
    /** For the web page: the desktop's seed, the clock's whole seconds as 32 bits. */
    clockSeed(milliseconds?: number): number;
}

/** The codes checkCodes gives. */
export declare const outcomeCodes: Readonly<{ correct: 0; wrong: 1; error: 2 }>;

/** Instantiates the rules module once; rejects where there is no WebAssembly. */
export declare function load(): Promise<Rules>;
