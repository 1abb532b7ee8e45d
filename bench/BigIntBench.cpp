// Amount arithmetic and the money notation, side by side with GMP and
// Boost.Multiprecision at the sizes amounts reach in a run (30, 120, 300 digits).
// Mul multiplies two amounts of the size; MulCount multiplies an amount by a count (a
// machine integer), as the production does every cycle; the InPlace cases are += and *=.
// Every benchmark reports "allocs/iter": heap allocations inside its timed loop.
//
// Budgets (tools/bench-check reads these lines from the output of a release build):
//   budget BM_BigInt_Add30 / BM_BigInt_Add30_PeerGmp <= 2
//   budget BM_BigInt_Add300 / BM_BigInt_Add300_PeerGmp <= 2
//   budget BM_BigInt_MulCount30 / BM_BigInt_MulCount30_PeerGmp <= 2
//   budget BM_BigInt_MulCount300 / BM_BigInt_MulCount300_PeerGmp <= 2
//   budget BM_BigInt_AddInPlace30 / BM_BigInt_AddInPlace30_PeerGmp <= 2
//   budget BM_BigInt_AddInPlace300 / BM_BigInt_AddInPlace300_PeerGmp <= 2
//   budget BM_BigInt_MulCountInPlace30 / BM_BigInt_MulCountInPlace30_PeerGmp <= 2
//   budget BM_BigInt_MulCountInPlace300 / BM_BigInt_MulCountInPlace300_PeerGmp <= 2
//   budget BM_FormatMoney_40 / BM_FormatMoney_40_PeerSnprintfDouble <= 1
#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include <gmpxx.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "game/numbers/BigInt.h"
#include "game/numbers/NUtils.h"

