#pragma once

#include <optional>
#include <string_view>

#include "kessal/identifier/Account.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/HDSeed.hpp"
#include "kessal/identifier/Notary.hpp"
#include "kessal/identifier/Nym.hpp"
#include "kessal/identifier/Types.hpp"
#include "kessal/identifier/UnitDefinition.hpp"
#include "kessal/network/zeromq/Frame.hpp"
#include "kessal/util/alloc/Aware.hpp"

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::protobuf
{
class Identifier;
} // namespace kessal::protobuf

// Making identifiers, one family per kind (Identifier = generic, NymID, NotaryID, UnitID, AccountID, SeedID).
// None of them throws; each failure is logged and gives the invalid identifier (algorithm 0, type 0) in the
// requested class, unless said otherwise.
//
// FromBase58: reads the text form. An empty text gives an empty identifier of the kind. The kind is what the
//   caller expects, not what it gets: a generic text takes the expected type, while any other type in the
//   text is kept (a nym text read as a notary stays a nym). Bytes after the hash and subtype are ignored.
//   Failures are logged at trace level.
// FromBase58Checked: the reader for text from outside (RPC, command line, pages). It refuses, with an error
//   line, everything the reader above refuses and also an empty text, a text whose type is not the expected
//   one (any valid type for generic), an unknown algorithm, a missing hash and trailing bytes.
// FromHash: the bytes become the hash when their number fits the algorithm (default blake2b256); otherwise an
//   error line and an identifier of the kind without hash.
// FromPreimage: the hash of the bytes with the algorithm (default blake2b256).
// FromProtobuf: the record form. The kind's own type is required (any type for generic); a hash whose size
//   does not fit the algorithm is refused ("wrong hash size"). Failures are logged at error level.
// FromRandom: random hash bytes of the algorithm's size; failures give an empty identifier of the kind.
// FromZMQ: a message frame holding the record form; a frame that does not parse gives the invalid identifier.
namespace kessal::identifier
{
// Generic
[[nodiscard]] auto IdentifierFromBase58(const api::Crypto& crypto, std::string_view text,
                                        util::alloc::Default alloc = {}) noexcept -> Generic;
[[nodiscard]] auto IdentifierFromBase58Checked(const api::Crypto& crypto, std::string_view text,
                                               util::alloc::Default alloc = {}) noexcept
    -> std::optional<Generic>;
[[nodiscard]] auto IdentifierFromHash(std::string_view bytes, util::alloc::Default alloc = {}) noexcept
    -> Generic;
[[nodiscard]] auto IdentifierFromHash(std::string_view bytes, Algorithm algorithm,
                                      util::alloc::Default alloc = {}) noexcept -> Generic;
[[nodiscard]] auto IdentifierFromPreimage(std::string_view preimage, util::alloc::Default alloc = {}) noexcept
    -> Generic;
[[nodiscard]] auto IdentifierFromPreimage(std::string_view preimage, Algorithm algorithm,
                                          util::alloc::Default alloc = {}) noexcept -> Generic;
[[nodiscard]] auto IdentifierFromProtobuf(std::string_view serialized,
                                          util::alloc::Default alloc = {}) noexcept -> Generic;
[[nodiscard]] auto IdentifierFromProtobuf(const protobuf::Identifier& record,
                                          util::alloc::Default alloc = {}) noexcept -> Generic;
[[nodiscard]] auto IdentifierFromRandom(util::alloc::Default alloc = {}) noexcept -> Generic;
[[nodiscard]] auto IdentifierFromRandom(Algorithm algorithm, util::alloc::Default alloc = {}) noexcept
    -> Generic;
[[nodiscard]] auto IdentifierFromZMQ(std::string_view bytes, util::alloc::Default alloc = {}) noexcept
    -> Generic;

// Nym
[[nodiscard]] auto NymIDFromBase58(const api::Crypto& crypto, std::string_view text,
                                   util::alloc::Default alloc = {}) noexcept -> Nym;
[[nodiscard]] auto NymIDFromBase58Checked(const api::Crypto& crypto, std::string_view text,
                                          util::alloc::Default alloc = {}) noexcept -> std::optional<Nym>;
[[nodiscard]] auto NymIDFromHash(std::string_view bytes, util::alloc::Default alloc = {}) noexcept -> Nym;
[[nodiscard]] auto NymIDFromHash(std::string_view bytes, Algorithm algorithm,
                                 util::alloc::Default alloc = {}) noexcept -> Nym;
[[nodiscard]] auto NymIDFromPreimage(std::string_view preimage, util::alloc::Default alloc = {}) noexcept
    -> Nym;
[[nodiscard]] auto NymIDFromPreimage(std::string_view preimage, Algorithm algorithm,
                                     util::alloc::Default alloc = {}) noexcept -> Nym;
[[nodiscard]] auto NymIDFromProtobuf(std::string_view serialized, util::alloc::Default alloc = {}) noexcept
    -> Nym;
[[nodiscard]] auto NymIDFromProtobuf(const protobuf::Identifier& record,
                                     util::alloc::Default alloc = {}) noexcept -> Nym;
[[nodiscard]] auto NymIDFromRandom(util::alloc::Default alloc = {}) noexcept -> Nym;
[[nodiscard]] auto NymIDFromRandom(Algorithm algorithm, util::alloc::Default alloc = {}) noexcept -> Nym;
[[nodiscard]] auto NymIDFromZMQ(std::string_view bytes, util::alloc::Default alloc = {}) noexcept -> Nym;

// Notary
[[nodiscard]] auto NotaryIDFromBase58(const api::Crypto& crypto, std::string_view text,
                                      util::alloc::Default alloc = {}) noexcept -> Notary;
[[nodiscard]] auto NotaryIDFromBase58Checked(const api::Crypto& crypto, std::string_view text,
                                             util::alloc::Default alloc = {}) noexcept
    -> std::optional<Notary>;
[[nodiscard]] auto NotaryIDFromHash(std::string_view bytes, util::alloc::Default alloc = {}) noexcept
    -> Notary;
[[nodiscard]] auto NotaryIDFromHash(std::string_view bytes, Algorithm algorithm,
                                    util::alloc::Default alloc = {}) noexcept -> Notary;
[[nodiscard]] auto NotaryIDFromPreimage(std::string_view preimage, util::alloc::Default alloc = {}) noexcept
    -> Notary;
[[nodiscard]] auto NotaryIDFromPreimage(std::string_view preimage, Algorithm algorithm,
                                        util::alloc::Default alloc = {}) noexcept -> Notary;
[[nodiscard]] auto NotaryIDFromProtobuf(std::string_view serialized, util::alloc::Default alloc = {}) noexcept
    -> Notary;
[[nodiscard]] auto NotaryIDFromProtobuf(const protobuf::Identifier& record,
                                        util::alloc::Default alloc = {}) noexcept -> Notary;
[[nodiscard]] auto NotaryIDFromRandom(util::alloc::Default alloc = {}) noexcept -> Notary;
[[nodiscard]] auto NotaryIDFromRandom(Algorithm algorithm, util::alloc::Default alloc = {}) noexcept
    -> Notary;
[[nodiscard]] auto NotaryIDFromZMQ(std::string_view bytes, util::alloc::Default alloc = {}) noexcept
    -> Notary;

// UnitDefinition
[[nodiscard]] auto UnitIDFromBase58(const api::Crypto& crypto, std::string_view text,
                                    util::alloc::Default alloc = {}) noexcept -> UnitDefinition;
[[nodiscard]] auto UnitIDFromBase58Checked(const api::Crypto& crypto, std::string_view text,
                                           util::alloc::Default alloc = {}) noexcept
    -> std::optional<UnitDefinition>;
[[nodiscard]] auto UnitIDFromHash(std::string_view bytes, util::alloc::Default alloc = {}) noexcept
    -> UnitDefinition;
[[nodiscard]] auto UnitIDFromHash(std::string_view bytes, Algorithm algorithm,
                                  util::alloc::Default alloc = {}) noexcept -> UnitDefinition;
[[nodiscard]] auto UnitIDFromPreimage(std::string_view preimage, util::alloc::Default alloc = {}) noexcept
    -> UnitDefinition;
[[nodiscard]] auto UnitIDFromPreimage(std::string_view preimage, Algorithm algorithm,
                                      util::alloc::Default alloc = {}) noexcept -> UnitDefinition;
[[nodiscard]] auto UnitIDFromProtobuf(std::string_view serialized, util::alloc::Default alloc = {}) noexcept
    -> UnitDefinition;
[[nodiscard]] auto UnitIDFromProtobuf(const protobuf::Identifier& record,
                                      util::alloc::Default alloc = {}) noexcept -> UnitDefinition;
[[nodiscard]] auto UnitIDFromRandom(util::alloc::Default alloc = {}) noexcept -> UnitDefinition;
[[nodiscard]] auto UnitIDFromRandom(Algorithm algorithm, util::alloc::Default alloc = {}) noexcept
    -> UnitDefinition;
[[nodiscard]] auto UnitIDFromZMQ(std::string_view bytes, util::alloc::Default alloc = {}) noexcept
    -> UnitDefinition;

// Account
[[nodiscard]] auto AccountIDFromBase58(const api::Crypto& crypto, std::string_view text,
                                       util::alloc::Default alloc = {}) noexcept -> Account;
[[nodiscard]] auto AccountIDFromBase58Checked(const api::Crypto& crypto, std::string_view text,
                                              util::alloc::Default alloc = {}) noexcept
    -> std::optional<Account>;
[[nodiscard]] auto AccountIDFromHash(std::string_view bytes, AccountSubtype subtype,
                                     util::alloc::Default alloc = {}) noexcept -> Account;
[[nodiscard]] auto AccountIDFromHash(std::string_view bytes, AccountSubtype subtype, Algorithm algorithm,
                                     util::alloc::Default alloc = {}) noexcept -> Account;
[[nodiscard]] auto AccountIDFromPreimage(std::string_view preimage, AccountSubtype subtype,
                                         util::alloc::Default alloc = {}) noexcept -> Account;
[[nodiscard]] auto AccountIDFromPreimage(std::string_view preimage, AccountSubtype subtype,
                                         Algorithm algorithm, util::alloc::Default alloc = {}) noexcept
    -> Account;
[[nodiscard]] auto AccountIDFromProtobuf(std::string_view serialized,
                                         util::alloc::Default alloc = {}) noexcept -> Account;
[[nodiscard]] auto AccountIDFromProtobuf(const protobuf::Identifier& record,
                                         util::alloc::Default alloc = {}) noexcept -> Account;
[[nodiscard]] auto AccountIDFromRandom(AccountSubtype subtype, util::alloc::Default alloc = {}) noexcept
    -> Account;
[[nodiscard]] auto AccountIDFromRandom(AccountSubtype subtype, Algorithm algorithm,
                                       util::alloc::Default alloc = {}) noexcept -> Account;
[[nodiscard]] auto AccountIDFromZMQ(std::string_view bytes, util::alloc::Default alloc = {}) noexcept
    -> Account;

// HDSeed
[[nodiscard]] auto SeedIDFromBase58(const api::Crypto& crypto, std::string_view text,
                                    util::alloc::Default alloc = {}) noexcept -> HDSeed;
[[nodiscard]] auto SeedIDFromBase58Checked(const api::Crypto& crypto, std::string_view text,
                                           util::alloc::Default alloc = {}) noexcept -> std::optional<HDSeed>;
[[nodiscard]] auto SeedIDFromHash(std::string_view bytes, util::alloc::Default alloc = {}) noexcept -> HDSeed;
[[nodiscard]] auto SeedIDFromHash(std::string_view bytes, Algorithm algorithm,
                                  util::alloc::Default alloc = {}) noexcept -> HDSeed;
[[nodiscard]] auto SeedIDFromPreimage(std::string_view preimage, util::alloc::Default alloc = {}) noexcept
    -> HDSeed;
[[nodiscard]] auto SeedIDFromPreimage(std::string_view preimage, Algorithm algorithm,
                                      util::alloc::Default alloc = {}) noexcept -> HDSeed;
[[nodiscard]] auto SeedIDFromProtobuf(std::string_view serialized, util::alloc::Default alloc = {}) noexcept
    -> HDSeed;
[[nodiscard]] auto SeedIDFromProtobuf(const protobuf::Identifier& record,
                                      util::alloc::Default alloc = {}) noexcept -> HDSeed;
[[nodiscard]] auto SeedIDFromRandom(util::alloc::Default alloc = {}) noexcept -> HDSeed;
[[nodiscard]] auto SeedIDFromRandom(Algorithm algorithm, util::alloc::Default alloc = {}) noexcept -> HDSeed;
[[nodiscard]] auto SeedIDFromZMQ(std::string_view bytes, util::alloc::Default alloc = {}) noexcept -> HDSeed;

// The frame forms of the FromZMQ readers: the frame's bytes.
[[nodiscard]] inline auto IdentifierFromZMQ(const network::zeromq::Frame& frame,
                                            util::alloc::Default alloc = {}) noexcept -> Generic
{
    return IdentifierFromZMQ(frame.Bytes(), alloc);
}
[[nodiscard]] inline auto NymIDFromZMQ(const network::zeromq::Frame& frame,
                                       util::alloc::Default alloc = {}) noexcept -> Nym
{
    return NymIDFromZMQ(frame.Bytes(), alloc);
}
[[nodiscard]] inline auto NotaryIDFromZMQ(const network::zeromq::Frame& frame,
                                          util::alloc::Default alloc = {}) noexcept -> Notary
{
    return NotaryIDFromZMQ(frame.Bytes(), alloc);
}
[[nodiscard]] inline auto UnitIDFromZMQ(const network::zeromq::Frame& frame,
                                        util::alloc::Default alloc = {}) noexcept -> UnitDefinition
{
    return UnitIDFromZMQ(frame.Bytes(), alloc);
}
[[nodiscard]] inline auto AccountIDFromZMQ(const network::zeromq::Frame& frame,
                                           util::alloc::Default alloc = {}) noexcept -> Account
{
    return AccountIDFromZMQ(frame.Bytes(), alloc);
}
[[nodiscard]] inline auto SeedIDFromZMQ(const network::zeromq::Frame& frame,
                                        util::alloc::Default alloc = {}) noexcept -> HDSeed
{
    return SeedIDFromZMQ(frame.Bytes(), alloc);
}
} // namespace kessal::identifier
