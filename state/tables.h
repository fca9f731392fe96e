// Fixed-size tables indexed like the rules write them: every bound starts at 0
// and includes its upper end, so a rule that counts from 1 simply leaves
// element 0 alone. Debug and sanitizer builds check every index.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#if !defined(NDEBUG) || defined(BELVORIX_BOUNDS_CHECK)
#define BELVORIX_CHECKS_BOUNDS 1
#else
#define BELVORIX_CHECKS_BOUNDS 0
#endif

namespace belvorix {

[[noreturn]] inline void indexOutOfRange(long index, long upper)
{
    std::fprintf(stderr, "belvorix: index %ld outside 0..%ld\n", index, upper);
    std::abort();
}

template <std::size_t Upper>
inline std::size_t checkedIndex(long i)
{
#if BELVORIX_CHECKS_BOUNDS
    if (i < 0 || i > static_cast<long>(Upper)) indexOutOfRange(i, static_cast<long>(Upper));
#endif
    return static_cast<std::size_t>(i);
}

// One dimension, indices 0..Upper.
template <class T, std::size_t Upper>
class Tab {
public:
    static constexpr std::size_t upper = Upper;

    T& operator()(long i) { return d_[checkedIndex<Upper>(i)]; }
    const T& operator()(long i) const { return d_[checkedIndex<Upper>(i)]; }
    T& operator[](long i) { return (*this)(i); }
    const T& operator[](long i) const { return (*this)(i); }

    void fill(const T& v) { d_.fill(v); }
    T* begin() { return d_.data(); }
    T* end() { return d_.data() + d_.size(); }
    const T* begin() const { return d_.data(); }
    const T* end() const { return d_.data() + d_.size(); }
    bool operator==(const Tab&) const = default;

private:
    std::array<T, Upper + 1> d_{};
};

// Two dimensions, (0..U1, 0..U2).
template <class T, std::size_t U1, std::size_t U2>
class Tab2 {
public:
    T& operator()(long i, long j) { return d_[checkedIndex<U1>(i) * (U2 + 1) + checkedIndex<U2>(j)]; }
    const T& operator()(long i, long j) const
    {
        return d_[checkedIndex<U1>(i) * (U2 + 1) + checkedIndex<U2>(j)];
    }
    void fill(const T& v) { d_.fill(v); }
    bool operator==(const Tab2&) const = default;

private:
    std::array<T, (U1 + 1) * (U2 + 1)> d_{};
};

// Three dimensions, (0..U1, 0..U2, 0..U3).
template <class T, std::size_t U1, std::size_t U2, std::size_t U3>
class Tab3 {
public:
    T& operator()(long i, long j, long k) { return d_[offset(i, j, k)]; }
    const T& operator()(long i, long j, long k) const { return d_[offset(i, j, k)]; }
    void fill(const T& v) { d_.fill(v); }
    bool operator==(const Tab3&) const = default;

private:
    static std::size_t offset(long i, long j, long k)
    {
        return (checkedIndex<U1>(i) * (U2 + 1) + checkedIndex<U2>(j)) * (U3 + 1) + checkedIndex<U3>(k);
    }
    std::array<T, (U1 + 1) * (U2 + 1) * (U3 + 1)> d_{};
};

} // namespace belvorix
