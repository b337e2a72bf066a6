// SPDX-License-Identifier: MIT
#pragma once

// The digit classes and pair measures that the conditions and the quick-select groups share.
// A digit is 0 to 9; a "value" may also be a sum from 0 to 18. Nothing else restates these sets.
namespace engine {

/// The three-way split of a digit: big 7-9, middle 3-6, small 0-2 (5 is middle here).
enum class SizeClass { Big, Middle, Small };

/// Returns whether v (a digit or a sum 0-18) is odd.
constexpr bool isOdd(int v)
{
    return v % 2 == 1;
}
/// Returns whether digit d is small in the two-way split (0-4); 5 to 9 are big.
constexpr bool isSmall(int d)
{
    return d <= 4;
}
/// Returns whether digit d is big in the two-way split (5-9).
constexpr bool isBig(int d)
{
    return !isSmall(d);
}
/// Returns whether digit d is composite: 0 4 6 8 9 (0 counts as composite, 1 as prime).
constexpr bool isComposite(int d)
{
    return d == 0 || d == 4 || d == 6 || d == 8 || d == 9;
}
/// Returns whether digit d is prime: 1 2 3 5 7.
constexpr bool isPrime(int d)
{
    return !isComposite(d);
}
/// Returns the three-way class of digit d.
constexpr SizeClass sizeClass(int d)
{
    return d >= 7 ? SizeClass::Big : d >= 3 ? SizeClass::Middle : SizeClass::Small;
}
/// Returns the mod-3 route of v (a digit or a sum 0-18).
constexpr int route(int v)
{
    return v % 3;
}
/// Returns the opposite code of digit d: d mod 5, shared by d and d + 5.
constexpr int oppositeCode(int d)
{
    return d % 5;
}

/// Returns the sum t + u (0-18).
constexpr int pairSum(int t, int u)
{
    return t + u;
}
/// Returns the sum tail (t + u) mod 10.
constexpr int sumTail(int t, int u)
{
    return (t + u) % 10;
}
/// Returns the span |t - u|.
constexpr int span(int t, int u)
{
    return t > u ? t - u : u - t;
}

} // namespace engine
