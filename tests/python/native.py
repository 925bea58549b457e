"""The answers the Python package is held against: diradez-cli of the linux build (DIRADEZ_CLI),
and the tables of texts, generate cases and stand-ins that every front end shares."""
import hashlib
import json
import os
import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CLI = os.environ.get('DIRADEZ_CLI', str(ROOT / 'build/linux/cli/diradez-cli'))
DATA = ROOT / 'postgres/test/data'


def run_cli(*arguments: str, input_text: str = '', environment: dict[str, str] | None = None) -> str:
    run = subprocess.run([CLI, *arguments], input=input_text.encode(), capture_output=True, check=False,
                         env=dict(os.environ, **(environment or {})))
    # check exits with 1 when a text is not correct, find when it finds nothing.
    if run.returncode not in (0, 1):
        raise RuntimeError(f'diradez-cli {" ".join(arguments)} failed: {run.stderr.decode()}')
    return run.stdout.decode()


def cli_check(texts: list[str], kind: str, explain: bool) -> list[dict]:
    """The lines of diradez-cli check --format json --kind KIND [--explain] for texts (none holding a
    line break), as dicts."""
    options = ['check', '--format', 'json', '--kind', kind] + (['--explain'] if explain else [])
    output = run_cli(*options, input_text=''.join(f'{text}\n' for text in texts))
    return [json.loads(line) for line in output.splitlines()]


def cli_generate_digest(count: int, kind: str, region: str, sex: str, seed: int, unique: bool) -> tuple[int, str]:
    """How many lines diradez-cli generate writes for the options, and their MD5."""
    options = ['generate', '--count', str(count), '--kind', kind, '--region', region, '--sex', sex, '--seed', str(seed)]
    output = run_cli(*options, *(['--unique'] if unique else []))
    return output.count('\n'), hashlib.md5(output.encode()).hexdigest()


def shared_texts() -> list[str]:
    """The texts the check cases judge, as the extension's tests build them: the hand-picked ones,
    numbers of every layout with their last digit changed too, and texts longer than a conversion
    message quotes (ASCII, and a rest whose cut falls inside a character)."""
    texts = (DATA / 'texts.txt').read_text(encoding='utf-8').split('\n')[:-1]
    for kind in ('national', 'resident-new', 'resident-old', 'business-number', 'business-number-legacy',
                 'mobile-barcode', 'donation-code', 'citizen-certificate'):
        numbers = run_cli('generate', '--kind', kind, '--count', '300', '--seed', '19').split()
        texts += numbers + [number[:-1] + '7' for number in numbers]
    texts.append('A' + '0' * 70030 + 'x')
    texts.append('B' + '台' * 35000)
    return texts


def stand_in_rows() -> list[tuple[str, str, str, str]]:
    """The rows of the shared table of stand-ins: key (UTF-8 text), kind, number, stand-in."""
    lines = (ROOT / 'tests/data/stand_ins.txt').read_text(encoding='utf-8').splitlines()
    return [tuple(line.split('\t')) for line in lines]


def generate_cases() -> list[tuple[int, str, str, str, int, bool]]:
    """The lines of generate_cases.txt: count, kind, region, sex, seed and whether unique."""
    cases = []
    for line in (DATA / 'generate_cases.txt').read_text(encoding='utf-8').splitlines():
        count, kind, region, sex, seed, unique = line.split()
        cases.append((int(count), kind, region, sex, int(seed), unique == 'unique'))
    return cases
