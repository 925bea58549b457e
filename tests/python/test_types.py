"""The package's types: mypy --strict passes a user of them, and refuses a kind that the rules'
table does not have."""
import os
import site
import subprocess
import sys
from pathlib import Path

import pytest

import diradez

HERE = Path(__file__).resolve().parent


@pytest.fixture(scope='module')
def mypy(tmp_path_factory):
    """Runs mypy --strict on a file, with one cache for the module's runs."""
    cache = tmp_path_factory.mktemp('mypy-cache')
    # mypy finds an installed package itself (and refuses site-packages on MYPYPATH); the build's
    # package it finds through MYPYPATH.
    environment = dict(os.environ)
    package_root = str(Path(diradez.__file__).parents[1])
    if package_root not in site.getsitepackages():
        environment['MYPYPATH'] = package_root

    def run(path: Path) -> subprocess.CompletedProcess:
        return subprocess.run([sys.executable, '-m', 'mypy', '--strict', '--no-error-summary', '--cache-dir',
                               str(cache), str(path)], env=environment, capture_output=True, text=True, check=False)

    return run


def test_the_package_has_its_types():
    package = Path(diradez.__file__).parent
    assert (package / 'py.typed').exists() and (package / '__init__.pyi').exists()


def test_mypy_strict_passes_a_user_of_the_types(mypy):
    run = mypy(HERE / 'typed_consumer.py')
    assert run.returncode == 0, run.stdout + run.stderr


WRONG_CALLS = [
    "diradez.is_valid('A123456789', kind='resident-older')",
    "diradez.generate(1, kind='any')",
    "diradez.generate(1, sex=3)",
    "diradez.check('A123456789', explain='yes')",
    "diradez.kinds('regions')",
    "diradez.find(b'A123456789')",
    "diradez.mask('A123456789', replace_with='dots')",
    "diradez.mask('A123456789', 'stand-ins', key=16)",
    "diradez.find('A123456789')[0]['line']",
]


def test_mypy_refuses_what_the_functions_refuse(mypy, tmp_path):
    wrong = tmp_path / 'wrong.py'
    wrong.write_text('import diradez\n' + ''.join(f'{call}\n' for call in WRONG_CALLS))
    run = mypy(wrong)
    lines_in_error = {int(line.split(':')[1]) for line in run.stdout.splitlines() if ': error:' in line}
    assert lines_in_error == set(range(2, 2 + len(WRONG_CALLS))), run.stdout + run.stderr
