// A small consumer of the npm package diradez, type-checked by tsc --strict --noEmit in
// package_test.mjs: what the types must allow, and, under @ts-expect-error, what they must refuse.
import { load, outcomeCodes, type CheckKind, type CheckOptions, type Code, type Layout, type Reason } from 'diradez';

const dz = await load();

const valid: boolean = dz.isValid('A123456789', 'resident');
const plain = dz.check('A123456789');
const plainKind: Layout | null = plain.kind;
const desktop = dz.check('A123456789', { kind: 'desktop' });
const message: string = desktop.message;
const verdict: 'correct' | 'wrong' | 'error' = desktop.verdict;
const explained = dz.check('AC00000003', { kind: 'any', explain: true });
const kind: Layout | null = explained.kind;
const reason: Reason | null = explained.reason;
const position3: string | null = explained.position3;
const desktopExplained = dz.check('A1', { kind: 'desktop', explain: true });
const region: string | null = desktopExplained.region;
const business = dz.check('93355971', { kind: 'business-number', explain: true });
const code: Code | null = business.kind;
const rules: string | null = business.rules;
const seventh: boolean | null = business.seventh_digit_case;
const barcodes: string[] = dz.generate({ kind: 'mobile-barcode', count: 3, seed: 7 });
const codeWords: string | undefined = dz.codeChineseNames['donation-code'];
const many = dz.checkMany(['A1', 'B2'], { kind: 'national' });
const layoutVerdict: 'correct' | 'wrong' = many[0].verdict;
const codes: Uint8Array = dz.checkCodes(['A1'], 'any');
const shared: Uint8Array = dz.checkCodesInto(['A1'], new Uint8Array(4), 'national');
const wrong: 1 = outcomeCodes.wrong;
const numbers: string[] = dz.generate({ kind: 'resident-old', region: 'A', sex: 'female', count: 3, seed: 7, unique: true });
const regionLetter: string = dz.regions()[0].letter;
const kinds: readonly CheckKind[] = dz.kinds.check;
const single: string = dz.singleNumber({ region: null, sex: 2, seed: 1 });
const batch: string[] = dz.batch({ region: 'A', sex: 1, count: 5, seed: 1 });
// A kind known only at run time gives either result, told apart by its fields.
const someKind: CheckKind = dz.kinds.check[1];
const either = dz.check('A1', { kind: someKind });
const eitherMessage: string | null = 'message' in either ? either.message : either.kind;
const someOptions: CheckOptions | undefined = Math.random() < 0.5 ? undefined : { kind: someKind };
const eitherExplained = dz.checkMany(['A1'], { kind: someKind, explain: true })[0];
const eitherRegion: string | null = eitherExplained.region;
const desktopByName: string = dz.check('A1', { kind: 'desktop' }).message;
const frozen: readonly string[] = Object.freeze(['A1', 'B2']);
const frozenCodes: Uint8Array = dz.checkCodesInto(frozen, dz.checkCodes(frozen, 'any'));
const frozenResults = dz.checkMany(frozen, { kind: 'any' });
const found: { start: number; end: number; text: string }[] = dz.find('A123456789', { kind: 'any,business-number' });
const foundKind: string = dz.find('A123456789')[0].kind;
const masked: Promise<string> = dz.mask('A123456789', { with: 'stand-ins', key: new Uint8Array(16), kind: 'national' });
const starred: Promise<string> = dz.mask('A123456789');

// @ts-expect-error generate has no kind 'resident'
dz.generate({ kind: 'resident' });
// @ts-expect-error a sex is 1, 2, 'male', 'female' or 'any'
dz.generate({ sex: 3 });
// @ts-expect-error mask replaces with stars or stand-ins
dz.mask('A1', { with: 'blanks' });
// @ts-expect-error a key is bytes or a string
dz.mask('A1', { with: 'stand-ins', key: 16 });
// @ts-expect-error check has no kind 'desk'
dz.isValid('A1', 'desk');
// @ts-expect-error a text is a string
dz.check(12);
// @ts-expect-error the desktop check has no kind field
dz.check('A1', { kind: 'desktop' }).kind;
// @ts-expect-error the default kind, any, has no message
dz.check('A1').message;
// @ts-expect-error a code is no layout
const codeAsLayout: Layout | null = business.kind;
// @ts-expect-error a code has no sex
const codeSex: string = business.sex;
// @ts-expect-error without explain there is no reason
dz.check('A1', { kind: 'any' }).reason;
// @ts-expect-error texts are an array
dz.checkMany('A123456789');
// @ts-expect-error codes go into a Uint8Array
dz.checkCodesInto(['A1'], [0]);
// @ts-expect-error a kind known only at run time may be a layout's, whose result has no message
either.message.toUpperCase();
// @ts-expect-error so may options known only at run time
dz.check('A1', someOptions).message;

console.log(valid, message, verdict, kind, reason, position3, region, layoutVerdict, codes, wrong, numbers);
console.log(regionLetter, kinds, single, batch, shared);
console.log(eitherMessage, eitherRegion, desktopByName, frozenCodes, frozenResults);
console.log(plainKind, code, rules, seventh, barcodes, codeWords, codeAsLayout, codeSex);
