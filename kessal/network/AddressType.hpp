#pragma once

#include <cstdint>

namespace kessal::network
{
/// The kind of address of a notary endpoint. Stored in notary contracts as the record enumeration of the same
/// numbers; the translations and the printer are in kessal/protobuf/NotaryTranslations.hpp.
enum class AddressType : std::uint8_t
{
    Error = 0,
    IPV4 = 1,
    IPV6 = 2,
    Onion = 3,
    EEP = 4,
    Inproc = 5,
};
} // namespace kessal::network
