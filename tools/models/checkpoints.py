#!/usr/bin/python3
"""Writes the built-in checkpoint files of kessal/blockchain/params/checkpoints/.

Run with Debian's own interpreter (python3-bitcoinlib imports only there):
    /usr/bin/python3 tools/models/checkpoints.py kessal/blockchain/params/checkpoints

Only the genesis entry of a chain is known here, so every file holds one block. Chains whose genesis block
is known carry it with its compact filters (BIP-158 basic, computed below, and the library's own type 88),
the others a stub entry. Genesis bytes: Bitcoin main, testnet3 and regtest from python3-bitcoinlib; Litecoin
main and testnet4 as litecoind 0.21 (Debian) reports them with `getblock <hash> 0`, captured offline once.
"""

import hashlib
import json
import os
import struct
import sys

from bitcoin.core import CBlock, CoreMainParams, CoreRegTestParams, CoreTestNetParams  # python3-bitcoinlib

LTC_MAIN = (
    "010000000000000000000000000000000000000000000000000000000000000000000000d9ced4ed1130f7b7faad9be25323ffafa33232"
    "a17c3edf6cfd97bee6bafbdd97b9aa8e4ef0ff0f1ecd513f7c010100000001000000000000000000000000000000000000000000000000"
    "0000000000000000ffffffff4804ffff001d0104404e592054696d65732030352f4f63742f32303131205374657665204a6f62732c2041"
    "70706c65e280997320566973696f6e6172792c2044696573206174203536ffffffff0100f2052a010000004341040184710fa689ad5023"
    "690c80f3a49c8f13f8d45b8c857fbcbc8bc4a8e4d3eb4b10f4d4604fa08dce601aaf0f470216fe1b51850b4acf21b179c45070ac7b03a9"
    "ac00000000"
)
LTC_TEST = (
    "010000000000000000000000000000000000000000000000000000000000000000000000d9ced4ed1130f7b7faad9be25323ffafa33232"
    "a17c3edf6cfd97bee6bafbdd97f60ba158f0ff0f1ee1790400010100000001000000000000000000000000000000000000000000000000"
    "0000000000000000ffffffff4804ffff001d0104404e592054696d65732030352f4f63742f32303131205374657665204a6f62732c2041"
    "70706c65e280997320566973696f6e6172792c2044696573206174203536ffffffff0100f2052a010000004341040184710fa689ad5023"
    "690c80f3a49c8f13f8d45b8c857fbcbc8bc4a8e4d3eb4b10f4d4604fa08dce601aaf0f470216fe1b51850b4acf21b179c45070ac7b03a9"
    "ac00000000"
)
# Ticker, chain number, genesis bytes and the filter types the chain keeps (its basic type and 88).
BTC = CoreMainParams.GENESIS_BLOCK.serialize().hex()
TNBTC = CoreTestNetParams.GENESIS_BLOCK.serialize().hex()
REGTEST = CoreRegTestParams.GENESIS_BLOCK.serialize().hex()
GENESIS = {
    "BTC": (1, BTC, (0, 88), True),
    "tnBTC": (2, TNBTC, (0, 88), True),
    "BCH": (3, BTC, (1, 88), True),
    "tnBCH": (4, TNBTC, (1, 88), True),
    "LTC": (7, LTC_MAIN, (0, 88), True),
    "tnLTC": (8, LTC_TEST, (0, 88), True),
    "BSV": (11, BTC, (1, 88), False),
    "tnBSV": (12, TNBTC, (1, 88), False),
    "XEC": (13, BTC, (1, 88), True),
    "tnXEC": (14, TNBTC, (1, 88), True),
    "UNITTEST": (2147483647, REGTEST, (0, 1, 88), False),
}

