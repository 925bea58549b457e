"""A Faker provider of Taiwan's identity numbers, valid by the rules of diradez-cli:

    from faker import Faker
    from diradez.faker import TaiwanIdentifiers

    fake = Faker('zh_TW')
    fake.add_provider(TaiwanIdentifiers)
    fake.seed_instance(7)
    fake.tw_national_id(region='A', sex='female')

    fake.tw_business_number()

Every number is drawn by the rules' own generator from a seed that the provider takes from
Faker's random source, so a seeded Faker makes the same numbers again; no rule lives here.
"""
from typing import Optional, Union

from faker.providers import BaseProvider

from . import _diradez


def _layouts() -> dict[str, str]:
    """The resident certificates' layouts by their word ('new', 'old'): what follows the name of
    the group in the name of each of its rows."""
    groups = set(_diradez.kinds('check'))
    layouts = {}
    for kind in _diradez.kinds('generate'):
        group, _, word = kind.rpartition('-')
        if group in groups:
            layouts[word] = kind
    return layouts


def _business_kinds() -> tuple[str, str]:
    """The business number's kinds, by the current rule and by the legacy one: the kind whose
    name with '-legacy' is a kind too."""
    kinds = _diradez.kinds('generate')
    return next((kind, f'{kind}-legacy') for kind in kinds if f'{kind}-legacy' in kinds)


class TaiwanIdentifiers(BaseProvider):
    _resident_layouts = _layouts()
    _business_kinds = _business_kinds()

    def _seed(self) -> int:
        return self.generator.random.getrandbits(32)

    def tw_national_id(self, region: Optional[str] = None, sex: Union[int, str, None] = None) -> str:
        """A national identification number; region a letter or a name from diradez.regions(),
        sex 1, 2, 'male' or 'female'; None draws either."""
        return _diradez.generate(region='any' if region is None else region, sex='any' if sex is None else sex,
                                 seed=self._seed())[0]

    def tw_resident_id(self, layout: str = 'new') -> str:
        """A resident certificate number, in the layout in use since 2021 ('new') or the earlier
        one ('old')."""
        kind = self._resident_layouts.get(layout) if isinstance(layout, str) else None
        if kind is None:
            raise ValueError(f"layout: {layout!r} is not one of {', '.join(self._resident_layouts)}")
        return self._draw(kind)

    def tw_business_number(self, legacy: bool = False) -> str:
        """A Unified Business Number valid by the rule in force since 2023-04-01 (about half of
        them are not valid by the rule before it), or with legacy=True by that earlier rule."""
        return self._draw(self._business_kinds[1 if legacy else 0])

    def tw_mobile_barcode(self) -> str:
        """An e-invoice mobile barcode: / and seven of 0-9, A-Z, '.', '+', '-'."""
        return self._draw('mobile-barcode')

    def tw_donation_code(self) -> str:
        """An e-invoice donation code: 3 to 7 digits, each length as likely."""
        return self._draw('donation-code')

    def tw_citizen_certificate(self) -> str:
        """A citizen digital certificate number: two upper-case letters and 14 digits."""
        return self._draw('citizen-certificate')

    def _draw(self, kind: str) -> str:
        return _diradez.generate(kind=kind, seed=self._seed())[0]
