#!/usr/bin/env python3
"""Stand-ins worked out from their published construction alone, with Python's own hmac, as a
second implementation that the shared table of stand-ins is checked against.

    stand_in_reference.py --write TABLE   writes the table for the cases below
    stand_in_reference.py --check TABLE   exits 1 unless every row agrees

A row is: key, kind, number, stand-in, parted by tabs (the key as UTF-8 text).
"""
import hashlib
import hmac
import math
import sys

ROUNDS = 10
LETTER_CODES = dict(zip("ABCDEFGHJKLMNPQRSTUVXYWZIO", range(10, 36)))
LAYOUTS = {"national": "12", "resident-new": "89", "resident-old": "ABCD"}
BARCODE_ALPHABET = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ.+-"


def persons_valid(number):
    letter, second, digits = number[0], number[1], number[2:]
    code = LETTER_CODES[letter]
    second_value = int(second) if second.isdigit() else LETTER_CODES[second] % 10
    values = [code // 10, code % 10, second_value] + [int(d) for d in digits]
    return sum(v * w for v, w in zip(values, [1, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1])) % 10 == 0


def business_sum(number):
    total = 0
    for digit, weight in zip(number, [1, 2, 1, 2, 1, 2, 4, 1]):
        product = int(digit) * weight
        total += product // 10 + product % 10
    return total


def business_valid(number, modulus):
    total = business_sum(number)
    return total % modulus == 0 or (number[6] == "7" and (total + 1) % modulus == 0)


class Permutation:
    def __init__(self, key, label, count):
        self.key, self.label, self.count = key, label.encode(), count
        self.rows = math.isqrt(count - 1) + 1
        self.columns = -(-count // self.rows)

    def round(self, index, right, modulus):
        message = self.label + bytes([0, index]) + right.to_bytes(8, "big")
        digest = hmac.new(self.key, message, hashlib.sha256).digest()
        return int.from_bytes(digest[:8], "big") % modulus

    def forward_once(self, place):
        left, right = divmod(place, self.columns)
        sizes = [self.rows, self.columns]
        for r in range(ROUNDS):
            left, right = right, (left + self.round(r, right, sizes[0])) % sizes[0]
            sizes.reverse()
        return left * self.columns + right

    def backward_once(self, place):
        left, right = divmod(place, self.columns)
        for r in reversed(range(ROUNDS)):
            size = self.rows if r % 2 == 0 else self.columns
            left, right = (right - self.round(r, left, size)) % size, left
        return left * self.columns + right

    def walk(self, step, place):
        place = step(place)
        while place >= self.count:
            place = step(place)
        return place

    def next(self, place):
        back = self.walk(self.backward_once, place)
        return self.walk(self.forward_once, (back + 1) % self.count)


def business_domain(prefix, legacy):
    numbers = [f"{prefix}{ending:02d}" for ending in range(100)]
    return [n for n in numbers if business_valid(n, 5) and business_valid(n, 10) == legacy]


def stand_in(key, kind, number):
    number = number.upper()
    if kind in LAYOUTS:
        permutation = Permutation(key, f"{kind} {number[:2]}", 10**7)
        serial = f"{permutation.next(int(number[2:9])):07d}"
        return next(c for c in (number[:2] + serial + str(d) for d in range(10)) if persons_valid(c))
    if kind in ("business-number", "business-number-legacy"):
        legacy = business_valid(number, 10)
        rank = business_domain(number[:6], legacy).index(number)
        permutation = Permutation(key, "business-number " + ("legacy" if legacy else "current"), 11 * 10**6)
        prefix, rank = divmod(permutation.next(int(number[:6]) * 11 + rank), 11)
        return business_domain(f"{prefix:06d}", legacy)[rank]
    if kind == "mobile-barcode":
        place = 0
        for c in number[1:]:
            place = place * 39 + BARCODE_ALPHABET.index(c)
        place = Permutation(key, kind, 39**7).next(place)
        text = ""
        for _ in range(7):
            place, at = divmod(place, 39)
            text = BARCODE_ALPHABET[at] + text
        return "/" + text
    if kind == "citizen-certificate":
        place = ((ord(number[0]) - 65) * 26 + ord(number[1]) - 65) * 10**14 + int(number[2:])
        place = Permutation(key, kind, 26 * 26 * 10**14).next(place)
        letters, digits = divmod(place, 10**14)
        return chr(65 + letters // 26) + chr(65 + letters % 26) + f"{digits:014d}"
    raise ValueError(kind)


KEYS = ["sixteen byte key", "另一把鑰匙 with more than sixteen bytes"]
CASES = [
    ("national", "A123456789"), ("national", "a123456789"), ("national", "F234567898"),
    ("resident-new", "A800000014"), ("resident-old", "AB12345677"), ("resident-old", "ab12345677"),
    ("business-number", "04595252"), ("business-number", "10458570"), ("business-number", "22099131"),
    ("business-number", "93355971"), ("business-number", "58782776"), ("business-number-legacy", "22099131"),
    ("mobile-barcode", "/ABC1234"), ("mobile-barcode", "/+-.0ZZ9"),
    ("citizen-certificate", "AB12345678901234"), ("citizen-certificate", "ZZ00000000000000"),
]


def rows():
    return [(key, kind, number, stand_in(key.encode(), kind, number)) for key in KEYS for kind, number in CASES]


def main(argv):
    mode, path = argv[1], argv[2]
    if mode == "--write":
        with open(path, "w", encoding="utf-8") as table:
            for row in rows():
                table.write("\t".join(row) + "\n")
        return 0
    failures = 0
    with open(path, encoding="utf-8") as table:
        for line in table:
            key, kind, number, expected = line.rstrip("\n").split("\t")
            got = stand_in(key.encode(), kind, number)
            if got != expected:
                print(f"{kind} {number} under {key!r}: table {expected}, construction {got}")
                failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
