"""A Faker provider of Taiwan's identity numbers, valid by the rules of diradez-cli:

    from faker import Faker
    from diradez.faker import TaiwanIdentifiers

    fake = Faker('zh_TW')
    fake.add_provider(TaiwanIdentifiers)
    fake.seed_instance(7)
    fake.tw_national_id(region='A', sex='female')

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


class TaiwanIdentifiers(BaseProvider):
    _resident_layouts = _layouts()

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
        return _diradez.generate(kind=kind, seed=self._seed())[0]
