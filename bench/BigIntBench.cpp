// Amount arithmetic and the money notation, side by side with GMP and
// Boost.Multiprecision at the sizes amounts reach in a run (30, 120, 330 digits).
// Every benchmark reports "allocs/iter": heap allocations inside its timed loop.
#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include <gmpxx.h>

#include <boost/multiprecision/cpp_int.hpp>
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
    const bool negative = text[0] == '-';
    const char* digits = text.c_str() + negative;
    const int count = static_cast<int>(text.size()) - negative;
    out.clear();
    if (count <= 3) {
        out = text;
        return;
    }
    const int rest = count % 3;
    if (negative) out.push_back('-');
    out.append(digits, rest == 0 ? 3 : rest);
    if (rest == 1 && digits[1] != '0') {
        out.push_back('.');
        out.push_back(digits[1]);
    }
    const int group = (count - 1) / 3;
    if (count <= 15) {
        out.append(NUtils::letter[group - 1]);
    } else {
        out.push_back(NUtils::_alphabet[((group - 5) / 26) % 26]);
        out.push_back(NUtils::_alphabet[(group - 5) % 26]);
    }
}

template <class Num>
struct Impl;

template <>
struct Impl<BigInt> {
    static constexpr const char* kSuffix = "";
    static BigInt Parse(const std::string& s) { return BigInt::Parse(s); }
    static std::string Text(const BigInt& x) { return x.ToString(); }
    static void Format(const BigInt& x, std::string& out) { NUtils::FormatMoney(x, out); }
    static int64_t Lead(const BigInt& x) { return x.NumeberOfDigits() * 1000 + x.FirstDigits(3); }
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
};

template <>
struct Impl<mp::cpp_int> : BoostImpl<mp::cpp_int> {
    static constexpr const char* kSuffix = "_PeerBoost";
};

template <>
struct Impl<Boost512> : BoostImpl<Boost512> {
    static constexpr const char* kSuffix = "_PeerBoost512";
};

std::string Digits(int count, uint64_t seed) {
    std::mt19937_64 rng(seed);
    std::string s(static_cast<size_t>(count), '0');
    for (char& c : s) c = static_cast<char>('0' + rng() % 10);
    s[0] = static_cast<char>('1' + rng() % 9);
    return s;
}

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

template <class Num>
void RegisterSize(int digits) {
    const std::string a = Digits(digits, 1);
    const std::string b = Digits(digits, 2);
    const std::string half = Digits(digits / 2, 3);
    // The worst case for <: equal lengths that differ only in the last digit.
    std::string aPlus = a;
    aPlus.back() = aPlus.back() == '9' ? '8' : static_cast<char>(aPlus.back() + 1);
    const std::string n = std::to_string(digits) + Impl<Num>::kSuffix;
    auto add = [](const Num& x, const Num& y) -> Num { return x + y; };
    auto sub = [](const Num& x, const Num& y) -> Num { return x - y; };
    auto mul = [](const Num& x, const Num& y) -> Num { return x * y; };
    auto div = [](const Num& x, const Num& y) -> Num { return x / y; };
    auto less = [](const Num& x, const Num& y) -> bool { return x < y; };
    benchmark::RegisterBenchmark(("BM_BigInt_Add" + n).c_str(), Binary<Num, decltype(add)>, a, b, add);
    benchmark::RegisterBenchmark(("BM_BigInt_Sub" + n).c_str(), Binary<Num, decltype(sub)>, a, b, sub);
    benchmark::RegisterBenchmark(("BM_BigInt_Mul" + n).c_str(), Binary<Num, decltype(mul)>, a, b, mul);
    benchmark::RegisterBenchmark(("BM_BigInt_Div" + n).c_str(), Binary<Num, decltype(div)>, a, half, div);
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
    Impl<Num>::Format(x, out);
    const AllocationsInLoop allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&x);
        Impl<Num>::Format(x, out);
        benchmark::DoNotOptimize(out.data());
    }
    allocations.Report(state);
}

void FormatMoneyReturned(benchmark::State& state) {
    const BigInt x = BigInt::Parse(Digits(40, 5));
    const AllocationsInLoop allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&x);
        benchmark::DoNotOptimize(NUtils::FormatMoney(x));
    }
    allocations.Report(state);
}

void SnprintfDouble(benchmark::State& state, double value) {
    char buffer[64];
    const AllocationsInLoop allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&value);
        benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.1f", value));
        benchmark::DoNotOptimize(buffer);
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
            m.amount += m.production * m.count;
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
void* GmpReallocate(void* p, size_t, size_t size) {
    zaridid::bench::CountAllocation();
    return std::realloc(p, size);
}
void GmpFree(void* p, size_t) { std::free(p); }

template <class Num>
void RegisterAll() {
    for (int digits : {30, 120, 330}) RegisterSize<Num>(digits);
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
    benchmark::RegisterBenchmark("BM_FormatMoney_40_PeerSnprintfDouble", SnprintfDouble, 1.2345);
    benchmark::RegisterBenchmark("BM_FormatMoney_40_PeerSnprintfDoubleWhole", SnprintfDouble, 1.2345e39);
    benchmark::RegisterBenchmark("BM_FormatMoney_40_PeerGmp", FormatMoney<mpz_class>, 40);
    benchmark::RegisterBenchmark("BM_FormatMoney_40_PeerBoost", FormatMoney<mp::cpp_int>, 40);
    benchmark::RegisterBenchmark("BM_FormatMoney_330", FormatMoney<BigInt>, 330);
    benchmark::RegisterBenchmark("BM_FormatMoney_330_PeerGmp", FormatMoney<mpz_class>, 330);
    return true;
}();

}  // namespace
