"""Checks a column of a CSV file too large for one process: Dask reads it in blocks and a
LocalCluster of worker processes judges each block with diradez.valid_mask, each worker importing
the same diradez. Prints how many rows the file has, and how many of the column's texts are valid,
wrong and missing.

    python3 dask_check_column.py ids.csv id --workers 4 --kind any

One worker process a core: valid_mask holds a core for its block, in C++.
"""
import argparse

import dask
import dask.dataframe
import pandas
from dask.distributed import Client, LocalCluster

import diradez


def valid_column(texts: pandas.Series, kind: str) -> pandas.Series:
    """A block's answers, as a Series on the block's index (valid_mask gives a numpy array)."""
    return pandas.Series(diradez.valid_mask(texts, kind), index=texts.index, name=texts.name)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('file', help='a CSV file with a header line')
    parser.add_argument('column', help="the column of the texts to check")
    parser.add_argument('--workers', type=int, default=2, help='worker processes (default 2)')
    parser.add_argument('--kind', default='any', choices=diradez.kinds(), help='the kind of check (default any)')
    parser.add_argument('--blocksize', default='64MB', help="the bytes of the file each block reads (default 64MB)")
    options = parser.parse_args()

    with LocalCluster(n_workers=options.workers, threads_per_worker=1, processes=True,
                      dashboard_address=None) as cluster, Client(cluster):
        # Every text as text: a column of digits must not become numbers.
        frame = dask.dataframe.read_csv(options.file, usecols=[options.column], dtype={options.column: object},
                                        blocksize=options.blocksize)
        texts = frame[options.column]
        valid = texts.map_partitions(valid_column, options.kind, meta=(options.column, bool))
        rows, missing, valid_count = dask.compute(texts.size, texts.isna().sum(), valid.sum())
    print(f'rows {rows}')
    print(f'valid {valid_count}')
    print(f'wrong {rows - missing - valid_count}')
    print(f'missing {missing}')


if __name__ == '__main__':
    main()
