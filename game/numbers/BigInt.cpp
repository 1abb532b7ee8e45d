#include "game/numbers/BigInt.h"

#include <limits>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <ostream>

#include "engine/core/Errors.h"

namespace zaridid {

namespace {

using u128 = unsigned __int128;
constexpr uint64_t B = BigInt::kBase;
constexpr int kInline = BigInt::kInlineLimbs;

constexpr std::array<uint64_t, 20> kPow10 = [] {
    std::array<uint64_t, 20> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Decimal digits of a non-zero value: log10 from the bit length, then one comparison.
int Digits10(uint64_t x) noexcept {
    const int bits = 64 - __builtin_clzll(x);
    const int t = (bits * 1233) >> 12;
    return t + 1 - (x < kPow10[t] ? 1 : 0);
}

// x / 10^k for k <= 18. Each case divides by a constant, which compiles to a multiply
// and a shift; the per-frame digit reads would otherwise pay for a hardware divide.
uint64_t DivPow10(uint64_t x, int k) noexcept {
    switch (k) {
        case 0: return x;
        case 1: return x / 10u;
        case 2: return x / 100u;
        case 3: return x / 1000u;
        case 4: return x / 10000u;
        case 5: return x / 100000u;
        case 6: return x / 1000000u;
        case 7: return x / 10000000u;
        case 8: return x / 100000000u;
        case 9: return x / 1000000000u;
        case 10: return x / 10000000000u;
        case 11: return x / 100000000000u;
        case 12: return x / 1000000000000u;
        case 13: return x / 10000000000000u;
        case 14: return x / 100000000000000u;
        case 15: return x / 1000000000000000u;
        case 16: return x / 10000000000000000u;
        case 17: return x / 100000000000000000u;
        default: return x / 1000000000000000000u;
    }
}

// 128-by-64-bit division by a divisor fixed in advance, through a precomputed
// reciprocal (Moller and Granlund). Every limb of * and / splits a 128-bit value
// this way; a plain 128-bit `/` would be a library call on each one.
class Divider {
public:
    constexpr explicit Divider(uint64_t divisor)
        : shift_(__builtin_clzll(divisor)),
          d_(divisor << shift_),
          v_(static_cast<uint64_t>(~static_cast<u128>(0) / d_)) {}

    // x must be below divisor * 2^64, so that the quotient fits 64 bits.
    uint64_t DivRem(u128 x, uint64_t& rem) const noexcept {
        const u128 n = x << shift_;
        const uint64_t u1 = static_cast<uint64_t>(n >> 64);
        const uint64_t u0 = static_cast<uint64_t>(n);
        const u128 q = static_cast<u128>(v_) * u1 + n;
        uint64_t q1 = static_cast<uint64_t>(q >> 64) + 1;
        uint64_t r = u0 - q1 * d_;
        // Taken about half the time, at random: a mask instead of a branch that would
        // mispredict on every other limb.
        const uint64_t over = 0 - static_cast<uint64_t>(r > static_cast<uint64_t>(q));
        q1 += over;
        r += over & d_;
        if (r >= d_) [[unlikely]] {
            ++q1;
            r -= d_;
        }
        rem = r >> shift_;
        return q1;
    }

private:
    int shift_;
    uint64_t d_;
    uint64_t v_;
};

constexpr Divider kBaseDivider(B);

// Working space for division: on the stack up to about 1100 digits of dividend and
// divisor together, which covers every amount the game normally reaches.
class Scratch {
public:
    uint64_t* Get(size_t n) {
        if (n <= local_.size()) return local_.data();
        heap_ = std::make_unique<uint64_t[]>(n);
        return heap_.get();
    }

private:
    std::array<uint64_t, 64> local_;
    std::unique_ptr<uint64_t[]> heap_;
};

int CompareMag(const uint64_t* a, uint32_t na, const uint64_t* b, uint32_t nb) noexcept {
    if (na != nb) return na < nb ? -1 : 1;
    for (uint32_t i = na; i-- > 0;) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

// r gets na limbs; returns the carry out of the top. Requires na >= nb; r may be a or b.
uint64_t AddMag(const uint64_t* a, uint32_t na, const uint64_t* b, uint32_t nb, uint64_t* r) noexcept {
    uint64_t carry = 0;
    uint32_t i = 0;
    for (; i < nb; ++i) {
        const uint64_t s = a[i] + b[i] + carry;
        carry = s >= B;
        r[i] = carry ? s - B : s;
    }
    for (; i < na; ++i) {
        const uint64_t s = a[i] + carry;
        carry = s >= B;
        r[i] = carry ? s - B : s;
    }
    return carry;
}

// r gets na limbs; requires a >= b. r may be a or b: each limb is read before it is written.
void SubMag(const uint64_t* a, uint32_t na, const uint64_t* b, uint32_t nb, uint64_t* r) noexcept {
    uint64_t borrow = 0;
    uint32_t i = 0;
    for (; i < nb; ++i) {
        const uint64_t x = a[i];
        const uint64_t sub = b[i] + borrow;
        borrow = x < sub;
        r[i] = borrow ? x + B - sub : x - sub;
    }
    for (; i < na; ++i) {
        const uint64_t x = a[i];
        r[i] = borrow && x == 0 ? B - 1 : x - borrow;
        borrow = borrow && x == 0;
    }
}

// r gets na + nb limbs. Products are summed per column in 128 bits and split into
// limb and carry once per column (or per 16 products, which keeps the sum within
// the divider's range), rather than once per product.
void MulMag(const uint64_t* a, uint32_t na, const uint64_t* b, uint32_t nb, uint64_t* r) noexcept {
    constexpr uint32_t kChunk = 16;
    u128 carry = 0;
    for (uint32_t k = 0; k + 1 < na + nb; ++k) {
        const uint32_t first = k >= nb ? k - nb + 1 : 0;
        const uint32_t last = std::min(k, na - 1);
        u128 acc = carry;
        carry = 0;
        uint32_t inChunk = 0;
        for (uint32_t i = first; i <= last; ++i) {
            acc += static_cast<u128>(a[i]) * b[k - i];
            if (++inChunk == kChunk) {
                uint64_t low;
                carry += kBaseDivider.DivRem(acc, low);
                acc = low;
                inChunk = 0;
            }
        }
        carry += kBaseDivider.DivRem(acc, r[k]);
    }
    r[na + nb - 1] = static_cast<uint64_t>(carry);
}

// r gets n limbs and the carry out of the top is returned; f < B, and r may be a.
// Each product x·f splits into high = floor(x·f / B) and low = x·f − high·B from an estimate
// of high that is exact or one too small: low is then below 2B and one compare settles it.
// The estimates of neighbouring limbs do not wait for each other; only a one-bit carry, kept
// as the sign mask of low + previous high + carry − B, passes from limb to limb.
//
// For the counts amounts are usually multiplied by (below 2^32) the estimate is taken in
// double precision, on the floating-point unit, while the integer multiplier computes x·f
// and high·B. Larger factors take the estimate from a precomputed
// reciprocal f·2^64/B and the high half of a 128-bit product (Shoup's method; B < 2^63
// keeps that estimate within one as well).
template <class Estimate>
uint64_t MulSmallWith(const uint64_t* a, uint32_t n, uint64_t f, uint64_t* r, Estimate estimate) noexcept {
    constexpr uint64_t kMinusB = 0 - B;
    int64_t noCarry = -1;   // all ones while no carry comes in from below, zero when one does
    uint64_t previous = 0;  // the high part of the limb below, at most f - 1
    auto limb = [&](uint64_t x) {
        uint64_t high = estimate(x);
        const int64_t over = static_cast<int64_t>(x * f - high * B + kMinusB);  // low - B
        const int64_t lowIsBelowB = over >> 63;  // all ones when the estimate was exact
        const uint64_t low = static_cast<uint64_t>(over) + (B & static_cast<uint64_t>(lowIsBelowB));
        high += static_cast<uint64_t>(lowIsBelowB + 1);
        const int64_t s = static_cast<int64_t>(low + previous + kMinusB + 1) + noCarry;
        noCarry = s >> 63;
        previous = high;
        return static_cast<uint64_t>(s) + (B & static_cast<uint64_t>(noCarry));
    };
    uint32_t i = 0;
    for (; i + 2 <= n; i += 2) {
        const uint64_t x0 = a[i];
        const uint64_t x1 = a[i + 1];
        r[i] = limb(x0);
        r[i + 1] = limb(x1);
    }
    if (i < n) r[i] = limb(a[i]);
    return previous + static_cast<uint64_t>(noCarry + 1);
}

uint64_t MulSmall(const uint64_t* a, uint32_t n, uint64_t f, uint64_t* r) noexcept {
    if (f < (uint64_t(1) << 32)) {
        // f/B made smaller by 2^-50, more than its rounding errors and those of the product
        // below: x·ratio is then below x·f/B and less than one under it, so its truncation is
        // the quotient or one less.
        const double ratio = static_cast<double>(f) * (1.0 / 1e18) * (1.0 - 0x1p-50);
        return MulSmallWith(a, n, f, r, [ratio](uint64_t x) {
            // Limbs are below 2^60, so the conversions are exact and signed ones suffice.
            return static_cast<uint64_t>(static_cast<int64_t>(static_cast<double>(static_cast<int64_t>(x)) * ratio));
        });
    }
    uint64_t unused;
    const uint64_t reciprocal = kBaseDivider.DivRem(static_cast<u128>(f) << 64, unused);
    return MulSmallWith(a, n, f, r, [reciprocal](uint64_t x) {
        return static_cast<uint64_t>((static_cast<u128>(x) * reciprocal) >> 64);
    });
}

// q gets n limbs; returns the remainder. 0 < d < B.
uint64_t DivSmall(const uint64_t* a, uint32_t n, uint64_t d, uint64_t* q) noexcept {
    const Divider div(d);
    uint64_t rem = 0;
    for (uint32_t i = n; i-- > 0;) {
        q[i] = div.DivRem(static_cast<u128>(rem) * B + a[i], rem);
    }
    return rem;
}

// Long division (Knuth's algorithm D in base 10^18). Requires nu >= nv >= 2;
// q gets nu - nv + 1 limbs, r gets nv limbs.
void DivMag(const uint64_t* u, uint32_t nu, const uint64_t* v, uint32_t nv, uint64_t* q, uint64_t* r) {
    Scratch scratch;
    uint64_t* un = scratch.Get(nu + 1 + nv + 1);
    uint64_t* vn = un + nu + 1;
    // Scaling both operands puts the divisor's top limb at B/2 or above, which keeps
    // each estimated quotient limb at most two above the true one.
    const uint64_t f = B / (v[nv - 1] + 1);
    un[nu] = MulSmall(u, nu, f, un);
    vn[nv] = MulSmall(v, nv, f, vn);
    const uint64_t vTop = vn[nv - 1];
    const uint64_t vNext = vn[nv - 2];
    const Divider topDivider(vTop);

    for (uint32_t j = nu - nv + 1; j-- > 0;) {
        uint64_t rhat;
        uint64_t qhat = topDivider.DivRem(static_cast<u128>(un[j + nv]) * B + un[j + nv - 1], rhat);
        while (qhat >= B || static_cast<u128>(qhat) * vNext > static_cast<u128>(rhat) * B + un[j + nv - 2]) {
            --qhat;
            rhat += vTop;
            if (rhat >= B) break;
        }
        uint64_t carry = 0;
        uint64_t borrow = 0;
        for (uint32_t i = 0; i < nv; ++i) {
            uint64_t low;
            carry = kBaseDivider.DivRem(static_cast<u128>(qhat) * vn[i] + carry, low);
            const uint64_t sub = low + borrow;
            borrow = un[i + j] < sub;
            un[i + j] = borrow ? un[i + j] + B - sub : un[i + j] - sub;
        }
        const uint64_t sub = carry + borrow;
        if (un[j + nv] >= sub) {
            un[j + nv] -= sub;
        } else {
            // The estimate was one too large: add the divisor back once.
            --qhat;
            uint64_t c = 0;
            for (uint32_t i = 0; i < nv; ++i) {
                const uint64_t s = un[i + j] + vn[i] + c;
                c = s >= B;
                un[i + j] = c ? s - B : s;
            }
            un[j + nv] = 0;
        }
        q[j] = qhat;
    }
    DivSmall(un, nv, f, r);
}

// Heap blocks of limbs are kept per thread for reuse: a sum or product past the inline
// size is a new value each time, and a call to the allocator would cost more than the
// arithmetic. Blocks of up to 64 limbs (1152 digits) come in four sizes, eight of each
// are kept; larger ones go straight back. The cache is plain data (no guard on each use):
// it keeps nothing until the first block kept registers its emptying at thread exit, and
// nothing again after that has run, so that each use is one compare with its limit.
// Every heap block's size comes from BlockSize, so a size up to 64 is always a cached one.
constexpr uint32_t kSmallestBlock = 8;
constexpr uint32_t kLargestCachedBlock = 64;
constexpr int kBlocksPerSize = 8;

struct BlockCache {
    uint64_t* blocks[4][kBlocksPerSize];
    int count[4];
    int limit;  // blocks kept per size: 0 before registering and after thread exit
    bool closed;
};
thread_local BlockCache tBlocks;

struct BlockCacheCloser {
    ~BlockCacheCloser() {
        for (int c = 0; c < 4; ++c) {
            for (int i = 0; i < tBlocks.count[c]; ++i) delete[] tBlocks.blocks[c][i];
            tBlocks.count[c] = 0;
        }
        tBlocks.limit = 0;
        tBlocks.closed = true;
    }
};

// The cached size for `limbs`, or `limbs` itself past the largest.
inline uint32_t BlockSize(uint32_t limbs) noexcept {
    if (limbs > kLargestCachedBlock) return limbs;
    if (limbs <= kSmallestBlock) return kSmallestBlock;
    return uint32_t(1) << (32 - __builtin_clz(limbs - 1));
}

// 0..3 for the cached sizes 8, 16, 32, 64; only for those.
inline int SizeClass(uint32_t size) noexcept { return __builtin_ctz(size) - 3; }

// A block of at least `limbs` limbs; `limbs` becomes its size.
inline uint64_t* AllocateLimbs(uint32_t& limbs) {
    limbs = BlockSize(limbs);
    if (limbs <= kLargestCachedBlock) {
        const int c = SizeClass(limbs);
        if (tBlocks.count[c] > 0) [[likely]] return tBlocks.blocks[c][--tBlocks.count[c]];
    }
    return new uint64_t[limbs];
}

[[gnu::noinline]] void KeepFirstBlock(uint64_t* block, int sizeClass) noexcept {
    if (tBlocks.closed) {
        delete[] block;
        return;
    }
    static thread_local BlockCacheCloser closer;
    (void)closer;
    tBlocks.limit = kBlocksPerSize;
    tBlocks.blocks[sizeClass][tBlocks.count[sizeClass]++] = block;
}

inline void FreeLimbs(uint64_t* block, uint32_t size) noexcept {
    if (size <= kLargestCachedBlock) {
        const int c = SizeClass(size);
        if (tBlocks.count[c] < tBlocks.limit) [[likely]] {
            tBlocks.blocks[c][tBlocks.count[c]++] = block;
            return;
        }
        if (tBlocks.limit == 0) return KeepFirstBlock(block, c);
    }
    delete[] block;
}

// 10^-k in single precision, for GetPercentage; 0 past the float range.
float TenToMinus(int k) noexcept {
    static constexpr std::array<float, 46> kTable = [] {
        std::array<float, 46> t{};
        double p = 1.0;
        for (size_t i = 0; i < t.size(); ++i, p *= 10.0) t[i] = static_cast<float>(1.0 / p);
        return t;
    }();
    return k >= 0 && k < static_cast<int>(kTable.size()) ? kTable[k] : 0.0f;
}

bool IsSpace(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

BigInt::BigInt(Reserve, uint32_t limbs) : size_(0), cap_(kInline) { Allocate(limbs); }

void BigInt::Allocate(uint32_t limbs) {
    if (limbs > static_cast<uint32_t>(kInline)) {
        heap_ = AllocateLimbs(limbs);
        cap_ = limbs;
    }
}

uint32_t BigInt::StorageFor(uint32_t limbs) noexcept {
    return limbs <= static_cast<uint32_t>(kInline) ? static_cast<uint32_t>(kInline) : BlockSize(limbs);
}

// Inline limbs are copied as a whole block: a fixed-size copy is a few moves, where
// copying only the used limbs would be a call to memmove.
BigInt::BigInt(const BigInt& other) : BigInt(Reserve{}, other.Count()) {
    if (other.OnHeap()) {
        std::copy_n(other.heap_, other.Count(), Limbs());
    } else {
        std::memcpy(inline_, other.inline_, sizeof inline_);
    }
    size_ = other.size_;
}

BigInt::BigInt(BigInt&& other) noexcept : size_(other.size_), cap_(other.cap_) {
    if (other.OnHeap()) {
        heap_ = other.heap_;
        other.cap_ = kInline;
        other.size_ = 0;
    } else {
        std::memcpy(inline_, other.inline_, sizeof inline_);
    }
}

BigInt& BigInt::operator=(const BigInt& other) {
    if (this == &other) return *this;
    const uint32_t n = other.Count();
    if (!OnHeap() && !other.OnHeap()) {
        std::memcpy(inline_, other.inline_, sizeof inline_);
    } else {
        if (n > cap_) {
            uint32_t size = n;
            uint64_t* block = AllocateLimbs(size);
            if (OnHeap()) FreeLimbs(heap_, cap_);
            heap_ = block;
            cap_ = size;
        }
        std::copy_n(other.Limbs(), n, Limbs());
    }
    size_ = other.size_;
    return *this;
}

BigInt& BigInt::operator=(BigInt&& other) noexcept {
    if (this == &other) return *this;
    if (other.OnHeap()) {
        if (OnHeap()) FreeLimbs(heap_, cap_);
        heap_ = other.heap_;
        cap_ = other.cap_;
        size_ = other.size_;
        other.cap_ = kInline;
        other.size_ = 0;
        return *this;
    }
    if (OnHeap()) {
        // Our block has room for any inline value; keep it for reuse.
        std::copy_n(other.inline_, other.Count(), heap_);
    } else {
        std::memcpy(inline_, other.inline_, sizeof inline_);
    }
    size_ = other.size_;
    return *this;
}

void BigInt::FreeHeap() noexcept { FreeLimbs(heap_, cap_); }

void BigInt::Finish(uint32_t count, bool negative) noexcept {
    const uint64_t* limbs = Limbs();
    while (count > 0 && limbs[count - 1] == 0) --count;
    size_ = negative ? -static_cast<int32_t>(count) : static_cast<int32_t>(count);
}

int BigInt::Compare(const BigInt& a, const BigInt& b) noexcept {
    if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
    const int mag = CompareMag(a.Limbs(), a.Count(), b.Limbs(), b.Count());
    return a.Negative() ? -mag : mag;
}

BigInt BigInt::AddSigned(const BigInt& a, const BigInt& b, bool negateB) {
    if (b.IsZero()) return a;
    const bool bNegative = b.Negative() != negateB;
    if (a.IsZero()) return negateB ? -b : b;
    if (a.Negative() == bNegative) {
        return SumOfMagnitudes(a, b);
    }
    const int cmp = CompareMag(a.Limbs(), a.Count(), b.Limbs(), b.Count());
    if (cmp == 0) return BigInt();
    return cmp > 0 ? DifferenceOfMagnitudes(a, b, a.Negative()) : DifferenceOfMagnitudes(b, a, bNegative);
}

// One named result per function, so that it is built in place in the caller.
BigInt BigInt::SumOfMagnitudes(const BigInt& a, const BigInt& b) {
    const bool negative = a.Negative();
    const bool aIsLonger = a.Count() >= b.Count();
    const BigInt& longer = aIsLonger ? a : b;
    const BigInt& shorter = aIsLonger ? b : a;
    const uint32_t n = longer.Count();
    const uint32_t m = shorter.Count();
    // Room for a carry out of the top only when one can happen, so that sums of
    // inline values that stay inline do not allocate.
    const uint64_t topSum = longer.Limbs()[n - 1] + (m == n ? shorter.Limbs()[m - 1] : 0) + 1;
    BigInt r(Reserve{}, topSum >= B ? n + 1 : n);
    uint64_t* dst = r.Limbs();
    const uint64_t carry = AddMag(longer.Limbs(), n, shorter.Limbs(), m, dst);
    // The sum is at least the longer operand, so its top limb is not zero.
    uint32_t count = n;
    if (carry != 0) dst[count++] = carry;
    r.size_ = negative ? -static_cast<int32_t>(count) : static_cast<int32_t>(count);
    return r;
}

BigInt BigInt::DifferenceOfMagnitudes(const BigInt& larger, const BigInt& smaller, bool negative) {
    BigInt r(Reserve{}, larger.Count());
    SubMag(larger.Limbs(), larger.Count(), smaller.Limbs(), smaller.Count(), r.Limbs());
    r.Finish(larger.Count(), negative);
    return r;
}

BigInt BigInt::operator-() const {
    BigInt r(*this);
    r.size_ = -r.size_;
    return r;
}

BigInt operator*(const BigInt& a, const BigInt& b) {
    if (b.Count() == 1) return BigInt::MulWord(a, b.Limbs()[0], b.Negative());
    if (a.Count() == 1) return BigInt::MulWord(b, a.Limbs()[0], a.Negative());
    if (a.IsZero() || b.IsZero()) return BigInt();
    const uint32_t n = a.Count() + b.Count();
    BigInt r(BigInt::Reserve{}, n);
    MulMag(a.Limbs(), a.Count(), b.Limbs(), b.Count(), r.Limbs());
    r.Finish(n, a.Negative() != b.Negative());
    return r;
}

BigInt BigInt::MulWord(const BigInt& a, uint64_t f, bool negative) {
    // One named result on every path, so that it is built in place in the caller.
    BigInt r;
    const uint32_t n = a.Count();
    if (n == 0 || f == 0) return r;
    if (f >= B) [[unlikely]] {
        BigInt factor;
        factor.SetSmall(f, negative);
        r = a * factor;
        return r;
    }
    const uint64_t* src = a.Limbs();
    // Room for the carry out of the top costs nothing while it fits the same storage. Where
    // it would not, the carry into the top limb (at most f) tells whether it can happen, so
    // that products that stay inline do not allocate.
    const bool roomIsFree = StorageFor(n + 1) == StorageFor(n);
    r.Allocate(roomIsFree || static_cast<u128>(src[n - 1]) * f + f >= B ? n + 1 : n);
    uint64_t* dst = r.Limbs();
    const uint64_t carry = MulSmall(src, n, f, dst);
    uint32_t count = n;
    if (carry != 0) dst[count++] = carry;
    r.size_ = a.Negative() != negative ? -static_cast<int32_t>(count) : static_cast<int32_t>(count);
    return r;
}

void BigInt::MulWordInPlace(uint64_t f, bool negative) {
    if (IsZero()) return;
    if (f == 0) {
        size_ = 0;
        return;
    }
    if (f >= B) {
        BigInt factor;
        factor.SetSmall(f, negative);
        *this = *this * factor;
        return;
    }
    const bool resultNegative = Negative() != negative;
    uint32_t count = Count();
    const uint64_t carry = MulSmall(Limbs(), count, f, Limbs());
    if (carry != 0) {
        Grow(count + 1);
        Limbs()[count++] = carry;
    }
    size_ = resultNegative ? -static_cast<int32_t>(count) : static_cast<int32_t>(count);
}

BigInt& BigInt::operator*=(const BigInt& b) {
    if (b.Count() == 1) {
        MulWordInPlace(b.Limbs()[0], b.Negative());
    } else if (Count() == 1) {
        *this = MulWord(b, Limbs()[0], Negative());
    } else {
        *this = *this * b;
    }
    return *this;
}

BigInt BigInt::DivWord(const BigInt& a, uint64_t d, bool negative) {
    if (d == 0) throw engine::DivideByZeroError();
    if (d >= B) {
        BigInt divisor;
        divisor.SetSmall(d, negative);
        return a / divisor;
    }
    if (a.IsZero()) return BigInt();
    const uint32_t n = a.Count();
    BigInt q(Reserve{}, n);
    DivSmall(a.Limbs(), n, d, q.Limbs());
    q.Finish(n, a.Negative() != negative);
    return q;
}

void BigInt::GrowTo(uint32_t limbs) {
    // Half as much again, so that a value growing by += or *= a limb at a time moves rarely.
    uint32_t cap = std::max(limbs, cap_ + cap_ / 2);
    uint64_t* block = AllocateLimbs(cap);
    std::copy_n(Limbs(), Count(), block);
    if (OnHeap()) FreeLimbs(heap_, cap_);
    heap_ = block;
    cap_ = cap;
}

void BigInt::AddInPlace(const BigInt& b, bool negateB) {
    if (b.IsZero()) return;
    const bool bNegative = b.Negative() != negateB;
    if (IsZero()) {
        *this = b;
        size_ = bNegative ? -static_cast<int32_t>(Count()) : static_cast<int32_t>(Count());
        return;
    }
    // b may be this value itself: its limbs are read at each index before that index is written.
    const uint32_t n = Count();
    const uint32_t m = b.Count();
    const bool negative = Negative();
    if (negative == bNegative) {
        const uint32_t longest = std::max(n, m);
        const uint64_t topSum = (n == longest ? Limbs()[n - 1] : 0) + (m == longest ? b.Limbs()[m - 1] : 0) + 1;
        Grow(topSum >= B ? longest + 1 : longest);
        uint64_t* r = Limbs();
        const uint64_t* other = b.Limbs();
        const uint64_t carry = n >= m ? AddMag(r, n, other, m, r) : AddMag(other, m, r, n, r);
        uint32_t count = longest;
        if (carry != 0) r[count++] = carry;
        size_ = negative ? -static_cast<int32_t>(count) : static_cast<int32_t>(count);
        return;
    }
    const int cmp = CompareMag(Limbs(), n, b.Limbs(), m);
    if (cmp == 0) {
        size_ = 0;
    } else if (cmp > 0) {
        SubMag(Limbs(), n, b.Limbs(), m, Limbs());
        Finish(n, negative);
    } else {
        Grow(m);
        SubMag(b.Limbs(), m, Limbs(), n, Limbs());
        Finish(m, bNegative);
    }
}

void BigInt::DivRem(const BigInt& a, const BigInt& b, BigInt& quotient, BigInt& remainder) {
    if (b.IsZero()) throw engine::DivideByZeroError();
    const uint32_t na = a.Count();
    const uint32_t nb = b.Count();
    if (CompareMag(a.Limbs(), na, b.Limbs(), nb) < 0) {
        remainder = a;
        quotient = BigInt();
        return;
    }
    BigInt q(Reserve{}, na - nb + 1);
    BigInt r(Reserve{}, nb);
    if (nb == 1) {
        r.Limbs()[0] = DivSmall(a.Limbs(), na, b.Limbs()[0], q.Limbs());
    } else {
        DivMag(a.Limbs(), na, b.Limbs(), nb, q.Limbs(), r.Limbs());
    }
    q.Finish(na - nb + 1, a.Negative() != b.Negative());
    r.Finish(nb, a.Negative());
    quotient = std::move(q);
    remainder = std::move(r);
}

BigInt operator/(const BigInt& a, const BigInt& b) {
    BigInt q, r;
    BigInt::DivRem(a, b, q, r);
    return q;
}

BigInt operator%(const BigInt& a, const BigInt& b) {
    BigInt q, r;
    BigInt::DivRem(a, b, q, r);
    return r;
}

BigInt BigInt::Pow(const BigInt& x, uint32_t n) {
    BigInt result(1);
    BigInt square(x);
    while (n != 0) {
        if (n & 1) result *= square;
        n >>= 1;
        if (n != 0) square *= square;
    }
    return result;
}

bool BigInt::ParseInto(std::string_view text, BigInt& out) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    if (text.empty()) return false;
    const bool negative = text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
        if (text.empty()) return false;
    }
    while (!text.empty() && text.front() == '0') text.remove_prefix(1);
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    const size_t len = text.size();
    const auto limbs = static_cast<uint32_t>((len + kLimbDigits - 1) / kLimbDigits);
    BigInt r(Reserve{}, limbs);
    uint64_t* dst = r.Limbs();
    for (uint32_t i = 0; i < limbs; ++i) {
        const size_t end = len - i * static_cast<size_t>(kLimbDigits);
        const size_t begin = end > static_cast<size_t>(kLimbDigits) ? end - kLimbDigits : 0;
        uint64_t limb = 0;
        for (size_t k = begin; k < end; ++k) limb = limb * 10 + static_cast<uint64_t>(text[k] - '0');
        dst[i] = limb;
    }
    r.Finish(limbs, negative);
    out = std::move(r);
    return true;
}

BigInt BigInt::Parse(std::string_view text) {
    BigInt r;
    if (!ParseInto(text, r)) throw engine::FormatError("Input string was not in the correct format");
    return r;
}

BigInt BigInt::Parse(const char* text) {
    if (text == nullptr) throw engine::ArgumentNullError("numstr");
    return Parse(std::string_view(text));
}

bool BigInt::TryParse(std::string_view text, BigInt& out) noexcept {
    // Only a failed allocation can throw in ParseInto; a loader treats that as unreadable too.
    try {
        return ParseInto(text, out);
    } catch (...) {
        return false;
    }
}

bool BigInt::TryParse(const char* text, BigInt& out) noexcept {
    return text != nullptr && TryParse(std::string_view(text), out);
}

void BigInt::AppendTo(std::string& out) const {
    const uint32_t n = Count();
    if (n == 0) {
        out.push_back('0');
        return;
    }
    const size_t len = static_cast<size_t>(NumeberOfDigits()) + (Negative() ? 1 : 0);
    const size_t start = out.size();
    out.resize(start + len);
    char* p = out.data() + start + len;
    const uint64_t* limbs = Limbs();
    auto putPair = [&p](uint64_t pair) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * pair, 2);
    };
    for (uint32_t i = 0; i + 1 < n; ++i) {
        uint64_t x = limbs[i];
        for (int k = 0; k < kLimbDigits / 2; ++k, x /= 100) putPair(x % 100);
    }
    uint64_t top = limbs[n - 1];
    for (; top >= 100; top /= 100) putPair(top % 100);
    if (top >= 10) {
        putPair(top);
    } else {
        *--p = static_cast<char>('0' + top);
    }
    if (Negative()) *--p = '-';
}

std::string BigInt::ToString() const {
    std::string s;
    AppendTo(s);
    return s;
}

std::ostream& operator<<(std::ostream& os, const BigInt& value) { return os << value.ToString(); }

int BigInt::NumeberOfDigits() const noexcept {
    const uint32_t n = Count();
    return n == 0 ? 0 : static_cast<int>(n - 1) * kLimbDigits + Digits10(Limbs()[n - 1]);
}

int64_t BigInt::FirstDigits(int n) const noexcept {
    const uint32_t count = Count();
    if (n <= 0 || count == 0) return 0;
    n = std::min(n, kLimbDigits);
    const uint64_t* limbs = Limbs();
    const uint64_t top = limbs[count - 1];
    const int topDigits = Digits10(top);
    uint64_t v;
    if (n <= topDigits) {
        v = DivPow10(top, topDigits - n);
    } else if (count == 1) {
        v = top;
    } else {
        const int more = n - topDigits;
        v = top * kPow10[more] + DivPow10(limbs[count - 2], kLimbDigits - more);
    }
    return Negative() ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
}

BigInt BigInt::GetFirstNDigits(int n) const {
    if (n <= 0 || IsZero()) return BigInt();
    const int digits = NumeberOfDigits();
    if (n >= digits) return *this;
    if (n <= kLimbDigits) return BigInt(FirstDigits(n));
    // Drop the trailing digits: whole limbs first, then a shift inside the limbs.
    const int drop = digits - n;
    const uint32_t skip = static_cast<uint32_t>(drop / kLimbDigits);
    const int shift = drop % kLimbDigits;
    const uint32_t count = Count() - skip;
    const uint64_t* src = Limbs() + skip;
    BigInt r(Reserve{}, count);
    uint64_t* dst = r.Limbs();
    for (uint32_t i = 0; i < count; ++i) {
        const uint64_t high = i + 1 < count ? src[i + 1] % kPow10[shift] : 0;
        dst[i] = src[i] / kPow10[shift] + high * kPow10[kLimbDigits - shift];
    }
    r.Finish(count, Negative());
    return r;
}

int BigInt::DigitFromTop(int k) const noexcept {
    const int fromUnits = NumeberOfDigits() - 1 - k;
    const uint64_t limb = Limbs()[fromUnits / kLimbDigits];
    return static_cast<int>(limb / kPow10[fromUnits % kLimbDigits] % 10);
}

double BigInt::ToDouble() const noexcept {
    const uint32_t n = Count();
    if (n == 0) return 0.0;
    // Three limbs carry more precision than a double holds.
    const uint64_t* limbs = Limbs();
    const uint32_t used = std::min<uint32_t>(n, 3);
    double x = 0.0;
    for (uint32_t i = 0; i < used; ++i) x = x * 1e18 + static_cast<double>(limbs[n - 1 - i]);
    if (n > used) x *= std::pow(1e18, static_cast<double>(n - used));
    return Negative() ? -x : x;
}

BigInt BigInt::FromDouble(double value) {
    if (!std::isfinite(value)) throw engine::OverflowError("Value was either too large or too small for a BigInt.");
    const double whole = std::trunc(value);
    if (std::fabs(whole) < 9.2e18) return BigInt(static_cast<int64_t>(whole));
    // Large doubles are a 53-bit integer times a power of two; both parts are exact.
    int exponent = 0;
    const double mantissa = std::frexp(whole, &exponent);
    const auto m = static_cast<int64_t>(std::ldexp(mantissa, 53));
    return BigInt(m) * Pow(BigInt(2), static_cast<uint32_t>(exponent - 53));
}

BigInt::operator int32_t() const {
    const uint32_t n = Count();
    if (n == 0) return 0;
    const uint64_t v = Limbs()[0];
    const uint64_t limit = Negative() ? 2147483648ull : 2147483647ull;
    if (n > 1 || v > limit) throw engine::OverflowError("Value was either too large or too small for an Int32.");
    return Negative() ? static_cast<int32_t>(-static_cast<int64_t>(v)) : static_cast<int32_t>(v);
}

float BigInt::GetPercentage(const BigInt& lhs, const BigInt& rhs, int precision) {
    if (lhs.IsZero()) return 0.0f;
    if (rhs.IsZero()) throw engine::DivideByZeroError();
    // A non-zero truncated quotient means lhs has reached rhs.
    if (CompareMag(lhs.Limbs(), lhs.Count(), rhs.Limbs(), rhs.Count()) >= 0) return 1.0f;
    precision = std::max(precision, 0);
    const int rhsDigits = rhs.NumeberOfDigits();
    const int lhsDigits = lhs.NumeberOfDigits();
    float whole = 0.0f;
    for (int k = 0; k <= precision && k < rhsDigits; ++k) {
        whole += static_cast<float>(rhs.DigitFromTop(k)) * TenToMinus(k);
    }
    return LeadingPart(lhs, rhsDigits - lhsDigits, precision) / whole;
}

float BigInt::LeadingPart(const BigInt& lhs, int offset, int precision) {
    float part = 0.0f;
    const int lhsDigits = lhs.NumeberOfDigits();
    for (int j = 0; j < lhsDigits && (j == 0 || offset + j <= precision); ++j) {
        part += static_cast<float>(lhs.DigitFromTop(j)) * TenToMinus(offset + j);
    }
    return part;
}

float BigInt::GetPercentageOfPowerOfTen(const BigInt& lhs, uint32_t exponent, int precision) {
    if (lhs.IsZero()) return 0.0f;
    // 10^exponent has exponent + 1 digits, the first a one: the whole is 1.
    const int64_t rhsDigits = int64_t(exponent) + 1;
    const int lhsDigits = lhs.NumeberOfDigits();
    if (lhsDigits >= rhsDigits) return 1.0f;
    const int64_t offset = rhsDigits - lhsDigits;
    // Past the float range (or the asked precision) only the first digit would count, at 0.
    if (offset > int64_t(std::numeric_limits<int>::max() / 2)) return 0.0f;
    return LeadingPart(lhs, int(offset), std::max(precision, 0));
}

}  // namespace zaridid

namespace zaridid {

int BigInt::CompareToDigitTimesPowerOfTen(const BigInt& value, int digit, uint32_t exponent) noexcept {
    if (value.Negative() || value.IsZero()) return -1;
    // digit × 10^exponent is one limb L = digit × 10^(exponent mod 18) (below 10^18 for a
    // single digit) at limb position exponent / 18, with zero limbs under it.
    const uint32_t position = exponent / 18;
    uint64_t top = uint64_t(digit);
    for (uint32_t i = 0; i < exponent % 18; ++i) top *= 10;
    const uint32_t count = value.Count();
    if (count != position + 1) return count > position + 1 ? 1 : -1;
    const uint64_t* limbs = value.Limbs();
    if (limbs[position] != top) return limbs[position] > top ? 1 : -1;
    for (uint32_t i = 0; i < position; ++i)
        if (limbs[i] != 0) return 1;
    return 0;
}

}  // namespace zaridid
