#pragma once

#include <cstdint>
#include <string>

#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/BlockchainAccountData.pb.h"
#include "kessal/protobuf/BlockchainAddress.pb.h"
#include "kessal/protobuf/BlockchainDeterministicAccountData.pb.h"
#include "kessal/protobuf/ContactItemType.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/HDPath.pb.h"

// Valid blockchain subaccount parts, for the checkers of the records that hold them.
namespace test::syntax
{
// The public signing key of an element, as elements of HD accounts and channels hold it.
inline auto element_key(unsigned int version = 2) -> kessal::protobuf::AsymmetricKey
{
    auto out = kessal::protobuf::AsymmetricKey{};
    out.set_version(version);
    out.set_type(kessal::protobuf::AKEYTYPE_SECP256K1);
    out.set_mode(kessal::protobuf::KEYMODE_PUBLIC);
    out.set_role(kessal::protobuf::KEYROLE_SIGN);
    out.set_key(std::string(1, '\x02') + std::string(32, 'k'));

    return out;
}

inline auto blockchain_address(std::uint32_t index = 0) -> kessal::protobuf::BlockchainAddress
{
    auto out = kessal::protobuf::BlockchainAddress{};
    out.set_version(1);
    out.set_index(index);
    out.set_label("savings");
    *out.mutable_key() = element_key();
    out.set_modified(1700000000);
    out.add_unconfirmed(std::string(32, 'u'));
    out.add_confirmed("");

    return out;
}

inline auto deterministic_account() -> kessal::protobuf::BlockchainDeterministicAccountData
{
    auto out = kessal::protobuf::BlockchainDeterministicAccountData{};
    out.set_version(1);
    auto& common = *out.mutable_common();
    common.set_version(1);
    common.set_id(std::string(40, 'a'));
    common.set_chain(kessal::protobuf::CITEMTYPE_BTC);
    auto& path = *out.mutable_path();
    path.set_version(1);
    path.mutable_seed()->set_version(1);
    path.mutable_seed()->set_hash(std::string(32, 's'));
    path.add_child(0x80000000u | 44u);
    out.set_internalindex(3);
    out.set_externalindex(4);

    return out;
}
} // namespace test::syntax
