// Times the npm validators on the first COUNT lines of FILE, in this Node process, after a
// warm-up so each runs jitted. Prints one line per validator: name, ns per number (best of the
// timed rounds) and how many numbers it accepted.
// Usage: node node_validators.mjs FILE COUNT
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const { isIdCardNumber } = require('taiwan-id-validator');
const validator = require('validator');
const { validateTwid } = await import('validid/twid');
const { isNationalIdentificationNumberValid } = require('taiwan-id-validator2');

const [file, countText] = process.argv.slice(2);
const count = Number(countText);
const numbers = readFileSync(file, 'latin1').split('\n', count);
if (numbers.length !== count) throw new Error(`${file} has fewer than ${count} lines`);

const validators = {
  'taiwan-id-validator isIdCardNumber': (s) => isIdCardNumber(s),
  "validator isIdentityCard(s,'zh-TW')": (s) => validator.isIdentityCard(s, 'zh-TW'),
  'validid validateTwid': (s) => validateTwid(s).ok,
  'taiwan-id-validator2 isNationalIdentificationNumberValid': (s) => isNationalIdentificationNumberValid(s),
};

function pass(validate, list) {
  let accepted = 0;
  for (const s of list) if (validate(s)) accepted++;
  return accepted;
}

for (const [name, validate] of Object.entries(validators)) {
  pass(validate, numbers.slice(0, 100000));
  let best = Infinity;
  let accepted = 0;
  for (let round = 0; round < 3; round++) {
    const start = process.hrtime.bigint();
    accepted = pass(validate, numbers);
    best = Math.min(best, Number(process.hrtime.bigint() - start) / count);
  }
  console.log(`${name}\t${best.toFixed(1)}\t${accepted}`);
}