namespace {

using zaridid::BigInt;
using zaridid::NUtils;
namespace mp = boost::multiprecision;
// Boost with room for 512 bits (154 digits) inside the object before it allocates.
using Boost512 = mp::number<
    mp::cpp_int_backend<512, 0, mp::signed_magnitude, mp::unchecked, std::allocator<mp::limb_type>>>;

using zaridid::bench::AllocationsInLoop;

// The notation from a digit string, for peers that can only give us their digits.
void FormatFromText(const std::string& text, std::string& out) {
    // negative serves as 0 or 1: it steps over the sign and takes it out of the digit count.
    const bool negative = text[0] == '-';
    const char* digits = text.c_str() + negative;
    const int count = static_cast<int>(text.size()) - negative;
    out.clear();
    // Short numbers are copied whole, sign included. Past this point there are at least four
    // digits, so digits[1] exists and group is at least 1.
    if (count <= 3) {
        out = text;
        return;
    }
    // The leading part has one to three digits, with a remainder of 0 meaning three. A decimal
    // follows only a single leading digit and is dropped when it is 0; digits are cut, not
    // rounded. 1234567 has 7 digits, so rest is 1 and the text starts with 1.2, while 1999 starts
    // with 1.9 and 1000 with a bare 1.
    const int rest = count % 3;
    if (negative) out.push_back('-');
    out.append(digits, rest == 0 ? 3 : rest);
    if (rest == 1 && digits[1] != '0') {
        out.push_back('.');
        out.push_back(digits[1]);
    }
    // The number of whole groups of three after the leading part: 1 for 4 to 6 digits, 4 for 13 to
    // 15, 5 for 16 to 18.
    const int group = (count - 1) / 3;
    if (count <= 15) {
        out.append(NUtils::letter[group - 1]);
    } else {
        // Two-letter suffixes count from group 5 in base 26. 40 digits give group 13 and the
        // indexes 0 and 8; 330 digits give group 109 and the indexes 4 and 0.
        out.push_back(NUtils::_alphabet[((group - 5) / 26) % 26]);
        out.push_back(NUtils::_alphabet[(group - 5) % 26]);
    }
}

// Gives each number type the same static interface, so one benchmark template serves them all, and
// a suffix that tells their benchmark names apart. The primary template has no body, so a type
// without a specialization fails to compile.
template <class Num>
struct Impl;

template <>
struct Impl<BigInt> {
    static constexpr const char* kSuffix = "";
    static BigInt Parse(const std::string& s) { return BigInt::Parse(s); }
    static std::string Text(const BigInt& x) { return x.ToString(); }
    static void Format(const BigInt& x, std::string& out) { NUtils::FormatMoney(x, out); }
    static int64_t Lead(const BigInt& x) { return x.NumeberOfDigits() * 1000 + x.FirstDigits(3); }
    static void AddProduct(BigInt& amount, const BigInt& production, int count) { amount += production * count; }
};

template <>
struct Impl<mpz_class> {
    static constexpr const char* kSuffix = "_PeerGmp";
    static mpz_class Parse(const std::string& s) { return mpz_class(s); }
    static std::string Text(const mpz_class& x) { return x.get_str(); }
    // The digits go to a stack buffer sized from mpz_sizeinbase, so only GMP's own
    // scratch space allocates.
    static void Format(const mpz_class& x, std::string& out) {
        char buffer[512];
        if (mpz_sizeinbase(x.get_mpz_t(), 10) + 2 > sizeof buffer) return FormatFromText(x.get_str(), out);
        mpz_get_str(buffer, 10, x.get_mpz_t());
        FormatFromText(buffer, out);
    }
    static int64_t Lead(const mpz_class& x) {
        char buffer[512];
        mpz_get_str(buffer, 10, x.get_mpz_t());
        const auto digits = static_cast<int64_t>(std::strlen(buffer));
        return digits * 1000 + (buffer[0] - '0') * 100 + (buffer[1] - '0') * 10 + (buffer[2] - '0');
    }
    static void AddProduct(mpz_class& amount, const mpz_class& production, int count) {
        mpz_addmul_ui(amount.get_mpz_t(), production.get_mpz_t(), static_cast<unsigned long>(count));
    }
};

template <class Boost>
struct BoostImpl {
    static Boost Parse(const std::string& s) { return Boost(s); }
    static std::string Text(const Boost& x) { return x.str(); }
    static void Format(const Boost& x, std::string& out) { FormatFromText(x.str(), out); }
    static int64_t Lead(const Boost& x) {
        const std::string s = x.str();
        return static_cast<int64_t>(s.size()) * 1000 + std::stoi(s.substr(0, 3));
    }
    static void AddProduct(Boost& amount, const Boost& production, int count) { amount += production * count; }
};

template <>
struct Impl<mp::cpp_int> : BoostImpl<mp::cpp_int> {
    static constexpr const char* kSuffix = "_PeerBoost";
};

template <>
struct Impl<Boost512> : BoostImpl<Boost512> {
    static constexpr const char* kSuffix = "_PeerBoost512";
};

// A fixed seed gives the same digits in each run and for each library, so they work on equal
// operands. The first digit is never 0, which keeps the length exact; count must be at least 1.
std::string Digits(int count, uint64_t seed) {
    std::mt19937_64 rng(seed);
    std::string s(static_cast<size_t>(count), '0');
    for (char& c : s) c = static_cast<char>('0' + rng() % 10);
    s[0] = static_cast<char>('1' + rng() % 9);
    return s;
}

// Our type is measured through its value operators, as the game writes `a + b`: the result
// is a new value, inline up to 126 digits. Each peer is measured at its best ordinary use:
// GMP's mpz functions into a result made before the loop, Boost's operators assigned to
// one.
template <class Num, class Op>
void Binary(benchmark::State& state, const std::string& a, const std::string& b, Op op) {
    const Num x = Impl<Num>::Parse(a);
    const Num y = Impl<Num>::Parse(b);
    const AllocationsInLoop allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&x);
        benchmark::DoNotOptimize(&y);
        auto r = op(x, y);
        benchmark::DoNotOptimize(r);
    }
    allocations.Report(state);
}

// For the peers: op(r, x, y) writes into a result made (and grown to the result's size)
// before the loop.
template <class Num, class Op>
void BinaryInto(benchmark::State& state, const std::string& a, const std::string& b, Op op) {
    const Num x = Impl<Num>::Parse(a);
    const Num y = Impl<Num>::Parse(b);
    Num r;
    op(r, x, y);
    const AllocationsInLoop allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&x);
        benchmark::DoNotOptimize(&y);
        op(r, x, y);
        benchmark::DoNotOptimize(&r);
    }
    allocations.Report(state);
}

// The count amounts are multiplied or divided by: a cycle count, hidden from the optimiser.
constexpr long kCount = 37;