# Every defined chain: ticker and number (the stub files).
CHAINS = {
    "BTC": 1, "tnBTC": 2, "BCH": 3, "tnBCH": 4, "ETH": 5, "ETHropsten": 6, "LTC": 7, "tnLTC": 8, "PKT": 9,
    "tnPKT": 10, "BSV": 11, "tnBSV": 12, "XEC": 13, "tnXEC": 14, "CSPR": 15, "tCSPR": 16, "tn4BCH": 17,
    "DASH": 18, "tnDASH": 19, "ETHgoerli": 20, "ETHsepolia": 21, "ETHholesovice": 22, "ALGO": 23, "AR": 24,
    "AVAX": 25, "BNB": 26, "BSC": 27, "BTS": 28, "BTG": 29, "ADA": 30, "CELO": 31, "CHZ": 32, "ATOM": 33,
    "DCR": 34, "DOGE": 35, "tnDOGE": 36, "EOS": 37, "EGLD": 38, "ETC": 39, "ETHkovan": 40, "ETHmorden": 41,
    "ETHolympic": 42, "ETHrinkeby": 43, "EXP": 44, "FCT": 45, "FTM": 46, "FIL": 47, "FLOW": 48, "ONE": 49,
    "HBAR": 50, "HNT": 51, "HT": 52, "ICX": 53, "MIOTA": 54, "ICP": 55, "KDA": 56, "KLAY": 57, "KSM": 58,
    "MAID": 59, "tnMAID": 60, "MINA": 61, "XMR": 62, "tnXMR": 63, "NEAR": 64, "XEM": 65, "tnNEM": 66,
    "NEO": 67, "NXT": 68, "tnNXT": 69, "OKB": 70, "POA": 71, "tnPOA": 72, "DOT": 73, "MATIC": 74, "QTUM": 75,
    "QNT": 76, "RVN": 77, "XRP": 78, "tnXRP": 79, "SCRT": 80, "SC": 81, "tnSC": 82, "SOL": 83, "STX": 84,
    "STEEM": 85, "tnSTEEM": 86, "XLM": 87, "THETA": 88, "RUNE": 89, "LUNA": 90, "XTZ": 91, "TFUEL": 92,
    "TRX": 93, "VET": 94, "WAVES": 95, "tnWAVES": 96, "XDC": 97, "ZEC": 98, "ZIL": 99, "NMC": 100,
    "tnNMC": 101, "tn4BTC": 102, "0G": 103, "0Ggalileo": 104, "UNITTEST": 2147483647,
}
# The two stub files that name their chain's genesis although the library never uses it.
STUB_HASH = {
    "ETH": "d4e56740f876aef8c010b86a40d5f56745a118d0906a34e69aec8c0db1cb8fa3",
    "ETHropsten": "41941023680923e0fe4d74a34bdac8141f2540e3ae90623718e47d66d1ca4a2d",
}
ZERO = "00" * 32
# Merged mining: start block and parent chain.
MERGED_MINING = {"NMC": (0, 1), "tnNMC": (0, 2)}


def sha256d(data):
    return hashlib.sha256(hashlib.sha256(data).digest()).digest()


def siphash24(key, data):
    """SipHash-2-4 with a 16-byte key."""
    mask = (1 << 64) - 1
    k0, k1 = struct.unpack("<QQ", key)
    v = [k0 ^ 0x736F6D6570736575, k1 ^ 0x646F72616E646F6D, k0 ^ 0x6C7967656E657261, k1 ^ 0x7465646279746573]

    def rotl(x, b):
        return ((x << b) | (x >> (64 - b))) & mask

    def rounds(n):
        for _ in range(n):
            v[0] = (v[0] + v[1]) & mask
            v[1] = rotl(v[1], 13) ^ v[0]
            v[0] = rotl(v[0], 32)
            v[2] = (v[2] + v[3]) & mask
            v[3] = rotl(v[3], 16) ^ v[2]
            v[0] = (v[0] + v[3]) & mask
            v[3] = rotl(v[3], 21) ^ v[0]
            v[2] = (v[2] + v[1]) & mask
            v[1] = rotl(v[1], 17) ^ v[2]
            v[2] = rotl(v[2], 32)

    tail = len(data) % 8
    for i in range(0, len(data) - tail, 8):
        m = struct.unpack_from("<Q", data, i)[0]
        v[3] ^= m
        rounds(2)
        v[0] ^= m
    last = (len(data) & 0xFF) << 56
    for i, byte in enumerate(data[len(data) - tail:]):
        last |= byte << (8 * i)
    v[3] ^= last
    rounds(2)
    v[0] ^= last
    v[2] ^= 0xFF
    rounds(4)
    return v[0] ^ v[1] ^ v[2] ^ v[3]


def compact_size(n):
    if n < 253:
        return bytes([n])
    if n < 0x10000:
        return b"\xfd" + struct.pack("<H", n)
    if n < 0x100000000:
        return b"\xfe" + struct.pack("<I", n)
    return b"\xff" + struct.pack("<Q", n)


