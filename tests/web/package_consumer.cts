// A CommonJS consumer of the npm package diradez, type-checked with package_consumer.mts: its
// import becomes require, whose types are the package's diradez.d.cts.
import { load, outcomeCodes, type CheckKind } from 'diradez';

async function main(): Promise<void> {
    const dz = await load();
    const valid: boolean = dz.isValid('A123456789', 'any');
    const kinds: readonly CheckKind[] = dz.kinds.check;
    const message: string = dz.check('A1', { kind: 'desktop' }).message;
    const codes: Uint8Array = dz.checkCodes(['A1'], 'national');
    const error: 2 = outcomeCodes.error;
    // @ts-expect-error check has no kind 'desk'
    dz.isValid('A1', 'desk');
    console.log(valid, kinds, message, codes, error);
}

main().catch((error: unknown) => {
    console.error(error);
});
