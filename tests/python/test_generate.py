"""generate makes the numbers of diradez-cli generate for the same options and seed."""
import hashlib

import pytest

import diradez
from native import cli_generate_digest, generate_cases


@pytest.mark.parametrize('count, kind, region, sex, seed, unique', generate_cases())
def test_generate_makes_the_command_lines_numbers(count, kind, region, sex, seed, unique):
    numbers = diradez.generate(count, kind=kind, region=region, sex=sex, seed=seed, unique=unique)
    text = '\n'.join(numbers) + '\n' if numbers else ''
    assert (len(numbers), hashlib.md5(text.encode()).hexdigest()) == cli_generate_digest(
        count, kind, region, sex, seed, unique)


def test_a_sex_may_be_its_digit_or_its_word():
    assert diradez.generate(5, sex=2, seed=3) == diradez.generate(5, sex='female', seed=3)
    assert diradez.generate(5, sex=1, seed=3) == diradez.generate(5, sex='1', seed=3)


def test_the_defaults_are_one_national_number_of_any_region_and_sex():
    assert diradez.generate(seed=5) == diradez.generate(1, kind='national', region='any', sex='any', seed=5)
    assert len(diradez.generate()) == 1
    assert diradez.generate(0, seed=1) == []


def test_without_a_seed_numbers_are_valid_and_differ_between_calls():
    first, second = diradez.generate(1000, unique=True), diradez.generate(1000, unique=True)
    assert all(diradez.valid_mask(first, 'national'))
    assert first != second


@pytest.mark.parametrize('options, error, words', [
    ({'count': -1}, ValueError, "count: '-1' is not a whole number from 0 to"),
    ({'count': 1.0}, TypeError, 'count: expected int, got float'),
    ({'count': True}, TypeError, 'count: expected int, got bool'),
    ({'kind': 'any'}, ValueError, "kind: 'any' is not one of national, resident-new, resident-old"),
    ({'region': 'AB'}, ValueError, "region: 'AB' is not a letter A-Z, a name from regions(), or any"),
    ({'region': 1}, TypeError, 'region: expected str, got int'),
    ({'sex': 3}, ValueError, "sex: '3' is not 1, male, 2, female or any"),
    ({'sex': 'Male'}, ValueError, "sex: 'Male' is not 1, male, 2, female or any"),
    ({'sex': None}, TypeError, 'sex: expected int or str, got NoneType'),
    ({'seed': 2**32}, ValueError, "seed: '4294967296' is not a whole number from 0 to 4294967295"),
    ({'seed': '1'}, TypeError, 'seed: expected int, got str'),
    ({'unique': 1}, TypeError, 'unique: expected bool, got int'),
    ({'count': 10**7 + 1, 'region': 'A', 'sex': 1, 'unique': True}, ValueError,
     'unique: count 10000001 asks for more numbers than exist: 10000000 for region A and sex male'),
])
def test_wrong_options_are_named(options, error, words):
    with pytest.raises(error) as raised:
        diradez.generate(**options)
    assert str(raised.value).startswith(words)