def gcs(elements, key, p, m):
    """A Golomb-coded set as BIP-158 builds it: N, then every delta Golomb-Rice coded, zero gaps included."""
    items = sorted(set(e for e in elements if e))
    n = len(items)
    f = n * m
    values = sorted((siphash24(key, e) * f) >> 64 for e in items)
    bits = []
    last = 0
    for value in values:
        delta = value - last
        last = value
        bits.extend([1] * (delta >> p) + [0])
        bits.extend((delta >> i) & 1 for i in range(p - 1, -1, -1))
    while len(bits) % 8:
        bits.append(0)
    body = bytes(int("".join(map(str, bits[i:i + 8])), 2) for i in range(0, len(bits), 8))
    return compact_size(n) + body


def pushes(script):
    """The data pushes of a script, in order (a malformed tail ends the list)."""
    out = []
    i = 0
    while i < len(script):
        op = script[i]
        i += 1
        if 1 <= op <= 75:
            size = op
        elif op == 0x4C:
            size = script[i]
            i += 1
        elif op == 0x4D:
            size = struct.unpack_from("<H", script, i)[0]
            i += 2
        elif op == 0x4E:
            size = struct.unpack_from("<I", script, i)[0]
            i += 4
        else:
            continue
        if i + size > len(script):
            break
        out.append(script[i:i + size])
        i += size
    return out


def es_elements(data):
    """Elements of a push under the library's own filter type: keys, key hashes and their halves."""
    size = len(data)
    if size in (20, 32, 33):
        return [data]
    if size == 64:
        return [data[:32], data[32:], data]
    if size == 65:
        return [data[1:33], data[33:], data]
    return []


def filters(block):
    """The basic (BIP-158) and type-88 filters of a block of coinbase transactions (a generation input
    adds no outpoint)."""
    basic, es = [], []
    for tx in block.vtx:
        es.append(tx.GetTxid())
        for txin in tx.vin:
            if not txin.prevout.is_null():
                es.append(txin.prevout.hash + struct.pack("<I", txin.prevout.n))
            for data in pushes(bytes(txin.scriptSig)):
                es.extend(es_elements(data))
        for txout in tx.vout:
            script = bytes(txout.scriptPubKey)
            if script and script[0] != 0x6A:
                basic.append(script)
            for data in pushes(script):
                es.extend(es_elements(data))
    key = block.GetHash()[:16]
    return gcs(basic, key, 19, 784931), gcs(es, key, 23, 12558895)


def printed(value, indent=""):
    """The library's JSON printer: four blanks per level, one member or element per line."""
    step = indent + "    "
    if isinstance(value, dict):
        body = ",\n".join(step + json.dumps(k) + ": " + printed(v, step) for k, v in value.items())
        return "{\n" + body + "\n" + indent + "}"
    if isinstance(value, list):
        body = ",\n".join(step + printed(v, step) for v in value)
        return "[\n" + body + "\n" + indent + "]"
    return json.dumps(value)


def genesis_entry(raw, types, cfhash):
    block = CBlock.deserialize(bytes.fromhex(raw))
    basic, es = filters(block)
    cfilters = []
    for kind in types:
        encoded = es if kind == 88 else basic
        filter_hash = sha256d(encoded)
        entry = {"type": str(kind), "cfheader": sha256d(filter_hash + bytes(32)).hex(), "prior_cfheader": ZERO,
                 "cfilter": encoded.hex()}
        if cfhash and kind == 88:
            entry["cfhash"] = filter_hash.hex()
        cfilters.append(entry)
    return {
        "height": 0,
        "time": block.nTime if cfhash else 0,
        "current_block_hash": block.GetHash().hex(),
        "prior_block_hash": ZERO,
        **({"work": "01"} if cfhash else {}),
        "block_contents": raw,
        "cfilter_data": cfilters,
    }


def main(folder):
    for ticker, number in CHAINS.items():
        if ticker in GENESIS:
            _, raw, types, full = GENESIS[ticker]
            entry = genesis_entry(raw, types, full)
        else:
            entry = {"height": 0, "time": 0, "current_block_hash": STUB_HASH.get(ticker, ZERO),
                     "prior_block_hash": ZERO, "cfilter_data": [{"type": "0", "cfheader": ZERO}]}
        chain = {}
        if ticker in MERGED_MINING:
            start, parent = MERGED_MINING[ticker]
            chain["merged_mining"] = [{"start_block": start, "parent_blockchain": parent}]
        chain["blocks"] = [entry]
        text = printed({str(number): chain}) + "\n"
        with open(os.path.join(folder, ticker + ".json"), "w", encoding="ascii") as out:
            out.write(text)


if __name__ == "__main__":
    main(sys.argv[1])
