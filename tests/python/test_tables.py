"""regions, kinds and reasons give the command line's tables."""
import json

import diradez
from native import run_cli


def test_regions_are_the_command_lines():
    expected = [json.loads(line) for line in run_cli('regions', '--format', 'json').splitlines()]
    assert diradez.regions() == expected


def test_reasons_are_those_check_explains_with():
    assert diradez.reasons() == ['length', 'region-letter', 'second-character', 'non-digit', 'check-digit', 'prefix',
                                 'character', 'checksum']


def test_kinds_refuses_a_command_it_does_not_know():
    import pytest

    with pytest.raises(ValueError, match="command: 'regions' is not check or generate"):
        diradez.kinds('regions')
