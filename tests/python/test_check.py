"""is_valid, check, check_many and valid_mask answer as diradez-cli check on the shared texts, for
every kind, explained or not."""
import numpy
import pandas
import pytest

import diradez
from native import cli_check, shared_texts

TEXTS = shared_texts()
KINDS = diradez.kinds()


@pytest.fixture(scope='module', params=KINDS)
def kind(request):
    return request.param


@pytest.fixture(scope='module')
def verdicts(kind):
    return [line['verdict'] == 'correct' for line in cli_check(TEXTS, kind, False)]


def test_kinds_are_the_command_lines():
    codes = ['business-number', 'business-number-legacy', 'mobile-barcode', 'donation-code', 'citizen-certificate']
    assert KINDS == ['desktop', 'national', 'resident-new', 'resident-old', 'resident', 'any'] + codes
    assert diradez.kinds('generate') == ['national', 'resident-new', 'resident-old'] + codes


@pytest.mark.parametrize('explain', [False, True])
def test_check_and_check_many_give_the_command_lines_json(kind, explain):
    expected = cli_check(TEXTS, kind, explain)
    assert diradez.check_many(TEXTS, kind=kind, explain=explain) == expected
    assert [diradez.check(text, kind, explain) for text in TEXTS] == expected


def test_check_keeps_the_command_lines_field_order():
    line = diradez.check('A123456789', explain=True)
    assert list(line) == list(cli_check(['A123456789'], 'any', True)[0])


def test_is_valid_says_what_check_says(kind, verdicts):
    assert [diradez.is_valid(text, kind) for text in TEXTS] == verdicts


def test_is_valid_takes_its_arguments_by_name_and_any_str_of_a_kinds_name():
    assert diradez.is_valid(text='A800000014', kind='resident')
    # Each kind a new str, so that no answer can come from the kind of the call before.
    answers = [diradez.is_valid('A800000014', ''.join(kind)) for kind in ['national', 'resident', 'national', 'any']]
    assert answers == [False, True, False, True]


def test_the_default_kind_is_any():
    # 'A12 ' is wrong for the layouts, an error for the desktop check.
    for text in ['A123456789', 'A800000014', 'AC00000003', 'A12 ']:
        assert diradez.is_valid(text) == diradez.is_valid(text, 'any')
        assert diradez.check(text) == diradez.check(text, 'any')


@pytest.mark.parametrize('form', [
    list,
    tuple,
    lambda texts: numpy.array(texts, dtype=object),
    numpy.array,  # fixed-width str
    pandas.Series,
    lambda texts: pandas.Series(texts, dtype='string'),
    lambda texts: iter(texts),
], ids=['list', 'tuple', 'numpy-object', 'numpy-str', 'series', 'series-string', 'iterator'])
def test_valid_mask_says_what_check_says(kind, verdicts, form):
    texts, expected = TEXTS, verdicts
    if form is numpy.array:
        # The longest text sets the width of every element: the long ones would take a gigabyte.
        texts = [text for text in TEXTS if len(text) < 100]
        expected = [verdict for text, verdict in zip(TEXTS, verdicts) if len(text) < 100]
    mask = diradez.valid_mask(form(texts), kind)
    assert isinstance(mask, numpy.ndarray) and mask.dtype == numpy.bool_
    assert mask.tolist() == expected


def test_valid_mask_keeps_a_numpy_arrays_shape():
    texts = numpy.array([['A123456789', 'A123456788'], ['x', 'A800000014']])
    assert diradez.valid_mask(texts).tolist() == [[True, False], [False, True]]
    assert diradez.valid_mask(texts.T).tolist() == [[True, False], [False, True]]
    assert diradez.valid_mask(numpy.array([], dtype=object)).shape == (0,)


