#pragma once

// The 128-bit number of the public headers, declared without Boost.Multiprecision's arithmetic and I/O:
// <boost/multiprecision/cpp_int.hpp> is one of the costliest headers to parse, and most includers only pass
// the numbers on. A unit that computes with them, or holds a record with them, includes that header itself.
#include <boost/multiprecision/cpp_int/cpp_int_config.hpp>

#include <cstddef>

namespace boost::multiprecision::backends
{
template <std::size_t MinBits, std::size_t MaxBits, cpp_integer_type SignType, cpp_int_check_type Checked,
          class Allocator>
struct cpp_int_backend;
} // namespace boost::multiprecision::backends

namespace redezevado::common::datatypes
{
/// boost::multiprecision::int128_t (signed, unchecked) under its own spelling; evmrpc/eth/helpers/Amount.cpp
/// checks that the two are one type.
using int128_t = boost::multiprecision::number<
    boost::multiprecision::backends::cpp_int_backend<128, 128, boost::multiprecision::signed_magnitude,
                                                     boost::multiprecision::unchecked, void>,
    boost::multiprecision::et_off>;
} // namespace redezevado::common::datatypes
