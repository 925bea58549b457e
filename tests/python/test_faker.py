"""The Faker provider: valid numbers of the asked layout, region and sex, the same again for the
same seed (Debian's Faker 0.9.3, where Faker is a factory)."""
import pytest
from faker import Faker

import diradez
from diradez.faker import TaiwanIdentifiers


def fake_with(seed=None):
    fake = Faker('zh_TW')
    fake.add_provider(TaiwanIdentifiers)
    if seed is not None:
        fake.seed_instance(seed)
    return fake


def explained(number):
    return diradez.check(number, 'any', explain=True)


@pytest.mark.parametrize('options, kind, region, sex', [
    ({}, 'national', None, None),
    ({'region': 'F'}, 'national', '台北县(F)', None),
    ({'sex': 2}, 'national', None, 'female'),
    ({'region': 'a', 'sex': 'male'}, 'national', '台北市(A)', 'male'),
])
def test_national_ids_are_valid_with_the_asked_region_and_sex(options, kind, region, sex):
    fake = fake_with(1)
    for _ in range(50):
        line = explained(fake.tw_national_id(**options))
        assert (line['verdict'], line['kind']) == ('correct', kind)
        assert region in (None, line['region']) and sex in (None, line['sex'])


@pytest.mark.parametrize('layout, kind', [('new', 'resident-new'), ('old', 'resident-old')])
def test_resident_ids_are_valid_numbers_of_the_layout(layout, kind):
    fake = fake_with(2)
    lines = [explained(fake.tw_resident_id(layout)) for _ in range(50)]
    assert {(line['verdict'], line['kind']) for line in lines} == {('correct', kind)}
    assert {line['sex'] for line in lines} == {'male', 'female'}


def test_the_default_resident_layout_is_the_one_in_use_since_2021():
    assert explained(fake_with(3).tw_resident_id())['kind'] == 'resident-new'


def test_a_seeded_faker_makes_the_same_numbers_again():
    def numbers(seed):
        fake = fake_with(seed)
        return [fake.tw_national_id() for _ in range(20)] + [fake.tw_resident_id('old') for _ in range(20)]

    assert numbers(7) == numbers(7)
    assert numbers(7) != numbers(8)
    assert len(set(numbers(7))) == 40


def test_a_layout_it_does_not_know_is_named():
    with pytest.raises(ValueError, match="layout: 'older' is not one of new, old"):
        fake_with().tw_resident_id('older')
    with pytest.raises(ValueError, match="region: 'AA' is not"):
        fake_with().tw_national_id(region='AA')