// op(x) changes x in place. The value is set back to its start every `period` iterations,
// which keeps it within the limbs of the size named (x *= 37 four times adds 6 digits);
// the copy is the same for every type and costs a fraction of one operation per iteration.
template <class Num, class Op>
void InPlace(benchmark::State& state, const std::string& a, int period, Op op) {
    const Num start = Impl<Num>::Parse(a);
    Num x = start;
    const AllocationsInLoop allocations;
    int left = period;
    for (auto _ : state) {
        op(x);
        benchmark::DoNotOptimize(&x);
        if (--left == 0) {
            x = start;
            left = period;
        }
    }
    allocations.Report(state);
}

template <class Num>
struct Ops {
    static auto Add() { return [](const Num& x, const Num& y) -> Num { return x + y; }; }
    static auto Sub() { return [](const Num& x, const Num& y) -> Num { return x - y; }; }
    static auto Mul() { return [](const Num& x, const Num& y) -> Num { return x * y; }; }
    static auto Div() { return [](const Num& x, const Num& y) -> Num { return x / y; }; }
    static auto MulCount() {
        return [](const Num& x, const Num&) -> Num {
            long count = kCount;
            benchmark::DoNotOptimize(count);
            return x * count;
        };
    }
    static auto DivCount() {
        return [](const Num& x, const Num&) -> Num {
            long count = kCount;
            benchmark::DoNotOptimize(count);
            return x / count;
        };
    }
    static auto AddInPlace(const Num& y) {
        return [y](Num& x) { x += y; };
    }
    static auto MulCountInPlace() {
        return [](Num& x) {
            long count = kCount;
            benchmark::DoNotOptimize(count);
            x *= count;
        };
    }
};

