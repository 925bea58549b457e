"""The Python package's figures against its goals, in one run (processor time of this process for
the package and pure Python; the wall clock for diradez-cli, which checks on every core):

- valid_mask over N texts (default 10,000,000): >= 50x a straightforward pure-Python check of the
  same kind, and within 3x of diradez-cli check --kind any reading the same texts from a file;
- one is_valid(text) call: >= 10x the pure-Python check, and at most 1.5x a call of the module's
  do-nothing function taking the same str (_takes_text, the floor of a call into the module);
- generate(1_000_000): >= 20x Faker's ssn() per number, every number valid.

Prints seconds per round (min of the rounds), ns per text and the ratios.
Usage: python3 bench/python_package_bench.py CLI [TEXTS] [ROUNDS]   (bench/python_package.sh builds first)
"""
import os
import subprocess
import sys
import tempfile
import time

from faker import Faker

import diradez
from diradez import _diradez

cli = sys.argv[1]
count = int(sys.argv[2]) if len(sys.argv) > 2 else 10_000_000
rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 3

CODES = {region['letter']: int(region['code']) for region in diradez.regions()}
DIGITS = frozenset('0123456789')


def python_is_valid(text: str) -> bool:
    """check --kind any, the straightforward way: a region letter, a sex character of one of the
    layouts in use (1 2, 8 9, A B C D), eight digits, the weighted sum a multiple of ten."""
    if len(text) != 10:
        return False
    text = text.upper()
    code = CODES.get(text[0])
    if code is None:
        return False
    second = text[1]
    if second in '1289':
        value = int(second)
    elif second in 'ABCD':
        value = CODES[second] % 10
    else:
        return False
    rest = text[2:]
    if not all(character in DIGITS for character in rest):
        return False
    total = code // 10 + code % 10 * 9 + value * 8 + int(rest[7])
    for digit, weight in zip(rest[:7], range(7, 0, -1)):
        total += int(digit) * weight
    return total % 10 == 0


def best(measure, repeat=rounds, clock=time.process_time):
    """The least time of repeat runs of measure(), and its last answer."""
    times = []
    for _ in range(repeat):
        start = clock()
        answer = measure()
        times.append(clock() - start)
    return min(times), answer


def texts_of(count: int) -> list[str]:
    """Numbers of every layout, region and sex; every third with its check digit changed."""
    texts = []
    per_kind = -(-count // 3)
    for kind in diradez.kinds('generate'):
        for number in diradez.generate(per_kind, kind=kind, seed=1):
            texts.append(number[:9] + str((int(number[9]) + 1) % 10) if len(texts) % 3 == 0 else number)
    return texts[:count]


def report(name, seconds, per, goal_name=None, ratio=None, goal=None):
    line = f'{name:58} {seconds:9.3f} s  {seconds / per * 1e9:9.1f} ns each'
    if ratio is not None:
        line += f'   {ratio:7.1f}x {goal_name} (goal {goal})'
    print(line, flush=True)


print(f'{count:,} texts, {rounds} rounds; Python {sys.version.split()[0]}, numpy, Faker: {sys.executable}')
texts = texts_of(count)

mask_time, mask = best(lambda: diradez.valid_mask(texts))
valid = int(mask.sum())
python_time, python_valid = best(lambda: sum(map(python_is_valid, texts)), repeat=1)
assert python_valid == valid, (python_valid, valid)
with tempfile.NamedTemporaryFile('w', suffix='.txt', delete=False) as file:
    file.write('\n'.join(texts) + '\n')
try:
    def run_cli():
        with open(file.name, 'rb') as source:
            subprocess.run([cli, 'check', '--kind', 'any'], stdin=source, stdout=subprocess.DEVNULL, check=False)
    cli_time, _ = best(run_cli, clock=time.perf_counter)
finally:
    os.unlink(file.name)
report('valid_mask(texts)', mask_time, count, 'pure Python', python_time / mask_time, '>= 50x')
report('pure Python, per text', python_time, count)
report('diradez-cli check --kind any < file (wall clock)', cli_time, count, 'valid_mask', mask_time / cli_time,
       '<= 3x of the command line')

calls = texts[:1_000_000]
is_valid, takes_text = diradez.is_valid, _diradez._takes_text
# A round of single calls is short: more rounds, taken in turns, so that a busy moment of the
# machine falls on neither side alone.
call_times, floor_times = [], []
for _ in range(5 * rounds):
    call_times.append(best(lambda: [is_valid(text) for text in calls], repeat=1)[0])
    floor_times.append(best(lambda: [takes_text(text) for text in calls], repeat=1)[0])
call_time, floor_time = min(call_times), min(floor_times)
python_call_time, _ = best(lambda: [python_is_valid(text) for text in calls])
report('is_valid(text), per call', call_time, len(calls), 'pure Python', python_call_time / call_time, '>= 10x')
report('pure Python, per call', python_call_time, len(calls))
report('_takes_text(text), per call (the floor)', floor_time, len(calls), 'floor', call_time / floor_time,
       '<= 1.5x the floor')

generate_time, numbers = best(lambda: diradez.generate(1_000_000, seed=2))
assert diradez.valid_mask(numbers, 'national').all()
fake = Faker('zh_TW')
ssn_time, _ = best(lambda: [fake.ssn() for _ in range(20_000)])
report('generate(1_000_000), per number', generate_time, 1_000_000, "Faker's ssn()",
       ssn_time / 20_000 / (generate_time / 1_000_000), '>= 20x')
report("Faker('zh_TW').ssn(), per number", ssn_time, 20_000)
