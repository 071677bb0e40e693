#!/usr/bin/env python3
# Independent decimal model of how the display definitions format amounts and read typed amounts back, for
# the tests. Usage:
#   model.py [DEFINITIONS]   (default: kessal/display/DefinitionTable.tsv of this repository)
# prints format.tsv: a row per unit, scale, requested decimals and amount, with the text the definition
# gives and the raw amount that reading the text back in the same scale gives ("refused" when it fails).
# Amounts are raw values, the amount times 2^64. The arithmetic is Python's decimal module with 100
# significant digits, rounding half to even.
import decimal
import os
import sys
from decimal import Decimal
from fractions import Fraction

decimal.getcontext().prec = 100
decimal.getcontext().rounding = decimal.ROUND_HALF_EVEN
ONE = Decimal(1)
RAW = Decimal(2**64)
THIN = '\u202f'  # between groups of three decimals

# The units exercised: the chains, the units with unusual scales (several ratios, negative exponents, a
# prefix, one scale only), and a spread over the token table. The units of FULL also get every requested
# decimals of REQUESTED; the others get only the scale's defaults.
UNITS = [1, 2, 3, 4, 5, 6, 7, 8, 12, 20, 22, 42, 43, 44, 46, 48, 57, 62, 67, 68, 70, 90, 98, 105, 108, 112,
         153, 299, 300, 301, 302, 303, 304, 305, 306, 307, 308, 313, 347, 373, 384, 387, 401, 433, 435, 460,
         479, 495, 558, 618, 657, 680, 723, 742, 802, 864, 872, 924, 984, 1044, 1105, 1166, 1226, 1286, 1346,
         1369, 1408, 1469, 1530, 1591, 1652, 1712, 1773, 1834, 1895, 1955, 2015, 2061, 2062, 2063, 2064, 2065]
FULL = {1, 3, 22, 42, 70, 105}
# (minimum, maximum) decimals asked for; None leaves the scale's default
REQUESTED = [(None, None), (0, 2), (4, 8), (None, 0), (6, 2)]
# amounts in whole (atomic) units: zero, one, rounding ties and carries, negatives that round to zero, a
# fraction of an atomic unit below what any scale shows, and values far beyond any supply
AMOUNTS = [Fraction(0), Fraction(1), Fraction(-1), Fraction(150000000), Fraction(-150000000),
           Fraction(123456789), Fraction(1234567890000), Fraction(12500000), Fraction(13500000),
           Fraction(199999999), Fraction(-40000000), Fraction(-1000), Fraction(1, 2), Fraction(3, 2),
           123456789 + Fraction(987654321, 2**64), Fraction(10**18), Fraction(2**200)]


class Scale:
    def __init__(self, name, prefix, suffix, ratios, low, high):
        self.name, self.prefix, self.suffix = name, prefix, suffix
        self.ratios, self.low, self.high = ratios, low, high
        self.incoming = ONE  # atomic units in one unit of this scale
        self.outgoing = ONE
        for base, exponent in ratios:
            power = Decimal(base) ** abs(exponent)
            self.incoming = self.incoming * power if exponent >= 0 else self.incoming / power
            self.outgoing = self.outgoing / power if exponent >= 0 else self.outgoing * power
        # no more decimals than 20 below the atomic unit
        self.limit = int(20 + self.incoming.log10())

    def format(self, raw, low=None, high=None):
        low = self.low if low is None else low
        high = min(self.high if high is None else high, self.limit)
        value = Decimal(raw) / RAW * self.outgoing
        if high == 0:
            # rounded to one decimal, then cut to its integer part
            text = f'{value.quantize(Decimal("0.1")):f}'[:-2]
        else:
            text = f'{value.quantize(Decimal(1).scaleb(-high)):f}'
            while text[-1] == '0' and len(text.split('.')[1]) > low:
                text = text[:-1]
            text = text.rstrip('.')
        sign, text = ('-', text[1:]) if text.startswith('-') else ('', text)
        whole, _, fraction = text.partition('.')
        groups = []
        while len(whole) > 3:
            groups.insert(0, whole[-3:])
            whole = whole[:-3]
        out = sign + ','.join([whole] + groups)
        if fraction:
            out += '.' + THIN.join(fraction[i:i + 3] for i in range(0, len(fraction), 3))
        return self.prefix + out + ((' ' + self.suffix) if self.suffix else '')

    def read(self, text):
        """The raw amount a person typing text in this scale means, or None when the text is refused."""
        text = text.strip(' ')
        if self.prefix and text.startswith(self.prefix):
            text = text[len(self.prefix):]
        if self.suffix and text.endswith(self.suffix):
            text = text[:-len(self.suffix)]
        if any(c not in '0123456789., ' + THIN for c in text) or text.count('.') > 1:
            return None
        number = ''.join(c for c in text if c in '0123456789.')
        if not any(c.isdigit() for c in number):
            return None
        if '.' in number and len(number.split('.')[1]) > self.high:
            return None
        return int((Decimal(number) * self.incoming * RAW).to_integral_value(decimal.ROUND_DOWN))


def definitions(path):
    """unit -> list of scales, from the compiled-in table's data file."""
    out = {}
    with open(path, encoding='utf-8') as file:
        for line in file:
            if line.startswith('#') or not line.strip('\n'):
                continue
            fields = line.rstrip('\n').split('\t')
            if len(fields) == 3:
                decimals = int(fields[2])
                scales = [Scale(fields[1], '', '', [(10, decimals)], 0, decimals),
                          Scale('atomic', '', '', [(10, 0)], 0, 0)]
            else:
                scales = []
                for column in fields[5:]:
                    name, prefix, suffix, ratios, low, high = column.split('|')
                    ratios = [tuple(int(n) for n in ratio.split('^')) for ratio in ratios.split('*')]
                    scales.append(Scale(name, prefix, suffix, ratios, int(low), int(high)))
            out[int(fields[0])] = scales
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..', '..', 'kessal', 'display',
                                                            'DefinitionTable.tsv')
    table = definitions(path)
    out = ['# unit\tscale\tmin\tmax\traw amount\tformatted\traw amount read back from the formatted text\n']
    for unit in UNITS:
        scales = table[unit]
        # one whole unit of a unit shown as its short name and in atomic units, and 1.75 of them
        shown = scales[0].incoming if len(scales) == 2 and scales[1].name == 'atomic' else ONE
        amounts = AMOUNTS + [Fraction(int(shown)), Fraction(int(shown)) * Fraction(7, 4)]
        for index, scale in enumerate(scales):
            for low, high in (REQUESTED if unit in FULL else REQUESTED[:1]):
                for amount in amounts:
                    raw = amount * 2**64
                    assert raw.denominator == 1
                    text = scale.format(raw.numerator, low, high)
                    back = scale.read(text)
                    out.append('\t'.join([str(unit), str(index), '' if low is None else str(low),
                                          '' if high is None else str(high), str(raw.numerator), text,
                                          'refused' if back is None else str(back)]) + '\n')
    sys.stdout.write(''.join(out))


if __name__ == '__main__':
    main()
