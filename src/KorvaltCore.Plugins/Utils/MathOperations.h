/*
 * Applies an arithmetic operation chosen at run time to two numbers of one type.
 */
#pragma once

#include "KorvaltCore.Plugins/Enums.h"

#include <stdexcept>

namespace KorvaltCore::Tools::MathOperations {

/// Throws `std::domain_error` for a divisor of 0, also with floats.
template <class Number>
Number Do(MathOperation operation, Number a, Number b) {
    switch (operation) {
    case MathOperation::Add:
        return a + b;
    case MathOperation::Sub:
        return a - b;
    case MathOperation::Multiply:
        return a * b;
    case MathOperation::Divide:
        // Tested first, since an integer division by zero is undefined and a float one gives
        // infinity or NaN.
        if (b == 0) {
            throw std::domain_error("Division by zero");
        }
        return a / b;
    }
    // Reached for a value outside the enumeration; the first operand comes back unchanged.
    return a;
}

}