template <>
struct Ops<mpz_class> {
    using Into = void (*)(mpz_class&, const mpz_class&, const mpz_class&);
    static Into Add() {
        return [](mpz_class& r, const mpz_class& x, const mpz_class& y) {
            mpz_add(r.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
        };
    }
    static Into Sub() {
        return [](mpz_class& r, const mpz_class& x, const mpz_class& y) {
            mpz_sub(r.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
        };
    }
    static Into Mul() {
        return [](mpz_class& r, const mpz_class& x, const mpz_class& y) {
            mpz_mul(r.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
        };
    }
    static Into Div() {
        return [](mpz_class& r, const mpz_class& x, const mpz_class& y) {
            mpz_tdiv_q(r.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
        };
    }
    static Into MulCount() {
        return [](mpz_class& r, const mpz_class& x, const mpz_class&) {
            unsigned long count = kCount;
            benchmark::DoNotOptimize(count);
            mpz_mul_ui(r.get_mpz_t(), x.get_mpz_t(), count);
        };
    }
    static Into DivCount() {
        return [](mpz_class& r, const mpz_class& x, const mpz_class&) {
            unsigned long count = kCount;
            benchmark::DoNotOptimize(count);
            mpz_tdiv_q_ui(r.get_mpz_t(), x.get_mpz_t(), count);
        };
    }
    static auto AddInPlace(const mpz_class& y) {
        return [y](mpz_class& x) { mpz_add(x.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t()); };
    }
    static auto MulCountInPlace() {
        return [](mpz_class& x) {
            unsigned long count = kCount;
            benchmark::DoNotOptimize(count);
            mpz_mul_ui(x.get_mpz_t(), x.get_mpz_t(), count);
        };
    }
};

// Boost assigns each result to one made before the loop.
template <class Boost>
struct BoostOps {
    using Into = void (*)(Boost&, const Boost&, const Boost&);
    static Into Add() {
        return [](Boost& r, const Boost& x, const Boost& y) { r = x + y; };
    }
    static Into Sub() {
        return [](Boost& r, const Boost& x, const Boost& y) { r = x - y; };
    }
    static Into Mul() {
        return [](Boost& r, const Boost& x, const Boost& y) { r = x * y; };
    }
    static Into Div() {
        return [](Boost& r, const Boost& x, const Boost& y) { r = x / y; };
    }
    static Into MulCount() {
        return [](Boost& r, const Boost& x, const Boost&) {
            long count = kCount;
            benchmark::DoNotOptimize(count);
            r = x * count;
        };
    }
    static Into DivCount() {
        return [](Boost& r, const Boost& x, const Boost&) {
            long count = kCount;
            benchmark::DoNotOptimize(count);
            r = x / count;
        };
    }
    static auto AddInPlace(const Boost& y) {
        return [y](Boost& x) { x += y; };
    }
    static auto MulCountInPlace() {
        return [](Boost& x) {
            long count = kCount;
            benchmark::DoNotOptimize(count);
            x *= count;
        };
    }
};
template <>
struct Ops<mp::cpp_int> : BoostOps<mp::cpp_int> {};
template <>
struct Ops<Boost512> : BoostOps<Boost512> {};

template <class Num, class Op>
void RegisterBinary(const std::string& name, const std::string& a, const std::string& b, Op op) {
    if constexpr (std::is_same_v<Num, BigInt>) {
        benchmark::RegisterBenchmark(name.c_str(), Binary<Num, Op>, a, b, op);
    } else {
        benchmark::RegisterBenchmark(name.c_str(), BinaryInto<Num, Op>, a, b, op);
    }
}

template <class Num>
void RegisterSize(int digits) {
    const std::string a = Digits(digits, 1);
    const std::string b = Digits(digits, 2);
    const std::string half = Digits(digits / 2, 3);
    // The worst case for <: equal lengths that differ only in the last digit.
    std::string aPlus = a;
    aPlus.back() = aPlus.back() == '9' ? '8' : static_cast<char>(aPlus.back() + 1);
    // In place, the value starts with a 1 so that its growth between resets keeps it
    // within the limbs of the size named.
    std::string growing = a;
    growing[0] = '1';
    const std::string n = std::to_string(digits) + Impl<Num>::kSuffix;
    auto less = [](const Num& x, const Num& y) -> bool { return x < y; };
    RegisterBinary<Num>("BM_BigInt_Add" + n, a, b, Ops<Num>::Add());
    RegisterBinary<Num>("BM_BigInt_Sub" + n, a, b, Ops<Num>::Sub());
    RegisterBinary<Num>("BM_BigInt_Mul" + n, a, b, Ops<Num>::Mul());
    RegisterBinary<Num>("BM_BigInt_Div" + n, a, half, Ops<Num>::Div());
    RegisterBinary<Num>("BM_BigInt_MulCount" + n, a, b, Ops<Num>::MulCount());
    RegisterBinary<Num>("BM_BigInt_DivCount" + n, a, b, Ops<Num>::DivCount());
    const Num y = Impl<Num>::Parse(b);
    benchmark::RegisterBenchmark(("BM_BigInt_AddInPlace" + n).c_str(), InPlace<Num, decltype(Ops<Num>::AddInPlace(y))>,
                                 growing, 1024, Ops<Num>::AddInPlace(y));
    benchmark::RegisterBenchmark(("BM_BigInt_MulCountInPlace" + n).c_str(),
                                 InPlace<Num, decltype(Ops<Num>::MulCountInPlace())>, growing, 4,
                                 Ops<Num>::MulCountInPlace());
    benchmark::RegisterBenchmark(("BM_BigInt_Less" + n).c_str(), Binary<Num, decltype(less)>, a, aPlus, less);
    benchmark::RegisterBenchmark(("BM_BigInt_ToString" + n).c_str(), [a](benchmark::State& state) {
        const Num x = Impl<Num>::Parse(a);
        const AllocationsInLoop allocations;
        for (auto _ : state) benchmark::DoNotOptimize(Impl<Num>::Text(x));
        allocations.Report(state);
    });
    benchmark::RegisterBenchmark(("BM_BigInt_Parse" + n).c_str(), [a](benchmark::State& state) {
        const AllocationsInLoop allocations;
        for (auto _ : state) benchmark::DoNotOptimize(Impl<Num>::Parse(a));
        allocations.Report(state);
    });
}

// Digit count and the three leading digits, as the notation needs them.
template <class Num>
void Lead(benchmark::State& state) {
    const Num x = Impl<Num>::Parse(Digits(40, 4));
    const AllocationsInLoop allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&x);
        benchmark::DoNotOptimize(Impl<Num>::Lead(x));
    }
    allocations.Report(state);
}

template <class Num>
void FormatMoney(benchmark::State& state, int digits) {
    const Num x = Impl<Num>::Parse(Digits(digits, 5));
    std::string out;
    // One call before counting lets out grow to its final size, so the loop shows the steady cost
    // of reusing the buffer.
    Impl<Num>::Format(x, out);
    const AllocationsInLoop allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&x);
        Impl<Num>::Format(x, out);
        benchmark::DoNotOptimize(out.data());
    }
    allocations.Report(state);
}

