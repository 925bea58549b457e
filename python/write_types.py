"""Writes the package's __init__.pyi from its template: the literal kinds and reasons are read
from the built module, which reads them from the rules' identifier table, so the types name
exactly what the functions accept.

Usage: python3 -P write_types.py TEMPLATE OUTPUT, with the built package on PYTHONPATH (-P: not
the package's sources beside this script)."""
import sys

from diradez import _diradez


def union(names: list[str]) -> str:
    return ', '.join(repr(name) for name in names)


def main() -> None:
    template_path, output_path = sys.argv[1:]
    generate_kinds = _diradez.kinds('generate')
    markers = {
        '@CHECK_KINDS@': union(_diradez.kinds('check')),
        '@GENERATE_KINDS@': union(generate_kinds),
        '@FIRST_GENERATE_KIND@': repr(generate_kinds[0]),
        '@REASONS@': union(_diradez.reasons()),
    }
    with open(template_path, encoding='utf-8') as template:
        types = template.read()
    for marker, text in markers.items():
        if marker not in types:
            raise SystemExit(f'{template_path} has no {marker}')
        types = types.replace(marker, text)
    with open(output_path, 'w', encoding='utf-8') as output:
        output.write(types)


main()
