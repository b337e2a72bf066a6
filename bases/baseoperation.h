// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The base set operations: two pasted bases, normalised and combined by one operation.
namespace bases {

/// The operations of the selector, in its item order.
enum class Operation {
    Intersection,    ///< item 0 "AB交集": in both bases
    Union,           ///< item 1 "AB合并": in either base
    MutualExclusion, ///< item 2 "AB互斥": in exactly one base
    AMinusB,         ///< item 3 "A排除B": in base A only
    BMinusA,         ///< item 4 "B排除A": in base B only
};

/// Returns the operation of selector item `index`; any index past the first four is B minus A.
Operation operationFromIndex(int index);

/// What a base operation writes back.
struct BaseResult
{
    std::string baseA; ///< base A's normalised memo text
    std::string baseB; ///< base B's normalised memo text
    int distinctA = 0; ///< how many different numbers base A holds
    int distinctB = 0; ///< how many different numbers base B holds
    std::vector<int>
        numbers; ///< the combined numbers (0-99), in the order the membership step leaves
};

/// Normalises both bases (code-page text) and combines them; returns nothing, and changes
/// nothing, when either base has no characters at all.
std::optional<BaseResult> combineBases(std::string_view baseA, std::string_view baseB,
                                       Operation operation);

} // namespace bases
