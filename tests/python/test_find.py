"""find and mask: the identifiers diradez-cli find finds, where they stand in str indices, and the
copies diradez-cli mask makes, starred or with the shared table's stand-ins."""
import json

import pytest

import diradez
from native import run_cli, stand_in_rows

KEY = 'sixteen byte key'
# Kinds that text can hold, persons' and codes'.
EVERY_KIND = 'any,business-number,business-number-legacy,mobile-barcode,citizen-certificate'


def numbers_of(kind: str, count: int) -> list[str]:
    return run_cli('generate', '--kind', kind, '--count', str(count), '--seed', '23').split()


def mixed_text() -> str:
    """Lines of valid numbers of every kind among texts that hold none: beside CJK text,
    characters beyond the BMP, punctuation, '_', inside longer tokens, with a wrong check digit."""
    numbers = [number for kind in ('national', 'resident-new', 'resident-old', 'business-number',
                                   'business-number-legacy', 'mobile-barcode', 'citizen-certificate')
               for number in numbers_of(kind, 12)]
    shapes = ['{}', '身分證{}號', '😀{} ', 'x{}', '{}9', '_{}_', '（{}）', 'é,{},𝄞', 'ID: {};']
    lines = []
    for i, number in enumerate(numbers):
        shape = shapes[i % len(shapes)]
        wrong = number[:-1] + ('1' if number[-1] != '1' else '2')
        lines.append(shape.format(number) + ' ' + shape.format(wrong) + '\t' + number.lower())
    return '\n'.join(lines) + '\n'


def cli_find(text: str, kind: str) -> list[dict]:
    """diradez-cli find's rows for the text, each with the str index where it starts: its line's
    start plus its column less one."""
    line_starts = [0]
    for line in text.split('\n'):
        line_starts.append(line_starts[-1] + len(line) + 1)
    output = run_cli('find', '--format', 'json', '--kind', kind, input_text=text)
    rows = [json.loads(line) for line in output.splitlines()]
    return [{'start': line_starts[row['line'] - 1] + row['column'] - 1, 'kind': row['kind'], 'text': row['text']}
            for row in rows]


@pytest.mark.parametrize('text, expected', [
    ('A123456789', [(0, 'national')]),
    ('id A123456789 is on the card', [(3, 'national')]),
    ('the card says A123456789', [(14, 'national')]),
    ('身分證A123456789號', [(3, 'national')]),
    # Beyond the BMP: one index each, four bytes in UTF-8 and two units in UTF-16.
    ('😀𝄞A123456789', [(2, 'national')]),
    ('名字：王小明\n統編04595252，身分證 A800000014', [(9, 'business-number'), (22, 'resident-new')]),
    ('_A123456789_', [(1, 'national')]),
    ('a123456789 ab12345677', [(0, 'national'), (11, 'resident-old')]),
    # Never inside a longer token, never with a wrong check digit.
    ('XA123456789 A1234567890 A123456789x 0A123456789', []),
    ('A123456788 A800000015', []),
    ('', []),
])
def test_find_tells_where_each_identifier_stands(text, expected):
    found = diradez.find(text, EVERY_KIND)
    assert [(row['start'], row['kind']) for row in found] == expected
    for row in found:
        assert text[row['start']:row['end']] == row['text']


def test_find_gives_dicts_of_start_end_kind_and_text():
    assert diradez.find('身分證A123456789號') == [{'start': 3, 'end': 13, 'kind': 'national', 'text': 'A123456789'}]
    assert list(diradez.find('A123456789')[0]) == ['start', 'end', 'kind', 'text']


@pytest.mark.parametrize('kind', ['any', EVERY_KIND, 'national,mobile-barcode', 'citizen-certificate',
                                  'business-number-legacy'])
def test_find_finds_what_the_command_line_finds(kind):
    text = mixed_text()
    found = diradez.find(text, kind)
    expected = cli_find(text, kind)
    assert expected, 'the text holds identifiers of every kind'
    assert [{'start': row['start'], 'kind': row['kind'], 'text': row['text']} for row in found] == expected
    for row in found:
        assert text[row['start']:row['end']] == row['text']


def test_find_reads_a_lone_surrogate_as_one_character():
    assert diradez.find('\ud800A123456789') == [{'start': 1, 'end': 11, 'kind': 'national', 'text': 'A123456789'}]


