"""The Dask example checks a CSV column with two worker processes and counts as one process does."""
import subprocess
import sys
from pathlib import Path

import pandas

import diradez

EXAMPLE = Path(__file__).resolve().parents[2] / 'python/examples/dask_check_column.py'


def test_two_workers_count_as_one_process(tmp_path):
    numbers = diradez.generate(30_000, kind='resident-old', seed=11) + diradez.generate(30_000, seed=12)
    texts = [number[:9] + '0' if n % 4 == 0 else number for n, number in enumerate(numbers)]
    texts[5::97] = [''] * len(texts[5::97])  # empty fields: missing
    frame = pandas.DataFrame({'n': range(len(texts)), 'id': texts})
    path = tmp_path / 'ids.csv'
    frame.to_csv(path, index=False)

    column = pandas.read_csv(path, dtype={'id': object})['id']
    valid = int(diradez.valid_mask(column, 'resident').sum())
    missing = int(column.isna().sum())
    expected = f'rows {len(column)}\nvalid {valid}\nwrong {len(column) - missing - valid}\nmissing {missing}\n'

    # Small blocks, so that both workers get several.
    run = subprocess.run([sys.executable, str(EXAMPLE), str(path), 'id', '--workers', '2', '--kind', 'resident',
                          '--blocksize', '100kB'], capture_output=True, text=True, check=False, timeout=300)
    assert run.returncode == 0, run.stderr
    assert run.stdout == expected
    assert 0 < missing < valid < len(column) - missing
