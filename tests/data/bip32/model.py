# Independent model of the library's HD derivation, for its tests. Usage:
#   model.py CURVE SEED_HEX [INDEX ...]   (CURVE 1 secp256k1, 2 Ed25519; an index may end in h for hardened)
# prints: private key, chain code, public key, parent fingerprint (hex), then xprv and xpub of the node
# (secp256k1 only). Ed25519 nodes use the secp256k1 arithmetic of BIP-32 throughout; only the root's public
# part is the Ed25519 point of the root scalar (plus one zero byte), and the final private key is expanded as
# an Ed25519 seed (private key = seed + public key).
import hashlib, hmac, sys
from ecdsa import SECP256k1

N, G = SECP256k1.order, SECP256k1.generator
P = 2**255 - 19
D = -121665 * pow(121666, P - 2, P) % P
BY = 4 * pow(5, P - 2, P) % P
def ed_x(y):  # the even x of the point with this y
    u, v = (y * y - 1) % P, (D * y * y + 1) % P
    x = pow(u * pow(v, P - 2, P), (P + 3) // 8, P)
    x = x if (v * x * x - u) % P == 0 else x * pow(2, (P - 1) // 4, P) % P
    return P - x if x & 1 else x
BX = ed_x(BY)

def ed_add(a, b):
    (x1, y1), (x2, y2) = a, b
    t = D * x1 * x2 * y1 * y2 % P
    return ((x1 * y2 + x2 * y1) * pow(1 + t, P - 2, P) % P, (y1 * y2 + x1 * x2) * pow(1 - t, P - 2, P) % P)

def ed_base(scalar):  # the clamped scalar times the Ed25519 base point, encoded
    s = bytearray(scalar); s[0] &= 248; s[31] = (s[31] & 127) | 64
    k, q, r = int.from_bytes(s, 'little'), (BX, BY), (0, 1)
    while k:
        r, q, k = (ed_add(r, q) if k & 1 else r), ed_add(q, q), k >> 1
    return (r[1] | ((r[0] & 1) << 255)).to_bytes(32, 'little')

def sec(k):
    p = G * k
    return bytes([2 + (p.y() & 1)]) + p.x().to_bytes(32, 'big')

def b58check(b):
    b += hashlib.sha256(hashlib.sha256(b).digest()).digest()[:4]
    n, a = int.from_bytes(b, 'big'), '123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz'
    s = ''
    while n: n, r = divmod(n, 58); s = a[r] + s
    return '1' * (len(b) - len(b.lstrip(b'\0'))) + s

curve, seed = int(sys.argv[1]), bytes.fromhex(sys.argv[2])
path = [int(i[:-1]) | 0x80000000 if i.endswith('h') else int(i) for i in sys.argv[3:]]
I = hmac.new(b'Bitcoin seed', seed, hashlib.sha512).digest()
k, c = I[:32], I[32:]
pub = sec(int.from_bytes(k, 'big')) if curve == 1 else ed_base(k) + b'\0'
fp = 0
for i in path:
    fp = int.from_bytes(hashlib.new('ripemd160', hashlib.sha256(pub).digest()).digest()[:4], 'big')
    data = (b'\0' + k if i >= 0x80000000 else pub) + i.to_bytes(4, 'big')
    I = hmac.new(c, data, hashlib.sha512).digest()
    t = int.from_bytes(I[:32], 'big')
    assert t < N and (t + int.from_bytes(k, 'big')) % N, 'invalid child'
    k, c = ((t + int.from_bytes(k, 'big')) % N).to_bytes(32, 'big'), I[32:]
    pub = sec(int.from_bytes(k, 'big'))
if curve == 2:
    pub = ed_base(hashlib.sha512(k).digest()[:32])
    k = k + pub
print(k.hex(), c.hex(), pub.hex(), '%08x' % fp)
if curve == 1:
    head = bytes([len(path)]) + fp.to_bytes(4, 'big') + (path[-1] if path else 0).to_bytes(4, 'big') + c
    print(b58check(bytes.fromhex('0488ade4') + head + b'\0' + k), b58check(bytes.fromhex('0488b21e') + head + pub))