@pytest.mark.parametrize('text, expected', [
    ('身分證A123456789號', '身分證A1*******9號'),
    ('統編04595252、載具/ABC1234。', '統編04*****2、載具/A*****4。'),
    ('😀AB12345678901234 a123456789', '😀AB*************4 a1*******9'),
    ('A123456788 XA123456789', 'A123456788 XA123456789'),
    ('\ud800A123456789\udfff', '\ud800A1*******9\udfff'),
])
def test_mask_stars_each_identifier(text, expected):
    assert diradez.mask(text, kind=EVERY_KIND) == expected


@pytest.mark.parametrize('replace_with, environment', [
    ('stars', {}),
    ('stand-ins', {'DIRADEZ_MASK_KEY': KEY}),
])
def test_mask_copies_as_the_command_line_copies(replace_with, environment):
    text = mixed_text()
    key = KEY if environment else None
    for kind in ('any', EVERY_KIND):
        expected = run_cli('mask', '--with', replace_with, '--kind', kind, input_text=text, environment=environment)
        assert diradez.mask(text, replace_with, key, kind) == expected


@pytest.mark.parametrize('key, kind, number, stand_in', stand_in_rows())
def test_mask_gives_the_shared_stand_ins(key, kind, number, stand_in):
    for given in (key, key.encode()):
        assert diradez.mask(number, replace_with='stand-ins', key=given, kind=kind) == stand_in
    assert diradez.mask(f'編號：{number}。', 'stand-ins', key, kind) == f'編號：{stand_in}。'


def test_a_str_key_is_its_utf8():
    # Six characters, eighteen bytes: long enough.
    key = '一二三四五六'
    assert diradez.mask('A123456789', 'stand-ins', key) == diradez.mask('A123456789', 'stand-ins', key.encode())


def test_mask_with_stars_reads_no_key():
    assert diradez.mask('A123456789', 'stars', b'short') == 'A1*******9'


@pytest.mark.parametrize('call, error, words', [
    (lambda: diradez.find(b'A123456789'), TypeError, 'text: expected str, got bytes'),
    (lambda: diradez.mask(None), TypeError, 'text: expected str, got NoneType'),
    (lambda: diradez.find('A123456789', kind=1), TypeError, 'kind: expected str, got int'),
    (lambda: diradez.find('A123456789', 'any,every'), ValueError,
     "kind: 'every' is not a kind; kinds: national, resident-new, resident-old, resident, any, business-number,"),
    (lambda: diradez.find('A123456789', 'desktop'), ValueError, 'kind: desktop cannot be found in text'),
    (lambda: diradez.find('A123456789', 'donation-code'), ValueError, 'kind: donation-code cannot be found in text'),
    (lambda: diradez.mask('A123456789', kind='any,donation-code'), ValueError,
     'kind: donation-code cannot be found in text'),
    (lambda: diradez.mask('A123456789', 'dots'), ValueError, "replace_with: 'dots' is not stars or stand-ins"),
    (lambda: diradez.mask('A123456789', replace_with=None), TypeError, 'replace_with: expected str, got NoneType'),
    (lambda: diradez.mask('A123456789', 'stand-ins'), ValueError,
     "key: replace_with='stand-ins' needs a key of at least 16 bytes"),
    (lambda: diradez.mask('A123456789', 'stand-ins', 'fifteen bytes!!'), ValueError,
     "key: the key has 15 bytes; replace_with='stand-ins' needs a key of at least 16 bytes"),
    (lambda: diradez.mask('A123456789', 'stand-ins', b''), ValueError, 'key: the key has 0 bytes'),
    (lambda: diradez.mask('A123456789', 'stand-ins', 1234567890123456), TypeError,
     'key: expected bytes, str or None, got int'),
    (lambda: diradez.mask('A123456789', 'stand-ins', bytearray(KEY.encode())), TypeError,
     'key: expected bytes, str or None, got bytearray'),
])
def test_wrong_arguments_are_named(call, error, words):
    with pytest.raises(error) as raised:
        call()
    assert str(raised.value).startswith(words)
    assert 'fifteen' not in str(raised.value), 'an error never quotes the key'