// Formats the same number as the 40-digit FormatMoney benchmark, since length and seed match, but
// gets a new string each time; the gap between the two is the cost of returning it.
void FormatMoneyReturned(benchmark::State& state) {
    const BigInt x = BigInt::Parse(Digits(40, 5));
    const AllocationsInLoop allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&x);
        benchmark::DoNotOptimize(NUtils::FormatMoney(x));
    }
    allocations.Report(state);
}

// The notation of an amount kept as a double, the ordinary way: the suffix group from the
// exponent, the leading part printed with "%.2f", then the suffix.
void SnprintfDouble(benchmark::State& state, double value) {
    std::string out;
    const AllocationsInLoop allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&value);
        const int group = static_cast<int>(std::log10(value)) / 3;
        const double lead = value / std::pow(1000.0, group);
        char buffer[32];
        int len = std::snprintf(buffer, sizeof buffer, "%.2f", lead);
        if (group <= 4) {
            buffer[len++] = NUtils::letter[group - 1][0];
        } else {
            buffer[len++] = NUtils::_alphabet[((group - 5) / 26) % 26];
            buffer[len++] = NUtils::_alphabet[(group - 5) % 26];
        }
        out.assign(buffer, static_cast<size_t>(len));
        benchmark::DoNotOptimize(out.data());
    }
    allocations.Report(state);
}

// One frame of the production screen: 200 manufactures each add their output,
// check whether the next upgrade is affordable, and redraw their amount.
template <class Num>
void Frame(benchmark::State& state) {
    struct Manufacture {
        Num amount, production, price;
        int count;
        std::string label;
    };
    std::vector<Manufacture> shop;
    for (int i = 0; i < 200; ++i) {
        shop.push_back({Impl<Num>::Parse(Digits(38 + i % 5, 10 + i)), Impl<Num>::Parse(Digits(25 + i % 3, 500 + i)),
                        Impl<Num>::Parse(Digits(40, 900 + i)), 1 + i % 50, std::string()});
        Impl<Num>::Format(shop.back().amount, shop.back().label);
    }
    int affordable = 0;
    const AllocationsInLoop allocations;
    for (auto _ : state) {
        for (Manufacture& m : shop) {
            Impl<Num>::AddProduct(m.amount, m.production, m.count);
            affordable += m.amount >= m.price;
            Impl<Num>::Format(m.amount, m.label);
        }
        benchmark::DoNotOptimize(affordable);
    }
    allocations.Report(state);
}

void* GmpAllocate(size_t size) {
    zaridid::bench::CountAllocation();
    return std::malloc(size);
}
// A resize counts as one allocation even if realloc can extend the block in place.
void* GmpReallocate(void* p, size_t, size_t size) {
    zaridid::bench::CountAllocation();
    return std::realloc(p, size);
}
void GmpFree(void* p, size_t) { std::free(p); }

template <class Num>
void RegisterAll() {
    for (int digits : {30, 120, 300}) RegisterSize<Num>(digits);
    benchmark::RegisterBenchmark((std::string("BM_BigInt_Lead40") + Impl<Num>::kSuffix).c_str(), Lead<Num>);
    benchmark::RegisterBenchmark((std::string("BM_BigInt_Frame200") + Impl<Num>::kSuffix).c_str(), Frame<Num>);
}

const bool kRegistered = [] {
    // GMP allocates through malloc, not operator new; count its blocks too.
    mp_set_memory_functions(GmpAllocate, GmpReallocate, GmpFree);
    RegisterAll<BigInt>();
    RegisterAll<mpz_class>();
    RegisterAll<mp::cpp_int>();
    RegisterAll<Boost512>();
    benchmark::RegisterBenchmark("BM_FormatMoney_40", FormatMoney<BigInt>, 40);
    benchmark::RegisterBenchmark("BM_FormatMoney_40_Returned", FormatMoneyReturned);
    benchmark::RegisterBenchmark("BM_FormatMoney_40_PeerSnprintfDouble", SnprintfDouble, 1.2345e39);
    benchmark::RegisterBenchmark("BM_FormatMoney_40_PeerGmp", FormatMoney<mpz_class>, 40);
    benchmark::RegisterBenchmark("BM_FormatMoney_40_PeerBoost", FormatMoney<mp::cpp_int>, 40);
    benchmark::RegisterBenchmark("BM_FormatMoney_300", FormatMoney<BigInt>, 300);
    benchmark::RegisterBenchmark("BM_FormatMoney_300_PeerGmp", FormatMoney<mpz_class>, 300);
    return true;
}();

}  // namespace
