"""Identity numbers in the layouts of Taiwan's national identification number: the answers of
diradez-cli, from the same C++ rules.

    >>> import diradez
    >>> diradez.is_valid('A123456789')
    True
    >>> diradez.generate(3, region='A', sex=1, seed=1000)
    ['A101285008', 'A127132646', 'A115141484']
    >>> diradez.find('身分證A123456789號')
    [{'start': 3, 'end': 13, 'kind': 'national', 'text': 'A123456789'}]
    >>> diradez.mask('身分證A123456789號')
    '身分證A1*******9號'
"""
import sys
from collections.abc import Iterable
from typing import Any

import numpy

from ._diradez import (_valid_mask, _valid_mask_of_unicode, check, find, generate, is_valid, kinds, mask, reasons,
                       regions)
from ._diradez import check_many as _check_many

__all__ = ['check', 'check_many', 'find', 'generate', 'is_valid', 'kinds', 'mask', 'reasons', 'regions', 'valid_mask']


def _objects(texts: Any) -> Any:
    """texts as a list, a tuple or a one-dimensional numpy array of objects, as the module reads
    them: a pandas Series or Index by its values, any other iterable as a list."""
    if isinstance(texts, (list, tuple)):
        return texts
    if isinstance(texts, (str, bytes)):
        raise TypeError(f'texts: expected an iterable of str, got {type(texts).__name__}')
    if hasattr(texts, 'to_numpy'):
        texts = texts.to_numpy()
    if isinstance(texts, numpy.ndarray):
        return numpy.ascontiguousarray(texts.reshape(-1), dtype=object)
    if not isinstance(texts, Iterable):
        raise TypeError(f'texts: expected an iterable of str, got {type(texts).__name__}')
    return list(texts)


def check_many(texts: Any, kind: str = 'any', explain: bool = False) -> list[dict[str, Any]]:
    """check's dict for each text of an iterable of str (a list, a pandas Series, a numpy array)."""
    return _check_many(_objects(texts), kind, explain)


def valid_mask(texts: Any, kind: str = 'any') -> Any:
    """A numpy bool array: whether diradez-cli check --kind KIND says correct of each text of an
    iterable of str (a list, a pandas Series, a numpy array of objects or of fixed-width str),
    False for None and NaN (and pandas' NA). A numpy array keeps its shape. The texts are judged
    in C++ with the GIL released, without a Python call per text."""
    shape = texts.shape if isinstance(texts, numpy.ndarray) else None
    if shape is not None and texts.dtype.kind == 'U':
        mask = _valid_mask_of_unicode(numpy.ascontiguousarray(texts.reshape(-1)), kind)
    else:
        # pandas' own missing value, when pandas is in use: the module knows no pandas.
        pandas = sys.modules.get('pandas')
        mask = _valid_mask(_objects(texts), kind, getattr(pandas, 'NA', None))
    return mask if shape is None else mask.reshape(shape)