def test_a_missing_text_is_not_valid():
    texts = ['A123456789', None, float('nan'), numpy.float64('nan'), pandas.NA]
    assert diradez.valid_mask(texts).tolist() == [True, False, False, False, False]
    series = pandas.Series(['A123456789', None, 'A800000014'])
    assert diradez.valid_mask(series).tolist() == [True, False, True]
    # A column of nothing but missing values is a column of floats.
    assert diradez.valid_mask(pandas.Series([None, None], dtype=float)).tolist() == [False, False]


@pytest.mark.parametrize('value', [1, 1.5, b'A123456789', object(), ['A123456789']])
def test_valid_mask_refuses_any_other_object(value):
    with pytest.raises(TypeError, match=r'texts\[1\]: expected str, None or NaN, got'):
        diradez.valid_mask(['A123456789', value])


@pytest.mark.parametrize('texts', ['A123456789', b'A123456789', 5, numpy.array([1, 2])])
def test_bulk_functions_refuse_what_is_no_sequence_of_str(texts):
    with pytest.raises(TypeError):
        diradez.valid_mask(texts)
    with pytest.raises(TypeError):
        diradez.check_many(texts)


def test_check_many_refuses_a_missing_text():
    with pytest.raises(TypeError, match=r'texts\[1\]: expected str, got NoneType'):
        diradez.check_many(['A123456789', None])


def test_a_lone_surrogate_reads_as_a_replacement_character():
    text = 'A12345678\ud800'
    assert diradez.check(text, 'desktop', True) == dict(diradez.check('A12345678\ufffd', 'desktop', True), input=text)
    assert not diradez.is_valid(text)
    assert diradez.valid_mask([text, 'A123456789']).tolist() == [False, True]
    assert diradez.valid_mask(numpy.array([text, 'A123456789'])).tolist() == [False, True]


@pytest.mark.parametrize('call, error, words', [
    (lambda: diradez.is_valid(b'A123456789'), TypeError, 'text: expected str, got bytes'),
    (lambda: diradez.is_valid(None), TypeError, 'text: expected str, got NoneType'),
    (lambda: diradez.is_valid('A123456789', 'every'), ValueError,
     "kind: 'every' is not one of desktop, national, resident-new, resident-old, resident, any, business-number,"),
    (lambda: diradez.is_valid('A123456789', 3), TypeError, 'kind: expected str, got int'),
    (lambda: diradez.is_valid(), TypeError, "is_valid() missing required argument 'text'"),
    (lambda: diradez.is_valid('A123456789', 'any', 'any'), TypeError, 'is_valid() takes at most 2 arguments'),
    (lambda: diradez.is_valid('A123456789', text='A123456789'), TypeError,
     "is_valid() got multiple values for keyword argument 'text'"),
    (lambda: diradez.is_valid('A123456789', kinds='any'), TypeError,
     "is_valid() got an unexpected keyword argument 'kinds'"),
    (lambda: diradez.check('A123456789', explain=1), TypeError, 'explain: expected bool, got int'),
    (lambda: diradez.check_many(['A123456789'], kind='Any'), ValueError, "kind: 'Any' is not one of"),
    (lambda: diradez.valid_mask(['A123456789'], kind=None), TypeError, 'kind: expected str, got NoneType'),
    (lambda: diradez.valid_mask(numpy.array(['A123456789']), kind='x'), ValueError, "kind: 'x' is not one of"),
])
def test_wrong_arguments_are_named(call, error, words):
    with pytest.raises(error) as raised:
        call()
    assert str(raised.value).startswith(words)


def test_a_list_changed_by_another_thread_never_reads_freed_texts():
    import threading

    texts = [f'A{n:09d}' for n in range(200_000)]
    stop = threading.Event()

    def shrink_and_grow():
        while not stop.is_set():
            del texts[100_000:]
            texts.extend(f'B{n:09d}' for n in range(100_000))

    thread = threading.Thread(target=shrink_and_grow)
    thread.start()
    try:
        for _ in range(20):
            try:
                mask = diradez.valid_mask(texts)
            except ValueError as error:
                assert 'changed size' in str(error)
            else:
                assert len(mask) >= 100_000
    finally:
        stop.set()
        thread.join()
