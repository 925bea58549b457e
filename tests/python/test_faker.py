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


@pytest.mark.parametrize('method, options, kind', [
    ('tw_business_number', {}, 'business-number'),
    ('tw_business_number', {'legacy': True}, 'business-number-legacy'),
    ('tw_mobile_barcode', {}, 'mobile-barcode'),
    ('tw_donation_code', {}, 'donation-code'),
    ('tw_citizen_certificate', {}, 'citizen-certificate'),
])
def test_codes_are_valid_of_their_kind(method, options, kind):
    fake = fake_with(4)
    codes = [getattr(fake, method)(**options) for _ in range(200)]
    assert all(diradez.is_valid(code, kind) for code in codes)
    if kind == 'business-number':
        # About half are valid only by the rule in force since 2023-04-01.
        assert 60 < sum(not diradez.is_valid(code, 'business-number-legacy') for code in codes) < 140


def test_a_seeded_faker_makes_the_same_numbers_again():
    def numbers(seed):
        fake = fake_with(seed)
        return ([fake.tw_national_id() for _ in range(20)] + [fake.tw_resident_id('old') for _ in range(20)] +
                [fake.tw_business_number() for _ in range(20)])

    assert numbers(7) == numbers(7)
    assert numbers(7) != numbers(8)
    assert len(set(numbers(7))) == 60


def test_a_layout_it_does_not_know_is_named():
    with pytest.raises(ValueError, match="layout: 'older' is not one of new, old"):
        fake_with().tw_resident_id('older')
    with pytest.raises(ValueError, match="region: 'AA' is not"):
        fake_with().tw_national_id(region='AA')
