// checkers of the records a nym keeps of its issuers
#include <gtest/gtest.h>

#include <string>

#include "kessal/protobuf/Issuer.pb.h"
#include "kessal/protobuf/PeerRequestHistory.pb.h"
#include "kessal/protobuf/UnitAccountMap.pb.h"
#include "tests/kessal/protobuf/syntax/Cases.hpp"

namespace
{
namespace protobuf_syntax_issuer_validators_tests
{
namespace kp = kessal::protobuf;
using namespace test::syntax;

auto issuer() -> kp::Issuer
{
    auto out = kp::Issuer{};
    out.set_version(1);
    out.set_id(std::string(20, 'i'));
    out.set_paired(true);
    auto& account = *out.add_accounts();
    account.set_version(1);
    account.set_unitdefinitionid(std::string(30, 'u'));
    account.set_accountid(std::string(30, 'a'));
    auto& history = *out.add_peerrequests();
    history.set_version(1);
    history.set_type(kp::PEERREQUEST_BAILMENT);

    return out;
}

TEST(IssuerValidators, IdentifiersListsAndVersions)
{
    run_cases({
        {"full record", checked(issuer()), {}},
        {"id of 116", checked(with(issuer(), [](auto& r) { r.set_id(std::string(116, 'i')); })), {}},
        {"bare record",
         checked(with(issuer(),
                      [](auto& r) {
                          r.clear_accounts();
                          r.clear_peerrequests();
                          r.clear_paired();
                      })),
         {}},
        {"empty pairing code, unpaired",
         checked(with(issuer(),
                      [](auto& r) {
                          r.set_pairingcode("");
                          r.set_paired(false);
                      })),
         {}},
        {"pairing code of 20",
         checked(with(issuer(), [](auto& r) { r.set_pairingcode(std::string(20, 'p')); })),
         {}},
        {"no id",
         checked(with(issuer(), [](auto& r) { r.clear_id(); })),
         {fails("Issuer", 1, "missing id"), dump}},
        {"empty id",
         checked(with(issuer(), [](auto& r) { r.set_id(""); })),
         {fails("Issuer", 1, "missing id"), dump}},
        {"id of 19",
         checked(with(issuer(), [](auto& r) { r.set_id(std::string(19, 'i')); })),
         {fails("Issuer", 1, "invalid id size(19)"), dump}},
        {"id of 117",
         checked(with(issuer(), [](auto& r) { r.set_id(std::string(117, 'i')); })),
         {fails("Issuer", 1, "invalid id size(117)"), dump}},
        {"pairing code of 5",
         checked(with(issuer(), [](auto& r) { r.set_pairingcode("12345"); })),
         {fails("Issuer", 1, "invalid pairingcode size(5)"), dump}},
        {"account map of version 2, history of version 2: the accounts are reported",
         checked(with(issuer(),
                      [](auto& r) {
                          r.mutable_accounts(0)->set_version(2);
                          r.mutable_peerrequests(0)->set_version(2);
                      })),
         {refused("UnitAccountMap", 2), dump, fails("Issuer", 1, "invalid accounts"), dump}},
        {"account map without account",
         checked(with(issuer(), [](auto& r) { r.mutable_accounts(0)->clear_accountid(); })),
         {fails("UnitAccountMap", 1, "missing accountid"), dump, fails("Issuer", 1, "invalid accounts"),
          dump}},
        {"history of version 2",
         checked(with(issuer(), [](auto& r) { r.mutable_peerrequests(0)->set_version(2); })),
         {refused("PeerRequestHistory", 2), dump, fails("Issuer", 1, "invalid peerrequests"), dump}},
        {"version 2",
         checked(with(issuer(), [](auto& r) { r.set_version(2); })),
         {fails("Issuer", 2, "undefined version(2)")}},
    });
}
} // namespace protobuf_syntax_issuer_validators_tests
} // namespace
