"""A user of the package's types, which mypy --strict must pass (test_types.py)."""
import numpy
import numpy.typing

import diradez


def valid_ids(texts: list[str]) -> list[str]:
    mask: numpy.typing.NDArray[numpy.bool_] = diradez.valid_mask(texts, kind='national')
    return [text for text, valid in zip(texts, mask) if valid]


def reasons_of(texts: list[str]) -> list[str | None]:
    return [line['reason'] for line in diradez.check_many(texts, kind='resident', explain=True)]


def seeded_numbers() -> list[str]:
    numbers = diradez.generate(3, kind='resident-old', region='A', sex='female', seed=7, unique=True)
    return numbers + diradez.generate(2, sex=1)


def found_spans(text: str) -> list[tuple[int, int, diradez.GenerateKind]]:
    return [(found['start'], found['end'], found['kind']) for found in diradez.find(text, kind='any,business-number')]


def masked(text: str, key: bytes) -> tuple[str, str, str]:
    return diradez.mask(text), diradez.mask(text, replace_with='stand-ins', key=key), diradez.mask(text, 'stars', 'k')


def region_letters() -> list[str]:
    return [region['letter'] for region in diradez.regions()]


def some_kinds(text: str) -> dict[str, bool]:
    kinds: tuple[diradez.CheckKind, ...] = ('desktop', 'national', 'any')
    return {kind: diradez.is_valid(text, kind) for kind in kinds}


first_reason: diradez.Reason = 'check-digit'
verdict: bool = diradez.check('A123456789')['verdict'] == 'correct'
names: list[str] = [*diradez.kinds('generate'), *diradez.reasons()]
